# Read by cpack before it makes a package. Every time stamp in the package is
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
