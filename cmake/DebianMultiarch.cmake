# What cross-compiling for an ARM Linux takes through Debian's multiarch,
# included by the toolchain file of each architecture, which names its GNU
# triplet (debian_triplet) and the qemu-user program that runs its programs
# here (debian_emulator). The target's libraries, headers and CMake package
# files are the :ARCH packages installed beside this machine's own, under
# /usr/lib/<triplet> and /usr/include/<triplet>: no sysroot. The toolkit's
# tools (moc, rcc) are this machine's, which the target's Qt finds itself.
set(CMAKE_SYSTEM_NAME Linux)

set(CMAKE_C_COMPILER ${debian_triplet}-gcc)
set(CMAKE_CXX_COMPILER ${debian_triplet}-g++)
set(CMAKE_LIBRARY_ARCHITECTURE ${debian_triplet})
set(PKG_CONFIG_EXECUTABLE ${debian_triplet}-pkg-config CACHE FILEPATH "")

# ctest and the tests' discovery run the target's programs under qemu-user,
# which finds the target's loader and libraries where multiarch put them.
set(CMAKE_CROSSCOMPILING_EMULATOR ${debian_emulator})
