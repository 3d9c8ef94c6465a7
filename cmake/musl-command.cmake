# The command over musl, where cmake/musl.cmake chose it: the interface
# target divide_over_musl, which compiles against musl's headers in place of
# glibc's and links musl's start files, its libc.a and libgcc, and nothing
# else. The command and its copy of the core link it; the tests and the bash
# builtin do not.
#
# Debian has no C++ runtime library built for musl. The command needs none:
# it uses only header-only parts of the C++ standard library, so the
# compiler's own C++ headers serve over musl's C headers. No default
# library comes in, so anything that would need libstdc++ fails to link.
#
# These are properties of the targets, not CMAKE_CXX_FLAGS, so that a
# packager's own flags add to them and cannot drop them.

set(musl_include /usr/include/${DIVIDE_MUSL_MULTIARCH})
set(musl_lib /usr/lib/${DIVIDE_MUSL_MULTIARCH})

function(compiler_file variable name)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${name} OUTPUT_VARIABLE file
                  OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  set(${variable} ${file} PARENT_SCOPE)
endfunction()

# The compiler's C++ header folders, in the order it searches them; the C
# library's folders in its list are glibc's and are left out. Then the
# compiler's own headers (stddef.h and the like), then musl's.
set(header_options -nostdinc)
foreach(folder IN LISTS CMAKE_CXX_IMPLICIT_INCLUDE_DIRECTORIES)
  if(folder MATCHES "/c\\+\\+/")
    list(APPEND header_options -isystem${folder})
  endif()
endforeach()
if(header_options STREQUAL "-nostdinc")
  message(FATAL_ERROR "${CMAKE_CXX_COMPILER} lists no C++ header folder in its search list")
endif()
compiler_file(compiler_include include)
# libstdc++'s configuration asks which glibc it has with __GLIBC_PREREQ;
# musl is none.
list(APPEND header_options -isystem${compiler_include} -isystem${musl_include}
     "-D__GLIBC_PREREQ(major,minor)=0")

# A static PIE (DIVIDE_STATIC_PIE) starts from musl's rcrt1.o, which
# relocates the program before anything else runs.
if(DIVIDE_STATIC_PIE)
  set(link_kind -static-pie)
  set(musl_start rcrt1.o)
  compiler_file(gcc_begin crtbeginS.o)
  compiler_file(gcc_end crtendS.o)
else()
  set(link_kind -static)
  set(musl_start crt1.o)
  compiler_file(gcc_begin crtbeginT.o)
  compiler_file(gcc_end crtend.o)
endif()
compiler_file(libgcc libgcc.a)

add_library(divide_over_musl INTERFACE)
target_compile_options(divide_over_musl INTERFACE ${header_options})
# The start files before the objects, the libraries and end files after.
target_link_options(divide_over_musl INTERFACE ${link_kind} -nostdlib ${musl_lib}/${musl_start}
                    ${musl_lib}/crti.o ${gcc_begin})
target_link_libraries(divide_over_musl INTERFACE -Wl,--start-group ${musl_lib}/libc.a ${libgcc}
                      -Wl,--end-group ${gcc_end} ${musl_lib}/crtn.o)

# What a static command embeds, for the package's Built-Using.
set(DIVIDE_EMBEDDED_LIBRARIES ${musl_lib}/libc.a ${libgcc})
