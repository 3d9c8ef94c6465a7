#pragma once

// Runs the built command as a separate process, so that what is checked is
// what a shell sees: the bytes on each descriptor and the exit status. In a
// cross build the command starts under the same emulator as the tests;
// DIVIDE_COMMAND names another build of the command to check instead.

#include <cstddef>
#include <string>
#include <vector>

namespace command_runner {

enum class standard_output {
    pipe,
    full_device,
    closed,
    pipe_without_reader,
    pipe_without_reader_sigpipe_ignored,
    size_limited_file,  // a regular file under RLIMIT_FSIZE, SIGXFSZ ignored
};

// The file size limit of standard_output::size_limited_file, in bytes.
inline constexpr std::size_t file_size_limit = 5;

struct run_result {
    std::string out;
    std::string err;
    int wait_status = 0;
};

// Runs the command with these operands; the wrapper's words, if any, start
// it (strace with its options, say).
run_result run_divide(const std::vector<std::string>& operands,
                      standard_output where = standard_output::pipe,
                      const std::vector<std::string>& wrapper = {});

}  // namespace command_runner
