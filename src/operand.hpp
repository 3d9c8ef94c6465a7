#pragma once

#include <cstdint>

namespace divide {

// Reads an operand the way the command always has: an optional leading '-',
// then every byte up to the NUL folded in as a decimal digit, each byte's
// value taken as a signed 8-bit number, all modulo 2^32. Never fails.
[[nodiscard]] std::int32_t read_operand(const char* text) noexcept;

}  // namespace divide
