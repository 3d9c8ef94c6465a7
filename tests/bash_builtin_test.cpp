// The builtin inside bash, as a script uses it: many calls in one shell,
// each line and status as the command's, with nothing kept from one call
// to the next; its help; unloading it; and bash going on after a write
// error or a failure to load.

#include "command_runner.hpp"
#include "command_under_test.hpp"
#include "random_cases.hpp"
#include "reference_model.hpp"

#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace {

// Any bytes as one bash word: $'\xNN...'.
std::string bash_word(const std::string& bytes) {
    std::string word = "$'";
    for (const char c : bytes) {
        char escape[5];
        (void)std::snprintf(escape, sizeof escape, "\\x%02x", static_cast<unsigned char>(c));
        word += escape;
    }
    return word + "'";
}

// The build's builtin, or DIVIDE_BUILTIN: another build of it.
std::string builtin_under_test() {
    const char* other = std::getenv("DIVIDE_BUILTIN");
    return other != nullptr && *other != '\0' ? other : bash_builtin;
}

// The build's bash (the target's own, in a cross build), with no start-up
// file of the user's.
std::vector<std::string> bash_words() {
    std::vector<std::string> words(std::begin(bash_command_line), std::end(bash_command_line));
    words.emplace_back("--norc");
    return words;
}

// Runs the script, from a file (it may be longer than an argument can
// be), in a bash that has loaded the builtin and has no PATH, so that no
// other divide can answer.
command_runner::run_result run_script(
    const std::string& script,
    command_runner::standard_output where = command_runner::standard_output::pipe,
    const std::vector<std::string>& options = {}) {
    std::string path = testing::TempDir() + "divide-builtin-XXXXXX";
    const int fd = ::mkstemp(path.data());
    if (fd < 0) {
        ADD_FAILURE() << "mkstemp failed";
        return {};
    }
    ::close(fd);
    std::ofstream(path) << "PATH=/nonexistent\nenable -f " << bash_word(builtin_under_test())
                        << " divide || exit 125\n"
                        << script;
    std::vector<std::string> words = bash_words();
    words.insert(words.end(), options.begin(), options.end());
    words.push_back(path);
    auto result = command_runner::run_program(words, where);
    ::unlink(path.c_str());
    return result;
}

// qemu's i386 emulation before Debian 13's hangs when a dynamically linked
// program forks, as bash does for a subshell: under it, the scripts fork
// nothing.
bool bash_forks() {
    static const bool forks = [] {
        auto words = bash_words();
        words.insert(words.end(), {"-c", "(:)"});
        return command_runner::ends_within(words, 5);
    }();
    return forks;
}

void expect_exit_0(const command_runner::run_result& result) {
    ASSERT_TRUE(WIFEXITED(result.wait_status)) << "wait status " << result.wait_status;
    EXPECT_EQ(WEXITSTATUS(result.wait_status), 0);
}

std::string expected_line(const std::string& dividend, const std::string& divisor) {
    return reference::quotient_line(reference::operand_value(dividend),
                                    reference::operand_value(divisor));
}

// A line of state kept between calls (a buffer, a count, a flag of a
// failed write) would show as a wrong line or status after some call.
TEST(bash_builtin, calls_in_a_row_in_one_shell_agree_with_the_model) {
    std::mt19937_64 generator(random_cases::test_seed());
    std::string script;
    std::string out;
    std::string err;
    for (long i = 0; i < 3000; ++i) {
        const auto [dividend, divisor] = random_cases::operand_texts(generator, i);
        const std::string call = "divide " + bash_word(dividend) + " " + bash_word(divisor);
        const std::string line = expected_line(dividend, divisor);
        if (i % 50 == 7) {  // a failed write, then the calls go on
            script += call + " >/dev/full; echo \"status $?\"\n";
            out += "status 1\n";
            err += "divide: write error: No space left on device\n";
        } else if (i % 50 == 19) {
            script += "divide " + bash_word(dividend) + "; echo \"status $?\"\n";
            out += "Invalid number of arguments!\nstatus 0\n";
        } else if (i % 50 == 31 && bash_forks()) {  // a subshell and a command substitution
            script.append("(").append(call).append("); echo \"[$(").append(call).append(")]\"\n");
            out.append(line).append("[").append(line, 0, line.size() - 1).append("]\n");
        } else {
            script += call + "; echo \"status $?\"\n";
            out += line + "status 0\n";
        }
    }
    const auto result = run_script(script);
    expect_exit_0(result);
    EXPECT_EQ(result.err, err);
    // The first line that differs, rather than two walls of text.
    std::size_t at = 0;
    while (at < out.size() && at < result.out.size() && out[at] == result.out[at]) {
        ++at;
    }
    const std::size_t line_start = out.rfind('\n', at == 0 ? 0 : at - 1);
    const std::size_t from = line_start == std::string::npos ? 0 : line_start + 1;
    EXPECT_EQ(result.out.substr(from, 80), out.substr(from, 80))
        << "DIVIDE_TEST_SEED=" << random_cases::test_seed() << ", at byte " << from;
}

struct script_case {
    const char* name;
    const char* script;
    std::string out;
    std::string err;
};

void PrintTo(const script_case& c, std::ostream* out) {
    *out << "bash -c " << testing::PrintToString(std::string(c.script)) << " should write "
         << testing::PrintToString(c.out);
}

class bash_builtin_script : public testing::TestWithParam<script_case> {};

TEST_P(bash_builtin_script, writes_what_bash_and_the_command_would) {
    const auto result = run_script(GetParam().script);
    expect_exit_0(result);
    EXPECT_EQ(result.out, GetParam().out);
    EXPECT_EQ(result.err, GetParam().err);
}

INSTANTIATE_TEST_SUITE_P(
    in_a_script, bash_builtin_script,
    testing::Values(script_case{"is_a_builtin", "type -t divide", "builtin\n", ""},
                    script_case{"help_gives_the_usage_line", "help -s divide",
                                "divide: divide dividend divisor\n", ""},
                    script_case{"write_error_then_the_next_line_runs",
                                "divide 7 2 >/dev/full\necho \"next $?\"", "next 1\n",
                                "divide: write error: No space left on device\n"},
                    script_case{"unloaded_by_enable_d",
                                "enable -d divide\ntype -t divide\necho \"status $?\"",
                                "status 1\n", ""},
                    script_case{"no_options", "divide -- -5; divide -5 --",
                                "3 / -5 is -0.6\n-5 / 3 is -1.66\n", ""}),
    [](const testing::TestParamInfo<script_case>& row) { return std::string(row.param.name); });

// In an interactive shell, Ctrl-C gives up a write that blocks, as bash
// gives up its own builtins': bash's handler has taken the signal, and
// acts on it once the builtin returns. (A script's bash restarts the
// write, for the builtin as for echo.) The signal comes again for 2 s, in
// case the first came before the write (bash is then gone, and the shell
// that sends it keeps its standard error open until it ends). The shell
// keeps no history of the test.
TEST(bash_builtin, an_interrupt_gives_up_a_write_that_blocks_in_an_interactive_shell) {
    if (!bash_forks()) {
        GTEST_SKIP() << "this bash hangs when it forks (qemu's i386 emulation)";
    }
    const auto result = run_script(
        "for i in 1 2 3 4 5 6 7 8 9 10; do command -p sleep 0.2; kill -INT $$; done 2>/dev/null &\n"
        "divide 7 2\necho \"went on\"",
        command_runner::standard_output::full_pipe, {"-i", "+o", "history"});
    EXPECT_NE(result.err.find("divide: write error: Interrupted system call\n"), std::string::npos)
        << result.err;
}

// bash's own message, one line of it, whatever its words; then the script
// goes on.
TEST(bash_builtin, a_failure_to_load_is_one_line_and_the_shell_goes_on) {
    for (const std::string& object :
         {std::string("/nonexistent/divide"), std::string(divide_command_line[0])}) {
        SCOPED_TRACE("enable -f " + object);
        auto words = bash_words();
        words.insert(words.end(),
                     {"-c", "enable -f " + bash_word(object) + " divide\necho \"went on $?\""});
        const auto result = command_runner::run_program(words);
        expect_exit_0(result);
        EXPECT_EQ(result.out, "went on 1\n");
        EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
    }
}

}  // namespace
