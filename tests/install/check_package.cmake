# Builds the .deb from BUILD_DIR with CPack into WORK_DIR, checks that it holds EXPECTED_FILES
# (the files of the staged install, under /usr), and runs lintian on it. Any error or warning
# fails the test; lintian's informational notes are shown only.
# Usage: cmake -DBUILD_DIR=... -DCONFIG=... -DWORK_DIR=... -DPACKAGE=... -DEXPECTED_FILES=...
#              -P check_package.cmake

foreach(tool IN ITEMS cpack lintian dpkg-deb)
    if(tool STREQUAL "cpack")
        get_filename_component(cmake_bin "${CMAKE_COMMAND}" DIRECTORY)
        find_program(path_of_${tool} "${tool}" HINTS "${cmake_bin}")
    else()
        find_program(path_of_${tool} "${tool}")
    endif()
    if(NOT path_of_${tool})
        message(FATAL_ERROR "${tool} not found: run scripts/install-deps.sh")
    endif()
endforeach()

file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
execute_process(
    COMMAND "${path_of_cpack}" -G DEB -C "${CONFIG}" --config "${BUILD_DIR}/CPackConfig.cmake"
            -B "${WORK_DIR}"
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
file(GLOB packages "${WORK_DIR}/${PACKAGE}_*.deb")
list(LENGTH packages count)
if(NOT result EQUAL 0 OR NOT count EQUAL 1)
    message(FATAL_ERROR "cpack failed (exit ${result}, ${count} package(s)):\n${output}")
endif()

# The package holds what the staged install holds.
execute_process(COMMAND "${path_of_dpkg-deb}" --contents "${packages}"
                RESULT_VARIABLE result OUTPUT_VARIABLE listing)
string(REGEX MATCHALL "\\./usr/[^\n]*[^/\n]\n" entries "${listing}")
set(packaged)
foreach(entry IN LISTS entries)
    string(REGEX REPLACE "^\\./(.*)\n$" "\\1" entry "${entry}")
    string(REGEX REPLACE " -> .*" "" entry "${entry}")
    list(APPEND packaged "${entry}")
endforeach()
set(missing ${EXPECTED_FILES})
list(REMOVE_ITEM missing ${packaged})
if(missing)
    list(JOIN missing "\n  " missing_text)
    message(FATAL_ERROR "The package lacks:\n  ${missing_text}\nIt holds:\n${listing}")
endif()

# --fail-on warning: errors and warnings fail; the informational notes are printed.
execute_process(
    COMMAND "${path_of_lintian}" --fail-on error,warning --display-info --allow-root "${packages}"
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
message(STATUS "lintian ${packages}:\n${output}")
if(NOT result EQUAL 0)
    message(FATAL_ERROR "lintian found problems (exit ${result})")
endif()
