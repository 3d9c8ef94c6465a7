/*
 * Checks divide::read_operand against fixed texts and the values they must give. The tables feed
 * one parameterized test, and a closing loop covers the bytes from 0x80 to 0xFF. The expected
 * values follow one rule: set aside a leading '-', take value * 10 + (signed byte - 48) for each
 * further byte, negate if the sign was there, and keep the low 32 bits.
 */
#include "operand.hpp"
#include "case_names.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>

namespace {

struct operand_case {
    const char* text;
    std::int32_t value;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// operand_case. Converting to std::string prints the text alone, without the pointer's address.
void PrintTo(const operand_case& c, std::ostream* out) {
    *out << "read_operand(" << testing::PrintToString(std::string(c.text)) << ") should be "
         << c.value;
}

// GoogleTest needs names that are unique within one instantiation, so a text may appear only once
// per table.
std::string text_name(const testing::TestParamInfo<operand_case>& row) {
    return case_names::spelled(row.param.text);
}

class read_operand_table : public testing::TestWithParam<operand_case> {};

TEST_P(read_operand_table, gives_the_value_of_the_text) {
    EXPECT_EQ(divide::read_operand(GetParam().text), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(decimal_texts, read_operand_table,
                         testing::Values(operand_case{"0", 0}, operand_case{"7", 7},
                                         operand_case{"007", 7}, operand_case{"-7", -7},
                                         operand_case{"-0", 0}, operand_case{"-007", -7},
                                         operand_case{"2147483647", 2147483647},
                                         operand_case{"-2147483648", INT32_MIN},
                                         operand_case{"-2147483647", -2147483647}),
                         text_name);

// '+' is byte 43 and counts as -5, so "+5" is -5 * 10 + 5 = -45. In "--5" the second '-' counts as
// -3, which gives -25, and the sign turns it into 25.
INSTANTIATE_TEST_SUITE_P(
    empty_and_signs, read_operand_table,
    testing::Values(operand_case{"", 0}, operand_case{"-", 0},
                    // only the first '-' is a sign; '+' and further '-' count as bytes
                    operand_case{"+5", -45}, operand_case{"--5", 25}, operand_case{"5-", 47},
                    operand_case{"-+5", 45}, operand_case{" 5", -155}, operand_case{"5 ", 34}),
    text_name);

// 9999999999 less 2 * 4294967296 is 1410065407. For "-2147483649" the magnitude wraps to
// -2147483647 before the sign makes it positive.
INSTANTIATE_TEST_SUITE_P(
    wrap_around_modulo_2_to_the_32, read_operand_table,
    testing::Values(operand_case{"2147483648", INT32_MIN}, operand_case{"2147483649", -2147483647},
                    operand_case{"-2147483649", 2147483647}, operand_case{"4294967295", -1},
                    operand_case{"4294967296", 0}, operand_case{"4294967303", 7},
                    operand_case{"9999999999", 1410065407},
                    operand_case{"-9999999999", -1410065407},
                    operand_case{"0000000000002147483647", 2147483647}),
    text_name);

// 'a' is 97 and counts as 49, so "12a" is 12 * 10 + 49 = 169. Byte 0xc3 counts as 195 - 256 - 48 =
// -109 and 0xa9 as -135, so the pair gives -1090 - 135 = -1225.
INSTANTIATE_TEST_SUITE_P(other_bytes_count_as_digits, read_operand_table,
                         testing::Values(operand_case{"12a", 169}, operand_case{"1.5", 85},
                                         operand_case{"a", 49}, operand_case{"1e3", 633},
                                         operand_case{"\x7f", 79}, operand_case{"\x01", -47},
                                         // high bytes are negative, as signed 8-bit values
                                         operand_case{"\xe9", -71}, operand_case{"\x80", -176},
                                         operand_case{"\xff", -49}, operand_case{"-\xe9", 71},
                                         operand_case{"1\x80", -166},
                                         operand_case{"\xc3\xa9", -1225}),
                         text_name);

TEST(read_operand, takes_every_high_byte_as_a_negative_digit_value) {
    // The counter is an int because an 8-bit one could never exceed 0xFF and end the loop.
    for (int byte = 0x80; byte <= 0xFF; ++byte) {
        const std::string text(1, static_cast<char>(byte));
        EXPECT_EQ(divide::read_operand(text.c_str()), byte - 256 - 48) << "byte " << byte;
    }
}

}  // namespace
