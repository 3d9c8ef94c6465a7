# Shared by the toolchain: what Debian says of an architecture, and the
# settings of a cross build for one.
#
# A problem found while the toolchain is read is not raised there: CMake
# would go on to report errors that only follow from it (no compiler, no
# Ninja). toolchain_stop leaves it in DIVIDE_TOOLCHAIN_ERROR, which the
# project reports alone, before it enables C++.

# try_compile projects read the toolchain again and need the parameter too.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES DEBIAN_ARCH)

# Records the problem and ends the toolchain file where it is called: a
# macro, so that its return() leaves that file, and nothing after the first
# problem runs.
macro(toolchain_stop text)
  set(DIVIDE_TOOLCHAIN_ERROR "${text}")
  return()
endmacro()

find_program(DPKG_ARCHITECTURE dpkg-architecture)
if(NOT DPKG_ARCHITECTURE)
  toolchain_stop("The toolchain needs dpkg-architecture: apt-get install dpkg-dev")
endif()

# debian_arch_query(variable [options...] NAME): dpkg-architecture's NAME,
# or "" when it has no answer. -f, so that DEB_* variables in the
# environment (dpkg-buildpackage sets them) are not taken for the answer.
function(debian_arch_query variable)
  list(POP_BACK ARGN name)
  # dpkg-architecture warns when the compiler on the PATH is not the
  # target's; it is not meant to be.
  execute_process(COMMAND ${DPKG_ARCHITECTURE} -f ${ARGN} -q${name} OUTPUT_VARIABLE value
                  OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET RESULT_VARIABLE failed)
  if(failed)
    set(value "")
  endif()
  set(${variable} "${value}" PARENT_SCOPE)
endfunction()

# What scripts/architectures says of this machine's Debian release: the
# one reader of the release and of packaging/architectures.
function(debian_release_says variable option)
  execute_process(COMMAND ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/../scripts/architectures ${option}
                  OUTPUT_VARIABLE said OUTPUT_STRIP_TRAILING_WHITESPACE)
  string(REPLACE "\n" ";" said "${said}")
  set(${variable} "${said}" PARENT_SCOPE)
endfunction()

# A tool that the architecture needs is missing: say that it is, or, so
# that the two are told apart, that this release has no such architecture.
macro(debian_arch_missing arch what)
  debian_release_says(release_architectures "")
  if("${arch}" IN_LIST release_architectures)
    toolchain_stop("${arch}: ${what}")
  else()
    debian_release_says(release --release)
    toolchain_stop("${arch} is not an architecture of Debian ${release} (see packaging/architectures)")
  endif()
endmacro()

# A cross build for arch: the target's libraries, packages and GoogleTest
# only, programs from the host, and the target's programs run under qemu's
# user-mode emulator.
macro(debian_cross_build arch)
  debian_arch_query(cross_gnu_type -a${arch} DEB_HOST_GNU_TYPE)
  debian_arch_query(cross_gnu_cpu -a${arch} DEB_HOST_GNU_CPU)
  debian_arch_query(cross_multiarch -a${arch} DEB_HOST_MULTIARCH)
  set(CMAKE_SYSTEM_NAME Linux)
  set(CMAKE_SYSTEM_PROCESSOR ${cross_gnu_cpu})
  set(CMAKE_LIBRARY_ARCHITECTURE ${cross_multiarch})
  set(CMAKE_FIND_ROOT_PATH /usr/${cross_gnu_type})
  set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
  set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
  set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
  set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
  # The tests are linked statically too: the emulator then needs none of
  # the target's shared libraries, and qemu's i386 emulation hangs in fork
  # in a dynamically linked program.
  set(CMAKE_EXE_LINKER_FLAGS_INIT -static)

  # qemu names two CPUs otherwise than GNU does.
  set(qemu_cpu ${cross_gnu_cpu})
  if(cross_gnu_cpu MATCHES "^i[3-6]86$")
    set(qemu_cpu i386)
  elseif(cross_gnu_cpu STREQUAL powerpc64le)
    set(qemu_cpu ppc64le)
  endif()
  # The static emulators: qemu-user-static's are named qemu-<cpu>-static,
  # qemu-user's qemu-<cpu>; packaging/architectures says which package has
  # them on each release.
  find_program(DEBIAN_ARCH_QEMU NAMES qemu-${qemu_cpu}-static qemu-${qemu_cpu})
  if(DEBIAN_ARCH_QEMU)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${DEBIAN_ARCH_QEMU})
  elseif(DEBIAN_ARCH)
    debian_release_says(qemu_package --qemu)
    debian_arch_missing(${arch} "no qemu-${qemu_cpu} or qemu-${qemu_cpu}-static to run its programs: apt-get install ${qemu_package}")
  endif()
endmacro()
