# The editor for Windows is built against the Qt that scripts/build-qt-mingw.sh builds from
# Debian's sources with MinGW-w64 and keeps outside the clone. Its host tools (moc, rcc, uic) are
# those of the Linux Qt of the same version.
option(RZE_QT_MINGW "Build the editor against the Qt of scripts/build-qt-mingw.sh" OFF)
if(NOT RZE_QT_MINGW)
    return()
endif()

if(NOT RZE_QT_MINGW_DIR)
    execute_process(
        COMMAND ${PROJECT_SOURCE_DIR}/scripts/build-qt-mingw.sh --print-dir
        OUTPUT_VARIABLE rze_qt_dir
        RESULT_VARIABLE rze_qt_missing
        OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(rze_qt_missing)
        message(FATAL_ERROR "Qt for MinGW-w64 is not built yet: run scripts/build-qt-mingw.sh")
    endif()
    set(RZE_QT_MINGW_DIR ${rze_qt_dir} CACHE PATH "The Qt for MinGW-w64 the editor is built against")
endif()
message(STATUS "Qt for MinGW-w64: ${RZE_QT_MINGW_DIR}")

# Qt's packages are found inside it (the toolchain searches the target's root paths only).
list(APPEND CMAKE_FIND_ROOT_PATH ${RZE_QT_MINGW_DIR})
list(APPEND CMAKE_PREFIX_PATH ${RZE_QT_MINGW_DIR})
set(QT_HOST_PATH /usr)
# Debian keeps Qt's CMake files in the build machine's multiarch folder.
execute_process(COMMAND dpkg-architecture -qDEB_BUILD_MULTIARCH
                OUTPUT_VARIABLE rze_build_multiarch OUTPUT_STRIP_TRAILING_WHITESPACE
                COMMAND_ERROR_IS_FATAL ANY)
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/${rze_build_multiarch}/cmake)

# The programs, the tests and the Qt runtime they need share one folder, as installed.
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

# The folders where the DLLs of the compiler's runtime are (libstdc++, libgcc, winpthread).
set(rze_mingw_runtime_dirs)
foreach(rze_dll IN ITEMS libstdc++-6.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${rze_dll}
                    OUTPUT_VARIABLE rze_dll_path OUTPUT_STRIP_TRAILING_WHITESPACE)
    get_filename_component(rze_dll_dir ${rze_dll_path} DIRECTORY)
    get_filename_component(rze_dll_dir ${rze_dll_dir} REALPATH)
    list(APPEND rze_mingw_runtime_dirs ${rze_dll_dir})
endforeach()
list(JOIN rze_mingw_runtime_dirs "," RZE_MINGW_RUNTIME_DIRS)
find_program(RZE_MINGW_OBJDUMP x86_64-w64-mingw32-objdump REQUIRED)

# The programs and tests in bin/ run with Qt's DLLs next to them, as the installed editor does,
# and with the offscreen platform and Qt's test library for the window tests.
add_custom_target(rze_qt_runtime
    COMMAND ${CMAKE_COMMAND} -DDEST=${CMAKE_RUNTIME_OUTPUT_DIRECTORY} -DQT_DIR=${RZE_QT_MINGW_DIR}
            -DPLUGINS=platforms/qwindows.dll,platforms/qoffscreen.dll,styles/qwindowsvistastyle.dll
            -DBINARIES=Qt6Core.dll,Qt6Gui.dll,Qt6Widgets.dll,Qt6PrintSupport.dll,Qt6Test.dll
            -DSEARCH_DIRS=${RZE_MINGW_RUNTIME_DIRS} -DOBJDUMP=${RZE_MINGW_OBJDUMP}
            -P ${PROJECT_SOURCE_DIR}/cmake/DeployQtRuntime.cmake
    COMMENT "Putting Qt's DLLs and plugins next to the programs"
    VERBATIM)
