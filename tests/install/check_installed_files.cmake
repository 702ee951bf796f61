# Installs BUILD_DIR into STAGE_DIR with prefix /usr and checks that exactly EXPECTED_FILES landed
# there, that the programs are installed executable, and that the desktop entry, the file type and
# the metadata name the program, the icon, the file type and each other as installed.
# Usage: cmake -DBUILD_DIR=... -DCONFIG=... -DSTAGE_DIR=... -DAPP_ID=... -DMIME_TYPE=...
#              -DEXPECTED_FILES=... -P check_installed_files.cmake

file(REMOVE_RECURSE "${STAGE_DIR}")
set(ENV{DESTDIR} "${STAGE_DIR}")
execute_process(
    COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --config "${CONFIG}" --prefix /usr
    RESULT_VARIABLE install_result
    OUTPUT_VARIABLE install_output
    ERROR_VARIABLE install_output)
if(NOT install_result EQUAL 0)
    message(FATAL_ERROR "cmake --install failed (${install_result}):\n${install_output}")
endif()

# The whole installed tree, so that a stray file (a library, a header) shows up as well as a
# missing one.
file(GLOB_RECURSE installed_files LIST_DIRECTORIES false RELATIVE "${STAGE_DIR}" "${STAGE_DIR}/*")
set(missing ${EXPECTED_FILES})
list(REMOVE_ITEM missing ${installed_files})
set(unexpected ${installed_files})
list(REMOVE_ITEM unexpected ${EXPECTED_FILES})
if(missing OR unexpected)
    list(JOIN missing "\n  " missing_text)
    list(JOIN unexpected "\n  " unexpected_text)
    message(FATAL_ERROR "Installed tree differs.\nMissing:\n  ${missing_text}\n"
                        "Not expected:\n  ${unexpected_text}")
endif()

foreach(file IN LISTS EXPECTED_FILES)
    if(file MATCHES "^usr/bin/")
        execute_process(COMMAND test -x "${STAGE_DIR}/${file}" RESULT_VARIABLE not_executable)
        if(not_executable)
            message(FATAL_ERROR "${file} is installed without execute permission")
        endif()
    endif()
endforeach()

set(desktop_file "${STAGE_DIR}/usr/share/applications/${APP_ID}.desktop")
if(NOT EXISTS "${desktop_file}")
    return() # no editor in this build: nothing for a desktop to find
endif()

# A desktop launches Exec= from PATH and looks Icon= up in the icon theme: both must name what
# was installed, or the menu entry starts nothing or shows no picture. The file manager hands a
# file of the entry's type over in place of %f.
file(STRINGS "${desktop_file}" exec_line REGEX "^Exec=")
string(REGEX REPLACE "^Exec=([^ ]+).*" "\\1" exec_program "${exec_line}")
if(NOT EXISTS "${STAGE_DIR}/usr/bin/${exec_program}")
    message(FATAL_ERROR "Desktop entry runs '${exec_program}', which is not in usr/bin")
endif()
if(NOT exec_line STREQUAL "Exec=${exec_program} %f")
    message(FATAL_ERROR "Desktop entry has '${exec_line}', which hands over no file")
endif()
file(STRINGS "${desktop_file}" mime_line REGEX "^MimeType=")
# file(STRINGS) escapes the semicolon that ends the list.
string(REPLACE "\\;" ";" mime_line "${mime_line}")
if(NOT mime_line STREQUAL "MimeType=${MIME_TYPE};")
    message(FATAL_ERROR "Desktop entry has '${mime_line}', expected ${MIME_TYPE}")
endif()
file(READ "${STAGE_DIR}/usr/share/mime/packages/${APP_ID}.xml" mime_package)
string(FIND "${mime_package}" "<mime-type type=\"${MIME_TYPE}\">" position)
if(position EQUAL -1)
    message(FATAL_ERROR "The file type package does not define ${MIME_TYPE}")
endif()
file(STRINGS "${desktop_file}" icon_line REGEX "^Icon=")
if(NOT icon_line STREQUAL "Icon=${APP_ID}")
    message(FATAL_ERROR "Desktop entry has '${icon_line}', expected the application id")
endif()
file(GLOB icons "${STAGE_DIR}/usr/share/icons/hicolor/*/apps/${APP_ID}.*")
if(NOT icons)
    message(FATAL_ERROR "No icon named ${APP_ID} in the hicolor theme")
endif()

# The metadata is matched to the desktop entry by its launchable, and to programs by provides.
file(READ "${STAGE_DIR}/usr/share/metainfo/${APP_ID}.metainfo.xml" metainfo)
foreach(fragment IN ITEMS "<id>${APP_ID}</id>"
                          "<launchable type=\"desktop-id\">${APP_ID}.desktop</launchable>"
                          "<mediatype>${MIME_TYPE}</mediatype>")
    string(FIND "${metainfo}" "${fragment}" position)
    if(position EQUAL -1)
        message(FATAL_ERROR "Metadata lacks ${fragment}")
    endif()
endforeach()
string(REGEX MATCHALL "<binary>[^<]*</binary>" binaries "${metainfo}")
foreach(binary IN LISTS binaries)
    string(REGEX REPLACE "</?binary>" "" binary "${binary}")
    if(NOT EXISTS "${STAGE_DIR}/usr/bin/${binary}")
        message(FATAL_ERROR "Metadata provides '${binary}', which is not in usr/bin")
    endif()
endforeach()
