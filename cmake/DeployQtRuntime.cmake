# Puts next to Windows programs what they need of Qt and of the MinGW-w64 runtime, as Qt's
# windeployqt would: the plugins named, and every DLL that the programs and those plugins import,
# found in Qt's bin folder or the compiler's runtime folders. System DLLs stay out.
#
# cmake -DDEST=dir -DQT_DIR=qt -DPLUGINS=platforms/qwindows.dll,... -DBINARIES=a.exe,...
#       -DSEARCH_DIRS=dir,... -DOBJDUMP=x86_64-w64-mingw32-objdump -P DeployQtRuntime.cmake
# The lists are separated by commas. With -DSTRIP=x86_64-w64-mingw32-strip the DLLs are
# stripped as well. BINARIES may also name Qt's DLLs by file name alone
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

# The DLLs that can be deployed, by their names in lower case: Windows matches names without
# regard to case, and programs name Qt6Core.dll in any case.
set(available)
foreach(folder IN ITEMS ${QT_DIR}/bin ${SEARCH_DIRS})
    file(GLOB dlls ${folder}/*.dll)
    foreach(dll IN LISTS dlls)
        get_filename_component(name ${dll} NAME)
        string(TOLOWER ${name} key)
        if(NOT DEFINED path_of_${key})
            set(path_of_${key} ${dll})
        endif()
    endforeach()
endforeach()

# Every DLL that the programs and plugins import, and those that these import in turn.
set(pending ${executables} ${libraries})
set(found)
while(pending)
    list(POP_FRONT pending binary)
    execute_process(COMMAND ${OBJDUMP} -p ${binary} OUTPUT_VARIABLE headers
                    COMMAND_ERROR_IS_FATAL ANY)
    string(REGEX MATCHALL "DLL Name: [^\r\n]+" imports "${headers}")
    foreach(import IN LISTS imports)
        string(REGEX REPLACE "^DLL Name: " "" name "${import}")
        string(STRIP "${name}" name)
        string(TOLOWER "${name}" key)
        if(DEFINED path_of_${key} AND NOT key IN_LIST found)
            list(APPEND found ${key})
            list(APPEND pending ${path_of_${key}})
            file(COPY ${path_of_${key}} DESTINATION ${DEST})
            if(STRIP)
                # Debian's runtime DLLs carry debug information.
                get_filename_component(name ${path_of_${key}} NAME)
                execute_process(COMMAND ${STRIP} --strip-unneeded ${DEST}/${name}
                                COMMAND_ERROR_IS_FATAL ANY)
            endif()
        endif()
    endforeach()
endwhile()
list(LENGTH found count)
message(STATUS "Deployed ${count} DLLs and the plugins ${PLUGINS} to ${DEST}")
