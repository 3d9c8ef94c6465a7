// The builtin inside bash, as a script uses it: many calls in one shell,
// each line and status as the command's, with nothing kept from one call
// to the next; divide -v NAME, which keeps the line in a variable; its
// help; an ordinary builtin in posix mode; unloading it; signals that give
// up a write; the locale; and bash going on after every error.

#include "command_runner.hpp"
#include "command_under_test.hpp"
#include "random_cases.hpp"
#include "reference_model.hpp"

#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <numeric>
#include <ostream>
#include <random>
#include <sstream>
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
// file of the user's. Its command line starts with env and LC_ALL=C, so
// that the variables given here come after them, and win.
std::vector<std::string> bash_words(const std::vector<std::string>& environment = {}) {
    std::vector<std::string> words(std::begin(bash_command_line), std::end(bash_command_line));
    words.insert(words.begin() + 2, environment.begin(), environment.end());
    words.emplace_back("--norc");
    return words;
}

struct script_options {
    command_runner::standard_output where = command_runner::standard_output::pipe;
    bool interactive = false;
    std::vector<std::string> environment;
    std::vector<std::string> wrapper;  // words before bash's: strace, say
};

// Runs the script, from a file (it may be longer than an argument can
// be), in a bash that has loaded the builtin and has no PATH, so that no
// other divide can answer. An interactive shell keeps no history.
command_runner::run_result run_script(const std::string& script,
                                      const script_options& options = {}) {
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
    std::vector<std::string> words = options.wrapper;
    const std::vector<std::string> bash = bash_words(options.environment);
    words.insert(words.end(), bash.begin(), bash.end());
    if (options.interactive) {
        words.emplace_back("-i");
        words.emplace_back("+o");
        words.emplace_back("history");
    }
    words.push_back(path);
    auto result = command_runner::run_program(words, options.where);
    ::unlink(path.c_str());
    // bash names the script in its messages: one name for every run, so
    // that two runs' messages compare.
    for (auto at = result.err.find(path); at != std::string::npos; at = result.err.find(path)) {
        result.err.replace(at, path.size(), "script");
    }
    return result;
}

// qemu's i386 emulation before Debian 13's hangs when a dynamically linked
// program forks, as bash does for a subshell: under it, the scripts fork
// nothing.
bool bash_forks() {
    static const bool forks = [] {
        auto words = bash_words();
        words.emplace_back("-c");
        words.emplace_back("(:)");
        return command_runner::ends_within(words, 5);
    }();
    return forks;
}

// How a process ended, as a failure would name it.
std::string ending_of(int wait_status) {
    if (WIFSIGNALED(wait_status)) {
        return "signal " + std::to_string(WTERMSIG(wait_status));
    }
    return "exit " + std::to_string(WEXITSTATUS(wait_status));
}

void expect_exit_0(const command_runner::run_result& result) {
    ASSERT_TRUE(WIFEXITED(result.wait_status)) << "wait status " << result.wait_status;
    EXPECT_EQ(WEXITSTATUS(result.wait_status), 0);
}

std::string expected_line(const std::string& dividend, const std::string& divisor) {
    return reference::quotient_line(reference::operand_value(dividend),
                                    reference::operand_value(divisor));
}

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) {
        lines.push_back(line);
    }
    return lines;
}

// A line of state kept between calls (a buffer, a count, a flag of a
// failed write) would show as a wrong line, value or status after some
// call.
TEST(bash_builtin, calls_in_a_row_in_one_shell_agree_with_the_model) {
    std::mt19937_64 generator(random_cases::test_seed());
    std::string script;
    std::string out;
    std::string err;
    for (long i = 0; i < 3000; ++i) {
        const auto [dividend, divisor] = random_cases::operand_texts(generator, i);
        const std::string operands = bash_word(dividend) + " " + bash_word(divisor);
        const std::string call = "divide " + operands;
        const std::string line = expected_line(dividend, divisor);
        const std::string value = line.substr(0, line.size() - 1);
        if (i % 50 == 7) {  // a failed write, then the calls go on
            script += call + " >/dev/full; echo \"status $?\"\n";
            out += "status 1\n";
            err += "divide: write error: No space left on device\n";
        } else if (i % 50 == 19) {
            script += "divide " + bash_word(dividend) + "; echo \"status $?\"\n";
            out += "Invalid number of arguments!\nstatus 0\n";
        } else if (i % 50 == 31 && bash_forks()) {  // a subshell and a command substitution
            script.append("(").append(call).append("); echo \"[$(").append(call).append(")]\"\n");
            out.append(line).append("[").append(value).append("]\n");
        } else if (i % 5 == 3) {  // the line kept in a variable
            script += "divide -v value " + operands + "; echo \"status $? [$value]\"\n";
            out += "status 0 [" + value + "]\n";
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
    const char* name = "";
    const char* script = "";
    std::string out;
    std::string err;
};

void PrintTo(const script_case& c, std::ostream* out) {
    *out << "bash -c " << testing::PrintToString(std::string(c.script)) << " should write "
         << testing::PrintToString(c.out);
}

std::string script_case_name(const testing::TestParamInfo<script_case>& row) {
    return row.param.name;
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
    testing::Values(
        script_case{"is_a_builtin", "type -t divide", "builtin\n", ""},
        script_case{"help_gives_the_usage_line", "help -s divide",
                    "divide: divide [-v var] dividend divisor\n", ""},
        script_case{"write_error_then_the_next_line_runs",
                    "divide 7 2 >/dev/full\necho \"next $?\"", "next 1\n",
                    "divide: write error: No space left on device\n"},
        script_case{"unloaded_by_enable_d", "enable -d divide\ntype -t divide\necho \"status $?\"",
                    "status 1\n", ""},
        script_case{"no_options", "divide -- -5; divide -5 --", "3 / -5 is -0.6\n-5 / 3 is -1.66\n",
                    ""},
        // An ordinary builtin, not a special one: in posix mode an
        // assignment before it lasts for it alone, and a function of the
        // same name, as users write to wrap a command, is allowed and wins.
        script_case{"posix_mode_keeps_no_assignment_before_it",
                    "set -o posix\nx=5 divide 7 2\necho \"[${x-unset}]\"",
                    "7 / 2 is 3.5\n[unset]\n", ""},
        script_case{"posix_mode_lets_a_function_wrap_it",
                    "set -o posix\ndivide() { echo \"wrapped $*\"; command divide \"$@\"; }\n"
                    "divide 7 2",
                    "wrapped 7 2\n7 / 2 is 3.5\n", ""}),
    script_case_name);

// divide -v NAME assigns what $(divide A B) would hold, in every form of
// name that printf -v takes, and writes nothing.
INSTANTIATE_TEST_SUITE_P(
    keeps_the_line_in_a_variable, bash_builtin_script,
    testing::Values(
        script_case{"plain_name", "divide -v line 7 2\necho \"status $?\"\ndeclare -p line",
                    "status 0\ndeclare -- line=\"7 / 2 is 3.5\"\n", ""},
        script_case{"the_zero_divisor_line", "divide -v line 5 0\necho \"[$line]\"",
                    "[The quotient of 5 & 0 is undefined]\n", ""},
        script_case{"array_element", "a=(first)\ndivide -v 'a[3]' 1 3\ndeclare -p a",
                    "declare -a a=([0]=\"first\" [3]=\"1 / 3 is 0.33\")\n", ""},
        script_case{"associative_element",
                    "declare -A m\ndivide -v 'm[one third]' 1 3\necho \"${m[one third]}\"",
                    "1 / 3 is 0.33\n", ""},
        script_case{"local_variable_of_a_function",
                    "f() { local v; divide -v v -1 2; echo \"in [$v]\"; }\nv=outer\nf\n"
                    "echo \"out [$v]\"",
                    "in [-1 / 2 is -0.5]\nout [outer]\n", ""},
        script_case{"through_a_name_reference",
                    "declare -n ref=target\ndivide -v ref 2 3\necho \"[$target]\"",
                    "[2 / 3 is 0.66]\n", ""},
        script_case{"under_set_eu", "set -eu\ndivide -v fresh 7 2\necho \"[$fresh]\"",
                    "[7 / 2 is 3.5]\n", ""},
        script_case{"writes_nothing_so_has_no_write_error",
                    "divide -v line 7 2 >/dev/full\necho \"status $? [$line]\"",
                    "status 0 [7 / 2 is 3.5]\n", ""},
        // Only exactly -v NAME DIVIDEND DIVISOR; every other call is the
        // command's, with -v an operand.
        script_case{"other_forms_stay_the_command_s",
                    "divide -v x 7\ndivide -- -v x\ndivide -v 5\ndivide x -v 7 2\n"
                    "divide -v x 7 2 1\ndivide -vx 7\necho \"[${x-unset}]\"",
                    "Invalid number of arguments!\nInvalid number of arguments!\n-70 / 5 is -14\n"
                    "Invalid number of arguments!\nInvalid number of arguments!\n"
                    "-772 / 7 is -110.28\n[unset]\n",
                    ""}),
    script_case_name);

// One call of the builtin after a setup, and the lines after it that show
// the variables; the same call to another command that should do the same.
struct comparison_case {
    const char* name = "";
    std::string setup;
    std::string words;  // the call's, after its command name, as the script has them
    std::string after;
};

void PrintTo(const comparison_case& c, std::ostream* out) {
    *out << testing::PrintToString(c.setup + "\n" + "divide " + c.words + "\n" + c.after);
}

std::string comparison_case_name(const testing::TestParamInfo<comparison_case>& row) {
    return row.param.name;
}

// The call and the reference's, each after the setup in a shell of its
// own: the same ending, the same status and output, the same variables
// after, and the same messages of bash's, the builtin's name in printf's
// place; and the script goes on.
void expect_as_reference(const std::string& setup, const std::string& call,
                         const std::string& reference, const std::string& after) {
    const auto script = [&](const std::string& line) {
        return setup + "\n" + line + "\necho \"status $?\"\n" + after + "\necho \"went on\"";
    };
    const auto ours = run_script(script(call));
    auto theirs = run_script(script(reference));
    for (auto at = theirs.err.find("printf: "); at != std::string::npos;
         at = theirs.err.find("printf: ", at)) {
        theirs.err.replace(at, 6, "divide");
    }
    EXPECT_EQ(ending_of(ours.wait_status), ending_of(theirs.wait_status));
    EXPECT_EQ(ours.out, theirs.out);
    EXPECT_EQ(ours.err, theirs.err);
}

// divide -v NAME against printf -v NAME: every name that printf -v
// assigns, refuses or cannot bind, in posix mode too; bash's word flags
// and its special variables as printf -v leaves them.
class divide_v_as_printf_v : public testing::TestWithParam<comparison_case> {};

TEST_P(divide_v_as_printf_v, gives_the_same_status_messages_and_variables) {
    const comparison_case& row = GetParam();
    for (const char* mode : {"", "set -o posix\n"}) {
        SCOPED_TRACE(*mode == '\0' ? "bash's default mode" : "posix mode");
        expect_as_reference(mode + row.setup, "divide -v " + row.words + " 7 2",
                            "printf -v " + row.words + " %s '7 / 2 is 3.5'", row.after);
    }
}

// shopt's name for a subscript expanded once, in this bash: 5.3 renamed
// assoc_expand_once to array_expand_once.
constexpr const char* expand_once =
    "shopt -s array_expand_once 2>/dev/null || shopt -s assoc_expand_once\n";
constexpr const char* key_setup = "declare -A m\nk='$(echo x)]'";

INSTANTIATE_TEST_SUITE_P(
    in_one_shell, divide_v_as_printf_v,
    testing::Values(
        comparison_case{"readonly", "readonly r=1", "r", "declare -p r"},
        comparison_case{"not_an_identifier", ":", "1x", ""},
        comparison_case{"not_an_array_reference", ":", "'a['", ""},
        // bash binds nothing, and says why.
        comparison_case{"subscript_before_the_start", "a=(x y)", "'a[-5]'", "declare -p a"},
        // bash's own, which take no assignment.
        comparison_case{"groups", ":", "GROUPS", "declare -p GROUPS"},
        comparison_case{"funcname", "f() {", "FUNCNAME", "declare -p FUNCNAME\n}\nf"},
        // bash splits on the new IFS at once.
        comparison_case{"ifs", ":", "IFS", "declare -p IFS\nw=a7b/c\nprintf '[%s]' $w"},
        // A subscript expanded once or twice, and a key that holds "]".
        comparison_case{"quoted_subscript_expand_once_on", std::string(expand_once) + key_setup,
                        "'m[$k]'", "declare -p m"},
        comparison_case{"quoted_subscript_expand_once_off", key_setup, "'m[$k]'", "declare -p m"},
        comparison_case{"key_holding_a_bracket_expand_once_on",
                        std::string(expand_once) + key_setup, "m[\"$k\"]", "declare -p m"},
        comparison_case{"key_holding_a_bracket_expand_once_off", key_setup, "m[\"$k\"]",
                        "declare -p m"}),
    comparison_case_name);

// The builtin against the command, given the same words in the same
// shell: only exactly -v NAME is the builtin's own, and bash splits an
// operand that looks like an assignment for the builtin as for the
// command.
class divide_as_the_command : public testing::TestWithParam<comparison_case> {};

TEST_P(divide_as_the_command, gives_the_same_status_output_and_variables) {
    if (!bash_forks()) {
        GTEST_SKIP() << "this bash hangs when it forks (qemu's i386 emulation), as for the command";
    }
    const comparison_case& row = GetParam();
    std::string command;
    for (const char* word : divide_command_line) {
        command += bash_word(word) + " ";
    }
    expect_as_reference(row.setup, "divide " + row.words, command + row.words, row.after);
}

INSTANTIATE_TEST_SUITE_P(
    in_one_shell, divide_as_the_command,
    testing::Values(comparison_case{"v_and_a_name_in_one_word", ":", "-vx y 7 2", "declare -p y"},
                    comparison_case{"v_and_more_in_one_word", ":", "-vfoo x 7 2", "declare -p x"},
                    comparison_case{"assignment_like_operand", "v='1 2'", "a=$v 3",
                                    "declare -p a"}),
    comparison_case_name);

// A write that fails with no errno of its own (a count below -1, which
// strace answers bash's first write with) after a failed command in the
// same shell left errno set: an I/O error, not that command's reason.
TEST(bash_builtin, a_write_failed_with_no_errno_is_an_io_error_after_a_failed_command) {
    const auto result =
        run_script("[ -d /nonexistent ] || divide 7 2\necho \"status $?\"",
                   {.where = command_runner::standard_output::pipe,
                    .interactive = false,
                    .environment = {},
                    .wrapper = command_runner::around_strace_warnings(
                        command_runner::writes_answered("retval=18446744073709547520"))});  // -4096
    expect_exit_0(result);
    EXPECT_EQ(result.out, "status 1\n");
    EXPECT_EQ(result.err, "divide: write error: Input/output error\n");
}

// Printable ASCII, tabs and newlines.
bool is_text(const std::string& bytes) {
    return std::all_of(bytes.begin(), bytes.end(),
                       [](char c) { return c == '\n' || c == '\t' || (c >= ' ' && c <= '~'); });
}

// help divide: what a user reads first, and a structure that bash walks
// to its terminator: past it, bash would print whatever memory follows,
// or crash.
TEST(bash_builtin, help_gives_the_usage_a_summary_and_the_manual_page) {
    const auto result = run_script("help divide\necho \"status $?\"");
    expect_exit_0(result);
    EXPECT_TRUE(is_text(result.out)) << "not text: " << testing::PrintToString(result.out);
    const auto lines = lines_of(result.out);
    ASSERT_GE(lines.size(), 4U) << result.out;
    EXPECT_EQ(lines.front(), "divide: divide [-v var] dividend divisor");
    EXPECT_NE(lines[1].find_first_not_of(' '), std::string::npos) << "no summary: " << result.out;
    EXPECT_NE(result.out.find("divide(1)"), std::string::npos) << result.out;
    EXPECT_EQ(lines.back(), "status 0");
    EXPECT_EQ(result.err, "");
}

// The columns that a terminal gives a line: a tab goes on to the next
// multiple of 8.
std::size_t columns_of(const std::string& line) {
    return std::accumulate(line.begin(), line.end(), std::size_t{0},
                           [](std::size_t columns, char c) {
                               return c == '\t' ? (columns / 8 + 1) * 8 : columns + 1;
                           });
}

// help's lines fit 80 columns, as bash's own builtins' do; help -m shows
// help -d's line 4 columns further in, and help's lines as they are.
TEST(bash_builtin, help_fits_80_columns) {
    struct help_case {
        const char* call = "";
        std::size_t indent = 0;
    };
    for (const auto& [call, indent] :
         {help_case{"help divide", 0}, help_case{"help -d divide", 4}}) {
        SCOPED_TRACE(call);
        const auto result = run_script(call);
        expect_exit_0(result);
        const auto lines = lines_of(result.out);
        EXPECT_FALSE(lines.empty());
        for (const auto& line : lines) {
            EXPECT_LE(indent + columns_of(line), 80U) << testing::PrintToString(line);
        }
    }
}

// In an interactive shell, a signal that bash's handlers take (Ctrl-C, or
// the terminal hanging up) gives up a write that blocks, as bash gives up
// its own builtins': the builtin returns, and bash then acts on the signal
// as it does after echo: it ends. That holds for the write of the error
// message too, when standard error is as full as standard output; a write
// retried for ever would keep bash from ending at all. (A script's bash
// restarts the write, for the builtin as for echo.) The signal comes again
// for 2 s, in case the first came before the write.
TEST(bash_builtin, a_signal_gives_up_a_write_that_blocks_in_an_interactive_shell) {
    if (!bash_forks()) {
        GTEST_SKIP() << "this bash hangs when it forks (qemu's i386 emulation)";
    }
    struct blocked_case {
        const char* what = "";
        const char* signal = "";
        const char* call = "";
        const char* error = "";  // on standard error; "" where it went to the full pipe
        std::string ending;
    };
    const std::string interrupted = "divide: write error: Interrupted system call\n";
    for (const auto& [what, signal, call, error, ending] :
         {blocked_case{"an interrupt", "INT", "divide 7 2", interrupted.c_str(), "exit 130"},
          blocked_case{"a hangup", "HUP", "divide 7 2", interrupted.c_str(),
                       "signal " + std::to_string(SIGHUP)},
          blocked_case{"an interrupt, standard error full too", "INT", "divide 7 2 2>&1", "",
                       "exit 130"}}) {
        SCOPED_TRACE(what);
        const auto result = run_script(
            std::string("for i in 1 2 3 4 5 6 7 8 9 10; do command -p sleep 0.2; kill -") + signal +
                " $$; done 2>/dev/null &\n" + call + "\necho \"went on\" >&2",
            {.where = command_runner::standard_output::full_pipe,
             .interactive = true,
             .environment = {},
             .wrapper = {}});
        EXPECT_EQ(ending_of(result.wait_status), ending);
        EXPECT_NE(result.err.find(error), std::string::npos) << result.err;
        EXPECT_EQ(result.err.find("went on"), std::string::npos) << result.err;
    }
}

// bash sets the user's locale; the write error is still in the C locale's
// words, as the command's is, for an errno the C library has no words for
// as well (strace answers bash's first write, the builtin's, with it). The
// locale is made here, from the C library's sources (Debian: locales), for
// the byte order of the bash under test; it shows only where the C
// library's French messages are installed (Debian: libc-l10n).
TEST(bash_builtin, the_write_error_is_in_the_c_locale_s_words_in_any_locale) {
    std::string folder = testing::TempDir() + "divide-locale-XXXXXX";
    if (::mkdtemp(folder.data()) == nullptr) {
        FAIL() << "mkdtemp failed";
    }
    const std::string bash_program = bash_command_line[std::size(bash_command_line) - 1];
    char byte_order = 1;  // EI_DATA: 1 little-endian, 2 big-endian
    std::ifstream(bash_program).seekg(5).get(byte_order);
    std::vector<std::string> localedef{"/usr/bin/localedef", "-i", "fr_FR", "-f", "UTF-8"};
    if (byte_order == 2) {
        localedef.emplace_back("--big-endian");
    }
    localedef.push_back(folder + "/fr_FR.UTF-8");
    command_runner::run_program(localedef);
    const std::vector<std::string> french{"LC_ALL=fr_FR.UTF-8", "LOCPATH=" + folder};
    auto probe = bash_words(french);
    probe.emplace_back("-c");
    probe.emplace_back("cd /nonexistent");
    const auto probed = command_runner::run_program(probe);
    if (probed.err.find("No such file or directory") != std::string::npos ||
        probed.err.find("cd:") == std::string::npos) {
        command_runner::run_program({"/bin/rm", "-rf", folder});
        GTEST_SKIP() << "no French locale here for this bash (Debian: locales, libc-l10n)";
    }
    struct failed_write_case {
        const char* what = "";
        const char* redirection = "";
        std::vector<std::string> wrapper;
        const char* reason = "";
    };
    for (const auto& [what, redirection, wrapper, reason] :
         {failed_write_case{"a full device", " >/dev/full", {}, "No space left on device"},
          failed_write_case{"an errno without words", "",
                            command_runner::writes_answered("error=200"), "Unknown error 200"}}) {
        SCOPED_TRACE(what);
        const auto result =
            run_script(std::string("divide 7 2") + redirection + "\necho \"status $?\"",
                       {.where = command_runner::standard_output::pipe,
                        .interactive = false,
                        .environment = french,
                        .wrapper = wrapper});
        expect_exit_0(result);
        EXPECT_EQ(result.out, "status 1\n");
        EXPECT_EQ(result.err, std::string("divide: write error: ") + reason + "\n");
    }
    command_runner::run_program({"/bin/rm", "-rf", folder});
}

// bash's own message, one line of it, whatever its words; then the script
// goes on.
TEST(bash_builtin, a_failure_to_load_is_one_line_and_the_shell_goes_on) {
    for (const std::string& object :
         {std::string("/nonexistent/divide"), std::string(divide_command_line[0])}) {
        SCOPED_TRACE("enable -f " + object);
        auto words = bash_words();
        words.emplace_back("-c");
        words.push_back("enable -f " + bash_word(object) + " divide\necho \"went on $?\"");
        const auto result = command_runner::run_program(words);
        expect_exit_0(result);
        EXPECT_EQ(result.out, "went on 1\n");
        EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
    }
}

}  // namespace
