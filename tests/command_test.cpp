// Runs the built command as a separate process, so that what is checked is
// what a shell sees: the bytes on each descriptor and the exit status.

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <string>
#include <vector>

namespace {

enum class standard_output {
    pipe,
    full_device,
    closed,
    pipe_without_reader,
    pipe_without_reader_sigpipe_ignored
};

struct run_result {
    std::string out;
    std::string err;
    int wait_status = 0;
};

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

run_result run_divide(const std::vector<std::string>& operands,
                      standard_output where = standard_output::pipe) {
    int out_pipe[2];
    int err_pipe[2];
    if (::pipe(out_pipe) != 0 || ::pipe(err_pipe) != 0) {
        ADD_FAILURE() << "pipe failed";
        return {};
    }
    if (where == standard_output::pipe_without_reader ||
        where == standard_output::pipe_without_reader_sigpipe_ignored) {
        ::close(out_pipe[0]);
        out_pipe[0] = -1;
    }

    std::vector<std::string> arguments{"divide"};
    arguments.insert(arguments.end(), operands.begin(), operands.end());
    std::vector<char*> argv(arguments.size() + 1, nullptr);
    std::transform(arguments.begin(), arguments.end(), argv.begin(),
                   [](std::string& argument) { return argument.data(); });

    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(err_pipe[1], STDERR_FILENO);
        switch (where) {
        case standard_output::full_device: {
            const int full = ::open("/dev/full", O_WRONLY);
            ::dup2(full, STDOUT_FILENO);
            break;
        }
        case standard_output::closed:
            ::close(STDOUT_FILENO);
            break;
        case standard_output::pipe_without_reader_sigpipe_ignored:
            (void)::signal(SIGPIPE, SIG_IGN);  // inherited across exec
            ::dup2(out_pipe[1], STDOUT_FILENO);
            break;
        default:
            (void)::signal(SIGPIPE, SIG_DFL);
            ::dup2(out_pipe[1], STDOUT_FILENO);
            break;
        }
        ::closefrom(STDERR_FILENO + 1);
        ::execv(DIVIDE_COMMAND, argv.data());
        ::_exit(127);
    }
    ::close(out_pipe[1]);
    ::close(err_pipe[1]);
    run_result result;
    ::waitpid(child, &result.wait_status, 0);
    if (out_pipe[0] >= 0) {
        result.out = read_all(out_pipe[0]);
    }
    result.err = read_all(err_pipe[0]);
    return result;
}

void expect_clean_exit(const run_result& result, int status) {
    ASSERT_TRUE(WIFEXITED(result.wait_status)) << "wait status " << result.wait_status;
    EXPECT_EQ(WEXITSTATUS(result.wait_status), status);
}

struct command_case {
    std::vector<std::string> operands;
    std::string out;
};

class divide_command : public testing::TestWithParam<command_case> {};

TEST_P(divide_command, writes_one_line_and_exits_0) {
    const auto result = run_divide(GetParam().operands);
    expect_clean_exit(result, 0);
    EXPECT_EQ(result.out, GetParam().out);
    EXPECT_EQ(result.err, "");
}

const std::string invalid_count = "Invalid number of arguments!\n";

INSTANTIATE_TEST_SUITE_P(wrong_number_of_operands, divide_command,
                         testing::Values(command_case{{}, invalid_count},
                                         command_case{{"7"}, invalid_count},
                                         command_case{{"7", "2", "1"}, invalid_count},
                                         command_case{{"7", "2", "1", "4"}, invalid_count},
                                         command_case{{"", "", ""}, invalid_count}));

INSTANTIATE_TEST_SUITE_P(
    two_operands, divide_command,
    testing::Values(command_case{{"7", "2"}, "7 / 2 is 3.5\n"},
                    command_case{{"-1", "3"}, "-1 / 3 is -0.33\n"},
                    command_case{{"6", "3"}, "6 / 3 is 2\n"},
                    command_case{{"5", "0"}, "The quotient of 5 & 0 is undefined\n"},
                    command_case{{"", ""}, "The quotient of 0 & 0 is undefined\n"},
                    command_case{{"-2147483648", "-1"}, "-2147483648 / -1 is 2147483648\n"},
                    command_case{{"2147483647", "-2147483648"},
                                 "2147483647 / -2147483648 is -0.99\n"},
                    command_case{{"12a", "+5"}, "169 / -45 is -3.75\n"},
                    command_case{{"4294967296", "\xe9"}, "0 / -71 is 0\n"}));

TEST(divide_command_write_failure, is_reported_on_standard_error_with_status_1) {
    struct failure_case {
        standard_output where;
        std::vector<std::string> operands;
        std::string message;
    };
    const failure_case cases[] = {
        {standard_output::full_device,
         {"7", "2"},
         "divide: write error: No space left on device\n"},
        {standard_output::full_device, {}, "divide: write error: No space left on device\n"},
        {standard_output::closed, {"7", "2"}, "divide: write error: Bad file descriptor\n"},
        {standard_output::closed, {"1"}, "divide: write error: Bad file descriptor\n"},
        {standard_output::pipe_without_reader_sigpipe_ignored,
         {"7", "2"},
         "divide: write error: Broken pipe\n"},
    };
    for (const auto& [where, operands, message] : cases) {
        SCOPED_TRACE(message);
        const auto result = run_divide(operands, where);
        expect_clean_exit(result, 1);
        EXPECT_EQ(result.err, message);
    }
}

TEST(divide_command_write_failure, keeps_the_default_action_of_sigpipe) {
    const auto result = run_divide({"7", "2"}, standard_output::pipe_without_reader);
    ASSERT_TRUE(WIFSIGNALED(result.wait_status)) << "wait status " << result.wait_status;
    EXPECT_EQ(WTERMSIG(result.wait_status), SIGPIPE);
    EXPECT_EQ(result.err, "");
}

}  // namespace
