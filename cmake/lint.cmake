# Static analysis and formatting checks, run by the lint preset. clang-tidy
# runs on every compile (set up at the top of the project); cppcheck and
# clang-format run as tests.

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
add_test(NAME cppcheck
         COMMAND ${CPPCHECK} --project=${CMAKE_BINARY_DIR}/compile_commands.json --quiet
                 --enable=warning,style,performance,portability --inline-suppr --error-exitcode=1 --library=googletest --library=posix
                 --suppress=missingIncludeSystem --suppress=unmatchedSuppression
                 --suppress=unusedStructMember --suppress=normalCheckLevelMaxBranches
                 -i${CMAKE_BINARY_DIR})

file(GLOB_RECURSE formatted_sources CONFIGURE_DEPENDS
     ${PROJECT_SOURCE_DIR}/src/*.[ch]pp ${PROJECT_SOURCE_DIR}/src/*.[ch] ${PROJECT_SOURCE_DIR}/tests/*.[ch]pp
     ${PROJECT_SOURCE_DIR}/fuzz/*.[ch]pp)
add_test(NAME clang_format COMMAND ${CLANG_FORMAT} --dry-run --Werror ${formatted_sources})
set_tests_properties(cppcheck clang_format PROPERTIES TIMEOUT 60)
