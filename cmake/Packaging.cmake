# What `cmake --install` puts on a Linux desktop, and the .deb that CPack builds from the same
# rules; on Windows the programs with what they need to run, and a ZIP of them. Included after
# src/ so that the program targets exist.
include(GNUInstallDirs)

# The application id names the desktop entry, the icon and the AppStream metadata alike: a
# desktop matches them to each other and to the running window by this one name.
set(RZE_APP_ID "com.vessik.RiriZazozErozide")

# The programs this build makes: the editor (not without Qt, RZE_BUILD_GUI off) and the tool.
# On Windows they stand at the top of the installed folder, as an unpacked ZIP shows them.
if(WIN32)
    set(RZE_PROGRAM_DESTINATION .)
else()
    set(RZE_PROGRAM_DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()
foreach(rze_program IN ITEMS RiriZazozErozide rze)
    if(TARGET ${rze_program})
        install(TARGETS ${rze_program} RUNTIME DESTINATION ${RZE_PROGRAM_DESTINATION})
    endif()
endforeach()

# On Windows the Qt libraries and plugins the editor needs go next to it once it is installed, so
# that the installed folder (and the ZIP made of it) runs on a machine without Qt. windeployqt
# comes with Qt, next to qmake.
if(TARGET RiriZazozErozide AND WIN32)
    if(TARGET Qt6::qmake)
        get_target_property(rze_qmake Qt6::qmake IMPORTED_LOCATION)
        get_filename_component(rze_qt_bin "${rze_qmake}" DIRECTORY)
    endif()
    find_program(RZE_WINDEPLOYQT windeployqt HINTS ${rze_qt_bin})
    if(RZE_WINDEPLOYQT)
        install(CODE "
            set(rze_editor
                \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${RZE_PROGRAM_DESTINATION}/$<TARGET_FILE_NAME:RiriZazozErozide>\")
            message(STATUS \"Deploying Qt next to \${rze_editor}\")
            execute_process(
                COMMAND \"${RZE_WINDEPLOYQT}\" --no-translations \"\${rze_editor}\"
                COMMAND_ERROR_IS_FATAL ANY)
        ")
    else()
        message(WARNING "windeployqt was not found next to Qt's qmake: the installed editor will "
                        "need Qt's libraries on the PATH")
    endif()
endif()

# The files that put the editor into a Linux desktop's menus.

if(TARGET RiriZazozErozide AND UNIX AND NOT APPLE)
    set(rze_linux_dir ${PROJECT_SOURCE_DIR}/packaging/linux)

    # The release date in the metadata is the date that the file version spells: 2023.5.16.x.
    string(REGEX MATCH "^([0-9]+)\\.([0-9]+)\\.([0-9]+)" rze_date_match "${RZE_FILE_VERSION}")
    if(NOT rze_date_match)
        message(FATAL_ERROR "File version ${RZE_FILE_VERSION} does not start with a date")
    endif()
    set(rze_date "${CMAKE_MATCH_1}")
    foreach(rze_part IN ITEMS "${CMAKE_MATCH_2}" "${CMAKE_MATCH_3}")
        math(EXPR rze_part "${rze_part}")
        if(rze_part LESS 10)
            set(rze_part "0${rze_part}")
        endif()
        string(APPEND rze_date "-${rze_part}")
    endforeach()
    set(RZE_RELEASE_DATE "${rze_date}")
    # The programs that the metadata says the package provides: those that this build installs.
    set(rze_binaries)
    foreach(rze_program IN ITEMS RiriZazozErozide rze)
        if(TARGET ${rze_program})
            list(APPEND rze_binaries "    <binary>${rze_program}</binary>")
        endif()
    endforeach()
    list(JOIN rze_binaries "\n" RZE_PROVIDED_BINARIES)
    configure_file(${rze_linux_dir}/${RZE_APP_ID}.metainfo.xml.in
                   ${PROJECT_BINARY_DIR}/packaging/${RZE_APP_ID}.metainfo.xml @ONLY)

    install(FILES ${rze_linux_dir}/${RZE_APP_ID}.desktop
            DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    install(FILES ${PROJECT_BINARY_DIR}/packaging/${RZE_APP_ID}.metainfo.xml
            DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
    # The same picture the window shows, under the application id.
    install(FILES ${PROJECT_SOURCE_DIR}/src/shell/resources/program_icon.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/64x64/apps
            RENAME ${RZE_APP_ID}.png)
endif()

# The package: a ZIP of the installed folder on Windows, a .deb elsewhere.
set(CPACK_PACKAGE_NAME "riri-zazoz-erozide")
set(CPACK_PACKAGE_VENDOR "${RZE_COMPANY_NAME}")
set(CPACK_PACKAGE_VERSION "${RZE_FILE_VERSION}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_STRIP_FILES ON)
if(WIN32)
    set(CPACK_GENERATOR "ZIP")
    set(CPACK_PACKAGE_FILE_NAME "RiriZazozErozide-${RZE_FILE_VERSION}-win64")
    include(CPack)
    return()
endif()

# The .deb: everything above, under /usr. The runtime libraries are looked up with dpkg-shlibdeps,
# which also brings the X11 platform plugin (it ships with Qt's GUI library); Qt loads the
# Wayland one at run time from a package of its own, so that package is named by hand.
# Debian shows the long description line by line: keep its lines short.
set(CPACK_PACKAGE_DESCRIPTION "\
Riri Zazoz Erozide edits the channel plan of the UHF data radio built into
Riri GNSS survey receivers: 27 frequencies in three banks of nine channels.
It opens and saves frequency list files, loads the USA Standard preset and
imports numbers copied from a spreadsheet. The command-line tool rze runs
the same commands on files without a window.")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_GENERATOR "DEB")

set(RZE_PACKAGE_MAINTAINER "Vessik <packages@vessik.invalid>"
    CACHE STRING "Maintainer field of the .deb: name and e-mail address")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${RZE_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION "science")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
if(TARGET RiriZazozErozide)
    set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-wayland")
endif()

include(CPack)
