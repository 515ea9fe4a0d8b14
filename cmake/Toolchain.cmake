# GCC 12 frees a temporary twice when it stands inside a co_await expression, and the game is full of those.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    message(FATAL_ERROR "GCC ${CMAKE_CXX_COMPILER_VERSION} miscompiles coroutines. Use Clang: cmake --preset release")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

set(VELKOR_SANITIZERS "" CACHE STRING "Sanitizers to build with, as for -fsanitize=")
option(VELKOR_OPTIMIZE_GAME "Optimise the game's layers as well as the engine" ON)
option(VELKOR_LTO "Optimise across source files as each program is linked" OFF)

add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -Wno-missing-designated-field-initializers -gline-tables-only)
# Clang 19 reports a deprecated call inside libstdc++ 12's own std::stable_sort.
add_compile_options(-Wno-deprecated-declarations)
# One seed gives one game only if every build rounds alike.
add_compile_options(-ffp-contract=off)

if(VELKOR_SANITIZERS)
    add_compile_options(-fsanitize=${VELKOR_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${VELKOR_SANITIZERS})
    add_compile_definitions(VELKOR_SANITIZED _GLIBCXX_ASSERTIONS)
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# A step of a level calls small functions of other files at every turn. Each program keeps what its last link made
# of each file, so that a relink after an edit makes only that file anew; the oldest go beyond a gigabyte.
if(VELKOR_LTO)
    add_compile_options(-flto=thin)
    add_link_options(-flto=thin "LINKER:-plugin-opt,cache-dir=${CMAKE_BINARY_DIR}/link-cache"
                     "LINKER:-plugin-opt,cache-policy=cache_size_bytes=1g")
endif()

# Counts of where the bench's measures spend their time, by which Clang lays out and inlines the hot paths. A function
# changed since they were taken is built as if there were none; scripts/refresh-profile takes them anew.
set(VELKOR_PROFILE "" CACHE FILEPATH "Counts from scripts/refresh-profile to optimise by, or none")
option(VELKOR_PROFILE_GENERATE "Build to take the counts that VELKOR_PROFILE reads" OFF)
if(VELKOR_PROFILE_GENERATE)
    add_compile_options(-fprofile-generate)
    add_link_options(-fprofile-generate)
elseif(VELKOR_PROFILE AND NOT EXISTS ${VELKOR_PROFILE})
    message(WARNING "No counts at ${VELKOR_PROFILE}: building without them")
elseif(VELKOR_PROFILE AND CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${VELKOR_PROFILE})
    # Named by their content, so that new counts rebuild whatever they guide.
    file(SHA1 ${VELKOR_PROFILE} counts)
    string(SUBSTRING ${counts} 0 12 counts)
    set(counted ${CMAKE_BINARY_DIR}/counts-${counts}.profdata)
    configure_file(${VELKOR_PROFILE} ${counted} COPYONLY)
    # Each program has its own main, and the counts hold only one of them.
    add_compile_options(-fprofile-use=${counted} -Wno-profile-instr-out-of-date -Wno-profile-instr-unprofiled
                        -Wno-profile-instr-missing -Wno-backend-plugin)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # Without these, nothing that uses a precompiled header is ever found in the cache.
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_DEPEND=1 CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
    add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
endif()
