# Toolchain: the system's g++ over musl's static C library (Debian's
# musl-dev) instead of glibc, for a command that starts with
# almost nothing to do.
#
# Debian has no C++ runtime library built for musl. The command needs none:
# it uses only header-only parts of the C++ standard library, so g++'s own
# C++ headers serve over musl's C headers, and the link takes musl's start
# files, its libc.a and libgcc, and nothing else. Anything that would need
# libstdc++ fails to link.

set(CMAKE_CXX_COMPILER g++)

execute_process(COMMAND ${CMAKE_CXX_COMPILER} -dumpversion
                OUTPUT_VARIABLE gcc_version OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-multiarch
                OUTPUT_VARIABLE gnu_multiarch OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=include
                OUTPUT_VARIABLE gcc_include OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
string(REPLACE "-gnu" "-musl" musl_multiarch ${gnu_multiarch})

set(musl_include /usr/include/${musl_multiarch})
set(musl_lib /usr/lib/${musl_multiarch})
if(NOT EXISTS ${musl_include}/stdlib.h OR NOT EXISTS ${musl_lib}/libc.a)
  message(FATAL_ERROR "musl for ${musl_multiarch} is not installed: apt-get install musl-dev")
endif()

# C++ headers first, so that their #include_next of a C header finds musl's.
# libstdc++'s configuration asks which glibc it has with __GLIBC_PREREQ;
# musl is none.
string(JOIN " " CMAKE_CXX_FLAGS_INIT
       -nostdinc
       -isystem /usr/include/c++/${gcc_version}
       -isystem /usr/include/${gnu_multiarch}/c++/${gcc_version}
       -isystem ${gcc_include}
       -isystem ${musl_include}
       "'-D__GLIBC_PREREQ(major, minor)=0'")

# The link names every input: musl's start files around gcc's, the objects,
# then musl's libc.a and libgcc. No default library comes in, so libstdc++
# is not even on the line.
foreach(part crtbeginT.o crtend.o libgcc.a)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${part}
                  OUTPUT_VARIABLE gcc_${part} OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
endforeach()
string(JOIN " " CMAKE_CXX_LINK_EXECUTABLE
       "<CMAKE_CXX_COMPILER> <FLAGS> <CMAKE_CXX_LINK_FLAGS> <LINK_FLAGS> -static -nostdlib"
       ${musl_lib}/crt1.o ${musl_lib}/crti.o ${gcc_crtbeginT.o}
       "<OBJECTS> -o <TARGET> <LINK_LIBRARIES>"
       -Wl,--start-group ${musl_lib}/libc.a ${gcc_libgcc.a} -Wl,--end-group
       ${gcc_crtend.o} ${musl_lib}/crtn.o)
