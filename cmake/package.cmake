# cpack -G DEB (from the build folder): divide_<version>_<arch>.deb.
set(DIVIDE_PACKAGE_MAINTAINER "divide maintainers <divide@example.org>"
    CACHE STRING "Maintainer named in the Debian package")

set(CPACK_PACKAGE_NAME divide)
set(CPACK_PACKAGE_VENDOR "divide maintainers")
set(CPACK_PACKAGE_CONTACT ${DIVIDE_PACKAGE_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_DESCRIPTION
    "divide reads a dividend and a divisor from its command line and writes one
sentence with their quotient: the exact whole quotient, the quotient cut off
at two decimal places, or the statement that it is undefined when the divisor
is 0.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${DIVIDE_PACKAGE_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
if(NOT DIVIDE_STATIC)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
endif()
# Debian keeps manual pages compressed; the plain install keeps them as they are.
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/compress-manual-pages.cmake)

include(CPack)
