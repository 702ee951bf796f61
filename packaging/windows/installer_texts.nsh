; The setup's own texts in the editor's languages; NSIS brings those of its pages.
LangString EditorRunning ${LANG_ENGLISH} "Riri Zazoz Erozide is running. Close it (and any rze that is running), then choose Retry."
LangString EditorRunning ${LANG_GERMAN} "Riri Zazoz Erozide wird ausgeführt. Schließen Sie das Programm (und ein laufendes rze) und wählen Sie dann „Wiederholen“."
LangString EditorRunning ${LANG_FRENCH} "Riri Zazoz Erozide est en cours d’exécution. Fermez-le (ainsi que tout rze en cours), puis choisissez « Réessayer »."
LangString EditorRunning ${LANG_SPANISH} "Riri Zazoz Erozide se está ejecutando. Ciérrelo (y cualquier rze en ejecución) y elija «Reintentar»."
LangString EditorRunning ${LANG_PORTUGUESEBR} "O Riri Zazoz Erozide está em execução. Feche-o (e qualquer rze em execução) e escolha “Repetir”."

LangString ProgramSection ${LANG_ENGLISH} "Riri Zazoz Erozide"
LangString ProgramSection ${LANG_GERMAN} "Riri Zazoz Erozide"
LangString ProgramSection ${LANG_FRENCH} "Riri Zazoz Erozide"
LangString ProgramSection ${LANG_SPANISH} "Riri Zazoz Erozide"
LangString ProgramSection ${LANG_PORTUGUESEBR} "Riri Zazoz Erozide"

LangString PathSection ${LANG_ENGLISH} "rze on my PATH"
LangString PathSection ${LANG_GERMAN} "rze in meinem PATH"
LangString PathSection ${LANG_FRENCH} "rze dans mon PATH"
LangString PathSection ${LANG_SPANISH} "rze en mi PATH"
LangString PathSection ${LANG_PORTUGUESEBR} "rze no meu PATH"

LangString PathDescription ${LANG_ENGLISH} "Adds the program folder to your PATH, so that a command prompt finds the command-line tool rze."
LangString PathDescription ${LANG_GERMAN} "Fügt den Programmordner Ihrem PATH hinzu, damit eine Eingabeaufforderung das Befehlszeilenwerkzeug rze findet."
LangString PathDescription ${LANG_FRENCH} "Ajoute le dossier du programme à votre PATH, pour qu’une invite de commandes trouve l’outil en ligne de commande rze."
LangString PathDescription ${LANG_SPANISH} "Añade la carpeta del programa a su PATH, para que un símbolo del sistema encuentre la herramienta de línea de comandos rze."
LangString PathDescription ${LANG_PORTUGUESEBR} "Adiciona a pasta do programa ao seu PATH, para que um prompt de comando encontre a ferramenta de linha de comando rze."

LangString ProgramDescription ${LANG_ENGLISH} "The channel plan editor Riri Zazoz Erozide and the command-line tool rze, with the manual. Frequency list files (.frq) open in the editor."
LangString ProgramDescription ${LANG_GERMAN} "Der Kanalplan-Editor Riri Zazoz Erozide und das Befehlszeilenwerkzeug rze, mit Handbuch. Frequenzlistendateien (.frq) werden im Editor geöffnet."
LangString ProgramDescription ${LANG_FRENCH} "L’éditeur de plan des canaux Riri Zazoz Erozide et l’outil en ligne de commande rze, avec le manuel. Les fichiers de fréquences (.frq) s’ouvrent dans l’éditeur."
LangString ProgramDescription ${LANG_SPANISH} "El editor de planes de canales Riri Zazoz Erozide y la herramienta de línea de comandos rze, con el manual. Los archivos de lista de frecuencias (.frq) se abren en el editor."
LangString ProgramDescription ${LANG_PORTUGUESEBR} "O editor de planos de canais Riri Zazoz Erozide e a ferramenta de linha de comando rze, com o manual. Os arquivos de lista de frequências (.frq) são abertos no editor."

; The name Explorer gives .frq files, written in the setup's language.
LangString FileTypeName ${LANG_ENGLISH} "Frequency list"
LangString FileTypeName ${LANG_GERMAN} "Frequenzlistendatei"
LangString FileTypeName ${LANG_FRENCH} "Fichier de fréquences"
LangString FileTypeName ${LANG_SPANISH} "Archivo de lista de frecuencias"
LangString FileTypeName ${LANG_PORTUGUESEBR} "Arquivo de lista de frequências"
