if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    message(FATAL_ERROR "GCC ${CMAKE_CXX_COMPILER_VERSION} miscompiles coroutines. "
                        "Use clang-19, as ./play and the presets do, or GCC 13 or later.")
endif()

option(PADDOCK_SANITIZE "Build the game and its tests with the address and undefined-behaviour sanitizers" OFF)
option(PADDOCK_WERROR "Treat warnings as errors" ON)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

# The rules compute in float, in the order written: a fused multiply-add would change prices and race times.
add_compile_options(-ffp-contract=off -Wall -Wextra -Wno-missing-field-initializers)
if(PADDOCK_WERROR)
    add_compile_options(-Werror)
endif()

# What the game, its tests and its benchmarks share. The bakers do without it.
add_library(paddock-options INTERFACE)
target_include_directories(paddock-options INTERFACE ${PROJECT_SOURCE_DIR}/src)
if(PADDOCK_SANITIZE)
    set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize=vptr,function -fno-sanitize-recover=all)
    target_compile_options(paddock-options INTERFACE ${sanitizers} -fno-omit-frame-pointer)
    target_link_options(paddock-options INTERFACE ${sanitizers})
endif()
