# The Debian packages the project needs, sourced by the set-up commands.
# To build and run the game, on X11 or Wayland (the toolkit's Wayland
# platform, and Wayland's client library to look at the session):
GAME_LIBRARIES=(qt6-base-dev qt6-wayland libxcb1-dev libwayland-dev libfontconfig-dev libgl-dev)
GAME_PACKAGES=(cmake make g++ pkg-config "${GAME_LIBRARIES[@]}" fonts-sil-andika fonts-dejavu-core)
# To build and run the layer's and the rules' tests on the null backend
# alone (the unit preset; Qt's painter draws the pictures there too, and
# clang-format checks the sources' layout there):
UNIT_PACKAGES=(cmake make g++ qt6-base-dev libgtest-dev clang-format)
# In addition, to make the Debian package (dpkg-shlibdeps, and file to find
# the programs it reads):
PACKAGE_PACKAGES=(dpkg-dev file)
# In addition, to build and run the tests and the benchmarks, the package's
# checks among them (weston and XWayland make the end-to-end tests' Wayland
# desktop; ccache keeps the compiled objects between runs; clang-format
# checks the sources' layout; patch applies the seam's mutants):
TEST_LIBRARIES=(libgtest-dev libbenchmark-dev libx11-dev libxtst-dev libxfixes-dev libxcomposite-dev)
TEST_PACKAGES=(ccache clang-format patch "${TEST_LIBRARIES[@]}" xvfb openbox weston xwayland
    "${PACKAGE_PACKAGES[@]}" lintian desktop-file-utils appstream)
# In addition, to build the game for ARM Linux, 64-bit (arm64) and 32-bit
# (armhf), through Debian's multiarch: the cross-compilers, and the
# libraries above of that architecture (NAME:ARCH, which
# tools/install-packages tells dpkg of first) beside this machine's.
ARM64_PACKAGES=(crossbuild-essential-arm64 "${PACKAGE_PACKAGES[@]}" "${GAME_LIBRARIES[@]/%/:arm64}")
ARMHF_PACKAGES=(crossbuild-essential-armhf "${PACKAGE_PACKAGES[@]}" "${GAME_LIBRARIES[@]/%/:armhf}")
# In addition, to build and run their tests and benchmarks under qemu-user:
ARM_TEST_PACKAGES=(qemu-user-static "${TEST_LIBRARIES[@]/%/:arm64}" "${TEST_LIBRARIES[@]/%/:armhf}")
# In addition, to build the game and its tests for Windows:
WINDOWS_PACKAGES=(g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 googletest)
# In addition, to run those tests under Wine:
WINE_PACKAGES=(wine wine64 xvfb openbox)
# In addition, to build the page (Emscripten, and fontTools with Brotli for
# the header's face) and its build of the tests (googletest's sources):
WEB_PACKAGES=(emscripten cmake make python3-fonttools python3-brotli fonts-sil-andika googletest)
# In addition, to test it in each browser engine (Node's npm for Playwright
# and puppeteer-core; WebKitGTK's MiniBrowser on an X server of its own):
BROWSER_PACKAGES=(chromium firefox-esr webkit2gtk-driver xvfb iproute2)
# In addition to the packages of each build, to make a release (tools/release):
RELEASE_PACKAGES=(git zip)
# In addition, to test a release: its zip unpacked, and two builds of its files
# compared, with where and why they differ when they do:
RELEASE_TEST_PACKAGES=("${RELEASE_PACKAGES[@]}" unzip diffoscope-minimal)
