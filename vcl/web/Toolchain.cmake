# The web build's toolchain (the "web" preset names it): Debian's Emscripten,
# with a cache of the build's own (EM_CACHE, which the preset sets) linked to
# the package's prebuilt libraries, since the package's own cache is
# read-only: nothing is built or fetched into it.
if(DEFINED ENV{EM_CACHE} AND NOT EXISTS "$ENV{EM_CACHE}/sysroot")
    file(MAKE_DIRECTORY "$ENV{EM_CACHE}")
    file(CREATE_LINK /usr/share/emscripten/cache/sysroot "$ENV{EM_CACHE}/sysroot" SYMBOLIC)
    file(COPY /usr/share/emscripten/cache/sysroot_install.stamp DESTINATION "$ENV{EM_CACHE}")
endif()
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)
