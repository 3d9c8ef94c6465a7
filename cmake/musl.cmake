# Toolchain: the system's g++ over musl's static C library (Debian's
# musl-tools and musl-dev) instead of glibc, for a command that starts with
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
set(musl_specs /usr/lib/${musl_multiarch}/musl-gcc.specs)
if(NOT EXISTS ${musl_include}/stdlib.h OR NOT EXISTS ${musl_specs})
  message(FATAL_ERROR "musl for ${musl_multiarch} is not installed: apt-get install musl-tools musl-dev")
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

# musl's own specs choose its start files and library folder; without the
# default libraries, g++ does not put libstdc++ on the link line at all.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -specs=${musl_specs} -nodefaultlibs")
set(CMAKE_CXX_STANDARD_LIBRARIES_INIT "-lc -lgcc")
