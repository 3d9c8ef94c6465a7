# The release tarball, divide-<version>.tar.gz: every file of the last
# commit under divide-<version>/, each stamped with the commit's time, and
# no time stamp of gzip's own, so that the same commit gives the same bytes.
#   cmake -DDIVIDE_SOURCE_DIR=<source> -DDIVIDE_VERSION=<version> -DDIVIDE_DIST_OUTPUT=<file> -P cmake/dist.cmake
# The dist target runs it with the project's version. cmake/commit-time
# gets the commit's time in the tarball (export-subst), where there is no
# git history to ask.
execute_process(COMMAND git -C ${DIVIDE_SOURCE_DIR} rev-parse --verify -q HEAD
                OUTPUT_QUIET RESULT_VARIABLE not_git)
if(not_git)
  message(FATAL_ERROR "${DIVIDE_SOURCE_DIR} is not a git checkout: a tarball is made from one")
endif()
execute_process(COMMAND git -C ${DIVIDE_SOURCE_DIR} -c tar.umask=022 archive --format=tar
                        --prefix=divide-${DIVIDE_VERSION}/ HEAD
                COMMAND gzip -9n
                OUTPUT_FILE ${DIVIDE_DIST_OUTPUT} COMMAND_ERROR_IS_FATAL ANY)
message(STATUS "${DIVIDE_DIST_OUTPUT}: divide ${DIVIDE_VERSION} from commit HEAD")
