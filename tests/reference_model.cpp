/*
 * Computes the line expected for two operands, in two steps that share no state. operand_value
 * folds a text into a 32-bit value, wrapping modulo 2^32, and quotient_line divides two such
 * values as 64-bit magnitudes and prints the sign separately. Fraction digits past the limit are
 * cut off, not rounded.
 */
#include "reference_model.hpp"

#include "quotient.hpp"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace reference {
namespace {

constexpr std::int64_t two_to_the_32 = std::int64_t{1} << 32;

// A remainder below 2^31, times 10 to the number of digits, in 64 bits.
static_assert(divide::max_fraction_digits >= 1 && divide::max_fraction_digits <= 9);

// The second % brings a negative remainder into [0, 2^32): -71 becomes 4294967225.
std::int64_t modulo_2_to_the_32(std::int64_t value) {
    return ((value % two_to_the_32) + two_to_the_32) % two_to_the_32;
}

template <typename... Values>
std::string format(const char* pattern, Values... values) {
    // The text must stay under 128 bytes, since snprintf returns the untruncated length.
    char line[128];
    const int length = std::snprintf(line, sizeof line, pattern, values...);
    return {line, static_cast<std::size_t>(length)};
}

}  // namespace

std::int32_t operand_value(std::string_view text) {
    bool negative = false;
    if (!text.empty() && text.front() == '-') {
        negative = true;
        text.remove_prefix(1);
    }
    std::int64_t value = 0;  // kept in [0, 2^32)
    // Bytes are not checked for being digits: "12a" goes 1, 12, then 120 + 97 - 48 = 169. Bytes
    // from 128 up count as negative, whatever the signedness of char.
    for (const char c : text) {
        const int code = static_cast<unsigned char>(c);
        const int signed_code = code < 128 ? code : code - 256;
        value = modulo_2_to_the_32((value * 10) + signed_code - 48);
    }
    if (negative) {
        value = modulo_2_to_the_32(-value);
    }
    return static_cast<std::int32_t>(value >= two_to_the_32 / 2 ? value - two_to_the_32 : value);
}

std::string quotient_line(std::int32_t dividend, std::int32_t divisor) {
    if (divisor == 0) {
        return format("The quotient of %d & %d is undefined\n", dividend, divisor);
    }
    // Widened first, because the magnitude of -2147483648 does not fit in 32 bits.
    const long long a = dividend;
    const long long b = divisor;
    const bool negative = (a < 0) != (b < 0);
    const unsigned long long a_magnitude = static_cast<unsigned long long>(std::llabs(a));
    const unsigned long long b_magnitude = static_cast<unsigned long long>(std::llabs(b));
    const unsigned long long whole = a_magnitude / b_magnitude;
    const unsigned long long rest = a_magnitude % b_magnitude;
    // A zero quotient gets no minus sign: 0 / -71 is 0.
    if (rest == 0) {
        return format("%lld / %lld is %s%llu\n", a, b, negative && whole != 0 ? "-" : "", whole);
    }
    // The fraction scaled by a power of ten: the least that ends it, or
    // the one of as many digits as the command writes.
    int digits = 1;
    unsigned long long scale = 10;
    while (digits < divide::max_fraction_digits && rest * scale % b_magnitude != 0) {
        ++digits;
        scale *= 10;
    }
    // The width keeps leading zeros: 1 / 20 leaves 100 / 20 = 5 over two digits, written 0.05.
    return format("%lld / %lld is %s%llu.%0*llu\n", a, b, negative ? "-" : "", whole, digits,
                  rest * scale / b_magnitude);
}

}  // namespace reference
