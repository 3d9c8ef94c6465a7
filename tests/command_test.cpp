// The command as a shell sees it: its lines, its exit status, and what it
// does when standard output cannot take the line.

#include "command_runner.hpp"
#include "command_under_test.hpp"

#include <sys/wait.h>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using command_runner::run_divide;
using command_runner::run_result;
using command_runner::standard_output;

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

// strace makes the kernel answer the first write(2) as a device might.
std::vector<std::string> first_write_answers(const std::string& answer) {
    std::vector<std::string> words{
        strace_program, "-qq",         "-o", "/dev/null",
        "-e",           "trace=write", "-e", "inject=write:" + answer + ":when=1"};
    // LeakSanitizer cannot run under ptrace; the sanitizer build checks
    // leaks in every other run.
    if (const char* asan = std::getenv("ASAN_OPTIONS"); asan != nullptr) {
        words.insert(words.end(), {"-E", std::string("ASAN_OPTIONS=") + asan + ":detect_leaks=0"});
    }
    words.emplace_back("--");
    return words;
}

// Each row: where standard output goes, how its first write is answered,
// and what the command must then leave behind.
TEST(divide_command_write_fault, is_reported_with_status_1_or_resumed_where_it_stopped) {
    struct failure_case {
        int status;
        standard_output where;
        std::vector<std::string> operands;
        std::vector<std::string> wrapper;
        std::string out;
        std::string message;
    };
    const std::string no_space = "divide: write error: No space left on device\n";
    const std::string line = "7 / 2 is 3.5\n";
    const failure_case cases[] = {
        {1, standard_output::full_device, {"7", "2"}, {}, "", no_space},
        {1, standard_output::full_device, {}, {}, "", no_space},
        {1,
         standard_output::closed,
         {"7", "2"},
         {},
         "",
         "divide: write error: Bad file descriptor\n"},
        {1, standard_output::closed, {"1"}, {}, "", "divide: write error: Bad file descriptor\n"},
        {1,
         standard_output::pipe_without_reader_sigpipe_ignored,
         {"7", "2"},
         {},
         "",
         "divide: write error: Broken pipe\n"},
        // A short write: what fits is kept, then the next write fails.
        {1,
         standard_output::size_limited_file,
         {"7", "2"},
         {},
         line.substr(0, command_runner::file_size_limit),
         "divide: write error: File too large\n"},
        // The first write claims 5 bytes and writes none: writing must
        // resume at the sixth byte, neither before nor after it.
        {0, standard_output::pipe, {"7", "2"}, first_write_answers("retval=5"), line.substr(5), ""},
        // A write that takes nothing and reports no error must not loop.
        {1, standard_output::pipe, {"7", "2"}, first_write_answers("retval=0"), "", no_space},
        // A pipe that would block is an error to report, not to wait out.
        {1,
         standard_output::full_nonblocking_pipe,
         {"7", "2"},
         {},
         "",
         "divide: write error: Resource temporarily unavailable\n"},
    };
    for (const auto& [status, where, operands, wrapper, out, message] : cases) {
        SCOPED_TRACE(message.empty() ? "short write" : message);
        const auto result = run_divide(operands, where, wrapper);
        expect_clean_exit(result, status);
        EXPECT_EQ(result.out, out);
        EXPECT_EQ(result.err, message);
    }
}

TEST(divide_command_write_fault, retries_a_write_interrupted_before_it_wrote) {
    const auto result =
        run_divide({"7", "2"}, standard_output::pipe, first_write_answers("error=EINTR"));
    expect_clean_exit(result, 0);
    EXPECT_EQ(result.out, "7 / 2 is 3.5\n");
    EXPECT_EQ(result.err, "");
}

TEST(divide_command_write_fault, keeps_the_default_action_of_sigpipe) {
    const auto result = run_divide({"7", "2"}, standard_output::pipe_without_reader);
    ASSERT_TRUE(WIFSIGNALED(result.wait_status)) << "wait status " << result.wait_status;
    EXPECT_EQ(WTERMSIG(result.wait_status), SIGPIPE);
    EXPECT_EQ(result.err, "");
}

}  // namespace
