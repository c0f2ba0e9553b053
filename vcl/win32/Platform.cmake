# Building on the Win32 backend, for 64-bit Windows with MinGW-w64 (the
# toolchain is cmake/mingw-w64-x86_64.cmake): the resource compiler for the
# pictures, icons, version record and manifest, one executable that needs no
# DLL beside it, and the tests run under Wine on an X server of their own.
# Included by the top-level CMakeLists.txt.
enable_language(RC)
# One executable that needs no DLL of the compiler's beside it, and carries
# no symbols when built for shipping.
add_link_options(-static -static-libgcc -static-libstdc++ $<$<CONFIG:Release,MinSizeRel>:-s>)
# Sections laid out in the file as in memory, a page each: the loader then
# maps the file and reads only the pages that are used, where otherwise it
# copies the whole file into memory of the process's own.
add_link_options(-Wl,--file-alignment,4096,--section-alignment,4096)
add_link_options(-Wl,--no-insert-timestamp)

set(KUBRO_WIN32_DIR ${CMAKE_CURRENT_LIST_DIR})
# The settings every program run under Wine takes, NAME=VALUE each.
file(STRINGS ${PROJECT_SOURCE_DIR}/tests/wine/wine.env KUBRO_WINE_ENVIRONMENT REGEX "^[A-Z_]+=")
set(KUBRO_WINE_SESSION ${PROJECT_BINARY_DIR}/wine)
if(KUBRO_TESTS)
    # The test programs run under Wine, in the test run's own prefix.
    set(CMAKE_CROSSCOMPILING_EMULATOR ${PROJECT_SOURCE_DIR}/tests/wine/run-under-wine ${KUBRO_WINE_SESSION})
    set(KUBRO_X_SESSION "" CACHE FILEPATH
        "kubro_x_session of a Linux build, which holds the tests' X server (empty: no tests under Wine)")
    # Real input through Wine's server is far slower than the offscreen
    # platform's: the random play makes fewer clicks here.
    set(KUBRO_WINE_STRESS_CLICKS 3000 CACHE STRING "Clicks of the random play under Wine")
endif()

# The library TARGET holds each of the FILES as an RCDATA resource under the
# name at the same place in NAMES, with the manifest every program carries.
function(kubro_embed_pictures target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "NAMES;FILES")
    set(KUBRO_EMBEDDED_PICTURES "")
    foreach(name file IN ZIP_LISTS arg_NAMES arg_FILES)
        string(APPEND KUBRO_EMBEDDED_PICTURES "${name} RCDATA \"${file}\"\n")
    endforeach()
    set(KUBRO_MANIFEST ${CMAKE_CURRENT_BINARY_DIR}/program.manifest)
    configure_file(${KUBRO_WIN32_DIR}/Program.manifest.in ${KUBRO_MANIFEST} @ONLY)
    set(rc ${CMAKE_CURRENT_BINARY_DIR}/program.rc)
    configure_file(${KUBRO_WIN32_DIR}/Program.rc.in ${rc} @ONLY)
    add_library(${target} OBJECT ${rc})
    set_source_files_properties(${rc} PROPERTIES OBJECT_DEPENDS "${arg_FILES};${KUBRO_MANIFEST}")
endfunction()

# A program with a window, no console; GAME: the game itself, with its
# application icon (the drawn kubro.ico) and its version record.
function(kubro_platform_program target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "GAME" "" "")
    set_target_properties(${target} PROPERTIES WIN32_EXECUTABLE ON)
    if(arg_GAME)
        set(KUBRO_ICO ${KUBRO_DRAWN_DIR}/kubro.ico)
        string(REPLACE "." "," KUBRO_VERSION_NUMBERS ${PROJECT_VERSION})
        set(rc ${PROJECT_BINARY_DIR}/resources/kubro.rc)
        configure_file(${PROJECT_SOURCE_DIR}/resources/kubro.rc.in ${rc} @ONLY)
        target_sources(${target} PRIVATE ${rc})
        set_source_files_properties(${rc} PROPERTIES OBJECT_DEPENDS ${KUBRO_ICO})
        add_dependencies(${target} drawn_pictures)
    endif()
endfunction()

# A gtest program of the layer's tests, run whole in one Wine process (one
# start under Wine costs more than most of its tests take), in the run's
# prefix on the run's X server, one program at a time since they share the
# pointer and the screen.
function(kubro_platform_test_program target)
    if(NOT KUBRO_X_SESSION)
        return()
    endif()
    add_test(NAME ${target} COMMAND ${target})
    set_tests_properties(${target} PROPERTIES
        LABELS wine FIXTURES_REQUIRED wine RESOURCE_LOCK wine_screen TIMEOUT 300
        ENVIRONMENT "KUBRO_STRESS_CLICKS=${KUBRO_WINE_STRESS_CLICKS}")
endfunction()

# The zip of the release is packed by tools/pack-release from the build.
macro(kubro_platform_delivery)
endmacro()

# The Wine session of the tests, the executable's own checks and the
# end-to-end tests playing it.
macro(kubro_platform_tests)
    include(${PROJECT_SOURCE_DIR}/tests/wine/WineTests.cmake)
endmacro()

# The floors the game is measured against under Wine.
macro(kubro_platform_benchmarks)
    add_subdirectory(${PROJECT_SOURCE_DIR}/bench/win32 ${PROJECT_BINARY_DIR}/bench)
endmacro()
