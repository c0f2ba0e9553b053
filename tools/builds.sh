# The builds that the test commands and the release share, sourced by them.
# Their settings are CMake's presets (CMakePresets.json), so that an editor
# that reads presets opens the same builds: the Linux build in build/
# ("tests"), optimised as a player gets it, and the Windows build with its
# tests in build-windows/ ("windows"), which takes from the Linux build its
# drawing program, its end-to-end tests (to play the .exe) and its X session
# holder; the page in build-web/ ("web"), built with Emscripten; and the
# Linux build cross-compiled for ARM, in build-arm64/ and build-armhf/
# ("tests-arm64", "tests-armhf"), with the Linux build's drawing program. The
# release's builds are the same presets in folders of their own, but for the
# tests, so that the test run can compare the files it packs with a
# release's (tools/run-tests).

# The test commands' builds compile through ccache, whose objects the
# machine keeps between runs (in the user's cache folder), so that a run
# compiles only what changed since the last one, in whatever clone: the
# paths under this folder are made relative, and the folder a debugging
# build was compiled in is left out of what a cached object is found by.
# A release is never built from them (build_release_files).
use_compiler_cache() {
    export CMAKE_C_COMPILER_LAUNCHER=ccache CMAKE_CXX_COMPILER_LAUNCHER=ccache CCACHE_BASEDIR=$PWD CCACHE_NOHASHDIR=true
}

# A preset's build, in the folder $1, with the settings that follow.
cmake_linux() {
    local dir=$1
    shift
    cmake --preset tests -B "$dir" "$@" >/dev/null
}

# Its pictures drawn by the Linux build's program $2.
cmake_windows() {
    local dir=$1 draw=$2
    shift 2
    cmake --preset windows -B "$dir" -DKUBRO_DRAW_PICTURES="$draw" "$@" >/dev/null
}

# For the ARM architecture $2 (arm64 or armhf), its pictures drawn by this
# machine's program $3.
cmake_arm() {
    local dir=$1 arch=$2 draw=$3
    shift 3
    cmake --preset "tests-$arch" -B "$dir" -DKUBRO_DRAW_PICTURES="$draw" "$@" >/dev/null
}

# Emscripten's settings are the preset's, for the build's commands too.
cmake_web() {
    local dir=$1
    shift
    eval "$(tools/preset-env web)"
    cmake --preset web -B "$dir" "$@" >/dev/null
}

configure_linux_build() {
    cmake_linux build
}

configure_windows_build() {
    cmake_windows build-windows "$PWD/build/resources/draw_pictures"
}

# For the ARM architecture $1.
configure_arm_build() {
    cmake_arm "build-$1" "$1" "$PWD/build/resources/draw_pictures"
}

# The Linux build's drawing program where there is one, else nothing: a
# build then draws its pictures with a program of its own for this machine.
drawing_program() {
    local draw=$PWD/build/resources/draw_pictures
    if [ -x "$draw" ]; then
        echo "$draw"
    fi
}

# With the settings that follow.
configure_web_build() {
    cmake_web build-web -DKUBRO_DRAW_PICTURES="$(drawing_program)" "$@"
}

# The release's files from the sources in this folder, built in the
# folders linux/, linux-arm64/, linux-armhf/, windows/ and web/ under $1
# (made anew), into $2: the Debian packages for amd64, arm64 and armhf, the
# Windows program zipped, the page's folder as a tar, the commit's sources,
# and their sums. The jobs of make are $3.
build_release_files() {
    local root out jobs=$3
    # Compiled here and now, so that two builds compared are two builds.
    unset CMAKE_C_COMPILER_LAUNCHER CMAKE_CXX_COMPILER_LAUNCHER
    root=$(realpath -m "$1")
    out=$(realpath -m "$2")
    rm -rf "$root"
    cmake_linux "$root/linux" -DKUBRO_TESTS=OFF -DKUBRO_BENCHMARKS=OFF
    cmake --build "$root/linux" -j"$jobs" >/dev/null
    tools/pack-release deb "$out" "$root/linux" >/dev/null

    local draw=$root/linux/resources/draw_pictures arch
    for arch in arm64 armhf; do
        cmake_arm "$root/linux-$arch" "$arch" "$draw" -DKUBRO_TESTS=OFF -DKUBRO_BENCHMARKS=OFF
        cmake --build "$root/linux-$arch" -j"$jobs" >/dev/null
        tools/pack-release deb "$out" "$root/linux-$arch" >/dev/null
    done

    cmake_windows "$root/windows" "$draw" -DKUBRO_TESTS=OFF
    cmake --build "$root/windows" -j"$jobs" --target kubro >/dev/null
    tools/pack-release zip "$out" "$root/windows" >/dev/null

    cmake_web "$root/web" -DKUBRO_TESTS=OFF -DKUBRO_DRAW_PICTURES="$draw"
    cmake --build "$root/web" -j"$jobs" --target site >/dev/null
    tools/pack-release web "$out" "$root/web" >/dev/null

    tools/pack-release source "$out" "$root/linux" >/dev/null
    tools/pack-release sums "$out" >/dev/null
}
