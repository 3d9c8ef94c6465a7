#include "command_runner.hpp"

#include "command_under_test.hpp"

#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <iomanip>
#include <iterator>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace command_runner {
namespace {

std::string read_all(int fd) {
    std::string bytes;
    char chunk[4096];
    ssize_t got = 0;
    while ((got = ::read(fd, chunk, sizeof chunk)) > 0) {
        bytes.append(chunk, static_cast<std::size_t>(got));
    }
    ::close(fd);
    return bytes;
}

std::vector<std::string> command_words(const std::vector<std::string>& wrapper,
                                       const std::vector<std::string>& operands) {
    std::vector<std::string> words = wrapper;
    if (const char* other = std::getenv("DIVIDE_COMMAND"); other != nullptr && *other != '\0') {
        words.emplace_back(other);
    } else {
        words.insert(words.end(), std::begin(divide_command_line), std::end(divide_command_line));
    }
    words.insert(words.end(), operands.begin(), operands.end());
    return words;
}

// In the child, between fork and exec: standard output as the case asks.
void redirect_standard_output(standard_output where, int pipe_end, int file) {
    switch (where) {
    case standard_output::full_device:
        if (const int full = ::open("/dev/full", O_WRONLY | O_CLOEXEC); full >= 0) {
            ::dup2(full, STDOUT_FILENO);
        }
        break;
    case standard_output::closed:
        ::close(STDOUT_FILENO);
        break;
    case standard_output::size_limited_file: {
        const rlimit limit{file_size_limit, file_size_limit};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        (void)::signal(SIGXFSZ, SIG_IGN);  // inherited across exec
        ::dup2(file, STDOUT_FILENO);
        break;
    }
    case standard_output::pipe_without_reader_sigpipe_ignored:
        (void)::signal(SIGPIPE, SIG_IGN);
        ::dup2(pipe_end, STDOUT_FILENO);
        break;
    case standard_output::pipe:
    case standard_output::pipe_without_reader:
    case standard_output::full_nonblocking_pipe:
    case standard_output::full_pipe:
        (void)::signal(SIGPIPE, SIG_DFL);
        ::dup2(pipe_end, STDOUT_FILENO);
        break;
    }
}

// Fills the pipe until a write would block. The flag stays on the pipe for
// the command, unless its writes are to block.
bool fill(int pipe_end, bool then_block) {
    const int flags = ::fcntl(pipe_end, F_GETFL);
    if (::fcntl(pipe_end, F_SETFL, flags | O_NONBLOCK) != 0) {
        return false;
    }
    const std::array<char, 4096> filler{};
    while (::write(pipe_end, filler.data(), filler.size()) > 0) {
    }
    return errno == EAGAIN && (!then_block || ::fcntl(pipe_end, F_SETFL, flags) == 0);
}

// Reads both descriptors (out may be -1: not read) until every writer has
// closed them: the command has ended. Both at once, so that a command that
// fills one pipe is not stalled while the other is read. False if the time
// limit passed first.
bool read_until_closed(int err, int out, run_result& result) {
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(run_time_limit_milliseconds);
    std::array<pollfd, 2> open{pollfd{err, POLLIN, 0}, pollfd{out, POLLIN, 0}};
    std::array<std::string, 2> bytes;
    bool in_time = true;
    while (in_time && (open[0].fd >= 0 || open[1].fd >= 0)) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        in_time = left.count() > 0 &&
                  ::poll(open.data(), open.size(), static_cast<int>(left.count())) != 0;
        for (std::size_t i = 0; in_time && i < open.size(); ++i) {
            if (open[i].fd < 0 || open[i].revents == 0) {
                continue;
            }
            std::array<char, 4096> chunk{};
            const ssize_t got = ::read(open[i].fd, chunk.data(), chunk.size());
            if (got > 0) {
                bytes[i].append(chunk.data(), static_cast<std::size_t>(got));
            } else if (got == 0 || errno != EINTR) {
                open[i].fd = -1;  // poll skips a negative descriptor
            }
        }
    }
    result.err = std::move(bytes[0]);
    result.out = std::move(bytes[1]);
    return in_time;
}

// exec's argument vector over the words, which must outlive it. exec
// takes char* for a historical reason and writes nothing through them.
std::vector<char*> argument_vector(const std::vector<std::string>& words) {
    std::vector<char*> argv(words.size() + 1, nullptr);
    std::transform(words.begin(), words.end(), argv.begin(),
                   [](const std::string& word) { return const_cast<char*>(word.c_str()); });
    return argv;
}

}  // namespace

run_result run_divide(const std::vector<std::string>& operands, standard_output where,
                      const std::vector<std::string>& wrapper) {
    return run_program(command_words(wrapper, operands), where);
}

bool ends_within(const std::vector<std::string>& words, int seconds) {
    std::vector<char*> argv = argument_vector(words);
    const pid_t child = ::fork();
    if (child == 0) {
        ::setpgid(0, 0);  // so that what it forks goes when it is killed
        if (const int null = ::open("/dev/null", O_RDWR); null >= 0) {
            ::dup2(null, STDOUT_FILENO);
            ::dup2(null, STDERR_FILENO);
        }
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    int status = 0;
    while (::waitpid(child, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(-child, SIGKILL);
            ::waitpid(child, &status, 0);
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

run_result run_program(const std::vector<std::string>& words, standard_output where) {
    int out_pipe[2];
    int err_pipe[2];
    // Close-on-exec, so that the command inherits only what dup2 gives it.
    if (::pipe2(out_pipe, O_CLOEXEC) != 0 || ::pipe2(err_pipe, O_CLOEXEC) != 0) {
        ADD_FAILURE() << "pipe failed";
        return {};
    }
    if (where == standard_output::pipe_without_reader ||
        where == standard_output::pipe_without_reader_sigpipe_ignored) {
        ::close(out_pipe[0]);
        out_pipe[0] = -1;
    }
    const bool full =
        where == standard_output::full_nonblocking_pipe || where == standard_output::full_pipe;
    if (full && !fill(out_pipe[1], where == standard_output::full_pipe)) {
        ADD_FAILURE() << "could not fill the pipe";
        return {};
    }
    int file = -1;
    if (where == standard_output::size_limited_file) {
        char name[] = "/tmp/divide-output-XXXXXX";
        file = ::mkostemp(name, O_CLOEXEC);
        if (file < 0) {
            ADD_FAILURE() << "mkostemp failed";
            return {};
        }
        ::unlink(name);
    }

    std::vector<char*> argv = argument_vector(words);
    // The test's environment, but for a preloaded library (faketime, under
    // reprotest): one that opens a file as a program starts takes the
    // descriptor that a case has just closed.
    std::vector<char*> environment;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        if (std::string_view(*entry).substr(0, 11) != "LD_PRELOAD=") {
            environment.push_back(*entry);
        }
    }
    environment.push_back(nullptr);

    const pid_t child = ::fork();
    if (child == 0) {
        // A process group of its own, so that what it forks goes too when
        // it is killed (a process that qemu forks can hang, and spin).
        ::setpgid(0, 0);
        // As from a terminal, whatever the test itself was started from (a
        // background job ignores SIGINT, and its children would too).
        (void)::signal(SIGINT, SIG_DFL);
        ::dup2(err_pipe[1], STDERR_FILENO);
        redirect_standard_output(where, out_pipe[1], file);
        ::execve(argv[0], argv.data(), environment.data());
        ::_exit(127);
    }
    ::close(out_pipe[1]);
    ::close(err_pipe[1]);
    run_result result;
    // What a full pipe held before the command ran stays unread.
    const int out = full ? -1 : out_pipe[0];
    if (!read_until_closed(err_pipe[0], out, result)) {
        ::kill(-child, SIGKILL);
        ADD_FAILURE() << "the command ran for more than its limit of "
                      << run_time_limit_milliseconds / 1000 << '.' << std::setfill('0')
                      << std::setw(3) << run_time_limit_milliseconds % 1000
                      << " s (DIVIDE_TEST_TIMEOUT_MULTIPLIER multiplies it)";
    }
    ::close(err_pipe[0]);
    if (out_pipe[0] >= 0) {
        ::close(out_pipe[0]);
    }
    ::waitpid(child, &result.wait_status, 0);
    if (file >= 0) {
        ::lseek(file, 0, SEEK_SET);
        result.out = read_all(file);
    }
    return result;
}

std::vector<std::string> writes_answered(const std::string& answer) {
    const std::string when = answer.find(":when=") == std::string::npos ? ":when=1" : "";
    std::vector<std::string> words{
        strace_program, "-qq",         "-o", "/dev/null",
        "-e",           "trace=write", "-e", "inject=write:" + answer + when};
    // LeakSanitizer cannot run under ptrace; the sanitizer build checks
    // leaks in every other run.
    if (const char* asan = std::getenv("ASAN_OPTIONS"); asan != nullptr) {
        words.insert(words.end(), {"-E", std::string("ASAN_OPTIONS=") + asan + ":detect_leaks=0"});
    }
    words.emplace_back("--");
    return words;
}

std::vector<std::string> around_strace_warnings(const std::vector<std::string>& strace_words) {
    std::vector<std::string> words{"/bin/sh", "-c", "exec \"$@\" 3>&2 2>/dev/null", "sh"};
    words.insert(words.end(), strace_words.begin(), strace_words.end());
    words.insert(words.end(), {"/bin/sh", "-c", "exec \"$@\" 2>&3 3>&-", "sh"});
    return words;
}

}  // namespace command_runner
