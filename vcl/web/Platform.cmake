# Building on the web backend, a page built with Emscripten (the toolchain
# and its environment are the "web" preset's): exceptions for the exception
# box, Asyncify for the calls that block, none of the program's icons, the
# page's own files beside the program, and the tests run in a page of
# each of Debian's browser engines. Included by the top-level CMakeLists.txt.

# Asyncify lets the pause, nested message handling and the box block as on
# the desktop. It is whole: a list of the functions that may block, made by
# hand, breaks at other optimisation levels.
add_compile_options(-fexceptions)
add_link_options(-fexceptions -sASYNCIFY -sASYNCIFY_STACK_SIZE=65536 -sALLOW_MEMORY_GROWTH -sENVIRONMENT=web)
# The page's bytes on the wire, each setting kept for what it saves (gzip
# -9, measured on Emscripten 3.1.6): optimised for size rather than speed
# (-Oz, with the link), which the game's few milliseconds of work a turn do
# not feel; the whole program optimised at its link (-flto, 8 KB), the test
# programs too, whose links take some seconds more; the small allocator
# (3 KB); and the browser's own UTF-8 decoder, which every engine has
# (0.2 KB). The test programs link at a level of their own
# (kubro_platform_test_program).
add_compile_options(-Oz -flto)
add_link_options(-Oz -flto -sMALLOC=emmalloc -sTEXTDECODER=2)
# A page's manifest asks for its icons at 192 and 512 as well.
set(KUBRO_PLATFORM_ICON_SIDES 192 512)
set(KUBRO_WEB_TESTS_DIR ${PROJECT_SOURCE_DIR}/tests/web)

# The program's pictures are its icons, and a page shows icons of its own,
# its favicon and its manifest's (web/): the library TARGET holds none of
# the FILES, which would only make the page's WebAssembly larger.
function(kubro_embed_pictures target)
    add_library(${target} INTERFACE)
endfunction()

# A program is its script and WebAssembly beside the page's files; the page
# of each (web/) names it.
function(kubro_platform_program target)
endfunction()

# A gtest program of the layer's tests in a page of its own (made from
# tests/web/gtest.html beside the page's files, whose header face it uses),
# run in a headless browser by tests/web/gtest.mjs, whose exit is the
# program's.
function(kubro_platform_test_program target)
    set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
    # The exit is how the page learns the program's result. Asyncify goes
    # over the whole program, googletest too, which makes the link slow: at
    # -O2 it took 23 s of a core against 33 s at -O3; at -O1 5 s, but the
    # program, twice as large, then took twice as long to run, which cost
    # more than that.
    target_link_options(${target} PRIVATE -sEXIT_RUNTIME=1 -O2)
    configure_file(${KUBRO_WEB_TESTS_DIR}/gtest.html ${PROJECT_BINARY_DIR}/${target}.html @ONLY)
    # The header's face comes with the page's site.
    add_dependencies(${target} site)
    # In a page of each engine: Debian's Chromium, Firefox ESR and WebKitGTK.
    find_program(KUBRO_NODE node REQUIRED)
    foreach(engine chromium firefox webkit)
        add_test(NAME ${target}_${engine} COMMAND ${KUBRO_NODE} ${KUBRO_WEB_TESTS_DIR}/gtest.mjs ${PROJECT_BINARY_DIR}
            --engine=${engine} --program=${target})
        set_tests_properties(${target}_${engine} PROPERTIES LABELS web TIMEOUT 900
            ENVIRONMENT "KUBRO_STRESS_CLICKS=${KUBRO_WEB_STRESS_CLICKS}")
    endforeach()
endfunction()
# The random play's clicks: a thousand take one to two seconds, and five
# thousand play a few games to their end (WebKit leaves it out: gtest.mjs).
set(KUBRO_WEB_STRESS_CLICKS 5000 CACHE STRING "Clicks of the random play in the page")

# The page: its static files around the game's script and WebAssembly.
macro(kubro_platform_delivery)
    add_subdirectory(${PROJECT_SOURCE_DIR}/web)
endmacro()

# The page played in the browser by tests/web (Playwright) is run by
# tools/run-tests beside ctest. Here the seam's mutants of the page's backend
# (tests/seam/Mutants.cmake), each run in a page of Chromium.
macro(kubro_platform_tests)
    kubro_seam_mutant_tests(PLATFORM web LABEL web
        SETTINGS -DKUBRO_DRAW_PICTURES=${KUBRO_DRAW_PICTURES}
        RUN ${KUBRO_NODE} ${KUBRO_WEB_TESTS_DIR}/gtest.mjs <MUTANT> --engine=chromium --program=seam_tests
        PROPERTIES TIMEOUT 300)
endmacro()

# The empty canvas page the game's first paint is measured against.
macro(kubro_platform_benchmarks)
    add_subdirectory(${PROJECT_SOURCE_DIR}/bench/web)
endmacro()
