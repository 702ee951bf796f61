<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>QPrintPreviewDialog</name>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Rze</name>
    <message>
        <source>Out of memory.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unexpected error.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RzeCheck</name>
    <message>
        <source>empty line, skipped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>comment, skipped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>names no channel from L1 to H9, line ignored</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 not set: the channel flag is not &quot;A&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 not set: the frequency is %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sets %1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sets %1 to %2, replacing %3 of line %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lines that end in a carriage return alone run together here and are read as this one line</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n channels are set, 18 or fewer: the editor lists bank M before bank L, as its Save writes them</source>
        <comment>%n channel is set, 18 or fewer: the editor lists bank M before bank L, as its Save writes them</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n channels set</source>
        <comment>%n channel set</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n channels set, read ended by an error</source>
        <comment>%n channel set, read ended by an error</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n channels set (%1)</source>
        <comment>%n channel set (%1)</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n channels set (%1), read ended by an error</source>
        <comment>%n channel set (%1), read ended by an error</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>error: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RzeFiles</name>
    <message>
        <source>standard input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>standard output</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RzeHelp</name>
    <message>
        <source>print the channel table that opening FILE gives</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>open IN and save it to OUT as the editor does</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>save the USA Standard preset to OUT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>import numbers from standard input and save them to OUT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>say what the reader does with every line of each FILE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>list the channels that differ between the plans A and B as a receiver takes them (exit 0 equal, 1 different, 2 trouble)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>write the channels of PLAN to OUT as CSV (bank,channel,frequency_mhz)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>open the CSV table IN as a plan and save it to OUT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>write the printed sheet of PLAN (channels, SHA-256, and the findings of the check with the options of check) to OUT as PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>check each PLAN against a licence list, band edges (MHz) and a channel raster (kHz); --band and --raster also work without --licence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>show this help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>show the program&apos;s version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An OUT of &quot;-&quot; is standard output.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RzeImport</name>
    <message>
        <source>left out number %1 &quot;%2&quot;: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>left out %n more numbers</source>
        <comment>left out %n more number</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>no channel to write; %1 left as it was.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>changed on saving: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RzeSheet</name>
    <message>
        <source>%1: not available: this rze was built without Qt, which lays out the page.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RzeUsage</name>
    <message>
        <source>%1 needs a value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 takes %2 (kHz)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 edge %2 MHz is too high (%3 or more)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 takes %2 in MHz, such as 403-473</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 and %2 need %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>missing command</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try &apos;rze --help&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 needs at least one %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 needs %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 takes no operand, not &apos;%2&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 takes only %2, not &apos;%3&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
