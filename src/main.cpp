#include "operand.hpp"
#include "quotient.hpp"

#include <sys/uio.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace {

// Returns 0 once every byte is out, or the errno of the write that failed.
int write_all(int fd, std::string_view bytes) noexcept {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        if (written == 0) {
            return ENOSPC;  // no progress and no error: treat it as a full device
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

int report_quotient(std::int32_t dividend, std::int32_t divisor) noexcept {
    divide::quotient_line_buffer buffer;
    return write_all(STDOUT_FILENO, divide::compose_quotient_line(dividend, divisor, buffer));
}

// A line that never reached standard output must not pass for success.
int exit_status(int write_error) noexcept {
    if (write_error == 0) {
        return 0;
    }
    constexpr std::string_view prefix = "divide: write error: ";
    const char* const reason = std::strerror(write_error);
    const std::array<iovec, 3> message{{
        {const_cast<char*>(prefix.data()), prefix.size()},
        {const_cast<char*>(reason), std::strlen(reason)},
        {const_cast<char*>("\n"), 1},
    }};
    // Nothing more can be done if standard error fails too.
    (void)::writev(STDERR_FILENO, message.data(), static_cast<int>(message.size()));
    return 1;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 3) {
        return exit_status(write_all(STDOUT_FILENO, "Invalid number of arguments!\n"));
    }
    const std::int32_t dividend = divide::read_operand(argv[1]);
    const std::int32_t divisor = divide::read_operand(argv[2]);
    return exit_status(report_quotient(dividend, divisor));
}
