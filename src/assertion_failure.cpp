// Over musl there is no libstdc++ to link, yet a build with
// -D_GLIBCXX_ASSERTIONS (as Fedora's flags have it) makes the header-only
// parts of the C++ library call this on a broken precondition. It does
// what libstdc++'s own does: say where, and abort. The command reaches
// none: tests/assertion_failure_check.cpp breaks one on purpose.

#include <unistd.h>

#include <array>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

namespace std {

// Declared as libstdc++ declares it where assertions are on; a [[noreturn]]
// here would differ from that first declaration.
__attribute__((__noreturn__)) void __glibcxx_assert_fail(const char* file, int line,
                                                         const char* function,
                                                         const char* condition) noexcept;

__attribute__((__noreturn__)) void __glibcxx_assert_fail(const char* file, int line,
                                                         const char* function,
                                                         const char* condition) noexcept {
    std::array<char, 16> number{};
    *std::to_chars(number.data(), number.data() + number.size() - 1, line).ptr = '\0';
    for (const char* part : {"divide: ", file, ":", static_cast<const char*>(number.data()), ": ",
                             function, ": assertion '", condition, "' failed\n"}) {
        if (part != nullptr) {
            // Nothing is left to do if standard error fails: abort anyway.
            static_cast<void>(::write(STDERR_FILENO, part, std::strlen(part)));
        }
    }
    std::abort();
}

}  // namespace std
