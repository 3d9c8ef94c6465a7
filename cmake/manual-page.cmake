# The manual page, man/divide.1.in, with the release's version and date
# filled in: the version from project(), the date from the changelog's
# last entry, so that a release is a version and a changelog entry and the
# page follows. The page is <build>/divide.1.
file(STRINGS ${PROJECT_SOURCE_DIR}/packaging/debian/changelog signature REGEX "^ -- " LIMIT_COUNT 1)
if(NOT signature MATCHES ", ([0-9]+) ([A-Z][a-z][a-z]) ([0-9]+) ")
  message(FATAL_ERROR "packaging/debian/changelog: its last entry has no date: ${signature}")
endif()
set(day ${CMAKE_MATCH_1})
set(year ${CMAKE_MATCH_3})
set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
list(FIND months ${CMAKE_MATCH_2} month)
math(EXPR month "${month} + 1")
string(LENGTH "${day}" length)
if(length EQUAL 1)
  set(day 0${day})
endif()
if(month LESS 10)
  set(month 0${month})
endif()
set(DIVIDE_RELEASE_DATE ${year}-${month}-${day})
set(DIVIDE_MANUAL_PAGE ${CMAKE_BINARY_DIR}/divide.1)
configure_file(${PROJECT_SOURCE_DIR}/man/divide.1.in ${DIVIDE_MANUAL_PAGE} @ONLY)
