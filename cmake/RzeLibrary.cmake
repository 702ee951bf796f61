# rze_add_library(NAME SOURCES ... [DEPENDS lib ...] [PRIVATE_DEPENDS lib ...])
#
# One static library of the program, made of the files of the calling folder. Its headers are
# included as "<folder>/<header>.h" (the folder as it stands under src/), and only by the
# targets that link it: each library publishes an include root of its own holding its folder
# alone, so an include of a layer that is not on the link line fails to find its header
# instead of quietly reaching across the layers.
function(rze_add_library name)
    cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS;PRIVATE_DEPENDS" ${ARGN})
    add_library(${name} STATIC ${ARG_SOURCES})

    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR}/src ${CMAKE_CURRENT_SOURCE_DIR})
    set(root ${PROJECT_BINARY_DIR}/include_roots/${name})
    get_filename_component(parent ${root}/${folder} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    if(NOT EXISTS ${root}/${folder})
        file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${root}/${folder} SYMBOLIC)
    endif()
    target_include_directories(${name} PUBLIC ${root})

    target_link_libraries(${name} PUBLIC ${ARG_DEPENDS} rze_compiler_options)
    if(ARG_PRIVATE_DEPENDS)
        target_link_libraries(${name} PRIVATE ${ARG_PRIVATE_DEPENDS})
    endif()
endfunction()
