<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AboutDialog</name>
    <message>
        <source>The settings file is not known yet.</source>
        <translation>Le fichier de paramètres n&apos;est pas encore connu.</translation>
    </message>
    <message>
        <source>Settings file: %1</source>
        <translation>Fichier de paramètres&#xa0;: %1</translation>
    </message>
    <message>
        <source>Riri Zazoz Erozide
%1
Copyright 2023 Vessik. Licence: proprietary. All rights reserved; ask Vessik for the terms of use and distribution.
Runs with Qt %2.
%3</source>
        <translation>Riri Zazoz Erozide
%1
Copyright 2023 Vessik. Licence&#xa0;: propriétaire. Tous droits réservés&#xa0;; demandez à Vessik les conditions d&apos;utilisation et de distribution.
Fonctionne avec Qt %2.
%3</translation>
    </message>
    <message>
        <source>About Riri Zazoz Erozide</source>
        <translation>À propos de Riri Zazoz Erozide</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Boutons</translation>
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
        <translation>Canal</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Fréquence</translation>
    </message>
</context>
<context>
    <name>ClipboardImport</name>
    <message numerus="yes">
        <source>Number %1 is longer than %n characters</source>
        <comment>Number %1 is longer than %n character</comment>
        <translation>
            <numerusform>Le nombre n°&#xa0;%1 fait plus de %n caractère</numerusform>
            <numerusform>Le nombre n°&#xa0;%1 fait plus de %n caractères</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n values left out: %1</source>
        <comment>%n value left out: %1</comment>
        <translation>
            <numerusform>%n valeur écartée&#xa0;: %1</numerusform>
            <numerusform>%n valeurs écartées&#xa0;: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Imported %n values</source>
        <comment>Imported %n value</comment>
        <translation>
            <numerusform>%n valeur importée</numerusform>
            <numerusform>%n valeurs importées</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ClipboardSource</name>
    <message>
        <source>Cannot open clipboard: no clipboard is available</source>
        <translation>Impossible d&apos;ouvrir le presse-papiers&#xa0;: aucun presse-papiers n&apos;est disponible</translation>
    </message>
</context>
<context>
    <name>CommaSplit</name>
    <message>
        <source>write one frequency as %1</source>
        <translation>écrivez une seule fréquence sous la forme %1</translation>
    </message>
    <message>
        <source>write each frequency with &quot;%1&quot; before its decimals and no &quot;,&quot;</source>
        <translation>écrivez chaque fréquence avec «&#xa0;%1&#xa0;» avant ses décimales et sans «&#xa0;,&#xa0;»</translation>
    </message>
    <message>
        <source>%1 (left out: %2)</source>
        <translation>%1 (écarté&#xa0;: %2)</translation>
    </message>
    <message numerus="yes">
        <source>%n more</source>
        <comment>%n more</comment>
        <translation>
            <numerusform>%n autre</numerusform>
            <numerusform>%n autres</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>&quot;%1&quot; was read as %n numbers, %2, because &quot;,&quot; separates numbers here: %3</source>
        <comment>&quot;%1&quot; was read as %n number, %2, because &quot;,&quot; separates numbers here: %3</comment>
        <translation>
            <numerusform>«&#xa0;%1&#xa0;» a été lu comme %n nombre, %2, car «&#xa0;,&#xa0;» sépare les nombres ici&#xa0;: %3</numerusform>
            <numerusform>«&#xa0;%1&#xa0;» a été lu comme %n nombres, %2, car «&#xa0;,&#xa0;» sépare les nombres ici&#xa0;: %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more texts with a comma between digits were read as several numbers</source>
        <comment>%n more text with a comma between digits was read as several numbers</comment>
        <translation>
            <numerusform>%n autre texte avec une virgule entre des chiffres a été lu comme plusieurs nombres</numerusform>
            <numerusform>%n autres textes avec une virgule entre des chiffres ont été lus comme plusieurs nombres</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CsvLicenceList</name>
    <message>
        <source>no column of the header names a frequency (&quot;freq&quot;)</source>
        <translation>aucune colonne de l&apos;en-tête ne nomme une fréquence («&#xa0;freq&#xa0;»)</translation>
    </message>
    <message>
        <source>the row has no field %1 (%2)</source>
        <translation>la ligne n&apos;a pas de champ %1 (%2)</translation>
    </message>
    <message>
        <source>the frequency %1</source>
        <translation>la fréquence %1</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 is not an emission designator</source>
        <translation>%1 n&apos;est pas une désignation d&apos;émission</translation>
    </message>
    <message>
        <source>a quoted field is not closed</source>
        <translation>un champ entre guillemets n&apos;est pas fermé</translation>
    </message>
    <message numerus="yes">
        <source>the field %1 stands beyond the %n columns of the header</source>
        <comment>the field %1 stands beyond the %n column of the header</comment>
        <translation>
            <numerusform>le champ %1 dépasse l&apos;en-tête, qui compte %n colonne</numerusform>
            <numerusform>le champ %1 dépasse l&apos;en-tête, qui compte %n colonnes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CsvRecord</name>
    <message numerus="yes">
        <source>the record is longer than %n characters</source>
        <comment>the record is longer than %n character</comment>
        <translation>
            <numerusform>l&apos;enregistrement fait plus de %n caractère</numerusform>
            <numerusform>l&apos;enregistrement fait plus de %n caractères</numerusform>
        </translation>
    </message>
    <message>
        <source>text follows the closing quote of field %1</source>
        <translation>du texte suit le guillemet fermant du champ %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; and the next field &quot;%2&quot; read as %1,%2 split by the separator: write %1.%2 or quote the number</source>
        <translation>«&#xa0;%1&#xa0;» et le champ suivant «&#xa0;%2&#xa0;» forment %1,%2, coupé en deux par le séparateur&#xa0;: écrivez %1.%2 ou mettez le nombre entre guillemets</translation>
    </message>
</context>
<context>
    <name>DialogIcons</name>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
</context>
<context>
    <name>DocumentCommands</name>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Ouvrir...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>New &amp;Window</source>
        <translation>&amp;Nouvelle fenêtre</translation>
    </message>
</context>
<context>
    <name>DotMisreading</name>
    <message>
        <source>write %1</source>
        <translation>écrivez %1</translation>
    </message>
</context>
<context>
    <name>EditCommands</name>
    <message>
        <source>U&amp;ndo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>Pac&amp;k</source>
        <translation>&amp;Compacter</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>&amp;Monter</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>&amp;Descendre</translation>
    </message>
    <message>
        <source>&amp;Clear All</source>
        <translation>&amp;Tout effacer</translation>
    </message>
    <message>
        <source>&amp;Insert Line</source>
        <translation>&amp;Insérer une ligne</translation>
    </message>
    <message>
        <source>D&amp;elete Line</source>
        <translation>&amp;Supprimer la ligne</translation>
    </message>
    <message>
        <source>USA &amp;Standard</source>
        <translation>Standard &amp;USA</translation>
    </message>
    <message>
        <source>&amp;Import from clipboard</source>
        <translation>&amp;Importer du presse-papiers</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Tout effacer</translation>
    </message>
    <message>
        <source>Insert Line</source>
        <translation>Insérer une ligne</translation>
    </message>
    <message>
        <source>USA Standard</source>
        <translation>Standard USA</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Monter</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Descendre</translation>
    </message>
    <message>
        <source>Row %1 is the first row: it cannot move up</source>
        <translation>La ligne %1 est la première&#xa0;: elle ne peut pas monter</translation>
    </message>
    <message>
        <source>Row %1 is the last row: it cannot move down</source>
        <translation>La ligne %1 est la dernière&#xa0;: elle ne peut pas descendre</translation>
    </message>
    <message>
        <source>Moved row %1 up to row %2</source>
        <translation>Ligne %1 montée en ligne %2</translation>
    </message>
    <message>
        <source>Moved row %1 down to row %2</source>
        <translation>Ligne %1 descendue en ligne %2</translation>
    </message>
    <message>
        <source>Delete Line</source>
        <translation>Supprimer la ligne</translation>
    </message>
    <message>
        <source>Pack</source>
        <translation>Compacter</translation>
    </message>
    <message numerus="yes">
        <source>Packed %n channels</source>
        <comment>Packed %n channel</comment>
        <translation>
            <numerusform>Tableau compacté&#xa0;: %n canal</numerusform>
            <numerusform>Tableau compacté&#xa0;: %n canaux</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Packed %n channels; left out %1</source>
        <comment>Packed %n channel; left out %1</comment>
        <translation>
            <numerusform>Tableau compacté&#xa0;: %n canal&#xa0;; lignes écartées&#xa0;: %1</numerusform>
            <numerusform>Tableau compacté&#xa0;: %n canaux&#xa0;; lignes écartées&#xa0;: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Undone: %1</source>
        <translation>Annulé&#xa0;: %1</translation>
    </message>
    <message>
        <source>Redone: %1</source>
        <translation>Rétabli&#xa0;: %1</translation>
    </message>
    <message>
        <source>All %1 channels cleared</source>
        <extracomment>%1 is the number of channels of the table, 27.</extracomment>
        <translation>Les %1 canaux ont été effacés</translation>
    </message>
    <message>
        <source>USA Standard channel plan loaded</source>
        <translation>Plan des canaux Standard USA chargé</translation>
    </message>
    <message>
        <source>Nothing was imported from the clipboard: %1</source>
        <translation>Rien n&apos;a été importé du presse-papiers&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>EditorProgram</name>
    <message>
        <source>Show this help and exit.</source>
        <translation>Affiche cette aide et quitte.</translation>
    </message>
    <message>
        <source>Show the program&apos;s version and exit.</source>
        <translation>Affiche la version du programme et quitte.</translation>
    </message>
    <message>
        <source>Riri Zazoz Erozide edits the channel plan of the UHF data radio of Riri GNSS
survey receivers: 27 frequencies in MHz, read from and saved to a frequency
list file.</source>
        <extracomment>Lines of at most 80 characters, as a console shows them.</extracomment>
        <translation>Riri Zazoz Erozide édite le plan des canaux de la radio de données UHF des
récepteurs GNSS de topographie Riri&#xa0;: 27 fréquences en MHz, lues et
enregistrées dans un fichier de fréquences.</translation>
    </message>
    <message>
        <source>FILE</source>
        <extracomment>The name the help gives the argument, in capitals.</extracomment>
        <translation>FICHIER</translation>
    </message>
    <message>
        <source>The frequency list file to open instead of the one opened last.</source>
        <translation>Le fichier de fréquences à ouvrir au lieu du dernier ouvert.</translation>
    </message>
    <message>
        <source>%1: %2
Try &apos;%1 --help&apos;.</source>
        <translation>%1&#xa0;: %2
Essayez «&#xa0;%1 --help&#xa0;».</translation>
    </message>
    <message>
        <source>%1: no display to show the window on (DISPLAY and WAYLAND_DISPLAY are empty)</source>
        <translation>%1&#xa0;: aucun écran où afficher la fenêtre (DISPLAY et WAYLAND_DISPLAY sont vides)</translation>
    </message>
    <message numerus="yes">
        <source>one file at most, not %n</source>
        <comment>one file at most, not %n</comment>
        <translation>
            <numerusform>un fichier au plus, et non %n</numerusform>
            <numerusform>un fichier au plus, et non %n</numerusform>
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
        <translation>Erreur inattendue.</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>%1 is not a valid floating point value</source>
        <translation>%1 n&apos;est pas un nombre à virgule flottante valide</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Fichier introuvable</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Nom de fichier non valide</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Trop de fichiers ouverts</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Accès au fichier refusé</translation>
    </message>
    <message>
        <source>Read beyond end of file</source>
        <translation>Lecture au-delà de la fin du fichier</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disque plein</translation>
    </message>
    <message>
        <source>Invalid numeric input</source>
        <translation>Saisie numérique non valide</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <translation>Erreur d&apos;E/S %1</translation>
    </message>
</context>
<context>
    <name>FileChoice</name>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation>%1 existe déjà. Voulez-vous le remplacer&#xa0;?</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Oui</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Non</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>Frequency Files</source>
        <translation>Fichiers de fréquences</translation>
    </message>
    <message>
        <source>Text Files</source>
        <translation>Fichiers texte</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Tous les fichiers</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Lecteur</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Dossier</translation>
    </message>
</context>
<context>
    <name>FolderCreation</name>
    <message>
        <source>Unable to create directory</source>
        <translation>Impossible de créer le dossier</translation>
    </message>
</context>
<context>
    <name>FrequencyFile</name>
    <message numerus="yes">
        <source>Line %1 is longer than %n characters</source>
        <comment>Line %1 is longer than %n character</comment>
        <translation>
            <numerusform>La ligne %1 fait plus de %n caractère</numerusform>
            <numerusform>La ligne %1 fait plus de %n caractères</numerusform>
        </translation>
    </message>
    <message>
        <source>Read frequencies from %1</source>
        <translation>Lecture des fréquences de %1</translation>
    </message>
    <message>
        <source>Frequencies read from file %1</source>
        <translation>Fréquences lues dans le fichier %1</translation>
    </message>
    <message>
        <source>Save frequencies to %1</source>
        <translation>Enregistrement des fréquences dans %1</translation>
    </message>
    <message>
        <source>Frequency list saved to %1</source>
        <translation>Liste de fréquences enregistrée dans %1</translation>
    </message>
    <message numerus="yes">
        <source>Saved %n channels to %1</source>
        <comment>Saved %n channel to %1</comment>
        <translation>
            <numerusform>%n canal enregistré dans %1</numerusform>
            <numerusform>%n canaux enregistrés dans %1</numerusform>
        </translation>
    </message>
    <message>
        <source>left out %1</source>
        <translation>lignes écartées&#xa0;: %1</translation>
    </message>
    <message>
        <source>The file is written in UTF-16, two bytes per character, where a frequency list file has one: save it as plain text (ANSI) and open it again.</source>
        <translation>Le fichier est écrit en UTF-16, deux octets par caractère, là où un fichier de fréquences n&apos;en a qu&apos;un&#xa0;: enregistrez-le en texte brut (ANSI) et rouvrez-le.</translation>
    </message>
    <message>
        <source>The line holds a NUL byte, which a frequency list file never holds: the read stops there.</source>
        <translation>La ligne contient un octet NUL, ce que ne contient jamais un fichier de fréquences&#xa0;: la lecture s&apos;arrête là.</translation>
    </message>
    <message numerus="yes">
        <source>A byte 26 ends the file before this line: %n lines from here on were not read.</source>
        <comment>A byte 26 ends the file before this line: %n line from here on was not read.</comment>
        <translation>
            <numerusform>Un octet 26 termine le fichier avant cette ligne&#xa0;: %n ligne à partir d&apos;ici n&apos;a pas été lue.</numerusform>
            <numerusform>Un octet 26 termine le fichier avant cette ligne&#xa0;: %n lignes à partir d&apos;ici n&apos;ont pas été lues.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HelpCommands</name>
    <message>
        <source>&amp;Manual</source>
        <translation>&amp;Manuel</translation>
    </message>
    <message>
        <source>&amp;About Riri Zazoz Erozide...</source>
        <translation>À &amp;propos de Riri Zazoz Erozide...</translation>
    </message>
</context>
<context>
    <name>ImportOutcome</name>
    <message>
        <source>the table ends at row 27</source>
        <translation>le tableau s&apos;arrête à la ligne 27</translation>
    </message>
</context>
<context>
    <name>LanguageChoice</name>
    <message>
        <source>The desktop&apos;s language</source>
        <translation>La langue du système</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>The language of the editor, from its next start:</source>
        <translation>La langue de l&apos;éditeur, à partir de son prochain démarrage&#xa0;:</translation>
    </message>
</context>
<context>
    <name>LanguageCommands</name>
    <message>
        <source>&amp;Language...</source>
        <translation>&amp;Langue...</translation>
    </message>
    <message>
        <source>The editor speaks the language chosen from its next start.</source>
        <translation>L&apos;éditeur utilisera la langue choisie à partir de son prochain démarrage.</translation>
    </message>
</context>
<context>
    <name>Licence</name>
    <message>
        <source>ULS records need the call sign of the licence</source>
        <translation>Les enregistrements ULS nécessitent l&apos;indicatif d&apos;appel de la licence</translation>
    </message>
    <message>
        <source>licence %1</source>
        <translation>licence %1</translation>
    </message>
    <message>
        <source>%1, licence %2</source>
        <extracomment>The licensee, then the number of the licence.</extracomment>
        <translation>%1, licence %2</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n frequencies</source>
        <comment>%1: %n frequency</comment>
        <translation>
            <numerusform>%1&#xa0;: %n fréquence</numerusform>
            <numerusform>%1&#xa0;: %n fréquences</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LicenceCheck</name>
    <message>
        <source>not on the licence</source>
        <translation>absent de la licence</translation>
    </message>
    <message>
        <source>not on the licence (nearest %1, %2 kHz away)</source>
        <translation>absent de la licence (la plus proche&#xa0;: %1, à %2 kHz)</translation>
    </message>
    <message>
        <source>licensed for %1 kHz, narrower than the %2 kHz channel</source>
        <translation>largeur autorisée de %1 kHz, plus étroite que le canal de %2 kHz</translation>
    </message>
    <message>
        <source>licensed for %1 kHz (%2), narrower than the %3 kHz channel</source>
        <translation>largeur autorisée de %1 kHz (%2), plus étroite que le canal de %3 kHz</translation>
    </message>
    <message>
        <source>outside the band %1 to %2 MHz</source>
        <translation>hors de la bande %1 à %2 MHz</translation>
    </message>
    <message>
        <source>off the %1 kHz raster (nearest %2, %3 kHz away)</source>
        <translation>hors de la grille de %1 kHz (la plus proche&#xa0;: %2, à %3 kHz)</translation>
    </message>
    <message>
        <source>written as %1 by the editor</source>
        <translation>écrit sous la forme %1 par l&apos;éditeur</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n channels on the licence</source>
        <comment>%1 of %n channels on the licence</comment>
        <translation>
            <numerusform>%1 sur %n canal dans la licence</numerusform>
            <numerusform>%1 sur %n canaux dans la licence</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A channel with its frequency (&quot;M3 462.5500&quot;), then what the check found on it.</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>LicenceChoice</name>
    <message numerus="yes">
        <source>the list holds %n licences</source>
        <comment>the list holds %n licence</comment>
        <translation>
            <numerusform>la liste contient %n licence</numerusform>
            <numerusform>la liste contient %n licences</numerusform>
        </translation>
    </message>
    <message>
        <source>no licence of the list has the call sign, number or licensee %1</source>
        <translation>aucune licence de la liste n&apos;a pour indicatif d&apos;appel, numéro ou titulaire %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 names %n licences of the list</source>
        <comment>%1 names %n licence of the list</comment>
        <translation>
            <numerusform>%1 désigne %n licence de la liste</numerusform>
            <numerusform>%1 désigne %n licences de la liste</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LicenceQuestions</name>
    <message>
        <source>None</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>%1 kHz</source>
        <translation>%1 kHz</translation>
    </message>
    <message>
        <source>Call Sign</source>
        <translation>Indicatif d&apos;appel</translation>
    </message>
    <message>
        <source>The call sign of the licence in %1:</source>
        <translation>L&apos;indicatif d&apos;appel de la licence dans %1&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message numerus="yes">
        <source>The plan has %n findings against the licence list:</source>
        <comment>The plan has %n finding against the licence list:</comment>
        <translation>
            <numerusform>Le plan présente %n constat par rapport à la liste de licences&#xa0;:</numerusform>
            <numerusform>Le plan présente %n constats par rapport à la liste de licences&#xa0;:</numerusform>
        </translation>
    </message>
    <message>
        <source>Save it all the same?</source>
        <translation>L&apos;enregistrer quand même&#xa0;?</translation>
    </message>
    <message>
        <source>Findings</source>
        <translation>Constats</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Check Band and Raster</source>
        <translation>Vérifier la bande et la grille</translation>
    </message>
    <message>
        <source>Band edges</source>
        <translation>Limites de bande</translation>
    </message>
    <message>
        <source>LOW-HIGH in MHz, such as 403-473</source>
        <translation>BAS-HAUT en MHz, par ex. 403-473</translation>
    </message>
    <message>
        <source>&amp;Band (MHz):</source>
        <translation>&amp;Bande (MHz)&#xa0;:</translation>
    </message>
    <message>
        <source>Channel raster</source>
        <translation>Grille des canaux</translation>
    </message>
    <message>
        <source>&amp;Raster:</source>
        <translation>&amp;Grille&#xa0;:</translation>
    </message>
    <message>
        <source>Channel width</source>
        <translation>Largeur de canal</translation>
    </message>
    <message>
        <source>Channel &amp;width:</source>
        <translation>&amp;Largeur de canal&#xa0;:</translation>
    </message>
    <message>
        <source>The band is LOW-HIGH in MHz, such as 403-473.</source>
        <translation>La bande s&apos;écrit BAS-HAUT en MHz, par exemple 403-473.</translation>
    </message>
    <message>
        <source>Choose the Licence</source>
        <translation>Choisir la licence</translation>
    </message>
    <message>
        <source>%1 holds several licences. Check the plan against:</source>
        <translation>%1 contient plusieurs licences. Vérifier le plan par rapport à&#xa0;:</translation>
    </message>
    <message>
        <source>In %1, &quot;%2&quot; may group thousands or mark decimals: write the band without thousands separators and its decimals with &quot;%3&quot;, such as %4.</source>
        <extracomment>%1 is the band as typed, %2 the mark in it, %3 the decimal separator, %4 an example.</extracomment>
        <translation>Dans %1, «&#xa0;%2&#xa0;» peut séparer les milliers ou marquer les décimales&#xa0;: écrivez la bande sans séparateur de milliers et avec «&#xa0;%3&#xa0;» avant les décimales, par exemple %4.</translation>
    </message>
</context>
<context>
    <name>LicenceReader</name>
    <message>
        <source>the list holds no frequency</source>
        <translation>la liste ne contient aucune fréquence</translation>
    </message>
</context>
<context>
    <name>LicenceReport</name>
    <message>
        <source>%1 and %2</source>
        <extracomment>The last two of a list of what the plan is checked against; %1 may itself be a list.</extracomment>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>the licence list %1</source>
        <extracomment>Said after &quot;Plan checked against&quot;; %1 is the list&apos;s file name.</extracomment>
        <translation>la liste de licences %1</translation>
    </message>
    <message>
        <source>the band %1 MHz</source>
        <extracomment>Said after &quot;Plan checked against&quot;; %1 is the band, as &quot;403-473&quot;.</extracomment>
        <translation>la bande %1 MHz</translation>
    </message>
    <message>
        <source>the %1 kHz raster</source>
        <extracomment>Said after &quot;Plan checked against&quot;.</extracomment>
        <translation>la grille de %1 kHz</translation>
    </message>
    <message>
        <source>the %1 kHz channel width</source>
        <extracomment>Said after &quot;Plan checked against&quot;.</extracomment>
        <translation>la largeur de canal de %1 kHz</translation>
    </message>
    <message numerus="yes">
        <source>Licence list read from %1: %n frequencies; no findings on the plan</source>
        <comment>Licence list read from %1: %n frequency; no findings on the plan</comment>
        <translation>
            <numerusform>Liste de licences lue dans %1&#xa0;: %n fréquence&#xa0;; aucun constat sur le plan</numerusform>
            <numerusform>Liste de licences lue dans %1&#xa0;: %n fréquences&#xa0;; aucun constat sur le plan</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n findings</source>
        <comment>%n finding</comment>
        <translation>
            <numerusform>%n constat</numerusform>
            <numerusform>%n constats</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Licence list read from %1: %n frequencies; %2 on the plan, listed in the Log</source>
        <comment>Licence list read from %1: %n frequency; %2 on the plan, listed in the Log</comment>
        <translation>
            <numerusform>Liste de licences lue dans %1&#xa0;: %n fréquence&#xa0;; %2 sur le plan, voir le Journal</numerusform>
            <numerusform>Liste de licences lue dans %1&#xa0;: %n fréquences&#xa0;; %2 sur le plan, voir le Journal</numerusform>
        </translation>
    </message>
    <message>
        <source>No licence list, band, raster or channel width to check against: the plan is not checked</source>
        <translation>Aucune liste de licences, bande, grille ni largeur de canal pour la vérification&#xa0;: le plan n&apos;est pas vérifié</translation>
    </message>
    <message>
        <source>Plan checked against %1: no findings</source>
        <translation>Plan vérifié par rapport à %1&#xa0;: aucun constat</translation>
    </message>
    <message numerus="yes">
        <source>Plan checked against %1: %n findings, listed in the Log</source>
        <comment>Plan checked against %1: %n finding, listed in the Log</comment>
        <translation>
            <numerusform>Plan vérifié par rapport à %1&#xa0;: %n constat, listé dans le Journal</numerusform>
            <numerusform>Plan vérifié par rapport à %1&#xa0;: %n constats, listés dans le Journal</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Plan checked against %1: %n findings</source>
        <comment>Plan checked against %1: %n finding</comment>
        <translation>
            <numerusform>Plan vérifié par rapport à %1&#xa0;: %n constat</numerusform>
            <numerusform>Plan vérifié par rapport à %1&#xa0;: %n constats</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LicenceValues</name>
    <message>
        <source>%1 is too high for a frequency (%2 or more)</source>
        <translation>%1 est trop élevé pour une fréquence (%2 ou plus)</translation>
    </message>
    <message>
        <source>%1 is too high for a bandwidth (%2 or more)</source>
        <translation>%1 est trop élevé pour une largeur de bande (%2 ou plus)</translation>
    </message>
    <message>
        <source>%1 is not a frequency</source>
        <translation>%1 n&apos;est pas une fréquence</translation>
    </message>
    <message>
        <source>%1 is not a bandwidth</source>
        <translation>%1 n&apos;est pas une largeur de bande</translation>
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
        <translation>%1 et %2</translation>
    </message>
</context>
<context>
    <name>ListQuestion</name>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Main menu</source>
        <translation>Menu principal</translation>
    </message>
</context>
<context>
    <name>ManualWindow</name>
    <message>
        <source>Riri Zazoz Erozide Manual</source>
        <translation>Manuel de Riri Zazoz Erozide</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <source>Find in the manual</source>
        <translation>Rechercher dans le manuel</translation>
    </message>
    <message>
        <source>Find (Return: next, Escape: close)</source>
        <translation>Rechercher (Entrée&#xa0;: suivant, Échap&#xa0;: fermer)</translation>
    </message>
    <message>
        <source>This manual is in English; the program speaks the language you chose.</source>
        <translation>Ce manuel est en anglais&#xa0;; le programme parle la langue que vous avez choisie.</translation>
    </message>
</context>
<context>
    <name>MemoryList</name>
    <message>
        <source>Memory %1</source>
        <translation>Mémoire %1</translation>
    </message>
    <message>
        <source>Memory %1 (&quot;%2&quot;)</source>
        <translation>Mémoire %1 («&#xa0;%2&#xa0;»)</translation>
    </message>
    <message>
        <source>The Location &quot;%1&quot; is not a whole number</source>
        <translation>La valeur de Location «&#xa0;%1&#xa0;» n&apos;est pas un nombre entier</translation>
    </message>
    <message>
        <source>Location %1 is given again (first on line %2)</source>
        <translation>La valeur de Location %1 apparaît de nouveau (la première fois à la ligne %2)</translation>
    </message>
    <message>
        <source>%1 left out: it has no frequency</source>
        <translation>%1 écartée&#xa0;: elle n&apos;a pas de fréquence</translation>
    </message>
    <message>
        <source>%1 MHz is %2</source>
        <translation>%1 MHz est %2</translation>
    </message>
    <message>
        <source>The frequency column &quot;%1&quot; names no unit, and %2: name its unit in the header (Hz, kHz or MHz)</source>
        <translation>La colonne de fréquence «&#xa0;%1&#xa0;» ne nomme pas d&apos;unité, et %2&#xa0;: nommez son unité dans l&apos;en-tête (Hz, kHz ou MHz)</translation>
    </message>
    <message>
        <source>%1 left out: %2</source>
        <translation>%1 écartée&#xa0;: %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 left out: the %n channels are filled by memories with lower Locations</source>
        <comment>%1 left out: the %n channel is filled by a memory with a lower Location</comment>
        <translation>
            <numerusform>%1 écartée&#xa0;: %n canal est déjà occupé par une mémoire de Location inférieure</numerusform>
            <numerusform>%1 écartée&#xa0;: les %n canaux sont occupés par des mémoires de Location inférieure</numerusform>
        </translation>
    </message>
    <message>
        <source>The column &quot;%1&quot; names no unit: read as MHz, as every value lies from 100 to 800 MHz</source>
        <translation>La colonne «&#xa0;%1&#xa0;» ne nomme pas d&apos;unité&#xa0;: lue en MHz, car toutes les valeurs sont comprises entre 100 et 800 MHz</translation>
    </message>
    <message numerus="yes">
        <source>The columns %1 are not read: a channel holds a frequency alone</source>
        <comment>The column %1 is not read: a channel holds a frequency alone</comment>
        <translation>
            <numerusform>La colonne %1 n&apos;est pas lue&#xa0;: un canal ne contient qu&apos;une fréquence</numerusform>
            <numerusform>Les colonnes %1 ne sont pas lues&#xa0;: un canal ne contient qu&apos;une fréquence</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Left out %n more memories</source>
        <comment>Left out %n more memory</comment>
        <translation>
            <numerusform>%n autre mémoire écartée</numerusform>
            <numerusform>%n autres mémoires écartées</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>NumberedLines</name>
    <message numerus="yes">
        <source>the line is longer than %n characters</source>
        <comment>the line is longer than %n character</comment>
        <translation>
            <numerusform>la ligne fait plus de %n caractère</numerusform>
            <numerusform>la ligne fait plus de %n caractères</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>more than %n different frequencies: choose one licence of the list</source>
        <comment>more than %n different frequency: choose one licence of the list</comment>
        <translation>
            <numerusform>plus de %n fréquence différente&#xa0;: choisissez une licence de la liste</numerusform>
            <numerusform>plus de %n fréquences différentes&#xa0;: choisissez une licence de la liste</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PastedCells</name>
    <message numerus="yes">
        <source>Pasted %n values from row %1</source>
        <comment>Pasted %n value from row %1</comment>
        <translation>
            <numerusform>%n valeur collée à partir de la ligne %1</numerusform>
            <numerusform>%n valeurs collées à partir de la ligne %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n values are not a frequency from %1</source>
        <comment>%n value is not a frequency from %1</comment>
        <translation>
            <numerusform>%n valeur n&apos;est pas une fréquence de %1</numerusform>
            <numerusform>%n valeurs ne sont pas des fréquences de %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n values left out: %1</source>
        <comment>%n value left out: %1</comment>
        <translation>
            <numerusform>%n valeur écartée&#xa0;: %1</numerusform>
            <numerusform>%n valeurs écartées&#xa0;: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PlanCsv</name>
    <message numerus="yes">
        <source>Line %1 is longer than %n characters</source>
        <comment>Line %1 is longer than %n character</comment>
        <translation>
            <numerusform>La ligne %1 fait plus de %n caractère</numerusform>
            <numerusform>La ligne %1 fait plus de %n caractères</numerusform>
        </translation>
    </message>
    <message>
        <source>The frequency %1</source>
        <translation>La fréquence %1</translation>
    </message>
    <message>
        <source>The columns &quot;%1&quot; and &quot;%2&quot; say the same</source>
        <translation>Les colonnes «&#xa0;%1&#xa0;» et «&#xa0;%2&#xa0;» disent la même chose</translation>
    </message>
    <message>
        <source>The frequency column &quot;%1&quot; does not name its unit (Hz, kHz or MHz)</source>
        <translation>La colonne de fréquence «&#xa0;%1&#xa0;» ne nomme pas son unité (Hz, kHz ou MHz)</translation>
    </message>
    <message>
        <source>The header has no column &quot;%1&quot; (%2)</source>
        <translation>L&apos;en-tête n&apos;a pas de colonne «&#xa0;%1&#xa0;» (%2)</translation>
    </message>
    <message>
        <source>The row has more fields than the header (&quot;%1&quot;; a decimal comma in a table separated by commas?)</source>
        <translation>La ligne a plus de champs que l&apos;en-tête («&#xa0;%1&#xa0;»&#xa0;; une virgule décimale dans un tableau séparé par des virgules&#xa0;?)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a bank (L, M or H)</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas une banque (L, M ou H)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a channel number (1 to 9)</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un numéro de canal (1 à 9)</translation>
    </message>
    <message>
        <source>Channel %1 is given again (first on line %2)</source>
        <translation>Le canal %1 apparaît de nouveau (la première fois à la ligne %2)</translation>
    </message>
    <message>
        <source>Channel %1: %2 MHz is %3</source>
        <translation>Canal %1&#xa0;: %2 MHz est %3</translation>
    </message>
    <message>
        <source>A quoted field is not closed</source>
        <translation>Un champ entre guillemets n&apos;est pas fermé</translation>
    </message>
    <message>
        <source>The file has no header row (%1)</source>
        <translation>Le fichier n&apos;a pas de ligne d&apos;en-tête (%1)</translation>
    </message>
</context>
<context>
    <name>PlanDocument</name>
    <message>
        <source>Open From Frequency List File</source>
        <translation>Ouvrir un fichier de fréquences</translation>
    </message>
    <message>
        <source>Open</source>
        <comment>the name of an undo step</comment>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>The read of %1 stopped at line %2: %3</source>
        <translation>La lecture de %1 s&apos;est arrêtée à la ligne %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Impossible de lire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>A Save of this plan writes it otherwise than %1 holds it:</source>
        <translation>À l&apos;enregistrement, ce plan sera écrit différemment de ce que contient %1&#xa0;:</translation>
    </message>
    <message>
        <source>Save to Frequency List File</source>
        <translation>Enregistrer dans un fichier de fréquences</translation>
    </message>
    <message>
        <source>Save</source>
        <comment>the name of an undo step</comment>
        <translation>Enregistrer</translation>
    </message>
</context>
<context>
    <name>PlanSheet</name>
    <message>
        <source>The file changed while its sheet was made</source>
        <translation>Le fichier a changé pendant la création de sa fiche</translation>
    </message>
    <message>
        <source>Bank %1</source>
        <translation>Banque %1</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(aucune)</translation>
    </message>
    <message>
        <source>No licence list loaded.</source>
        <translation>Aucune liste de licences chargée.</translation>
    </message>
    <message>
        <source>No findings.</source>
        <translation>Aucun constat.</translation>
    </message>
    <message>
        <source>page %1 of %2</source>
        <translation>page %1 sur %2</translation>
    </message>
    <message>
        <source>Continued on page 2.</source>
        <translation>Suite page 2.</translation>
    </message>
    <message>
        <source>Continued on pages 2 and 3.</source>
        <translation>Suite pages 2 et 3.</translation>
    </message>
    <message>
        <source>Continued on pages 2 to %1.</source>
        <translation>Suite pages 2 à %1.</translation>
    </message>
    <message>
        <source>Channel plan</source>
        <translation>Plan des canaux</translation>
    </message>
    <message>
        <source>UHF data radio, 27 channels as the receiver takes them from the file</source>
        <translation>Radio de données UHF, 27 canaux tels que le récepteur les lit dans le fichier</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>Printed</source>
        <translation>Imprimé le</translation>
    </message>
    <message>
        <source>Licence check</source>
        <translation>Vérification de la licence</translation>
    </message>
    <message>
        <source>SHA-256 of the file</source>
        <translation>SHA-256 du fichier</translation>
    </message>
    <message>
        <source>Checked against the receiver by: ______________________    Date: ____________</source>
        <translation>Vérifié sur le récepteur par&#xa0;: ______________________    Date&#xa0;: ____________</translation>
    </message>
    <message>
        <source>Licence check, continued</source>
        <translation>Vérification de la licence (suite)</translation>
    </message>
    <message>
        <source>Channel plan %1</source>
        <translation>Plan des canaux %1</translation>
    </message>
</context>
<context>
    <name>PlanVersions</name>
    <message>
        <source>%1 is saved, but its earlier version could not be kept: %2</source>
        <translation>%1 est enregistré, mais sa version précédente n&apos;a pas pu être conservée&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 has no kept version %2.</source>
        <translation>%1 n&apos;a pas de version %2 conservée.</translation>
    </message>
    <message>
        <source>Version %2 of %1 is missing or no longer matches its SHA-256.</source>
        <translation>La version %2 de %1 manque ou ne correspond plus à son SHA-256.</translation>
    </message>
    <message>
        <source>The user&apos;s data folder is unknown</source>
        <translation>Le dossier de données de l&apos;utilisateur est inconnu</translation>
    </message>
</context>
<context>
    <name>QPrintPreviewDialog</name>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
</context>
<context>
    <name>ReadingNote</name>
    <message>
        <source>%1 reads as no number here: %2</source>
        <translation>%1 ne se lit pas comme un nombre ici&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 reads as %2 here: %3</source>
        <translation>%1 se lit %2 ici&#xa0;: %3</translation>
    </message>
</context>
<context>
    <name>ReceiverChannels</name>
    <message>
        <source>(none)</source>
        <translation>(aucune)</translation>
    </message>
</context>
<context>
    <name>RowWarning</name>
    <message>
        <source>not a number</source>
        <translation>pas un nombre</translation>
    </message>
    <message>
        <source>read as its leading number</source>
        <translation>lu comme le nombre du début</translation>
    </message>
    <message>
        <source>rounded to four decimals</source>
        <translation>arrondi à quatre décimales</translation>
    </message>
    <message>
        <source>%1 is written as %2: the frequency list file keeps four decimals</source>
        <translation>%1 est écrit sous la forme %2&#xa0;: le fichier de fréquences garde quatre décimales</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 to %2 MHz</source>
        <translation>%1 à %2 MHz</translation>
    </message>
    <message>
        <source>outside %1, a channel&apos;s range</source>
        <translation>en dehors de la plage des canaux, qui va de %1</translation>
    </message>
    <message>
        <source>outside %1, the import&apos;s range</source>
        <translation>en dehors de la plage de l&apos;importation, qui va de %1</translation>
    </message>
</context>
<context>
    <name>Rze</name>
    <message>
        <source>Out of memory.</source>
        <translation>Mémoire insuffisante.</translation>
    </message>
    <message>
        <source>Unexpected error.</source>
        <translation>Erreur inattendue.</translation>
    </message>
</context>
<context>
    <name>RzeCheck</name>
    <message>
        <source>empty line, skipped</source>
        <translation>ligne vide, sautée</translation>
    </message>
    <message>
        <source>comment, skipped</source>
        <translation>commentaire, sauté</translation>
    </message>
    <message>
        <source>names no channel from L1 to H9, line ignored</source>
        <translation>ne nomme aucun canal de L1 à H9, ligne ignorée</translation>
    </message>
    <message>
        <source>%1 not set: the channel flag is not &quot;A&quot;</source>
        <translation>%1 non défini&#xa0;: l&apos;indicateur du canal n&apos;est pas «&#xa0;A&#xa0;»</translation>
    </message>
    <message>
        <source>%1 not set: the frequency is %2</source>
        <translation>%1 non défini&#xa0;: la fréquence est %2</translation>
    </message>
    <message>
        <source>sets %1 to %2</source>
        <translation>définit %1 à %2</translation>
    </message>
    <message>
        <source>sets %1 to %2, replacing %3 of line %4</source>
        <translation>définit %1 à %2, en remplaçant %3 de la ligne %4</translation>
    </message>
    <message>
        <source>lines that end in a carriage return alone run together here and are read as this one line</source>
        <translation>des lignes terminées par un retour chariot seul se suivent ici et sont lues comme cette seule ligne</translation>
    </message>
    <message numerus="yes">
        <source>%n channels are set, 18 or fewer: the editor lists bank M before bank L, as its Save writes them</source>
        <comment>%n channel is set, 18 or fewer: the editor lists bank M before bank L, as its Save writes them</comment>
        <translation>
            <numerusform>%n canal est défini, 18 ou moins&#xa0;: l&apos;éditeur affiche la banque M avant la banque L, dans l&apos;ordre où il les enregistre</numerusform>
            <numerusform>%n canaux sont définis, 18 ou moins&#xa0;: l&apos;éditeur affiche la banque M avant la banque L, dans l&apos;ordre où il les enregistre</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n channels set</source>
        <comment>%n channel set</comment>
        <translation>
            <numerusform>%n canal défini</numerusform>
            <numerusform>%n canaux définis</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n channels set, read ended by an error</source>
        <comment>%n channel set, read ended by an error</comment>
        <translation>
            <numerusform>%n canal défini, lecture interrompue par une erreur</numerusform>
            <numerusform>%n canaux définis, lecture interrompue par une erreur</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n channels set (%1)</source>
        <comment>%n channel set (%1)</comment>
        <translation>
            <numerusform>%n canal défini (%1)</numerusform>
            <numerusform>%n canaux définis (%1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n channels set (%1), read ended by an error</source>
        <comment>%n channel set (%1), read ended by an error</comment>
        <translation>
            <numerusform>%n canal défini (%1), lecture interrompue par une erreur</numerusform>
            <numerusform>%n canaux définis (%1), lecture interrompue par une erreur</numerusform>
        </translation>
    </message>
    <message>
        <source>error: %1</source>
        <translation>erreur&#xa0;: %1</translation>
    </message>
    <message>
        <source>Choose one with %1 and its licence number, call sign or licensee.</source>
        <translation>Choisissez-en une avec %1 et son numéro de licence, son indicatif d&apos;appel ou son titulaire.</translation>
    </message>
    <message>
        <source>the line does not name its channel as L1 to H9 do: it is read as %1</source>
        <translation>la ligne ne nomme pas son canal comme L1 à H9&#xa0;: elle est lue comme %1</translation>
    </message>
</context>
<context>
    <name>RzeFiles</name>
    <message>
        <source>standard input</source>
        <translation>entrée standard</translation>
    </message>
    <message>
        <source>standard output</source>
        <translation>sortie standard</translation>
    </message>
</context>
<context>
    <name>RzeHelp</name>
    <message>
        <source>print the channel table that opening FILE gives</source>
        <translation>affiche le tableau des canaux que donne l&apos;ouverture de FILE</translation>
    </message>
    <message>
        <source>open IN and save it to OUT as the editor does</source>
        <translation>ouvre IN et l&apos;enregistre dans OUT comme le fait l&apos;éditeur</translation>
    </message>
    <message>
        <source>save the USA Standard preset to OUT</source>
        <translation>enregistre le préréglage Standard USA dans OUT</translation>
    </message>
    <message>
        <source>import numbers from standard input and save them to OUT</source>
        <translation>importe des nombres de l&apos;entrée standard et les enregistre dans OUT</translation>
    </message>
    <message>
        <source>say what the reader does with every line of each FILE</source>
        <translation>indique ce que la lecture fait de chaque ligne de chaque FILE</translation>
    </message>
    <message>
        <source>list the channels that differ between the plans A and B as a receiver takes them (exit 0 equal, 1 different, 2 trouble)</source>
        <translation>liste les canaux qui diffèrent entre les plans A et B tels qu&apos;un récepteur les prend (sortie 0 identiques, 1 différents, 2 problème)</translation>
    </message>
    <message>
        <source>write the channels of PLAN to OUT as CSV (bank,channel,frequency_mhz)</source>
        <translation>écrit les canaux de PLAN dans OUT en CSV (bank,channel,frequency_mhz)</translation>
    </message>
    <message>
        <source>open the CSV table IN as a plan and save it to OUT</source>
        <translation>ouvre le tableau CSV IN comme un plan et l&apos;enregistre dans OUT</translation>
    </message>
    <message>
        <source>write the printed sheet of PLAN (channels, SHA-256, and the findings of the check with the options of check) to OUT as PDF</source>
        <translation>écrit la fiche du plan PLAN (canaux, SHA-256 et constats de la vérification avec les options de check) dans OUT en PDF</translation>
    </message>
    <message>
        <source>check each PLAN against a licence list, band edges (MHz) and a channel raster (kHz); --band and --raster also work without --licence</source>
        <translation>vérifie chaque PLAN par rapport à une liste de licences, des limites de bande (MHz) et une grille des canaux (kHz)&#xa0;; --band et --raster fonctionnent aussi sans --licence</translation>
    </message>
    <message>
        <source>show this help</source>
        <translation>affiche cette aide</translation>
    </message>
    <message>
        <source>show the program&apos;s version</source>
        <translation>affiche la version du programme</translation>
    </message>
    <message>
        <source>Usage:</source>
        <translation>Utilisation&#xa0;:</translation>
    </message>
    <message>
        <source>An OUT of &quot;-&quot; is standard output.</source>
        <translation>Un OUT égal à «&#xa0;-&#xa0;» désigne la sortie standard.</translation>
    </message>
    <message>
        <source>list the earlier versions of PLAN that saving over it kept, newest first</source>
        <translation>liste les versions précédentes de PLAN conservées en enregistrant par-dessus, la plus récente d&apos;abord</translation>
    </message>
    <message>
        <source>write version N of PLAN, as the list numbers it, to OUT</source>
        <translation>écrit dans OUT la version N de PLAN, numérotée comme dans la liste</translation>
    </message>
</context>
<context>
    <name>RzeImport</name>
    <message>
        <source>left out number %1 &quot;%2&quot;: %3</source>
        <translation>nombre n°&#xa0;%1 «&#xa0;%2&#xa0;» écarté&#xa0;: %3</translation>
    </message>
    <message numerus="yes">
        <source>left out %n more numbers</source>
        <comment>left out %n more number</comment>
        <translation>
            <numerusform>%n autre nombre écarté</numerusform>
            <numerusform>%n autres nombres écartés</numerusform>
        </translation>
    </message>
    <message>
        <source>no channel to write; %1 left as it was.</source>
        <translation>aucun canal à écrire&#xa0;; %1 laissé tel quel.</translation>
    </message>
    <message>
        <source>changed on saving: %1</source>
        <translation>modifié à l&apos;enregistrement&#xa0;: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n texts were split at a comma between digits; nothing written, %1 left as it was.</source>
        <comment>%n text was split at a comma between digits; nothing written, %1 left as it was.</comment>
        <translation>
            <numerusform>%n texte a été coupé à une virgule entre des chiffres&#xa0;; rien n&apos;est écrit, %1 laissé tel quel.</numerusform>
            <numerusform>%n textes ont été coupés à une virgule entre des chiffres&#xa0;; rien n&apos;est écrit, %1 laissé tel quel.</numerusform>
        </translation>
    </message>
    <message>
        <source>a NUL byte ends the text here and what follows it was not read; nothing written, %1 left as it was.</source>
        <translation>un octet NUL termine ici le texte et ce qui le suit n&apos;a pas été lu&#xa0;; rien n&apos;est écrit, %1 laissé tel quel.</translation>
    </message>
</context>
<context>
    <name>RzeSave</name>
    <message>
        <source>%1 was not written: the plan could not be read to its end.</source>
        <translation>%1 n&apos;a pas été écrit&#xa0;: le plan n&apos;a pas pu être lu jusqu&apos;à sa fin.</translation>
    </message>
</context>
<context>
    <name>RzeSheet</name>
    <message>
        <source>%1: not available: this rze was built without Qt, which lays out the page.</source>
        <translation>%1&#xa0;: indisponible&#xa0;: ce rze a été compilé sans Qt, qui met la page en forme.</translation>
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
        <translation>%1 nécessite une valeur</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 ou %2</translation>
    </message>
    <message>
        <source>%1 takes %2 (kHz)</source>
        <translation>%1 attend %2 (kHz)</translation>
    </message>
    <message>
        <source>%1 edge %2 MHz is too high (%3 or more)</source>
        <translation>%1&#xa0;: la limite %2 MHz est trop élevée (%3 ou plus)</translation>
    </message>
    <message>
        <source>%1 takes %2 in MHz, such as 403-473</source>
        <translation>%1 attend %2 en MHz, par exemple 403-473</translation>
    </message>
    <message>
        <source>%1 and %2 need %3</source>
        <translation>%1 et %2 nécessitent %3</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>commande inconnue «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>missing command</source>
        <translation>commande manquante</translation>
    </message>
    <message>
        <source>Try &apos;rze --help&apos;.</source>
        <translation>Essayez «&#xa0;rze --help&#xa0;».</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>%1 needs at least one %2</source>
        <translation>%1 nécessite au moins un %2</translation>
    </message>
    <message>
        <source>%1 needs %2</source>
        <translation>%1 nécessite %2</translation>
    </message>
    <message>
        <source>%1 takes no operand, not &apos;%2&apos;</source>
        <translation>%1 n&apos;accepte aucun opérande, pas «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <source>%1 takes only %2, not &apos;%3&apos;</source>
        <translation>%1 n&apos;accepte que %2, pas «&#xa0;%3&#xa0;»</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>option inconnue «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>%1: PLAN &apos;%2&apos; and OUT &apos;%3&apos; are the same file, which %1 would replace</source>
        <translation>%1&#xa0;: PLAN «&#xa0;%2&#xa0;» et OUT «&#xa0;%3&#xa0;» sont le même fichier, que %1 remplacerait</translation>
    </message>
    <message>
        <source>%1 takes the number of a version as listed, not &apos;%2&apos;</source>
        <translation>%1 attend le numéro d&apos;une version tel que la liste le donne, pas «&#xa0;%2&#xa0;»</translation>
    </message>
</context>
<context>
    <name>RzeVersions</name>
    <message>
        <source>No earlier version of %1 is kept.</source>
        <translation>Aucune version précédente de %1 n&apos;est conservée.</translation>
    </message>
    <message numerus="yes">
        <source>%1  %2  %n bytes  SHA-256 %3  program version %4</source>
        <comment>%1  %2  %n byte  SHA-256 %3  program version %4</comment>
        <translation>
            <numerusform>%1  %2  %n octet  SHA-256 %3  version du programme %4</numerusform>
            <numerusform>%1  %2  %n octets  SHA-256 %3  version du programme %4</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SaveAccount</name>
    <message>
        <source>%1 %2 will be written as %3 %4: the frequency list file keeps four decimals.</source>
        <translation>%1 %2 sera écrit en %3 sous la forme %4&#xa0;: le fichier de fréquences garde quatre décimales.</translation>
    </message>
    <message>
        <source>%1 %2 will be written as %3.</source>
        <translation>%1 %2 sera écrit en %3.</translation>
    </message>
    <message>
        <source>%1 %2 will be written as %3: the frequency list file keeps four decimals.</source>
        <translation>%1 %2 sera écrit sous la forme %3&#xa0;: le fichier de fréquences garde quatre décimales.</translation>
    </message>
    <message>
        <source>%1 is set twice in the file: line %2&apos;s %3 replaced line %4&apos;s %5.</source>
        <translation>%1 est défini deux fois dans le fichier&#xa0;: la valeur %3 de la ligne %2 a remplacé la valeur %5 de la ligne %4.</translation>
    </message>
    <message numerus="yes">
        <source>%1 is set %n times in the file: line %2&apos;s %3 replaced the others, line %4&apos;s %5 first.</source>
        <comment>%1 is set %n time in the file: line %2&apos;s %3 replaced the others, line %4&apos;s %5 first.</comment>
        <translation>
            <numerusform>%1 est défini %n fois dans le fichier&#xa0;: la valeur %3 de la ligne %2 a remplacé les autres, la première étant %5 à la ligne %4.</numerusform>
            <numerusform>%1 est défini %n fois dans le fichier&#xa0;: la valeur %3 de la ligne %2 a remplacé les autres, la première étant %5 à la ligne %4.</numerusform>
        </translation>
    </message>
    <message>
        <source>Line %1 of the file holds lines that end in a carriage return alone: they were read as one line, and only its first channel was set.</source>
        <translation>La ligne %1 du fichier contient des lignes terminées par un retour chariot seul&#xa0;: elles ont été lues comme une seule ligne, et seul son premier canal a été défini.</translation>
    </message>
    <message>
        <source>row %1 &quot;%2&quot; (%3)</source>
        <translation>ligne %1 «&#xa0;%2&#xa0;» (%3)</translation>
    </message>
    <message>
        <source>row %1 &quot;%2&quot; written as %3</source>
        <translation>ligne %1 «&#xa0;%2&#xa0;» écrite sous la forme %3</translation>
    </message>
    <message>
        <source>%1 would be written as %2</source>
        <translation>l&apos;enregistrement écrirait %1 en %2</translation>
    </message>
    <message>
        <source>%1 is now written as %2</source>
        <translation>%1 est désormais écrit en %2</translation>
    </message>
    <message>
        <source>%1 are now written as %2</source>
        <translation>%1 sont désormais écrits en %2</translation>
    </message>
    <message>
        <source>line %1 &quot;%2&quot; is a comment: Save does not write it again</source>
        <translation>la ligne %1 «&#xa0;%2&#xa0;» est un commentaire&#xa0;: elle ne sera pas réécrite à l&apos;enregistrement</translation>
    </message>
    <message>
        <source>line %1 &quot;%2&quot; does not set %3, its flag is not &quot;A&quot;: Save does not write it again</source>
        <translation>la ligne %1 «&#xa0;%2&#xa0;» ne définit pas %3, son indicateur n&apos;étant pas «&#xa0;A&#xa0;»&#xa0;: elle ne sera pas réécrite à l&apos;enregistrement</translation>
    </message>
    <message>
        <source>line %1 &quot;%2&quot; names no channel: Save does not write it again</source>
        <translation>la ligne %1 «&#xa0;%2&#xa0;» ne nomme aucun canal&#xa0;: elle ne sera pas réécrite à l&apos;enregistrement</translation>
    </message>
    <message>
        <source>line %1 &quot;%2&quot; does not set %3, its frequency is outside %4: Save does not write it again</source>
        <translation>la ligne %1 «&#xa0;%2&#xa0;» ne définit pas %3, sa fréquence étant hors de la plage de %4&#xa0;: elle ne sera pas réécrite à l&apos;enregistrement</translation>
    </message>
    <message>
        <source>line %1 &quot;%2&quot; is read as %3: Save does not write its name again</source>
        <translation>la ligne %1 «&#xa0;%2&#xa0;» est lue comme %3&#xa0;: son nom ne sera pas réécrit à l&apos;enregistrement</translation>
    </message>
    <message numerus="yes">
        <source>and %n more lines of this kind</source>
        <comment>and %n more line of this kind</comment>
        <translation>
            <numerusform>et %n autre ligne de ce genre</numerusform>
            <numerusform>et %n autres lignes de ce genre</numerusform>
        </translation>
    </message>
    <message>
        <source>The read stopped at line %1: what the file holds from there on was not read, and Save does not write it.</source>
        <translation>La lecture s&apos;est arrêtée à la ligne %1&#xa0;: ce que le fichier contient à partir de là n&apos;a pas été lu et ne sera pas écrit à l&apos;enregistrement.</translation>
    </message>
    <message numerus="yes">
        <source>The read stopped at line %1: %2, which the file sets from there on, were not read, and Save does not write them.</source>
        <comment>The read stopped at line %1: %2, which the file sets from there on, was not read, and Save does not write it.</comment>
        <translation>
            <numerusform>La lecture s&apos;est arrêtée à la ligne %1&#xa0;: %2, que le fichier définit à partir de là, n&apos;a pas été lu et ne sera pas écrit à l&apos;enregistrement.</numerusform>
            <numerusform>La lecture s&apos;est arrêtée à la ligne %1&#xa0;: %2, que le fichier définit à partir de là, n&apos;ont pas été lus et ne seront pas écrits à l&apos;enregistrement.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, &quot;%2&quot;, is left out: %3.</source>
        <translation>%1, «&#xa0;%2&#xa0;», est écartée&#xa0;: %3.</translation>
    </message>
    <message>
        <source>%1, &quot;%2&quot;, will be written as %3 %4: %5.</source>
        <translation>%1, «&#xa0;%2&#xa0;», sera écrite en %3 sous la forme %4&#xa0;: %5.</translation>
    </message>
    <message>
        <source>%1, &quot;%2&quot;, will be written as %3 %4: the frequency list file keeps four decimals.</source>
        <translation>%1, «&#xa0;%2&#xa0;», sera écrite en %3 sous la forme %4&#xa0;: le fichier de fréquences garde quatre décimales.</translation>
    </message>
    <message>
        <source>%1&apos;s %2 will be written as %3, not %4: rows left out above it move it up.</source>
        <translation>La valeur %2 de %1 sera écrite en %3, et non en %4&#xa0;: les lignes écartées au-dessus la font remonter.</translation>
    </message>
    <message>
        <source>After Save, the table is packed: the rows left out are removed and the rows below them move up.</source>
        <translation>Après l&apos;enregistrement, le tableau est compacté&#xa0;: les lignes écartées sont retirées et les lignes en dessous remontent.</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>Impossible d&apos;écrire dans %1</translation>
    </message>
</context>
<context>
    <name>ShortReading</name>
    <message>
        <source>write one number, with &quot;%1&quot; before its decimals</source>
        <translation>écrivez un seul nombre, avec «&#xa0;%1&#xa0;» avant ses décimales</translation>
    </message>
    <message>
        <source>write %1</source>
        <translation>écrivez %1</translation>
    </message>
</context>
<context>
    <name>TableClipboard</name>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;oller</translation>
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
        <translation>%1&#xa0;; %2</translation>
    </message>
</context>
<context>
    <name>UlsLicenceRecords</name>
    <message>
        <source>the record has no field %1 (%2)</source>
        <translation>l&apos;enregistrement n&apos;a pas de champ %1 (%2)</translation>
    </message>
    <message>
        <source>record type</source>
        <translation>type d&apos;enregistrement</translation>
    </message>
    <message>
        <source>record type %1 is neither FR nor EM</source>
        <translation>le type d&apos;enregistrement %1 n&apos;est ni FR ni EM</translation>
    </message>
    <message>
        <source>call sign</source>
        <translation>indicatif d&apos;appel</translation>
    </message>
    <message>
        <source>%1 (frequency_assigned)</source>
        <translation>%1 (frequency_assigned)</translation>
    </message>
    <message>
        <source>%1 is not an emission designator</source>
        <translation>%1 n&apos;est pas une désignation d&apos;émission</translation>
    </message>
    <message>
        <source>no frequency record of call sign %1</source>
        <translation>aucun enregistrement de fréquence pour l&apos;indicatif d&apos;appel %1</translation>
    </message>
</context>
<context>
    <name>UnsavedChangesQuestion</name>
    <message>
        <source>The channel plan has changes that are not saved.</source>
        <translation>Le plan des canaux comporte des modifications non enregistrées.</translation>
    </message>
    <message>
        <source>Save them?</source>
        <translation>Voulez-vous les enregistrer&#xa0;?</translation>
    </message>
    <message>
        <source>Save them to %1?</source>
        <translation>Voulez-vous les enregistrer dans %1&#xa0;?</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Ne pas enregistrer</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message numerus="yes">
        <source>The read of %1 stopped at line %2 after %n channels: the rest of the file is not in the table.</source>
        <comment>The read of %1 stopped at line %2 after %n channel: the rest of the file is not in the table.</comment>
        <translation>
            <numerusform>La lecture de %1 s&apos;est arrêtée à la ligne %2 après %n canal&#xa0;: le reste du fichier n&apos;est pas dans le tableau.</numerusform>
            <numerusform>La lecture de %1 s&apos;est arrêtée à la ligne %2 après %n canaux&#xa0;: le reste du fichier n&apos;est pas dans le tableau.</numerusform>
        </translation>
    </message>
    <message>
        <source>Replace the whole file with the table?</source>
        <translation>Remplacer tout le fichier par le tableau&#xa0;?</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Remplacer</translation>
    </message>
    <message>
        <source>The file Save writes will not hold the plan exactly as shown:</source>
        <translation>Le fichier enregistré ne contiendra pas le plan exactement tel qu&apos;il est affiché&#xa0;:</translation>
    </message>
    <message>
        <source>What Save changes</source>
        <translation>Ce que l&apos;enregistrement modifie</translation>
    </message>
    <message>
        <source>Save it all the same?</source>
        <translation>L&apos;enregistrer quand même&#xa0;?</translation>
    </message>
    <message>
        <source>The plan sheet shows the plan as its file holds it, and the table has changes that are not saved.</source>
        <translation>La fiche du plan montre le plan tel que son fichier le contient, et le tableau comporte des modifications non enregistrées.</translation>
    </message>
    <message>
        <source>Save them first?</source>
        <translation>Voulez-vous d&apos;abord les enregistrer&#xa0;?</translation>
    </message>
    <message>
        <source>Save them to %1 first?</source>
        <translation>Voulez-vous d&apos;abord les enregistrer dans %1&#xa0;?</translation>
    </message>
    <message>
        <source>%1 did not exist when the table was filled, and it exists now: the table does not show what the file holds.</source>
        <translation>%1 n&apos;existait pas quand le tableau a été rempli, et existe maintenant&#xa0;: le tableau ne montre pas ce que contient le fichier.</translation>
    </message>
    <message>
        <source>Close without saving the settings? The window&apos;s place and size and the name of the current file are then not kept for the next start.</source>
        <translation>Fermer sans enregistrer les paramètres&#xa0;? La position et la taille de la fenêtre et le nom du fichier courant ne seront alors pas conservés pour le prochain démarrage.</translation>
    </message>
    <message>
        <source>Close &amp;without saving settings</source>
        <translation>Fermer &amp;sans enregistrer les paramètres</translation>
    </message>
    <message>
        <source>%1 has changed on disk since the table was read from it or saved to it: the table does not show what the file holds now.</source>
        <translation>%1 a changé sur le disque depuis que le tableau en a été lu ou y a été enregistré&#xa0;: le tableau ne montre pas ce que contient maintenant le fichier.</translation>
    </message>
</context>
<context>
    <name>VersionCommands</name>
    <message>
        <source>V&amp;ersions...</source>
        <translation>Ve&amp;rsions...</translation>
    </message>
    <message>
        <source>Version %1 of %2 cannot be read: %3</source>
        <translation>La version %1 de %2 ne peut pas être lue&#xa0;: %3</translation>
    </message>
    <message>
        <source>The same channels as the table</source>
        <translation>Les mêmes canaux que le tableau</translation>
    </message>
    <message>
        <source>The table is not saved as a file yet, so no earlier version of it is kept.</source>
        <translation>Le tableau n&apos;est pas encore enregistré dans un fichier&#xa0;; aucune version précédente n&apos;en est donc conservée.</translation>
    </message>
    <message>
        <source>version %1 of %2</source>
        <translation>la version %1 de %2</translation>
    </message>
    <message>
        <source>Restore Version %1</source>
        <translation>Restaurer la version %1</translation>
    </message>
    <message>
        <source>Version %1 of %2 restored into the table; Undo takes it back</source>
        <translation>Version %1 de %2 restaurée dans le tableau&#xa0;; Annuler revient en arrière</translation>
    </message>
</context>
<context>
    <name>VersionInfo</name>
    <message>
        <source>Ver: %1</source>
        <translation>Version&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>WindowParts</name>
    <message>
        <source>Frequency</source>
        <translation>Fréquence</translation>
    </message>
    <message>
        <source>Channel plan</source>
        <translation>Plan des canaux</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Journal</translation>
    </message>
    <message>
        <source>Activity log</source>
        <translation>Journal d&apos;activité</translation>
    </message>
    <message>
        <source>Vessik logo</source>
        <translation>Logo Vessik</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Pages</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Size grip</source>
        <translation>Poignée de redimensionnement</translation>
    </message>
    <message>
        <source>Status line</source>
        <translation>Ligne d&apos;état</translation>
    </message>
</context>
<context>
    <name>rze::ChannelGridModel</name>
    <message>
        <source>Channel %1</source>
        <translation>Canal %1</translation>
    </message>
    <message>
        <source>Channel %1 (%2 in the file)</source>
        <translation>Canal %1 (%2 dans le fichier)</translation>
    </message>
    <message>
        <source>Invalid: %1</source>
        <translation>Non valide&#xa0;: %1</translation>
    </message>
    <message>
        <source>Saved as</source>
        <translation>Enregistré sous</translation>
    </message>
    <message>
        <source>The channel under which Save writes the row, as the receiver names it; empty for a row Save leaves out</source>
        <translation>Le canal sous lequel la ligne est enregistrée, tel que le récepteur le nomme&#xa0;; vide pour une ligne écartée à l&apos;enregistrement</translation>
    </message>
    <message numerus="yes">
        <source>%1 hold numbers the import split from one text at a comma: %2</source>
        <comment>%1 holds a number the import split from a text at a comma: %2</comment>
        <translation>
            <numerusform>%1 contient un nombre que l&apos;importation a coupé d&apos;un texte à une virgule&#xa0;: %2</numerusform>
            <numerusform>%1 contiennent des nombres que l&apos;importation a coupés d&apos;un même texte à une virgule&#xa0;: %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>rze::LicenceChecking</name>
    <message>
        <source>&amp;Licence List...</source>
        <translation>&amp;Liste de licences...</translation>
    </message>
    <message>
        <source>Check &amp;Band and Raster...</source>
        <translation>Vérifier la &amp;bande et la grille...</translation>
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
            <numerusform>Liste de licences lue dans %1&#xa0;: %n fréquence</numerusform>
            <numerusform>Liste de licences lue dans %1&#xa0;: %n fréquences</numerusform>
        </translation>
    </message>
    <message>
        <source>Open Licence List</source>
        <translation>Ouvrir une liste de licences</translation>
    </message>
    <message>
        <source>Licence lists</source>
        <translation>Listes de licences</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Tous les fichiers</translation>
    </message>
    <message>
        <source>Licence list not read: %1</source>
        <translation>Liste de licences non lue&#xa0;: %1</translation>
    </message>
    <message>
        <source>Saved %1: %2, no findings</source>
        <translation>%1 enregistré&#xa0;: %2, aucun constat</translation>
    </message>
    <message numerus="yes">
        <source>Saved %1 with the %n findings listed above: %2</source>
        <comment>Saved %1 with the %n finding listed above: %2</comment>
        <translation>
            <numerusform>%1 enregistré avec %n constat listé ci-dessus&#xa0;: %2</numerusform>
            <numerusform>%1 enregistré avec les %n constats listés ci-dessus&#xa0;: %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Saved %1 with %n findings: %2</source>
        <comment>Saved %1 with %n finding: %2</comment>
        <translation>
            <numerusform>%1 enregistré avec %n constat&#xa0;: %2</numerusform>
            <numerusform>%1 enregistré avec %n constats&#xa0;: %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Not checked against the licence: %1 could not be read (%2)</source>
        <translation>Non vérifié par rapport à la licence&#xa0;: %1 n&apos;a pas pu être lu (%2)</translation>
    </message>
    <message>
        <source>The plan was not checked against the licence: %1 could not be read (%2).</source>
        <translation>Le plan n&apos;a pas été vérifié par rapport à la licence&#xa0;: %1 n&apos;a pas pu être lu (%2).</translation>
    </message>
    <message>
        <source>%1 (%2: %3)</source>
        <extracomment>The summary of the check, the licence list&apos;s file name, then the licence of the list it was checked against (&quot;Us Survey Ltd, licence 1000001&quot;).</extracomment>
        <translation>%1 (%2&#xa0;: %3)</translation>
    </message>
    <message>
        <source>no licence of the list was chosen</source>
        <translation>aucune licence de la liste n&apos;a été choisie</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>ligne %1&#xa0;: %2</translation>
    </message>
    <message numerus="yes">
        <source>The plan has %n findings against the band or raster:</source>
        <comment>The plan has %n finding against the band or raster:</comment>
        <translation>
            <numerusform>Le plan présente %n constat par rapport à la bande ou à la grille&#xa0;:</numerusform>
            <numerusform>Le plan présente %n constats par rapport à la bande ou à la grille&#xa0;:</numerusform>
        </translation>
    </message>
    <message>
        <source>Saved %1 without the licence check: %2 could not be read (%3)</source>
        <translation>%1 enregistré sans vérification de la licence&#xa0;: %2 n&apos;a pas pu être lu (%3)</translation>
    </message>
</context>
<context>
    <name>rze::PlanFileCommands</name>
    <message>
        <source>CSV Files</source>
        <translation>Fichiers CSV</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Tous les fichiers</translation>
    </message>
    <message>
        <source>Co&amp;mpare With File...</source>
        <translation>Co&amp;mparer avec un fichier...</translation>
    </message>
    <message>
        <source>Export &amp;CSV...</source>
        <translation>Exporter en &amp;CSV...</translation>
    </message>
    <message>
        <source>Import CS&amp;V...</source>
        <translation>Importer un CS&amp;V...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>Im&amp;primer...</translation>
    </message>
    <message>
        <source>Export P&amp;DF...</source>
        <translation>Exporter en P&amp;DF...</translation>
    </message>
    <message>
        <source>Compare With Frequency List File</source>
        <translation>Comparer avec un fichier de fréquences</translation>
    </message>
    <message numerus="yes">
        <source>Compared the table (as it would be saved) with %1: %n channels differ</source>
        <comment>Compared the table (as it would be saved) with %1: %n channel differs</comment>
        <translation>
            <numerusform>Tableau (tel qu&apos;il serait enregistré) comparé avec %1&#xa0;: %n canal diffère</numerusform>
            <numerusform>Tableau (tel qu&apos;il serait enregistré) comparé avec %1&#xa0;: %n canaux diffèrent</numerusform>
        </translation>
    </message>
    <message>
        <source>Differs from the file: %1</source>
        <translation>Diffère du fichier&#xa0;: %1</translation>
    </message>
    <message>
        <source>The table gives the same channels as %1</source>
        <translation>Le tableau donne les mêmes canaux que %1</translation>
    </message>
    <message numerus="yes">
        <source>%n channels differ from %1: see the Log</source>
        <comment>%n channel differs from %1: see the Log</comment>
        <translation>
            <numerusform>%n canal diffère de %1&#xa0;: voir le Journal</numerusform>
            <numerusform>%n canaux diffèrent de %1&#xa0;: voir le Journal</numerusform>
        </translation>
    </message>
    <message>
        <source>Export Channels as CSV</source>
        <translation>Exporter les canaux en CSV</translation>
    </message>
    <message>
        <source>Export channels to %1</source>
        <translation>Exportation des canaux vers %1</translation>
    </message>
    <message>
        <source>Channels exported to %1</source>
        <translation>Canaux exportés vers %1</translation>
    </message>
    <message>
        <source>Import Channels from CSV</source>
        <translation>Importer des canaux depuis un CSV</translation>
    </message>
    <message>
        <source>Line %1 of %2: %3</source>
        <translation>Ligne %1 de %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>Import CSV</source>
        <translation>Importer un CSV</translation>
    </message>
    <message>
        <source>Channels imported from %1</source>
        <translation>Canaux importés depuis %1</translation>
    </message>
    <message>
        <source>Imported %1 as a table of memories:</source>
        <translation>%1 importé comme un tableau de mémoires&#xa0;:</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Ligne %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Channels imported from %1; see the Log for how the table was read</source>
        <translation>Canaux importés depuis %1&#xa0;; voir le Journal pour la lecture du tableau</translation>
    </message>
    <message numerus="yes">
        <source>Imported %1: saving the table gives %n channels otherwise than the CSV table:</source>
        <comment>Imported %1: saving the table gives %n channel otherwise than the CSV table:</comment>
        <translation>
            <numerusform>%1 importé&#xa0;: l&apos;enregistrement du tableau donne %n canal autrement que le tableau CSV&#xa0;:</numerusform>
            <numerusform>%1 importé&#xa0;: l&apos;enregistrement du tableau donne %n canaux autrement que le tableau CSV&#xa0;:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Imported %1: %2; saving the table gives %n channels otherwise than the CSV table:</source>
        <comment>Imported %1: %2; saving the table gives %n channel otherwise than the CSV table:</comment>
        <translation>
            <numerusform>%1 importé&#xa0;: %2&#xa0;; l&apos;enregistrement du tableau donne %n canal autrement que le tableau CSV&#xa0;:</numerusform>
            <numerusform>%1 importé&#xa0;: %2&#xa0;; l&apos;enregistrement du tableau donne %n canaux autrement que le tableau CSV&#xa0;:</numerusform>
        </translation>
    </message>
    <message>
        <source>Channels imported from %1; some are placed otherwise: see the Log</source>
        <translation>Canaux importés depuis %1&#xa0;; certains sont placés autrement&#xa0;: voir le Journal</translation>
    </message>
    <message>
        <source>Channel plan %1</source>
        <translation>Plan des canaux %1</translation>
    </message>
    <message>
        <source>Print Plan Sheet</source>
        <translation>Imprimer la fiche du plan</translation>
    </message>
    <message>
        <source>Export Plan Sheet as PDF</source>
        <translation>Exporter la fiche du plan en PDF</translation>
    </message>
    <message>
        <source>PDF Files</source>
        <translation>Fichiers PDF</translation>
    </message>
    <message>
        <source>Plan sheet saved to %1</source>
        <translation>Fiche du plan enregistrée dans %1</translation>
    </message>
</context>
<context>
    <name>rze::RecentFiles</name>
    <message>
        <source>%1: %2.</source>
        <extracomment>A file name, then why it cannot be opened.</extracomment>
        <translation>%1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The recent files were not remembered: unable to write to %1</source>
        <translation>Les fichiers récents n&apos;ont pas été mémorisés&#xa0;: impossible d&apos;écrire dans %1</translation>
    </message>
</context>
<context>
    <name>rze::TableHistory</name>
    <message>
        <source>Typing</source>
        <comment>the name of an undo step</comment>
        <translation>Saisie</translation>
    </message>
    <message>
        <source>Escape</source>
        <comment>the name of an undo step</comment>
        <translation>Abandon de la saisie</translation>
    </message>
</context>
<context>
    <name>rze::TfRiri_UHF_Radio</name>
    <message>
        <source>Initializing...</source>
        <translation>Initialisation...</translation>
    </message>
    <message>
        <source>Reading configuration from %1</source>
        <translation>Lecture de la configuration de %1</translation>
    </message>
    <message>
        <source>Ready...</source>
        <translation>Prêt...</translation>
    </message>
    <message>
        <source>The current file&apos;s name cannot be stored in the settings; the default name is stored instead</source>
        <translation>Le nom du fichier courant ne peut pas être stocké dans les paramètres&#xa0;; le nom par défaut est stocké à la place</translation>
    </message>
    <message>
        <source>%1 not found: the USA Standard preset is shown</source>
        <translation>%1 introuvable&#xa0;: le préréglage Standard USA est affiché</translation>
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
        <translation>Avertissement&#xa0;:

Le récepteur Riri comporte une radio UHF capable d&apos;émettre des données numériques.

Une licence FCC valide et non expirée est requise pour émettre.

Vous êtes responsable de ne programmer dans le récepteur Oru que des fréquences que
l&apos;opérateur est autorisé à utiliser.

Voici la liste de contrôle pour une utilisation légale&#xa0;:

 o Obtenir une licence FCC valide.
 o Vérifier que les tables de fréquences correspondent à votre licence.
 o Ajouter l&apos;ID FCC aux radios internes afin qu&apos;elles transmettent correctement votre
       licence en code Morse toutes les 15 minutes.
 o Apposer sur les appareils une étiquette portant l&apos;ID de licence FCC.
 o Toujours conserver une copie de la licence FCC avec les appareils émetteurs
       lorsqu&apos;ils sont en service.

En continuant, vous reconnaissez avoir compris les règles d&apos;utilisation de la FCC et
savoir que les sanctions en cas d&apos;usage abusif sont très élevées&#xa0;:

    En janvier 2020 a été promulguée la loi «&#xa0;Preventing Illegal Radio Abuse Through
    Enforcement Act&#xa0;», ou «&#xa0;PIRATE Act&#xa0;» (S.1228), qui porte l&apos;amende pour
    non-conformité à $100,000 par jour, avec un maximum de $2,000,000.</translation>
    </message>
    <message>
        <source>FCC Warning</source>
        <translation>Avertissement FCC</translation>
    </message>
    <message>
        <source>I Agree!</source>
        <translation>J&apos;accepte&#xa0;!</translation>
    </message>
    <message>
        <source>Licensing warning</source>
        <translation>Avertissement sur les licences</translation>
    </message>
</context>
<context>
    <name>rze::VersionsDialog</name>
    <message>
        <source>Versions</source>
        <translation>Versions</translation>
    </message>
    <message>
        <source>Earlier versions of %1 that Save kept, newest first. Each line says what the table would change into were that version restored.</source>
        <translation>Versions précédentes de %1 conservées lors de l&apos;enregistrement, la plus récente d&apos;abord. Chaque ligne dit ce que deviendrait le tableau si cette version était restaurée.</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Kept</source>
        <translation>Conservée</translation>
    </message>
    <message>
        <source>Changes to the table</source>
        <translation>Modifications du tableau</translation>
    </message>
    <message>
        <source>&amp;Show Beside the Table</source>
        <translation>&amp;Afficher à côté du tableau</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Restaurer</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
</context>
</TS>
