/*
 * Checks the exact text that divide::compose_quotient_line gives for a dividend and a divisor,
 * newline included. The tables, split by the kind of quotient, all run through one parameterized
 * test that hands over a new buffer each time. A last test ties the buffer's size to the longest
 * line, so a change of wording has to keep the two in step.
 */
#include "quotient.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

namespace {

// The line is a view that owns nothing; the rows point it at string literals, which live as long
// as the program.
struct line_case {
    std::int32_t dividend = 0;
    std::int32_t divisor = 0;
    std::string_view line;
};

void PrintTo(const line_case& c, std::ostream* out) {
    *out << c.dividend << " and " << c.divisor << " should give "
         << testing::PrintToString(std::string(c.line));
}

// 7_over_2, minus1_over_3.
std::string pair_name(const testing::TestParamInfo<line_case>& row) {
    // Test names cannot hold a '-', so the sign is spelled out. Widening to 64 bits before
    // negating matters for INT32_MIN, whose magnitude 2147483648 does not fit in 32 bits.
    const auto spelled = [](std::int32_t value) {
        return (value < 0 ? "minus" : "") +
               std::to_string(value < 0 ? -std::int64_t{value} : value);
    };
    return spelled(row.param.dividend) + "_over_" + spelled(row.param.divisor);
}

class compose_quotient_line_table : public testing::TestWithParam<line_case> {};

TEST_P(compose_quotient_line_table, writes_the_line) {
    const auto& [dividend, divisor, line] = GetParam();
    divide::quotient_line_buffer buffer{};
    // The buffer must outlive the comparison, so it is a named local and not a temporary.
    EXPECT_EQ(divide::compose_quotient_line(dividend, divisor, buffer), line);
}

INSTANTIATE_TEST_SUITE_P(
    divisor_zero, compose_quotient_line_table,
    testing::Values(line_case{5, 0, "The quotient of 5 & 0 is undefined\n"},
                    line_case{0, 0, "The quotient of 0 & 0 is undefined\n"},
                    line_case{-7, 0, "The quotient of -7 & 0 is undefined\n"},
                    line_case{INT32_MIN, 0, "The quotient of -2147483648 & 0 is undefined\n"}),
    pair_name);

// A quotient without remainder has no decimal point, and 0 has no minus sign even over a negative
// divisor.
INSTANTIATE_TEST_SUITE_P(
    exact, compose_quotient_line_table,
    testing::Values(line_case{6, 3, "6 / 3 is 2\n"}, line_case{0, 5, "0 / 5 is 0\n"},
                    line_case{0, -5, "0 / -5 is 0\n"}, line_case{-6, 3, "-6 / 3 is -2\n"},
                    line_case{-6, -3, "-6 / -3 is 2\n"}, line_case{5, -1, "5 / -1 is -5\n"},
                    line_case{INT32_MIN, INT32_MIN, "-2147483648 / -2147483648 is 1\n"},
                    line_case{INT32_MIN, 1, "-2147483648 / 1 is -2147483648\n"},
                    line_case{INT32_MAX, -1, "2147483647 / -1 is -2147483647\n"},
                    // the one quotient beyond 32 bits is written in full
                    line_case{INT32_MIN, -1, "-2147483648 / -1 is 2147483648\n"}),
    pair_name);

// Digits come from long division, two at most, and are never rounded. 7 / 2 leaves 1, then 10 / 2
// is 5 with nothing left, so one digit is enough. 1 / 200 still has a remainder after two zeros,
// so both are written. For INT32_MAX over INT32_MIN the remainder times 10 exceeds 32 bits, which
// needs wider arithmetic.
INSTANTIATE_TEST_SUITE_P(
    digits_cut_off_and_stopping_early, compose_quotient_line_table,
    testing::Values(line_case{7, 2, "7 / 2 is 3.5\n"}, line_case{1, 3, "1 / 3 is 0.33\n"},
                    line_case{2, 3, "2 / 3 is 0.66\n"}, line_case{1, 8, "1 / 8 is 0.12\n"},
                    line_case{1, 20, "1 / 20 is 0.05\n"}, line_case{1, 200, "1 / 200 is 0.00\n"},
                    line_case{1, 4, "1 / 4 is 0.25\n"}, line_case{199, 200, "199 / 200 is 0.99\n"},
                    line_case{100, 7, "100 / 7 is 14.28\n"},
                    line_case{INT32_MAX, 2, "2147483647 / 2 is 1073741823.5\n"},
                    line_case{INT32_MIN, INT32_MAX, "-2147483648 / 2147483647 is -1.00\n"},
                    line_case{INT32_MAX, INT32_MIN, "2147483647 / -2147483648 is -0.99\n"},
                    line_case{INT32_MIN, 3, "-2147483648 / 3 is -715827882.66\n"}),
    pair_name);

// The sign cannot be taken from the truncated whole part, as 0 has none: 1 / -200 must read -0.00,
// while -1 / -200 has equal signs and reads 0.00.
INSTANTIATE_TEST_SUITE_P(
    signs, compose_quotient_line_table,
    testing::Values(line_case{-7, 2, "-7 / 2 is -3.5\n"}, line_case{7, -2, "7 / -2 is -3.5\n"},
                    line_case{-7, -2, "-7 / -2 is 3.5\n"},
                    // a whole part of 0 keeps the minus sign of the true quotient
                    line_case{-1, 2, "-1 / 2 is -0.5\n"}, line_case{1, -2, "1 / -2 is -0.5\n"},
                    line_case{-1, -2, "-1 / -2 is 0.5\n"}, line_case{-1, 3, "-1 / 3 is -0.33\n"},
                    line_case{1, -200, "1 / -200 is -0.00\n"},
                    line_case{-1, -200, "-1 / -200 is 0.00\n"},
                    line_case{-1, INT32_MIN, "-1 / -2147483648 is 0.00\n"},
                    line_case{1, INT32_MIN, "1 / -2147483648 is -0.00\n"}),
    pair_name);

// The line is 16 bytes of text, 11 for -2147483648 and 18 for the rest with its newline, 45 in
// all. Equal sizes mean that there is no spare byte, not even for a terminating NUL.
TEST(compose_quotient_line, fills_the_buffer_exactly_with_the_longest_line) {
    divide::quotient_line_buffer buffer{};
    EXPECT_EQ(divide::compose_quotient_line(INT32_MIN, 0, buffer).size(), buffer.size());
}

}  // namespace
