# Read by cpack before it makes a package. Every time stamp in the package is
# the last commit's time, unless the caller chose one, so that the same
# commit gives the same bytes wherever and whenever it is built.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  execute_process(COMMAND git -C ${CPACK_DIVIDE_SOURCE_DIR} log -1 --format=%ct
                  OUTPUT_VARIABLE commit_time OUTPUT_STRIP_TRAILING_WHITESPACE
                  RESULT_VARIABLE git_failed ERROR_QUIET)
  if(git_failed OR commit_time STREQUAL "")
    message(WARNING "Not a git checkout and no SOURCE_DATE_EPOCH: the package holds today's time")
  else()
    set(ENV{SOURCE_DATE_EPOCH} ${commit_time})
  endif()
endif()
