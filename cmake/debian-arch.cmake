# Shared by the toolchains: what Debian says of the architecture DEBIAN_ARCH
# (its GNU type, CPU and multiarch folder) and the qemu-user-static emulator
# that runs its programs here. Sets debian_gnu_type, debian_multiarch and,
# with DEBIAN_ARCH_NEEDS_EMULATOR, CMAKE_CROSSCOMPILING_EMULATOR.

# try_compile projects read the toolchain again and need the parameter too.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES DEBIAN_ARCH)

find_program(DPKG_ARCHITECTURE dpkg-architecture)
if(NOT DPKG_ARCHITECTURE)
  message(FATAL_ERROR "DEBIAN_ARCH needs dpkg-architecture: apt-get install dpkg-dev")
endif()

function(debian_arch_query variable name)
  # dpkg-architecture warns that the host compiler is not the target's; it
  # is not meant to be.
  execute_process(COMMAND ${DPKG_ARCHITECTURE} -a${DEBIAN_ARCH} -q${name}
                  OUTPUT_VARIABLE value OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET
                  RESULT_VARIABLE failed)
  if(failed OR value STREQUAL "")
    message(FATAL_ERROR "Unknown Debian architecture '${DEBIAN_ARCH}': dpkg-architecture -L lists them")
  endif()
  set(${variable} ${value} PARENT_SCOPE)
endfunction()
debian_arch_query(debian_gnu_type DEB_HOST_GNU_TYPE)
debian_arch_query(debian_gnu_cpu DEB_HOST_GNU_CPU)
debian_arch_query(debian_multiarch DEB_HOST_MULTIARCH)

execute_process(COMMAND ${DPKG_ARCHITECTURE} -qDEB_BUILD_ARCH OUTPUT_VARIABLE debian_build_arch
                OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
set(debian_arch_foreign OFF)
if(NOT DEBIAN_ARCH STREQUAL debian_build_arch)
  set(debian_arch_foreign ON)
  set(CMAKE_SYSTEM_NAME Linux)
  set(CMAKE_SYSTEM_PROCESSOR ${debian_gnu_cpu})
  set(CMAKE_LIBRARY_ARCHITECTURE ${debian_multiarch})

  # qemu names two CPUs otherwise than GNU does.
  set(qemu_cpu ${debian_gnu_cpu})
  if(debian_gnu_cpu MATCHES "^i[3-6]86$")
    set(qemu_cpu i386)
  elseif(debian_gnu_cpu STREQUAL powerpc64le)
    set(qemu_cpu ppc64le)
  endif()
  find_program(DEBIAN_ARCH_QEMU qemu-${qemu_cpu}-static)
  if(DEBIAN_ARCH_QEMU)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${DEBIAN_ARCH_QEMU})
  elseif(DEBIAN_ARCH_NEEDS_EMULATOR)
    message(FATAL_ERROR "No qemu-${qemu_cpu}-static to run ${DEBIAN_ARCH} programs: apt-get install qemu-user-static")
  endif()
endif()

# The cross compiler that Debian names for the architecture, unless the
# caller chose one.
function(debian_arch_compiler variable)
  if(CMAKE_CXX_COMPILER)
    set(chosen ${CMAKE_CXX_COMPILER})
  elseif(DEFINED ENV{CXX} AND NOT "$ENV{CXX}" STREQUAL "")
    set(chosen $ENV{CXX})
  else()
    find_program(DEBIAN_ARCH_CXX ${debian_gnu_type}-g++)
    if(NOT DEBIAN_ARCH_CXX)
      message(FATAL_ERROR "No ${debian_gnu_type}-g++ for ${DEBIAN_ARCH}: apt-get install g++-${debian_gnu_type}")
    endif()
    set(chosen ${DEBIAN_ARCH_CXX})
  endif()
  set(${variable} ${chosen} PARENT_SCOPE)
endfunction()
