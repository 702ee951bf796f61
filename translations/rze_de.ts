<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AboutDialog</name>
    <message>
        <source>The settings file is not known yet.</source>
        <translation>Die Einstellungsdatei ist noch nicht bekannt.</translation>
    </message>
    <message>
        <source>Settings file: %1</source>
        <translation>Einstellungsdatei: %1</translation>
    </message>
    <message>
        <source>Riri Zazoz Erozide
%1
Copyright 2023 Vessik. Licence: proprietary. All rights reserved; ask Vessik for the terms of use and distribution.
Runs with Qt %2.
%3</source>
        <translation>Riri Zazoz Erozide
%1
Copyright 2023 Vessik. Lizenz: proprietär. Alle Rechte vorbehalten; die Bedingungen für Nutzung und Weitergabe erhalten Sie bei Vessik.
Läuft mit Qt %2.
%3</translation>
    </message>
    <message>
        <source>About Riri Zazoz Erozide</source>
        <translation>Über Riri Zazoz Erozide</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Schaltflächen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>ChannelTable</name>
    <message>
        <source>Channel</source>
        <translation>Kanal</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frequenz</translation>
    </message>
</context>
<context>
    <name>ClipboardImport</name>
    <message numerus="yes">
        <source>Number %1 is longer than %n characters</source>
        <comment>Number %1 is longer than %n character</comment>
        <translation>
            <numerusform>Zahl Nr. %1 ist länger als %n Zeichen</numerusform>
            <numerusform>Zahl Nr. %1 ist länger als %n Zeichen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n values left out: %1</source>
        <comment>%n value left out: %1</comment>
        <translation>
            <numerusform>%n Wert ausgelassen: %1</numerusform>
            <numerusform>%n Werte ausgelassen: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Imported %n values</source>
        <comment>Imported %n value</comment>
        <translation>
            <numerusform>%n Wert importiert</numerusform>
            <numerusform>%n Werte importiert</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ClipboardSource</name>
    <message>
        <source>Cannot open clipboard: no clipboard is available</source>
        <translation>Zwischenablage kann nicht geöffnet werden: Keine Zwischenablage verfügbar</translation>
    </message>
</context>
<context>
    <name>CommaSplit</name>
    <message>
        <source>write one frequency as %1</source>
        <translation>Schreiben Sie eine Frequenz als %1</translation>
    </message>
    <message>
        <source>write each frequency with &quot;%1&quot; before its decimals and no &quot;,&quot;</source>
        <translation>Schreiben Sie jede Frequenz mit &quot;%1&quot; vor den Nachkommastellen und ohne &quot;,&quot;</translation>
    </message>
    <message>
        <source>%1 (left out: %2)</source>
        <translation>%1 (ausgelassen: %2)</translation>
    </message>
    <message numerus="yes">
        <source>%n more</source>
        <comment>%n more</comment>
        <translation>
            <numerusform>%n weitere</numerusform>
            <numerusform>%n weitere</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>&quot;%1&quot; was read as %n numbers, %2, because &quot;,&quot; separates numbers here: %3</source>
        <comment>&quot;%1&quot; was read as %n number, %2, because &quot;,&quot; separates numbers here: %3</comment>
        <translation>
            <numerusform>&quot;%1&quot; wurde als %n Zahl gelesen, %2, da &quot;,&quot; hier Zahlen trennt: %3</numerusform>
            <numerusform>&quot;%1&quot; wurde als %n Zahlen gelesen, %2, da &quot;,&quot; hier Zahlen trennt: %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more texts with a comma between digits were read as several numbers</source>
        <comment>%n more text with a comma between digits was read as several numbers</comment>
        <translation>
            <numerusform>%n weiterer Text mit Komma zwischen Ziffern wurde als mehrere Zahlen gelesen</numerusform>
            <numerusform>%n weitere Texte mit Komma zwischen Ziffern wurden als mehrere Zahlen gelesen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CsvLicenceList</name>
    <message>
        <source>no column of the header names a frequency (&quot;freq&quot;)</source>
        <translation>keine Spalte der Kopfzeile nennt eine Frequenz (&quot;freq&quot;)</translation>
    </message>
    <message>
        <source>the row has no field %1 (%2)</source>
        <translation>die Zeile hat kein Feld %1 (%2)</translation>
    </message>
    <message>
        <source>the frequency %1</source>
        <translation>die Frequenz %1</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 is not an emission designator</source>
        <translation>%1 ist keine Emissionsbezeichnung</translation>
    </message>
    <message>
        <source>a quoted field is not closed</source>
        <translation>ein Feld in Anführungszeichen ist nicht geschlossen</translation>
    </message>
    <message numerus="yes">
        <source>the field %1 stands beyond the %n columns of the header</source>
        <comment>the field %1 stands beyond the %n column of the header</comment>
        <translation>
            <numerusform>das Feld %1 geht über die Kopfzeile hinaus, die nur eine Spalte hat</numerusform>
            <numerusform>das Feld %1 geht über die Kopfzeile hinaus, die nur %n Spalten hat</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CsvRecord</name>
    <message numerus="yes">
        <source>the record is longer than %n characters</source>
        <comment>the record is longer than %n character</comment>
        <translation>
            <numerusform>der Datensatz ist länger als %n Zeichen</numerusform>
            <numerusform>der Datensatz ist länger als %n Zeichen</numerusform>
        </translation>
    </message>
    <message>
        <source>text follows the closing quote of field %1</source>
        <translation>Text folgt auf das schließende Anführungszeichen von Feld %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; and the next field &quot;%2&quot; read as %1,%2 split by the separator: write %1.%2 or quote the number</source>
        <translation>&quot;%1&quot; und das nächste Feld &quot;%2&quot; ergeben die Zahl %1,%2, vom Trennzeichen zerteilt: Schreiben Sie %1.%2 oder setzen Sie die Zahl in Anführungszeichen</translation>
    </message>
</context>
<context>
    <name>DialogIcons</name>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
</context>
<context>
    <name>DocumentCommands</name>
    <message>
        <source>&amp;Open...</source>
        <translation>Ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>New &amp;Window</source>
        <translation>&amp;Neues Fenster</translation>
    </message>
</context>
<context>
    <name>DotMisreading</name>
    <message>
        <source>write %1</source>
        <translation>Schreiben Sie %1</translation>
    </message>
</context>
<context>
    <name>EditCommands</name>
    <message>
        <source>U&amp;ndo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>Pac&amp;k</source>
        <translation>&amp;Verdichten</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>Nach &amp;oben verschieben</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>Nach &amp;unten verschieben</translation>
    </message>
    <message>
        <source>&amp;Clear All</source>
        <translation>&amp;Alles löschen</translation>
    </message>
    <message>
        <source>&amp;Insert Line</source>
        <translation>Zeile &amp;einfügen</translation>
    </message>
    <message>
        <source>D&amp;elete Line</source>
        <translation>Zeile &amp;löschen</translation>
    </message>
    <message>
        <source>USA &amp;Standard</source>
        <translation>USA-&amp;Standard</translation>
    </message>
    <message>
        <source>&amp;Import from clipboard</source>
        <translation>Aus &amp;Zwischenablage importieren</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Alles löschen</translation>
    </message>
    <message>
        <source>Insert Line</source>
        <translation>Zeile einfügen</translation>
    </message>
    <message>
        <source>USA Standard</source>
        <translation>USA-Standard</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Nach oben verschieben</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Nach unten verschieben</translation>
    </message>
    <message>
        <source>Row %1 is the first row: it cannot move up</source>
        <translation>Zeile %1 ist die erste Zeile und lässt sich nicht nach oben verschieben</translation>
    </message>
    <message>
        <source>Row %1 is the last row: it cannot move down</source>
        <translation>Zeile %1 ist die letzte Zeile und lässt sich nicht nach unten verschieben</translation>
    </message>
    <message>
        <source>Moved row %1 up to row %2</source>
        <translation>Zeile %1 nach oben in Zeile %2 verschoben</translation>
    </message>
    <message>
        <source>Moved row %1 down to row %2</source>
        <translation>Zeile %1 nach unten in Zeile %2 verschoben</translation>
    </message>
    <message>
        <source>Delete Line</source>
        <translation>Zeile löschen</translation>
    </message>
    <message>
        <source>Pack</source>
        <translation>Verdichten</translation>
    </message>
    <message numerus="yes">
        <source>Packed %n channels</source>
        <comment>Packed %n channel</comment>
        <translation>
            <numerusform>Tabelle verdichtet: %n Kanal</numerusform>
            <numerusform>Tabelle verdichtet: %n Kanäle</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Packed %n channels; left out %1</source>
        <comment>Packed %n channel; left out %1</comment>
        <translation>
            <numerusform>Tabelle verdichtet: %n Kanal; ausgelassen: %1</numerusform>
            <numerusform>Tabelle verdichtet: %n Kanäle; ausgelassen: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Undone: %1</source>
        <translation>Rückgängig gemacht: %1</translation>
    </message>
    <message>
        <source>Redone: %1</source>
        <translation>Wiederhergestellt: %1</translation>
    </message>
    <message>
        <source>All %1 channels cleared</source>
        <extracomment>%1 is the number of channels of the table, 27.</extracomment>
        <translation>Alle %1 Kanäle gelöscht</translation>
    </message>
    <message>
        <source>USA Standard channel plan loaded</source>
        <translation>Kanalplan USA-Standard geladen</translation>
    </message>
    <message>
        <source>Nothing was imported from the clipboard: %1</source>
        <translation>Nichts aus der Zwischenablage importiert: %1</translation>
    </message>
</context>
<context>
    <name>EditorProgram</name>
    <message>
        <source>Show this help and exit.</source>
        <translation>Diese Hilfe anzeigen und beenden.</translation>
    </message>
    <message>
        <source>Show the program&apos;s version and exit.</source>
        <translation>Die Version des Programms anzeigen und beenden.</translation>
    </message>
    <message>
        <source>Riri Zazoz Erozide edits the channel plan of the UHF data radio of Riri GNSS
survey receivers: 27 frequencies in MHz, read from and saved to a frequency
list file.</source>
        <extracomment>Lines of at most 80 characters, as a console shows them.</extracomment>
        <translation>Riri Zazoz Erozide bearbeitet den Kanalplan des UHF-Datenfunkgeräts in
GNSS-Vermessungsempfängern von Riri: 27 Frequenzen in MHz, die aus einer
Frequenzlistendatei gelesen und in ihr gespeichert werden.</translation>
    </message>
    <message>
        <source>FILE</source>
        <extracomment>The name the help gives the argument, in capitals.</extracomment>
        <translation>DATEI</translation>
    </message>
    <message>
        <source>The frequency list file to open instead of the one opened last.</source>
        <translation>Die Frequenzlistendatei, die statt der zuletzt geöffneten geöffnet wird.</translation>
    </message>
    <message>
        <source>%1: %2
Try &apos;%1 --help&apos;.</source>
        <translation>%1: %2
Weitere Informationen mit &apos;%1 --help&apos;.</translation>
    </message>
    <message>
        <source>%1: no display to show the window on (DISPLAY and WAYLAND_DISPLAY are empty)</source>
        <translation>%1: keine Anzeige für das Fenster (DISPLAY und WAYLAND_DISPLAY sind leer)</translation>
    </message>
    <message numerus="yes">
        <source>one file at most, not %n</source>
        <comment>one file at most, not %n</comment>
        <translation>
            <numerusform>höchstens eine Datei, nicht %n</numerusform>
            <numerusform>höchstens eine Datei, nicht %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Unexpected error.</source>
        <translation>Unerwarteter Fehler.</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>%1 is not a valid floating point value</source>
        <translation>%1 ist kein gültiger Gleitkommawert</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Ungültiger Dateiname</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Zu viele offene Dateien</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Dateizugriff verweigert</translation>
    </message>
    <message>
        <source>Read beyond end of file</source>
        <translation>Lesen über das Dateiende hinaus</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Datenträger voll</translation>
    </message>
    <message>
        <source>Invalid numeric input</source>
        <translation>Ungültige numerische Eingabe</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <translation>E/A-Fehler %1</translation>
    </message>
</context>
<context>
    <name>FileChoice</name>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation>%1 existiert bereits. Ersetzen?</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>Frequency Files</source>
        <translation>Frequenzlistendateien</translation>
    </message>
    <message>
        <source>Text Files</source>
        <translation>Textdateien</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Alle Dateien</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Laufwerk</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
</context>
<context>
    <name>FolderCreation</name>
    <message>
        <source>Unable to create directory</source>
        <translation>Ordner kann nicht erstellt werden</translation>
    </message>
</context>
<context>
    <name>FrequencyFile</name>
    <message numerus="yes">
        <source>Line %1 is longer than %n characters</source>
        <comment>Line %1 is longer than %n character</comment>
        <translation>
            <numerusform>Zeile %1 ist länger als %n Zeichen</numerusform>
            <numerusform>Zeile %1 ist länger als %n Zeichen</numerusform>
        </translation>
    </message>
    <message>
        <source>Read frequencies from %1</source>
        <translation>Frequenzen werden aus %1 gelesen</translation>
    </message>
    <message>
        <source>Frequencies read from file %1</source>
        <translation>Frequenzen aus Datei %1 gelesen</translation>
    </message>
    <message>
        <source>Save frequencies to %1</source>
        <translation>Frequenzen werden in %1 gespeichert</translation>
    </message>
    <message>
        <source>Frequency list saved to %1</source>
        <translation>Frequenzliste in %1 gespeichert</translation>
    </message>
    <message numerus="yes">
        <source>Saved %n channels to %1</source>
        <comment>Saved %n channel to %1</comment>
        <translation>
            <numerusform>%n Kanal in %1 gespeichert</numerusform>
            <numerusform>%n Kanäle in %1 gespeichert</numerusform>
        </translation>
    </message>
    <message>
        <source>left out %1</source>
        <translation>ausgelassen: %1</translation>
    </message>
    <message>
        <source>The file is written in UTF-16, two bytes per character, where a frequency list file has one: save it as plain text (ANSI) and open it again.</source>
        <translation>Die Datei ist in UTF-16 geschrieben, zwei Bytes pro Zeichen, wo eine Frequenzlistendatei eines hat: Speichern Sie sie als reinen Text (ANSI) und öffnen Sie sie erneut.</translation>
    </message>
    <message>
        <source>The line holds a NUL byte, which a frequency list file never holds: the read stops there.</source>
        <translation>Die Zeile enthält ein NUL-Byte, das eine Frequenzlistendatei nie enthält: Das Lesen endet dort.</translation>
    </message>
    <message numerus="yes">
        <source>A byte 26 ends the file before this line: %n lines from here on were not read.</source>
        <comment>A byte 26 ends the file before this line: %n line from here on was not read.</comment>
        <translation>
            <numerusform>Ein Byte 26 beendet die Datei vor dieser Zeile: %n Zeile ab hier wurde nicht gelesen.</numerusform>
            <numerusform>Ein Byte 26 beendet die Datei vor dieser Zeile: %n Zeilen ab hier wurden nicht gelesen.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HelpCommands</name>
    <message>
        <source>&amp;Manual</source>
        <translation>&amp;Handbuch</translation>
    </message>
    <message>
        <source>&amp;About Riri Zazoz Erozide...</source>
        <translation>Ü&amp;ber Riri Zazoz Erozide...</translation>
    </message>
</context>
<context>
    <name>ImportOutcome</name>
    <message>
        <source>the table ends at row 27</source>
        <translation>nach dem Tabellenende in Zeile 27</translation>
    </message>
</context>
<context>
    <name>LanguageChoice</name>
    <message>
        <source>The desktop&apos;s language</source>
        <translation>Sprache des Systems</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>The language of the editor, from its next start:</source>
        <translation>Die Sprache des Editors ab dem nächsten Start:</translation>
    </message>
</context>
<context>
    <name>LanguageCommands</name>
    <message>
        <source>&amp;Language...</source>
        <translation>&amp;Sprache...</translation>
    </message>
    <message>
        <source>The editor speaks the language chosen from its next start.</source>
        <translation>Der Editor verwendet die gewählte Sprache ab dem nächsten Start.</translation>
    </message>
</context>
<context>
    <name>Licence</name>
    <message>
        <source>ULS records need the call sign of the licence</source>
        <translation>ULS-Datensätze erfordern das Rufzeichen der Lizenz</translation>
    </message>
    <message>
        <source>licence %1</source>
        <translation>Lizenz %1</translation>
    </message>
    <message>
        <source>%1, licence %2</source>
        <extracomment>The licensee, then the number of the licence.</extracomment>
        <translation>%1, Lizenz %2</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n frequencies</source>
        <comment>%1: %n frequency</comment>
        <translation>
            <numerusform>%1: %n Frequenz</numerusform>
            <numerusform>%1: %n Frequenzen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LicenceCheck</name>
    <message>
        <source>not on the licence</source>
        <translation>nicht in der Lizenz</translation>
    </message>
    <message>
        <source>not on the licence (nearest %1, %2 kHz away)</source>
        <translation>nicht in der Lizenz (nächste Frequenz: %1, %2 kHz entfernt)</translation>
    </message>
    <message>
        <source>licensed for %1 kHz, narrower than the %2 kHz channel</source>
        <translation>lizenziert für %1 kHz, schmaler als der Kanal mit %2 kHz</translation>
    </message>
    <message>
        <source>licensed for %1 kHz (%2), narrower than the %3 kHz channel</source>
        <translation>lizenziert für %1 kHz (%2), schmaler als der Kanal mit %3 kHz</translation>
    </message>
    <message>
        <source>outside the band %1 to %2 MHz</source>
        <translation>außerhalb des Bands %1 bis %2 MHz</translation>
    </message>
    <message>
        <source>off the %1 kHz raster (nearest %2, %3 kHz away)</source>
        <translation>nicht im Raster von %1 kHz (nächster Rasterpunkt: %2, %3 kHz entfernt)</translation>
    </message>
    <message>
        <source>written as %1 by the editor</source>
        <translation>vom Editor als %1 geschrieben</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n channels on the licence</source>
        <comment>%1 of %n channels on the licence</comment>
        <translation>
            <numerusform>%1 von %n Kanal in der Lizenz</numerusform>
            <numerusform>%1 von %n Kanälen in der Lizenz</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A channel with its frequency (&quot;M3 462.5500&quot;), then what the check found on it.</extracomment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>LicenceChoice</name>
    <message numerus="yes">
        <source>the list holds %n licences</source>
        <comment>the list holds %n licence</comment>
        <translation>
            <numerusform>die Liste enthält %n Lizenz</numerusform>
            <numerusform>die Liste enthält %n Lizenzen</numerusform>
        </translation>
    </message>
    <message>
        <source>no licence of the list has the call sign, number or licensee %1</source>
        <translation>keine Lizenz der Liste hat das Rufzeichen, die Nummer oder den Lizenznehmer %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 names %n licences of the list</source>
        <comment>%1 names %n licence of the list</comment>
        <translation>
            <numerusform>%1 bezeichnet %n Lizenz der Liste</numerusform>
            <numerusform>%1 bezeichnet %n Lizenzen der Liste</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LicenceQuestions</name>
    <message>
        <source>None</source>
        <translation>Nicht prüfen</translation>
    </message>
    <message>
        <source>%1 kHz</source>
        <translation>%1 kHz</translation>
    </message>
    <message>
        <source>Call Sign</source>
        <translation>Rufzeichen</translation>
    </message>
    <message>
        <source>The call sign of the licence in %1:</source>
        <translation>Das Rufzeichen der Lizenz in %1:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message numerus="yes">
        <source>The plan has %n findings against the licence list:</source>
        <comment>The plan has %n finding against the licence list:</comment>
        <translation>
            <numerusform>Die Prüfung des Plans gegen die Lizenzliste ergab einen Befund:</numerusform>
            <numerusform>Die Prüfung des Plans gegen die Lizenzliste ergab %n Befunde:</numerusform>
        </translation>
    </message>
    <message>
        <source>Save it all the same?</source>
        <translation>Trotzdem speichern?</translation>
    </message>
    <message>
        <source>Findings</source>
        <translation>Befunde</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Check Band and Raster</source>
        <translation>Band und Raster prüfen</translation>
    </message>
    <message>
        <source>Band edges</source>
        <translation>Bandgrenzen</translation>
    </message>
    <message>
        <source>LOW-HIGH in MHz, such as 403-473</source>
        <translation>VON-BIS in MHz, z. B. 403-473</translation>
    </message>
    <message>
        <source>&amp;Band (MHz):</source>
        <translation>&amp;Band (MHz):</translation>
    </message>
    <message>
        <source>Channel raster</source>
        <translation>Kanalraster</translation>
    </message>
    <message>
        <source>&amp;Raster:</source>
        <translation>&amp;Raster:</translation>
    </message>
    <message>
        <source>Channel width</source>
        <translation>Kanalbreite</translation>
    </message>
    <message>
        <source>Channel &amp;width:</source>
        <translation>&amp;Kanalbreite:</translation>
    </message>
    <message>
        <source>The band is LOW-HIGH in MHz, such as 403-473.</source>
        <translation>Geben Sie das Band als VON-BIS in MHz an, z. B. 403-473.</translation>
    </message>
    <message>
        <source>Choose the Licence</source>
        <translation>Lizenz wählen</translation>
    </message>
    <message>
        <source>%1 holds several licences. Check the plan against:</source>
        <translation>%1 enthält mehrere Lizenzen. Den Plan prüfen gegen:</translation>
    </message>
    <message>
        <source>In %1, &quot;%2&quot; may group thousands or mark decimals: write the band without thousands separators and its decimals with &quot;%3&quot;, such as %4.</source>
        <extracomment>%1 is the band as typed, %2 the mark in it, %3 the decimal separator, %4 an example.</extracomment>
        <translation>In %1 kann &quot;%2&quot; Tausender gruppieren oder Nachkommastellen abtrennen: Geben Sie das Band ohne Tausendertrennzeichen und mit &quot;%3&quot; vor den Nachkommastellen an, z. B. %4.</translation>
    </message>
</context>
<context>
    <name>LicenceReader</name>
    <message>
        <source>the list holds no frequency</source>
        <translation>die Liste enthält keine Frequenz</translation>
    </message>
</context>
<context>
    <name>LicenceReport</name>
    <message>
        <source>%1 and %2</source>
        <extracomment>The last two of a list of what the plan is checked against; %1 may itself be a list.</extracomment>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>the licence list %1</source>
        <extracomment>Said after &quot;Plan checked against&quot;; %1 is the list&apos;s file name.</extracomment>
        <translation>die Lizenzliste %1</translation>
    </message>
    <message>
        <source>the band %1 MHz</source>
        <extracomment>Said after &quot;Plan checked against&quot;; %1 is the band, as &quot;403-473&quot;.</extracomment>
        <translation>das Band %1 MHz</translation>
    </message>
    <message>
        <source>the %1 kHz raster</source>
        <extracomment>Said after &quot;Plan checked against&quot;.</extracomment>
        <translation>das Raster von %1 kHz</translation>
    </message>
    <message>
        <source>the %1 kHz channel width</source>
        <extracomment>Said after &quot;Plan checked against&quot;.</extracomment>
        <translation>die Kanalbreite von %1 kHz</translation>
    </message>
    <message numerus="yes">
        <source>Licence list read from %1: %n frequencies; no findings on the plan</source>
        <comment>Licence list read from %1: %n frequency; no findings on the plan</comment>
        <translation>
            <numerusform>Lizenzliste aus %1 gelesen: %n Frequenz; keine Befunde zum Plan</numerusform>
            <numerusform>Lizenzliste aus %1 gelesen: %n Frequenzen; keine Befunde zum Plan</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n findings</source>
        <comment>%n finding</comment>
        <translation>
            <numerusform>%n Befund</numerusform>
            <numerusform>%n Befunde</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Licence list read from %1: %n frequencies; %2 on the plan, listed in the Log</source>
        <comment>Licence list read from %1: %n frequency; %2 on the plan, listed in the Log</comment>
        <translation>
            <numerusform>Lizenzliste aus %1 gelesen: %n Frequenz; %2 zum Plan, im Protokoll aufgeführt</numerusform>
            <numerusform>Lizenzliste aus %1 gelesen: %n Frequenzen; %2 zum Plan, im Protokoll aufgeführt</numerusform>
        </translation>
    </message>
    <message>
        <source>No licence list, band, raster or channel width to check against: the plan is not checked</source>
        <translation>Weder Lizenzliste noch Band, Raster oder Kanalbreite angegeben: Der Plan wird nicht geprüft</translation>
    </message>
    <message>
        <source>Plan checked against %1: no findings</source>
        <translation>Plan geprüft gegen %1: keine Befunde</translation>
    </message>
    <message numerus="yes">
        <source>Plan checked against %1: %n findings, listed in the Log</source>
        <comment>Plan checked against %1: %n finding, listed in the Log</comment>
        <translation>
            <numerusform>Plan geprüft gegen %1: %n Befund, im Protokoll aufgeführt</numerusform>
            <numerusform>Plan geprüft gegen %1: %n Befunde, im Protokoll aufgeführt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Plan checked against %1: %n findings</source>
        <comment>Plan checked against %1: %n finding</comment>
        <translation>
            <numerusform>Plan geprüft gegen %1: %n Befund</numerusform>
            <numerusform>Plan geprüft gegen %1: %n Befunde</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LicenceValues</name>
    <message>
        <source>%1 is too high for a frequency (%2 or more)</source>
        <translation>%1 ist zu hoch für eine Frequenz (%2 oder mehr)</translation>
    </message>
    <message>
        <source>%1 is too high for a bandwidth (%2 or more)</source>
        <translation>%1 ist zu hoch für eine Bandbreite (%2 oder mehr)</translation>
    </message>
    <message>
        <source>%1 is not a frequency</source>
        <translation>%1 ist keine Frequenz</translation>
    </message>
    <message>
        <source>%1 is not a bandwidth</source>
        <translation>%1 ist keine Bandbreite</translation>
    </message>
    <message>
        <source>%1 MHz</source>
        <translation>%1 MHz</translation>
    </message>
</context>
<context>
    <name>ListOf</name>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
</context>
<context>
    <name>ListQuestion</name>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Main menu</source>
        <translation>Hauptmenü</translation>
    </message>
</context>
<context>
    <name>ManualWindow</name>
    <message>
        <source>Riri Zazoz Erozide Manual</source>
        <translation>Riri Zazoz Erozide – Handbuch</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Handbuch</translation>
    </message>
    <message>
        <source>Find in the manual</source>
        <translation>Im Handbuch suchen</translation>
    </message>
    <message>
        <source>Find (Return: next, Escape: close)</source>
        <translation>Suchen (Eingabe: weiter, Esc: schließen)</translation>
    </message>
    <message>
        <source>This manual is in English; the program speaks the language you chose.</source>
        <translation>Dieses Handbuch ist auf Englisch; das Programm spricht die von Ihnen gewählte Sprache.</translation>
    </message>
</context>
<context>
    <name>MemoryList</name>
    <message>
        <source>Memory %1</source>
        <translation>Speicherplatz %1</translation>
    </message>
    <message>
        <source>Memory %1 (&quot;%2&quot;)</source>
        <translation>Speicherplatz %1 (&quot;%2&quot;)</translation>
    </message>
    <message>
        <source>The Location &quot;%1&quot; is not a whole number</source>
        <translation>Der Location-Wert &quot;%1&quot; ist keine ganze Zahl</translation>
    </message>
    <message>
        <source>Location %1 is given again (first on line %2)</source>
        <translation>Der Location-Wert %1 kommt erneut vor (zuerst in Zeile %2)</translation>
    </message>
    <message>
        <source>%1 left out: it has no frequency</source>
        <translation>%1 ausgelassen: ohne Frequenz</translation>
    </message>
    <message>
        <source>%1 MHz is %2</source>
        <translation>%1 MHz liegt %2</translation>
    </message>
    <message>
        <source>The frequency column &quot;%1&quot; names no unit, and %2: name its unit in the header (Hz, kHz or MHz)</source>
        <translation>Die Frequenzspalte &quot;%1&quot; nennt keine Einheit, und %2: Geben Sie ihre Einheit in der Kopfzeile an (Hz, kHz oder MHz)</translation>
    </message>
    <message>
        <source>%1 left out: %2</source>
        <translation>%1 ausgelassen: %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 left out: the %n channels are filled by memories with lower Locations</source>
        <comment>%1 left out: the %n channel is filled by a memory with a lower Location</comment>
        <translation>
            <numerusform>%1 ausgelassen: Der Kanal ist schon mit einem Speicherplatz mit niedrigerem Location-Wert belegt</numerusform>
            <numerusform>%1 ausgelassen: Alle %n Kanäle sind schon mit Speicherplätzen mit niedrigerem Location-Wert belegt</numerusform>
        </translation>
    </message>
    <message>
        <source>The column &quot;%1&quot; names no unit: read as MHz, as every value lies from 100 to 800 MHz</source>
        <translation>Die Spalte &quot;%1&quot; nennt keine Einheit: als MHz gelesen, da jeder Wert zwischen 100 und 800 MHz liegt</translation>
    </message>
    <message numerus="yes">
        <source>The columns %1 are not read: a channel holds a frequency alone</source>
        <comment>The column %1 is not read: a channel holds a frequency alone</comment>
        <translation>
            <numerusform>Die Spalte %1 wird nicht gelesen: Ein Kanal enthält nur eine Frequenz</numerusform>
            <numerusform>Die Spalten %1 werden nicht gelesen: Ein Kanal enthält nur eine Frequenz</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Left out %n more memories</source>
        <comment>Left out %n more memory</comment>
        <translation>
            <numerusform>%n weiterer Speicherplatz ausgelassen</numerusform>
            <numerusform>%n weitere Speicherplätze ausgelassen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>NumberedLines</name>
    <message numerus="yes">
        <source>the line is longer than %n characters</source>
        <comment>the line is longer than %n character</comment>
        <translation>
            <numerusform>die Zeile ist länger als %n Zeichen</numerusform>
            <numerusform>die Zeile ist länger als %n Zeichen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>more than %n different frequencies: choose one licence of the list</source>
        <comment>more than %n different frequency: choose one licence of the list</comment>
        <translation>
            <numerusform>mehr als %n verschiedene Frequenz: Wählen Sie eine Lizenz der Liste</numerusform>
            <numerusform>mehr als %n verschiedene Frequenzen: Wählen Sie eine Lizenz der Liste</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PastedCells</name>
    <message numerus="yes">
        <source>Pasted %n values from row %1</source>
        <comment>Pasted %n value from row %1</comment>
        <translation>
            <numerusform>%n Wert ab Zeile %1 eingefügt</numerusform>
            <numerusform>%n Werte ab Zeile %1 eingefügt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n values are not a frequency from %1</source>
        <comment>%n value is not a frequency from %1</comment>
        <translation>
            <numerusform>%n Wert ist keine Frequenz von %1</numerusform>
            <numerusform>%n Werte sind keine Frequenzen von %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n values left out: %1</source>
        <comment>%n value left out: %1</comment>
        <translation>
            <numerusform>%n Wert ausgelassen: %1</numerusform>
            <numerusform>%n Werte ausgelassen: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PlanCsv</name>
    <message numerus="yes">
        <source>Line %1 is longer than %n characters</source>
        <comment>Line %1 is longer than %n character</comment>
        <translation>
            <numerusform>Zeile %1 ist länger als %n Zeichen</numerusform>
            <numerusform>Zeile %1 ist länger als %n Zeichen</numerusform>
        </translation>
    </message>
    <message>
        <source>The frequency %1</source>
        <translation>Die Frequenz %1</translation>
    </message>
    <message>
        <source>The columns &quot;%1&quot; and &quot;%2&quot; say the same</source>
        <translation>Die Spalten &quot;%1&quot; und &quot;%2&quot; besagen dasselbe</translation>
    </message>
    <message>
        <source>The frequency column &quot;%1&quot; does not name its unit (Hz, kHz or MHz)</source>
        <translation>Die Frequenzspalte &quot;%1&quot; nennt ihre Einheit nicht (Hz, kHz oder MHz)</translation>
    </message>
    <message>
        <source>The header has no column &quot;%1&quot; (%2)</source>
        <translation>Die Kopfzeile hat keine Spalte &quot;%1&quot; (%2)</translation>
    </message>
    <message>
        <source>The row has more fields than the header (&quot;%1&quot;; a decimal comma in a table separated by commas?)</source>
        <translation>Die Zeile hat mehr Felder als die Kopfzeile (&quot;%1&quot;; ein Dezimalkomma in einer durch Kommas getrennten Tabelle?)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a bank (L, M or H)</source>
        <translation>&quot;%1&quot; ist keine Bank (L, M oder H)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a channel number (1 to 9)</source>
        <translation>&quot;%1&quot; ist keine Kanalnummer (1 bis 9)</translation>
    </message>
    <message>
        <source>Channel %1 is given again (first on line %2)</source>
        <translation>Kanal %1 ist erneut angegeben (zuerst in Zeile %2)</translation>
    </message>
    <message>
        <source>Channel %1: %2 MHz is %3</source>
        <translation>Kanal %1: %2 MHz liegt %3</translation>
    </message>
    <message>
        <source>A quoted field is not closed</source>
        <translation>Ein Feld in Anführungszeichen ist nicht geschlossen</translation>
    </message>
    <message>
        <source>The file has no header row (%1)</source>
        <translation>Die Datei hat keine Kopfzeile (%1)</translation>
    </message>
</context>
<context>
    <name>PlanDocument</name>
    <message>
        <source>Open From Frequency List File</source>
        <translation>Aus Frequenzlistendatei öffnen</translation>
    </message>
    <message>
        <source>Open</source>
        <comment>the name of an undo step</comment>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>The read of %1 stopped at line %2: %3</source>
        <translation>Das Lesen von %1 endete in Zeile %2: %3</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>A Save of this plan writes it otherwise than %1 holds it:</source>
        <translation>Beim Speichern wird dieser Plan anders geschrieben, als %1 ihn enthält:</translation>
    </message>
    <message>
        <source>Save to Frequency List File</source>
        <translation>In Frequenzlistendatei speichern</translation>
    </message>
    <message>
        <source>Save</source>
        <comment>the name of an undo step</comment>
        <translation>Speichern</translation>
    </message>
</context>
<context>
    <name>PlanSheet</name>
    <message>
        <source>The file changed while its sheet was made</source>
        <translation>Die Datei hat sich geändert, während ihr Planblatt erstellt wurde</translation>
    </message>
    <message>
        <source>Bank %1</source>
        <translation>Bank %1</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(keine)</translation>
    </message>
    <message>
        <source>No licence list loaded.</source>
        <translation>Keine Lizenzliste geladen.</translation>
    </message>
    <message>
        <source>No findings.</source>
        <translation>Keine Befunde.</translation>
    </message>
    <message>
        <source>page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
    <message>
        <source>Continued on page 2.</source>
        <translation>Fortsetzung auf Seite 2.</translation>
    </message>
    <message>
        <source>Continued on pages 2 and 3.</source>
        <translation>Fortsetzung auf Seite 2 und 3.</translation>
    </message>
    <message>
        <source>Continued on pages 2 to %1.</source>
        <translation>Fortsetzung auf Seite 2 bis %1.</translation>
    </message>
    <message>
        <source>Channel plan</source>
        <translation>Kanalplan</translation>
    </message>
    <message>
        <source>UHF data radio, 27 channels as the receiver takes them from the file</source>
        <translation>UHF-Datenfunk, 27 Kanäle, wie der Empfänger sie aus der Datei übernimmt</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Printed</source>
        <translation>Gedruckt am</translation>
    </message>
    <message>
        <source>Licence check</source>
        <translation>Lizenzprüfung</translation>
    </message>
    <message>
        <source>SHA-256 of the file</source>
        <translation>SHA-256 der Datei</translation>
    </message>
    <message>
        <source>Checked against the receiver by: ______________________    Date: ____________</source>
        <translation>Am Empfänger geprüft von: ______________________    Datum: ____________</translation>
    </message>
    <message>
        <source>Licence check, continued</source>
        <translation>Lizenzprüfung, Fortsetzung</translation>
    </message>
    <message>
        <source>Channel plan %1</source>
        <translation>Kanalplan %1</translation>
    </message>
</context>
<context>
    <name>PlanVersions</name>
    <message>
        <source>%1 is saved, but its earlier version could not be kept: %2</source>
        <translation>%1 ist gespeichert, aber die vorherige Version konnte nicht aufbewahrt werden: %2</translation>
    </message>
    <message>
        <source>%1 has no kept version %2.</source>
        <translation>Von %1 ist keine Version %2 aufbewahrt.</translation>
    </message>
    <message>
        <source>Version %2 of %1 is missing or no longer matches its SHA-256.</source>
        <translation>Version %2 von %1 fehlt oder stimmt nicht mehr mit ihrem SHA-256 überein.</translation>
    </message>
    <message>
        <source>The user&apos;s data folder is unknown</source>
        <translation>Der Datenordner des Benutzers ist unbekannt</translation>
    </message>
</context>
<context>
    <name>QPrintPreviewDialog</name>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
</context>
<context>
    <name>ReadingNote</name>
    <message>
        <source>%1 reads as no number here: %2</source>
        <translation>%1 ist hier keine Zahl: %2</translation>
    </message>
    <message>
        <source>%1 reads as %2 here: %3</source>
        <translation>%1 wird hier als %2 gelesen: %3</translation>
    </message>
</context>
<context>
    <name>ReceiverChannels</name>
    <message>
        <source>(none)</source>
        <translation>(keine)</translation>
    </message>
</context>
<context>
    <name>RowWarning</name>
    <message>
        <source>not a number</source>
        <translation>keine Zahl</translation>
    </message>
    <message>
        <source>read as its leading number</source>
        <translation>nur die Zahl am Anfang gelesen</translation>
    </message>
    <message>
        <source>rounded to four decimals</source>
        <translation>auf vier Nachkommastellen gerundet</translation>
    </message>
    <message>
        <source>%1 is written as %2: the frequency list file keeps four decimals</source>
        <translation>%1 wird als %2 geschrieben: Die Frequenzlistendatei hat vier Nachkommastellen</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 to %2 MHz</source>
        <translation>%1 bis %2 MHz</translation>
    </message>
    <message>
        <source>outside %1, a channel&apos;s range</source>
        <translation>außerhalb des Kanalbereichs von %1</translation>
    </message>
    <message>
        <source>outside %1, the import&apos;s range</source>
        <translation>außerhalb des Importbereichs von %1</translation>
    </message>
</context>
<context>
    <name>Rze</name>
    <message>
        <source>Out of memory.</source>
        <translation>Nicht genügend Arbeitsspeicher.</translation>
    </message>
    <message>
        <source>Unexpected error.</source>
        <translation>Unerwarteter Fehler.</translation>
    </message>
</context>
<context>
    <name>RzeCheck</name>
    <message>
        <source>empty line, skipped</source>
        <translation>leere Zeile, übersprungen</translation>
    </message>
    <message>
        <source>comment, skipped</source>
        <translation>Kommentar, übersprungen</translation>
    </message>
    <message>
        <source>names no channel from L1 to H9, line ignored</source>
        <translation>nennt keinen Kanal von L1 bis H9, Zeile ignoriert</translation>
    </message>
    <message>
        <source>%1 not set: the channel flag is not &quot;A&quot;</source>
        <translation>%1 nicht gesetzt: Das Kanalkennzeichen ist nicht &quot;A&quot;</translation>
    </message>
    <message>
        <source>%1 not set: the frequency is %2</source>
        <translation>%1 nicht gesetzt: Die Frequenz liegt %2</translation>
    </message>
    <message>
        <source>sets %1 to %2</source>
        <translation>setzt %1 auf %2</translation>
    </message>
    <message>
        <source>sets %1 to %2, replacing %3 of line %4</source>
        <translation>setzt %1 auf %2 und ersetzt %3 aus Zeile %4</translation>
    </message>
    <message>
        <source>lines that end in a carriage return alone run together here and are read as this one line</source>
        <translation>Zeilen, die nur mit einem Wagenrücklauf enden, laufen hier zusammen und werden als diese eine Zeile gelesen</translation>
    </message>
    <message numerus="yes">
        <source>%n channels are set, 18 or fewer: the editor lists bank M before bank L, as its Save writes them</source>
        <comment>%n channel is set, 18 or fewer: the editor lists bank M before bank L, as its Save writes them</comment>
        <translation>
            <numerusform>%n Kanal ist gesetzt, 18 oder weniger: Der Editor zeigt Bank M vor Bank L, wie er sie beim Speichern schreibt</numerusform>
            <numerusform>%n Kanäle sind gesetzt, 18 oder weniger: Der Editor zeigt Bank M vor Bank L, wie er sie beim Speichern schreibt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n channels set</source>
        <comment>%n channel set</comment>
        <translation>
            <numerusform>%n Kanal gesetzt</numerusform>
            <numerusform>%n Kanäle gesetzt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n channels set, read ended by an error</source>
        <comment>%n channel set, read ended by an error</comment>
        <translation>
            <numerusform>%n Kanal gesetzt, Lesen durch einen Fehler beendet</numerusform>
            <numerusform>%n Kanäle gesetzt, Lesen durch einen Fehler beendet</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n channels set (%1)</source>
        <comment>%n channel set (%1)</comment>
        <translation>
            <numerusform>%n Kanal gesetzt (%1)</numerusform>
            <numerusform>%n Kanäle gesetzt (%1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n channels set (%1), read ended by an error</source>
        <comment>%n channel set (%1), read ended by an error</comment>
        <translation>
            <numerusform>%n Kanal gesetzt (%1), Lesen durch einen Fehler beendet</numerusform>
            <numerusform>%n Kanäle gesetzt (%1), Lesen durch einen Fehler beendet</numerusform>
        </translation>
    </message>
    <message>
        <source>error: %1</source>
        <translation>Fehler: %1</translation>
    </message>
    <message>
        <source>Choose one with %1 and its licence number, call sign or licensee.</source>
        <translation>Wählen Sie eine mit %1 und ihrer Lizenznummer, ihrem Rufzeichen oder ihrem Lizenznehmer.</translation>
    </message>
    <message>
        <source>the line does not name its channel as L1 to H9 do: it is read as %1</source>
        <translation>die Zeile nennt ihren Kanal nicht so wie L1 bis H9: Sie wird als %1 gelesen</translation>
    </message>
</context>
<context>
    <name>RzeFiles</name>
    <message>
        <source>standard input</source>
        <translation>Standardeingabe</translation>
    </message>
    <message>
        <source>standard output</source>
        <translation>Standardausgabe</translation>
    </message>
</context>
<context>
    <name>RzeHelp</name>
    <message>
        <source>print the channel table that opening FILE gives</source>
        <translation>die Kanaltabelle ausgeben, die das Öffnen von FILE ergibt</translation>
    </message>
    <message>
        <source>open IN and save it to OUT as the editor does</source>
        <translation>IN öffnen und wie der Editor in OUT speichern</translation>
    </message>
    <message>
        <source>save the USA Standard preset to OUT</source>
        <translation>die Vorgabe USA-Standard in OUT speichern</translation>
    </message>
    <message>
        <source>import numbers from standard input and save them to OUT</source>
        <translation>Zahlen aus der Standardeingabe importieren und in OUT speichern</translation>
    </message>
    <message>
        <source>say what the reader does with every line of each FILE</source>
        <translation>zu jeder Zeile jeder Datei FILE angeben, wie sie gelesen wird</translation>
    </message>
    <message>
        <source>list the channels that differ between the plans A and B as a receiver takes them (exit 0 equal, 1 different, 2 trouble)</source>
        <translation>die Kanäle auflisten, in denen sich die Pläne A und B für einen Empfänger unterscheiden (Exit-Status 0 gleich, 1 verschieden, 2 Problem)</translation>
    </message>
    <message>
        <source>write the channels of PLAN to OUT as CSV (bank,channel,frequency_mhz)</source>
        <translation>die Kanäle von PLAN als CSV in OUT schreiben (bank,channel,frequency_mhz)</translation>
    </message>
    <message>
        <source>open the CSV table IN as a plan and save it to OUT</source>
        <translation>die CSV-Tabelle IN als Plan öffnen und in OUT speichern</translation>
    </message>
    <message>
        <source>write the printed sheet of PLAN (channels, SHA-256, and the findings of the check with the options of check) to OUT as PDF</source>
        <translation>das Planblatt von PLAN (Kanäle, SHA-256 und die Befunde der Prüfung mit den Optionen von check) als PDF in OUT schreiben</translation>
    </message>
    <message>
        <source>check each PLAN against a licence list, band edges (MHz) and a channel raster (kHz); --band and --raster also work without --licence</source>
        <translation>jeden PLAN gegen eine Lizenzliste, Bandgrenzen (MHz) und ein Kanalraster (kHz) prüfen; --band und --raster wirken auch ohne --licence</translation>
    </message>
    <message>
        <source>show this help</source>
        <translation>diese Hilfe anzeigen</translation>
    </message>
    <message>
        <source>show the program&apos;s version</source>
        <translation>die Version des Programms anzeigen</translation>
    </message>
    <message>
        <source>Usage:</source>
        <translation>Aufruf:</translation>
    </message>
    <message>
        <source>An OUT of &quot;-&quot; is standard output.</source>
        <translation>OUT &quot;-&quot; ist die Standardausgabe.</translation>
    </message>
    <message>
        <source>list the earlier versions of PLAN that saving over it kept, newest first</source>
        <translation>die früheren Versionen von PLAN auflisten, die das Speichern darüber aufbewahrt hat, die neueste zuerst</translation>
    </message>
    <message>
        <source>write version N of PLAN, as the list numbers it, to OUT</source>
        <translation>Version N von PLAN, nummeriert wie in der Liste, nach OUT schreiben</translation>
    </message>
</context>
<context>
    <name>RzeImport</name>
    <message>
        <source>left out number %1 &quot;%2&quot;: %3</source>
        <translation>Zahl Nr. %1, &quot;%2&quot;, ausgelassen: %3</translation>
    </message>
    <message numerus="yes">
        <source>left out %n more numbers</source>
        <comment>left out %n more number</comment>
        <translation>
            <numerusform>%n weitere Zahl ausgelassen</numerusform>
            <numerusform>%n weitere Zahlen ausgelassen</numerusform>
        </translation>
    </message>
    <message>
        <source>no channel to write; %1 left as it was.</source>
        <translation>kein Kanal zu schreiben; %1 bleibt unverändert.</translation>
    </message>
    <message>
        <source>changed on saving: %1</source>
        <translation>beim Speichern geändert: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n texts were split at a comma between digits; nothing written, %1 left as it was.</source>
        <comment>%n text was split at a comma between digits; nothing written, %1 left as it was.</comment>
        <translation>
            <numerusform>%n Text wurde an einem Komma zwischen Ziffern geteilt; nichts geschrieben, %1 bleibt unverändert.</numerusform>
            <numerusform>%n Texte wurden an einem Komma zwischen Ziffern geteilt; nichts geschrieben, %1 bleibt unverändert.</numerusform>
        </translation>
    </message>
    <message>
        <source>a NUL byte ends the text here and what follows it was not read; nothing written, %1 left as it was.</source>
        <translation>ein NUL-Byte beendet hier den Text, und was ihm folgt, wurde nicht gelesen; nichts geschrieben, %1 bleibt unverändert.</translation>
    </message>
</context>
<context>
    <name>RzeSave</name>
    <message>
        <source>%1 was not written: the plan could not be read to its end.</source>
        <translation>%1 wurde nicht geschrieben: Der Plan konnte nicht bis zu seinem Ende gelesen werden.</translation>
    </message>
</context>
<context>
    <name>RzeSheet</name>
    <message>
        <source>%1: not available: this rze was built without Qt, which lays out the page.</source>
        <translation>%1: nicht verfügbar: Dieses rze wurde ohne Qt erstellt, das die Seite gestaltet.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
</context>
<context>
    <name>RzeUsage</name>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 erfordert einen Wert</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 oder %2</translation>
    </message>
    <message>
        <source>%1 takes %2 (kHz)</source>
        <translation>%1 erwartet %2 (kHz)</translation>
    </message>
    <message>
        <source>%1 edge %2 MHz is too high (%3 or more)</source>
        <translation>%1: Grenze %2 MHz ist zu hoch (%3 oder mehr)</translation>
    </message>
    <message>
        <source>%1 takes %2 in MHz, such as 403-473</source>
        <translation>%1 erwartet %2 in MHz, z. B. 403-473</translation>
    </message>
    <message>
        <source>%1 and %2 need %3</source>
        <translation>%1 und %2 erfordern %3</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>unbekannter Befehl &apos;%1&apos;</translation>
    </message>
    <message>
        <source>missing command</source>
        <translation>Befehl fehlt</translation>
    </message>
    <message>
        <source>Try &apos;rze --help&apos;.</source>
        <translation>Weitere Informationen mit &apos;rze --help&apos;.</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>%1 needs at least one %2</source>
        <translation>%1 erfordert mindestens einen Operanden %2</translation>
    </message>
    <message>
        <source>%1 needs %2</source>
        <translation>%1 erfordert %2</translation>
    </message>
    <message>
        <source>%1 takes no operand, not &apos;%2&apos;</source>
        <translation>%1 erwartet keinen Operanden, nicht &apos;%2&apos;</translation>
    </message>
    <message>
        <source>%1 takes only %2, not &apos;%3&apos;</source>
        <translation>%1 erwartet nur %2, nicht &apos;%3&apos;</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>unbekannte Option &apos;%1&apos;</translation>
    </message>
    <message>
        <source>%1: PLAN &apos;%2&apos; and OUT &apos;%3&apos; are the same file, which %1 would replace</source>
        <translation>%1: PLAN &apos;%2&apos; und OUT &apos;%3&apos; sind dieselbe Datei, die %1 ersetzen würde</translation>
    </message>
    <message>
        <source>%1 takes the number of a version as listed, not &apos;%2&apos;</source>
        <translation>%1 erwartet die Nummer einer Version wie in der Liste, nicht &apos;%2&apos;</translation>
    </message>
</context>
<context>
    <name>RzeVersions</name>
    <message>
        <source>No earlier version of %1 is kept.</source>
        <translation>Von %1 ist keine frühere Version aufbewahrt.</translation>
    </message>
    <message numerus="yes">
        <source>%1  %2  %n bytes  SHA-256 %3  program version %4</source>
        <comment>%1  %2  %n byte  SHA-256 %3  program version %4</comment>
        <translation>
            <numerusform>%1  %2  %n Byte  SHA-256 %3  Programmversion %4</numerusform>
            <numerusform>%1  %2  %n Byte  SHA-256 %3  Programmversion %4</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SaveAccount</name>
    <message>
        <source>%1 %2 will be written as %3 %4: the frequency list file keeps four decimals.</source>
        <translation>%1 %2 wird als %3 %4 geschrieben: Die Frequenzlistendatei hat vier Nachkommastellen.</translation>
    </message>
    <message>
        <source>%1 %2 will be written as %3.</source>
        <translation>%1 %2 wird als %3 geschrieben.</translation>
    </message>
    <message>
        <source>%1 %2 will be written as %3: the frequency list file keeps four decimals.</source>
        <translation>%1 %2 wird als %3 geschrieben: Die Frequenzlistendatei hat vier Nachkommastellen.</translation>
    </message>
    <message>
        <source>%1 is set twice in the file: line %2&apos;s %3 replaced line %4&apos;s %5.</source>
        <translation>%1 ist in der Datei zweimal gesetzt: %3 aus Zeile %2 hat %5 aus Zeile %4 ersetzt.</translation>
    </message>
    <message numerus="yes">
        <source>%1 is set %n times in the file: line %2&apos;s %3 replaced the others, line %4&apos;s %5 first.</source>
        <comment>%1 is set %n time in the file: line %2&apos;s %3 replaced the others, line %4&apos;s %5 first.</comment>
        <translation>
            <numerusform>%1 ist in der Datei %n-mal gesetzt: %3 aus Zeile %2 hat die anderen ersetzt, zuerst %5 aus Zeile %4.</numerusform>
            <numerusform>%1 ist in der Datei %n-mal gesetzt: %3 aus Zeile %2 hat die anderen ersetzt, zuerst %5 aus Zeile %4.</numerusform>
        </translation>
    </message>
    <message>
        <source>Line %1 of the file holds lines that end in a carriage return alone: they were read as one line, and only its first channel was set.</source>
        <translation>Zeile %1 der Datei enthält Zeilen, die nur mit einem Wagenrücklauf enden: Sie wurden als eine Zeile gelesen, und nur ihr erster Kanal wurde gesetzt.</translation>
    </message>
    <message>
        <source>row %1 &quot;%2&quot; (%3)</source>
        <translation>Zeile %1 &quot;%2&quot; (%3)</translation>
    </message>
    <message>
        <source>row %1 &quot;%2&quot; written as %3</source>
        <translation>Zeile %1 &quot;%2&quot; als %3 geschrieben</translation>
    </message>
    <message>
        <source>%1 would be written as %2</source>
        <translation>%1 würde als %2 geschrieben werden</translation>
    </message>
    <message>
        <source>%1 is now written as %2</source>
        <translation>%1 wird jetzt als %2 geschrieben</translation>
    </message>
    <message>
        <source>%1 are now written as %2</source>
        <translation>%1 werden jetzt als %2 geschrieben</translation>
    </message>
    <message>
        <source>line %1 &quot;%2&quot; is a comment: Save does not write it again</source>
        <translation>Zeile %1 &quot;%2&quot; ist ein Kommentar: Beim Speichern wird sie nicht wieder geschrieben</translation>
    </message>
    <message>
        <source>line %1 &quot;%2&quot; does not set %3, its flag is not &quot;A&quot;: Save does not write it again</source>
        <translation>Zeile %1 &quot;%2&quot; setzt %3 nicht, ihr Kennzeichen ist nicht &quot;A&quot;: Beim Speichern wird sie nicht wieder geschrieben</translation>
    </message>
    <message>
        <source>line %1 &quot;%2&quot; names no channel: Save does not write it again</source>
        <translation>Zeile %1 &quot;%2&quot; nennt keinen Kanal: Beim Speichern wird sie nicht wieder geschrieben</translation>
    </message>
    <message>
        <source>line %1 &quot;%2&quot; does not set %3, its frequency is outside %4: Save does not write it again</source>
        <translation>Zeile %1 &quot;%2&quot; setzt %3 nicht, ihre Frequenz liegt außerhalb von %4: Beim Speichern wird sie nicht wieder geschrieben</translation>
    </message>
    <message>
        <source>line %1 &quot;%2&quot; is read as %3: Save does not write its name again</source>
        <translation>Zeile %1 &quot;%2&quot; wird als %3 gelesen: Beim Speichern wird ihr Name nicht wieder geschrieben</translation>
    </message>
    <message numerus="yes">
        <source>and %n more lines of this kind</source>
        <comment>and %n more line of this kind</comment>
        <translation>
            <numerusform>und %n weitere Zeile dieser Art</numerusform>
            <numerusform>und %n weitere Zeilen dieser Art</numerusform>
        </translation>
    </message>
    <message>
        <source>The read stopped at line %1: what the file holds from there on was not read, and Save does not write it.</source>
        <translation>Das Lesen endete in Zeile %1: Was die Datei ab dort enthält, wurde nicht gelesen, und beim Speichern wird es nicht geschrieben.</translation>
    </message>
    <message numerus="yes">
        <source>The read stopped at line %1: %2, which the file sets from there on, were not read, and Save does not write them.</source>
        <comment>The read stopped at line %1: %2, which the file sets from there on, was not read, and Save does not write it.</comment>
        <translation>
            <numerusform>Das Lesen endete in Zeile %1: %2, ab dort in der Datei gesetzt, wurde nicht gelesen, und beim Speichern wird er nicht geschrieben.</numerusform>
            <numerusform>Das Lesen endete in Zeile %1: %2, ab dort in der Datei gesetzt, wurden nicht gelesen, und beim Speichern werden sie nicht geschrieben.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, &quot;%2&quot;, is left out: %3.</source>
        <translation>%1, &quot;%2&quot;, wird ausgelassen: %3.</translation>
    </message>
    <message>
        <source>%1, &quot;%2&quot;, will be written as %3 %4: %5.</source>
        <translation>%1, &quot;%2&quot;, wird als %3 %4 geschrieben: %5.</translation>
    </message>
    <message>
        <source>%1, &quot;%2&quot;, will be written as %3 %4: the frequency list file keeps four decimals.</source>
        <translation>%1, &quot;%2&quot;, wird als %3 %4 geschrieben: Die Frequenzlistendatei hat vier Nachkommastellen.</translation>
    </message>
    <message>
        <source>%1&apos;s %2 will be written as %3, not %4: rows left out above it move it up.</source>
        <translation>%2 in %1 wird als %3 geschrieben, nicht als %4: Darüber ausgelassene Zeilen lassen den Wert nach oben rücken.</translation>
    </message>
    <message>
        <source>After Save, the table is packed: the rows left out are removed and the rows below them move up.</source>
        <translation>Nach dem Speichern wird die Tabelle verdichtet: Die ausgelassenen Zeilen werden entfernt, und die Zeilen darunter rücken nach oben.</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>Schreiben in %1 nicht möglich</translation>
    </message>
</context>
<context>
    <name>ShortReading</name>
    <message>
        <source>write one number, with &quot;%1&quot; before its decimals</source>
        <translation>Schreiben Sie eine Zahl, mit &quot;%1&quot; vor den Nachkommastellen</translation>
    </message>
    <message>
        <source>write %1</source>
        <translation>Schreiben Sie %1</translation>
    </message>
</context>
<context>
    <name>TableClipboard</name>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
</context>
<context>
    <name>TextJoining</name>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>Two clauses of one sentence, each a whole phrase.</extracomment>
        <translation>%1; %2</translation>
    </message>
</context>
<context>
    <name>UlsLicenceRecords</name>
    <message>
        <source>the record has no field %1 (%2)</source>
        <translation>der Datensatz hat kein Feld %1 (%2)</translation>
    </message>
    <message>
        <source>record type</source>
        <translation>Datensatztyp</translation>
    </message>
    <message>
        <source>record type %1 is neither FR nor EM</source>
        <translation>Datensatztyp %1 ist weder FR noch EM</translation>
    </message>
    <message>
        <source>call sign</source>
        <translation>Rufzeichen</translation>
    </message>
    <message>
        <source>%1 (frequency_assigned)</source>
        <translation>%1 (frequency_assigned)</translation>
    </message>
    <message>
        <source>%1 is not an emission designator</source>
        <translation>%1 ist keine Emissionsbezeichnung</translation>
    </message>
    <message>
        <source>no frequency record of call sign %1</source>
        <translation>kein Frequenzdatensatz für Rufzeichen %1</translation>
    </message>
</context>
<context>
    <name>UnsavedChangesQuestion</name>
    <message>
        <source>The channel plan has changes that are not saved.</source>
        <translation>Der Kanalplan enthält nicht gespeicherte Änderungen.</translation>
    </message>
    <message>
        <source>Save them?</source>
        <translation>Änderungen speichern?</translation>
    </message>
    <message>
        <source>Save them to %1?</source>
        <translation>Änderungen in %1 speichern?</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Verwerfen</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message numerus="yes">
        <source>The read of %1 stopped at line %2 after %n channels: the rest of the file is not in the table.</source>
        <comment>The read of %1 stopped at line %2 after %n channel: the rest of the file is not in the table.</comment>
        <translation>
            <numerusform>Das Lesen von %1 endete in Zeile %2 nach %n Kanal: Der Rest der Datei ist nicht in der Tabelle.</numerusform>
            <numerusform>Das Lesen von %1 endete in Zeile %2 nach %n Kanälen: Der Rest der Datei ist nicht in der Tabelle.</numerusform>
        </translation>
    </message>
    <message>
        <source>Replace the whole file with the table?</source>
        <translation>Die ganze Datei durch die Tabelle ersetzen?</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Ersetzen</translation>
    </message>
    <message>
        <source>The file Save writes will not hold the plan exactly as shown:</source>
        <translation>Die beim Speichern geschriebene Datei enthält den Plan nicht genau wie angezeigt:</translation>
    </message>
    <message>
        <source>What Save changes</source>
        <translation>Änderungen beim Speichern</translation>
    </message>
    <message>
        <source>Save it all the same?</source>
        <translation>Trotzdem speichern?</translation>
    </message>
    <message>
        <source>The plan sheet shows the plan as its file holds it, and the table has changes that are not saved.</source>
        <translation>Das Planblatt zeigt den Plan, wie seine Datei ihn enthält, und die Tabelle hat nicht gespeicherte Änderungen.</translation>
    </message>
    <message>
        <source>Save them first?</source>
        <translation>Änderungen zuerst speichern?</translation>
    </message>
    <message>
        <source>Save them to %1 first?</source>
        <translation>Änderungen zuerst in %1 speichern?</translation>
    </message>
    <message>
        <source>%1 did not exist when the table was filled, and it exists now: the table does not show what the file holds.</source>
        <translation>%1 existierte nicht, als die Tabelle gefüllt wurde, und existiert jetzt: Die Tabelle zeigt nicht, was die Datei enthält.</translation>
    </message>
    <message>
        <source>Close without saving the settings? The window&apos;s place and size and the name of the current file are then not kept for the next start.</source>
        <translation>Ohne Speichern der Einstellungen schließen? Position und Größe des Fensters und der Name der aktuellen Datei werden dann nicht für den nächsten Start behalten.</translation>
    </message>
    <message>
        <source>Close &amp;without saving settings</source>
        <translation>Schließen, &amp;ohne Einstellungen zu speichern</translation>
    </message>
    <message>
        <source>%1 has changed on disk since the table was read from it or saved to it: the table does not show what the file holds now.</source>
        <translation>%1 wurde auf dem Datenträger geändert, seit die Tabelle daraus gelesen oder darin gespeichert wurde: Die Tabelle zeigt nicht, was die Datei jetzt enthält.</translation>
    </message>
</context>
<context>
    <name>VersionCommands</name>
    <message>
        <source>V&amp;ersions...</source>
        <translation>V&amp;ersionen...</translation>
    </message>
    <message>
        <source>Version %1 of %2 cannot be read: %3</source>
        <translation>Version %1 von %2 kann nicht gelesen werden: %3</translation>
    </message>
    <message>
        <source>The same channels as the table</source>
        <translation>Dieselben Kanäle wie die Tabelle</translation>
    </message>
    <message>
        <source>The table is not saved as a file yet, so no earlier version of it is kept.</source>
        <translation>Die Tabelle ist noch nicht als Datei gespeichert, daher ist keine frühere Version von ihr aufbewahrt.</translation>
    </message>
    <message>
        <source>version %1 of %2</source>
        <translation>Version %1 von %2</translation>
    </message>
    <message>
        <source>Restore Version %1</source>
        <translation>Version %1 zurückholen</translation>
    </message>
    <message>
        <source>Version %1 of %2 restored into the table; Undo takes it back</source>
        <translation>Version %1 von %2 in die Tabelle zurückgeholt; Rückgängig nimmt das zurück</translation>
    </message>
</context>
<context>
    <name>VersionInfo</name>
    <message>
        <source>Ver: %1</source>
        <translation>Ver.: %1</translation>
    </message>
</context>
<context>
    <name>WindowParts</name>
    <message>
        <source>Frequency</source>
        <translation>Frequenz</translation>
    </message>
    <message>
        <source>Channel plan</source>
        <translation>Kanalplan</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Protokoll</translation>
    </message>
    <message>
        <source>Activity log</source>
        <translation>Aktivitätsprotokoll</translation>
    </message>
    <message>
        <source>Vessik logo</source>
        <translation>Vessik-Logo</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Seiten</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Size grip</source>
        <translation>Größengriff</translation>
    </message>
    <message>
        <source>Status line</source>
        <translation>Statuszeile</translation>
    </message>
</context>
<context>
    <name>rze::ChannelGridModel</name>
    <message>
        <source>Channel %1</source>
        <translation>Kanal %1</translation>
    </message>
    <message>
        <source>Channel %1 (%2 in the file)</source>
        <translation>Kanal %1 (%2 in der Datei)</translation>
    </message>
    <message>
        <source>Invalid: %1</source>
        <translation>Ungültig: %1</translation>
    </message>
    <message>
        <source>Saved as</source>
        <translation>Gespeichert als</translation>
    </message>
    <message>
        <source>The channel under which Save writes the row, as the receiver names it; empty for a row Save leaves out</source>
        <translation>Der Kanal, unter dem Speichern die Zeile schreibt, wie der Empfänger ihn nennt; leer bei einer Zeile, die Speichern auslässt</translation>
    </message>
    <message numerus="yes">
        <source>%1 hold numbers the import split from one text at a comma: %2</source>
        <comment>%1 holds a number the import split from a text at a comma: %2</comment>
        <translation>
            <numerusform>%1 enthält eine Zahl, die der Import aus einem Text an einem Komma geteilt hat: %2</numerusform>
            <numerusform>%1 enthalten Zahlen, die der Import aus einem Text an einem Komma geteilt hat: %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>rze::LicenceChecking</name>
    <message>
        <source>&amp;Licence List...</source>
        <translation>&amp;Lizenzliste...</translation>
    </message>
    <message>
        <source>Check &amp;Band and Raster...</source>
        <translation>&amp;Band und Raster prüfen...</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>The summary of the check, then the licence list&apos;s file name.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message numerus="yes">
        <source>Licence list read from %1: %n frequencies</source>
        <comment>Licence list read from %1: %n frequency</comment>
        <translation>
            <numerusform>Lizenzliste aus %1 gelesen: %n Frequenz</numerusform>
            <numerusform>Lizenzliste aus %1 gelesen: %n Frequenzen</numerusform>
        </translation>
    </message>
    <message>
        <source>Open Licence List</source>
        <translation>Lizenzliste öffnen</translation>
    </message>
    <message>
        <source>Licence lists</source>
        <translation>Lizenzlisten</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Alle Dateien</translation>
    </message>
    <message>
        <source>Licence list not read: %1</source>
        <translation>Lizenzliste nicht gelesen: %1</translation>
    </message>
    <message>
        <source>Saved %1: %2, no findings</source>
        <translation>%1 gespeichert: %2, keine Befunde</translation>
    </message>
    <message numerus="yes">
        <source>Saved %1 with the %n findings listed above: %2</source>
        <comment>Saved %1 with the %n finding listed above: %2</comment>
        <translation>
            <numerusform>%1 mit dem oben aufgeführten Befund gespeichert: %2</numerusform>
            <numerusform>%1 mit den oben aufgeführten %n Befunden gespeichert: %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Saved %1 with %n findings: %2</source>
        <comment>Saved %1 with %n finding: %2</comment>
        <translation>
            <numerusform>%1 mit %n Befund gespeichert: %2</numerusform>
            <numerusform>%1 mit %n Befunden gespeichert: %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Not checked against the licence: %1 could not be read (%2)</source>
        <translation>Nicht gegen die Lizenz geprüft: %1 konnte nicht gelesen werden (%2)</translation>
    </message>
    <message>
        <source>The plan was not checked against the licence: %1 could not be read (%2).</source>
        <translation>Der Plan wurde nicht gegen die Lizenz geprüft: %1 konnte nicht gelesen werden (%2).</translation>
    </message>
    <message>
        <source>%1 (%2: %3)</source>
        <extracomment>The summary of the check, the licence list&apos;s file name, then the licence of the list it was checked against (&quot;Us Survey Ltd, licence 1000001&quot;).</extracomment>
        <translation>%1 (%2: %3)</translation>
    </message>
    <message>
        <source>no licence of the list was chosen</source>
        <translation>keine Lizenz der Liste gewählt</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>The plan has %n findings against the band or raster:</source>
        <comment>The plan has %n finding against the band or raster:</comment>
        <translation>
            <numerusform>Die Prüfung des Plans gegen Band oder Raster ergab einen Befund:</numerusform>
            <numerusform>Die Prüfung des Plans gegen Band oder Raster ergab %n Befunde:</numerusform>
        </translation>
    </message>
    <message>
        <source>Saved %1 without the licence check: %2 could not be read (%3)</source>
        <translation>%1 ohne Lizenzprüfung gespeichert: %2 konnte nicht gelesen werden (%3)</translation>
    </message>
</context>
<context>
    <name>rze::PlanFileCommands</name>
    <message>
        <source>CSV Files</source>
        <translation>CSV-Dateien</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Alle Dateien</translation>
    </message>
    <message>
        <source>Co&amp;mpare With File...</source>
        <translation>Mit Datei &amp;vergleichen...</translation>
    </message>
    <message>
        <source>Export &amp;CSV...</source>
        <translation>&amp;CSV exportieren...</translation>
    </message>
    <message>
        <source>Import CS&amp;V...</source>
        <translation>CSV &amp;importieren...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <source>Export P&amp;DF...</source>
        <translation>&amp;PDF exportieren...</translation>
    </message>
    <message>
        <source>Compare With Frequency List File</source>
        <translation>Mit Frequenzlistendatei vergleichen</translation>
    </message>
    <message numerus="yes">
        <source>Compared the table (as it would be saved) with %1: %n channels differ</source>
        <comment>Compared the table (as it would be saved) with %1: %n channel differs</comment>
        <translation>
            <numerusform>Tabelle (wie sie gespeichert würde) mit %1 verglichen: %n Kanal weicht ab</numerusform>
            <numerusform>Tabelle (wie sie gespeichert würde) mit %1 verglichen: %n Kanäle weichen ab</numerusform>
        </translation>
    </message>
    <message>
        <source>Differs from the file: %1</source>
        <translation>Weicht von der Datei ab: %1</translation>
    </message>
    <message>
        <source>The table gives the same channels as %1</source>
        <translation>Die Tabelle ergibt dieselben Kanäle wie %1</translation>
    </message>
    <message numerus="yes">
        <source>%n channels differ from %1: see the Log</source>
        <comment>%n channel differs from %1: see the Log</comment>
        <translation>
            <numerusform>%n Kanal weicht von %1 ab: siehe Protokoll</numerusform>
            <numerusform>%n Kanäle weichen von %1 ab: siehe Protokoll</numerusform>
        </translation>
    </message>
    <message>
        <source>Export Channels as CSV</source>
        <translation>Kanäle als CSV exportieren</translation>
    </message>
    <message>
        <source>Export channels to %1</source>
        <translation>Kanäle werden nach %1 exportiert</translation>
    </message>
    <message>
        <source>Channels exported to %1</source>
        <translation>Kanäle nach %1 exportiert</translation>
    </message>
    <message>
        <source>Import Channels from CSV</source>
        <translation>Kanäle aus CSV importieren</translation>
    </message>
    <message>
        <source>Line %1 of %2: %3</source>
        <translation>Zeile %1 von %2: %3</translation>
    </message>
    <message>
        <source>Import CSV</source>
        <translation>CSV importieren</translation>
    </message>
    <message>
        <source>Channels imported from %1</source>
        <translation>Kanäle aus %1 importiert</translation>
    </message>
    <message>
        <source>Imported %1 as a table of memories:</source>
        <translation>%1 als Tabelle von Speicherplätzen importiert:</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>Channels imported from %1; see the Log for how the table was read</source>
        <translation>Kanäle aus %1 importiert; wie die Tabelle gelesen wurde, steht im Protokoll</translation>
    </message>
    <message numerus="yes">
        <source>Imported %1: saving the table gives %n channels otherwise than the CSV table:</source>
        <comment>Imported %1: saving the table gives %n channel otherwise than the CSV table:</comment>
        <translation>
            <numerusform>%1 importiert: Beim Speichern der Tabelle ergibt sich %n Kanal anders als in der CSV-Tabelle:</numerusform>
            <numerusform>%1 importiert: Beim Speichern der Tabelle ergeben sich %n Kanäle anders als in der CSV-Tabelle:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Imported %1: %2; saving the table gives %n channels otherwise than the CSV table:</source>
        <comment>Imported %1: %2; saving the table gives %n channel otherwise than the CSV table:</comment>
        <translation>
            <numerusform>%1 importiert: %2; beim Speichern der Tabelle ergibt sich %n Kanal anders als in der CSV-Tabelle:</numerusform>
            <numerusform>%1 importiert: %2; beim Speichern der Tabelle ergeben sich %n Kanäle anders als in der CSV-Tabelle:</numerusform>
        </translation>
    </message>
    <message>
        <source>Channels imported from %1; some are placed otherwise: see the Log</source>
        <translation>Kanäle aus %1 importiert; einige sind anders platziert: siehe Protokoll</translation>
    </message>
    <message>
        <source>Channel plan %1</source>
        <translation>Kanalplan %1</translation>
    </message>
    <message>
        <source>Print Plan Sheet</source>
        <translation>Planblatt drucken</translation>
    </message>
    <message>
        <source>Export Plan Sheet as PDF</source>
        <translation>Planblatt als PDF exportieren</translation>
    </message>
    <message>
        <source>PDF Files</source>
        <translation>PDF-Dateien</translation>
    </message>
    <message>
        <source>Plan sheet saved to %1</source>
        <translation>Planblatt in %1 gespeichert</translation>
    </message>
</context>
<context>
    <name>rze::RecentFiles</name>
    <message>
        <source>%1: %2.</source>
        <extracomment>A file name, then why it cannot be opened.</extracomment>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>The recent files were not remembered: unable to write to %1</source>
        <translation>Die zuletzt geöffneten Dateien wurden nicht gespeichert: Schreiben in %1 nicht möglich</translation>
    </message>
</context>
<context>
    <name>rze::TableHistory</name>
    <message>
        <source>Typing</source>
        <comment>the name of an undo step</comment>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>Escape</source>
        <comment>the name of an undo step</comment>
        <translation>Abbruch mit Esc</translation>
    </message>
</context>
<context>
    <name>rze::TfRiri_UHF_Radio</name>
    <message>
        <source>Initializing...</source>
        <translation>Initialisierung...</translation>
    </message>
    <message>
        <source>Reading configuration from %1</source>
        <translation>Konfiguration wird aus %1 gelesen</translation>
    </message>
    <message>
        <source>Ready...</source>
        <translation>Bereit...</translation>
    </message>
    <message>
        <source>The current file&apos;s name cannot be stored in the settings; the default name is stored instead</source>
        <translation>Der Name der aktuellen Datei kann nicht in den Einstellungen gespeichert werden; stattdessen wird der Standardname gespeichert</translation>
    </message>
    <message>
        <source>%1 not found: the USA Standard preset is shown</source>
        <translation>%1 nicht gefunden: Die Vorgabe USA-Standard wird angezeigt</translation>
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
        <translation>Warnung:

Der Riri-Empfänger hat ein UHF-Funkgerät, das digitale Daten aussenden kann.

Für den Sendebetrieb ist eine gültige, nicht abgelaufene FCC-Lizenz erforderlich.

Sie sind dafür verantwortlich, in den Oru-Empfänger nur Frequenzen zu programmieren,
für die der Betreiber eine Lizenz besitzt.

Checkliste für den legalen Betrieb:

 o Beschaffen Sie eine gültige FCC-Lizenz.
 o Prüfen Sie, ob die Frequenztabellen mit Ihrer Lizenz übereinstimmen.
 o Tragen Sie die FCC-ID in die internen Funkgeräte ein, damit diese Ihre Lizenz
       alle 15 Minuten korrekt im Morsecode aussenden.
 o Kennzeichnen Sie die Geräte mit der FCC-Lizenz-ID.
 o Bewahren Sie eine Kopie der FCC-Lizenz stets bei den Sendegeräten auf, solange
       diese in Betrieb sind.

Indem Sie fortfahren, bestätigen Sie, dass Sie die Nutzungsvorschriften der FCC
kennen und dass Verstöße sehr hoch bestraft werden:

    Im Januar 2020 wurde der „Preventing Illegal Radio Abuse Through Enforcement Act,
    or ‚PIRATE‘ Act (S.1228)“ unterzeichnet, der die Strafe bei Verstößen auf
    $100,000 pro Tag und höchstens $2,000,000 anhebt.</translation>
    </message>
    <message>
        <source>FCC Warning</source>
        <translation>FCC-Warnung</translation>
    </message>
    <message>
        <source>I Agree!</source>
        <translation>Ich stimme zu!</translation>
    </message>
    <message>
        <source>Licensing warning</source>
        <translation>Lizenzwarnung</translation>
    </message>
</context>
<context>
    <name>rze::VersionsDialog</name>
    <message>
        <source>Versions</source>
        <translation>Versionen</translation>
    </message>
    <message>
        <source>Earlier versions of %1 that Save kept, newest first. Each line says what the table would change into were that version restored.</source>
        <translation>Frühere Versionen von %1, die beim Speichern aufbewahrt wurden, die neueste zuerst. Jede Zeile sagt, wie sich die Tabelle ändern würde, wenn diese Version zurückgeholt würde.</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Kept</source>
        <translation>Aufbewahrt</translation>
    </message>
    <message>
        <source>Changes to the table</source>
        <translation>Änderungen an der Tabelle</translation>
    </message>
    <message>
        <source>&amp;Show Beside the Table</source>
        <translation>&amp;Neben der Tabelle zeigen</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Zurückholen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
</context>
</TS>
