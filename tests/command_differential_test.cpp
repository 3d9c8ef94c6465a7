// The whole command, run as a process, held to the reference model on random
// pairs and random operand bytes: what the in-process differential test
// shows of the core, shown of the built binary and its C library.

#include "command_runner.hpp"
#include "random_cases.hpp"
#include "reference_model.hpp"

#include <sys/wait.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>

namespace {

constexpr int shards = 4;  // run side by side by ctest
// The build's number of runs, or DIVIDE_COMMAND_DIFFERENTIAL_RUNS from the
// environment for a quicker pass over another build of the command.
long runs_per_shard() {
    const char* chosen = std::getenv("DIVIDE_COMMAND_DIFFERENTIAL_RUNS");
    const long runs = chosen != nullptr ? std::strtol(chosen, nullptr, 10)
                                        : long{DIVIDE_COMMAND_DIFFERENTIAL_RUNS};
    return runs / shards;
}

class command_differential : public testing::TestWithParam<int> {};

TEST_P(command_differential, agrees_with_the_reference_model) {
    const std::uint64_t seed = random_cases::test_seed() + static_cast<std::uint64_t>(GetParam());
    std::mt19937_64 generator(seed);
    const long runs = runs_per_shard();
    for (long i = 0; i < runs; ++i) {
        const auto [dividend, divisor] = random_cases::operand_texts(generator, i);
        const std::string expected = reference::quotient_line(reference::operand_value(dividend),
                                                              reference::operand_value(divisor));
        const auto result = command_runner::run_divide({dividend, divisor});
        const bool exited_0 = WIFEXITED(result.wait_status) && WEXITSTATUS(result.wait_status) == 0;
        if (result.out != expected || !result.err.empty() || !exited_0) {
            ADD_FAILURE() << "DIVIDE_TEST_SEED=" << random_cases::test_seed() << ", shard "
                          << GetParam() << ": divide \"" << random_cases::escaped(dividend)
                          << "\" \"" << random_cases::escaped(divisor) << "\""
                          << "\n  command:   " << testing::PrintToString(result.out)
                          << "\n  reference: " << testing::PrintToString(expected)
                          << "\n  standard error " << testing::PrintToString(result.err)
                          << ", wait status " << result.wait_status;
            return;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(shard, command_differential, testing::Range(0, shards),
                         [](const testing::TestParamInfo<int>& row) {
                             return "shard_" + std::to_string(row.param);
                         });

}  // namespace
