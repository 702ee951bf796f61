# Builds the file type database of the staged tree with update-mime-database, as the package's
# installation does, and asks xdg-mime for the type of sample files, through both engines it
# uses: File::MimeInfo on a desktop it does not know and GIO on GNOME. Plans are of MIME_TYPE
# by name (*.frq) or, for .cfg files, by their first line; other .cfg files are not.
# Usage: cmake -DSTAGE_DIR=... -DWORK_DIR=... -DMIME_TYPE=... -P check_file_type.cmake

set(share_dir "${STAGE_DIR}/usr/share")
foreach(tool IN ITEMS update-mime-database xdg-mime mimetype gio)
    find_program(path_of_${tool} "${tool}")
    if(NOT path_of_${tool})
        message(FATAL_ERROR "${tool} not found: run scripts/install-deps.sh")
    endif()
endforeach()

# With the staged tree on the search path, where the queries below look; it says so otherwise.
execute_process(COMMAND ${CMAKE_COMMAND} -E env "XDG_DATA_DIRS=${share_dir}:/usr/share"
                        "${path_of_update-mime-database}" "${share_dir}/mime"
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0 OR output)
    message(FATAL_ERROR "update-mime-database ${share_dir}/mime (exit ${result}):\n${output}")
endif()

file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}/home")
string(ASCII 13 cr)
string(ASCII 239 187 191 bom)
# name|content|expected type
set(samples
    "saved.cfg|L1:464.6000,A${cr}\nL2:464.6250,A${cr}\n|${MIME_TYPE}"
    "bank_m_first.cfg|M1:461.0250,A${cr}\n|${MIME_TYPE}"
    "with_bom.cfg|${bom}L1:461.0250,A\n|${MIME_TYPE}"
    "typed.frq|anything at all\n|${MIME_TYPE}"
    "other_program.cfg|[general]\nlevel=3\n|text/plain"
    "comment_first.cfg|# L1: is not at the start\n|text/plain")

set(failures)
foreach(sample IN LISTS samples)
    string(REPLACE "|" ";" sample "${sample}")
    list(GET sample 0 name)
    list(GET sample 1 content)
    list(GET sample 2 expected)
    file(WRITE "${WORK_DIR}/${name}" "${content}")
    foreach(desktop IN ITEMS "" GNOME)
        # The staged tree before the system's; no user's own types.
        execute_process(
            COMMAND ${CMAKE_COMMAND} -E env "XDG_DATA_DIRS=${share_dir}:/usr/share"
                    "XDG_DATA_HOME=${WORK_DIR}/home" "XDG_CURRENT_DESKTOP=${desktop}"
                    --unset=KDE_FULL_SESSION --unset=GNOME_DESKTOP_SESSION_ID
                    --unset=DESKTOP_SESSION --unset=DBUS_SESSION_BUS_ADDRESS
                    "${path_of_xdg-mime}" query filetype "${WORK_DIR}/${name}"
            RESULT_VARIABLE result OUTPUT_VARIABLE type ERROR_VARIABLE errors
            OUTPUT_STRIP_TRAILING_WHITESPACE)
        if(NOT result EQUAL 0 OR NOT type STREQUAL expected)
            list(APPEND failures
                 "${name} on '${desktop}': '${type}' (exit ${result}), expected ${expected} ${errors}")
        endif()
    endforeach()
endforeach()
if(failures)
    list(JOIN failures "\n  " failures_text)
    message(FATAL_ERROR "xdg-mime query filetype:\n  ${failures_text}")
endif()
