#include "output.hpp"

#include <sys/types.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cstddef>
#include <cstring>
#include <string_view>

namespace divide {
namespace {

// Copies as much of the text as fits before end; returns the end of the
// copy.
char* put(std::string_view text, char* out, const char* end) noexcept {
    const std::size_t length = std::min(text.size(), static_cast<std::size_t>(end - out));
    out = std::copy_n(text.begin(), length, out);
    return out;
}

// The reason in the C locale's words, whatever the locale of the process
// (bash sets the user's): the message is the same from the command and
// from the builtin. Null for a number that glibc has no words for. musl
// has one language only, and words for every number.
const char* reason_of(int error) noexcept {
#if defined(__GLIBC__)
    return ::strerrordesc_np(error);
#else
    return std::strerror(error);
#endif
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
    char* const end = message.data() + message.size() - 1;  // room for the newline
    char* out = put(prefix, message.data(), end);
    if (const char* reason = reason_of(write_error); reason != nullptr) {
        out = put(reason, out, end);
    } else {
        // What glibc's C locale says of such a number; strerror would say
        // it in the locale's language.
        out = put("Unknown error ", out, end);
        const std::to_chars_result number = std::to_chars(out, end, write_error);
        out = number.ec == std::errc{} ? number.ptr : out;
    }
    *out++ = '\n';
    // If standard error fails too, the status still tells that the line
    // was lost.
    static_cast<void>(write_line(
        STDERR_FILENO, {message.data(), static_cast<std::size_t>(out - message.data())}, stop));
    return 1;
}

}  // namespace divide
