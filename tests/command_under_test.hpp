#pragma once

// How the tests start what they check. The build names each program
// (tests/CMakeLists.txt), as compile definitions that are string literals
// or lists of them: the command's command line (under the emulator in a
// cross build), strace, the bash builtin ("" where there is none) and the
// command line of the bash that loads it ("" where there is none); and how
// long one run may take, in milliseconds, before it is killed (so that a
// command that spins on a write that cannot succeed fails the test instead
// of hanging it): a limit made for a busy machine under qemu, times
// DIVIDE_TEST_TIMEOUT_MULTIPLIER.
inline constexpr const char* divide_command_line[] = {DIVIDE_TEST_COMMAND_LINE};
inline constexpr const char* strace_program = DIVIDE_TEST_STRACE;
inline constexpr const char* bash_builtin = DIVIDE_TEST_BUILTIN;
inline constexpr const char* bash_command_line[] = {DIVIDE_TEST_BASH_COMMAND_LINE};
inline constexpr long run_time_limit_milliseconds = DIVIDE_TEST_RUN_TIME_LIMIT_MS;
