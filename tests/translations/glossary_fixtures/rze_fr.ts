<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>FrequencyFile</name>
    <message>
        <source>left out %1</source>
        <translatorcomment>uses 'sans'</translatorcomment>
        <translation>sans %1</translation>
    </message>
</context>
<context>
    <name>FrequencyFile</name>
    <message>
        <source>left out %1</source>
        <translatorcomment>clean</translatorcomment>
        <translation>lignes écartées : %1</translation>
    </message>
</context>
<context>
    <name>PlanDocument</name>
    <message>
        <source>A Save of this plan writes it otherwise than %1 holds it:</source>
        <translatorcomment>uses "l'écrit autrement"</translatorcomment>
        <translation>L'enregistrement de ce plan l'écrit autrement que %1 ne le contient :</translation>
    </message>
</context>
<context>
    <name>TfWarning</name>
    <message>
        <source>The Riri receiver has a UHF radio capable of broadcasting digital data.</source>
        <translatorcomment>uses 'diffus'</translatorcomment>
        <translation>Le récepteur Riri comporte une radio UHF capable de diffuser des données numériques.</translation>
    </message>
</context>
<context>
    <name>TfWarning</name>
    <message>
        <source>By continuing you agree that you understand the FCC requirements</source>
        <translatorcomment>uses 'reconnaissez comprendre'</translatorcomment>
        <translation>En continuant, vous reconnaissez comprendre les exigences de la FCC</translation>
    </message>
</context>
<context>
    <name>CommaSplit</name>
    <message>
        <source>write each frequency with "%1" before its decimals</source>
        <translatorcomment>the quote '"'</translatorcomment>
        <translation>écrivez chaque fréquence avec "%1" avant ses décimales</translation>
    </message>
</context>
<context>
    <name>TfWarning</name>
    <message>
        <source>the ‘Preventing Act, or “PIRATE” Act’</source>
        <translatorcomment>the quote '‘'</translatorcomment>
        <translation>la loi ‘Preventing Act, or “PIRATE” Act’</translation>
    </message>
</context>
<context>
    <name>RzeUsage</name>
    <message>
        <source>unknown option '%1'</source>
        <translatorcomment>the quote "'"</translatorcomment>
        <translation>option inconnue '%1'</translation>
    </message>
</context>
<context>
    <name>RzeUsage</name>
    <message>
        <source>unknown option '%1'</source>
        <translatorcomment>clean</translatorcomment>
        <translation>option inconnue « %1 »</translation>
    </message>
</context>
<context>
    <name>RzeUsage</name>
    <message>
        <source>unknown command '%1'</source>
        <translatorcomment>'«' without a no-break space inside</translatorcomment>
        <translation>commande inconnue « %1 »</translation>
    </message>
</context>
<context>
    <name>AboutDialog</name>
    <message>
        <source>Settings file: %1</source>
        <translatorcomment>':' without a no-break space before it</translatorcomment>
        <translation>Fichier de paramètres : %1</translation>
    </message>
</context>
<context>
    <name>AboutDialog</name>
    <message>
        <source>Save them?</source>
        <translatorcomment>'?' without a no-break space before it</translatorcomment>
        <translation>Voulez-vous les enregistrer?</translation>
    </message>
</context>
<context>
    <name>PlanSheet</name>
    <message>
        <source>Printed at %1</source>
        <translatorcomment>clean</translatorcomment>
        <translation>Imprimé le %1 à 12:30</translation>
    </message>
</context>
<context>
    <name>LanguageChoice</name>
    <message>
        <source>The desktop's language</source>
        <translatorcomment>uses 'bureau'</translatorcomment>
        <translation>La langue du bureau</translation>
    </message>
</context>
</TS>
