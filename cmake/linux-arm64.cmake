# Cross-compiling for 64-bit ARM Linux, Debian's arm64 (Raspberry Pi OS
# 64-bit and the other ARM Debian systems of 64 bits):
#   cmake -S . -B build-arm64 --toolchain cmake/linux-arm64.cmake
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(debian_triplet aarch64-linux-gnu)
set(debian_emulator qemu-aarch64-static)
include(${CMAKE_CURRENT_LIST_DIR}/DebianMultiarch.cmake)
