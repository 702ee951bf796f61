# The program's version strings. They fill the table built into the program
# (src/support/version_table.cpp.in) and, on Windows, its version resource (version.rc.in).
set(RZE_COMPANY_NAME "Vessik")
set(RZE_FILE_DESCRIPTION "Riri_ZazozErozide")
set(RZE_FILE_VERSION "2023.5.16.1002")
set(RZE_PRODUCT_NAME "Riri_ZazozErozide")
set(RZE_PRODUCT_VERSION "${PROJECT_VERSION}")

# rze_version_literal(OUT VALUE): VALUE escaped for a C++ or resource string literal.
function(rze_version_literal out value)
    string(REPLACE "\\" "\\\\" value "${value}")
    string(REPLACE "\"" "\\\"" value "${value}")
    set(${out} "${value}" PARENT_SCOPE)
endfunction()

foreach(name COMPANY_NAME FILE_DESCRIPTION FILE_VERSION PRODUCT_NAME PRODUCT_VERSION)
    rze_version_literal(RZE_${name}_LITERAL "${RZE_${name}}")
endforeach()

# The four numbers of a version as the resource compiler wants them: 2023,5,16,1002.
string(REPLACE "." "," RZE_FILE_VERSION_COMMAS "${RZE_FILE_VERSION}")
string(REPLACE "." "," RZE_PRODUCT_VERSION_COMMAS "${RZE_PRODUCT_VERSION}")
