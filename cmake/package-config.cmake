# Read by cpack before it makes a package.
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
if(EXISTS ${CPACK_DIVIDE_EMBEDDED_LIBRARIES})
  file(READ ${CPACK_DIVIDE_EMBEDDED_LIBRARIES} embedded)
  set(built_using)
  foreach(library IN LISTS embedded)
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
