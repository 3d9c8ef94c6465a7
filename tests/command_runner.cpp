#include "command_runner.hpp"

#include "command_under_test.hpp"

#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string>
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
    words.insert(words.end(), std::begin(divide_command_line), std::end(divide_command_line));
    if (const char* other = std::getenv("DIVIDE_COMMAND"); other != nullptr && *other != '\0') {
        words.back() = other;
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
        (void)::signal(SIGPIPE, SIG_DFL);
        ::dup2(pipe_end, STDOUT_FILENO);
        break;
    }
}

// Fills the pipe until a write would block; the flag stays on the pipe for
// the command too.
bool fill_without_blocking(int pipe_end) {
    if (::fcntl(pipe_end, F_SETFL, ::fcntl(pipe_end, F_GETFL) | O_NONBLOCK) != 0) {
        return false;
    }
    const std::array<char, 4096> filler{};
    while (::write(pipe_end, filler.data(), filler.size()) > 0) {
    }
    return errno == EAGAIN;
}

// Reads the descriptor until every writer has closed it: the command has
// ended. False if the time limit passed first.
bool read_until_closed(int fd, std::string& bytes) {
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::seconds(time_limit_seconds);
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        pollfd readable{fd, POLLIN, 0};
        if (left.count() <= 0 || ::poll(&readable, 1, static_cast<int>(left.count())) == 0) {
            return false;
        }
        std::array<char, 4096> chunk{};
        const ssize_t got = ::read(fd, chunk.data(), chunk.size());
        if (got == 0 || (got < 0 && errno != EINTR)) {
            return true;
        }
        if (got > 0) {
            bytes.append(chunk.data(), static_cast<std::size_t>(got));
        }
    }
}

}  // namespace

run_result run_divide(const std::vector<std::string>& operands, standard_output where,
                      const std::vector<std::string>& wrapper) {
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
    if (where == standard_output::full_nonblocking_pipe && !fill_without_blocking(out_pipe[1])) {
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

    std::vector<std::string> words = command_words(wrapper, operands);
    std::vector<char*> argv(words.size() + 1, nullptr);
    for (std::size_t i = 0; i < words.size(); ++i) {
        argv[i] = words[i].data();
    }

    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(err_pipe[1], STDERR_FILENO);
        redirect_standard_output(where, out_pipe[1], file);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(out_pipe[1]);
    ::close(err_pipe[1]);
    run_result result;
    if (!read_until_closed(err_pipe[0], result.err)) {
        ::kill(child, SIGKILL);
        ADD_FAILURE() << "the command ran for more than " << time_limit_seconds << " s";
    }
    ::close(err_pipe[0]);
    ::waitpid(child, &result.wait_status, 0);
    if (where == standard_output::full_nonblocking_pipe) {
        ::close(out_pipe[0]);
    } else if (out_pipe[0] >= 0) {
        result.out = read_all(out_pipe[0]);
    }
    if (file >= 0) {
        ::lseek(file, 0, SEEK_SET);
        result.out = read_all(file);
    }
    return result;
}

}  // namespace command_runner
