# The C and C++ files of src/, tests/ and fuzz/ as .clang-format has them:
# the lint preset's clang_format test checks them (MODE=check), and its
# format-fix target rewrites them (MODE=fix). The files are found when it
# runs, so that a new one is covered without a new configure.
#   cmake -DSOURCE=<source> -DCLANG_FORMAT=<program> -DMODE=check|fix [-DFIX=<command>] -P cmake/format.cmake
# A check that fails shows each file's difference from its formatted self,
# and names FIX, the command that mends them.
cmake_policy(VERSION 3.25)
file(GLOB_RECURSE files ${SOURCE}/src/*.[ch]pp ${SOURCE}/src/*.[ch] ${SOURCE}/tests/*.[ch]pp
     ${SOURCE}/fuzz/*.[ch]pp)
list(SORT files)

if(MODE STREQUAL "fix")
  execute_process(COMMAND ${CLANG_FORMAT} -i ${files} COMMAND_ERROR_IS_FATAL ANY)
  list(LENGTH files count)
  message(STATUS "clang-format: ${count} files as .clang-format has them")
  return()
endif()

# The formatted text beside each file, and diff's lines where it differs:
# they name the lines that differ, where clang-format's own check names
# the start of the construct that it would rewrite.
string(RANDOM LENGTH 8 suffix)
set(formatted_file ${CMAKE_CURRENT_BINARY_DIR}/clang-format-${suffix}.tmp)
set(unformatted)
foreach(file IN LISTS files)
  file(RELATIVE_PATH name ${SOURCE} ${file})
  execute_process(COMMAND ${CLANG_FORMAT} ${file} OUTPUT_FILE ${formatted_file} COMMAND_ERROR_IS_FATAL ANY)
  execute_process(COMMAND diff -u --label ${name} --label "${name}, formatted" ${file} ${formatted_file}
                  OUTPUT_VARIABLE difference RESULT_VARIABLE differs)
  if(differs)
    message("${difference}")
    list(APPEND unformatted ${name})
  endif()
endforeach()
file(REMOVE ${formatted_file})
if(unformatted)
  list(JOIN unformatted ", " unformatted)
  message(FATAL_ERROR "Not as .clang-format has them (the differences above): ${unformatted}. "
                      "Rewrite them with: ${FIX}")
endif()
list(LENGTH files count)
message(STATUS "clang-format: ${count} files as .clang-format has them")
