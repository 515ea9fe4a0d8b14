function(velkor_sources out folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/Main\\.cpp$")
    set(${out} ${sources} PARENT_SCOPE)
endfunction()

# What every target that stands on the engine is compiled with.
function(velkor_game_target target)
    target_link_libraries(${target} PRIVATE Engine)
    if(NOT VELKOR_OPTIMIZE_GAME)
        target_compile_options(${target} PRIVATE -O0)
    endif()
endfunction()

# A layer is an object library, so that the linker keeps the components that only content names.
function(velkor_layer name folder)
    velkor_sources(sources ${folder})
    if(NOT sources)
        return()
    endif()
    add_library(${name} OBJECT ${sources})
    velkor_game_target(${name})
    target_precompile_headers(${name} REUSE_FROM GameHeaders)
    set_property(GLOBAL APPEND PROPERTY VELKOR_LAYERS ${name})
endfunction()

# A program holds the whole game: the player's, the tools and the tests differ only in what drives it.
function(velkor_program name)
    add_executable(${name} ${ARGN})
    velkor_game_target(${name})
    get_property(layers GLOBAL PROPERTY VELKOR_LAYERS)
    target_link_libraries(${name} PRIVATE ${layers} CLI11::CLI11)
endfunction()
