// Breaks a precondition of the C++ library on purpose, in a program built
// like the command over musl with -D_GLIBCXX_ASSERTIONS, so that the
// assertion handler runs: it must say where on standard error, then abort.
// libstdc++ before GCC 13 asserts inline and never calls the handler:
// exit 77 says that the check was skipped.

#include <cstddef>
#include <string_view>

int main(int argc, char* argv[]) {
    static_cast<void>(argv);
#if _GLIBCXX_RELEASE < 13
    return 77;
#else
    const std::string_view empty;
    return empty[static_cast<std::size_t>(argc)];
#endif
}
