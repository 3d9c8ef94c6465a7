# Static analysis and formatting checks, run by the lint preset. clang-tidy
# runs on every compile (set up at the top of the project); cppcheck,
# clang-format and shellcheck run as tests.

find_program(CPPCHECK cppcheck REQUIRED)
find_program(CLANG_FORMAT clang-format REQUIRED)

# The fuzzer builds only under clang's libFuzzer; compile it here as well so
# that clang-tidy sees it.
add_library(quotient_fuzzer_checked OBJECT fuzz/quotient_fuzzer.cpp)
target_link_libraries(quotient_fuzzer_checked PRIVATE divide_core divide_reference divide_warnings)

# normalCheckLevelMaxBranches: newer cppcheck's note that it analysed with
# its normal depth, not a finding.
# unusedStructMember: cppcheck does not follow members read through
# structured bindings or GoogleTest's GetParam, so every table row trips it.
divide_add_test(
  NAME cppcheck TIME_LIMIT 300
  COMMAND ${CPPCHECK} --project=${CMAKE_BINARY_DIR}/compile_commands.json --quiet
          --enable=warning,style,performance,portability --inline-suppr --error-exitcode=1 --library=googletest --library=posix
          --suppress=missingIncludeSystem --suppress=unmatchedSuppression
          --suppress=unusedStructMember --suppress=normalCheckLevelMaxBranches
          -i${CMAKE_BINARY_DIR})

# clang-format checks the C and C++ files; the format-fix target rewrites
# them as it wants them, and the test's failure says so.
set(format ${CMAKE_COMMAND} -DSOURCE=${PROJECT_SOURCE_DIR} -DCLANG_FORMAT=${CLANG_FORMAT})
divide_add_test(NAME clang_format TIME_LIMIT 300
                COMMAND ${format} -DMODE=check "-DFIX=cmake --build ${CMAKE_BINARY_DIR} --target format-fix" -P
                        ${CMAKE_CURRENT_LIST_DIR}/format.cmake)
add_custom_target(format-fix COMMAND ${format} -DMODE=fix -P ${CMAKE_CURRENT_LIST_DIR}/format.cmake VERBATIM)

# shellcheck on every shell file, found by its #! line.
find_program(SHELLCHECK shellcheck REQUIRED)
divide_add_test(NAME shellcheck TIME_LIMIT 300
                COMMAND ${PROJECT_SOURCE_DIR}/tests/shell_lint_test.sh ${PROJECT_SOURCE_DIR} ${SHELLCHECK})
