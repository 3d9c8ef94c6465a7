#pragma once

// How the tests start what they check. The build names each program
// (tests/CMakeLists.txt), as compile definitions that are string literals
// or lists of them: the command's command line (under the emulator in a
// cross build), strace, the bash builtin ("" where there is none) and the
// command line of the bash that loads it ("" where there is none).
inline constexpr const char* divide_command_line[] = {DIVIDE_TEST_COMMAND_LINE};
inline constexpr const char* strace_program = DIVIDE_TEST_STRACE;
inline constexpr const char* bash_builtin = DIVIDE_TEST_BUILTIN;
inline constexpr const char* bash_command_line[] = {DIVIDE_TEST_BASH_COMMAND_LINE};
