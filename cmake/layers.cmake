# add_layer(<name> SOURCES <file>... [USES <library>...])
#
# Makes the current folder a library. The source root is on nobody's include path: each layer is offered
# through a link of its own, so an #include of a layer that is not under USES fails to compile.
function(add_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 layer "" "" "SOURCES;USES")
    file(RELATIVE_PATH folder "${PROJECT_SOURCE_DIR}" "${CMAKE_CURRENT_SOURCE_DIR}")
    set(include_root "${PROJECT_BINARY_DIR}/layers/${name}")
    cmake_path(GET folder PARENT_PATH parent)
    file(MAKE_DIRECTORY "${include_root}/${parent}")
    # Configuring again leaves a link that is right as it is: making it anew would remove it first.
    set(link "${include_root}/${folder}")
    if(IS_SYMLINK "${link}")
        file(READ_SYMLINK "${link}" linked)
    endif()
    if(NOT linked STREQUAL CMAKE_CURRENT_SOURCE_DIR)
        file(CREATE_LINK "${CMAKE_CURRENT_SOURCE_DIR}" "${link}" SYMBOLIC)
    endif()

    add_library(${name} STATIC ${layer_SOURCES})
    target_include_directories(${name} PUBLIC "${include_root}")
    target_link_libraries(${name} PUBLIC ${layer_USES})
endfunction()

# add_program(<name> <layer>): the program made of the current folder's main.cpp and that layer.
function(add_program name layer)
    add_executable(${name} main.cpp)
    target_link_libraries(${name} PRIVATE ${layer})
endfunction()
