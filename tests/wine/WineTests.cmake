# The Windows build's own tests, run under Wine beside the layer's and the
# rules' (vcl/win32/Platform.cmake registers those): checks of the executable
# itself, the backend's own tests, and the end-to-end tests playing the game.
# Each program runs in the run's own Wine prefix (under the build folder) on
# the run's own X server, which a fixture starts and ends; one at a time, as
# they share the pointer and the screen.
set(session ${KUBRO_WINE_SESSION})
set(here ${CMAKE_CURRENT_LIST_DIR})
string(JOIN ";" wine_environment ${KUBRO_WINE_ENVIRONMENT})

# The executable: only Windows' own DLLs, and its resources as Windows
# reads them.
add_test(NAME kubro_exe_imports_only_system_dlls
    COMMAND ${CMAKE_COMMAND} -DOBJDUMP=${CMAKE_OBJDUMP} -DEXE=$<TARGET_FILE:kubro> -P ${here}/CheckImports.cmake)
set_tests_properties(kubro_exe_imports_only_system_dlls PROPERTIES LABELS wine)

if(NOT KUBRO_X_SESSION)
    message(STATUS "No tests under Wine: KUBRO_X_SESSION names no kubro_x_session of a Linux build")
    return()
endif()
add_test(NAME wine_session_start COMMAND ${here}/wine-session start ${session} ${KUBRO_X_SESSION})
set_tests_properties(wine_session_start PROPERTIES FIXTURES_SETUP wine TIMEOUT 180 LABELS wine)
add_test(NAME wine_session_stop COMMAND ${here}/wine-session stop ${session})
set_tests_properties(wine_session_stop PROPERTIES FIXTURES_CLEANUP wine TIMEOUT 60 LABELS wine)

add_executable(kubro_exe_tests ${here}/test_executable.cpp)
target_link_libraries(kubro_exe_tests PRIVATE GTest::gtest_main version)
file(RELATIVE_PATH exe_from_tests ${CMAKE_CURRENT_BINARY_DIR} ${PROJECT_BINARY_DIR}/kubro.exe)
# The version record is checked against the project's version.
target_compile_definitions(kubro_exe_tests PRIVATE KUBRO_EXE_FROM_TESTS="${exe_from_tests}"
    KUBRO_VERSION="${PROJECT_VERSION}" KUBRO_VERSION_MAJOR=${PROJECT_VERSION_MAJOR}
    KUBRO_VERSION_MINOR=${PROJECT_VERSION_MINOR} KUBRO_VERSION_PATCH=${PROJECT_VERSION_PATCH}
    KUBRO_VERSION_TWEAK=${PROJECT_VERSION_TWEAK})
add_dependencies(kubro_exe_tests kubro)
add_test(NAME kubro_exe_tests COMMAND kubro_exe_tests)
set_tests_properties(kubro_exe_tests PROPERTIES
    LABELS wine FIXTURES_REQUIRED wine RESOURCE_LOCK wine_screen TIMEOUT 120)

# What of the backend the layer's tests cannot reach.
add_executable(win32_backend_tests ${here}/test_backend.cpp)
target_link_libraries(win32_backend_tests PRIVATE vcl_win32 vcl_win32_testing kubro_resources GTest::gtest_main)
add_test(NAME win32_backend_tests COMMAND win32_backend_tests)
set_tests_properties(win32_backend_tests PROPERTIES
    LABELS wine FIXTURES_REQUIRED wine RESOURCE_LOCK wine_screen TIMEOUT 120)

# The end-to-end tests, the Linux build's own program, against the Windows
# build's programs started by Wine: each test on an X server of its own, in
# the run's prefix, ending Wine's server before and after.
set(KUBRO_E2E_TESTS "" CACHE FILEPATH "kubro_e2e_tests of a Linux build (empty: not run)")
if(KUBRO_E2E_TESTS)
    add_test(NAME e2e_under_wine COMMAND ${KUBRO_E2E_TESTS})
    set_tests_properties(e2e_under_wine PROPERTIES
        LABELS wine FIXTURES_REQUIRED wine RESOURCE_LOCK wine_screen TIMEOUT 600
        ENVIRONMENT "KUBRO_E2E_WINDOWS_PROGRAMS=${PROJECT_BINARY_DIR};WINEPREFIX=${session}/prefix;${wine_environment}")

    # The release's zip of this build's program (tools/pack-release),
    # unpacked, and the program from it played: a walk and the deal after it.
    set(release ${PROJECT_BINARY_DIR}/release)
    add_test(NAME release_zip_unpacked
        COMMAND bash -c [=[rm -rf "$1" && zip=$("$0" zip "$1" "$2") && unzip -q "$zip" -d "$1"]=]
            ${PROJECT_SOURCE_DIR}/tools/pack-release ${release} ${PROJECT_BINARY_DIR})
    set_tests_properties(release_zip_unpacked PROPERTIES FIXTURES_SETUP release_zip LABELS wine TIMEOUT 60)
    add_test(NAME release_zip_plays
        COMMAND ${KUBRO_E2E_TESTS} --gtest_filter=PlayTest.ASelectedBallIsFramedAndWalksCellByCellToWhereItIsSent)
    set_tests_properties(release_zip_plays PROPERTIES
        LABELS wine FIXTURES_REQUIRED "wine;release_zip" RESOURCE_LOCK wine_screen TIMEOUT 120
        FAIL_REGULAR_EXPRESSION "\\] 0 tests from"
        ENVIRONMENT "KUBRO_E2E_WINDOWS_PROGRAMS=${release}/kubro-${PROJECT_VERSION}-windows-x86_64;WINEPREFIX=${session}/prefix;${wine_environment}")
endif()

# The seam's mutants of the Win32 backend (tests/seam/Mutants.cmake), run
# under Wine in the run's prefix on its screen, after every other test of the
# session: a backend broken on purpose may leave its input where the others
# should not find it.
get_directory_property(before_mutants TESTS)
list(FILTER before_mutants EXCLUDE REGEX "^wine_session_")
kubro_seam_mutant_tests(PLATFORM win32 LABEL wine
    SETTINGS -DKUBRO_DRAW_PICTURES=${KUBRO_DRAW_PICTURES} -DKUBRO_X_SESSION=
    RUN ${here}/run-under-wine ${session} <MUTANT>/seam_tests.exe
    FIXTURES wine
    PROPERTIES RESOURCE_LOCK wine_screen DEPENDS "${before_mutants}" TIMEOUT 120)
