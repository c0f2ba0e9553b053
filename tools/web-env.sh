# Sourced by the web commands: Debian's Emscripten with Debian's Python and a
# cache of our own that links to the package's prebuilt libraries, so that
# nothing is built or fetched into it.
export EMSDK_PYTHON=/usr/bin/python3
# The machine's Node may not search Debian's modules (acorn) by itself.
export NODE_PATH=/usr/share/nodejs
export EM_CACHE="${EM_CACHE:-$PWD/build-web-cache}"
if [ ! -e "$EM_CACHE/sysroot" ]; then
    mkdir -p "$EM_CACHE"
    ln -s /usr/share/emscripten/cache/sysroot "$EM_CACHE/sysroot"
    cp /usr/share/emscripten/cache/sysroot_install.stamp "$EM_CACHE/"
fi
