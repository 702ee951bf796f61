# Writes OUT from the template IN, whose "@RZE_FROM_COMMAND_TABLE@" becomes what the build's
# tool TOOL (rze_command_texts) prints for WHAT: rze's manual page and bash completion take their
# synopsis and command names from rze's command table.
# Usage: cmake -DTOOL=... -DWHAT=synopsis|commands -DIN=... -DOUT=... -P FillFromCommandTable.cmake
execute_process(COMMAND ${TOOL} ${WHAT}
    OUTPUT_VARIABLE text
    OUTPUT_STRIP_TRAILING_WHITESPACE
    COMMAND_ERROR_IS_FATAL ANY)
file(READ ${IN} template)
string(FIND "${template}" "@RZE_FROM_COMMAND_TABLE@" at)
if(at EQUAL -1)
    message(FATAL_ERROR "${IN} has no @RZE_FROM_COMMAND_TABLE@")
endif()
string(REPLACE "@RZE_FROM_COMMAND_TABLE@" "${text}" filled "${template}")
file(WRITE ${OUT} "${filled}")
