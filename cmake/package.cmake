# cpack -G DEB (from the build folder): divide_<version>_<arch>.deb, built
# the way Debian builds its own: a DEP-5 copyright file, a changelog, a
# lintian override with its reason, binaries stripped as dh_strip does them,
# and the same bytes from the same commit (SOURCE_DATE_EPOCH).
set(DIVIDE_PACKAGE_MAINTAINER "divide maintainers <divide@example.org>"
    CACHE STRING "Maintainer named in the Debian package")

set(CPACK_PACKAGE_NAME divide)
set(CPACK_PACKAGE_VENDOR "divide maintainers")
set(CPACK_PACKAGE_CONTACT ${DIVIDE_PACKAGE_MAINTAINER})
# The number of digits is the code's, read from it.
file(STRINGS ${PROJECT_SOURCE_DIR}/src/quotient.hpp digits REGEX "max_fraction_digits = [0-9]+")
string(REGEX MATCH "max_fraction_digits = ([0-9]+)" digits "${digits}")
set(digits ${CMAKE_MATCH_1})
set(places "${digits} decimal places")
if(digits EQUAL 1)
  set(places "1 decimal place")
endif()
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "quotient of two integers in one sentence, cut off at ${places}")
set(CPACK_PACKAGE_DESCRIPTION
    "divide reads a dividend and a divisor from its command line and writes one
sentence with their quotient: the exact whole quotient, the quotient cut off
at ${places}, never rounded, or the statement that it is
undefined when the divisor is 0. It is also a bash loadable builtin, which a
script loads with enable -f divide divide.")
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${DIVIDE_PACKAGE_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The target's architecture, not the build machine's.
if(DIVIDE_DEBIAN_ARCH)
  set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE ${DIVIDE_DEBIAN_ARCH})
else()
  execute_process(COMMAND dpkg --print-architecture OUTPUT_VARIABLE CPACK_DEBIAN_PACKAGE_ARCHITECTURE
                  OUTPUT_STRIP_TRAILING_WHITESPACE)
endif()
# Depends: what dpkg-shlibdeps finds that the bash builtin and a dynamic
# command need (package-config.cmake asks it); a static command needs
# nothing.
set(CPACK_DIVIDE_BINARY_DIR ${CMAKE_BINARY_DIR})
set(CPACK_DIVIDE_DYNAMIC_OBJECTS)
if(TARGET divide_bash_builtin)
  get_target_property(builtin_folder divide_bash_builtin LIBRARY_OUTPUT_DIRECTORY)
  list(APPEND CPACK_DIVIDE_DYNAMIC_OBJECTS ${builtin_folder}/divide)
endif()
if(NOT DIVIDE_COMMAND_STATIC)
  list(APPEND CPACK_DIVIDE_DYNAMIC_OBJECTS ${CMAKE_BINARY_DIR}/divide)
endif()
# Where the compiler's glibc is: a cross compiler's is not where
# dpkg-shlibdeps looks for the target's libraries, and its dynamic loader
# may be in a folder beside it (lib64/ld.so.1 on mips64el).
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libc.so.6 OUTPUT_VARIABLE c_library
                OUTPUT_STRIP_TRAILING_WHITESPACE)
file(REAL_PATH ${c_library} c_library)
get_filename_component(CPACK_DIVIDE_LIBRARY_FOLDERS ${c_library} DIRECTORY)
if(CMAKE_CROSSCOMPILING)
  file(GLOB beside LIST_DIRECTORIES true ${CPACK_DIVIDE_LIBRARY_FOLDERS}/../lib*)
  foreach(folder IN LISTS beside)
    file(REAL_PATH ${folder} folder)
    list(APPEND CPACK_DIVIDE_LIBRARY_FOLDERS ${folder})
  endforeach()
  list(REMOVE_DUPLICATES CPACK_DIVIDE_LIBRARY_FOLDERS)
endif()

# The Debian files are added to the staged tree, not to cmake --install,
# which stays a plain install into any prefix.
set(CPACK_DIVIDE_SOURCE_DIR ${PROJECT_SOURCE_DIR})
set(CPACK_DIVIDE_STATIC ${DIVIDE_COMMAND_STATIC})
set(CPACK_DIVIDE_BUILTIN_DESTINATION ${DIVIDE_BUILTIN_DESTINATION})
# llvm-strip, which CMake picks for clang, refuses a static glibc binary
# (its .rela.plt links to the symbol table); binutils' strip does not.
set(CPACK_DIVIDE_STRIP ${CMAKE_STRIP})
if(CMAKE_STRIP MATCHES "llvm-strip")
  find_program(DIVIDE_BINUTILS_STRIP strip REQUIRED)
  set(CPACK_DIVIDE_STRIP ${DIVIDE_BINUTILS_STRIP})
endif()
# A static command carries its C library and libgcc inside it; the package
# names their Debian sources (Built-Using) so that it can be rebuilt when
# they change. Which files they are is known here; their packages are
# asked when the package is made.
if(DIVIDE_C_LIBRARY STREQUAL musl)
  set(CPACK_DIVIDE_EMBEDDED_LIBRARIES ${DIVIDE_EMBEDDED_LIBRARIES})
elseif(DIVIDE_COMMAND_STATIC)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libc.a OUTPUT_VARIABLE c_library
                  OUTPUT_STRIP_TRAILING_WHITESPACE)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-libgcc-file-name OUTPUT_VARIABLE libgcc
                  OUTPUT_STRIP_TRAILING_WHITESPACE)
  set(CPACK_DIVIDE_EMBEDDED_LIBRARIES ${c_library} ${libgcc})
endif()
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/package-config.cmake)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/package-tree.cmake)
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/package-modes.cmake)

include(CPack)
