# cmake -DSHELL=<src/shell> -P check_rooms.cmake
#
# The editor's rooms include one another one way only: a file may include its own room and the
# rooms after it in this list, never one before it, so the rooms cannot form a cycle. Fails
# naming each include against the order and each folder that is not a room.
set(rooms program window commands document dialogs table access looks)

get_filename_component(SHELL ${SHELL} ABSOLUTE)
file(GLOB room_folders LIST_DIRECTORIES true RELATIVE ${SHELL} ${SHELL}/*)
set(faults "")
foreach(folder IN LISTS room_folders)
    if(IS_DIRECTORY ${SHELL}/${folder} AND NOT folder STREQUAL "resources")
        list(FIND rooms ${folder} index)
        if(index EQUAL -1)
            string(APPEND faults "src/shell/${folder} is not a room of the list\n")
        endif()
    endif()
endforeach()

file(GLOB_RECURSE sources RELATIVE ${SHELL} ${SHELL}/*.h ${SHELL}/*.cpp)
foreach(source IN LISTS sources)
    if(NOT source MATCHES "^([a-z_]+)/")
        continue()
    endif()
    list(FIND rooms ${CMAKE_MATCH_1} own)
    file(STRINGS ${SHELL}/${source} includes REGEX "^#include \"shell/[a-z_]+/")
    foreach(line IN LISTS includes)
        string(REGEX MATCH "\"shell/([a-z_]+)/" _ "${line}")
        list(FIND rooms ${CMAKE_MATCH_1} other)
        if(other EQUAL -1 OR other LESS own)
            string(APPEND faults "src/shell/${source}: ${line} runs against the rooms' order\n")
        endif()
    endforeach()
endforeach()

if(faults)
    message(FATAL_ERROR "The rooms of src/shell (${rooms}):\n${faults}")
endif()
list(LENGTH sources count)
message(STATUS "${count} files of src/shell keep the rooms' order")
