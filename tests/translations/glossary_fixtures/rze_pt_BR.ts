<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>MemoryList</name>
    <message numerus="yes">
        <source>Left out %n more memories</source>
        <comment>Left out %n more memory</comment>
        <translatorcomment>uses 'Omitida mais'</translatorcomment>
        <translation>
            <numerusform>Omitida mais %n memória</numerusform>
            <numerusform>Mais %n memórias omitidas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MemoryList</name>
    <message numerus="yes">
        <source>Left out %n more memories</source>
        <comment>Left out %n more memory</comment>
        <translatorcomment>clean</translatorcomment>
        <translation>
            <numerusform>Mais %n memória omitida</numerusform>
            <numerusform>Mais %n memórias omitidas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PlanSheet</name>
    <message>
        <source>Printed</source>
        <translatorcomment>uses 'Impressão'</translatorcomment>
        <translation>Impressão</translation>
    </message>
</context>
<context>
    <name>PlanSheet</name>
    <message>
        <source>Checked against the receiver by:</source>
        <translatorcomment>uses 'com o receptor'</translatorcomment>
        <translation>Conferido com o receptor por:</translation>
    </message>
</context>
<context>
    <name>AboutDialog</name>
    <message>
        <source>Runs with Qt %2.</source>
        <translatorcomment>uses 'Executado'</translatorcomment>
        <translation>Executado com Qt %2.</translation>
    </message>
</context>
<context>
    <name>Saved</name>
    <message numerus="yes">
        <source>Saved %1 with the %n findings listed above: %2</source>
        <comment>Saved %1 with the %n finding listed above: %2</comment>
        <translatorcomment>article before the count of one: 'a %n'</translatorcomment>
        <translation>
            <numerusform>%1 salvo com a %n ocorrência listada acima: %2</numerusform>
            <numerusform>%1 salvo com as %n ocorrências listadas acima: %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ClipboardImport</name>
    <message numerus="yes">
        <source>Number %1 is longer than %n characters</source>
        <comment>Number %1 is longer than %n character</comment>
        <translatorcomment>lacks the glossary's word for '\\bnumber %1\\b'</translatorcomment>
        <translation>
            <numerusform>O número %1 tem mais de %n caractere</numerusform>
            <numerusform>O número nº %1 tem mais de %n caracteres</numerusform>
        </translation>
    </message>
</context>
</TS>
