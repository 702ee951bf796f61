# Puts next to Windows programs what they need of Qt and of the MinGW-w64 runtime, as Qt's
# windeployqt would: the plugins named, and every DLL that the programs and those plugins import,
# found in Qt's bin folder or the compiler's runtime folders. System DLLs stay out.
#
# cmake -DDEST=dir -DQT_DIR=qt -DPLUGINS=platforms/qwindows.dll,... -DBINARIES=a.exe,...
#       -DSEARCH_DIRS=dir,... -DOBJDUMP=x86_64-w64-mingw32-objdump -P DeployQtRuntime.cmake
# The lists are separated by commas. BINARIES may also name Qt's DLLs by file name alone
# (Qt6Test.dll): they are deployed with what they import.
cmake_minimum_required(VERSION 3.25)

foreach(list IN ITEMS PLUGINS BINARIES SEARCH_DIRS)
    string(REPLACE "," ";" ${list} "${${list}}")
endforeach()

foreach(required IN ITEMS DEST QT_DIR OBJDUMP)
    if(NOT ${required})
        message(FATAL_ERROR "DeployQtRuntime.cmake needs -D${required}=...")
    endif()
endforeach()

set(plugin_files)
foreach(plugin IN LISTS PLUGINS)
    get_filename_component(folder ${plugin} DIRECTORY)
    file(COPY ${QT_DIR}/plugins/${plugin} DESTINATION ${DEST}/${folder})
    list(APPEND plugin_files ${QT_DIR}/plugins/${plugin})
endforeach()

set(executables)
set(libraries ${plugin_files})
foreach(binary IN LISTS BINARIES)
    if(NOT IS_ABSOLUTE ${binary})
        set(binary ${QT_DIR}/bin/${binary})
        list(APPEND libraries ${binary})
        file(COPY ${binary} DESTINATION ${DEST})
    elseif(binary MATCHES "\\.exe$")
        list(APPEND executables ${binary})
    else()
        list(APPEND libraries ${binary})
    endif()
endforeach()

set(CMAKE_GET_RUNTIME_DEPENDENCIES_PLATFORM windows+pe)
set(CMAKE_GET_RUNTIME_DEPENDENCIES_TOOL objdump)
set(CMAKE_GET_RUNTIME_DEPENDENCIES_COMMAND ${OBJDUMP})
file(GET_RUNTIME_DEPENDENCIES
    EXECUTABLES ${executables}
    LIBRARIES ${libraries}
    DIRECTORIES ${QT_DIR}/bin ${SEARCH_DIRS}
    RESOLVED_DEPENDENCIES_VAR found
    UNRESOLVED_DEPENDENCIES_VAR system
    # The system's own DLLs and its API sets are on every Windows.
    PRE_EXCLUDE_REGEXES "^api-ms-" "^ext-ms-")
foreach(dll IN LISTS found)
    file(COPY ${dll} DESTINATION ${DEST})
endforeach()
list(LENGTH found count)
message(STATUS "Deployed ${count} DLLs and the plugins ${PLUGINS} to ${DEST}")
