// Holds the production reader and line to the reference model on the cases
// nobody wrote down: a boundary cross product, a million random pairs and
// random byte strings. DIVIDE_TEST_SEED replays a reported failure.

#include "operand.hpp"
#include "quotient.hpp"
#include "random_cases.hpp"
#include "reference_model.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

// The result is a string of its own, so it stays valid after the local buffer is gone.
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
    // ADD_FAILURE records the failure but does not leave the function, so the false returned below
    // is what tells the callers to stop. PrintToString shows the newline as an escape, which makes
    // a missing one visible.
    ADD_FAILURE() << context << ": dividend " << dividend << ", divisor " << divisor
                  << "\n  production: " << testing::PrintToString(actual)
                  << "\n  reference:  " << testing::PrintToString(expected);
    return false;
}

std::vector<std::int32_t> boundary_values() {
    constexpr std::int32_t min = std::numeric_limits<std::int32_t>::min();
    constexpr std::int32_t max = std::numeric_limits<std::int32_t>::max();
    // The minimum is listed by itself because its negation does not fit in 32 bits. The magnitudes
    // below are all positive, so negating them cannot overflow.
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
    // all_of is true for an empty range, so without this check an empty list would pass unnoticed.
    // The list holds 7 + 2 * 42 = 91 values, which makes 8281 pairs, among them divisor 0 and the
    // minimum over -1.
    ASSERT_GE(values.size(), 50U);
    // A false from the inner all_of also ends the outer one, so no pair is tried after the first
    // difference.
    const bool all_agree = std::all_of(values.begin(), values.end(), [&](std::int32_t dividend) {
        return std::all_of(values.begin(), values.end(), [&](std::int32_t divisor) {
            return lines_agree(dividend, divisor, "boundary pair");
        });
    });
    EXPECT_TRUE(all_agree);
}

TEST(differential, random_pairs) {
    const std::uint64_t seed = random_cases::test_seed();
    std::mt19937_64 generator(seed);
    // The seed goes into the message because it is the generator's whole starting state: setting
    // it again repeats the same sequence of pairs.
    const std::string context = "random pair, DIVIDE_TEST_SEED=" + std::to_string(seed);
    for (int i = 0; i < 1'000'000; ++i) {
        const auto [dividend, divisor] = random_cases::operand_pair(generator);
        if (!lines_agree(dividend, divisor, context)) {
            return;
        }
    }
}

TEST(differential, random_operand_texts) {
    const std::uint64_t seed = random_cases::test_seed();
    std::mt19937_64 generator(seed);
    for (int i = 0; i < 200'000; ++i) {
        // Even rounds ask for short texts, odd rounds for texts of up to 300 bytes after an
        // optional sign.
        const std::string text = random_cases::operand_text(generator, i % 2 == 0);
        const std::int32_t expected = reference::operand_value(text);
        // c_str() loses nothing here, since operand_text never puts a NUL inside the text.
        const std::int32_t actual = divide::read_operand(text.c_str());
        if (actual != expected) {
            // The text may hold control and high bytes, so it is reported as hex escapes.
            ADD_FAILURE() << "operand text, DIVIDE_TEST_SEED=" << seed << ": \""
                          << random_cases::escaped(text) << "\"\n  production: " << actual
                          << "\n  reference:  " << expected;
            return;
        }
    }
}

}  // namespace
