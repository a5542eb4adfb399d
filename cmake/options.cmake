if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  message(FATAL_ERROR "GCC 12 destroys a temporary inside a co_await expression twice, which corrupts "
                      "memory in the game's tasks. Configure with -DCMAKE_CXX_COMPILER=clang++-19.")
endif()

option(GLIMTOR_TESTS "Build the tests" ON)
option(GLIMTOR_CHECK_PHRASES "Fail the build when a phrase lacks a translation" ON)
option(GLIMTOR_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)

if(NOT CMAKE_BUILD_TYPE)
  set(CMAKE_BUILD_TYPE Release CACHE STRING "" FORCE)
endif()
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -gline-tables-only")
set(CMAKE_CXX_FLAGS_DEBUG "-gline-tables-only")

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

# Contraction is off so that a run gives the same result at every optimisation level.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-designated-field-initializers -ffp-contract=off)
# Debian 12's std::stable_sort calls a function that its own library marks as deprecated.
add_compile_options(-Wno-deprecated-declarations)
add_link_options(-fuse-ld=lld LINKER:--as-needed)

if(GLIMTOR_SANITIZE)
  add_compile_options(-O1 -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
