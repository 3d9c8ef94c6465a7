#!/usr/bin/env bash
# The musl toolchain builds for the target that it is given and nothing
# else decides: the compiler named by CXX or CMAKE_CXX_COMPILER, or
# DEBIAN_ARCH, whatever DEB_HOST_* variables the environment holds (as
# under dpkg-buildpackage); the command's ELF machine is read from its
# header, the package's label from the build. A packager's CMAKE_CXX_FLAGS
# add to musl's headers and do not drop them. A bad target is one true
# error and nothing after it. The builds for arm64 are skipped, and say
# so, where no aarch64 cross compiler is installed.
#   toolchain_compiler_test.sh SOURCE
set -euo pipefail
source=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "$*" >&2; exit 1; }

native=$(dpkg --print-architecture)
native_machine=$(od -An -tu2 -j18 -N2 /bin/sh | tr -d ' ')
configure=(-S "$source" -G Ninja --toolchain "$source/cmake/musl.cmake" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DDIVIDE_BASH_BUILTIN=OFF)
build() { # label, folder, configure arguments...
    local label=$1 folder=$2
    shift 2
    if ! { cmake "${configure[@]}" -B "$folder" "$@" >"$folder.log" 2>&1 &&
        cmake --build "$folder" --target divide >>"$folder.log" 2>&1; }; then
        cat "$folder.log" >&2; fail "$label: the build failed"
    fi
}
check() { # label, build folder, architecture, ELF machine
    local got
    got=$(od -An -tu2 -j18 -N2 "$2/divide" | tr -d ' ')
    [[ $got == "$4" ]] || fail "$1: ELF machine $got, not $4"
    grep -qx "set(DIVIDE_PACKAGE_ARCHITECTURE \[==\[$3\]==\])" "$2/package-settings.cmake" || fail "$1: package not labelled $3"
    echo "$1: an $3 command and package"
}
# Every DEB_BUILD_*, DEB_HOST_* and DEB_TARGET_* variable, as
# dpkg-buildpackage exports them for a build for arch.
dpkg_buildpackage_environment() { eval "$(dpkg-architecture -f -a"$1" -s 2>/dev/null)"; }

# musl's headers, not glibc's, went into the command, from the build's
# record of each object's headers.
build "-DCMAKE_CXX_FLAGS=-O2" "$work/flags" -DCMAKE_CXX_FLAGS=-O2
musl=$(sed -n 's/^DIVIDE_MUSL_MULTIARCH:STRING=//p' "$work/flags/CMakeCache.txt")
headers=$(ninja -C "$work/flags" -t deps CMakeFiles/divide.dir/src/main.cpp.o)
grep -q "^ */usr/include/$musl/unistd.h$" <<<"$headers" || fail "-DCMAKE_CXX_FLAGS=-O2: main.cpp did not read musl's unistd.h: $headers"
# (The C++ library's own folder for this CPU is under glibc's, and stays.)
if grep -E "^ */usr/include/([a-z]+\.h$|$(dpkg-architecture -qDEB_HOST_MULTIARCH)/)" <<<"$headers" | grep -v '/c++/'; then
    fail "-DCMAKE_CXX_FLAGS=-O2: main.cpp read glibc's headers (above)"
fi
echo "-DCMAKE_CXX_FLAGS=-O2: musl's headers, and none of glibc's"

(
    dpkg_buildpackage_environment arm64
    build "DEB_HOST_* of arm64 in the environment" "$work/environment"
)
check "DEB_HOST_* of arm64 in the environment" "$work/environment" "$native" "$native_machine"

# A toolchain's error alone: nothing after it that only follows from it.
one_error() { # label, expected words, configure arguments...
    local label=$1 words=$2 output
    shift 2
    output=$(cmake "${configure[@]}" -B "$work/error" "$@" 2>&1) && fail "$label: the configure did not fail"
    [[ $(grep -c 'CMake Error' <<<"$output") == 1 && $output == *"$words"* ]] ||
        fail "$label: not one error saying \"$words\": $output"
    echo "$label: one error, \"$words\""
    rm -rf "$work/error"
}
CXX=no-such-compiler one_error "CXX=no-such-compiler" "no-such-compiler -dumpmachine failed"
one_error "DEBIAN_ARCH=no-such-arch" "Unknown Debian architecture 'no-such-arch'" -DDEBIAN_ARCH=no-such-arch

compiler=aarch64-linux-gnu-g++ machine=183 # EM_AARCH64
command -v "$compiler" >/dev/null || { echo "skipped: no $compiler (apt-get install g++-aarch64-linux-gnu)"; exit 77; }
CXX=$compiler build "CXX=$compiler" "$work/cxx"
check "CXX=$compiler" "$work/cxx" arm64 "$machine"
(unset CXX && build "-DCMAKE_CXX_COMPILER=$compiler" "$work/cache" -DCMAKE_CXX_COMPILER="$compiler")
check "-DCMAKE_CXX_COMPILER=$compiler" "$work/cache" arm64 "$machine"
(
    unset CXX
    dpkg_buildpackage_environment "$native"
    build "DEB_HOST_* of $native in the environment, DEBIAN_ARCH=arm64" "$work/named" -DDEBIAN_ARCH=arm64
)
check "DEB_HOST_* of $native in the environment, DEBIAN_ARCH=arm64" "$work/named" arm64 "$machine"
