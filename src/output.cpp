#include "output.hpp"

#include <sys/types.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <string_view>

namespace divide {
namespace {

// The reason in the C locale's words, whatever the locale of the process
// (bash sets the user's): the message is the same from the command and
// from the builtin. musl has one language only.
const char* reason_of(int error) noexcept {
#if defined(__GLIBC__)
    if (const char* english = ::strerrordesc_np(error); english != nullptr) {
        return english;
    }
#endif
    return std::strerror(error);
}

}  // namespace

int write_line(int fd, std::string_view line, stop_request stop) noexcept {
    const char* next = line.data();
    std::size_t left = line.size();
    while (left != 0) {
        // A failure with no errno of its own (a count below -1) is an I/O
        // error, and an errno left from before is no reason for it.
        errno = 0;
        const ssize_t written = ::write(fd, next, left);
        if (written < 0) {
            const int error = errno != 0 ? errno : EIO;
            if (error == EINTR && (stop == nullptr || !stop())) {
                continue;
            }
            return error;
        }
        if (written == 0) {
            return ENOSPC;  // no progress and no error: treat it as a full device
        }
        const auto count = static_cast<std::size_t>(written);
        if (count > left) {
            return EIO;  // the count cannot be true, so nothing after it can be trusted
        }
        next += count;
        left -= count;
    }
    return 0;
}

// A line that never reached its reader must not pass for success.
int status_after_write(int write_error, stop_request stop) noexcept {
    if (write_error == 0) {
        return 0;
    }
    // One write, so that the message is not split among other processes'.
    constexpr std::string_view prefix = "divide: write error: ";
    std::array<char, 160> message{};
    const std::string_view reason = reason_of(write_error);
    const std::size_t reason_length = std::min(reason.size(), message.size() - prefix.size() - 1);
    char* out = std::copy(prefix.begin(), prefix.end(), message.data());
    out = std::copy_n(reason.begin(), reason_length, out);
    *out++ = '\n';
    // If standard error fails too, the status still tells that the line
    // was lost.
    static_cast<void>(write_line(
        STDERR_FILENO, {message.data(), static_cast<std::size_t>(out - message.data())}, stop));
    return 1;
}

}  // namespace divide
