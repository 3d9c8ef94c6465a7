# divide as a bash loadable builtin (enable -f divide divide), so that a
# script's loop pays no process: a shared object that bash loads with
# dlopen. bash is a glibc program, so the builtin is built over the
# target's glibc even where the command is built over musl, and it needs
# libc.so.6 and nothing else.
#
# bash's headers are written for C: src/bash_builtin.c alone includes them,
# compiled as C, and reaches the core through src/bash_builtin.h and
# src/bash_builtin.cpp. The headers then meet the C library they were
# written for, whatever overloads its C++ headers add.
#
# bash-builtins' headers serve every target: the builtin uses only
# struct builtin and WORD_LIST of them, whose layout follows the target's
# own ABI; the configuration header, made for the build machine, changes
# none of it (CONTRIBUTING.md says how that was checked).

if(NOT DIVIDE_BASH_BUILTIN)
  return()
endif()
find_path(BASH_LOADABLES_INCLUDE_DIR loadables.h PATHS /usr/lib/bash /usr/local/lib/bash
          NO_CMAKE_FIND_ROOT_PATH DOC "Folder of bash-builtins' loadables.h")
find_path(BASH_INCLUDE_DIR builtins.h PATH_SUFFIXES bash NO_CMAKE_FIND_ROOT_PATH
          DOC "Folder of bash-builtins' headers")
if(NOT BASH_LOADABLES_INCLUDE_DIR OR NOT BASH_INCLUDE_DIR)
  message(STATUS "No bash-builtins headers (loadables.h): building the command alone, without the bash builtin")
  return()
endif()

# The C compiler of the C++ compiler's family and target (g++-14 gives
# gcc-14, aarch64-linux-gnu-g++ aarch64-linux-gnu-gcc, clang++ clang),
# unless CC or CMAKE_C_COMPILER names one.
if(NOT DEFINED CMAKE_C_COMPILER AND "$ENV{CC}" STREQUAL "")
  get_filename_component(cxx_folder ${CMAKE_CXX_COMPILER} DIRECTORY)
  get_filename_component(cxx_name ${CMAKE_CXX_COMPILER} NAME)
  string(REGEX REPLACE "clang\\+\\+" "clang" c_name "${cxx_name}")
  string(REGEX REPLACE "g\\+\\+" "gcc" c_name "${c_name}")
  string(REGEX REPLACE "c\\+\\+" "cc" c_name "${c_name}")
  find_program(divide_c_compiler NAMES ${c_name} HINTS ${cxx_folder} NO_CACHE)
  if(divide_c_compiler)
    set(CMAKE_C_COMPILER ${divide_c_compiler})
  endif()
endif()
enable_language(C)

add_library(divide_bash_builtin MODULE src/bash_builtin.c src/bash_builtin.cpp ${divide_core_sources})
# bash looks for a file named as the builtin: <prefix>/lib/bash/divide.
set_target_properties(
  divide_bash_builtin
  PROPERTIES OUTPUT_NAME divide
             PREFIX ""
             SUFFIX ""
             LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bash
             C_VISIBILITY_PRESET hidden
             CXX_VISIBILITY_PRESET hidden)
target_include_directories(divide_bash_builtin PRIVATE src)
target_include_directories(
  divide_bash_builtin SYSTEM PRIVATE ${BASH_INCLUDE_DIR} ${BASH_INCLUDE_DIR}/builtins
                                     ${BASH_INCLUDE_DIR}/include ${BASH_LOADABLES_INCLUDE_DIR})
# SHELL, as bash.pc has it for loadable builtins.
target_compile_definitions(divide_bash_builtin PRIVATE SHELL)
target_compile_features(divide_bash_builtin PRIVATE cxx_std_20)
# A failed libstdc++ assertion aborts, and inside bash that would end the
# user's shell: the builtin's C++ is built without them (the command and
# the tests keep them). A packager's -Wp,-D_GLIBCXX_ASSERTIONS reaches the
# preprocessor past any -U of the driver's, so a header included before
# each source takes them out; GCC 15 turns them on at -O0 unless told not
# to.
file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/bash-builtin-no-assertions.h CONTENT
     "#undef _GLIBCXX_ASSERTIONS\n#ifndef _GLIBCXX_NO_ASSERTIONS\n#define _GLIBCXX_NO_ASSERTIONS 1\n#endif\n" @ONLY)
target_compile_options(
  divide_bash_builtin
  PRIVATE $<$<COMPILE_LANGUAGE:CXX>:-include ${CMAKE_CURRENT_BINARY_DIR}/bash-builtin-no-assertions.h>)
# bash looks up divide_struct alone. The C++ library's templates would be
# exported too (its headers ask for default visibility), and their unique
# symbols would keep enable -d from unloading the builtin.
file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/bash-builtin.map
     CONTENT "{ global: divide_struct; local: *; };\n" @ONLY)
# No C++ runtime: the C library, and libgcc for the arithmetic that some
# CPUs do in software (64-bit division on 32-bit ones).
# It lives in the user's shell: its relocations are all made at load and
# then made read-only.
target_link_options(divide_bash_builtin PRIVATE -nodefaultlibs
                    -Wl,--version-script=${CMAKE_CURRENT_BINARY_DIR}/bash-builtin.map
                    -Wl,-z,relro -Wl,-z,now)
set_property(TARGET divide_bash_builtin APPEND PROPERTY LINK_DEPENDS
                                                        ${CMAKE_CURRENT_BINARY_DIR}/bash-builtin.map)
target_link_libraries(divide_bash_builtin PRIVATE divide_warnings divide_hardening c gcc)
