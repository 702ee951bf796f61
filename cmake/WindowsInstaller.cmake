# The Windows installer: the installed folder (the programs with Qt's DLLs and plugins next to
# the editor) packed by NSIS (makensis) into one 64-bit setup program, which also makes the
# Start-menu shortcut, registers the file types and the entry of "Add or remove programs", and
# writes an uninstaller that removes exactly what it installed.
find_program(RZE_MAKENSIS makensis)
if(NOT RZE_MAKENSIS)
    message(STATUS "makensis not found: no Windows installer target")
    return()
endif()

set(rze_installer_dir ${PROJECT_BINARY_DIR}/installer)
set(RZE_INSTALLER_STAGE ${rze_installer_dir}/stage)
set(RZE_INSTALLER_FILE ${PROJECT_BINARY_DIR}/RiriZazozErozide-${RZE_FILE_VERSION}-setup.exe)
set(RZE_PROGRAM_ICON ${PROJECT_SOURCE_DIR}/src/shell/resources/program_icon.ico)
set(RZE_INSTALLER_TEXTS ${PROJECT_SOURCE_DIR}/packaging/windows/installer_texts.nsh)
configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/installer.nsi.in
               ${rze_installer_dir}/installer.nsi @ONLY)

add_custom_target(rze_installer
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${RZE_INSTALLER_STAGE}
    COMMAND ${CMAKE_COMMAND} --install ${PROJECT_BINARY_DIR} --prefix ${RZE_INSTALLER_STAGE}
            --strip
    COMMAND ${CMAKE_COMMAND} -DSTAGE=${RZE_INSTALLER_STAGE} -DOUT=${rze_installer_dir}
            -P ${PROJECT_SOURCE_DIR}/cmake/NsisFileLists.cmake
    COMMAND ${RZE_MAKENSIS} -V2 -NOCD -INPUTCHARSET UTF8 ${rze_installer_dir}/installer.nsi
    WORKING_DIRECTORY ${rze_installer_dir}
    DEPENDS ${rze_installer_dir}/installer.nsi ${RZE_INSTALLER_TEXTS}
    COMMENT "Building the installer ${RZE_INSTALLER_FILE}"
    VERBATIM)
add_dependencies(rze_installer RiriZazozErozide rze)
