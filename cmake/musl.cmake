# Toolchain: g++ over musl's static C library (Debian's musl-dev) instead of
# glibc, for a command that starts with almost nothing to do.
#
#   cmake --toolchain cmake/musl.cmake ...                    this machine's g++
#   cmake --toolchain cmake/musl.cmake -DDEBIAN_ARCH=arm64    Debian's cross g++
#
# CMAKE_CXX_COMPILER or CXX, when given, is the compiler used, and the
# target is the one that compiler builds for.
#
# Debian has no C++ runtime library built for musl. The command needs none:
# it uses only header-only parts of the C++ standard library, so the
# compiler's own C++ headers serve over musl's C headers, and the link takes
# musl's start files, its libc.a and libgcc, and nothing else. Anything
# that would need libstdc++ fails to link.

if(DEBIAN_ARCH)
  set(DEBIAN_ARCH_NEEDS_EMULATOR ON)
  include(${CMAKE_CURRENT_LIST_DIR}/debian-arch.cmake)
  debian_arch_compiler(CMAKE_CXX_COMPILER)
elseif(NOT CMAKE_CXX_COMPILER)
  if(DEFINED ENV{CXX} AND NOT "$ENV{CXX}" STREQUAL "")
    set(CMAKE_CXX_COMPILER $ENV{CXX})
  else()
    set(CMAKE_CXX_COMPILER g++)
  endif()
endif()

function(compiler_says variable)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} ${ARGN} OUTPUT_VARIABLE value
                  OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE failed ERROR_QUIET)
  if(failed)
    message(FATAL_ERROR "${CMAKE_CXX_COMPILER} ${ARGN} failed: is the compiler installed?")
  endif()
  set(${variable} ${value} PARENT_SCOPE)
endfunction()
compiler_says(gnu_multiarch -print-multiarch)
compiler_says(gnu_machine -dumpmachine)
compiler_says(gcc_include -print-file-name=include)
if(gnu_multiarch STREQUAL "")
  message(FATAL_ERROR "${CMAKE_CXX_COMPILER} names no multiarch target (-print-multiarch): use Debian's g++")
endif()

# A compiler for another CPU than this machine's makes a cross build, and
# its package is labelled with that architecture.
string(REGEX REPLACE "-.*" "" target_cpu ${gnu_machine})
if(NOT DEBIAN_ARCH AND NOT target_cpu STREQUAL CMAKE_HOST_SYSTEM_PROCESSOR)
  set(CMAKE_SYSTEM_NAME Linux)
  set(CMAKE_SYSTEM_PROCESSOR ${target_cpu})
  find_program(DPKG_ARCHITECTURE dpkg-architecture)
  if(DPKG_ARCHITECTURE)
    execute_process(COMMAND ${DPKG_ARCHITECTURE} -t${gnu_machine} -qDEB_HOST_ARCH
                    OUTPUT_VARIABLE DEBIAN_ARCH OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    include(${CMAKE_CURRENT_LIST_DIR}/debian-arch.cmake)
  endif()
endif()

include(${CMAKE_CURRENT_LIST_DIR}/musl-multiarch.cmake)
musl_multiarch_of(${gnu_multiarch} musl_multiarch)
set(musl_include /usr/include/${musl_multiarch})
set(musl_lib /usr/lib/${musl_multiarch})
if(NOT EXISTS ${musl_include}/stdlib.h OR NOT EXISTS ${musl_lib}/libc.a)
  if(debian_arch_foreign)
    message(FATAL_ERROR "musl for ${DEBIAN_ARCH} is not installed: dpkg --add-architecture ${DEBIAN_ARCH} && apt-get update && apt-get install musl-dev:${DEBIAN_ARCH}")
  endif()
  message(FATAL_ERROR "musl for ${musl_multiarch} is not installed: apt-get install musl-dev")
endif()

# The compiler's own C++ header folders, from its search list, in its
# order; the C library's folders in that list are glibc's and are left out.
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -xc++ -E -v -o /dev/null /dev/null
                ERROR_VARIABLE search_output OUTPUT_QUIET)
string(REGEX MATCH "#include <\\.\\.\\.> search starts here:\n(.*)\nEnd of search list" search_list
       "${search_output}")
string(REGEX REPLACE "\n *" ";" search_list "${CMAKE_MATCH_1}")
set(cxx_includes)
foreach(folder IN LISTS search_list)
  string(STRIP "${folder}" folder)
  if(folder MATCHES "/c\\+\\+/")
    file(REAL_PATH ${folder} folder)
    list(APPEND cxx_includes -isystem ${folder})
  endif()
endforeach()
if(NOT cxx_includes)
  message(FATAL_ERROR "${CMAKE_CXX_COMPILER} lists no C++ header folder in its search list")
endif()

# C++ headers first, so that their #include_next of a C header finds musl's.
# libstdc++'s configuration asks which glibc it has with __GLIBC_PREREQ;
# musl is none.
string(JOIN " " CMAKE_CXX_FLAGS_INIT
       -nostdinc ${cxx_includes}
       -isystem ${gcc_include}
       -isystem ${musl_include}
       "'-D__GLIBC_PREREQ(major, minor)=0'")

# The link names every input: musl's start files around gcc's, the objects,
# then musl's libc.a and libgcc. No default library comes in, so libstdc++
# is not even on the line. A static PIE (DIVIDE_STATIC_PIE) starts from
# musl's rcrt1.o, which relocates the program before anything else runs.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES DIVIDE_STATIC_PIE)
if(DIVIDE_STATIC_PIE)
  set(link_kind -static-pie)
  set(musl_start rcrt1.o)
  set(gcc_begin crtbeginS.o)
  set(gcc_end crtendS.o)
else()
  set(link_kind -static)
  set(musl_start crt1.o)
  set(gcc_begin crtbeginT.o)
  set(gcc_end crtend.o)
endif()
foreach(part ${gcc_begin} ${gcc_end} libgcc.a)
  compiler_says(gcc_${part} -print-file-name=${part})
endforeach()
string(JOIN " " CMAKE_CXX_LINK_EXECUTABLE
       "<CMAKE_CXX_COMPILER> <FLAGS> <CMAKE_CXX_LINK_FLAGS> <LINK_FLAGS> ${link_kind} -nostdlib"
       ${musl_lib}/${musl_start} ${musl_lib}/crti.o ${gcc_${gcc_begin}}
       "<OBJECTS> -o <TARGET> <LINK_LIBRARIES>"
       -Wl,--start-group ${musl_lib}/libc.a ${gcc_libgcc.a} -Wl,--end-group
       ${gcc_${gcc_end}} ${musl_lib}/crtn.o)
# The project adds what a build over musl needs of the C++ library's
# runtime: the one function that assertions call.
set(DIVIDE_OVER_MUSL ON)
