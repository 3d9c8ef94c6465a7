#pragma once

#include <string_view>

namespace divide {

// Written instead of a result when there are not exactly two operands.
inline constexpr std::string_view invalid_count_line = "Invalid number of arguments!\n";

// Asked after a write that a signal interrupted before it wrote anything:
// true gives the write up as failed (EINTR); without one, it is retried.
using stop_request = bool (*)() noexcept;

// Writes every byte of the line to fd. A short write goes on from the first
// byte not written. Returns 0 once all are out, or the errno of the write
// that failed: ENOSPC for one that took nothing and reported no error, EIO
// for one that claimed more bytes than it was given or failed with no errno
// (a count below -1).
[[nodiscard]] int write_line(int fd, std::string_view line, stop_request stop = nullptr) noexcept;

// The exit status after write_line: 0 when the line went out; otherwise 1,
// once "divide: write error: <reason>" has been written on standard error.
[[nodiscard]] int status_after_write(int write_error, stop_request stop = nullptr) noexcept;

}  // namespace divide
