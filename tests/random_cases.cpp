/*
 * Makes the random input for tests that compare implementations: number pairs, raw operand texts,
 * and a mix of both. The caller owns the generator and passes it by reference, so each draw
 * advances the state that the next one uses. Adding, removing or reordering draws therefore
 * changes what a given seed produces. The standard leaves the distributions' algorithms open, so a
 * seed repeats its cases only with the same standard library.
 */
#include "random_cases.hpp"

#include <cstdint>
#include <cstdlib>
#include <iomanip>
#include <ios>
#include <limits>
#include <random>
#include <sstream>
#include <string>
#include <utility>

namespace random_cases {

std::uint64_t test_seed() {
    const char* chosen = std::getenv("DIVIDE_TEST_SEED");
    // Without the variable the seed is fixed, so ordinary runs repeat. A text that does not start
    // with a number gives seed 0.
    return chosen != nullptr ? std::strtoull(chosen, nullptr, 10) : 20261222;
}

std::pair<std::int32_t, std::int32_t> operand_pair(std::mt19937_64& generator) {
    std::uniform_int_distribution<std::int32_t> any(std::numeric_limits<std::int32_t>::min(),
                                                    std::numeric_limits<std::int32_t>::max());
    std::uniform_int_distribution<std::int32_t> small(-1000, 1000);
    std::uniform_int_distribution<std::int32_t> nearby(-3, 3);
    enum class pair_kind : std::uint8_t {
        anywhere,
        both_small,
        large_over_small,
        divisor_near_dividend,
        near_multiple
    };
    // The upper bound relies on near_multiple being the last enumerator; a kind added after it
    // would never be drawn.
    std::uniform_int_distribution<int> kind(0, static_cast<int>(pair_kind::near_multiple));
    std::uniform_int_distribution<int> coin(0, 1);

    // Wrapping addition, so that pairs near the limits stay in range.
    const auto plus = [](std::int32_t a, std::int32_t b) {
        // Signed overflow is undefined, so the sum is taken unsigned: 2147483647 plus 1 becomes
        // -2147483648.
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) +
                                         static_cast<std::uint32_t>(b));
    };
    std::int32_t dividend = 0;
    std::int32_t divisor = 0;
    switch (static_cast<pair_kind>(kind(generator))) {
    case pair_kind::anywhere:
        dividend = any(generator);
        divisor = any(generator);
        break;
    case pair_kind::both_small:
        // The small range includes 0, so divisor 0 turns up here too.
        dividend = small(generator);
        divisor = small(generator);
        break;
    case pair_kind::large_over_small:
        dividend = any(generator);
        divisor = small(generator);
        break;
    case pair_kind::divisor_near_dividend:  // or near its negation: whole parts 0, ±1
        dividend = any(generator);
        // ~dividend plus 1 is the negation, and it is defined even for the minimum, which maps to
        // itself. With dividend 100, coin 1 and nearby -2 the divisor is -102.
        divisor = plus(coin(generator) == 0 ? dividend : plus(~dividend, 1), nearby(generator));
        break;
    case pair_kind::near_multiple:  // a dividend near a multiple of the divisor
        // The divisor comes first because the dividend is built from it: divisor 7, factor 3 and
        // nearby -1 give 20 / 7, just below a whole quotient.
        divisor = small(generator);
        dividend = plus(static_cast<std::int32_t>(static_cast<std::uint32_t>(divisor) *
                                                  static_cast<std::uint32_t>(small(generator))),
                        nearby(generator));
        break;
    }
    return {dividend, divisor};
}

std::string operand_text(std::mt19937_64& generator, bool short_text) {
    std::uniform_int_distribution<int> length(0, 300);
    std::uniform_int_distribution<int> any_byte(1, 255);  // an argument cannot hold NUL
    std::uniform_int_distribution<int> digit('0', '9');
    std::uniform_int_distribution<int> choice(0, 3);
    std::string text;
    if (choice(generator) == 0) {
        text.push_back('-');
    }
    const bool mostly_digits = choice(generator) < 2;
    // The remainder gives 0 to 13 bytes, on both sides of the 10 digits of the 32-bit limits. Size
    // 0 leaves an empty text or a lone '-'.
    const int size = short_text ? length(generator) % 14 : length(generator);
    for (int n = 0; n < size; ++n) {
        // Even a text of mostly digits takes a random byte about one time in four.
        const bool take_digit = mostly_digits && choice(generator) != 0;
        text.push_back(static_cast<char>(take_digit ? digit(generator) : any_byte(generator)));
    }
    return text;
}

// Even i gives two decimal numbers; i % 4 of 1 gives two short texts and 3 two long ones.
std::pair<std::string, std::string> operand_texts(std::mt19937_64& generator, long i) {
    if (i % 2 == 0) {
        const auto [a, b] = operand_pair(generator);
        return {std::to_string(a), std::to_string(b)};
    }
    std::string dividend = operand_text(generator, i % 4 == 1);
    return {std::move(dividend), operand_text(generator, i % 4 == 1)};
}

std::string escaped(const std::string& bytes) {
    std::ostringstream out;
    for (const char c : bytes) {
        // setw lasts for one output only, so it is set again for each byte. Without the cast to
        // unsigned char, 0xe9 would print as ffffffe9 where char is signed.
        out << "\\x" << std::hex << std::setw(2) << std::setfill('0')
            << static_cast<int>(static_cast<unsigned char>(c));
    }
    return out.str();
}

}  // namespace random_cases
