#pragma once

// A second, independent statement of the command's rules, written from the
// rules themselves by another route than src/: whole-value 64-bit
// arithmetic, all fraction digits at once, and printf for the numbers.
// The differential test and the fuzzer hold the production code to it.

#include <cstdint>
#include <string>
#include <string_view>

namespace reference {

std::int32_t operand_value(std::string_view text);

std::string quotient_line(std::int32_t dividend, std::int32_t divisor);

}  // namespace reference
