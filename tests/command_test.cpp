// The command as a shell sees it: its lines, its exit status, and what it
// does when standard output cannot take the line.

#include "command_runner.hpp"

#include <sys/wait.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <ostream>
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

std::string command_text(const std::vector<std::string>& operands) {
    std::string text = "divide";
    for (const auto& operand : operands) {
        text += ' ';
        text += testing::PrintToString(operand);
    }
    return text;
}

struct command_case {
    const char* name = "";
    std::vector<std::string> operands;
    std::string out;
};

// What a failure names: the command line and the line it should write.
void PrintTo(const command_case& c, std::ostream* out) {
    *out << command_text(c.operands) << " should write " << testing::PrintToString(c.out);
}

std::string case_name(const testing::TestParamInfo<command_case>& info) {
    return info.param.name;
}

class divide_command : public testing::TestWithParam<command_case> {};

TEST_P(divide_command, writes_one_line_and_exits_0) {
    const auto result = run_divide(GetParam().operands);
    expect_clean_exit(result, 0);
    EXPECT_EQ(result.out, GetParam().out);
    EXPECT_EQ(result.err, "");
}

const std::string invalid_count = "Invalid number of arguments!\n";

INSTANTIATE_TEST_SUITE_P(wrong_number_of_operands, divide_command,
                         testing::Values(command_case{"none", {}, invalid_count},
                                         command_case{"one", {"7"}, invalid_count},
                                         command_case{"three", {"7", "2", "1"}, invalid_count},
                                         command_case{"four", {"7", "2", "1", "4"}, invalid_count},
                                         command_case{
                                             "five", {"7", "2", "1", "4", "5"}, invalid_count},
                                         command_case{"three_empty", {"", "", ""}, invalid_count}),
                         case_name);

INSTANTIATE_TEST_SUITE_P(
    two_operands, divide_command,
    testing::Values(
        command_case{"fraction_ends_early", {"7", "2"}, "7 / 2 is 3.5\n"},
        command_case{"minus_before_whole_part_0", {"-1", "3"}, "-1 / 3 is -0.33\n"},
        command_case{"exact", {"6", "3"}, "6 / 3 is 2\n"},
        command_case{"divisor_0", {"5", "0"}, "The quotient of 5 & 0 is undefined\n"},
        command_case{
            "longest_line", {"-2147483648", "0"}, "The quotient of -2147483648 & 0 is undefined\n"},
        command_case{"empty_texts", {"", ""}, "The quotient of 0 & 0 is undefined\n"},
        command_case{
            "quotient_beyond_32_bits", {"-2147483648", "-1"}, "-2147483648 / -1 is 2147483648\n"},
        command_case{"divisor_of_magnitude_2_to_the_31",
                     {"2147483647", "-2147483648"},
                     "2147483647 / -2147483648 is -0.99\n"},
        // no options: every argument is an operand
        command_case{"double_minus_is_an_operand", {"--", "5"}, "3 / 5 is 0.6\n"},
        command_case{"letters_and_plus_sign", {"12a", "+5"}, "169 / -45 is -3.75\n"},
        command_case{"wrapped_and_high_byte", {"4294967296", "\xe9"}, "0 / -71 is 0\n"}),
    case_name);

// Nothing on standard error when no reason is given; otherwise the write
// error with one of the reasons: glibc's and musl's words for it.
void expect_write_error(const run_result& result, const std::vector<std::string>& reasons) {
    if (reasons.empty()) {
        EXPECT_EQ(result.err, "");
        return;
    }
    const bool known = std::any_of(reasons.begin(), reasons.end(), [&](const auto& reason) {
        return result.err == "divide: write error: " + reason + "\n";
    });
    EXPECT_TRUE(known) << "standard error: " << testing::PrintToString(result.err)
                       << "\nexpected \"divide: write error: " << reasons.front() << "\\n\"";
}

// Each row: where standard output goes, how its writes are answered, and
// what the command must then leave behind.
TEST(divide_command_write_fault, is_reported_with_status_1_or_resumed_where_it_stopped) {
    struct failure_case {
        const char* what = "";
        int status = 0;
        standard_output where = standard_output::pipe;
        std::vector<std::string> operands;
        std::vector<std::string> wrapper;
        std::string out;
        std::vector<std::string> reasons;  // none: nothing on standard error
    };
    const std::string line = "7 / 2 is 3.5\n";
    const std::string no_space = "No space left on device";
    const std::string bad_descriptor = "Bad file descriptor";
    const std::vector<std::string> io_error = {"Input/output error", "I/O error"};
    std::vector<failure_case> cases = {
        {"full device", 1, standard_output::full_device, {"7", "2"}, {}, "", {no_space}},
        {"full device, argument count", 1, standard_output::full_device, {}, {}, "", {no_space}},
        {"closed", 1, standard_output::closed, {"7", "2"}, {}, "", {bad_descriptor}},
        {"closed, argument count", 1, standard_output::closed, {"1"}, {}, "", {bad_descriptor}},
        {"no reader, SIGPIPE ignored",
         1,
         standard_output::pipe_without_reader_sigpipe_ignored,
         {"7", "2"},
         {},
         "",
         {"Broken pipe"}},
        // A short write: what fits is kept, then the next write fails.
        {"file size limit, SIGXFSZ ignored",
         1,
         standard_output::size_limited_file,
         {"7", "2"},
         {},
         line.substr(0, command_runner::file_size_limit),
         {"File too large"}},
        // The first write claims some bytes and writes none: writing must
        // resume at the next byte, neither before nor after it.
        {"short write",
         0,
         standard_output::pipe,
         {"7", "2"},
         command_runner::writes_answered("retval=5"),
         line.substr(5),
         {}},
        {"short write that leaves the newline",
         0,
         standard_output::pipe,
         {"7", "2"},
         command_runner::writes_answered("retval=" + std::to_string(line.size() - 1)),
         "\n",
         {}},
        // The line goes out in one write: a second one would fail.
        {"one write",
         0,
         standard_output::pipe,
         {"7", "2"},
         command_runner::writes_answered("error=EIO:when=2+"),
         line,
         {}},
        // Counts that cannot be true: one byte past the line, and after two
        // short writes of 5 bytes a third that claims 5 of the 3 left. (That
        // one answers every write, the message's too, so nothing is shown.)
        {"write of one byte more than asked",
         1,
         standard_output::pipe,
         {"7", "2"},
         command_runner::writes_answered("retval=" + std::to_string(line.size() + 1)),
         "",
         io_error},
        {"write of more than is left",
         1,
         standard_output::pipe,
         {"7", "2"},
         command_runner::writes_answered("retval=5:when=1+"),
         "",
         {}},
        // A write that takes nothing and reports no error must not loop.
        {"write of nothing",
         1,
         standard_output::pipe,
         {"7", "2"},
         command_runner::writes_answered("retval=0"),
         "",
         {no_space}},
        // A failure that sets no errno: the C library passes a count below
        // -1 through as it is, and it must not pass for success.
        {"negative count other than -1",
         1,
         standard_output::pipe,
         {"7", "2"},
         command_runner::around_strace_warnings(
             command_runner::writes_answered("retval=18446744073709547520")),  // -4096
         "",
         io_error},
        // A number the C library has no words for, in the C locale's words
        // (glibc's), or musl's one reason for all of them.
        {"unknown errno",
         1,
         standard_output::pipe,
         {"7", "2"},
         command_runner::writes_answered("error=200"),
         "",
         {"Unknown error 200", "No error information"}},
        // The longest reason that glibc has, whole.
        {"longest reason",
         1,
         standard_output::pipe,
         {"7", "2"},
         command_runner::writes_answered("error=EILSEQ"),
         "",
         {"Invalid or incomplete multibyte or wide character", "Illegal byte sequence"}},
        // A pipe that would block is an error to report, not to wait out.
        {"full non-blocking pipe",
         1,
         standard_output::full_nonblocking_pipe,
         {"7", "2"},
         {},
         "",
         {"Resource temporarily unavailable"}},
    };
    // A count beyond what was asked is an I/O error, not a reason to step
    // past the end of the line. (AddressSanitizer's write takes the count
    // that strace makes up for true, and reports a read past the line. The
    // counts that cannot be true above stay within the line's buffer.)
    if (std::getenv("ASAN_OPTIONS") == nullptr) {
        cases.push_back({"write of more than asked",
                         1,
                         standard_output::pipe,
                         {"7", "2"},
                         command_runner::writes_answered("retval=100"),
                         "",
                         io_error});
    }
    for (const auto& [what, status, where, operands, wrapper, out, reasons] : cases) {
        SCOPED_TRACE(std::string(what) + ": " + command_text(operands));
        const auto result = run_divide(operands, where, wrapper);
        expect_clean_exit(result, status);
        EXPECT_EQ(result.out, out);
        expect_write_error(result, reasons);
    }
}

TEST(divide_command_write_fault, retries_a_write_interrupted_before_it_wrote) {
    const auto result = run_divide({"7", "2"}, standard_output::pipe,
                                   command_runner::writes_answered("error=EINTR"));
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
