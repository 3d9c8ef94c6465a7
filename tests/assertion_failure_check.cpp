// The assertion handler as a parent sees it, in a program built like the
// command over musl with -D_GLIBCXX_ASSERTIONS. A child of this program
// breaks a precondition at a site whose file, line, function and condition
// are known; the parent checks the child's standard error byte for byte,
// and that the child died by SIGABRT (a shell's $? is 134 for an exit with
// 134 as well).
//   assertion_failure_check [--emulated]
// Under an emulator, what follows the handler's line is the emulator's own
// report of the signal.

#include <sys/resource.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstddef>
#include <cstdio>
#include <string_view>

// Its assertion is at the end of this file, at a line it sets.
static void break_precondition(int operands);

namespace {

// A line number of five digits, as in the longest of the C++ library's
// headers (<ranges> of GCC 16).
constexpr std::string_view expected_line =
    "divide: assertion_failure_check.cpp:12345: void break_precondition(int): "
    "assertion 'operands < 0' failed\n";

// The bytes as a C string literal, so that a missing newline shows.
void print_quoted(std::string_view bytes) {
    std::printf("\"");
    for (const char c : bytes) {
        if (c == '\n') {
            std::printf("\\n");
        } else if (c == '"' || c == '\\') {
            std::printf("\\%c", c);
        } else {
            std::printf("%c", c);
        }
    }
    std::printf("\"");
}

// After the reason for failing: what the child wrote, and what it should
// have written.
int fail(std::string_view said) {
    std::printf("; standard error: ");
    print_quoted(said);
    std::printf("\nexpected: ");
    print_quoted(expected_line);
    std::printf("\n");
    return 1;
}

}  // namespace

int main(int argc, char* argv[]) {
    const bool emulated = argc == 2 && std::string_view(argv[1]) == "--emulated";
    std::array<int, 2> channel{};
    if (::pipe(channel.data()) != 0) {
        std::perror("pipe");
        return 1;
    }
    const pid_t child = ::fork();
    if (child < 0) {
        std::perror("fork");
        return 1;
    }
    if (child == 0) {
        // The signal is what is checked, not a core file.
        const rlimit no_core{0, 0};
        static_cast<void>(::setrlimit(RLIMIT_CORE, &no_core));
        ::dup2(channel[1], STDERR_FILENO);
        break_precondition(argc);
        ::_exit(0);  // only where the assertion did not fire
    }
    ::close(channel[1]);
    std::array<char, 4096> buffer{};
    std::size_t length = 0;
    while (length < buffer.size()) {
        const ssize_t got = ::read(channel[0], buffer.data() + length, buffer.size() - length);
        if (got > 0) {
            length += static_cast<std::size_t>(got);
        } else if (got == 0 || errno != EINTR) {
            break;
        }
    }
    int status = 0;
    while (::waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) {
            std::perror("waitpid");
            return 1;
        }
    }
    const std::string_view said(buffer.data(), length);
    if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGABRT) {
        if (WIFEXITED(status)) {
            std::printf("the child exited with status %d, not by SIGABRT", WEXITSTATUS(status));
        } else {
            std::printf("the child was killed by signal %d, not SIGABRT", WTERMSIG(status));
        }
        return fail(said);
    }
    // No substr: over musl there is no C++ library for its out-of-range
    // throw, which an unoptimised build calls.
    const std::string_view head(said.data(), std::min(said.size(), expected_line.size()));
    if (head != expected_line) {
        std::printf("the handler's line is not the site's");
        return fail(said);
    }
    if (!emulated && said.size() != expected_line.size()) {
        std::printf("more than the handler's line");
        return fail(said);
    }
    std::printf("the child was killed by SIGABRT, having written ");
    print_quoted(expected_line);
    std::printf("\n");
    return 0;
}

static void break_precondition(int operands) {
#line 12345 "assertion_failure_check.cpp"
    __glibcxx_assert(operands < 0);
}
