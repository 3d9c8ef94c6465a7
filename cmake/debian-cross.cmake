# Toolchain: one of Debian's cross compilers (g++-<GNU type>), with the
# target's programs run under Debian's qemu-user-static. The one parameter is
# the Debian architecture:
#
#   cmake --toolchain cmake/debian-cross.cmake -DDEBIAN_ARCH=arm64 ...

if(NOT DEBIAN_ARCH)
  message(FATAL_ERROR "Set DEBIAN_ARCH to a Debian architecture, for example arm64")
endif()
# try_compile projects read this file again and need the parameter too.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES DEBIAN_ARCH)

function(debian_arch_query variable name)
  # dpkg-architecture warns that the host compiler is not the target's; it
  # is not meant to be.
  execute_process(COMMAND dpkg-architecture -a${DEBIAN_ARCH} -q${name}
                  OUTPUT_VARIABLE value OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET
                  COMMAND_ERROR_IS_FATAL ANY)
  set(${variable} ${value} PARENT_SCOPE)
endfunction()
debian_arch_query(gnu_type DEB_HOST_GNU_TYPE)
debian_arch_query(gnu_cpu DEB_HOST_GNU_CPU)
debian_arch_query(multiarch DEB_HOST_MULTIARCH)

set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR ${gnu_cpu})
set(CMAKE_LIBRARY_ARCHITECTURE ${multiarch})
set(CMAKE_CXX_COMPILER ${gnu_type}-g++)

# Libraries and packages for the target only; programs from the host.
set(CMAKE_FIND_ROOT_PATH /usr/${gnu_type})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# qemu names two CPUs otherwise than GNU does.
set(qemu_cpu ${gnu_cpu})
if(gnu_cpu MATCHES "^i[3-6]86$")
  set(qemu_cpu i386)
elseif(gnu_cpu STREQUAL powerpc64le)
  set(qemu_cpu ppc64le)
endif()
find_program(DEBIAN_CROSS_QEMU qemu-${qemu_cpu}-static REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${DEBIAN_CROSS_QEMU})
# Every program is linked statically, the tests' too: the emulator then
# needs none of the target's shared libraries, and qemu's i386 emulation
# hangs in fork in a dynamically linked program.
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
