# Compresses IN into OUT as Debian keeps manual pages and changelogs: gzip -9 without the file's
# name or time inside, so that the same input always gives the same bytes.
# Usage: cmake -DGZIP=... -DIN=... -DOUT=... -P GzipFile.cmake
execute_process(COMMAND "${GZIP}" -9 -n -c "${IN}" OUTPUT_FILE "${OUT}" RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    file(REMOVE "${OUT}")
    message(FATAL_ERROR "gzip ${IN} failed (${result})")
endif()
