// The bash builtin's half that reaches the core: it reads, composes and
// writes exactly as the command does. bash_builtin.c speaks to bash.

#include "bash_builtin.h"

#include "operand.hpp"
#include "output.hpp"
#include "quotient.hpp"

#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <string_view>

static_assert(DIVIDE_LINE_CAPACITY == divide::max_quotient_line_length);

namespace {

// A signal that bash's handlers took stops a write that would block
// again: bash acts on it once the builtin returns, as it does for its own
// builtins.
bool shell_asked_to_stop() noexcept {
    return divide_shell_asked_to_stop() != 0;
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

int divide_write_result(std::size_t operand_count, const char* dividend, const char* divisor) {
    divide::quotient_line_buffer buffer;
    const std::string_view line =
        operand_count == 2 ? divide::compose_quotient_line(divide::read_operand(dividend),
                                                           divide::read_operand(divisor), buffer)
                           : divide::invalid_count_line;
    return divide::status_after_write(divide::write_line(STDOUT_FILENO, line, shell_asked_to_stop),
                                      shell_asked_to_stop);
}

std::size_t divide_compose_value(const char* dividend, const char* divisor,
                                 char value[DIVIDE_LINE_CAPACITY]) {
    divide::quotient_line_buffer buffer;
    std::string_view line = divide::compose_quotient_line(divide::read_operand(dividend),
                                                          divide::read_operand(divisor), buffer);
    line.remove_suffix(1);  // the newline
    *std::copy(line.begin(), line.end(), value) = '\0';
    return line.size();
}

}  // extern "C"
