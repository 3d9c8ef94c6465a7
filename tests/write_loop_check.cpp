// The write loop after another call failed and left errno set, as a cd
// that failed leaves it in the shell that the builtin runs in. ctest
// starts this under strace, which answers the first write with a count
// below -1: a failure with no errno of its own, which the C library passes
// through as it is. The loop must name an I/O error, not the reason left
// from before.
//   strace -e inject=write:retval=18446744073709547520 -- write_loop_check

#include "output.hpp"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

int main() {
    if (::chdir("/nonexistent") == 0 || errno != ENOENT) {
        std::printf("chdir(\"/nonexistent\") did not fail with ENOENT\n");
        return 1;
    }
    const int error = divide::write_line(STDOUT_FILENO, "7 / 2 is 3.5\n");
    if (error != EIO) {
        std::printf("\nwrite_line gave %d (%s), not EIO (%d)\n", error, std::strerror(error), EIO);
        return 1;
    }
    return 0;
}
