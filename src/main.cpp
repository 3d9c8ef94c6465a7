#include "operand.hpp"
#include "quotient.hpp"

#include <sys/types.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstddef>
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
    // One write, so that the message is not split among other processes'.
    constexpr std::string_view prefix = "divide: write error: ";
    std::array<char, 160> message{};
    const std::string_view reason = std::strerror(write_error);
    const std::size_t reason_length = std::min(reason.size(), message.size() - prefix.size() - 1);
    char* out = std::copy(prefix.begin(), prefix.end(), message.data());
    out = std::copy_n(reason.begin(), reason_length, out);
    *out++ = '\n';
    // write_all already retries what can be retried; if standard error
    // fails too, the status still tells that the line was lost.
    static_cast<void>(
        write_all(STDERR_FILENO, {message.data(), static_cast<std::size_t>(out - message.data())}));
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
