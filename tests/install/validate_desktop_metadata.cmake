# Runs the freedesktop.org validators on the desktop entry and the AppStream metadata that
# check_installed_files.cmake installed into STAGE_DIR. Any remark fails the test, pedantic ones
# included: the files are ours and small, so they are kept free of warnings and hints alike.
# Usage: cmake -DSTAGE_DIR=... -DAPP_ID=... -P validate_desktop_metadata.cmake

set(share_dir "${STAGE_DIR}/usr/share")
set(checks
    "desktop-file-validate|${share_dir}/applications/${APP_ID}.desktop"
    "appstreamcli validate --no-net --strict --pedantic|${share_dir}/metainfo/${APP_ID}.metainfo.xml")

foreach(check IN LISTS checks)
    string(REPLACE "|" ";" check "${check}")
    list(GET check 0 command_line)
    list(GET check 1 file)
    separate_arguments(command UNIX_COMMAND "${command_line}")
    list(GET command 0 tool)
    find_program(path_of_${tool} "${tool}")
    if(NOT path_of_${tool})
        message(FATAL_ERROR "${tool} not found: run scripts/install-deps.sh")
    endif()
    execute_process(COMMAND ${command} "${file}"
                    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
    # appstreamcli reports success with a line of its own; desktop-file-validate says nothing.
    string(REGEX REPLACE "[^\n]*Validation was successful[^\n]*" "" remarks "${output}")
    string(STRIP "${remarks}" remarks)
    if(NOT result EQUAL 0 OR remarks)
        message(FATAL_ERROR "${command_line} ${file} (exit ${result}):\n${output}")
    endif()
endforeach()
