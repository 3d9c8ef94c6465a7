#pragma once

// The random cases that the differential tests draw, in one place, so that
// the in-process and the whole-command tests share their kinds of pairs.

#include <cstdint>
#include <random>
#include <string>
#include <utility>

namespace random_cases {

// DIVIDE_TEST_SEED, if set, replays a reported failure.
std::uint64_t test_seed();

// A pair from one of a few kinds: anywhere, both small, large over small, a
// divisor near the dividend or its negation, a dividend near a multiple.
std::pair<std::int32_t, std::int32_t> operand_pair(std::mt19937_64& generator);

// An operand text as a user might type it or not: an optional '-', then
// mostly digits or any bytes but NUL, short or up to 300 bytes long.
std::string operand_text(std::mt19937_64& generator, bool short_text);

// The i-th operands of a run of them, as texts: on even i, a pair of the
// kinds above in decimal; on odd i, two random texts, short ones on every
// other.
std::pair<std::string, std::string> operand_texts(std::mt19937_64& generator, long i);

// The bytes as \xNN escapes, for a failure message.
std::string escaped(const std::string& bytes);

}  // namespace random_cases
