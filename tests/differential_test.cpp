// Holds the production reader and line to the reference model on the cases
// nobody wrote down: a boundary cross product, a million random pairs and
// random byte strings. DIVIDE_TEST_SEED replays a reported failure.

#include "operand.hpp"
#include "quotient.hpp"
#include "reference_model.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <iomanip>
#include <limits>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::uint64_t test_seed() {
    const char* chosen = std::getenv("DIVIDE_TEST_SEED");
    return chosen != nullptr ? std::strtoull(chosen, nullptr, 10) : 20261222;
}

std::string production_line(std::int32_t dividend, std::int32_t divisor) {
    divide::quotient_line_buffer buffer{};
    return std::string{divide::compose_quotient_line(dividend, divisor, buffer)};
}

// Stops at the first difference so that one fault reports once, in full.
bool lines_agree(std::int32_t dividend, std::int32_t divisor, const std::string& context) {
    const std::string expected = reference::quotient_line(dividend, divisor);
    const std::string actual = production_line(dividend, divisor);
    if (actual == expected) {
        return true;
    }
    ADD_FAILURE() << context << ": dividend " << dividend << ", divisor " << divisor
                  << "\n  production: " << testing::PrintToString(actual)
                  << "\n  reference:  " << testing::PrintToString(expected);
    return false;
}

std::vector<std::int32_t> boundary_values() {
    constexpr std::int32_t min = std::numeric_limits<std::int32_t>::min();
    constexpr std::int32_t max = std::numeric_limits<std::int32_t>::max();
    std::vector<std::int32_t> values{min, min + 1, min + 2, max, max - 1, max - 2, 0};
    const std::int32_t magnitudes[] = {
        1,          2,          3,          4,         5,          6,         7,
        8,          9,          10,         11,        19,         20,        21,
        99,         100,        101,        199,       200,        201,       999,
        1000,       1001,       46340,      46341,     65535,      65536,     10000,
        100000,     1000000,    10000000,   100000000, 1000000000, 214748364, 214748365,
        1073741823, 1073741824, 1073741825, 715827882, 715827883,  429496729, 429496730};
    for (const std::int32_t magnitude : magnitudes) {
        values.push_back(magnitude);
        values.push_back(-magnitude);
    }
    return values;
}

TEST(differential, boundary_cross_product) {
    const auto values = boundary_values();
    ASSERT_GE(values.size(), 50U);
    const bool all_agree = std::all_of(values.begin(), values.end(), [&](std::int32_t dividend) {
        return std::all_of(values.begin(), values.end(), [&](std::int32_t divisor) {
            return lines_agree(dividend, divisor, "boundary pair");
        });
    });
    EXPECT_TRUE(all_agree);
}

TEST(differential, random_pairs) {
    const std::uint64_t seed = test_seed();
    std::mt19937_64 generator(seed);
    std::uniform_int_distribution<std::int32_t> any(std::numeric_limits<std::int32_t>::min(),
                                                    std::numeric_limits<std::int32_t>::max());
    std::uniform_int_distribution<std::int32_t> small(-1000, 1000);
    std::uniform_int_distribution<std::int32_t> nearby(-3, 3);
    enum class pair_kind {
        anywhere,
        both_small,
        large_over_small,
        divisor_near_dividend,
        near_multiple
    };
    std::uniform_int_distribution<int> kind(0, static_cast<int>(pair_kind::near_multiple));
    std::uniform_int_distribution<int> coin(0, 1);

    // Wrapping addition, so that pairs near the limits stay in range.
    const auto plus = [](std::int32_t a, std::int32_t b) {
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) +
                                         static_cast<std::uint32_t>(b));
    };
    const std::string context = "random pair, DIVIDE_TEST_SEED=" + std::to_string(seed);
    for (int i = 0; i < 1'000'000; ++i) {
        std::int32_t dividend = 0;
        std::int32_t divisor = 0;
        switch (static_cast<pair_kind>(kind(generator))) {
        case pair_kind::anywhere:
            dividend = any(generator);
            divisor = any(generator);
            break;
        case pair_kind::both_small:
            dividend = small(generator);
            divisor = small(generator);
            break;
        case pair_kind::large_over_small:
            dividend = any(generator);
            divisor = small(generator);
            break;
        case pair_kind::divisor_near_dividend:  // or near its negation: whole parts 0, ±1
            dividend = any(generator);
            divisor = plus(coin(generator) == 0 ? dividend : plus(~dividend, 1), nearby(generator));
            break;
        case pair_kind::near_multiple:  // a dividend near a multiple of the divisor
            divisor = small(generator);
            dividend = plus(static_cast<std::int32_t>(static_cast<std::uint32_t>(divisor) *
                                                      static_cast<std::uint32_t>(small(generator))),
                            nearby(generator));
            break;
        }
        if (!lines_agree(dividend, divisor, context)) {
            return;
        }
    }
}

std::string escaped(const std::string& bytes) {
    std::ostringstream out;
    for (const char c : bytes) {
        out << "\\x" << std::hex << std::setw(2) << std::setfill('0')
            << static_cast<int>(static_cast<unsigned char>(c));
    }
    return out.str();
}

TEST(differential, random_operand_texts) {
    const std::uint64_t seed = test_seed();
    std::mt19937_64 generator(seed);
    std::uniform_int_distribution<int> length(0, 300);
    std::uniform_int_distribution<int> any_byte(1, 255);  // an argument cannot hold NUL
    std::uniform_int_distribution<int> digit('0', '9');
    std::uniform_int_distribution<int> choice(0, 3);
    for (int i = 0; i < 200'000; ++i) {
        std::string text;
        if (choice(generator) == 0) {
            text.push_back('-');
        }
        const bool mostly_digits = choice(generator) < 2;
        const int size = i % 2 == 0 ? length(generator) % 14 : length(generator);
        for (int n = 0; n < size; ++n) {
            const bool take_digit = mostly_digits && choice(generator) != 0;
            text.push_back(static_cast<char>(take_digit ? digit(generator) : any_byte(generator)));
        }
        const std::int32_t expected = reference::operand_value(text);
        const std::int32_t actual = divide::read_operand(text.c_str());
        if (actual != expected) {
            ADD_FAILURE() << "operand text, DIVIDE_TEST_SEED=" << seed << ": \"" << escaped(text)
                          << "\"\n  production: " << actual << "\n  reference:  " << expected;
            return;
        }
    }
}

}  // namespace
