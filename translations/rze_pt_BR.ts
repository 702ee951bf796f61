<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AboutDialog</name>
    <message>
        <source>The settings file is not known yet.</source>
        <translation>O arquivo de configurações ainda não é conhecido.</translation>
    </message>
    <message>
        <source>Settings file: %1</source>
        <translation>Arquivo de configurações: %1</translation>
    </message>
    <message>
        <source>Riri Zazoz Erozide
%1
Copyright 2023 Vessik. Licence: proprietary. All rights reserved; ask Vessik for the terms of use and distribution.
Runs with Qt %2.
%3</source>
        <translation>Riri Zazoz Erozide
%1
Copyright 2023 Vessik. Licença: proprietária. Todos os direitos reservados; consulte a Vessik sobre os termos de uso e distribuição.
Funciona com o Qt %2.
%3</translation>
    </message>
    <message>
        <source>About Riri Zazoz Erozide</source>
        <translation>Sobre o Riri Zazoz Erozide</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Botões</translation>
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
        <translation>Frequência</translation>
    </message>
</context>
<context>
    <name>ClipboardImport</name>
    <message numerus="yes">
        <source>Number %1 is longer than %n characters</source>
        <comment>Number %1 is longer than %n character</comment>
        <translation>
            <numerusform>O número nº %1 tem mais de %n caractere</numerusform>
            <numerusform>O número nº %1 tem mais de %n caracteres</numerusform>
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
            <numerusform>%n valor importado</numerusform>
            <numerusform>%n valores importados</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ClipboardSource</name>
    <message>
        <source>Cannot open clipboard: no clipboard is available</source>
        <translation>Não é possível abrir a área de transferência: nenhuma está disponível</translation>
    </message>
</context>
<context>
    <name>CommaSplit</name>
    <message>
        <source>write one frequency as %1</source>
        <translation>escreva uma única frequência como %1</translation>
    </message>
    <message>
        <source>write each frequency with &quot;%1&quot; before its decimals and no &quot;,&quot;</source>
        <translation>escreva cada frequência com &quot;%1&quot; antes das casas decimais e sem &quot;,&quot;</translation>
    </message>
    <message>
        <source>%1 (left out: %2)</source>
        <translation>%1 (omitido: %2)</translation>
    </message>
    <message numerus="yes">
        <source>%n more</source>
        <comment>%n more</comment>
        <translation>
            <numerusform>mais %n</numerusform>
            <numerusform>mais %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>&quot;%1&quot; was read as %n numbers, %2, because &quot;,&quot; separates numbers here: %3</source>
        <comment>&quot;%1&quot; was read as %n number, %2, because &quot;,&quot; separates numbers here: %3</comment>
        <translation>
            <numerusform>&quot;%1&quot; foi lido como %n número, %2, porque &quot;,&quot; separa números aqui: %3</numerusform>
            <numerusform>&quot;%1&quot; foi lido como %n números, %2, porque &quot;,&quot; separa números aqui: %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more texts with a comma between digits were read as several numbers</source>
        <comment>%n more text with a comma between digits was read as several numbers</comment>
        <translation>
            <numerusform>mais %n texto com vírgula entre algarismos foi lido como vários números</numerusform>
            <numerusform>mais %n textos com vírgula entre algarismos foram lidos como vários números</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CsvLicenceList</name>
    <message>
        <source>no column of the header names a frequency (&quot;freq&quot;)</source>
        <translation>nenhuma coluna do cabeçalho indica uma frequência (&quot;freq&quot;)</translation>
    </message>
    <message>
        <source>the row has no field %1 (%2)</source>
        <translation>a linha não tem o campo %1 (%2)</translation>
    </message>
    <message>
        <source>the frequency %1</source>
        <translation>a frequência %1</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 is not an emission designator</source>
        <translation>%1 não é uma designação de emissão</translation>
    </message>
    <message>
        <source>a quoted field is not closed</source>
        <translation>um campo entre aspas não foi fechado</translation>
    </message>
    <message numerus="yes">
        <source>the field %1 stands beyond the %n columns of the header</source>
        <comment>the field %1 stands beyond the %n column of the header</comment>
        <translation>
            <numerusform>o campo %1 fica além do cabeçalho, que tem %n coluna</numerusform>
            <numerusform>o campo %1 fica além do cabeçalho, que tem %n colunas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CsvRecord</name>
    <message numerus="yes">
        <source>the record is longer than %n characters</source>
        <comment>the record is longer than %n character</comment>
        <translation>
            <numerusform>o registro tem mais de %n caractere</numerusform>
            <numerusform>o registro tem mais de %n caracteres</numerusform>
        </translation>
    </message>
    <message>
        <source>text follows the closing quote of field %1</source>
        <translation>há texto depois das aspas de fechamento do campo %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; and the next field &quot;%2&quot; read as %1,%2 split by the separator: write %1.%2 or quote the number</source>
        <translation>&quot;%1&quot; e o campo seguinte &quot;%2&quot; formam %1,%2, partido em dois pelo separador: escreva %1.%2 ou ponha o número entre aspas</translation>
    </message>
</context>
<context>
    <name>DialogIcons</name>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pergunta</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informação</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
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
        <translation>&amp;Salvar</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Sai&amp;r</translation>
    </message>
    <message>
        <source>New &amp;Window</source>
        <translation>&amp;Nova janela</translation>
    </message>
</context>
<context>
    <name>DotMisreading</name>
    <message>
        <source>write %1</source>
        <translation>escreva %1</translation>
    </message>
</context>
<context>
    <name>EditCommands</name>
    <message>
        <source>U&amp;ndo</source>
        <translation>&amp;Desfazer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Refazer</translation>
    </message>
    <message>
        <source>Pac&amp;k</source>
        <translation>Com&amp;pactar</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>Mover para &amp;cima</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>Mover para &amp;baixo</translation>
    </message>
    <message>
        <source>&amp;Clear All</source>
        <translation>&amp;Limpar tudo</translation>
    </message>
    <message>
        <source>&amp;Insert Line</source>
        <translation>&amp;Inserir linha</translation>
    </message>
    <message>
        <source>D&amp;elete Line</source>
        <translation>&amp;Excluir linha</translation>
    </message>
    <message>
        <source>USA &amp;Standard</source>
        <translation>Padrão E&amp;UA</translation>
    </message>
    <message>
        <source>&amp;Import from clipboard</source>
        <translation>&amp;Importar da área de transferência</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Limpar tudo</translation>
    </message>
    <message>
        <source>Insert Line</source>
        <translation>Inserir linha</translation>
    </message>
    <message>
        <source>USA Standard</source>
        <translation>Padrão EUA</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Mover para cima</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Mover para baixo</translation>
    </message>
    <message>
        <source>Row %1 is the first row: it cannot move up</source>
        <translation>A linha %1 é a primeira: não pode subir</translation>
    </message>
    <message>
        <source>Row %1 is the last row: it cannot move down</source>
        <translation>A linha %1 é a última: não pode descer</translation>
    </message>
    <message>
        <source>Moved row %1 up to row %2</source>
        <translation>Linha %1 movida para cima, para a linha %2</translation>
    </message>
    <message>
        <source>Moved row %1 down to row %2</source>
        <translation>Linha %1 movida para baixo, para a linha %2</translation>
    </message>
    <message>
        <source>Delete Line</source>
        <translation>Excluir linha</translation>
    </message>
    <message>
        <source>Pack</source>
        <translation>Compactar</translation>
    </message>
    <message numerus="yes">
        <source>Packed %n channels</source>
        <comment>Packed %n channel</comment>
        <translation>
            <numerusform>Tabela compactada: %n canal</numerusform>
            <numerusform>Tabela compactada: %n canais</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Packed %n channels; left out %1</source>
        <comment>Packed %n channel; left out %1</comment>
        <translation>
            <numerusform>Tabela compactada: %n canal, omitindo %1</numerusform>
            <numerusform>Tabela compactada: %n canais, omitindo %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Undone: %1</source>
        <translation>Desfeito: %1</translation>
    </message>
    <message>
        <source>Redone: %1</source>
        <translation>Refeito: %1</translation>
    </message>
    <message>
        <source>All %1 channels cleared</source>
        <extracomment>%1 is the number of channels of the table, 27.</extracomment>
        <translation>Os %1 canais foram limpos</translation>
    </message>
    <message>
        <source>USA Standard channel plan loaded</source>
        <translation>Plano de canais Padrão EUA carregado</translation>
    </message>
    <message>
        <source>Nothing was imported from the clipboard: %1</source>
        <translation>Nada foi importado da área de transferência: %1</translation>
    </message>
</context>
<context>
    <name>EditorProgram</name>
    <message>
        <source>Show this help and exit.</source>
        <translation>Mostra esta ajuda e sai.</translation>
    </message>
    <message>
        <source>Show the program&apos;s version and exit.</source>
        <translation>Mostra a versão do programa e sai.</translation>
    </message>
    <message>
        <source>Riri Zazoz Erozide edits the channel plan of the UHF data radio of Riri GNSS
survey receivers: 27 frequencies in MHz, read from and saved to a frequency
list file.</source>
        <extracomment>Lines of at most 80 characters, as a console shows them.</extracomment>
        <translation>O Riri Zazoz Erozide edita o plano de canais do rádio de dados UHF dos
receptores GNSS de levantamento Riri: 27 frequências em MHz, lidas de um
arquivo de lista de frequências e salvas nele.</translation>
    </message>
    <message>
        <source>FILE</source>
        <extracomment>The name the help gives the argument, in capitals.</extracomment>
        <translation>ARQUIVO</translation>
    </message>
    <message>
        <source>The frequency list file to open instead of the one opened last.</source>
        <translation>O arquivo de lista de frequências a abrir em vez do último aberto.</translation>
    </message>
    <message>
        <source>%1: %2
Try &apos;%1 --help&apos;.</source>
        <translation>%1: %2
Experimente &apos;%1 --help&apos;.</translation>
    </message>
    <message>
        <source>%1: no display to show the window on (DISPLAY and WAYLAND_DISPLAY are empty)</source>
        <translation>%1: nenhuma tela onde mostrar a janela (DISPLAY e WAYLAND_DISPLAY estão vazias)</translation>
    </message>
    <message numerus="yes">
        <source>one file at most, not %n</source>
        <comment>one file at most, not %n</comment>
        <translation>
            <numerusform>no máximo um arquivo, não %n</numerusform>
            <numerusform>no máximo um arquivo, não %n</numerusform>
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
        <translation>Erro inesperado.</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>%1 is not a valid floating point value</source>
        <translation>%1 não é um valor de ponto flutuante válido</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Arquivo não encontrado</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Nome de arquivo inválido</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Arquivos abertos demais</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Acesso ao arquivo negado</translation>
    </message>
    <message>
        <source>Read beyond end of file</source>
        <translation>Leitura além do fim do arquivo</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disco cheio</translation>
    </message>
    <message>
        <source>Invalid numeric input</source>
        <translation>Entrada numérica inválida</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <translation>Erro de E/S %1</translation>
    </message>
</context>
<context>
    <name>FileChoice</name>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation>%1 já existe. Substituir?</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sim</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Não</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>Frequency Files</source>
        <translation>Arquivos de frequências</translation>
    </message>
    <message>
        <source>Text Files</source>
        <translation>Arquivos de texto</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Todos os arquivos</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Unidade</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Pasta</translation>
    </message>
</context>
<context>
    <name>FolderCreation</name>
    <message>
        <source>Unable to create directory</source>
        <translation>Não foi possível criar a pasta</translation>
    </message>
</context>
<context>
    <name>FrequencyFile</name>
    <message numerus="yes">
        <source>Line %1 is longer than %n characters</source>
        <comment>Line %1 is longer than %n character</comment>
        <translation>
            <numerusform>A linha %1 tem mais de %n caractere</numerusform>
            <numerusform>A linha %1 tem mais de %n caracteres</numerusform>
        </translation>
    </message>
    <message>
        <source>Read frequencies from %1</source>
        <translation>Lendo frequências de %1</translation>
    </message>
    <message>
        <source>Frequencies read from file %1</source>
        <translation>Frequências lidas do arquivo %1</translation>
    </message>
    <message>
        <source>Save frequencies to %1</source>
        <translation>Salvando frequências em %1</translation>
    </message>
    <message>
        <source>Frequency list saved to %1</source>
        <translation>Lista de frequências salva em %1</translation>
    </message>
    <message numerus="yes">
        <source>Saved %n channels to %1</source>
        <comment>Saved %n channel to %1</comment>
        <translation>
            <numerusform>%n canal salvo em %1</numerusform>
            <numerusform>%n canais salvos em %1</numerusform>
        </translation>
    </message>
    <message>
        <source>left out %1</source>
        <translation>omitindo %1</translation>
    </message>
    <message>
        <source>The file is written in UTF-16, two bytes per character, where a frequency list file has one: save it as plain text (ANSI) and open it again.</source>
        <translation>O arquivo está escrito em UTF-16, dois bytes por caractere, onde um arquivo de lista de frequências tem um: salve-o como texto simples (ANSI) e abra-o novamente.</translation>
    </message>
    <message>
        <source>The line holds a NUL byte, which a frequency list file never holds: the read stops there.</source>
        <translation>A linha contém um byte NUL, que um arquivo de lista de frequências nunca contém: a leitura para aí.</translation>
    </message>
    <message numerus="yes">
        <source>A byte 26 ends the file before this line: %n lines from here on were not read.</source>
        <comment>A byte 26 ends the file before this line: %n line from here on was not read.</comment>
        <translation>
            <numerusform>Um byte 26 encerra o arquivo antes desta linha: %n linha daqui em diante não foi lida.</numerusform>
            <numerusform>Um byte 26 encerra o arquivo antes desta linha: %n linhas daqui em diante não foram lidas.</numerusform>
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
        <translation>&amp;Sobre o Riri Zazoz Erozide...</translation>
    </message>
</context>
<context>
    <name>ImportOutcome</name>
    <message>
        <source>the table ends at row 27</source>
        <translation>a tabela termina na linha 27</translation>
    </message>
</context>
<context>
    <name>LanguageChoice</name>
    <message>
        <source>The desktop&apos;s language</source>
        <translation>O idioma do sistema</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>The language of the editor, from its next start:</source>
        <translation>O idioma do editor, a partir da próxima inicialização:</translation>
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
        <translation>O editor usará o idioma escolhido a partir da próxima inicialização.</translation>
    </message>
</context>
<context>
    <name>Licence</name>
    <message>
        <source>ULS records need the call sign of the licence</source>
        <translation>Registros ULS precisam do indicativo de chamada da licença</translation>
    </message>
    <message>
        <source>licence %1</source>
        <translation>licença %1</translation>
    </message>
    <message>
        <source>%1, licence %2</source>
        <extracomment>The licensee, then the number of the licence.</extracomment>
        <translation>%1, licença %2</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n frequencies</source>
        <comment>%1: %n frequency</comment>
        <translation>
            <numerusform>%1: %n frequência</numerusform>
            <numerusform>%1: %n frequências</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LicenceCheck</name>
    <message>
        <source>not on the licence</source>
        <translation>não consta na licença</translation>
    </message>
    <message>
        <source>not on the licence (nearest %1, %2 kHz away)</source>
        <translation>não consta na licença (mais próxima: %1, a %2 kHz)</translation>
    </message>
    <message>
        <source>licensed for %1 kHz, narrower than the %2 kHz channel</source>
        <translation>licenciada para %1 kHz, mais estreita que o canal de %2 kHz</translation>
    </message>
    <message>
        <source>licensed for %1 kHz (%2), narrower than the %3 kHz channel</source>
        <translation>licenciada para %1 kHz (%2), mais estreita que o canal de %3 kHz</translation>
    </message>
    <message>
        <source>outside the band %1 to %2 MHz</source>
        <translation>fora da faixa de %1 a %2 MHz</translation>
    </message>
    <message>
        <source>off the %1 kHz raster (nearest %2, %3 kHz away)</source>
        <translation>fora da grade de %1 kHz (mais próxima: %2, a %3 kHz)</translation>
    </message>
    <message>
        <source>written as %1 by the editor</source>
        <translation>gravada como %1 pelo editor</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n channels on the licence</source>
        <comment>%1 of %n channels on the licence</comment>
        <translation>
            <numerusform>%1 de %n canal na licença</numerusform>
            <numerusform>%1 de %n canais na licença</numerusform>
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
            <numerusform>a lista contém %n licença</numerusform>
            <numerusform>a lista contém %n licenças</numerusform>
        </translation>
    </message>
    <message>
        <source>no licence of the list has the call sign, number or licensee %1</source>
        <translation>nenhuma licença da lista tem o indicativo de chamada, número ou titular %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 names %n licences of the list</source>
        <comment>%1 names %n licence of the list</comment>
        <translation>
            <numerusform>%1 designa %n licença da lista</numerusform>
            <numerusform>%1 designa %n licenças da lista</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LicenceQuestions</name>
    <message>
        <source>None</source>
        <translation>Nenhuma</translation>
    </message>
    <message>
        <source>%1 kHz</source>
        <translation>%1 kHz</translation>
    </message>
    <message>
        <source>Call Sign</source>
        <translation>Indicativo de chamada</translation>
    </message>
    <message>
        <source>The call sign of the licence in %1:</source>
        <translation>O indicativo de chamada da licença em %1:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message numerus="yes">
        <source>The plan has %n findings against the licence list:</source>
        <comment>The plan has %n finding against the licence list:</comment>
        <translation>
            <numerusform>O plano tem %n ocorrência ao ser conferido com a lista de licenças:</numerusform>
            <numerusform>O plano tem %n ocorrências ao ser conferido com a lista de licenças:</numerusform>
        </translation>
    </message>
    <message>
        <source>Save it all the same?</source>
        <translation>Salvar mesmo assim?</translation>
    </message>
    <message>
        <source>Findings</source>
        <translation>Ocorrências</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salvar</translation>
    </message>
    <message>
        <source>Check Band and Raster</source>
        <translation>Verificar faixa e grade</translation>
    </message>
    <message>
        <source>Band edges</source>
        <translation>Limites da faixa</translation>
    </message>
    <message>
        <source>LOW-HIGH in MHz, such as 403-473</source>
        <translation>MÍN-MÁX em MHz, como 403-473</translation>
    </message>
    <message>
        <source>&amp;Band (MHz):</source>
        <translation>&amp;Faixa (MHz):</translation>
    </message>
    <message>
        <source>Channel raster</source>
        <translation>Grade de canais</translation>
    </message>
    <message>
        <source>&amp;Raster:</source>
        <translation>&amp;Grade:</translation>
    </message>
    <message>
        <source>Channel width</source>
        <translation>Largura do canal</translation>
    </message>
    <message>
        <source>Channel &amp;width:</source>
        <translation>&amp;Largura do canal:</translation>
    </message>
    <message>
        <source>The band is LOW-HIGH in MHz, such as 403-473.</source>
        <translation>A faixa é MÍN-MÁX em MHz, como 403-473.</translation>
    </message>
    <message>
        <source>Choose the Licence</source>
        <translation>Escolher a licença</translation>
    </message>
    <message>
        <source>%1 holds several licences. Check the plan against:</source>
        <translation>%1 contém várias licenças. Conferir o plano com:</translation>
    </message>
    <message>
        <source>In %1, &quot;%2&quot; may group thousands or mark decimals: write the band without thousands separators and its decimals with &quot;%3&quot;, such as %4.</source>
        <extracomment>%1 is the band as typed, %2 the mark in it, %3 the decimal separator, %4 an example.</extracomment>
        <translation>Em %1, &quot;%2&quot; pode agrupar milhares ou marcar as casas decimais: escreva a faixa sem separador de milhares e com &quot;%3&quot; antes das casas decimais, como %4.</translation>
    </message>
</context>
<context>
    <name>LicenceReader</name>
    <message>
        <source>the list holds no frequency</source>
        <translation>a lista não contém nenhuma frequência</translation>
    </message>
</context>
<context>
    <name>LicenceReport</name>
    <message>
        <source>%1 and %2</source>
        <extracomment>The last two of a list of what the plan is checked against; %1 may itself be a list.</extracomment>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>the licence list %1</source>
        <extracomment>Said after &quot;Plan checked against&quot;; %1 is the list&apos;s file name.</extracomment>
        <translation>a lista de licenças %1</translation>
    </message>
    <message>
        <source>the band %1 MHz</source>
        <extracomment>Said after &quot;Plan checked against&quot;; %1 is the band, as &quot;403-473&quot;.</extracomment>
        <translation>a faixa %1 MHz</translation>
    </message>
    <message>
        <source>the %1 kHz raster</source>
        <extracomment>Said after &quot;Plan checked against&quot;.</extracomment>
        <translation>a grade de %1 kHz</translation>
    </message>
    <message>
        <source>the %1 kHz channel width</source>
        <extracomment>Said after &quot;Plan checked against&quot;.</extracomment>
        <translation>a largura de canal de %1 kHz</translation>
    </message>
    <message numerus="yes">
        <source>Licence list read from %1: %n frequencies; no findings on the plan</source>
        <comment>Licence list read from %1: %n frequency; no findings on the plan</comment>
        <translation>
            <numerusform>Lista de licenças lida de %1: %n frequência; nenhuma ocorrência no plano</numerusform>
            <numerusform>Lista de licenças lida de %1: %n frequências; nenhuma ocorrência no plano</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n findings</source>
        <comment>%n finding</comment>
        <translation>
            <numerusform>%n ocorrência</numerusform>
            <numerusform>%n ocorrências</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Licence list read from %1: %n frequencies; %2 on the plan, listed in the Log</source>
        <comment>Licence list read from %1: %n frequency; %2 on the plan, listed in the Log</comment>
        <translation>
            <numerusform>Lista de licenças lida de %1: %n frequência; %2 no plano: veja o Log</numerusform>
            <numerusform>Lista de licenças lida de %1: %n frequências; %2 no plano: veja o Log</numerusform>
        </translation>
    </message>
    <message>
        <source>No licence list, band, raster or channel width to check against: the plan is not checked</source>
        <translation>Nenhuma lista de licenças, faixa, grade ou largura de canal com que conferir: o plano não foi conferido</translation>
    </message>
    <message>
        <source>Plan checked against %1: no findings</source>
        <translation>Plano conferido com %1: nenhuma ocorrência</translation>
    </message>
    <message numerus="yes">
        <source>Plan checked against %1: %n findings, listed in the Log</source>
        <comment>Plan checked against %1: %n finding, listed in the Log</comment>
        <translation>
            <numerusform>Plano conferido com %1: %n ocorrência, listada no Log</numerusform>
            <numerusform>Plano conferido com %1: %n ocorrências, listadas no Log</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Plan checked against %1: %n findings</source>
        <comment>Plan checked against %1: %n finding</comment>
        <translation>
            <numerusform>Plano conferido com %1: %n ocorrência</numerusform>
            <numerusform>Plano conferido com %1: %n ocorrências</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LicenceValues</name>
    <message>
        <source>%1 is too high for a frequency (%2 or more)</source>
        <translation>%1 é alto demais para uma frequência (%2 ou mais)</translation>
    </message>
    <message>
        <source>%1 is too high for a bandwidth (%2 or more)</source>
        <translation>%1 é alto demais para uma largura de banda (%2 ou mais)</translation>
    </message>
    <message>
        <source>%1 is not a frequency</source>
        <translation>%1 não é uma frequência</translation>
    </message>
    <message>
        <source>%1 is not a bandwidth</source>
        <translation>%1 não é uma largura de banda</translation>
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
        <translation>%1 e %2</translation>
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
        <translation>&amp;Salvar</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aju&amp;da</translation>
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
        <translation>Manual do Riri Zazoz Erozide</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Find in the manual</source>
        <translation>Localizar no manual</translation>
    </message>
    <message>
        <source>Find (Return: next, Escape: close)</source>
        <translation>Localizar (Enter: próximo, Esc: fechar)</translation>
    </message>
    <message>
        <source>This manual is in English; the program speaks the language you chose.</source>
        <translation>Este manual está em inglês; o programa fala o idioma que você escolheu.</translation>
    </message>
</context>
<context>
    <name>MemoryList</name>
    <message>
        <source>Memory %1</source>
        <translation>Memória %1</translation>
    </message>
    <message>
        <source>Memory %1 (&quot;%2&quot;)</source>
        <translation>Memória %1 (&quot;%2&quot;)</translation>
    </message>
    <message>
        <source>The Location &quot;%1&quot; is not a whole number</source>
        <translation>O valor de Location &quot;%1&quot; não é um número inteiro</translation>
    </message>
    <message>
        <source>Location %1 is given again (first on line %2)</source>
        <translation>Location %1 aparece de novo (primeira vez na linha %2)</translation>
    </message>
    <message>
        <source>%1 left out: it has no frequency</source>
        <translation>%1 omitida: não tem frequência</translation>
    </message>
    <message>
        <source>%1 MHz is %2</source>
        <translation>%1 MHz está %2</translation>
    </message>
    <message>
        <source>The frequency column &quot;%1&quot; names no unit, and %2: name its unit in the header (Hz, kHz or MHz)</source>
        <translation>A coluna de frequência &quot;%1&quot; não indica unidade, e %2: indique a unidade no cabeçalho (Hz, kHz ou MHz)</translation>
    </message>
    <message>
        <source>%1 left out: %2</source>
        <translation>%1 omitida: %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 left out: the %n channels are filled by memories with lower Locations</source>
        <comment>%1 left out: the %n channel is filled by a memory with a lower Location</comment>
        <translation>
            <numerusform>%1 omitida: %n canal já está ocupado por uma memória com Location menor</numerusform>
            <numerusform>%1 omitida: os %n canais já estão ocupados por memórias com Location menor</numerusform>
        </translation>
    </message>
    <message>
        <source>The column &quot;%1&quot; names no unit: read as MHz, as every value lies from 100 to 800 MHz</source>
        <translation>A coluna &quot;%1&quot; não indica unidade: lida em MHz, pois todos os valores estão entre 100 e 800 MHz</translation>
    </message>
    <message numerus="yes">
        <source>The columns %1 are not read: a channel holds a frequency alone</source>
        <comment>The column %1 is not read: a channel holds a frequency alone</comment>
        <translation>
            <numerusform>A coluna %1 não é lida: um canal contém apenas uma frequência</numerusform>
            <numerusform>As colunas %1 não são lidas: um canal contém apenas uma frequência</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Left out %n more memories</source>
        <comment>Left out %n more memory</comment>
        <translation>
            <numerusform>Mais %n memória omitida</numerusform>
            <numerusform>Mais %n memórias omitidas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>NumberedLines</name>
    <message numerus="yes">
        <source>the line is longer than %n characters</source>
        <comment>the line is longer than %n character</comment>
        <translation>
            <numerusform>a linha tem mais de %n caractere</numerusform>
            <numerusform>a linha tem mais de %n caracteres</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>more than %n different frequencies: choose one licence of the list</source>
        <comment>more than %n different frequency: choose one licence of the list</comment>
        <translation>
            <numerusform>mais de %n frequência diferente: escolha uma licença da lista</numerusform>
            <numerusform>mais de %n frequências diferentes: escolha uma licença da lista</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PastedCells</name>
    <message numerus="yes">
        <source>Pasted %n values from row %1</source>
        <comment>Pasted %n value from row %1</comment>
        <translation>
            <numerusform>%n valor colado a partir da linha %1</numerusform>
            <numerusform>%n valores colados a partir da linha %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n values are not a frequency from %1</source>
        <comment>%n value is not a frequency from %1</comment>
        <translation>
            <numerusform>%n valor não é uma frequência de %1</numerusform>
            <numerusform>%n valores não são frequências de %1</numerusform>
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
            <numerusform>A linha %1 tem mais de %n caractere</numerusform>
            <numerusform>A linha %1 tem mais de %n caracteres</numerusform>
        </translation>
    </message>
    <message>
        <source>The frequency %1</source>
        <translation>A frequência %1</translation>
    </message>
    <message>
        <source>The columns &quot;%1&quot; and &quot;%2&quot; say the same</source>
        <translation>As colunas &quot;%1&quot; e &quot;%2&quot; dizem o mesmo</translation>
    </message>
    <message>
        <source>The frequency column &quot;%1&quot; does not name its unit (Hz, kHz or MHz)</source>
        <translation>A coluna de frequência &quot;%1&quot; não indica a unidade (Hz, kHz ou MHz)</translation>
    </message>
    <message>
        <source>The header has no column &quot;%1&quot; (%2)</source>
        <translation>O cabeçalho não tem a coluna &quot;%1&quot; (%2)</translation>
    </message>
    <message>
        <source>The row has more fields than the header (&quot;%1&quot;; a decimal comma in a table separated by commas?)</source>
        <translation>A linha tem mais campos que o cabeçalho (&quot;%1&quot;; uma vírgula decimal numa tabela separada por vírgulas?)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a bank (L, M or H)</source>
        <translation>&quot;%1&quot; não é um banco (L, M ou H)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a channel number (1 to 9)</source>
        <translation>&quot;%1&quot; não é um número de canal (1 a 9)</translation>
    </message>
    <message>
        <source>Channel %1 is given again (first on line %2)</source>
        <translation>Canal %1 repetido (primeira vez na linha %2)</translation>
    </message>
    <message>
        <source>Channel %1: %2 MHz is %3</source>
        <translation>Canal %1: %2 MHz está %3</translation>
    </message>
    <message>
        <source>A quoted field is not closed</source>
        <translation>Um campo entre aspas não foi fechado</translation>
    </message>
    <message>
        <source>The file has no header row (%1)</source>
        <translation>O arquivo não tem linha de cabeçalho (%1)</translation>
    </message>
</context>
<context>
    <name>PlanDocument</name>
    <message>
        <source>Open From Frequency List File</source>
        <translation>Abrir arquivo de lista de frequências</translation>
    </message>
    <message>
        <source>Open</source>
        <comment>the name of an undo step</comment>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>The read of %1 stopped at line %2: %3</source>
        <translation>A leitura de %1 parou na linha %2: %3</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Não é possível ler %1: %2</translation>
    </message>
    <message>
        <source>A Save of this plan writes it otherwise than %1 holds it:</source>
        <translation>Ao salvar, este plano será gravado de forma diferente de como está em %1:</translation>
    </message>
    <message>
        <source>Save to Frequency List File</source>
        <translation>Salvar no arquivo de lista de frequências</translation>
    </message>
    <message>
        <source>Save</source>
        <comment>the name of an undo step</comment>
        <translation>Salvar</translation>
    </message>
</context>
<context>
    <name>PlanSheet</name>
    <message>
        <source>The file changed while its sheet was made</source>
        <translation>O arquivo mudou enquanto sua folha era gerada</translation>
    </message>
    <message>
        <source>Bank %1</source>
        <translation>Banco %1</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(nenhuma)</translation>
    </message>
    <message>
        <source>No licence list loaded.</source>
        <translation>Nenhuma lista de licenças carregada.</translation>
    </message>
    <message>
        <source>No findings.</source>
        <translation>Nenhuma ocorrência.</translation>
    </message>
    <message>
        <source>page %1 of %2</source>
        <translation>página %1 de %2</translation>
    </message>
    <message>
        <source>Continued on page 2.</source>
        <translation>Continua na página 2.</translation>
    </message>
    <message>
        <source>Continued on pages 2 and 3.</source>
        <translation>Continua nas páginas 2 e 3.</translation>
    </message>
    <message>
        <source>Continued on pages 2 to %1.</source>
        <translation>Continua nas páginas 2 a %1.</translation>
    </message>
    <message>
        <source>Channel plan</source>
        <translation>Plano de canais</translation>
    </message>
    <message>
        <source>UHF data radio, 27 channels as the receiver takes them from the file</source>
        <translation>Rádio de dados UHF, 27 canais como o receptor os lê do arquivo</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Pasta</translation>
    </message>
    <message>
        <source>Printed</source>
        <translation>Impresso em</translation>
    </message>
    <message>
        <source>Licence check</source>
        <translation>Verificação da licença</translation>
    </message>
    <message>
        <source>SHA-256 of the file</source>
        <translation>SHA-256 do arquivo</translation>
    </message>
    <message>
        <source>Checked against the receiver by: ______________________    Date: ____________</source>
        <translation>Conferido no receptor por: ______________________    Data: ____________</translation>
    </message>
    <message>
        <source>Licence check, continued</source>
        <translation>Verificação da licença (continuação)</translation>
    </message>
    <message>
        <source>Channel plan %1</source>
        <translation>Plano de canais %1</translation>
    </message>
</context>
<context>
    <name>PlanVersions</name>
    <message>
        <source>%1 is saved, but its earlier version could not be kept: %2</source>
        <translation>%1 foi salvo, mas não foi possível guardar a versão anterior: %2</translation>
    </message>
    <message>
        <source>%1 has no kept version %2.</source>
        <translation>%1 não tem versão %2 guardada.</translation>
    </message>
    <message>
        <source>Version %2 of %1 is missing or no longer matches its SHA-256.</source>
        <translation>A versão %2 de %1 está faltando ou não corresponde mais ao seu SHA-256.</translation>
    </message>
    <message>
        <source>The user&apos;s data folder is unknown</source>
        <translation>A pasta de dados do usuário é desconhecida</translation>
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
        <translation>%1 não é lido como número aqui: %2</translation>
    </message>
    <message>
        <source>%1 reads as %2 here: %3</source>
        <translation>%1 é lido como %2 aqui: %3</translation>
    </message>
</context>
<context>
    <name>ReceiverChannels</name>
    <message>
        <source>(none)</source>
        <translation>(nenhuma)</translation>
    </message>
</context>
<context>
    <name>RowWarning</name>
    <message>
        <source>not a number</source>
        <translation>não é um número</translation>
    </message>
    <message>
        <source>read as its leading number</source>
        <translation>lido como o número inicial</translation>
    </message>
    <message>
        <source>rounded to four decimals</source>
        <translation>arredondado para quatro casas decimais</translation>
    </message>
    <message>
        <source>%1 is written as %2: the frequency list file keeps four decimals</source>
        <translation>%1 é gravado como %2: o arquivo de lista de frequências guarda quatro casas decimais</translation>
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
        <translation>fora do intervalo dos canais, que vai de %1</translation>
    </message>
    <message>
        <source>outside %1, the import&apos;s range</source>
        <translation>fora do intervalo da importação, que vai de %1</translation>
    </message>
</context>
<context>
    <name>Rze</name>
    <message>
        <source>Out of memory.</source>
        <translation>Memória insuficiente.</translation>
    </message>
    <message>
        <source>Unexpected error.</source>
        <translation>Erro inesperado.</translation>
    </message>
</context>
<context>
    <name>RzeCheck</name>
    <message>
        <source>empty line, skipped</source>
        <translation>linha vazia, ignorada</translation>
    </message>
    <message>
        <source>comment, skipped</source>
        <translation>comentário, ignorado</translation>
    </message>
    <message>
        <source>names no channel from L1 to H9, line ignored</source>
        <translation>não indica nenhum canal de L1 a H9, linha ignorada</translation>
    </message>
    <message>
        <source>%1 not set: the channel flag is not &quot;A&quot;</source>
        <translation>%1 não definido: o indicador do canal não é &quot;A&quot;</translation>
    </message>
    <message>
        <source>%1 not set: the frequency is %2</source>
        <translation>%1 não definido: a frequência está %2</translation>
    </message>
    <message>
        <source>sets %1 to %2</source>
        <translation>define %1 como %2</translation>
    </message>
    <message>
        <source>sets %1 to %2, replacing %3 of line %4</source>
        <translation>define %1 como %2, substituindo %3 da linha %4</translation>
    </message>
    <message>
        <source>lines that end in a carriage return alone run together here and are read as this one line</source>
        <translation>linhas que terminam só com retorno de carro se juntam aqui e são lidas como esta única linha</translation>
    </message>
    <message numerus="yes">
        <source>%n channels are set, 18 or fewer: the editor lists bank M before bank L, as its Save writes them</source>
        <comment>%n channel is set, 18 or fewer: the editor lists bank M before bank L, as its Save writes them</comment>
        <translation>
            <numerusform>%n canal definido, 18 ou menos: o editor lista o banco M antes do banco L, na ordem em que os grava ao salvar</numerusform>
            <numerusform>%n canais definidos, 18 ou menos: o editor lista o banco M antes do banco L, na ordem em que os grava ao salvar</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n channels set</source>
        <comment>%n channel set</comment>
        <translation>
            <numerusform>%n canal definido</numerusform>
            <numerusform>%n canais definidos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n channels set, read ended by an error</source>
        <comment>%n channel set, read ended by an error</comment>
        <translation>
            <numerusform>%n canal definido, leitura interrompida por um erro</numerusform>
            <numerusform>%n canais definidos, leitura interrompida por um erro</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n channels set (%1)</source>
        <comment>%n channel set (%1)</comment>
        <translation>
            <numerusform>%n canal definido (%1)</numerusform>
            <numerusform>%n canais definidos (%1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n channels set (%1), read ended by an error</source>
        <comment>%n channel set (%1), read ended by an error</comment>
        <translation>
            <numerusform>%n canal definido (%1), leitura interrompida por um erro</numerusform>
            <numerusform>%n canais definidos (%1), leitura interrompida por um erro</numerusform>
        </translation>
    </message>
    <message>
        <source>error: %1</source>
        <translation>erro: %1</translation>
    </message>
    <message>
        <source>Choose one with %1 and its licence number, call sign or licensee.</source>
        <translation>Escolha uma com %1 e o número da licença, o indicativo de chamada ou o titular.</translation>
    </message>
    <message>
        <source>the line does not name its channel as L1 to H9 do: it is read as %1</source>
        <translation>a linha não indica seu canal como L1 a H9: ela é lida como %1</translation>
    </message>
</context>
<context>
    <name>RzeFiles</name>
    <message>
        <source>standard input</source>
        <translation>entrada padrão</translation>
    </message>
    <message>
        <source>standard output</source>
        <translation>saída padrão</translation>
    </message>
</context>
<context>
    <name>RzeHelp</name>
    <message>
        <source>print the channel table that opening FILE gives</source>
        <translation>mostra a tabela de canais obtida ao abrir FILE</translation>
    </message>
    <message>
        <source>open IN and save it to OUT as the editor does</source>
        <translation>abre IN e o salva em OUT como o editor faz</translation>
    </message>
    <message>
        <source>save the USA Standard preset to OUT</source>
        <translation>salva a predefinição Padrão EUA em OUT</translation>
    </message>
    <message>
        <source>import numbers from standard input and save them to OUT</source>
        <translation>importa números da entrada padrão e os salva em OUT</translation>
    </message>
    <message>
        <source>say what the reader does with every line of each FILE</source>
        <translation>diz o que a leitura faz com cada linha de cada FILE</translation>
    </message>
    <message>
        <source>list the channels that differ between the plans A and B as a receiver takes them (exit 0 equal, 1 different, 2 trouble)</source>
        <translation>lista os canais que diferem entre os planos A e B como um receptor os lê (saída 0: iguais, 1: diferentes, 2: problema)</translation>
    </message>
    <message>
        <source>write the channels of PLAN to OUT as CSV (bank,channel,frequency_mhz)</source>
        <translation>grava os canais de PLAN em OUT como CSV (bank,channel,frequency_mhz)</translation>
    </message>
    <message>
        <source>open the CSV table IN as a plan and save it to OUT</source>
        <translation>abre a tabela CSV IN como plano e a salva em OUT</translation>
    </message>
    <message>
        <source>write the printed sheet of PLAN (channels, SHA-256, and the findings of the check with the options of check) to OUT as PDF</source>
        <translation>grava a folha do plano PLAN (canais, SHA-256 e as ocorrências da verificação com as opções de check) em OUT como PDF</translation>
    </message>
    <message>
        <source>check each PLAN against a licence list, band edges (MHz) and a channel raster (kHz); --band and --raster also work without --licence</source>
        <translation>confere cada PLAN com uma lista de licenças, limites da faixa (MHz) e uma grade de canais (kHz); --band e --raster também funcionam sem --licence</translation>
    </message>
    <message>
        <source>show this help</source>
        <translation>mostra esta ajuda</translation>
    </message>
    <message>
        <source>show the program&apos;s version</source>
        <translation>mostra a versão do programa</translation>
    </message>
    <message>
        <source>Usage:</source>
        <translation>Uso:</translation>
    </message>
    <message>
        <source>An OUT of &quot;-&quot; is standard output.</source>
        <translation>OUT igual a &quot;-&quot; é a saída padrão.</translation>
    </message>
    <message>
        <source>list the earlier versions of PLAN that saving over it kept, newest first</source>
        <translation>lista as versões anteriores de PLAN guardadas ao salvar por cima, a mais recente primeiro</translation>
    </message>
    <message>
        <source>write version N of PLAN, as the list numbers it, to OUT</source>
        <translation>grava em OUT a versão N de PLAN, numerada como na lista</translation>
    </message>
</context>
<context>
    <name>RzeImport</name>
    <message>
        <source>left out number %1 &quot;%2&quot;: %3</source>
        <translation>omitido o número nº %1 &quot;%2&quot;: %3</translation>
    </message>
    <message numerus="yes">
        <source>left out %n more numbers</source>
        <comment>left out %n more number</comment>
        <translation>
            <numerusform>mais %n número omitido</numerusform>
            <numerusform>mais %n números omitidos</numerusform>
        </translation>
    </message>
    <message>
        <source>no channel to write; %1 left as it was.</source>
        <translation>nenhum canal para gravar; %1 ficou como estava.</translation>
    </message>
    <message>
        <source>changed on saving: %1</source>
        <translation>alterado ao salvar: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n texts were split at a comma between digits; nothing written, %1 left as it was.</source>
        <comment>%n text was split at a comma between digits; nothing written, %1 left as it was.</comment>
        <translation>
            <numerusform>%n texto foi dividido numa vírgula entre algarismos; nada foi gravado, %1 ficou como estava.</numerusform>
            <numerusform>%n textos foram divididos numa vírgula entre algarismos; nada foi gravado, %1 ficou como estava.</numerusform>
        </translation>
    </message>
    <message>
        <source>a NUL byte ends the text here and what follows it was not read; nothing written, %1 left as it was.</source>
        <translation>um byte NUL encerra o texto aqui e o que vem depois dele não foi lido; nada foi gravado, %1 ficou como estava.</translation>
    </message>
</context>
<context>
    <name>RzeSave</name>
    <message>
        <source>%1 was not written: the plan could not be read to its end.</source>
        <translation>%1 não foi gravado: o plano não pôde ser lido até o fim.</translation>
    </message>
</context>
<context>
    <name>RzeSheet</name>
    <message>
        <source>%1: not available: this rze was built without Qt, which lays out the page.</source>
        <translation>%1: indisponível: este rze foi compilado sem o Qt, que faz o layout da página.</translation>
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
        <translation>%1 precisa de um valor</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 ou %2</translation>
    </message>
    <message>
        <source>%1 takes %2 (kHz)</source>
        <translation>%1 aceita %2 (kHz)</translation>
    </message>
    <message>
        <source>%1 edge %2 MHz is too high (%3 or more)</source>
        <translation>o limite %2 MHz de %1 é alto demais (%3 ou mais)</translation>
    </message>
    <message>
        <source>%1 takes %2 in MHz, such as 403-473</source>
        <translation>%1 aceita %2 em MHz, como 403-473</translation>
    </message>
    <message>
        <source>%1 and %2 need %3</source>
        <translation>%1 e %2 precisam de %3</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>comando desconhecido &apos;%1&apos;</translation>
    </message>
    <message>
        <source>missing command</source>
        <translation>falta o comando</translation>
    </message>
    <message>
        <source>Try &apos;rze --help&apos;.</source>
        <translation>Experimente &apos;rze --help&apos;.</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>%1 needs at least one %2</source>
        <translation>%1 precisa de pelo menos um %2</translation>
    </message>
    <message>
        <source>%1 needs %2</source>
        <translation>%1 precisa de %2</translation>
    </message>
    <message>
        <source>%1 takes no operand, not &apos;%2&apos;</source>
        <translation>%1 não aceita operandos, mas recebeu &apos;%2&apos;</translation>
    </message>
    <message>
        <source>%1 takes only %2, not &apos;%3&apos;</source>
        <translation>%1 aceita apenas %2, mas recebeu &apos;%3&apos;</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>opção desconhecida &apos;%1&apos;</translation>
    </message>
    <message>
        <source>%1: PLAN &apos;%2&apos; and OUT &apos;%3&apos; are the same file, which %1 would replace</source>
        <translation>%1: PLAN &apos;%2&apos; e OUT &apos;%3&apos; são o mesmo arquivo, que %1 substituiria</translation>
    </message>
    <message>
        <source>%1 takes the number of a version as listed, not &apos;%2&apos;</source>
        <translation>%1 espera o número de uma versão como a lista o mostra, não &apos;%2&apos;</translation>
    </message>
</context>
<context>
    <name>RzeVersions</name>
    <message>
        <source>No earlier version of %1 is kept.</source>
        <translation>Nenhuma versão anterior de %1 está guardada.</translation>
    </message>
    <message numerus="yes">
        <source>%1  %2  %n bytes  SHA-256 %3  program version %4</source>
        <comment>%1  %2  %n byte  SHA-256 %3  program version %4</comment>
        <translation>
            <numerusform>%1  %2  %n byte  SHA-256 %3  versão do programa %4</numerusform>
            <numerusform>%1  %2  %n bytes  SHA-256 %3  versão do programa %4</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SaveAccount</name>
    <message>
        <source>%1 %2 will be written as %3 %4: the frequency list file keeps four decimals.</source>
        <translation>%1 %2 será gravado como %3 %4: o arquivo de lista de frequências guarda quatro casas decimais.</translation>
    </message>
    <message>
        <source>%1 %2 will be written as %3.</source>
        <translation>%1 %2 será gravado como %3.</translation>
    </message>
    <message>
        <source>%1 %2 will be written as %3: the frequency list file keeps four decimals.</source>
        <translation>%1 %2 será gravado como %3: o arquivo de lista de frequências guarda quatro casas decimais.</translation>
    </message>
    <message>
        <source>%1 is set twice in the file: line %2&apos;s %3 replaced line %4&apos;s %5.</source>
        <translation>%1 é definido duas vezes no arquivo: %3, da linha %2, substituiu %5, da linha %4.</translation>
    </message>
    <message numerus="yes">
        <source>%1 is set %n times in the file: line %2&apos;s %3 replaced the others, line %4&apos;s %5 first.</source>
        <comment>%1 is set %n time in the file: line %2&apos;s %3 replaced the others, line %4&apos;s %5 first.</comment>
        <translation>
            <numerusform>%1 é definido %n vez no arquivo: %3, da linha %2, substituiu os outros; o primeiro foi %5, da linha %4.</numerusform>
            <numerusform>%1 é definido %n vezes no arquivo: %3, da linha %2, substituiu os outros; o primeiro foi %5, da linha %4.</numerusform>
        </translation>
    </message>
    <message>
        <source>Line %1 of the file holds lines that end in a carriage return alone: they were read as one line, and only its first channel was set.</source>
        <translation>A linha %1 do arquivo contém linhas que terminam só com retorno de carro: foram lidas como uma única linha, e só o primeiro canal dela foi definido.</translation>
    </message>
    <message>
        <source>row %1 &quot;%2&quot; (%3)</source>
        <translation>linha %1 &quot;%2&quot; (%3)</translation>
    </message>
    <message>
        <source>row %1 &quot;%2&quot; written as %3</source>
        <translation>linha %1 &quot;%2&quot; gravada como %3</translation>
    </message>
    <message>
        <source>%1 would be written as %2</source>
        <translation>ao salvar, %1 seria gravado como %2</translation>
    </message>
    <message>
        <source>%1 is now written as %2</source>
        <translation>%1 agora é gravado como %2</translation>
    </message>
    <message>
        <source>%1 are now written as %2</source>
        <translation>%1 agora são gravados como %2</translation>
    </message>
    <message>
        <source>line %1 &quot;%2&quot; is a comment: Save does not write it again</source>
        <translation>a linha %1 &quot;%2&quot; é um comentário: Salvar não a grava de novo</translation>
    </message>
    <message>
        <source>line %1 &quot;%2&quot; does not set %3, its flag is not &quot;A&quot;: Save does not write it again</source>
        <translation>a linha %1 &quot;%2&quot; não define %3, seu indicador não é &quot;A&quot;: Salvar não a grava de novo</translation>
    </message>
    <message>
        <source>line %1 &quot;%2&quot; names no channel: Save does not write it again</source>
        <translation>a linha %1 &quot;%2&quot; não indica nenhum canal: Salvar não a grava de novo</translation>
    </message>
    <message>
        <source>line %1 &quot;%2&quot; does not set %3, its frequency is outside %4: Save does not write it again</source>
        <translation>a linha %1 &quot;%2&quot; não define %3, sua frequência está fora de %4: Salvar não a grava de novo</translation>
    </message>
    <message>
        <source>line %1 &quot;%2&quot; is read as %3: Save does not write its name again</source>
        <translation>a linha %1 &quot;%2&quot; é lida como %3: Salvar não grava seu nome de novo</translation>
    </message>
    <message numerus="yes">
        <source>and %n more lines of this kind</source>
        <comment>and %n more line of this kind</comment>
        <translation>
            <numerusform>e mais %n linha deste tipo</numerusform>
            <numerusform>e mais %n linhas deste tipo</numerusform>
        </translation>
    </message>
    <message>
        <source>The read stopped at line %1: what the file holds from there on was not read, and Save does not write it.</source>
        <translation>A leitura parou na linha %1: o que o arquivo contém dali em diante não foi lido, e Salvar não o grava.</translation>
    </message>
    <message numerus="yes">
        <source>The read stopped at line %1: %2, which the file sets from there on, were not read, and Save does not write them.</source>
        <comment>The read stopped at line %1: %2, which the file sets from there on, was not read, and Save does not write it.</comment>
        <translation>
            <numerusform>A leitura parou na linha %1: %2, que o arquivo define dali em diante, não foi lido, e Salvar não o grava.</numerusform>
            <numerusform>A leitura parou na linha %1: %2, que o arquivo define dali em diante, não foram lidos, e Salvar não os grava.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, &quot;%2&quot;, is left out: %3.</source>
        <translation>%1, &quot;%2&quot;, é omitida: %3.</translation>
    </message>
    <message>
        <source>%1, &quot;%2&quot;, will be written as %3 %4: %5.</source>
        <translation>%1, &quot;%2&quot;, será gravada como %3 %4: %5.</translation>
    </message>
    <message>
        <source>%1, &quot;%2&quot;, will be written as %3 %4: the frequency list file keeps four decimals.</source>
        <translation>%1, &quot;%2&quot;, será gravada como %3 %4: o arquivo de lista de frequências guarda quatro casas decimais.</translation>
    </message>
    <message>
        <source>%1&apos;s %2 will be written as %3, not %4: rows left out above it move it up.</source>
        <translation>%2 da %1 será gravado como %3, não como %4: as linhas omitidas acima o fazem subir.</translation>
    </message>
    <message>
        <source>After Save, the table is packed: the rows left out are removed and the rows below them move up.</source>
        <translation>Depois de salvar, a tabela é compactada: as linhas omitidas são removidas e as linhas abaixo sobem.</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>Não foi possível gravar em %1</translation>
    </message>
</context>
<context>
    <name>ShortReading</name>
    <message>
        <source>write one number, with &quot;%1&quot; before its decimals</source>
        <translation>escreva um único número, com &quot;%1&quot; antes das casas decimais</translation>
    </message>
    <message>
        <source>write %1</source>
        <translation>escreva %1</translation>
    </message>
</context>
<context>
    <name>TableClipboard</name>
    <message>
        <source>Paste</source>
        <translation>Colar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;olar</translation>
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
        <translation>o registro não tem o campo %1 (%2)</translation>
    </message>
    <message>
        <source>record type</source>
        <translation>tipo de registro</translation>
    </message>
    <message>
        <source>record type %1 is neither FR nor EM</source>
        <translation>o tipo de registro %1 não é FR nem EM</translation>
    </message>
    <message>
        <source>call sign</source>
        <translation>indicativo de chamada</translation>
    </message>
    <message>
        <source>%1 (frequency_assigned)</source>
        <translation>%1 (frequency_assigned)</translation>
    </message>
    <message>
        <source>%1 is not an emission designator</source>
        <translation>%1 não é uma designação de emissão</translation>
    </message>
    <message>
        <source>no frequency record of call sign %1</source>
        <translation>nenhum registro de frequência do indicativo de chamada %1</translation>
    </message>
</context>
<context>
    <name>UnsavedChangesQuestion</name>
    <message>
        <source>The channel plan has changes that are not saved.</source>
        <translation>O plano de canais tem alterações não salvas.</translation>
    </message>
    <message>
        <source>Save them?</source>
        <translation>Salvar as alterações?</translation>
    </message>
    <message>
        <source>Save them to %1?</source>
        <translation>Salvar as alterações em %1?</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salvar</translation>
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
            <numerusform>A leitura de %1 parou na linha %2 após %n canal: o restante do arquivo não está na tabela.</numerusform>
            <numerusform>A leitura de %1 parou na linha %2 após %n canais: o restante do arquivo não está na tabela.</numerusform>
        </translation>
    </message>
    <message>
        <source>Replace the whole file with the table?</source>
        <translation>Substituir o arquivo inteiro pela tabela?</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Substituir</translation>
    </message>
    <message>
        <source>The file Save writes will not hold the plan exactly as shown:</source>
        <translation>O arquivo gravado ao salvar não terá o plano exatamente como mostrado:</translation>
    </message>
    <message>
        <source>What Save changes</source>
        <translation>O que muda ao salvar</translation>
    </message>
    <message>
        <source>Save it all the same?</source>
        <translation>Salvar mesmo assim?</translation>
    </message>
    <message>
        <source>The plan sheet shows the plan as its file holds it, and the table has changes that are not saved.</source>
        <translation>A folha do plano mostra o plano como está no arquivo, e a tabela tem alterações não salvas.</translation>
    </message>
    <message>
        <source>Save them first?</source>
        <translation>Salvar as alterações antes?</translation>
    </message>
    <message>
        <source>Save them to %1 first?</source>
        <translation>Salvar as alterações em %1 antes?</translation>
    </message>
    <message>
        <source>%1 did not exist when the table was filled, and it exists now: the table does not show what the file holds.</source>
        <translation>%1 não existia quando a tabela foi preenchida, e existe agora: a tabela não mostra o que o arquivo contém.</translation>
    </message>
    <message>
        <source>Close without saving the settings? The window&apos;s place and size and the name of the current file are then not kept for the next start.</source>
        <translation>Fechar sem salvar as configurações? A posição e o tamanho da janela e o nome do arquivo atual não serão mantidos para o próximo início.</translation>
    </message>
    <message>
        <source>Close &amp;without saving settings</source>
        <translation>Fechar &amp;sem salvar as configurações</translation>
    </message>
    <message>
        <source>%1 has changed on disk since the table was read from it or saved to it: the table does not show what the file holds now.</source>
        <translation>%1 foi alterado no disco desde que a tabela foi lida dele ou salva nele: a tabela não mostra o que o arquivo contém agora.</translation>
    </message>
</context>
<context>
    <name>VersionCommands</name>
    <message>
        <source>V&amp;ersions...</source>
        <translation>&amp;Histórico de versões...</translation>
    </message>
    <message>
        <source>Version %1 of %2 cannot be read: %3</source>
        <translation>Não é possível ler a versão %1 de %2: %3</translation>
    </message>
    <message>
        <source>The same channels as the table</source>
        <translation>Os mesmos canais que a tabela</translation>
    </message>
    <message>
        <source>The table is not saved as a file yet, so no earlier version of it is kept.</source>
        <translation>A tabela ainda não foi salva como arquivo, portanto nenhuma versão anterior dela está guardada.</translation>
    </message>
    <message>
        <source>version %1 of %2</source>
        <translation>%2, versão %1</translation>
    </message>
    <message>
        <source>Restore Version %1</source>
        <translation>Restaurar a versão %1</translation>
    </message>
    <message>
        <source>Version %1 of %2 restored into the table; Undo takes it back</source>
        <translation>Versão %1 de %2 restaurada na tabela; Desfazer reverte isso</translation>
    </message>
</context>
<context>
    <name>VersionInfo</name>
    <message>
        <source>Ver: %1</source>
        <translation>Versão: %1</translation>
    </message>
</context>
<context>
    <name>WindowParts</name>
    <message>
        <source>Frequency</source>
        <translation>Frequências</translation>
    </message>
    <message>
        <source>Channel plan</source>
        <translation>Plano de canais</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Log</translation>
    </message>
    <message>
        <source>Activity log</source>
        <translation>Log de atividades</translation>
    </message>
    <message>
        <source>Vessik logo</source>
        <translation>Logotipo da Vessik</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Páginas</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Size grip</source>
        <translation>Alça de redimensionamento</translation>
    </message>
    <message>
        <source>Status line</source>
        <translation>Barra de status</translation>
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
        <translation>Canal %1 (%2 no arquivo)</translation>
    </message>
    <message>
        <source>Invalid: %1</source>
        <translation>Inválido: %1</translation>
    </message>
    <message>
        <source>Saved as</source>
        <translation>Salvo como</translation>
    </message>
    <message>
        <source>The channel under which Save writes the row, as the receiver names it; empty for a row Save leaves out</source>
        <translation>O canal em que a linha é gravada ao salvar, como o receptor o nomeia; vazio para uma linha omitida ao salvar</translation>
    </message>
    <message numerus="yes">
        <source>%1 hold numbers the import split from one text at a comma: %2</source>
        <comment>%1 holds a number the import split from a text at a comma: %2</comment>
        <translation>
            <numerusform>%1 contém um número que a importação dividiu de um texto numa vírgula: %2</numerusform>
            <numerusform>%1 contêm números que a importação dividiu de um mesmo texto numa vírgula: %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>rze::LicenceChecking</name>
    <message>
        <source>&amp;Licence List...</source>
        <translation>&amp;Lista de licenças...</translation>
    </message>
    <message>
        <source>Check &amp;Band and Raster...</source>
        <translation>&amp;Verificar faixa e grade...</translation>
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
            <numerusform>Lista de licenças lida de %1: %n frequência</numerusform>
            <numerusform>Lista de licenças lida de %1: %n frequências</numerusform>
        </translation>
    </message>
    <message>
        <source>Open Licence List</source>
        <translation>Abrir lista de licenças</translation>
    </message>
    <message>
        <source>Licence lists</source>
        <translation>Listas de licenças</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Todos os arquivos</translation>
    </message>
    <message>
        <source>Licence list not read: %1</source>
        <translation>Lista de licenças não lida: %1</translation>
    </message>
    <message>
        <source>Saved %1: %2, no findings</source>
        <translation>%1 salvo: %2, nenhuma ocorrência</translation>
    </message>
    <message numerus="yes">
        <source>Saved %1 with the %n findings listed above: %2</source>
        <comment>Saved %1 with the %n finding listed above: %2</comment>
        <translation>
            <numerusform>%1 salvo com %n ocorrência, listada acima: %2</numerusform>
            <numerusform>%1 salvo com as %n ocorrências listadas acima: %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Saved %1 with %n findings: %2</source>
        <comment>Saved %1 with %n finding: %2</comment>
        <translation>
            <numerusform>%1 salvo com %n ocorrência: %2</numerusform>
            <numerusform>%1 salvo com %n ocorrências: %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Not checked against the licence: %1 could not be read (%2)</source>
        <translation>Não conferido com a licença: não foi possível ler %1 (%2)</translation>
    </message>
    <message>
        <source>The plan was not checked against the licence: %1 could not be read (%2).</source>
        <translation>O plano não foi conferido com a licença: não foi possível ler %1 (%2).</translation>
    </message>
    <message>
        <source>%1 (%2: %3)</source>
        <extracomment>The summary of the check, the licence list&apos;s file name, then the licence of the list it was checked against (&quot;Us Survey Ltd, licence 1000001&quot;).</extracomment>
        <translation>%1 (%2: %3)</translation>
    </message>
    <message>
        <source>no licence of the list was chosen</source>
        <translation>nenhuma licença da lista foi escolhida</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>linha %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>The plan has %n findings against the band or raster:</source>
        <comment>The plan has %n finding against the band or raster:</comment>
        <translation>
            <numerusform>O plano tem %n ocorrência ao ser conferido com a faixa ou a grade:</numerusform>
            <numerusform>O plano tem %n ocorrências ao ser conferido com a faixa ou a grade:</numerusform>
        </translation>
    </message>
    <message>
        <source>Saved %1 without the licence check: %2 could not be read (%3)</source>
        <translation>%1 salvo sem a verificação da licença: não foi possível ler %2 (%3)</translation>
    </message>
</context>
<context>
    <name>rze::PlanFileCommands</name>
    <message>
        <source>CSV Files</source>
        <translation>Arquivos CSV</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Todos os arquivos</translation>
    </message>
    <message>
        <source>Co&amp;mpare With File...</source>
        <translation>Co&amp;mparar com arquivo...</translation>
    </message>
    <message>
        <source>Export &amp;CSV...</source>
        <translation>&amp;Exportar CSV...</translation>
    </message>
    <message>
        <source>Import CS&amp;V...</source>
        <translation>Importar CS&amp;V...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>Im&amp;primir...</translation>
    </message>
    <message>
        <source>Export P&amp;DF...</source>
        <translation>Exportar P&amp;DF...</translation>
    </message>
    <message>
        <source>Compare With Frequency List File</source>
        <translation>Comparar com arquivo de lista de frequências</translation>
    </message>
    <message numerus="yes">
        <source>Compared the table (as it would be saved) with %1: %n channels differ</source>
        <comment>Compared the table (as it would be saved) with %1: %n channel differs</comment>
        <translation>
            <numerusform>Tabela (como seria salva) comparada com %1: %n canal difere</numerusform>
            <numerusform>Tabela (como seria salva) comparada com %1: %n canais diferem</numerusform>
        </translation>
    </message>
    <message>
        <source>Differs from the file: %1</source>
        <translation>Difere do arquivo: %1</translation>
    </message>
    <message>
        <source>The table gives the same channels as %1</source>
        <translation>A tabela produz os mesmos canais que %1</translation>
    </message>
    <message numerus="yes">
        <source>%n channels differ from %1: see the Log</source>
        <comment>%n channel differs from %1: see the Log</comment>
        <translation>
            <numerusform>%n canal difere de %1: veja o Log</numerusform>
            <numerusform>%n canais diferem de %1: veja o Log</numerusform>
        </translation>
    </message>
    <message>
        <source>Export Channels as CSV</source>
        <translation>Exportar canais como CSV</translation>
    </message>
    <message>
        <source>Export channels to %1</source>
        <translation>Exportando canais para %1</translation>
    </message>
    <message>
        <source>Channels exported to %1</source>
        <translation>Canais exportados para %1</translation>
    </message>
    <message>
        <source>Import Channels from CSV</source>
        <translation>Importar canais de CSV</translation>
    </message>
    <message>
        <source>Line %1 of %2: %3</source>
        <translation>Linha %1 de %2: %3</translation>
    </message>
    <message>
        <source>Import CSV</source>
        <translation>Importar CSV</translation>
    </message>
    <message>
        <source>Channels imported from %1</source>
        <translation>Canais importados de %1</translation>
    </message>
    <message>
        <source>Imported %1 as a table of memories:</source>
        <translation>%1 importado como tabela de memórias:</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Linha %1: %2</translation>
    </message>
    <message>
        <source>Channels imported from %1; see the Log for how the table was read</source>
        <translation>Canais importados de %1; veja no Log como a tabela foi lida</translation>
    </message>
    <message numerus="yes">
        <source>Imported %1: saving the table gives %n channels otherwise than the CSV table:</source>
        <comment>Imported %1: saving the table gives %n channel otherwise than the CSV table:</comment>
        <translation>
            <numerusform>%1 importado: ao salvar, a tabela grava %n canal de forma diferente da tabela CSV:</numerusform>
            <numerusform>%1 importado: ao salvar, a tabela grava %n canais de forma diferente da tabela CSV:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Imported %1: %2; saving the table gives %n channels otherwise than the CSV table:</source>
        <comment>Imported %1: %2; saving the table gives %n channel otherwise than the CSV table:</comment>
        <translation>
            <numerusform>%1 importado: %2; ao salvar, a tabela grava %n canal de forma diferente da tabela CSV:</numerusform>
            <numerusform>%1 importado: %2; ao salvar, a tabela grava %n canais de forma diferente da tabela CSV:</numerusform>
        </translation>
    </message>
    <message>
        <source>Channels imported from %1; some are placed otherwise: see the Log</source>
        <translation>Canais importados de %1; alguns foram colocados em outra posição: veja o Log</translation>
    </message>
    <message>
        <source>Channel plan %1</source>
        <translation>Plano de canais %1</translation>
    </message>
    <message>
        <source>Print Plan Sheet</source>
        <translation>Imprimir folha do plano</translation>
    </message>
    <message>
        <source>Export Plan Sheet as PDF</source>
        <translation>Exportar folha do plano como PDF</translation>
    </message>
    <message>
        <source>PDF Files</source>
        <translation>Arquivos PDF</translation>
    </message>
    <message>
        <source>Plan sheet saved to %1</source>
        <translation>Folha do plano salva em %1</translation>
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
        <translation>Os arquivos recentes não foram memorizados: não foi possível gravar em %1</translation>
    </message>
</context>
<context>
    <name>rze::TableHistory</name>
    <message>
        <source>Typing</source>
        <comment>the name of an undo step</comment>
        <translation>Digitação</translation>
    </message>
    <message>
        <source>Escape</source>
        <comment>the name of an undo step</comment>
        <translation>Descarte com Esc</translation>
    </message>
</context>
<context>
    <name>rze::TfRiri_UHF_Radio</name>
    <message>
        <source>Initializing...</source>
        <translation>Inicializando...</translation>
    </message>
    <message>
        <source>Reading configuration from %1</source>
        <translation>Lendo a configuração de %1</translation>
    </message>
    <message>
        <source>Ready...</source>
        <translation>Pronto...</translation>
    </message>
    <message>
        <source>The current file&apos;s name cannot be stored in the settings; the default name is stored instead</source>
        <translation>O nome do arquivo atual não pode ser guardado nas configurações; o nome padrão foi guardado no lugar</translation>
    </message>
    <message>
        <source>%1 not found: the USA Standard preset is shown</source>
        <translation>%1 não encontrado: a predefinição Padrão EUA é exibida</translation>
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
        <translation>Aviso:

O receptor Riri tem um rádio UHF capaz de transmitir dados digitais.

Uma licença FCC válida e não vencida é exigida para a operação de transmissão.

Você é responsável por programar no receptor Oru somente as frequências que o
operador está licenciado para usar.

Lista de verificação para a operação legal:

 o Obtenha uma licença FCC válida.
 o Verifique se as tabelas de frequências correspondem à sua licença.
 o Adicione o FCC ID aos rádios internos para que transmitam corretamente sua
       licença em código Morse a cada 15 minutos.
 o Coloque nos dispositivos uma etiqueta com o ID da licença FCC.
 o Mantenha uma cópia da licença FCC junto aos dispositivos transmissores sempre
       que estiverem em uso.

Ao continuar, você declara que entende os requisitos da FCC para o uso e que a
penalidade por uso indevido é muito alta:

    Em janeiro de 2020, foi sancionado o “Preventing Illegal Radio Abuse Through
    Enforcement Act, or ‘PIRATE’ Act (S.1228)”, que elevou a multa por
    descumprimento para $100,000 por dia, com o máximo de $2,000,000.</translation>
    </message>
    <message>
        <source>FCC Warning</source>
        <translation>Aviso da FCC</translation>
    </message>
    <message>
        <source>I Agree!</source>
        <translation>Concordo!</translation>
    </message>
    <message>
        <source>Licensing warning</source>
        <translation>Aviso de licenciamento</translation>
    </message>
</context>
<context>
    <name>rze::VersionsDialog</name>
    <message>
        <source>Versions</source>
        <translation>Versões</translation>
    </message>
    <message>
        <source>Earlier versions of %1 that Save kept, newest first. Each line says what the table would change into were that version restored.</source>
        <translation>Versões anteriores de %1 guardadas ao salvar, a mais recente primeiro. Cada linha diz como a tabela mudaria se essa versão fosse restaurada.</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versão</translation>
    </message>
    <message>
        <source>Kept</source>
        <translation>Guardada</translation>
    </message>
    <message>
        <source>Changes to the table</source>
        <translation>Alterações na tabela</translation>
    </message>
    <message>
        <source>&amp;Show Beside the Table</source>
        <translation>&amp;Mostrar ao lado da tabela</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Restaurar</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fechar</translation>
    </message>
</context>
</TS>
