# The layer's and the rules' tests built for the page and run against the web
# backend in a page of each engine, Debian's Chromium, Firefox ESR and
# WebKitGTK: gtest.mjs serves the build on loopback, opens kubro_tests.html
# and exits as the program does. Playwright and puppeteer-core come from this
# folder's node_modules (npm ci, as for the browser tests).
set(here ${CMAKE_CURRENT_LIST_DIR})

# Beside the page's own files, as the pages of the programs that throw are:
# the header's face is there.
set_target_properties(kubro_tests PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
# The exit is how the page learns the program's result. Asyncify goes over
# the whole program, googletest too, which makes the link slow: at -O2 it took
# 23 s of a core against 33 s at -O3; at -O1 5 s, but the program, twice as
# large, then took twice as long to run, which cost more than that.
target_link_options(kubro_tests PRIVATE -sEXIT_RUNTIME=1 -O2)

set(page ${PROJECT_BINARY_DIR}/kubro_tests.html)
add_custom_command(OUTPUT ${page}
    COMMAND ${CMAKE_COMMAND} -E copy ${here}/gtest.html ${page}
    DEPENDS ${here}/gtest.html)
add_custom_target(kubro_tests_page ALL DEPENDS ${page})
# The header's face comes with the page's site.
add_dependencies(kubro_tests_page site)

# The random play's clicks: a thousand take one to two seconds, and five
# thousand play a few games to their end (WebKit leaves it out: gtest.mjs).
set(KUBRO_WEB_STRESS_CLICKS 5000 CACHE STRING "Clicks of the random play in the page")
find_program(KUBRO_NODE node REQUIRED)
foreach(engine chromium firefox webkit)
    add_test(NAME kubro_tests_${engine} COMMAND ${KUBRO_NODE} ${here}/gtest.mjs ${PROJECT_BINARY_DIR} --engine=${engine})
    set_tests_properties(kubro_tests_${engine} PROPERTIES LABELS web TIMEOUT 900
        ENVIRONMENT "KUBRO_STRESS_CLICKS=${KUBRO_WEB_STRESS_CLICKS}")
endforeach()
