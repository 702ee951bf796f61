<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AboutDialog</name>
    <message>
        <source>The settings file is not known yet.</source>
        <translation>El archivo de configuración aún no se conoce.</translation>
    </message>
    <message>
        <source>Settings file: %1</source>
        <translation>Archivo de configuración: %1</translation>
    </message>
    <message>
        <source>Riri Zazoz Erozide
%1
Copyright 2023 Vessik. Licence: proprietary. All rights reserved; ask Vessik for the terms of use and distribution.
Runs with Qt %2.
%3</source>
        <translation>Riri Zazoz Erozide
%1
Copyright 2023 Vessik. Licencia: propietaria. Todos los derechos reservados; solicite a Vessik las condiciones de uso y distribución.
Funciona con Qt %2.
%3</translation>
    </message>
    <message>
        <source>About Riri Zazoz Erozide</source>
        <translation>Acerca de Riri Zazoz Erozide</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Botones</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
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
        <translation>Frecuencia</translation>
    </message>
</context>
<context>
    <name>ClipboardImport</name>
    <message numerus="yes">
        <source>Number %1 is longer than %n characters</source>
        <comment>Number %1 is longer than %n character</comment>
        <translation>
            <numerusform>El número n.º %1 tiene más de %n carácter</numerusform>
            <numerusform>El número n.º %1 tiene más de %n caracteres</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n values left out: %1</source>
        <comment>%n value left out: %1</comment>
        <translation>
            <numerusform>%n valor omitido: %1</numerusform>
            <numerusform>%n valores omitidos: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Imported %n values</source>
        <comment>Imported %n value</comment>
        <translation>
            <numerusform>Se importó %n valor</numerusform>
            <numerusform>Se importaron %n valores</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ClipboardSource</name>
    <message>
        <source>Cannot open clipboard: no clipboard is available</source>
        <translation>No se puede abrir el portapapeles: no hay ningún portapapeles disponible</translation>
    </message>
</context>
<context>
    <name>CommaSplit</name>
    <message>
        <source>write one frequency as %1</source>
        <translation>escriba una sola frecuencia como %1</translation>
    </message>
    <message>
        <source>write each frequency with &quot;%1&quot; before its decimals and no &quot;,&quot;</source>
        <translation>escriba cada frecuencia con «%1» antes de sus decimales y sin «,»</translation>
    </message>
    <message>
        <source>%1 (left out: %2)</source>
        <translation>%1 (omitido: %2)</translation>
    </message>
    <message numerus="yes">
        <source>%n more</source>
        <comment>%n more</comment>
        <translation>
            <numerusform>%n más</numerusform>
            <numerusform>%n más</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>&quot;%1&quot; was read as %n numbers, %2, because &quot;,&quot; separates numbers here: %3</source>
        <comment>&quot;%1&quot; was read as %n number, %2, because &quot;,&quot; separates numbers here: %3</comment>
        <translation>
            <numerusform>«%1» se leyó como %n número, %2, porque aquí «,» separa números: %3</numerusform>
            <numerusform>«%1» se leyó como %n números, %2, porque aquí «,» separa números: %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more texts with a comma between digits were read as several numbers</source>
        <comment>%n more text with a comma between digits was read as several numbers</comment>
        <translation>
            <numerusform>%n texto más con una coma entre cifras se leyó como varios números</numerusform>
            <numerusform>%n textos más con una coma entre cifras se leyeron como varios números</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CsvLicenceList</name>
    <message>
        <source>no column of the header names a frequency (&quot;freq&quot;)</source>
        <translation>ninguna columna del encabezado nombra una frecuencia («freq»)</translation>
    </message>
    <message>
        <source>the row has no field %1 (%2)</source>
        <translation>la fila no tiene el campo %1 (%2)</translation>
    </message>
    <message>
        <source>the frequency %1</source>
        <translation>la frecuencia %1</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 is not an emission designator</source>
        <translation>%1 no es una designación de emisión</translation>
    </message>
    <message>
        <source>a quoted field is not closed</source>
        <translation>un campo entre comillas no está cerrado</translation>
    </message>
    <message numerus="yes">
        <source>the field %1 stands beyond the %n columns of the header</source>
        <comment>the field %1 stands beyond the %n column of the header</comment>
        <translation>
            <numerusform>el campo %1 queda fuera del encabezado, que tiene %n columna</numerusform>
            <numerusform>el campo %1 queda fuera del encabezado, que tiene %n columnas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CsvRecord</name>
    <message numerus="yes">
        <source>the record is longer than %n characters</source>
        <comment>the record is longer than %n character</comment>
        <translation>
            <numerusform>la entrada tiene más de %n carácter</numerusform>
            <numerusform>la entrada tiene más de %n caracteres</numerusform>
        </translation>
    </message>
    <message>
        <source>text follows the closing quote of field %1</source>
        <translation>hay texto tras las comillas de cierre del campo %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; and the next field &quot;%2&quot; read as %1,%2 split by the separator: write %1.%2 or quote the number</source>
        <translation>«%1» y el campo siguiente «%2» forman %1,%2, partido en dos por el separador: escriba %1.%2 o ponga el número entre comillas</translation>
    </message>
</context>
<context>
    <name>DialogIcons</name>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pregunta</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>DocumentCommands</name>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Abrir...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>New &amp;Window</source>
        <translation>&amp;Nueva ventana</translation>
    </message>
</context>
<context>
    <name>DotMisreading</name>
    <message>
        <source>write %1</source>
        <translation>escriba %1</translation>
    </message>
</context>
<context>
    <name>EditCommands</name>
    <message>
        <source>U&amp;ndo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>Pac&amp;k</source>
        <translation>Co&amp;mpactar</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>&amp;Subir</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>&amp;Bajar</translation>
    </message>
    <message>
        <source>&amp;Clear All</source>
        <translation>Borrar &amp;todo</translation>
    </message>
    <message>
        <source>&amp;Insert Line</source>
        <translation>&amp;Insertar fila</translation>
    </message>
    <message>
        <source>D&amp;elete Line</source>
        <translation>&amp;Eliminar fila</translation>
    </message>
    <message>
        <source>USA &amp;Standard</source>
        <translation>Está&amp;ndar de EE. UU.</translation>
    </message>
    <message>
        <source>&amp;Import from clipboard</source>
        <translation>Importar del p&amp;ortapapeles</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Borrar todo</translation>
    </message>
    <message>
        <source>Insert Line</source>
        <translation>Insertar fila</translation>
    </message>
    <message>
        <source>USA Standard</source>
        <translation>Estándar de EE. UU.</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Bajar</translation>
    </message>
    <message>
        <source>Row %1 is the first row: it cannot move up</source>
        <translation>La fila %1 es la primera: no puede subir</translation>
    </message>
    <message>
        <source>Row %1 is the last row: it cannot move down</source>
        <translation>La fila %1 es la última: no puede bajar</translation>
    </message>
    <message>
        <source>Moved row %1 up to row %2</source>
        <translation>Fila %1 subida a la fila %2</translation>
    </message>
    <message>
        <source>Moved row %1 down to row %2</source>
        <translation>Fila %1 bajada a la fila %2</translation>
    </message>
    <message>
        <source>Delete Line</source>
        <translation>Eliminar fila</translation>
    </message>
    <message>
        <source>Pack</source>
        <translation>Compactar</translation>
    </message>
    <message numerus="yes">
        <source>Packed %n channels</source>
        <comment>Packed %n channel</comment>
        <translation>
            <numerusform>Tabla compactada: %n canal</numerusform>
            <numerusform>Tabla compactada: %n canales</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Packed %n channels; left out %1</source>
        <comment>Packed %n channel; left out %1</comment>
        <translation>
            <numerusform>Tabla compactada: %n canal; filas omitidas: %1</numerusform>
            <numerusform>Tabla compactada: %n canales; filas omitidas: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Undone: %1</source>
        <translation>Deshecho: %1</translation>
    </message>
    <message>
        <source>Redone: %1</source>
        <translation>Rehecho: %1</translation>
    </message>
    <message>
        <source>All %1 channels cleared</source>
        <extracomment>%1 is the number of channels of the table, 27.</extracomment>
        <translation>Se borraron los %1 canales</translation>
    </message>
    <message>
        <source>USA Standard channel plan loaded</source>
        <translation>Se cargó el plan de canales Estándar de EE. UU.</translation>
    </message>
    <message>
        <source>Nothing was imported from the clipboard: %1</source>
        <translation>No se importó nada del portapapeles: %1</translation>
    </message>
</context>
<context>
    <name>EditorProgram</name>
    <message>
        <source>Show this help and exit.</source>
        <translation>Muestra esta ayuda y sale.</translation>
    </message>
    <message>
        <source>Show the program&apos;s version and exit.</source>
        <translation>Muestra la versión del programa y sale.</translation>
    </message>
    <message>
        <source>Riri Zazoz Erozide edits the channel plan of the UHF data radio of Riri GNSS
survey receivers: 27 frequencies in MHz, read from and saved to a frequency
list file.</source>
        <extracomment>Lines of at most 80 characters, as a console shows them.</extracomment>
        <translation>Riri Zazoz Erozide edita el plan de canales de la radio de datos UHF de los
receptores GNSS topográficos Riri: 27 frecuencias en MHz, leídas de un archivo
de lista de frecuencias y guardadas en él.</translation>
    </message>
    <message>
        <source>FILE</source>
        <extracomment>The name the help gives the argument, in capitals.</extracomment>
        <translation>ARCHIVO</translation>
    </message>
    <message>
        <source>The frequency list file to open instead of the one opened last.</source>
        <translation>El archivo de lista de frecuencias que se abre en lugar del último abierto.</translation>
    </message>
    <message>
        <source>%1: %2
Try &apos;%1 --help&apos;.</source>
        <translation>%1: %2
Pruebe «%1 --help».</translation>
    </message>
    <message>
        <source>%1: no display to show the window on (DISPLAY and WAYLAND_DISPLAY are empty)</source>
        <translation>%1: no hay ninguna pantalla donde mostrar la ventana (DISPLAY y WAYLAND_DISPLAY están vacías)</translation>
    </message>
    <message numerus="yes">
        <source>one file at most, not %n</source>
        <comment>one file at most, not %n</comment>
        <translation>
            <numerusform>como máximo un archivo, no %n</numerusform>
            <numerusform>como máximo un archivo, no %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>Unexpected error.</source>
        <translation>Error inesperado.</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>%1 is not a valid floating point value</source>
        <translation>%1 no es un valor de coma flotante válido</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>No se encontró el archivo</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Nombre de archivo no válido</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Demasiados archivos abiertos</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Acceso al archivo denegado</translation>
    </message>
    <message>
        <source>Read beyond end of file</source>
        <translation>Lectura más allá del final del archivo</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disco lleno</translation>
    </message>
    <message>
        <source>Invalid numeric input</source>
        <translation>Valor numérico no válido</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <translation>Error de E/S %1</translation>
    </message>
</context>
<context>
    <name>FileChoice</name>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation>%1 ya existe. ¿Reemplazarlo?</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>Frequency Files</source>
        <translation>Archivos de frecuencias</translation>
    </message>
    <message>
        <source>Text Files</source>
        <translation>Archivos de texto</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Todos los archivos</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Carpeta</translation>
    </message>
</context>
<context>
    <name>FolderCreation</name>
    <message>
        <source>Unable to create directory</source>
        <translation>No se puede crear la carpeta</translation>
    </message>
</context>
<context>
    <name>FrequencyFile</name>
    <message numerus="yes">
        <source>Line %1 is longer than %n characters</source>
        <comment>Line %1 is longer than %n character</comment>
        <translation>
            <numerusform>La línea %1 tiene más de %n carácter</numerusform>
            <numerusform>La línea %1 tiene más de %n caracteres</numerusform>
        </translation>
    </message>
    <message>
        <source>Read frequencies from %1</source>
        <translation>Leyendo frecuencias de %1</translation>
    </message>
    <message>
        <source>Frequencies read from file %1</source>
        <translation>Frecuencias leídas del archivo %1</translation>
    </message>
    <message>
        <source>Save frequencies to %1</source>
        <translation>Guardando frecuencias en %1</translation>
    </message>
    <message>
        <source>Frequency list saved to %1</source>
        <translation>Lista de frecuencias guardada en %1</translation>
    </message>
    <message numerus="yes">
        <source>Saved %n channels to %1</source>
        <comment>Saved %n channel to %1</comment>
        <translation>
            <numerusform>%n canal guardado en %1</numerusform>
            <numerusform>%n canales guardados en %1</numerusform>
        </translation>
    </message>
    <message>
        <source>left out %1</source>
        <translation>filas omitidas: %1</translation>
    </message>
    <message>
        <source>The file is written in UTF-16, two bytes per character, where a frequency list file has one: save it as plain text (ANSI) and open it again.</source>
        <translation>El archivo está escrito en UTF-16, dos bytes por carácter, donde un archivo de lista de frecuencias tiene uno: guárdelo como texto sin formato (ANSI) y vuelva a abrirlo.</translation>
    </message>
    <message>
        <source>The line holds a NUL byte, which a frequency list file never holds: the read stops there.</source>
        <translation>La línea contiene un byte NUL, que un archivo de lista de frecuencias nunca contiene: la lectura se detiene ahí.</translation>
    </message>
    <message numerus="yes">
        <source>A byte 26 ends the file before this line: %n lines from here on were not read.</source>
        <comment>A byte 26 ends the file before this line: %n line from here on was not read.</comment>
        <translation>
            <numerusform>Un byte 26 termina el archivo antes de esta línea: %n línea desde aquí no se leyó.</numerusform>
            <numerusform>Un byte 26 termina el archivo antes de esta línea: %n líneas desde aquí no se leyeron.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HelpCommands</name>
    <message>
        <source>&amp;Manual</source>
        <translation>&amp;Manual</translation>
    </message>
    <message>
        <source>&amp;About Riri Zazoz Erozide...</source>
        <translation>&amp;Acerca de Riri Zazoz Erozide...</translation>
    </message>
</context>
<context>
    <name>ImportOutcome</name>
    <message>
        <source>the table ends at row 27</source>
        <translation>la tabla termina en la fila 27</translation>
    </message>
</context>
<context>
    <name>LanguageChoice</name>
    <message>
        <source>The desktop&apos;s language</source>
        <translation>El idioma del sistema</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>The language of the editor, from its next start:</source>
        <translation>El idioma del editor, a partir del próximo inicio:</translation>
    </message>
</context>
<context>
    <name>LanguageCommands</name>
    <message>
        <source>&amp;Language...</source>
        <translation>&amp;Idioma...</translation>
    </message>
    <message>
        <source>The editor speaks the language chosen from its next start.</source>
        <translation>El editor usará el idioma elegido a partir del próximo inicio.</translation>
    </message>
</context>
<context>
    <name>Licence</name>
    <message>
        <source>ULS records need the call sign of the licence</source>
        <translation>Las entradas ULS necesitan el indicativo de la licencia</translation>
    </message>
    <message>
        <source>licence %1</source>
        <translation>licencia %1</translation>
    </message>
    <message>
        <source>%1, licence %2</source>
        <extracomment>The licensee, then the number of the licence.</extracomment>
        <translation>%1, licencia %2</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n frequencies</source>
        <comment>%1: %n frequency</comment>
        <translation>
            <numerusform>%1: %n frecuencia</numerusform>
            <numerusform>%1: %n frecuencias</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LicenceCheck</name>
    <message>
        <source>not on the licence</source>
        <translation>no figura en la licencia</translation>
    </message>
    <message>
        <source>not on the licence (nearest %1, %2 kHz away)</source>
        <translation>no figura en la licencia (la más cercana: %1, a %2 kHz)</translation>
    </message>
    <message>
        <source>licensed for %1 kHz, narrower than the %2 kHz channel</source>
        <translation>la licencia autoriza un ancho de %1 kHz, más estrecho que el canal de %2 kHz</translation>
    </message>
    <message>
        <source>licensed for %1 kHz (%2), narrower than the %3 kHz channel</source>
        <translation>la licencia autoriza un ancho de %1 kHz (%2), más estrecho que el canal de %3 kHz</translation>
    </message>
    <message>
        <source>outside the band %1 to %2 MHz</source>
        <translation>fuera de la banda de %1 a %2 MHz</translation>
    </message>
    <message>
        <source>off the %1 kHz raster (nearest %2, %3 kHz away)</source>
        <translation>fuera de la canalización de %1 kHz (la más cercana: %2, a %3 kHz)</translation>
    </message>
    <message>
        <source>written as %1 by the editor</source>
        <translation>el editor lo escribe como %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n channels on the licence</source>
        <comment>%1 of %n channels on the licence</comment>
        <translation>
            <numerusform>%1 de %n canal en la licencia</numerusform>
            <numerusform>%1 de %n canales en la licencia</numerusform>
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
            <numerusform>la lista contiene %n licencia</numerusform>
            <numerusform>la lista contiene %n licencias</numerusform>
        </translation>
    </message>
    <message>
        <source>no licence of the list has the call sign, number or licensee %1</source>
        <translation>ninguna licencia de la lista tiene el indicativo, número o titular %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 names %n licences of the list</source>
        <comment>%1 names %n licence of the list</comment>
        <translation>
            <numerusform>%1 designa %n licencia de la lista</numerusform>
            <numerusform>%1 designa %n licencias de la lista</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LicenceQuestions</name>
    <message>
        <source>None</source>
        <translation>Sin comprobar</translation>
    </message>
    <message>
        <source>%1 kHz</source>
        <translation>%1 kHz</translation>
    </message>
    <message>
        <source>Call Sign</source>
        <translation>Indicativo</translation>
    </message>
    <message>
        <source>The call sign of the licence in %1:</source>
        <translation>El indicativo de la licencia en %1:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message numerus="yes">
        <source>The plan has %n findings against the licence list:</source>
        <comment>The plan has %n finding against the licence list:</comment>
        <translation>
            <numerusform>El plan tiene %n incidencia frente a la lista de licencias:</numerusform>
            <numerusform>El plan tiene %n incidencias frente a la lista de licencias:</numerusform>
        </translation>
    </message>
    <message>
        <source>Save it all the same?</source>
        <translation>¿Guardarlo de todos modos?</translation>
    </message>
    <message>
        <source>Findings</source>
        <translation>Incidencias</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Check Band and Raster</source>
        <translation>Comprobar banda y canalización</translation>
    </message>
    <message>
        <source>Band edges</source>
        <translation>Límites de banda</translation>
    </message>
    <message>
        <source>LOW-HIGH in MHz, such as 403-473</source>
        <translation>MÍN-MÁX en MHz, p. ej. 403-473</translation>
    </message>
    <message>
        <source>&amp;Band (MHz):</source>
        <translation>&amp;Banda (MHz):</translation>
    </message>
    <message>
        <source>Channel raster</source>
        <translation>Canalización</translation>
    </message>
    <message>
        <source>&amp;Raster:</source>
        <translation>Ca&amp;nalización:</translation>
    </message>
    <message>
        <source>Channel width</source>
        <translation>Ancho de canal</translation>
    </message>
    <message>
        <source>Channel &amp;width:</source>
        <translation>Anc&amp;ho de canal:</translation>
    </message>
    <message>
        <source>The band is LOW-HIGH in MHz, such as 403-473.</source>
        <translation>La banda se escribe MÍN-MÁX en MHz, p. ej. 403-473.</translation>
    </message>
    <message>
        <source>Choose the Licence</source>
        <translation>Elegir la licencia</translation>
    </message>
    <message>
        <source>%1 holds several licences. Check the plan against:</source>
        <translation>%1 contiene varias licencias. Comprobar el plan frente a:</translation>
    </message>
    <message>
        <source>In %1, &quot;%2&quot; may group thousands or mark decimals: write the band without thousands separators and its decimals with &quot;%3&quot;, such as %4.</source>
        <extracomment>%1 is the band as typed, %2 the mark in it, %3 the decimal separator, %4 an example.</extracomment>
        <translation>En %1, «%2» puede agrupar los miles o marcar los decimales: escriba la banda sin separador de miles y con «%3» antes de los decimales, p. ej. %4.</translation>
    </message>
</context>
<context>
    <name>LicenceReader</name>
    <message>
        <source>the list holds no frequency</source>
        <translation>la lista no contiene ninguna frecuencia</translation>
    </message>
</context>
<context>
    <name>LicenceReport</name>
    <message>
        <source>%1 and %2</source>
        <extracomment>The last two of a list of what the plan is checked against; %1 may itself be a list.</extracomment>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>the licence list %1</source>
        <extracomment>Said after &quot;Plan checked against&quot;; %1 is the list&apos;s file name.</extracomment>
        <translation>la lista de licencias %1</translation>
    </message>
    <message>
        <source>the band %1 MHz</source>
        <extracomment>Said after &quot;Plan checked against&quot;; %1 is the band, as &quot;403-473&quot;.</extracomment>
        <translation>la banda %1 MHz</translation>
    </message>
    <message>
        <source>the %1 kHz raster</source>
        <extracomment>Said after &quot;Plan checked against&quot;.</extracomment>
        <translation>la canalización de %1 kHz</translation>
    </message>
    <message>
        <source>the %1 kHz channel width</source>
        <extracomment>Said after &quot;Plan checked against&quot;.</extracomment>
        <translation>el ancho de canal de %1 kHz</translation>
    </message>
    <message numerus="yes">
        <source>Licence list read from %1: %n frequencies; no findings on the plan</source>
        <comment>Licence list read from %1: %n frequency; no findings on the plan</comment>
        <translation>
            <numerusform>Lista de licencias leída de %1: %n frecuencia; el plan no tiene incidencias</numerusform>
            <numerusform>Lista de licencias leída de %1: %n frecuencias; el plan no tiene incidencias</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n findings</source>
        <comment>%n finding</comment>
        <translation>
            <numerusform>%n incidencia</numerusform>
            <numerusform>%n incidencias</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Licence list read from %1: %n frequencies; %2 on the plan, listed in the Log</source>
        <comment>Licence list read from %1: %n frequency; %2 on the plan, listed in the Log</comment>
        <translation>
            <numerusform>Lista de licencias leída de %1: %n frecuencia; %2 en el plan (vea el Registro)</numerusform>
            <numerusform>Lista de licencias leída de %1: %n frecuencias; %2 en el plan (vea el Registro)</numerusform>
        </translation>
    </message>
    <message>
        <source>No licence list, band, raster or channel width to check against: the plan is not checked</source>
        <translation>No hay lista de licencias, banda, canalización ni ancho de canal con que comprobar: el plan no se comprueba</translation>
    </message>
    <message>
        <source>Plan checked against %1: no findings</source>
        <translation>Plan comprobado con %1: sin incidencias</translation>
    </message>
    <message numerus="yes">
        <source>Plan checked against %1: %n findings, listed in the Log</source>
        <comment>Plan checked against %1: %n finding, listed in the Log</comment>
        <translation>
            <numerusform>Plan comprobado con %1: %n incidencia, listada en el Registro</numerusform>
            <numerusform>Plan comprobado con %1: %n incidencias, listadas en el Registro</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Plan checked against %1: %n findings</source>
        <comment>Plan checked against %1: %n finding</comment>
        <translation>
            <numerusform>Plan comprobado con %1: %n incidencia</numerusform>
            <numerusform>Plan comprobado con %1: %n incidencias</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LicenceValues</name>
    <message>
        <source>%1 is too high for a frequency (%2 or more)</source>
        <translation>%1 es demasiado alto para una frecuencia (%2 o más)</translation>
    </message>
    <message>
        <source>%1 is too high for a bandwidth (%2 or more)</source>
        <translation>%1 es demasiado alto para un ancho de banda (%2 o más)</translation>
    </message>
    <message>
        <source>%1 is not a frequency</source>
        <translation>%1 no es una frecuencia</translation>
    </message>
    <message>
        <source>%1 is not a bandwidth</source>
        <translation>%1 no es un ancho de banda</translation>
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
        <translation>%1 y %2</translation>
    </message>
</context>
<context>
    <name>ListQuestion</name>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>Main menu</source>
        <translation>Menú principal</translation>
    </message>
</context>
<context>
    <name>ManualWindow</name>
    <message>
        <source>Riri Zazoz Erozide Manual</source>
        <translation>Manual de Riri Zazoz Erozide</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Find in the manual</source>
        <translation>Buscar en el manual</translation>
    </message>
    <message>
        <source>Find (Return: next, Escape: close)</source>
        <translation>Buscar (Intro: siguiente, Esc: cerrar)</translation>
    </message>
    <message>
        <source>This manual is in English; the program speaks the language you chose.</source>
        <translation>Este manual está en inglés; el programa habla el idioma que usted eligió.</translation>
    </message>
</context>
<context>
    <name>MemoryList</name>
    <message>
        <source>Memory %1</source>
        <translation>Memoria %1</translation>
    </message>
    <message>
        <source>Memory %1 (&quot;%2&quot;)</source>
        <translation>Memoria %1 («%2»)</translation>
    </message>
    <message>
        <source>The Location &quot;%1&quot; is not a whole number</source>
        <translation>El valor de Location «%1» no es un número entero</translation>
    </message>
    <message>
        <source>Location %1 is given again (first on line %2)</source>
        <translation>El valor de Location %1 se repite (primero en la línea %2)</translation>
    </message>
    <message>
        <source>%1 left out: it has no frequency</source>
        <translation>%1 omitida: no tiene frecuencia</translation>
    </message>
    <message>
        <source>%1 MHz is %2</source>
        <translation>%1 MHz está %2</translation>
    </message>
    <message>
        <source>The frequency column &quot;%1&quot; names no unit, and %2: name its unit in the header (Hz, kHz or MHz)</source>
        <translation>La columna de frecuencia «%1» no indica unidad, y %2: indique su unidad en el encabezado (Hz, kHz o MHz)</translation>
    </message>
    <message>
        <source>%1 left out: %2</source>
        <translation>%1 omitida: %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 left out: the %n channels are filled by memories with lower Locations</source>
        <comment>%1 left out: the %n channel is filled by a memory with a lower Location</comment>
        <translation>
            <numerusform>%1 omitida: el canal ya lo ocupa una memoria de Location menor</numerusform>
            <numerusform>%1 omitida: los %n canales ya los ocupan memorias de Location menor</numerusform>
        </translation>
    </message>
    <message>
        <source>The column &quot;%1&quot; names no unit: read as MHz, as every value lies from 100 to 800 MHz</source>
        <translation>La columna «%1» no indica unidad: se lee en MHz, ya que todos los valores están entre 100 y 800 MHz</translation>
    </message>
    <message numerus="yes">
        <source>The columns %1 are not read: a channel holds a frequency alone</source>
        <comment>The column %1 is not read: a channel holds a frequency alone</comment>
        <translation>
            <numerusform>La columna %1 no se lee: un canal solo contiene una frecuencia</numerusform>
            <numerusform>Las columnas %1 no se leen: un canal solo contiene una frecuencia</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Left out %n more memories</source>
        <comment>Left out %n more memory</comment>
        <translation>
            <numerusform>Se omitió %n memoria más</numerusform>
            <numerusform>Se omitieron %n memorias más</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>NumberedLines</name>
    <message numerus="yes">
        <source>the line is longer than %n characters</source>
        <comment>the line is longer than %n character</comment>
        <translation>
            <numerusform>la línea tiene más de %n carácter</numerusform>
            <numerusform>la línea tiene más de %n caracteres</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>more than %n different frequencies: choose one licence of the list</source>
        <comment>more than %n different frequency: choose one licence of the list</comment>
        <translation>
            <numerusform>más de %n frecuencia distinta: elija una licencia de la lista</numerusform>
            <numerusform>más de %n frecuencias distintas: elija una licencia de la lista</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PastedCells</name>
    <message numerus="yes">
        <source>Pasted %n values from row %1</source>
        <comment>Pasted %n value from row %1</comment>
        <translation>
            <numerusform>%n valor pegado desde la fila %1</numerusform>
            <numerusform>%n valores pegados desde la fila %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n values are not a frequency from %1</source>
        <comment>%n value is not a frequency from %1</comment>
        <translation>
            <numerusform>%n valor no es una frecuencia de %1</numerusform>
            <numerusform>%n valores no son frecuencias de %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n values left out: %1</source>
        <comment>%n value left out: %1</comment>
        <translation>
            <numerusform>%n valor omitido: %1</numerusform>
            <numerusform>%n valores omitidos: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PlanCsv</name>
    <message numerus="yes">
        <source>Line %1 is longer than %n characters</source>
        <comment>Line %1 is longer than %n character</comment>
        <translation>
            <numerusform>La línea %1 tiene más de %n carácter</numerusform>
            <numerusform>La línea %1 tiene más de %n caracteres</numerusform>
        </translation>
    </message>
    <message>
        <source>The frequency %1</source>
        <translation>La frecuencia %1</translation>
    </message>
    <message>
        <source>The columns &quot;%1&quot; and &quot;%2&quot; say the same</source>
        <translation>Las columnas «%1» y «%2» dicen lo mismo</translation>
    </message>
    <message>
        <source>The frequency column &quot;%1&quot; does not name its unit (Hz, kHz or MHz)</source>
        <translation>La columna de frecuencia «%1» no indica su unidad (Hz, kHz o MHz)</translation>
    </message>
    <message>
        <source>The header has no column &quot;%1&quot; (%2)</source>
        <translation>El encabezado no tiene la columna «%1» (%2)</translation>
    </message>
    <message>
        <source>The row has more fields than the header (&quot;%1&quot;; a decimal comma in a table separated by commas?)</source>
        <translation>La fila tiene más campos que el encabezado («%1»; ¿una coma decimal en una tabla separada por comas?)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a bank (L, M or H)</source>
        <translation>«%1» no es un banco (L, M o H)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a channel number (1 to 9)</source>
        <translation>«%1» no es un número de canal (1 a 9)</translation>
    </message>
    <message>
        <source>Channel %1 is given again (first on line %2)</source>
        <translation>El canal %1 se repite (primero en la línea %2)</translation>
    </message>
    <message>
        <source>Channel %1: %2 MHz is %3</source>
        <translation>Canal %1: %2 MHz está %3</translation>
    </message>
    <message>
        <source>A quoted field is not closed</source>
        <translation>Un campo entre comillas no está cerrado</translation>
    </message>
    <message>
        <source>The file has no header row (%1)</source>
        <translation>El archivo no tiene fila de encabezado (%1)</translation>
    </message>
</context>
<context>
    <name>PlanDocument</name>
    <message>
        <source>Open From Frequency List File</source>
        <translation>Abrir archivo de lista de frecuencias</translation>
    </message>
    <message>
        <source>Open</source>
        <comment>the name of an undo step</comment>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>The read of %1 stopped at line %2: %3</source>
        <translation>La lectura de %1 se detuvo en la línea %2: %3</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>No se puede leer %1: %2</translation>
    </message>
    <message>
        <source>A Save of this plan writes it otherwise than %1 holds it:</source>
        <translation>Al guardar, este plan se escribirá de forma distinta a como figura en %1:</translation>
    </message>
    <message>
        <source>Save to Frequency List File</source>
        <translation>Guardar en archivo de lista de frecuencias</translation>
    </message>
    <message>
        <source>Save</source>
        <comment>the name of an undo step</comment>
        <translation>Guardar</translation>
    </message>
</context>
<context>
    <name>PlanSheet</name>
    <message>
        <source>The file changed while its sheet was made</source>
        <translation>El archivo cambió mientras se creaba su hoja</translation>
    </message>
    <message>
        <source>Bank %1</source>
        <translation>Banco %1</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(ninguna)</translation>
    </message>
    <message>
        <source>No licence list loaded.</source>
        <translation>No hay ninguna lista de licencias cargada.</translation>
    </message>
    <message>
        <source>No findings.</source>
        <translation>Sin incidencias.</translation>
    </message>
    <message>
        <source>page %1 of %2</source>
        <translation>página %1 de %2</translation>
    </message>
    <message>
        <source>Continued on page 2.</source>
        <translation>Continúa en la página 2.</translation>
    </message>
    <message>
        <source>Continued on pages 2 and 3.</source>
        <translation>Continúa en las páginas 2 y 3.</translation>
    </message>
    <message>
        <source>Continued on pages 2 to %1.</source>
        <translation>Continúa en las páginas 2 a %1.</translation>
    </message>
    <message>
        <source>Channel plan</source>
        <translation>Plan de canales</translation>
    </message>
    <message>
        <source>UHF data radio, 27 channels as the receiver takes them from the file</source>
        <translation>Radio de datos UHF, 27 canales tal como el receptor los toma del archivo</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>Printed</source>
        <translation>Impreso el</translation>
    </message>
    <message>
        <source>Licence check</source>
        <translation>Comprobación de licencia</translation>
    </message>
    <message>
        <source>SHA-256 of the file</source>
        <translation>SHA-256 del archivo</translation>
    </message>
    <message>
        <source>Checked against the receiver by: ______________________    Date: ____________</source>
        <translation>Comprobado en el receptor por: ______________________    Fecha: ____________</translation>
    </message>
    <message>
        <source>Licence check, continued</source>
        <translation>Comprobación de licencia (continuación)</translation>
    </message>
    <message>
        <source>Channel plan %1</source>
        <translation>Plan de canales %1</translation>
    </message>
</context>
<context>
    <name>PlanVersions</name>
    <message>
        <source>%1 is saved, but its earlier version could not be kept: %2</source>
        <translation>%1 se ha guardado, pero no se pudo conservar su versión anterior: %2</translation>
    </message>
    <message>
        <source>%1 has no kept version %2.</source>
        <translation>%1 no tiene ninguna versión %2 conservada.</translation>
    </message>
    <message>
        <source>Version %2 of %1 is missing or no longer matches its SHA-256.</source>
        <translation>La versión %2 de %1 falta o ya no coincide con su SHA-256.</translation>
    </message>
    <message>
        <source>The user&apos;s data folder is unknown</source>
        <translation>Se desconoce la carpeta de datos del usuario</translation>
    </message>
</context>
<context>
    <name>QPrintPreviewDialog</name>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
</context>
<context>
    <name>ReadingNote</name>
    <message>
        <source>%1 reads as no number here: %2</source>
        <translation>%1 no se lee aquí como número: %2</translation>
    </message>
    <message>
        <source>%1 reads as %2 here: %3</source>
        <translation>%1 se lee aquí como %2: %3</translation>
    </message>
</context>
<context>
    <name>ReceiverChannels</name>
    <message>
        <source>(none)</source>
        <translation>(ninguna)</translation>
    </message>
</context>
<context>
    <name>RowWarning</name>
    <message>
        <source>not a number</source>
        <translation>no es un número</translation>
    </message>
    <message>
        <source>read as its leading number</source>
        <translation>se lee como su número inicial</translation>
    </message>
    <message>
        <source>rounded to four decimals</source>
        <translation>redondeado a cuatro decimales</translation>
    </message>
    <message>
        <source>%1 is written as %2: the frequency list file keeps four decimals</source>
        <translation>%1 se escribe como %2: el archivo de lista de frecuencias guarda cuatro decimales</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 to %2 MHz</source>
        <translation>%1 a %2 MHz</translation>
    </message>
    <message>
        <source>outside %1, a channel&apos;s range</source>
        <translation>fuera del rango de los canales, que va de %1</translation>
    </message>
    <message>
        <source>outside %1, the import&apos;s range</source>
        <translation>fuera del rango de la importación, que va de %1</translation>
    </message>
</context>
<context>
    <name>Rze</name>
    <message>
        <source>Out of memory.</source>
        <translation>Memoria insuficiente.</translation>
    </message>
    <message>
        <source>Unexpected error.</source>
        <translation>Error inesperado.</translation>
    </message>
</context>
<context>
    <name>RzeCheck</name>
    <message>
        <source>empty line, skipped</source>
        <translation>línea vacía, se salta</translation>
    </message>
    <message>
        <source>comment, skipped</source>
        <translation>comentario, se salta</translation>
    </message>
    <message>
        <source>names no channel from L1 to H9, line ignored</source>
        <translation>no nombra ningún canal de L1 a H9, línea ignorada</translation>
    </message>
    <message>
        <source>%1 not set: the channel flag is not &quot;A&quot;</source>
        <translation>%1 sin asignar: el indicador del canal no es «A»</translation>
    </message>
    <message>
        <source>%1 not set: the frequency is %2</source>
        <translation>%1 sin asignar: la frecuencia está %2</translation>
    </message>
    <message>
        <source>sets %1 to %2</source>
        <translation>asigna %2 a %1</translation>
    </message>
    <message>
        <source>sets %1 to %2, replacing %3 of line %4</source>
        <translation>asigna %2 a %1, en lugar de %3 de la línea %4</translation>
    </message>
    <message>
        <source>lines that end in a carriage return alone run together here and are read as this one line</source>
        <translation>las líneas que terminan solo en retorno de carro se juntan aquí y se leen como esta única línea</translation>
    </message>
    <message numerus="yes">
        <source>%n channels are set, 18 or fewer: the editor lists bank M before bank L, as its Save writes them</source>
        <comment>%n channel is set, 18 or fewer: the editor lists bank M before bank L, as its Save writes them</comment>
        <translation>
            <numerusform>%n canal asignado, 18 o menos: el editor muestra el banco M antes que el banco L, en el orden en que los guarda</numerusform>
            <numerusform>%n canales asignados, 18 o menos: el editor muestra el banco M antes que el banco L, en el orden en que los guarda</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n channels set</source>
        <comment>%n channel set</comment>
        <translation>
            <numerusform>%n canal asignado</numerusform>
            <numerusform>%n canales asignados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n channels set, read ended by an error</source>
        <comment>%n channel set, read ended by an error</comment>
        <translation>
            <numerusform>%n canal asignado, lectura terminada por un error</numerusform>
            <numerusform>%n canales asignados, lectura terminada por un error</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n channels set (%1)</source>
        <comment>%n channel set (%1)</comment>
        <translation>
            <numerusform>%n canal asignado (%1)</numerusform>
            <numerusform>%n canales asignados (%1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n channels set (%1), read ended by an error</source>
        <comment>%n channel set (%1), read ended by an error</comment>
        <translation>
            <numerusform>%n canal asignado (%1), lectura terminada por un error</numerusform>
            <numerusform>%n canales asignados (%1), lectura terminada por un error</numerusform>
        </translation>
    </message>
    <message>
        <source>error: %1</source>
        <translation>error: %1</translation>
    </message>
    <message>
        <source>Choose one with %1 and its licence number, call sign or licensee.</source>
        <translation>Elija una con %1 y su número de licencia, su indicativo o su titular.</translation>
    </message>
    <message>
        <source>the line does not name its channel as L1 to H9 do: it is read as %1</source>
        <translation>la línea no nombra su canal como lo hacen L1 a H9: se lee como %1</translation>
    </message>
</context>
<context>
    <name>RzeFiles</name>
    <message>
        <source>standard input</source>
        <translation>entrada estándar</translation>
    </message>
    <message>
        <source>standard output</source>
        <translation>salida estándar</translation>
    </message>
</context>
<context>
    <name>RzeHelp</name>
    <message>
        <source>print the channel table that opening FILE gives</source>
        <translation>muestra la tabla de canales que resulta de abrir FILE</translation>
    </message>
    <message>
        <source>open IN and save it to OUT as the editor does</source>
        <translation>abre IN y lo guarda en OUT como lo hace el editor</translation>
    </message>
    <message>
        <source>save the USA Standard preset to OUT</source>
        <translation>guarda el preajuste Estándar de EE. UU. en OUT</translation>
    </message>
    <message>
        <source>import numbers from standard input and save them to OUT</source>
        <translation>importa números de la entrada estándar y los guarda en OUT</translation>
    </message>
    <message>
        <source>say what the reader does with every line of each FILE</source>
        <translation>indica qué hace el lector con cada línea de cada FILE</translation>
    </message>
    <message>
        <source>list the channels that differ between the plans A and B as a receiver takes them (exit 0 equal, 1 different, 2 trouble)</source>
        <translation>lista los canales que difieren entre los planes A y B tal como los toma un receptor (salida 0 iguales, 1 distintos, 2 problema)</translation>
    </message>
    <message>
        <source>write the channels of PLAN to OUT as CSV (bank,channel,frequency_mhz)</source>
        <translation>escribe los canales de PLAN en OUT como CSV (bank,channel,frequency_mhz)</translation>
    </message>
    <message>
        <source>open the CSV table IN as a plan and save it to OUT</source>
        <translation>abre la tabla CSV IN como plan y la guarda en OUT</translation>
    </message>
    <message>
        <source>write the printed sheet of PLAN (channels, SHA-256, and the findings of the check with the options of check) to OUT as PDF</source>
        <translation>escribe la hoja del plan PLAN (canales, SHA-256 y las incidencias de la comprobación con las opciones de check) en OUT como PDF</translation>
    </message>
    <message>
        <source>check each PLAN against a licence list, band edges (MHz) and a channel raster (kHz); --band and --raster also work without --licence</source>
        <translation>comprueba cada PLAN con una lista de licencias, límites de banda (MHz) y una canalización (kHz); --band y --raster funcionan también sin --licence</translation>
    </message>
    <message>
        <source>show this help</source>
        <translation>muestra esta ayuda</translation>
    </message>
    <message>
        <source>show the program&apos;s version</source>
        <translation>muestra la versión del programa</translation>
    </message>
    <message>
        <source>Usage:</source>
        <translation>Uso:</translation>
    </message>
    <message>
        <source>An OUT of &quot;-&quot; is standard output.</source>
        <translation>Un OUT «-» es la salida estándar.</translation>
    </message>
    <message>
        <source>list the earlier versions of PLAN that saving over it kept, newest first</source>
        <translation>lista las versiones anteriores de PLAN que se conservaron al guardar encima, la más reciente primero</translation>
    </message>
    <message>
        <source>write version N of PLAN, as the list numbers it, to OUT</source>
        <translation>escribe en OUT la versión N de PLAN, numerada como en la lista</translation>
    </message>
</context>
<context>
    <name>RzeImport</name>
    <message>
        <source>left out number %1 &quot;%2&quot;: %3</source>
        <translation>número n.º %1 «%2» omitido: %3</translation>
    </message>
    <message numerus="yes">
        <source>left out %n more numbers</source>
        <comment>left out %n more number</comment>
        <translation>
            <numerusform>se omitió %n número más</numerusform>
            <numerusform>se omitieron %n números más</numerusform>
        </translation>
    </message>
    <message>
        <source>no channel to write; %1 left as it was.</source>
        <translation>ningún canal que escribir; %1 se deja como estaba.</translation>
    </message>
    <message>
        <source>changed on saving: %1</source>
        <translation>cambiado al guardar: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n texts were split at a comma between digits; nothing written, %1 left as it was.</source>
        <comment>%n text was split at a comma between digits; nothing written, %1 left as it was.</comment>
        <translation>
            <numerusform>%n texto se dividió en una coma entre cifras; no se escribe nada, %1 se deja como estaba.</numerusform>
            <numerusform>%n textos se dividieron en una coma entre cifras; no se escribe nada, %1 se deja como estaba.</numerusform>
        </translation>
    </message>
    <message>
        <source>a NUL byte ends the text here and what follows it was not read; nothing written, %1 left as it was.</source>
        <translation>un byte NUL termina aquí el texto y lo que le sigue no se leyó; no se escribe nada, %1 se deja como estaba.</translation>
    </message>
</context>
<context>
    <name>RzeSave</name>
    <message>
        <source>%1 was not written: the plan could not be read to its end.</source>
        <translation>%1 no se ha escrito: el plan no se pudo leer hasta el final.</translation>
    </message>
</context>
<context>
    <name>RzeSheet</name>
    <message>
        <source>%1: not available: this rze was built without Qt, which lays out the page.</source>
        <translation>%1: no disponible: este rze se compiló sin Qt, que compone la página.</translation>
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
        <translation>%1 necesita un valor</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 o %2</translation>
    </message>
    <message>
        <source>%1 takes %2 (kHz)</source>
        <translation>%1 admite %2 (kHz)</translation>
    </message>
    <message>
        <source>%1 edge %2 MHz is too high (%3 or more)</source>
        <translation>el límite %2 MHz de %1 es demasiado alto (%3 o más)</translation>
    </message>
    <message>
        <source>%1 takes %2 in MHz, such as 403-473</source>
        <translation>%1 admite %2 en MHz, p. ej. 403-473</translation>
    </message>
    <message>
        <source>%1 and %2 need %3</source>
        <translation>%1 y %2 necesitan %3</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>comando desconocido «%1»</translation>
    </message>
    <message>
        <source>missing command</source>
        <translation>falta el comando</translation>
    </message>
    <message>
        <source>Try &apos;rze --help&apos;.</source>
        <translation>Pruebe «rze --help».</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>%1 needs at least one %2</source>
        <translation>%1 necesita al menos un %2</translation>
    </message>
    <message>
        <source>%1 needs %2</source>
        <translation>%1 necesita %2</translation>
    </message>
    <message>
        <source>%1 takes no operand, not &apos;%2&apos;</source>
        <translation>%1 no admite operandos, no «%2»</translation>
    </message>
    <message>
        <source>%1 takes only %2, not &apos;%3&apos;</source>
        <translation>%1 solo admite %2, no «%3»</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>opción desconocida «%1»</translation>
    </message>
    <message>
        <source>%1: PLAN &apos;%2&apos; and OUT &apos;%3&apos; are the same file, which %1 would replace</source>
        <translation>%1: PLAN «%2» y OUT «%3» son el mismo archivo, que %1 reemplazaría</translation>
    </message>
    <message>
        <source>%1 takes the number of a version as listed, not &apos;%2&apos;</source>
        <translation>%1 espera el número de una versión tal como aparece en la lista, no «%2»</translation>
    </message>
</context>
<context>
    <name>RzeVersions</name>
    <message>
        <source>No earlier version of %1 is kept.</source>
        <translation>No se conserva ninguna versión anterior de %1.</translation>
    </message>
    <message numerus="yes">
        <source>%1  %2  %n bytes  SHA-256 %3  program version %4</source>
        <comment>%1  %2  %n byte  SHA-256 %3  program version %4</comment>
        <translation>
            <numerusform>%1  %2  %n byte  SHA-256 %3  versión del programa %4</numerusform>
            <numerusform>%1  %2  %n bytes  SHA-256 %3  versión del programa %4</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SaveAccount</name>
    <message>
        <source>%1 %2 will be written as %3 %4: the frequency list file keeps four decimals.</source>
        <translation>%1 %2 se escribirá como %3 %4: el archivo de lista de frecuencias guarda cuatro decimales.</translation>
    </message>
    <message>
        <source>%1 %2 will be written as %3.</source>
        <translation>%1 %2 se escribirá como %3.</translation>
    </message>
    <message>
        <source>%1 %2 will be written as %3: the frequency list file keeps four decimals.</source>
        <translation>%1 %2 se escribirá como %3: el archivo de lista de frecuencias guarda cuatro decimales.</translation>
    </message>
    <message>
        <source>%1 is set twice in the file: line %2&apos;s %3 replaced line %4&apos;s %5.</source>
        <translation>%1 se asigna dos veces en el archivo: %3 de la línea %2 reemplazó a %5 de la línea %4.</translation>
    </message>
    <message numerus="yes">
        <source>%1 is set %n times in the file: line %2&apos;s %3 replaced the others, line %4&apos;s %5 first.</source>
        <comment>%1 is set %n time in the file: line %2&apos;s %3 replaced the others, line %4&apos;s %5 first.</comment>
        <translation>
            <numerusform>%1 se asigna %n vez en el archivo: %3 de la línea %2 reemplazó a los demás, el primero fue %5 de la línea %4.</numerusform>
            <numerusform>%1 se asigna %n veces en el archivo: %3 de la línea %2 reemplazó a los demás, el primero fue %5 de la línea %4.</numerusform>
        </translation>
    </message>
    <message>
        <source>Line %1 of the file holds lines that end in a carriage return alone: they were read as one line, and only its first channel was set.</source>
        <translation>La línea %1 del archivo contiene líneas que terminan solo en retorno de carro: se leyeron como una sola línea y solo se asignó su primer canal.</translation>
    </message>
    <message>
        <source>row %1 &quot;%2&quot; (%3)</source>
        <translation>fila %1 «%2» (%3)</translation>
    </message>
    <message>
        <source>row %1 &quot;%2&quot; written as %3</source>
        <translation>fila %1 «%2» escrita como %3</translation>
    </message>
    <message>
        <source>%1 would be written as %2</source>
        <translation>%1 se escribiría como %2</translation>
    </message>
    <message>
        <source>%1 is now written as %2</source>
        <translation>%1 se escribe ahora como %2</translation>
    </message>
    <message>
        <source>%1 are now written as %2</source>
        <translation>%1 se escriben ahora como %2</translation>
    </message>
    <message>
        <source>line %1 &quot;%2&quot; is a comment: Save does not write it again</source>
        <translation>la línea %1 «%2» es un comentario: Guardar no la vuelve a escribir</translation>
    </message>
    <message>
        <source>line %1 &quot;%2&quot; does not set %3, its flag is not &quot;A&quot;: Save does not write it again</source>
        <translation>la línea %1 «%2» no asigna %3, su indicador no es «A»: Guardar no la vuelve a escribir</translation>
    </message>
    <message>
        <source>line %1 &quot;%2&quot; names no channel: Save does not write it again</source>
        <translation>la línea %1 «%2» no nombra ningún canal: Guardar no la vuelve a escribir</translation>
    </message>
    <message>
        <source>line %1 &quot;%2&quot; does not set %3, its frequency is outside %4: Save does not write it again</source>
        <translation>la línea %1 «%2» no asigna %3, su frecuencia está fuera de %4: Guardar no la vuelve a escribir</translation>
    </message>
    <message>
        <source>line %1 &quot;%2&quot; is read as %3: Save does not write its name again</source>
        <translation>la línea %1 «%2» se lee como %3: Guardar no vuelve a escribir su nombre</translation>
    </message>
    <message numerus="yes">
        <source>and %n more lines of this kind</source>
        <comment>and %n more line of this kind</comment>
        <translation>
            <numerusform>y %n línea más de este tipo</numerusform>
            <numerusform>y %n líneas más de este tipo</numerusform>
        </translation>
    </message>
    <message>
        <source>The read stopped at line %1: what the file holds from there on was not read, and Save does not write it.</source>
        <translation>La lectura se detuvo en la línea %1: lo que el archivo contiene desde ahí no se leyó, y Guardar no lo escribe.</translation>
    </message>
    <message numerus="yes">
        <source>The read stopped at line %1: %2, which the file sets from there on, were not read, and Save does not write them.</source>
        <comment>The read stopped at line %1: %2, which the file sets from there on, was not read, and Save does not write it.</comment>
        <translation>
            <numerusform>La lectura se detuvo en la línea %1: %2, que el archivo asigna desde ahí, no se leyó, y Guardar no lo escribe.</numerusform>
            <numerusform>La lectura se detuvo en la línea %1: %2, que el archivo asigna desde ahí, no se leyeron, y Guardar no los escribe.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, &quot;%2&quot;, is left out: %3.</source>
        <translation>%1, «%2», se omite: %3.</translation>
    </message>
    <message>
        <source>%1, &quot;%2&quot;, will be written as %3 %4: %5.</source>
        <translation>%1, «%2», se escribirá como %3 %4: %5.</translation>
    </message>
    <message>
        <source>%1, &quot;%2&quot;, will be written as %3 %4: the frequency list file keeps four decimals.</source>
        <translation>%1, «%2», se escribirá como %3 %4: el archivo de lista de frecuencias guarda cuatro decimales.</translation>
    </message>
    <message>
        <source>%1&apos;s %2 will be written as %3, not %4: rows left out above it move it up.</source>
        <translation>%2 de %1 se escribirá como %3, no como %4: las filas omitidas por encima lo hacen subir.</translation>
    </message>
    <message>
        <source>After Save, the table is packed: the rows left out are removed and the rows below them move up.</source>
        <translation>Después de guardar, la tabla se compacta: las filas omitidas se eliminan y las filas de debajo suben.</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>No se puede escribir en %1</translation>
    </message>
</context>
<context>
    <name>ShortReading</name>
    <message>
        <source>write one number, with &quot;%1&quot; before its decimals</source>
        <translation>escriba un solo número, con «%1» antes de sus decimales</translation>
    </message>
    <message>
        <source>write %1</source>
        <translation>escriba %1</translation>
    </message>
</context>
<context>
    <name>TableClipboard</name>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Pegar</translation>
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
        <translation>la entrada no tiene el campo %1 (%2)</translation>
    </message>
    <message>
        <source>record type</source>
        <translation>tipo de entrada</translation>
    </message>
    <message>
        <source>record type %1 is neither FR nor EM</source>
        <translation>el tipo de entrada %1 no es FR ni EM</translation>
    </message>
    <message>
        <source>call sign</source>
        <translation>indicativo</translation>
    </message>
    <message>
        <source>%1 (frequency_assigned)</source>
        <translation>%1 (frequency_assigned)</translation>
    </message>
    <message>
        <source>%1 is not an emission designator</source>
        <translation>%1 no es una designación de emisión</translation>
    </message>
    <message>
        <source>no frequency record of call sign %1</source>
        <translation>ninguna entrada de frecuencia del indicativo %1</translation>
    </message>
</context>
<context>
    <name>UnsavedChangesQuestion</name>
    <message>
        <source>The channel plan has changes that are not saved.</source>
        <translation>El plan de canales tiene cambios sin guardar.</translation>
    </message>
    <message>
        <source>Save them?</source>
        <translation>¿Guardarlos?</translation>
    </message>
    <message>
        <source>Save them to %1?</source>
        <translation>¿Guardarlos en %1?</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Descartar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message numerus="yes">
        <source>The read of %1 stopped at line %2 after %n channels: the rest of the file is not in the table.</source>
        <comment>The read of %1 stopped at line %2 after %n channel: the rest of the file is not in the table.</comment>
        <translation>
            <numerusform>La lectura de %1 se detuvo en la línea %2 tras %n canal: el resto del archivo no está en la tabla.</numerusform>
            <numerusform>La lectura de %1 se detuvo en la línea %2 tras %n canales: el resto del archivo no está en la tabla.</numerusform>
        </translation>
    </message>
    <message>
        <source>Replace the whole file with the table?</source>
        <translation>¿Reemplazar todo el archivo por la tabla?</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Reemplazar</translation>
    </message>
    <message>
        <source>The file Save writes will not hold the plan exactly as shown:</source>
        <translation>El archivo que escribe Guardar no contendrá el plan exactamente como se muestra:</translation>
    </message>
    <message>
        <source>What Save changes</source>
        <translation>Lo que cambia Guardar</translation>
    </message>
    <message>
        <source>Save it all the same?</source>
        <translation>¿Guardarlo de todos modos?</translation>
    </message>
    <message>
        <source>The plan sheet shows the plan as its file holds it, and the table has changes that are not saved.</source>
        <translation>La hoja del plan muestra el plan tal como lo contiene su archivo, y la tabla tiene cambios sin guardar.</translation>
    </message>
    <message>
        <source>Save them first?</source>
        <translation>¿Guardarlos primero?</translation>
    </message>
    <message>
        <source>Save them to %1 first?</source>
        <translation>¿Guardarlos primero en %1?</translation>
    </message>
    <message>
        <source>%1 did not exist when the table was filled, and it exists now: the table does not show what the file holds.</source>
        <translation>%1 no existía cuando se llenó la tabla, y ahora existe: la tabla no muestra lo que contiene el archivo.</translation>
    </message>
    <message>
        <source>Close without saving the settings? The window&apos;s place and size and the name of the current file are then not kept for the next start.</source>
        <translation>¿Cerrar sin guardar la configuración? La posición y el tamaño de la ventana y el nombre del archivo actual no se conservarán para el próximo inicio.</translation>
    </message>
    <message>
        <source>Close &amp;without saving settings</source>
        <translation>Cerrar &amp;sin guardar la configuración</translation>
    </message>
    <message>
        <source>%1 has changed on disk since the table was read from it or saved to it: the table does not show what the file holds now.</source>
        <translation>%1 ha cambiado en el disco desde que la tabla se leyó de él o se guardó en él: la tabla no muestra lo que contiene ahora el archivo.</translation>
    </message>
</context>
<context>
    <name>VersionCommands</name>
    <message>
        <source>V&amp;ersions...</source>
        <translation>V&amp;ersiones...</translation>
    </message>
    <message>
        <source>Version %1 of %2 cannot be read: %3</source>
        <translation>No se puede leer la versión %1 de %2: %3</translation>
    </message>
    <message>
        <source>The same channels as the table</source>
        <translation>Los mismos canales que la tabla</translation>
    </message>
    <message>
        <source>The table is not saved as a file yet, so no earlier version of it is kept.</source>
        <translation>La tabla aún no se ha guardado como archivo, así que no se conserva ninguna versión anterior de ella.</translation>
    </message>
    <message>
        <source>version %1 of %2</source>
        <translation>la versión %1 de %2</translation>
    </message>
    <message>
        <source>Restore Version %1</source>
        <translation>Restaurar la versión %1</translation>
    </message>
    <message>
        <source>Version %1 of %2 restored into the table; Undo takes it back</source>
        <translation>Versión %1 de %2 restaurada en la tabla; Deshacer lo revierte</translation>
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
        <translation>Frecuencia</translation>
    </message>
    <message>
        <source>Channel plan</source>
        <translation>Plan de canales</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Registro</translation>
    </message>
    <message>
        <source>Activity log</source>
        <translation>Registro de actividad</translation>
    </message>
    <message>
        <source>Vessik logo</source>
        <translation>Logotipo de Vessik</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Páginas</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Size grip</source>
        <translation>Control de tamaño</translation>
    </message>
    <message>
        <source>Status line</source>
        <translation>Línea de estado</translation>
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
        <translation>Canal %1 (%2 en el archivo)</translation>
    </message>
    <message>
        <source>Invalid: %1</source>
        <translation>No válido: %1</translation>
    </message>
    <message>
        <source>Saved as</source>
        <translation>Guardado como</translation>
    </message>
    <message>
        <source>The channel under which Save writes the row, as the receiver names it; empty for a row Save leaves out</source>
        <translation>El canal con el que Guardar escribe la fila, como lo nombra el receptor; vacío en una fila que Guardar omite</translation>
    </message>
    <message numerus="yes">
        <source>%1 hold numbers the import split from one text at a comma: %2</source>
        <comment>%1 holds a number the import split from a text at a comma: %2</comment>
        <translation>
            <numerusform>%1 contiene un número que la importación separó de un texto en una coma: %2</numerusform>
            <numerusform>%1 contienen números que la importación separó de un mismo texto en una coma: %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>rze::LicenceChecking</name>
    <message>
        <source>&amp;Licence List...</source>
        <translation>&amp;Lista de licencias...</translation>
    </message>
    <message>
        <source>Check &amp;Band and Raster...</source>
        <translation>&amp;Comprobar banda y canalización...</translation>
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
            <numerusform>Lista de licencias leída de %1: %n frecuencia</numerusform>
            <numerusform>Lista de licencias leída de %1: %n frecuencias</numerusform>
        </translation>
    </message>
    <message>
        <source>Open Licence List</source>
        <translation>Abrir lista de licencias</translation>
    </message>
    <message>
        <source>Licence lists</source>
        <translation>Listas de licencias</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Todos los archivos</translation>
    </message>
    <message>
        <source>Licence list not read: %1</source>
        <translation>Lista de licencias no leída: %1</translation>
    </message>
    <message>
        <source>Saved %1: %2, no findings</source>
        <translation>Guardado %1: %2, sin incidencias</translation>
    </message>
    <message numerus="yes">
        <source>Saved %1 with the %n findings listed above: %2</source>
        <comment>Saved %1 with the %n finding listed above: %2</comment>
        <translation>
            <numerusform>Guardado %1 con la incidencia listada arriba: %2</numerusform>
            <numerusform>Guardado %1 con las %n incidencias listadas arriba: %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Saved %1 with %n findings: %2</source>
        <comment>Saved %1 with %n finding: %2</comment>
        <translation>
            <numerusform>Guardado %1 con %n incidencia: %2</numerusform>
            <numerusform>Guardado %1 con %n incidencias: %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Not checked against the licence: %1 could not be read (%2)</source>
        <translation>Sin comprobar frente a la licencia: no se pudo leer %1 (%2)</translation>
    </message>
    <message>
        <source>The plan was not checked against the licence: %1 could not be read (%2).</source>
        <translation>El plan no se comprobó frente a la licencia: no se pudo leer %1 (%2).</translation>
    </message>
    <message>
        <source>%1 (%2: %3)</source>
        <extracomment>The summary of the check, the licence list&apos;s file name, then the licence of the list it was checked against (&quot;Us Survey Ltd, licence 1000001&quot;).</extracomment>
        <translation>%1 (%2: %3)</translation>
    </message>
    <message>
        <source>no licence of the list was chosen</source>
        <translation>no se eligió ninguna licencia de la lista</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>línea %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>The plan has %n findings against the band or raster:</source>
        <comment>The plan has %n finding against the band or raster:</comment>
        <translation>
            <numerusform>El plan tiene %n incidencia frente a la banda o la canalización:</numerusform>
            <numerusform>El plan tiene %n incidencias frente a la banda o la canalización:</numerusform>
        </translation>
    </message>
    <message>
        <source>Saved %1 without the licence check: %2 could not be read (%3)</source>
        <translation>Guardado %1 sin comprobación de licencia: no se pudo leer %2 (%3)</translation>
    </message>
</context>
<context>
    <name>rze::PlanFileCommands</name>
    <message>
        <source>CSV Files</source>
        <translation>Archivos CSV</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Todos los archivos</translation>
    </message>
    <message>
        <source>Co&amp;mpare With File...</source>
        <translation>Co&amp;mparar con archivo...</translation>
    </message>
    <message>
        <source>Export &amp;CSV...</source>
        <translation>Exportar &amp;CSV...</translation>
    </message>
    <message>
        <source>Import CS&amp;V...</source>
        <translation>Importar CS&amp;V...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimir...</translation>
    </message>
    <message>
        <source>Export P&amp;DF...</source>
        <translation>Exportar P&amp;DF...</translation>
    </message>
    <message>
        <source>Compare With Frequency List File</source>
        <translation>Comparar con archivo de lista de frecuencias</translation>
    </message>
    <message numerus="yes">
        <source>Compared the table (as it would be saved) with %1: %n channels differ</source>
        <comment>Compared the table (as it would be saved) with %1: %n channel differs</comment>
        <translation>
            <numerusform>Tabla (tal como se guardaría) comparada con %1: %n canal difiere</numerusform>
            <numerusform>Tabla (tal como se guardaría) comparada con %1: %n canales difieren</numerusform>
        </translation>
    </message>
    <message>
        <source>Differs from the file: %1</source>
        <translation>Difiere del archivo: %1</translation>
    </message>
    <message>
        <source>The table gives the same channels as %1</source>
        <translation>La tabla da los mismos canales que %1</translation>
    </message>
    <message numerus="yes">
        <source>%n channels differ from %1: see the Log</source>
        <comment>%n channel differs from %1: see the Log</comment>
        <translation>
            <numerusform>%n canal difiere de %1: vea el Registro</numerusform>
            <numerusform>%n canales difieren de %1: vea el Registro</numerusform>
        </translation>
    </message>
    <message>
        <source>Export Channels as CSV</source>
        <translation>Exportar canales como CSV</translation>
    </message>
    <message>
        <source>Export channels to %1</source>
        <translation>Exportando canales a %1</translation>
    </message>
    <message>
        <source>Channels exported to %1</source>
        <translation>Canales exportados a %1</translation>
    </message>
    <message>
        <source>Import Channels from CSV</source>
        <translation>Importar canales desde CSV</translation>
    </message>
    <message>
        <source>Line %1 of %2: %3</source>
        <translation>Línea %1 de %2: %3</translation>
    </message>
    <message>
        <source>Import CSV</source>
        <translation>Importar CSV</translation>
    </message>
    <message>
        <source>Channels imported from %1</source>
        <translation>Canales importados de %1</translation>
    </message>
    <message>
        <source>Imported %1 as a table of memories:</source>
        <translation>%1 importado como tabla de memorias:</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Línea %1: %2</translation>
    </message>
    <message>
        <source>Channels imported from %1; see the Log for how the table was read</source>
        <translation>Canales importados de %1; vea en el Registro cómo se leyó la tabla</translation>
    </message>
    <message numerus="yes">
        <source>Imported %1: saving the table gives %n channels otherwise than the CSV table:</source>
        <comment>Imported %1: saving the table gives %n channel otherwise than the CSV table:</comment>
        <translation>
            <numerusform>%1 importado: al guardar la tabla, %n canal queda distinto de la tabla CSV:</numerusform>
            <numerusform>%1 importado: al guardar la tabla, %n canales quedan distintos de la tabla CSV:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Imported %1: %2; saving the table gives %n channels otherwise than the CSV table:</source>
        <comment>Imported %1: %2; saving the table gives %n channel otherwise than the CSV table:</comment>
        <translation>
            <numerusform>%1 importado: %2; al guardar la tabla, %n canal queda distinto de la tabla CSV:</numerusform>
            <numerusform>%1 importado: %2; al guardar la tabla, %n canales quedan distintos de la tabla CSV:</numerusform>
        </translation>
    </message>
    <message>
        <source>Channels imported from %1; some are placed otherwise: see the Log</source>
        <translation>Canales importados de %1; algunos quedan en otro lugar: vea el Registro</translation>
    </message>
    <message>
        <source>Channel plan %1</source>
        <translation>Plan de canales %1</translation>
    </message>
    <message>
        <source>Print Plan Sheet</source>
        <translation>Imprimir hoja del plan</translation>
    </message>
    <message>
        <source>Export Plan Sheet as PDF</source>
        <translation>Exportar hoja del plan como PDF</translation>
    </message>
    <message>
        <source>PDF Files</source>
        <translation>Archivos PDF</translation>
    </message>
    <message>
        <source>Plan sheet saved to %1</source>
        <translation>Hoja del plan guardada en %1</translation>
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
        <translation>Los archivos recientes no se recordaron: no se puede escribir en %1</translation>
    </message>
</context>
<context>
    <name>rze::TableHistory</name>
    <message>
        <source>Typing</source>
        <comment>the name of an undo step</comment>
        <translation>Escritura</translation>
    </message>
    <message>
        <source>Escape</source>
        <comment>the name of an undo step</comment>
        <translation>Descarte con Esc</translation>
    </message>
</context>
<context>
    <name>rze::TfRiri_UHF_Radio</name>
    <message>
        <source>Initializing...</source>
        <translation>Iniciando...</translation>
    </message>
    <message>
        <source>Reading configuration from %1</source>
        <translation>Leyendo la configuración de %1</translation>
    </message>
    <message>
        <source>Ready...</source>
        <translation>Listo...</translation>
    </message>
    <message>
        <source>The current file&apos;s name cannot be stored in the settings; the default name is stored instead</source>
        <translation>El nombre del archivo actual no se puede guardar en la configuración; se guarda el nombre predeterminado</translation>
    </message>
    <message>
        <source>%1 not found: the USA Standard preset is shown</source>
        <translation>No se encontró %1: se muestra el preajuste Estándar de EE. UU.</translation>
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
        <translation>Advertencia:

El receptor Riri tiene una radio UHF capaz de transmitir datos digitales.

Para transmitir se requiere una licencia de la FCC válida y vigente.

Usted es responsable de programar en el receptor Oru solo frecuencias que el
operador tenga licencia para usar.

Lista de comprobación para un uso legal:

 o Obtenga una licencia válida de la FCC.
 o Verifique que las tablas de frecuencias coinciden con su licencia.
 o Añada el FCC ID a las radios internas para que puedan transmitir correctamente
       su licencia en código Morse cada 15 minutos.
 o Ponga en los equipos una etiqueta con el ID de la licencia de la FCC.
 o Conserve siempre una copia de la licencia de la FCC con los equipos transmisores
       mientras estén en uso.

Al continuar, usted acepta que comprende los requisitos de uso de la FCC y que la
sanción por uso indebido es muy elevada:

    En enero de 2020 se firmó la «Preventing Illegal Radio Abuse Through Enforcement
    Act, or “PIRATE” Act (S.1228)», que elevó la sanción por incumplimiento a
    $100,000 por día, con un máximo de $2,000,000.</translation>
    </message>
    <message>
        <source>FCC Warning</source>
        <translation>Advertencia de la FCC</translation>
    </message>
    <message>
        <source>I Agree!</source>
        <translation>¡Acepto!</translation>
    </message>
    <message>
        <source>Licensing warning</source>
        <translation>Advertencia sobre licencias</translation>
    </message>
</context>
<context>
    <name>rze::VersionsDialog</name>
    <message>
        <source>Versions</source>
        <translation>Versiones</translation>
    </message>
    <message>
        <source>Earlier versions of %1 that Save kept, newest first. Each line says what the table would change into were that version restored.</source>
        <translation>Versiones anteriores de %1 que se conservaron al guardar, la más reciente primero. Cada línea dice cómo cambiaría la tabla si se restaurara esa versión.</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>Kept</source>
        <translation>Conservada</translation>
    </message>
    <message>
        <source>Changes to the table</source>
        <translation>Cambios en la tabla</translation>
    </message>
    <message>
        <source>&amp;Show Beside the Table</source>
        <translation>&amp;Mostrar junto a la tabla</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Restaurar</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
</context>
</TS>
