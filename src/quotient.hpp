#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace divide {

// Digits written after the point; the rest are cut off, never rounded.
// The reference model takes it from here; cmake/package.cmake and
// bench/startup read this line as text.
inline constexpr int max_fraction_digits = 2;

// Room for the longest line, "The quotient of -2147483648 & 0 is undefined\n";
// quotient.cpp checks this against its texts at compile time, and
// bash_builtin.cpp against the C side's DIVIDE_LINE_CAPACITY.
inline constexpr std::size_t max_quotient_line_length = 45;

using quotient_line_buffer = std::array<char, max_quotient_line_length>;

// Composes the result line for dividend / divisor, newline included, into
// buffer and returns the bytes written there. Does no I/O.
[[nodiscard]] std::string_view compose_quotient_line(std::int32_t dividend, std::int32_t divisor,
                                                     quotient_line_buffer& buffer) noexcept;

}  // namespace divide
