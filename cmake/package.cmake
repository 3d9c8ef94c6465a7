# cmake --build <build> --target package: <build>/divide_<version>_<arch>.deb,
# made as Debian makes its own: dpkg-shlibdeps for Depends, dpkg-gencontrol
# for the control file (from packaging/debian/control.in), dpkg-deb for
# the archive, with a DEP-5 copyright file, a changelog, a lintian override
# with its reason, binaries stripped as dh_strip does them, and the same
# bytes from the same commit (SOURCE_DATE_EPOCH). cmake/package-deb.cmake
# makes it, from what is found here; DIVIDE_PACKAGE_OUTPUT in the
# environment names another folder to write it to.
set(DIVIDE_PACKAGE_MAINTAINER "divide maintainers <divide@example.org>"
    CACHE STRING "Maintainer named in the Debian package")

# The number of digits is the code's, read from it.
file(STRINGS ${PROJECT_SOURCE_DIR}/src/quotient.hpp digits REGEX "max_fraction_digits = [0-9]+")
if(NOT digits MATCHES "max_fraction_digits = ([0-9]+)")
  message(FATAL_ERROR "src/quotient.hpp has no line \"max_fraction_digits = N\", from which the package's description takes the number of digits")
endif()
set(DIVIDE_PACKAGE_PLACES "${CMAKE_MATCH_1} decimal places")
if(CMAKE_MATCH_1 EQUAL 1)
  set(DIVIDE_PACKAGE_PLACES "1 decimal place")
endif()

# The target's architecture, not the build machine's.
if(DIVIDE_DEBIAN_ARCH)
  set(DIVIDE_PACKAGE_ARCHITECTURE ${DIVIDE_DEBIAN_ARCH})
else()
  execute_process(COMMAND dpkg --print-architecture OUTPUT_VARIABLE DIVIDE_PACKAGE_ARCHITECTURE
                  OUTPUT_STRIP_TRAILING_WHITESPACE)
endif()

# Depends: what dpkg-shlibdeps finds that the bash builtin and a dynamic
# command need; a static command needs nothing.
set(DIVIDE_PACKAGE_DYNAMIC_OBJECTS)
if(TARGET divide_bash_builtin)
  get_target_property(builtin_folder divide_bash_builtin LIBRARY_OUTPUT_DIRECTORY)
  list(APPEND DIVIDE_PACKAGE_DYNAMIC_OBJECTS ${builtin_folder}/divide)
endif()
if(NOT DIVIDE_COMMAND_STATIC)
  list(APPEND DIVIDE_PACKAGE_DYNAMIC_OBJECTS ${CMAKE_BINARY_DIR}/divide)
endif()
# Where the compiler's glibc is: a cross compiler's is not where
# dpkg-shlibdeps looks for the target's libraries, and its dynamic loader
# may be in a folder beside it (lib64/ld.so.1 on mips64el).
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libc.so.6 OUTPUT_VARIABLE c_library
                OUTPUT_STRIP_TRAILING_WHITESPACE)
file(REAL_PATH ${c_library} c_library)
get_filename_component(DIVIDE_PACKAGE_LIBRARY_FOLDERS ${c_library} DIRECTORY)
if(CMAKE_CROSSCOMPILING)
  file(GLOB beside LIST_DIRECTORIES true ${DIVIDE_PACKAGE_LIBRARY_FOLDERS}/../lib*)
  foreach(folder IN LISTS beside)
    file(REAL_PATH ${folder} folder)
    list(APPEND DIVIDE_PACKAGE_LIBRARY_FOLDERS ${folder})
  endforeach()
  list(REMOVE_DUPLICATES DIVIDE_PACKAGE_LIBRARY_FOLDERS)
endif()

# llvm-strip, which CMake picks for clang, refuses a static glibc binary
# (its .rela.plt links to the symbol table); binutils' strip does not.
set(DIVIDE_PACKAGE_STRIP ${CMAKE_STRIP})
if(CMAKE_STRIP MATCHES "llvm-strip")
  find_program(DIVIDE_BINUTILS_STRIP strip REQUIRED)
  set(DIVIDE_PACKAGE_STRIP ${DIVIDE_BINUTILS_STRIP})
endif()
# A static command carries its C library and libgcc inside it; the package
# names their Debian sources (Built-Using) so that it can be rebuilt when
# they change. Which files they are is known here; their packages are
# asked when the package is made.
set(DIVIDE_PACKAGE_EMBEDDED_LIBRARIES)
if(DIVIDE_C_LIBRARY STREQUAL musl)
  set(DIVIDE_PACKAGE_EMBEDDED_LIBRARIES ${DIVIDE_EMBEDDED_LIBRARIES})
elseif(DIVIDE_COMMAND_STATIC)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libc.a OUTPUT_VARIABLE c_library
                  OUTPUT_STRIP_TRAILING_WHITESPACE)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-libgcc-file-name OUTPUT_VARIABLE libgcc
                  OUTPUT_STRIP_TRAILING_WHITESPACE)
  set(DIVIDE_PACKAGE_EMBEDDED_LIBRARIES ${c_library} ${libgcc})
endif()

# What the package needs of this configuration, for cmake/package-deb.cmake
# to read when the target runs.
set(DIVIDE_PACKAGE_SOURCE_DIR ${PROJECT_SOURCE_DIR})
set(DIVIDE_PACKAGE_VERSION ${PROJECT_VERSION})
set(DIVIDE_PACKAGE_STATIC ${DIVIDE_COMMAND_STATIC})
set(DIVIDE_PACKAGE_BUILTIN_DESTINATION ${DIVIDE_BUILTIN_DESTINATION})
set(settings "# Written by cmake/package.cmake when a configure changes it.\n")
foreach(name SOURCE_DIR VERSION ARCHITECTURE MAINTAINER PLACES STATIC BUILTIN_DESTINATION STRIP
             DYNAMIC_OBJECTS LIBRARY_FOLDERS EMBEDDED_LIBRARIES)
  string(APPEND settings "set(DIVIDE_PACKAGE_${name} [==[${DIVIDE_PACKAGE_${name}}]==])\n")
endforeach()
# Rewritten only when it changes (file(CONFIGURE) would read an @ in a
# setting as a variable's name), so that a configure leaves the build be.
set(written "")
if(EXISTS ${CMAKE_BINARY_DIR}/package-settings.cmake)
  file(READ ${CMAKE_BINARY_DIR}/package-settings.cmake written)
endif()
if(NOT "${written}" STREQUAL "${settings}")
  file(WRITE ${CMAKE_BINARY_DIR}/package-settings.cmake "${settings}")
endif()

# A build folder that CPack once served keeps CPackConfig.cmake, which
# would make CMake reserve the name of the target below.
file(REMOVE ${CMAKE_BINARY_DIR}/CPackConfig.cmake ${CMAKE_BINARY_DIR}/CPackSourceConfig.cmake)
add_custom_target(
  package
  COMMAND ${CMAKE_COMMAND} -DBUILD=${CMAKE_BINARY_DIR} -P ${CMAKE_CURRENT_LIST_DIR}/package-deb.cmake
  COMMENT "Making the Debian package"
  VERBATIM)
add_dependencies(package divide)
if(TARGET divide_bash_builtin)
  add_dependencies(package divide_bash_builtin)
endif()
