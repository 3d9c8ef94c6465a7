# Read by cpack before it makes a package.

# The install that cpack stages the package from is not the user's: it
# stays out of the record that the uninstall target reads.
set(ENV{DIVIDE_PACKAGE_STAGING} 1)

#
# Every time stamp in the package is
# the last commit's time, unless the caller chose one, so that the same
# commit gives the same bytes wherever and whenever it is built: from a git
# checkout, git says it; in a release tarball, git archive has written it
# into cmake/commit-time.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  file(STRINGS ${CPACK_DIVIDE_SOURCE_DIR}/cmake/commit-time commit_time LIMIT_COUNT 1)
  if(NOT commit_time MATCHES "^[0-9]+$")
    execute_process(COMMAND git -C ${CPACK_DIVIDE_SOURCE_DIR} log -1 --format=%ct
                    OUTPUT_VARIABLE commit_time OUTPUT_STRIP_TRAILING_WHITESPACE
                    RESULT_VARIABLE git_failed ERROR_QUIET)
    if(git_failed)
      set(commit_time "")
    endif()
  endif()
  if(commit_time STREQUAL "")
    message(WARNING "No commit time (not a git checkout or a release tarball) and no SOURCE_DATE_EPOCH: the package holds today's time")
  else()
    set(ENV{SOURCE_DATE_EPOCH} ${commit_time})
  endif()
endif()

# Built-Using: the source package and version of each library that the
# static command embeds, from dpkg. CPack has no variable for the field, so
# it follows the Source field, which names this package's own source.
if(CPACK_DIVIDE_EMBEDDED_LIBRARIES)
  set(built_using)
  foreach(library IN LISTS CPACK_DIVIDE_EMBEDDED_LIBRARIES)
    file(REAL_PATH ${library} library)
    execute_process(COMMAND dpkg-query -S ${library} OUTPUT_VARIABLE owner
                    OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE not_owned ERROR_QUIET)
    if(not_owned)
      message(WARNING "${library} belongs to no Debian package: the package names no Built-Using")
      set(built_using)
      break()
    endif()
    string(REGEX REPLACE ": .*" "" owner "${owner}")
    execute_process(COMMAND dpkg-query -W "-f=\${source:Package} (= \${source:Version})" ${owner}
                    OUTPUT_VARIABLE source COMMAND_ERROR_IS_FATAL ANY)
    list(APPEND built_using "${source}")
  endforeach()
  if(built_using)
    list(REMOVE_DUPLICATES built_using)
    list(JOIN built_using ", " built_using)
    set(CPACK_DEBIAN_PACKAGE_SOURCE "${CPACK_PACKAGE_NAME}\nBuilt-Using: ${built_using}")
  endif()
endif()

# Depends: dpkg-shlibdeps on the dynamic objects, asked here and not by
# cpack, which would also make the package call ldconfig for any shared
# object under /usr/lib: the builtin's folder, lib/bash, is no library
# folder. It reads the libraries of the package's architecture, which
# dpkg-buildpackage's DEB_HOST_* variables may not name, from the
# compiler's glibc. A cross compiler's glibc (libc6-arm64-cross, say) names
# the target's package with its architecture (libc6:arm64), which is the
# package's own: it goes.
if(CPACK_DIVIDE_DYNAMIC_OBJECTS)
  foreach(name ARCH ARCH_ABI ARCH_BITS ARCH_CPU ARCH_ENDIAN ARCH_LIBC ARCH_OS GNU_CPU GNU_SYSTEM
               GNU_TYPE MULTIARCH)
    unset(ENV{DEB_HOST_${name}})
  endforeach()
  set(ENV{DEB_HOST_ARCH} ${CPACK_DEBIAN_PACKAGE_ARCHITECTURE})
  set(shlibdeps_folder ${CPACK_DIVIDE_BINARY_DIR}/shlibdeps)
  file(WRITE ${shlibdeps_folder}/debian/control "")
  list(TRANSFORM CPACK_DIVIDE_DYNAMIC_OBJECTS PREPEND -e OUTPUT_VARIABLE objects)
  list(TRANSFORM CPACK_DIVIDE_LIBRARY_FOLDERS PREPEND -l OUTPUT_VARIABLE folders)
  execute_process(COMMAND dpkg-shlibdeps -O ${folders} ${objects}
                  WORKING_DIRECTORY ${shlibdeps_folder} OUTPUT_VARIABLE substitutions
                  ERROR_VARIABLE errors RESULT_VARIABLE failed)
  if(failed OR NOT substitutions MATCHES "shlibs:Depends=([^\n]*)")
    message(FATAL_ERROR "dpkg-shlibdeps ${objects} failed: ${errors}")
  endif()
  string(REPLACE ":${CPACK_DEBIAN_PACKAGE_ARCHITECTURE} " " " CPACK_DEBIAN_PACKAGE_DEPENDS
                 "${CMAKE_MATCH_1}")
endif()
