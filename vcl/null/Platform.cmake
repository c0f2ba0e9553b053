# Building on the null backend: no toolkit, no window system, nothing to
# deliver; the pictures built into the code, and the tests run as they are,
# in seconds, with no display, Wine or browser on the machine. Included by
# the top-level CMakeLists.txt.

# The library TARGET holds each of the FILES under the name at the same place
# in NAMES, in its code (vcl/shared/EmbeddedPictures.h).
function(kubro_embed_pictures target)
    kubro_embed_pictures_in_code(${ARGV})
endfunction()

# A program needs nothing more; it shows nothing either (it says so and
# ends), since only tests start the null platform.
function(kubro_platform_program target)
endfunction()

# A gtest program of the layer's tests, each of its tests run by ctest, each
# within 5 minutes, as on the Qt backend: a wait that never ends fails then,
# named.
function(kubro_platform_test_program target)
    gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60 PROPERTIES LABELS unit TIMEOUT 300)
endfunction()

macro(kubro_platform_delivery)
endmacro()

macro(kubro_platform_tests)
endmacro()

macro(kubro_platform_benchmarks)
endmacro()
