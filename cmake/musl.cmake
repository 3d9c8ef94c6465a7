# Toolchain: the command over musl's static C library (Debian's musl-dev)
# instead of glibc, for a command that starts with almost nothing to do.
#
#   cmake --toolchain cmake/musl.cmake ...                    this machine's g++
#   cmake --toolchain cmake/musl.cmake -DDEBIAN_ARCH=arm64    Debian's cross g++
#
# CMAKE_CXX_COMPILER or CXX, when given, is the compiler used, and the
# target is the one that compiler builds for: another CPU's compiler makes a
# cross build, whose programs run under qemu's emulator. Only the command
# is linked over musl (cmake/musl-command.cmake); the tests and the bash
# builtin, which live in other processes or inside bash, use the target's
# glibc, as the compiler does by default.
#
# The environment cannot change the target: dpkg-architecture is asked
# with -f, so that the DEB_HOST_* variables that dpkg-buildpackage exports
# are not taken for the answer.

include(${CMAKE_CURRENT_LIST_DIR}/debian-arch.cmake)

if(NOT CMAKE_CXX_COMPILER AND NOT "$ENV{CXX}" STREQUAL "")
  set(CMAKE_CXX_COMPILER $ENV{CXX})
endif()

if(DEBIAN_ARCH)
  debian_arch_query(gnu_type -a${DEBIAN_ARCH} DEB_HOST_GNU_TYPE)
  if(NOT gnu_type)
    toolchain_stop("Unknown Debian architecture '${DEBIAN_ARCH}': dpkg-architecture -L lists them")
  endif()
  if(NOT CMAKE_CXX_COMPILER)
    find_program(DEBIAN_ARCH_CXX ${gnu_type}-g++)
    if(NOT DEBIAN_ARCH_CXX)
      debian_arch_missing(${DEBIAN_ARCH} "no ${gnu_type}-g++: apt-get install g++-${gnu_type}")
    endif()
    set(CMAKE_CXX_COMPILER ${DEBIAN_ARCH_CXX})
  endif()
  set(target_arch ${DEBIAN_ARCH})
else()
  if(NOT CMAKE_CXX_COMPILER)
    set(CMAKE_CXX_COMPILER g++)
  endif()
  # clang 16 and later have no -print-multiarch; every compiler names its
  # target, and Debian names the architecture of that.
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -dumpmachine OUTPUT_VARIABLE machine
                  OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE failed ERROR_QUIET)
  if(failed OR machine STREQUAL "")
    toolchain_stop("${CMAKE_CXX_COMPILER} -dumpmachine failed: is the compiler installed?")
  endif()
  debian_arch_query(target_arch -t${machine} DEB_HOST_ARCH)
  if(NOT target_arch)
    toolchain_stop("${CMAKE_CXX_COMPILER} builds for ${machine}, for which Debian has no architecture")
  endif()
endif()

debian_arch_query(multiarch -a${target_arch} DEB_HOST_MULTIARCH)
debian_arch_query(build_arch DEB_BUILD_ARCH)
include(${CMAKE_CURRENT_LIST_DIR}/musl-multiarch.cmake)
musl_multiarch_of(${multiarch} musl_multiarch)
if(NOT EXISTS /usr/include/${musl_multiarch}/stdlib.h OR NOT EXISTS /usr/lib/${musl_multiarch}/libc.a)
  if(target_arch STREQUAL build_arch)
    toolchain_stop("musl for ${musl_multiarch} is not installed: apt-get install musl-dev")
  else()
    debian_arch_missing(${target_arch} "no musl for it: dpkg --add-architecture ${target_arch} && apt-get update && apt-get install musl-dev:${target_arch}")
  endif()
endif()

if(NOT target_arch STREQUAL build_arch)
  debian_cross_build(${target_arch})
endif()

set(DIVIDE_C_LIBRARY musl CACHE STRING "C library that the command links: musl (cmake/musl.cmake) or the compiler's own" FORCE)
set(DIVIDE_MUSL_MULTIARCH ${musl_multiarch} CACHE STRING "musl's folder names: its headers in /usr/include/<name>, its libraries in /usr/lib/<name>" FORCE)
set(DIVIDE_DEBIAN_ARCH ${target_arch} CACHE STRING "Debian architecture that the build is for, which labels its package" FORCE)
