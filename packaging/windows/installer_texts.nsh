; The setup's own texts in the editor's languages; NSIS brings those of its pages.
LangString EditorRunning ${LANG_ENGLISH} "Riri Zazoz Erozide is running. Close it (and any rze that is running), then choose Retry."
LangString EditorRunning ${LANG_GERMAN} "Riri Zazoz Erozide wird ausgeführt. Schließen Sie das Programm (und ein laufendes rze) und wählen Sie dann „Wiederholen“."
LangString EditorRunning ${LANG_FRENCH} "Riri Zazoz Erozide est en cours d’exécution. Fermez-le (ainsi que tout rze en cours), puis choisissez « Réessayer »."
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
