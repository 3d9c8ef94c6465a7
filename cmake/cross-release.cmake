# In a cross build, the release build for the same architecture: over the
# target's musl, as a build of its own in <build>/release, whose command the
# process-level tests check under the emulator and whose package this
# build's cpack makes. Where Debian has no musl for the architecture, the
# package holds this build's static glibc command instead.
if(NOT DIVIDE_CROSS_RELEASE OR NOT DEBIAN_ARCH)
  return()
endif()

include(${CMAKE_CURRENT_LIST_DIR}/musl-multiarch.cmake)
musl_multiarch_of(${CMAKE_LIBRARY_ARCHITECTURE} musl_multiarch)
if(NOT EXISTS /usr/lib/${musl_multiarch}/libc.a)
  execute_process(COMMAND ${PROJECT_SOURCE_DIR}/scripts/debian-architectures
                  OUTPUT_VARIABLE debian_architectures OUTPUT_STRIP_TRAILING_WHITESPACE)
  string(REPLACE "\n" ";" debian_architectures "${debian_architectures}")
  if(DEBIAN_ARCH IN_LIST debian_architectures OR NOT debian_architectures)
    message(FATAL_ERROR "musl for ${DEBIAN_ARCH} is not installed: scripts/install-packages test, or dpkg --add-architecture ${DEBIAN_ARCH} && apt-get update && apt-get install musl-dev:${DEBIAN_ARCH}")
  endif()
  message(STATUS "${DEBIAN_ARCH}: this Debian has no musl for it, so its package holds the static glibc build")
  return()
endif()

include(ExternalProject)
set(DIVIDE_RELEASE_BUILD ${CMAKE_BINARY_DIR}/release)
ExternalProject_Add(
  release_build
  SOURCE_DIR ${PROJECT_SOURCE_DIR}
  BINARY_DIR ${DIVIDE_RELEASE_BUILD}
  CMAKE_ARGS -DCMAKE_TOOLCHAIN_FILE=${PROJECT_SOURCE_DIR}/cmake/musl.cmake -DDEBIAN_ARCH=${DEBIAN_ARCH}
             -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=ON -DDIVIDE_TEST_REPRODUCIBLE=ON
  INSTALL_COMMAND ""
  BUILD_ALWAYS ON
  USES_TERMINAL_BUILD ON)
