# Cross-compiling for 32-bit ARM Linux with hardware floating point,
# Debian's armhf (Raspberry Pi OS 32-bit and the other ARM Debian systems of
# 32 bits):
#   cmake -S . -B build-armhf --toolchain cmake/linux-armhf.cmake
set(CMAKE_SYSTEM_PROCESSOR arm)
set(debian_triplet arm-linux-gnueabihf)
set(debian_emulator qemu-arm-static)
include(${CMAKE_CURRENT_LIST_DIR}/DebianMultiarch.cmake)
