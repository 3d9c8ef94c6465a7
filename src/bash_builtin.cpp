// divide as a bash loadable builtin, so that a script's loop pays no
// process: enable -f divide divide. It reads, composes and writes exactly
// as the command does; what differs is that it runs inside the user's
// shell, so it returns its status to bash and never ends the process.

#include "operand.hpp"
#include "output.hpp"
#include "quotient.hpp"

#include <unistd.h>

#include <cstddef>
#include <string_view>

// bash's own headers, for the builtin's interface: struct builtin and
// WORD_LIST, and the flags that bash's signal handlers set.
extern "C" {
#include <config.h>
#include <loadables.h>
}

namespace {

// A signal that bash's handlers took (SIGINT, or one that ends the shell)
// stops a write that would block again: bash acts on it once the builtin
// returns, as it does for its own builtins.
bool shell_asked_to_stop() noexcept {
    return interrupt_state != 0 || terminating_signal != 0;
}

}  // namespace

extern "C" {

#if defined(__ARM_EABI__)
// On 32-bit ARM, libgcc's 64-bit division calls these for a divisor of 0,
// which the core never divides by; libgcc's own would raise SIGFPE in the
// user's shell. The EABI lets them return the quotient to use instead.
int __aeabi_idiv0(int quotient) {
    return quotient;
}
long long __aeabi_ldiv0(long long quotient) {
    return quotient;
}
#endif

// Every word is an operand, "--" and "-5" too: like the command, the
// builtin has no options.
int divide_builtin(WORD_LIST* list) {
    const char* operands[2] = {};
    std::size_t count = 0;
    for (const WORD_LIST* word = list; word != nullptr && count <= 2; word = word->next) {
        if (count < 2) {
            operands[count] = word->word->word;
        }
        ++count;
    }
    divide::quotient_line_buffer buffer;
    const std::string_view line =
        count == 2 ? divide::compose_quotient_line(divide::read_operand(operands[0]),
                                                   divide::read_operand(operands[1]), buffer)
                   : divide::invalid_count_line;
    return divide::status_after_write(divide::write_line(STDOUT_FILENO, line, shell_asked_to_stop),
                                      shell_asked_to_stop);
}

// What enable -f looks up by name, and help prints. bash's interface
// declares the texts non-const; they stay in read-only memory, and only
// bash writes to the structure (its own flags).
char* const divide_doc[] = {
    const_cast<char*>("State the quotient of two integers in one line, cut off, never rounded."),
    const_cast<char*>(""),
    const_cast<char*>("Writes one line, exactly as the divide command does: see divide(1)."),
    const_cast<char*>("Exit status: 0, or 1 if the line could not be written."),
    nullptr,
};
[[gnu::visibility("default")]] struct builtin divide_struct = {
    const_cast<char*>("divide"), divide_builtin, BUILTIN_ENABLED, divide_doc,
    "divide dividend divisor",   nullptr,
};

}  // extern "C"
