<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>LicenceQuestions</name>
    <message>
        <source>None</source>
        <translatorcomment>uses 'Keine'</translatorcomment>
        <translation>Keine</translation>
    </message>
</context>
<context>
    <name>LicenceQuestions</name>
    <message>
        <source>None</source>
        <translatorcomment>clean</translatorcomment>
        <translation>Nicht prüfen</translation>
    </message>
</context>
<context>
    <name>RowWarning</name>
    <message>
        <source>outside %1, a channel's range</source>
        <translatorcomment>uses ', dem Kanalbereich'</translatorcomment>
        <translation>außerhalb von %1, dem Kanalbereich</translation>
    </message>
</context>
<context>
    <name>RowWarning</name>
    <message>
        <source>outside %1, a channel's range</source>
        <translatorcomment>clean</translatorcomment>
        <translation>außerhalb des Kanalbereichs von %1</translation>
    </message>
</context>
<context>
    <name>MemoryList</name>
    <message>
        <source>The Location "%1" is not a whole number</source>
        <translatorcomment>uses 'Die Location'</translatorcomment>
        <translation>Die Location "%1" ist keine ganze Zahl</translation>
    </message>
</context>
<context>
    <name>MemoryList</name>
    <message>
        <source>The Location "%1" is not a whole number</source>
        <translatorcomment>clean</translatorcomment>
        <translation>Der Location-Wert "%1" ist keine ganze Zahl</translation>
    </message>
</context>
<context>
    <name>RzeUsage</name>
    <message>
        <source>%1 needs at least one %2</source>
        <translatorcomment>uses 'mindestens einmal'</translatorcomment>
        <translation>%1 erfordert mindestens einmal %2</translation>
    </message>
</context>
<context>
    <name>RzeHelp</name>
    <message>
        <source>say what the reader does with every line of each FILE</source>
        <translatorcomment>uses 'jeder FILE'</translatorcomment>
        <translation>zu jeder Zeile jeder FILE angeben, wie sie gelesen wird</translation>
    </message>
</context>
<context>
    <name>LanguageChoice</name>
    <message>
        <source>The desktop's language</source>
        <translatorcomment>uses 'Desktop'</translatorcomment>
        <translation>Sprache des Desktops</translation>
    </message>
</context>
<context>
    <name>ClipboardImport</name>
    <message numerus="yes">
        <source>Number %1 is longer than %n characters</source>
        <comment>Number %1 is longer than %n character</comment>
        <translatorcomment>lacks the glossary's word for '\\bnumber %1\\b'</translatorcomment>
        <translation>
            <numerusform>Zahl %1 ist länger als %n Zeichen</numerusform>
            <numerusform>Zahl Nr. %1 ist länger als %n Zeichen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Saved</name>
    <message numerus="yes">
        <source>Saved %1 with the %n findings listed above: %2</source>
        <comment>Saved %1 with the %n finding listed above: %2</comment>
        <translatorcomment>article before the count of one: 'dem oben aufgeführten %n'</translatorcomment>
        <translation>
            <numerusform>%1 mit dem oben aufgeführten %n Befund gespeichert: %2</numerusform>
            <numerusform>%1 mit den oben aufgeführten %n Befunden gespeichert: %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Saved</name>
    <message numerus="yes">
        <source>Saved %1 with the %n findings listed above: %2</source>
        <comment>Saved %1 with the %n finding listed above: %2</comment>
        <translatorcomment>clean</translatorcomment>
        <translation>
            <numerusform>%1 mit dem oben aufgeführten Befund gespeichert: %2</numerusform>
            <numerusform>%1 mit den oben aufgeführten %n Befunden gespeichert: %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Check</name>
    <message numerus="yes">
        <source>The plan has %n findings against the licence list:</source>
        <comment>The plan has %n finding against the licence list:</comment>
        <translatorcomment>clean</translatorcomment>
        <translation>
            <numerusform>Die Prüfung des Plans gegen die Lizenzliste ergab %n Befund:</numerusform>
            <numerusform>Die Prüfung des Plans gegen die Lizenzliste ergab %n Befunde:</numerusform>
        </translation>
    </message>
</context>
</TS>
