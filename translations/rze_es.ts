<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AboutDialog</name>
    <message>
        <source>The settings file is not known yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings file: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Riri Zazoz Erozide
%1
Copyright 2023 Vessik. Licence: proprietary. All rights reserved; ask Vessik for the terms of use and distribution.
Runs with Qt %2.
%3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Riri Zazoz Erozide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChannelTable</name>
    <message>
        <source>Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ClipboardImport</name>
    <message numerus="yes">
        <source>Number %1 is longer than %n characters</source>
        <comment>Number %1 is longer than %n character</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n values left out: %1</source>
        <comment>%n value left out: %1</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Imported %n values</source>
        <comment>Imported %n value</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ClipboardSource</name>
    <message>
        <source>Cannot open clipboard: no clipboard is available</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommaSplit</name>
    <message>
        <source>write one frequency as %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>write each frequency with &quot;%1&quot; before its decimals and no &quot;,&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (left out: %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n more</source>
        <comment>%n more</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>&quot;%1&quot; was read as %n numbers, %2, because &quot;,&quot; separates numbers here: %3</source>
        <comment>&quot;%1&quot; was read as %n number, %2, because &quot;,&quot; separates numbers here: %3</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more texts with a comma between digits were read as several numbers</source>
        <comment>%n more text with a comma between digits was read as several numbers</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CsvLicenceList</name>
    <message>
        <source>no column of the header names a frequency (&quot;freq&quot;)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the row has no field %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the frequency %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not an emission designator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a quoted field is not closed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CsvRecord</name>
    <message numerus="yes">
        <source>the record is longer than %n characters</source>
        <comment>the record is longer than %n character</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>text follows the closing quote of field %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; and the next field &quot;%2&quot; read as %1,%2 split by the separator: write %1.%2 or quote the number</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogIcons</name>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DocumentCommands</name>
    <message>
        <source>&amp;Open...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DotMisreading</name>
    <message>
        <source>write %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EditCommands</name>
    <message>
        <source>U&amp;ndo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pac&amp;k</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Clear All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Insert Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D&amp;elete Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USA &amp;Standard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Import from clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USA Standard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row %1 is the first row: it cannot move up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row %1 is the last row: it cannot move down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moved row %1 up to row %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moved row %1 down to row %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pack</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Packed %n channels</source>
        <comment>Packed %n channel</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Packed %n channels; left out %1</source>
        <comment>Packed %n channel; left out %1</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undone: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redone: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EditorProgram</name>
    <message>
        <source>Show this help and exit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the program&apos;s version and exit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Riri Zazoz Erozide edits the channel plan of the UHF data radio of Riri GNSS
survey receivers: 27 frequencies in MHz, read from and saved to a frequency
list file.</source>
        <extracomment>Lines of at most 80 characters, as a console shows them.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FILE</source>
        <extracomment>The name the help gives the argument, in capitals.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The frequency list file to open instead of the one opened last.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2
Try &apos;%1 --help&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: no display to show the window on (DISPLAY and WAYLAND_DISPLAY are empty)</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>one file at most, not %n</source>
        <comment>one file at most, not %n</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unexpected error.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>%1 is not a valid floating point value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read beyond end of file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid numeric input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileChoice</name>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>Frequency Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FolderCreation</name>
    <message>
        <source>Unable to create directory</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FrequencyFile</name>
    <message numerus="yes">
        <source>Line %1 is longer than %n characters</source>
        <comment>Line %1 is longer than %n character</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Read frequencies from %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequencies read from file %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save frequencies to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequency list saved to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Saved %n channels to %1</source>
        <comment>Saved %n channel to %1</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>left out %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HelpCommands</name>
    <message>
        <source>&amp;Manual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About Riri Zazoz Erozide...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImportOutcome</name>
    <message>
        <source>the table ends at row 27</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LanguageChoice</name>
    <message>
        <source>The desktop&apos;s language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The language of the editor, from its next start:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LanguageCommands</name>
    <message>
        <source>&amp;Language...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The editor speaks the language chosen from its next start.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Licence</name>
    <message>
        <source>ULS records need the call sign of the licence</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LicenceCheck</name>
    <message>
        <source>not on the licence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not on the licence (nearest %1, %2 kHz away)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>licensed for %1 kHz, narrower than the %2 kHz channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>licensed for %1 kHz (%2), narrower than the %3 kHz channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>outside the band %1 to %2 MHz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>off the %1 kHz raster (nearest %2, %3 kHz away)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>written as %1 by the editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n channels on the licence</source>
        <comment>%1 of %n channels on the licence</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LicenceQuestions</name>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 kHz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Call Sign</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The call sign of the licence in %1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>The plan has %n findings against the licence list:</source>
        <comment>The plan has %n finding against the licence list:</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Save it all the same?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Findings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check Band and Raster</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Band edges</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LOW-HIGH in MHz, such as 403-473</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Band (MHz):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel raster</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Raster:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel &amp;width:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The band is LOW-HIGH in MHz, such as 403-473.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LicenceReader</name>
    <message>
        <source>the list holds no frequency</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LicenceReport</name>
    <message>
        <source>%1 and %2</source>
        <extracomment>The last two of a list of what the plan is checked against; %1 may itself be a list.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the licence list %1</source>
        <extracomment>Said after &quot;Plan checked against&quot;; %1 is the list&apos;s file name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the band %1 MHz</source>
        <extracomment>Said after &quot;Plan checked against&quot;; %1 is the band, as &quot;403-473&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the %1 kHz raster</source>
        <extracomment>Said after &quot;Plan checked against&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the %1 kHz channel width</source>
        <extracomment>Said after &quot;Plan checked against&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Licence list read from %1: %n frequencies; no findings on the plan</source>
        <comment>Licence list read from %1: %n frequency; no findings on the plan</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n findings</source>
        <comment>%n finding</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Licence list read from %1: %n frequencies; %2 on the plan, listed in the Log</source>
        <comment>Licence list read from %1: %n frequency; %2 on the plan, listed in the Log</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>No licence list, band, raster or channel width to check against: the plan is not checked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plan checked against %1: no findings</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Plan checked against %1: %n findings, listed in the Log</source>
        <comment>Plan checked against %1: %n finding, listed in the Log</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Plan checked against %1: %n findings</source>
        <comment>Plan checked against %1: %n finding</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LicenceValues</name>
    <message>
        <source>%1 is too high for a frequency (%2 or more)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is too high for a bandwidth (%2 or more)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a bandwidth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 MHz</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ListOf</name>
    <message>
        <source>%1 and %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ListQuestion</name>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main menu</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ManualWindow</name>
    <message>
        <source>Riri Zazoz Erozide Manual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find in the manual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find (Return: next, Escape: close)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MemoryList</name>
    <message>
        <source>Memory %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Memory %1 (&quot;%2&quot;)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Location &quot;%1&quot; is not a whole number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Location %1 is given again (first on line %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 left out: it has no frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 MHz is %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The frequency column &quot;%1&quot; names no unit, and %2: name its unit in the header (Hz, kHz or MHz)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 left out: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 left out: the %n channels are filled by memories with lower Locations</source>
        <comment>%1 left out: the %n channel is filled by a memory with a lower Location</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>The column &quot;%1&quot; names no unit: read as MHz, as every value lies from 100 to 800 MHz</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>The columns %1 are not read: a channel holds a frequency alone</source>
        <comment>The column %1 is not read: a channel holds a frequency alone</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Left out %n more memories</source>
        <comment>Left out %n more memory</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>NumberedLines</name>
    <message numerus="yes">
        <source>the line is longer than %n characters</source>
        <comment>the line is longer than %n character</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>more than %n different frequencies: choose one licence of the list</source>
        <comment>more than %n different frequency: choose one licence of the list</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PastedCells</name>
    <message numerus="yes">
        <source>Pasted %n values from row %1</source>
        <comment>Pasted %n value from row %1</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n values are not a frequency from %1</source>
        <comment>%n value is not a frequency from %1</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n values left out: %1</source>
        <comment>%n value left out: %1</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PlanCsv</name>
    <message numerus="yes">
        <source>Line %1 is longer than %n characters</source>
        <comment>Line %1 is longer than %n character</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>The frequency %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The columns &quot;%1&quot; and &quot;%2&quot; say the same</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The frequency column &quot;%1&quot; does not name its unit (Hz, kHz or MHz)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The header has no column &quot;%1&quot; (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The row has more fields than the header (&quot;%1&quot;; a decimal comma in a table separated by commas?)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a bank (L, M or H)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a channel number (1 to 9)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel %1 is given again (first on line %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel %1: %2 MHz is %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A quoted field is not closed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file has no header row (%1)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlanDocument</name>
    <message>
        <source>Open From Frequency List File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <comment>the name of an undo step</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The read of %1 stopped at line %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A Save of this plan writes it otherwise than %1 holds it:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save to Frequency List File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <comment>the name of an undo step</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlanSheet</name>
    <message>
        <source>The file changed while its sheet was made</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bank %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(none)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No licence list loaded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No findings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>page %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continued on page 2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continued on pages 2 and 3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continued on pages 2 to %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UHF data radio, 27 channels as the receiver takes them from the file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Licence check</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SHA-256 of the file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checked against the receiver by: ______________________    Date: ____________</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Licence check, continued</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel plan %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QPrintPreviewDialog</name>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReadingNote</name>
    <message>
        <source>%1 reads as no number here: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 reads as %2 here: %3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReceiverChannels</name>
    <message>
        <source>(none)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RowWarning</name>
    <message>
        <source>not a number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>read as its leading number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rounded to four decimals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is written as %2: the frequency list file keeps four decimals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 to %2 MHz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>outside %1, a channel&apos;s range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>outside %1, the import&apos;s range</source>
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
<context>
    <name>SaveAccount</name>
    <message>
        <source>Row %1, &quot;%2&quot;, is left out: %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row %1, &quot;%2&quot;, will be written as %3 %4: %5.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row %1, &quot;%2&quot;, will be written as %3 %4: the frequency list file keeps four decimals.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 will be written as %3 %4: the frequency list file keeps four decimals.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 will be written as %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 will be written as %3: the frequency list file keeps four decimals.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is set twice in the file: line %2&apos;s %3 replaced line %4&apos;s %5.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 is set %n times in the file: line %2&apos;s %3 replaced the others, line %4&apos;s %5 first.</source>
        <comment>%1 is set %n time in the file: line %2&apos;s %3 replaced the others, line %4&apos;s %5 first.</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Line %1 of the file holds lines that end in a carriage return alone: they were read as one line, and only its first channel was set.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>row %1 &quot;%2&quot; (%3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>row %1 &quot;%2&quot; written as %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 would be written as %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is now written as %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 are now written as %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>Unable to write to %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ShortReading</name>
    <message>
        <source>write one number, with &quot;%1&quot; before its decimals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>write %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TableClipboard</name>
    <message>
        <source>Paste</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UlsLicenceRecords</name>
    <message>
        <source>the record has no field %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>record type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>record type %1 is neither FR nor EM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>call sign</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (frequency_assigned)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not an emission designator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no frequency record of call sign %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UnsavedChangesQuestion</name>
    <message>
        <source>The channel plan has changes that are not saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save them?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save them to %1?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>The read of %1 stopped at line %2 after %n channels: the rest of the file is not in the table.</source>
        <comment>The read of %1 stopped at line %2 after %n channel: the rest of the file is not in the table.</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Replace the whole file with the table?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file Save writes will not hold the plan exactly as shown:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What Save changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save it all the same?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The plan sheet shows the plan as its file holds it, and the table has changes that are not saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save them first?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save them to %1 first?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VersionInfo</name>
    <message>
        <source>Ver: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WindowParts</name>
    <message>
        <source>Frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activity log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vessik logo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size grip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status line</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>rze::ChannelGridModel</name>
    <message>
        <source>Channel %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel %1 (%2 in the file)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved as</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The channel under which Save writes the row, as the receiver names it; empty for a row Save leaves out</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>rze::LicenceChecking</name>
    <message>
        <source>&amp;Licence List...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check &amp;Band and Raster...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>The summary of the check, then the licence list&apos;s file name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Licence list read from %1: %n frequencies</source>
        <comment>Licence list read from %1: %n frequency</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Open Licence List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Licence lists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Licence list not read: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved %1: %2, no findings</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Saved %1 with the %n findings listed above: %2</source>
        <comment>Saved %1 with the %n finding listed above: %2</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Saved %1 with %n findings: %2</source>
        <comment>Saved %1 with %n finding: %2</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>rze::PlanFileCommands</name>
    <message>
        <source>CSV Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Co&amp;mpare With File...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export &amp;CSV...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import CS&amp;V...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export P&amp;DF...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compare With Frequency List File</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Compared the table (as it would be saved) with %1: %n channels differ</source>
        <comment>Compared the table (as it would be saved) with %1: %n channel differs</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Differs from the file: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The table gives the same channels as %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n channels differ from %1: see the Log</source>
        <comment>%n channel differs from %1: see the Log</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Export Channels as CSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export channels to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channels exported to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Channels from CSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1 of %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import CSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channels imported from %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imported %1 as a table of memories:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channels imported from %1; see the Log for how the table was read</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Imported %1: saving the table gives %n channels otherwise than the CSV table:</source>
        <comment>Imported %1: saving the table gives %n channel otherwise than the CSV table:</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Imported %1: %2; saving the table gives %n channels otherwise than the CSV table:</source>
        <comment>Imported %1: %2; saving the table gives %n channel otherwise than the CSV table:</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Channels imported from %1; some are placed otherwise: see the Log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel plan %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Plan Sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Plan Sheet as PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plan sheet saved to %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>rze::RecentFiles</name>
    <message>
        <source>%1: %2.</source>
        <extracomment>A file name, then why it cannot be opened.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The recent files were not remembered: unable to write to %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>rze::TableHistory</name>
    <message>
        <source>Typing</source>
        <comment>the name of an undo step</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Escape</source>
        <comment>the name of an undo step</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>rze::TfRiri_UHF_Radio</name>
    <message>
        <source>&amp;Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initializing...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading configuration from %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ready...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The current file&apos;s name cannot be stored in the settings; the default name is stored instead</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>rze::TfWarning</name>
    <message>
        <source>Warning:

The Riri receiver has a UHF radio capable of broadcasting digital data.

A valid, unexpired FCC license is required for Transmit operation.

You are responsible for only programming frequencies into the Oru receiver that the
operator is licensed to use.

Here is checklist for legal operation:

 o Obtain a valid FCC License.
 o Verify the frequency tables match your license.
 o Add the FCC ID to the internal radios so that they can properly broadcast your 
       license in Morse Code every 15 minutes.
 o Put a label on devices with the FCC License ID.
 o Keep a copy of the FCC License with the transmitting devices at all times when
       they are in use.

By continuing you agree that you understand the FCC requirements for use and that the 
penalty for misuse is very high:

    In January 2020, the ‘Preventing Illegal Radio Abuse Through Enforcement Act, or
    “PIRATE” Act (S.1228)’ was signed raising the penalty for non-compliance to 
    $100,000 per day with a $2,000,000 maximum.</source>
        <extracomment>Keep the breaks of the lines so that each fits the box. &quot;FCC&quot;, the amounts and the name of the act stay as they are.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FCC Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I Agree!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Licensing warning</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
