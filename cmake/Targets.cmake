# Sets `result` to the .cpp files below the given folders, leaving out any main.cpp.
function(paddock_sources result)
    list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# Gives a target the shared options and the precompiled header, which the lowest layer builds.
function(paddock_configure target)
    target_link_libraries(${target} PRIVATE paddock-options)
    if(target STREQUAL "engine")
        target_precompile_headers(engine PRIVATE ${PROJECT_SOURCE_DIR}/cmake/Common.h)
    else()
        target_precompile_headers(${target} REUSE_FROM engine)
    endif()
endfunction()

# Declares the next layer. Layers are object libraries because classes that only templates name register themselves,
# and an archive would leave them out.
function(paddock_layer name)
    cmake_parse_arguments(arg "" "" FOLDERS ${ARGN})
    list(TRANSFORM arg_FOLDERS PREPEND "src/")
    paddock_sources(sources ${arg_FOLDERS})
    get_property(layers GLOBAL PROPERTY PADDOCK_LAYERS)
    if(sources)
        add_library(${name} OBJECT ${sources})
        paddock_configure(${name})
        list(APPEND layers ${name})
    endif()
    set_property(GLOBAL PROPERTY PADDOCK_LAYERS ${layers})
    set_property(GLOBAL PROPERTY PADDOCK_LAYERS_UP_TO_${name} ${layers})
endfunction()

# Declares a program made of its own sources and every layer up to the one named.
function(paddock_program name)
    cmake_parse_arguments(arg "" UP_TO "SOURCES;LIBRARIES" ${ARGN})
    get_property(layers GLOBAL PROPERTY PADDOCK_LAYERS_UP_TO_${arg_UP_TO})
    add_executable(${name} ${arg_SOURCES})
    paddock_configure(${name})
    target_link_libraries(${name} PRIVATE ${layers} ${arg_LIBRARIES})
    add_dependencies(${name} content)
endfunction()
