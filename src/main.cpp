/*
 * Answers two operands with one line on standard output; the exit status tells only whether that
 * write succeeded, even for a wrong count.
 */
#include "operand.hpp"
#include "output.hpp"
#include "quotient.hpp"

#include <unistd.h>

#include <cstdint>

int main(int argc, char* argv[]) {
    if (argc != 3) {
        return divide::status_after_write(
            divide::write_line(STDOUT_FILENO, divide::invalid_count_line));
    }
    const std::int32_t dividend = divide::read_operand(argv[1]);
    const std::int32_t divisor = divide::read_operand(argv[2]);
    // The composed line is a view into this buffer, which must outlive the write.
    divide::quotient_line_buffer buffer;
    return divide::status_after_write(divide::write_line(
        STDOUT_FILENO, divide::compose_quotient_line(dividend, divisor, buffer)));
}
