# The builds that the test commands share, sourced by them: the Linux build
# in build/, optimised as a player gets it, and the Windows build with its
# tests in build-windows/, which takes from the Linux build its drawing
# program, its end-to-end tests (to play the .exe) and its X session holder.

configure_linux_build() {
    # Without debugging information, which only costs build time here.
    cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
}

configure_windows_build() {
    cmake -S . -B build-windows --toolchain cmake/mingw-w64-x86_64.cmake -DCMAKE_BUILD_TYPE=MinSizeRel \
        -DKUBRO_TESTS=ON -DKUBRO_DRAW_PICTURES="$PWD/build/resources/draw_pictures" \
        -DKUBRO_E2E_TESTS="$PWD/build/tests/kubro_e2e_tests" -DKUBRO_X_SESSION="$PWD/build/tests/kubro_x_session" \
        >/dev/null
}
