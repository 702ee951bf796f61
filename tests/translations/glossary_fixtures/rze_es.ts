<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>FrequencyFile</name>
    <message>
        <source>left out %1</source>
        <translatorcomment>uses 'sin guardar'</translatorcomment>
        <translation>sin guardar: %1</translation>
    </message>
</context>
<context>
    <name>EditCommands</name>
    <message numerus="yes">
        <source>Packed %n channels; left out %1</source>
        <comment>Packed %n channel; left out %1</comment>
        <translatorcomment>uses 'omision'</translatorcomment>
        <translation>
            <numerusform>%n canal compactado; omisiones: %1</numerusform>
            <numerusform>%n canales compactados; filas omitidas: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>EditCommands</name>
    <message numerus="yes">
        <source>Packed %n channels; left out %1</source>
        <comment>Packed %n channel; left out %1</comment>
        <translatorcomment>clean</translatorcomment>
        <translation>
            <numerusform>%n canal compactado; filas omitidas: %1</numerusform>
            <numerusform>%n canales compactados; filas omitidas: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CsvRecord</name>
    <message>
        <source>"%1" and "%2" read as %1,%2 split by the separator</source>
        <translatorcomment>uses 'dividido por'</translatorcomment>
        <translation>«%1» y «%2» se leen como %1,%2 dividido por el separador</translation>
    </message>
</context>
<context>
    <name>LicenceCheck</name>
    <message>
        <source>licensed for %1 kHz, narrower than the %2 kHz channel</source>
        <translatorcomment>uses 'menos que'</translatorcomment>
        <translation>la licencia autoriza %1 kHz, menos que el canal de %2 kHz</translation>
    </message>
</context>
<context>
    <name>TableHistory</name>
    <message>
        <source>Escape</source>
        <translatorcomment>not translated</translatorcomment>
        <translation>Escape</translation>
    </message>
</context>
<context>
    <name>TableHistory</name>
    <message>
        <source>Escape</source>
        <translatorcomment>clean</translatorcomment>
        <translation>Descarte con Esc</translation>
    </message>
</context>
<context>
    <name>ManualWindow</name>
    <message>
        <source>Manual</source>
        <translatorcomment>clean</translatorcomment>
        <translation>Manual</translation>
    </message>
</context>
<context>
    <name>MemoryList</name>
    <message numerus="yes">
        <source>%1 left out: the %n channels are filled</source>
        <comment>%1 left out: the %n channel is filled</comment>
        <translatorcomment>article before the count of one: 'el %n'</translatorcomment>
        <translation>
            <numerusform>%1 omitida: el %n canal ya está ocupado</numerusform>
            <numerusform>%1 omitida: los %n canales ya están ocupados</numerusform>
        </translation>
    </message>
</context>
</TS>
