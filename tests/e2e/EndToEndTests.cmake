# The Linux build's own tests beside the layer's: the built program played on
# X servers of the tests' own and on weston's Wayland desktop drawn on one,
# the application's icon at each size, and the Debian package. Included by
# the platform's build (vcl/qt/Platform.cmake) from tests/.
set(here ${CMAKE_CURRENT_LIST_DIR})

# The application's icon drawn at each size, read back from the build tree.
add_subdirectory(${here}/../icons ${CMAKE_CURRENT_BINARY_DIR}/icons)

# End-to-end tests: the built game on an X server of the test's own.
find_package(X11 REQUIRED COMPONENTS Xtst Xfixes Xcomposite)
# A player's hands and eyes on an X server; the benchmarks use it too.
add_library(e2e_driver STATIC ${here}/XSession.cpp ${here}/WestonSession.cpp ${here}/Player.cpp ${here}/Boxes.cpp)
target_include_directories(e2e_driver PUBLIC ${here})
target_link_libraries(e2e_driver PUBLIC X11::X11 X11::Xtst X11::Xfixes X11::Xcomposite kubro_board_facts
    PRIVATE Qt6::Gui GTest::gtest)

add_executable(kubro_e2e_tests ${here}/main.cpp ${here}/test_window.cpp ${here}/test_play.cpp ${here}/test_entry.cpp
    ${here}/test_scaling.cpp ${here}/test_late_answers.cpp)
target_link_libraries(kubro_e2e_tests PRIVATE e2e_driver GTest::gtest)
target_compile_definitions(kubro_e2e_tests PRIVATE
    KUBRO_BUILD_DIR="${PROJECT_BINARY_DIR}"
    KUBRO_EXE="$<TARGET_FILE:kubro>"
    KUBRO_THROWS_EXCEPTION_EXE="$<TARGET_FILE:kubro_throws_exception>"
    KUBRO_THROWS_OTHER_EXE="$<TARGET_FILE:kubro_throws_other>"
    KUBRO_DRAWN_DIR="${KUBRO_DRAWN_DIR}")
add_dependencies(kubro_e2e_tests kubro kubro_throws_exception kubro_throws_other)
# One at a time: each drives a real program against the clock.
gtest_discover_tests(kubro_e2e_tests DISCOVERY_TIMEOUT 60 PROPERTIES LABELS e2e TIMEOUT 300 RUN_SERIAL TRUE)

# The game on a Wayland desktop: weston, with XWayland and without, drawing
# on an X server of the test's own; and the seam's tests there.
add_executable(kubro_wayland_tests ${here}/main.cpp ${here}/test_wayland.cpp ${here}/test_seam_on_wayland.cpp)
target_link_libraries(kubro_wayland_tests PRIVATE e2e_driver GTest::gtest)
target_compile_definitions(kubro_wayland_tests PRIVATE
    KUBRO_BUILD_DIR="${PROJECT_BINARY_DIR}"
    KUBRO_EXE="$<TARGET_FILE:kubro>" KUBRO_DRAWN_DIR="${KUBRO_DRAWN_DIR}"
    KUBRO_SEAM_TESTS_EXE="$<TARGET_FILE:seam_tests>")
add_dependencies(kubro_wayland_tests kubro seam_tests)
gtest_discover_tests(kubro_wayland_tests DISCOVERY_TIMEOUT 60 PROPERTIES LABELS e2e TIMEOUT 300 RUN_SERIAL TRUE)
# The Debian package made from this build, and its program started from it.
add_subdirectory(${here}/../package ${CMAKE_CURRENT_BINARY_DIR}/package)

# An X session held for the Windows build's tests, which start their
# windows under Wine rather than being driven from here.
add_executable(kubro_x_session ${here}/x_session.cpp)
target_link_libraries(kubro_x_session PRIVATE e2e_driver)

# The real-X soak: built and run by tools/soak, not by the test run.
add_executable(kubro_soak EXCLUDE_FROM_ALL ${here}/soak.cpp)
target_link_libraries(kubro_soak PRIVATE e2e_driver GTest::gtest GTest::gtest_main)
target_compile_definitions(kubro_soak PRIVATE KUBRO_EXE="$<TARGET_FILE:kubro>")
add_dependencies(kubro_soak kubro)
