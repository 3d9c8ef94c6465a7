// Breaks a precondition of the C++ library on purpose, in a program built
// like the command over musl with -D_GLIBCXX_ASSERTIONS, so that the
// assertion handler runs: it must say where on standard error, then abort.

#include <cstddef>
#include <string_view>

int main(int argc, char* argv[]) {
    static_cast<void>(argv);
    const std::string_view empty;
    return empty[static_cast<std::size_t>(argc)];
}
