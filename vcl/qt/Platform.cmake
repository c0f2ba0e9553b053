# Building on the Qt backend, for Linux desktops (X11 and Wayland): the
# toolkit, the pictures among the toolkit's resources, tests on the
# toolkit's offscreen platform and on X servers of their own, and what a
# Linux desktop gets beside the program: its desktop files and the Debian
# package. Included by the top-level CMakeLists.txt.
find_package(Qt6 6.4 REQUIRED COMPONENTS Core Gui Widgets)
if(KUBRO_TESTS)
    find_package(Qt6 6.4 REQUIRED COMPONENTS Test)
endif()
qt_standard_project_setup()
# No class of ours declares Q_OBJECT and there are no .ui forms, so moc and
# uic would only cost build time.
set(CMAKE_AUTOMOC OFF)
set(CMAKE_AUTOUIC OFF)
# Debian and the FHS put games in <prefix>/games, beside <prefix>/bin.
set(CMAKE_INSTALL_BINDIR games)

# The library TARGET holds each of the FILES under the name at the same place
# in NAMES, as a resource of the toolkit's (":/NAME"). The oldest format of
# the toolkit's resource compiler records no file times, so no build date
# gets into the program.
function(kubro_embed_pictures target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "NAMES;FILES")
    foreach(name file IN ZIP_LISTS arg_NAMES arg_FILES)
        set_source_files_properties(${file} PROPERTIES GENERATED TRUE QT_RESOURCE_ALIAS ${name})
    endforeach()
    add_library(${target} OBJECT)
    qt_add_resources(${target} pictures PREFIX / FILES ${arg_FILES} OPTIONS --format-version 1)
    target_link_libraries(${target} PRIVATE Qt6::Core)
endfunction()

# What a program needs on Linux beyond its code: nothing.
function(kubro_platform_program target)
endfunction()

# A gtest program of the layer's tests, each of its tests run by ctest on the
# toolkit's offscreen platform: no display is needed. Each within 5 minutes,
# so that a wait that never ends fails then, named, and not after ctest's 25:
# the longest, the random play, takes 12 s under the sanitizers on a quiet
# machine, but the Debian 13 stage runs them at idle priority beside the
# whole test run (tests/debian/linux-stage).
function(kubro_platform_test_program target)
    gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60
        PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" LABELS unit TIMEOUT 300)
endfunction()

# The desktop entry, icons, metadata, manual page and the Debian package.
macro(kubro_platform_delivery)
    include(${PROJECT_SOURCE_DIR}/resources/DesktopFiles.cmake)
    include(${PROJECT_SOURCE_DIR}/resources/Package.cmake)
endmacro()

# The built program played on X servers and Wayland desktops of the tests'
# own, and its Debian package checked.
macro(kubro_platform_tests)
    include(${PROJECT_SOURCE_DIR}/tests/e2e/EndToEndTests.cmake)
endmacro()

# The rules, and the window's start-up, animation and idle use on X against
# empty Qt windows.
macro(kubro_platform_benchmarks)
    if(KUBRO_TESTS)
        add_subdirectory(${PROJECT_SOURCE_DIR}/bench)
    endif()
endmacro()
