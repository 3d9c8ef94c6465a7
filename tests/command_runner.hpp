#pragma once

// Runs the built command as a separate process, so that what is checked is
// what a shell sees: the bytes on each descriptor and the exit status. In a
// cross build the command starts under the same emulator as the tests;
// DIVIDE_COMMAND names another command to check instead, which this
// machine runs as it is.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace command_runner {

enum class standard_output : std::uint8_t {
    pipe,
    full_device,
    closed,
    pipe_without_reader,
    pipe_without_reader_sigpipe_ignored,
    size_limited_file,      // a regular file under RLIMIT_FSIZE, SIGXFSZ ignored
    full_nonblocking_pipe,  // writes fail with EAGAIN; nobody drains it
    full_pipe,              // writes block; nobody drains it
};

// The file size limit of standard_output::size_limited_file, in bytes.
inline constexpr std::size_t file_size_limit = 5;

struct run_result {
    std::string out;
    std::string err;
    int wait_status = 0;
};

// Runs the command with these operands; the wrapper's words, if any, start
// it (strace with its options, say). What a full pipe held before the
// command ran is not part of its output.
run_result run_divide(const std::vector<std::string>& operands,
                      standard_output where = standard_output::pipe,
                      const std::vector<std::string>& wrapper = {});

// Whether the program, words[0] being its path, ends within the seconds
// given: a probe of what this machine can run, never a failure itself.
bool ends_within(const std::vector<std::string>& words, int seconds);

// strace's words that make the kernel answer write(2) as a device might:
// the first write unless the answer says which ("error=EIO:when=2+").
std::vector<std::string> writes_answered(const std::string& answer);

// The strace words given, run so that strace's own warnings (that a count
// wider than 32 bits would be cut for a 32-bit process) stay off the
// standard error of the program it starts: that goes around strace on
// descriptor 3.
std::vector<std::string> around_strace_warnings(const std::vector<std::string>& strace_words);

// Runs any program, words[0] being its path, in the same way.
run_result run_program(const std::vector<std::string>& words,
                       standard_output where = standard_output::pipe);

}  // namespace command_runner
