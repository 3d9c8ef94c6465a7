#include "operand.hpp"

#include <cstdint>

namespace divide {

std::int32_t read_operand(const char* text) noexcept {
    const bool negative = *text == '-';
    if (negative) {
        ++text;
    }
    // Unsigned, so that wrapping is defined; C++20 makes the final
    // conversion to a signed value modular.
    std::uint32_t accumulator = 0;
    for (; *text != '\0'; ++text) {
        // Bytes 0x80-0xFF count as negative whatever plain char's signedness.
        const auto byte = static_cast<std::int8_t>(static_cast<unsigned char>(*text));
        accumulator = accumulator * 10U + static_cast<std::uint32_t>(byte - '0');
    }
    if (negative) {
        accumulator = 0U - accumulator;
    }
    return static_cast<std::int32_t>(accumulator);
}

}  // namespace divide
