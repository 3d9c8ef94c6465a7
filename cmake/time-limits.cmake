# Every test has a time limit of its own (CONTRIBUTING.md), so that a hang
# fails by name. The limits are made for a busy, slow machine; one slower
# still multiplies them all.
#
#   divide_add_test(NAME name TIME_LIMIT seconds [PROPERTIES name value...] COMMAND ...)
#   divide_discover_tests(target TIME_LIMIT seconds [gtest_discover_tests' arguments...])
#
# Each folder that adds tests checks at its end that none lacks a limit
# (cmake_language(DEFER CALL divide_require_time_limits)); this one too.

# Empty: the environment's at configure time, as the presets pass it, or 1.
set(DIVIDE_TEST_TIMEOUT_MULTIPLIER "" CACHE STRING
    "Multiplies every test's time limit (empty: the environment's DIVIDE_TEST_TIMEOUT_MULTIPLIER, or 1)")
set(divide_time_limit_multiplier "${DIVIDE_TEST_TIMEOUT_MULTIPLIER}")
if(divide_time_limit_multiplier STREQUAL "")
  set(divide_time_limit_multiplier "$ENV{DIVIDE_TEST_TIMEOUT_MULTIPLIER}")
endif()
if(divide_time_limit_multiplier STREQUAL "")
  set(divide_time_limit_multiplier 1)
endif()
# In thousandths, since math() knows only integers.
set(divide_time_limit_thousandths 0)
if(divide_time_limit_multiplier MATCHES "^0*([0-9]?[0-9]?[0-9]?[0-9]?)(\\.([0-9]*))?$")
  set(whole "${CMAKE_MATCH_1}")
  string(SUBSTRING "${CMAKE_MATCH_3}000" 0 3 fraction)
  if(whole STREQUAL "")
    set(whole 0)
  endif()
  math(EXPR divide_time_limit_thousandths "${whole} * 1000 + ${fraction}")
endif()
if(divide_time_limit_thousandths LESS 1 OR divide_time_limit_thousandths GREATER 1000000)
  message(FATAL_ERROR "DIVIDE_TEST_TIMEOUT_MULTIPLIER is \"${divide_time_limit_multiplier}\": it multiplies every test's time limit, so give a number from 0.001 to 1000, such as 3")
endif()

# The limit in seconds, times the multiplier, to the millisecond.
function(divide_scaled_time_limit variable seconds)
  math(EXPR milliseconds "${seconds} * ${divide_time_limit_thousandths}")
  math(EXPR whole "${milliseconds} / 1000")
  math(EXPR fraction "${milliseconds} % 1000 + 1000")
  string(SUBSTRING ${fraction} 1 3 fraction)
  set(${variable} ${whole}.${fraction} PARENT_SCOPE)
endfunction()

# add_test with that limit, and the test's other properties.
function(divide_add_test)
  cmake_parse_arguments(PARSE_ARGV 0 arg "" "NAME;TIME_LIMIT" "PROPERTIES;COMMAND")
  if(NOT arg_NAME OR NOT arg_TIME_LIMIT OR NOT arg_COMMAND)
    message(FATAL_ERROR "divide_add_test needs a NAME, a TIME_LIMIT and a COMMAND")
  endif()
  add_test(NAME ${arg_NAME} COMMAND ${arg_COMMAND})
  divide_scaled_time_limit(limit ${arg_TIME_LIMIT})
  set_tests_properties(${arg_NAME} PROPERTIES TIMEOUT ${limit} DIVIDE_TIME_LIMIT ${arg_TIME_LIMIT}
                                              ${arg_PROPERTIES})
endfunction()

# gtest_discover_tests with that limit on every case it finds. The cases
# are listed when the tests start, which gets a limit of its own.
function(divide_discover_tests target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" TIME_LIMIT PROPERTIES)
  divide_scaled_time_limit(limit ${arg_TIME_LIMIT})
  divide_scaled_time_limit(listing 60)
  gtest_discover_tests(${target} ${arg_UNPARSED_ARGUMENTS} DISCOVERY_TIMEOUT ${listing}
                       PROPERTIES ${arg_PROPERTIES} TIMEOUT ${limit})
  get_directory_property(discovered TEST_INCLUDE_FILES)
  list(GET discovered -1 file)
  set_property(DIRECTORY APPEND PROPERTY DIVIDE_LIMITED_TEST_FILES ${file})
endfunction()

# At the end of the folder, each test without a limit stops the configure
# by name: an add_test instead of divide_add_test, a gtest_discover_tests
# instead of divide_discover_tests.
function(divide_require_time_limits)
  get_directory_property(tests TESTS)
  foreach(test IN LISTS tests)
    get_test_property(${test} DIVIDE_TIME_LIMIT limit)
    if(NOT limit)
      message(FATAL_ERROR "The test ${test} has no time limit: add it with divide_add_test and its TIME_LIMIT, sized as CONTRIBUTING.md says")
    endif()
  endforeach()
  get_directory_property(discovered TEST_INCLUDE_FILES)
  get_directory_property(limited DIVIDE_LIMITED_TEST_FILES)
  foreach(file IN LISTS discovered)
    if(NOT file IN_LIST limited)
      string(REGEX REPLACE "^.*/(.*)\\[[0-9]+\\]_include\\.cmake$" "\\1" target ${file})
      message(FATAL_ERROR "The tests of ${target} have no time limit: discover them with divide_discover_tests and its TIME_LIMIT, sized as CONTRIBUTING.md says")
    endif()
  endforeach()
endfunction()
cmake_language(DEFER CALL divide_require_time_limits)

# ctest says before the first test what a Timeout is, and how to give
# every test more time: on standard error, which leaves a listing of the
# tests (--show-only=json-v1) as it was.
set(time_limit_note
    "Each test has a time limit, times DIVIDE_TEST_TIMEOUT_MULTIPLIER (${divide_time_limit_multiplier} here). A test marked Timeout was stopped by its limit: it hung, or this machine is slower or busier than the limits allow. To give every test more time, configure again with DIVIDE_TEST_TIMEOUT_MULTIPLIER=3 in the environment or as -D.")
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/CTestCustom.cmake CONTENT "message([==[${time_limit_note}]==])\n")
