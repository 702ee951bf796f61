# What `cmake --install` puts on a Linux desktop, and the .deb that CPack builds from the same
# rules; on Windows the programs with what they need to run, and a ZIP of them. Included after
# src/ so that the program targets exist.
include(GNUInstallDirs)

# The application id names the desktop entry, the icon, the file type package and the AppStream
# metadata alike: a desktop matches them to each other and to the running window by this one
# name. AppStream wants it in lower case.
set(RZE_APP_ID "com.vessik.ririzazozerozide")
# The file type of frequency list files, as the desktop entry and the metadata name it.
set(RZE_MIME_TYPE "application/x-vessik-frequency-list")
set(RZE_DEB_PACKAGE "riri-zazoz-erozide")

set(RZE_PACKAGE_MAINTAINER "Vessik <packages@vessik.invalid>"
    CACHE STRING "Maintainer field of the .deb: name and e-mail address")

# The programs this build makes: the editor (not without Qt, RZE_BUILD_GUI off) and the tool.
# On Windows they stand at the top of the installed folder, as an unpacked ZIP shows them.
if(WIN32)
    set(RZE_PROGRAM_DESTINATION .)
else()
    set(RZE_PROGRAM_DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()
set(rze_programs)
foreach(rze_program IN ITEMS RiriZazozErozide rze)
    if(TARGET ${rze_program})
        list(APPEND rze_programs ${rze_program})
        install(TARGETS ${rze_program} RUNTIME DESTINATION ${RZE_PROGRAM_DESTINATION})
    endif()
endforeach()

# On Windows the Qt libraries and plugins the editor needs go next to it once it is installed, so
# that the installed folder (and the ZIP and installer made of it) runs on a machine without Qt:
# the DLLs it imports, the windows platform plugin and the native style, as windeployqt would.
if(TARGET RiriZazozErozide AND WIN32)
    if(RZE_QT_MINGW)
        install(CODE "
            execute_process(
                COMMAND \"${CMAKE_COMMAND}\"
                    \"-DDEST=\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${RZE_PROGRAM_DESTINATION}\"
                    \"-DQT_DIR=${RZE_QT_MINGW_DIR}\"
                    -DPLUGINS=platforms/qwindows.dll,styles/qwindowsvistastyle.dll
                    \"-DBINARIES=\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${RZE_PROGRAM_DESTINATION}/$<TARGET_FILE_NAME:RiriZazozErozide>\"
                    \"-DSEARCH_DIRS=${RZE_MINGW_RUNTIME_DIRS}\"
                    \"-DOBJDUMP=${RZE_MINGW_OBJDUMP}\"
                    \"-DSTRIP=${CMAKE_STRIP}\"
                    -P \"${PROJECT_SOURCE_DIR}/cmake/DeployQtRuntime.cmake\"
                COMMAND_ERROR_IS_FATAL ANY)
        ")
    else()
        message(WARNING "The editor is built against a Qt that this build cannot deploy: the "
                        "installed editor will need Qt's libraries on the PATH")
    endif()
    # Qt's own catalogues of the program's languages (its dialogs and buttons), in translations/
    # beside the programs, where ProgramCatalogues looks first. The build machine's Qt is the
    # same release as the one built for Windows, and a catalogue is the same on every system.
    find_path(RZE_QT_CATALOGUES qtbase_de.qm HINTS /usr/share/qt6/translations REQUIRED
              NO_CMAKE_FIND_ROOT_PATH)
    file(GLOB rze_catalogues ${PROJECT_SOURCE_DIR}/translations/rze_*.ts)
    foreach(catalogue IN LISTS rze_catalogues)
        get_filename_component(language ${catalogue} NAME_WE)
        string(REPLACE "rze_" "" language ${language})
        install(FILES ${RZE_QT_CATALOGUES}/qtbase_${language}.qm
                DESTINATION ${RZE_PROGRAM_DESTINATION}/translations)
    endforeach()
endif()

if(UNIX AND NOT APPLE)
    set(rze_packaging_dir ${PROJECT_SOURCE_DIR}/packaging)
    set(rze_generated_dir ${PROJECT_BINARY_DIR}/packaging)
    set(rze_doc_dir ${CMAKE_INSTALL_DATADIR}/doc/${RZE_DEB_PACKAGE})
    find_program(RZE_GZIP gzip REQUIRED)

    # The release date that the file version spells: 2023.5.16.x is 2023-05-16.
    string(REGEX MATCH "^([0-9]+)\\.([0-9]+)\\.([0-9]+)" rze_date_match "${RZE_FILE_VERSION}")
    if(NOT rze_date_match)
        message(FATAL_ERROR "File version ${RZE_FILE_VERSION} does not start with a date")
    endif()
    set(rze_year "${CMAKE_MATCH_1}")
    math(EXPR rze_month "${CMAKE_MATCH_2}")
    math(EXPR rze_day "${CMAKE_MATCH_3}")
    set(RZE_RELEASE_DATE "${rze_year}")
    foreach(rze_part IN ITEMS ${rze_month} ${rze_day})
        if(rze_part LESS 10)
            set(rze_part "0${rze_part}")
        endif()
        string(APPEND RZE_RELEASE_DATE "-${rze_part}")
    endforeach()
    # The same date as a Debian changelog writes it, "Tue, 16 May 2023 00:00:00 +0000"; the day
    # of the week by Zeller's rule, with January and February counted in the year before.
    set(rze_m ${rze_month})
    set(rze_y ${rze_year})
    if(rze_m LESS 3)
        math(EXPR rze_m "${rze_m} + 12")
        math(EXPR rze_y "${rze_y} - 1")
    endif()
    math(EXPR rze_weekday "(${rze_day} + (13 * (${rze_m} + 1)) / 5 + ${rze_y} + ${rze_y} / 4 \
                           - ${rze_y} / 100 + ${rze_y} / 400) % 7")
    set(rze_weekdays Sat Sun Mon Tue Wed Thu Fri)
    list(GET rze_weekdays ${rze_weekday} rze_weekday_name)
    math(EXPR rze_month_index "${rze_month} - 1")
    set(rze_months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
    list(GET rze_months ${rze_month_index} rze_month_name)
    set(rze_day_text "${rze_day}")
    if(rze_day LESS 10)
        set(rze_day_text "0${rze_day}")
    endif()
    set(RZE_DEB_DATE "${rze_weekday_name}, ${rze_day_text} ${rze_month_name} ${rze_year} 00:00:00 +0000")

    # Files compressed for installing, made by the target rze_packaging_files.
    set(rze_compressed)
    function(rze_gzip input output)
        add_custom_command(OUTPUT ${output}
            COMMAND ${CMAKE_COMMAND} -DGZIP=${RZE_GZIP} -DIN=${input} -DOUT=${output}
                    -P ${PROJECT_SOURCE_DIR}/cmake/GzipFile.cmake
            DEPENDS ${input} ${PROJECT_SOURCE_DIR}/cmake/GzipFile.cmake
            COMMENT "Compressing ${output}"
            VERBATIM)
        set(rze_compressed ${rze_compressed} ${output} PARENT_SCOPE)
    endfunction()

    # A file of rze's whose template takes the synopsis or the command names (WHAT) from rze's
    # command table, written by the build's tool rze_command_texts.
    function(rze_fill_from_command_table template output what)
        set(script ${PROJECT_SOURCE_DIR}/cmake/FillFromCommandTable.cmake)
        add_custom_command(OUTPUT ${output}
            COMMAND ${CMAKE_COMMAND} -DTOOL=$<TARGET_FILE:rze_command_texts> -DWHAT=${what}
                    -DIN=${template} -DOUT=${output} -P ${script}
            DEPENDS rze_command_texts ${template} ${script}
            COMMENT "Writing ${output} from rze's command table"
            VERBATIM)
    endfunction()

    # A manual page for each program; rze's synopsis comes from its command table.
    foreach(rze_program IN LISTS rze_programs)
        set(rze_man_page ${rze_packaging_dir}/man/${rze_program}.1)
        if(rze_program STREQUAL "rze")
            set(rze_man_page ${rze_generated_dir}/rze.1)
            rze_fill_from_command_table(${rze_packaging_dir}/man/rze.1.in ${rze_man_page}
                                        synopsis)
        endif()
        rze_gzip(${rze_man_page} ${rze_generated_dir}/${rze_program}.1.gz)
        install(FILES ${rze_generated_dir}/${rze_program}.1.gz
                DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
    endforeach()

    # The copyright file and the changelog, where Debian looks for them.
    set(RZE_DEB_VERSION "${RZE_FILE_VERSION}-1")
    configure_file(${rze_packaging_dir}/debian/changelog.in
                   ${rze_generated_dir}/changelog.Debian @ONLY)
    rze_gzip(${rze_generated_dir}/changelog.Debian ${rze_generated_dir}/changelog.Debian.gz)
    install(FILES ${rze_packaging_dir}/debian/copyright
                  ${rze_generated_dir}/changelog.Debian.gz
            DESTINATION ${rze_doc_dir})
    # What lintian is told to leave alone, each with its reason.
    install(FILES ${rze_packaging_dir}/debian/lintian-overrides
            DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
            RENAME ${RZE_DEB_PACKAGE})

    if(TARGET rze)
        # The commands it completes are those of rze's command table.
        set(rze_completion ${rze_generated_dir}/completion/rze)
        rze_fill_from_command_table(${rze_packaging_dir}/completion/rze.in ${rze_completion}
                                    commands)
        list(APPEND rze_compressed ${rze_completion})
        install(FILES ${rze_completion}
                DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions)
    endif()

    if(TARGET RiriZazozErozide)
        set(rze_linux_dir ${rze_packaging_dir}/linux)
        # The programs that the metadata says the package provides: those that this build
        # installs.
        set(rze_binaries)
        foreach(rze_program IN LISTS rze_programs)
            list(APPEND rze_binaries "    <binary>${rze_program}</binary>")
        endforeach()
        list(JOIN rze_binaries "\n" RZE_PROVIDED_BINARIES)
        configure_file(${rze_linux_dir}/${RZE_APP_ID}.metainfo.xml.in
                       ${rze_generated_dir}/${RZE_APP_ID}.metainfo.xml @ONLY)

        install(FILES ${rze_linux_dir}/${RZE_APP_ID}.desktop
                DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
        install(FILES ${rze_generated_dir}/${RZE_APP_ID}.metainfo.xml
                DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
        install(FILES ${rze_linux_dir}/${RZE_APP_ID}.xml
                DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)

        # The icon the window shows, for the icon theme: its SVG source as the scalable icon,
        # and pictures drawn from it at the usual sizes for desktops that want those.
        set(RZE_ICON_SIZES 16 22 24 32 48 64 128 256)
        set(rze_icon_source ${PROJECT_SOURCE_DIR}/src/shell/resources/program_icon.svg)
        set(rze_icon_dir ${rze_generated_dir}/icons)
        find_package(Qt6 REQUIRED COMPONENTS Gui Svg)
        # A tool of the build, run by it: built without the sanitizers of a sanitizer build,
        # whose leak report at its exit would fail the build.
        add_executable(rze_icon_renderer ${rze_linux_dir}/icon_renderer.cpp)
        target_compile_options(rze_icon_renderer PRIVATE -Wall -Wextra -Wpedantic)
        target_link_libraries(rze_icon_renderer PRIVATE Qt6::Gui Qt6::Svg)
        list(JOIN RZE_ICON_SIZES ", " rze_sizes_text)
        set(rze_icons)
        foreach(rze_size IN LISTS RZE_ICON_SIZES)
            list(APPEND rze_icons ${rze_icon_dir}/${rze_size}x${rze_size}/apps/${RZE_APP_ID}.png)
        endforeach()
        add_custom_command(OUTPUT ${rze_icons}
            COMMAND rze_icon_renderer ${rze_icon_source} ${rze_icon_dir} ${RZE_APP_ID}
                    ${RZE_ICON_SIZES}
            DEPENDS rze_icon_renderer ${rze_icon_source}
            COMMENT "Drawing the icon at ${rze_sizes_text} pixels"
            VERBATIM)
        list(APPEND rze_compressed ${rze_icons})
        foreach(rze_size IN LISTS RZE_ICON_SIZES)
            install(FILES ${rze_icon_dir}/${rze_size}x${rze_size}/apps/${RZE_APP_ID}.png
                    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${rze_size}x${rze_size}/apps)
        endforeach()
        install(FILES ${rze_icon_source}
                DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
                RENAME ${RZE_APP_ID}.svg)
    endif()

    add_custom_target(rze_packaging_files ALL DEPENDS ${rze_compressed})
endif()

# The .deb: everything above, under /usr. The runtime libraries are looked up with dpkg-shlibdeps,
# which also brings the X11 platform plugin (it ships with Qt's GUI library); Qt loads the
# Wayland one at run time from a package of its own, so that package is named by hand.
# Packaging runs the build first, which in a build with tests builds them all: the preset
# "package" configures a build of the programs alone (cmake --workflow --preset package).
set(CPACK_PACKAGE_NAME "${RZE_DEB_PACKAGE}")
set(CPACK_PACKAGE_VENDOR "${RZE_COMPANY_NAME}")
set(CPACK_PACKAGE_VERSION "${RZE_FILE_VERSION}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_STRIP_FILES ON)
# On Windows, a ZIP of the installed folder, and with the editor an installer (NSIS).
if(WIN32)
    set(CPACK_GENERATOR "ZIP")
    set(CPACK_PACKAGE_FILE_NAME "RiriZazozErozide-${RZE_FILE_VERSION}-win64")
    include(CPack)
    if(TARGET RiriZazozErozide)
        include(${PROJECT_SOURCE_DIR}/cmake/WindowsInstaller.cmake)
    endif()
    return()
endif()
# Debian shows the long description line by line: keep its lines short.
set(CPACK_PACKAGE_DESCRIPTION "\
Riri Zazoz Erozide edits the channel plan of the UHF data radio built into
Riri GNSS survey receivers: 27 frequencies in three banks of nine channels.
It opens and saves frequency list files, loads the USA Standard preset and
imports numbers copied from a spreadsheet. The command-line tool rze runs
the same commands on files without a window.")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_GENERATOR "DEB")

set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${RZE_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION "science")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Control files with the modes dpkg gives them, which lintian checks.
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
if(TARGET RiriZazozErozide)
    set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-wayland")
    # Qt's own catalogues: its dialogs in the user's language.
    set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
endif()

include(CPack)
