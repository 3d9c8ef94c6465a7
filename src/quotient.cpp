#include "quotient.hpp"

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace divide {
namespace {

constexpr std::string_view undefined_head = "The quotient of ";
constexpr std::string_view undefined_joint = " & ";
constexpr std::string_view undefined_tail = " is undefined\n";
constexpr std::string_view division_sign = " / ";
constexpr std::string_view result_sign = " is ";

constexpr std::size_t max_number_length = std::string_view{"-2147483648"}.size();

static_assert(max_quotient_line_length == undefined_head.size() + max_number_length +
                                              undefined_joint.size() +
                                              std::string_view{"0"}.size() + undefined_tail.size());
// Exact and inexact lines: the quotient takes at most as many characters as an
// operand ("2147483648", or "-0" before the point), then ".", digits, newline.
static_assert(max_quotient_line_length >= 3 * max_number_length + division_sign.size() +
                                              result_sign.size() + 1 + max_fraction_digits + 1);

char* append_text(char* out, std::string_view text) noexcept {
    std::memcpy(out, text.data(), text.size());
    return out + text.size();
}

// The buffer is sized for every value, so to_chars cannot run out of room.
char* append_number(char* out, char* end, std::int64_t value) noexcept {
    return std::to_chars(out, end, value).ptr;
}

std::uint64_t magnitude(std::int64_t value) noexcept {
    return static_cast<std::uint64_t>(value < 0 ? -value : value);
}

}  // namespace

std::string_view compose_quotient_line(std::int32_t dividend, std::int32_t divisor,
                                       quotient_line_buffer& buffer) noexcept {
    char* const begin = buffer.data();
    char* const end = begin + buffer.size();
    char* out = begin;

    if (divisor == 0) {
        out = append_text(out, undefined_head);
        out = append_number(out, end, dividend);
        out = append_text(out, undefined_joint);
        out = append_number(out, end, divisor);
        out = append_text(out, undefined_tail);
        return {begin, out};
    }

    // In 64 bits, -2147483648 / -1 has its true quotient instead of trapping.
    const std::int64_t quotient = std::int64_t{dividend} / divisor;
    const std::int64_t remainder = std::int64_t{dividend} % divisor;

    out = append_number(out, end, dividend);
    out = append_text(out, division_sign);
    out = append_number(out, end, divisor);
    out = append_text(out, result_sign);

    if (remainder != 0) {
        // A true quotient between -1 and 0 has a whole part of 0, which
        // carries no sign of its own.
        if (quotient == 0 && (dividend < 0) != (divisor < 0)) {
            *out++ = '-';
        }
        out = append_number(out, end, quotient);
        *out++ = '.';
        std::uint64_t rest = magnitude(remainder);
        const std::uint64_t divisor_magnitude = magnitude(divisor);
        for (int count = 0; count < max_fraction_digits && rest != 0; ++count) {
            const std::uint64_t scaled = rest * 10;
            *out++ = static_cast<char>('0' + (scaled / divisor_magnitude));
            rest = scaled % divisor_magnitude;
        }
    } else {
        out = append_number(out, end, quotient);
    }
    *out++ = '\n';
    return {begin, out};
}

}  // namespace divide
