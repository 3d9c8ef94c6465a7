// Splits the input at its first NUL into the dividend's and the divisor's
// texts (a second NUL ends the divisor's), runs them through the reader and
// the line composition, and aborts on any difference from the reference
// model or on a line that is not exactly one newline-ended line. The first
// eight bytes, taken as two raw Operands, are checked the same way, so that
// every pair is one mutation away.

#include "operand.hpp"
#include "quotient.hpp"
#include "reference_model.hpp"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace {

void check_line(std::int32_t dividend, std::int32_t divisor) {
    divide::quotient_line_buffer buffer{};
    const std::string_view line = divide::compose_quotient_line(dividend, divisor, buffer);
    const std::string expected = reference::quotient_line(dividend, divisor);
    const bool one_line = !line.empty() && line.find('\n') == line.size() - 1;
    if (line != expected || !one_line) {
        (void)std::fprintf(stderr, "dividend %d, divisor %d\n  production: %.*s  reference:  %s",
                           dividend, divisor, static_cast<int>(line.size()), line.data(),
                           expected.c_str());
        std::abort();
    }
}

std::int32_t checked_operand(const std::string& text) {
    const std::int32_t value = divide::read_operand(text.c_str());
    const std::int32_t expected = reference::operand_value(text);
    if (value != expected) {
        (void)std::fprintf(stderr, "operand of %zu bytes: production %d, reference %d\n",
                           text.size(), value, expected);
        std::abort();
    }
    return value;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t split = std::min(input.find('\0'), input.size());
    const std::string dividend_text(input.substr(0, split));
    const std::string_view after = input.substr(std::min(split + 1, input.size()));
    const std::string divisor_text(after.substr(0, std::min(after.find('\0'), after.size())));
    check_line(checked_operand(dividend_text), checked_operand(divisor_text));

    if (size >= 2 * sizeof(std::int32_t)) {
        std::int32_t raw[2];
        std::memcpy(raw, data, sizeof raw);
        check_line(raw[0], raw[1]);
    }
    return 0;
}
