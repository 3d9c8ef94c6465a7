# Toolchain: one of Debian's cross compilers (g++-<GNU type>) over the
# target's glibc, with the target's programs run under Debian's
# qemu-user-static. The one parameter is the Debian architecture:
#
#   cmake --toolchain cmake/debian-cross.cmake -DDEBIAN_ARCH=arm64 ...
#
# CMAKE_CXX_COMPILER or CXX, when given, names another compiler for it.

if(NOT DEBIAN_ARCH)
  message(FATAL_ERROR "Set DEBIAN_ARCH to a Debian architecture, for example arm64")
endif()
set(DEBIAN_ARCH_NEEDS_EMULATOR ON)
include(${CMAKE_CURRENT_LIST_DIR}/debian-arch.cmake)
debian_arch_compiler(CMAKE_CXX_COMPILER)

# Libraries and packages for the target only; programs from the host.
set(CMAKE_FIND_ROOT_PATH /usr/${debian_gnu_type})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Every program is linked statically, the tests' too: the emulator then
# needs none of the target's shared libraries, and qemu's i386 emulation
# hangs in fork in a dynamically linked program.
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
