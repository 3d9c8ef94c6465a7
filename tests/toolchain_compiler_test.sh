#!/usr/bin/env bash
# The musl toolchain builds with the compiler it is given: a release build
# with another architecture's compiler, named by CXX or by
# CMAKE_CXX_COMPILER, makes a command for that architecture (read from the
# ELF header, not from any tool's words) in a package labelled with it.
#   toolchain_compiler_test.sh SOURCE
set -euo pipefail
source=$1
compiler=aarch64-linux-gnu-g++ machine=183 architecture=arm64 # EM_AARCH64
command -v "$compiler" >/dev/null || { echo "skipped: no $compiler (apt-get install g++-aarch64-linux-gnu)"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

check() { # label, build folder
    local got
    got=$(od -An -tu2 -j18 -N2 "$2/divide" | tr -d ' ')
    [[ $got == "$machine" ]] || { echo "$1: ELF machine $got, not $machine ($compiler)" >&2; exit 1; }
    grep -q "CPACK_DEBIAN_PACKAGE_ARCHITECTURE \"$architecture\"" "$2/CPackConfig.cmake" ||
        { echo "$1: package not labelled $architecture" >&2; exit 1; }
    echo "$1: an $architecture command and package"
}
configure=(-S "$source" --toolchain "$source/cmake/musl.cmake" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF)
CXX=$compiler cmake "${configure[@]}" -B "$work/cxx" >/dev/null
cmake --build "$work/cxx" --target divide >/dev/null
check "CXX=$compiler" "$work/cxx"
env -u CXX cmake "${configure[@]}" -B "$work/cache" -DCMAKE_CXX_COMPILER="$compiler" >/dev/null
cmake --build "$work/cache" --target divide >/dev/null
check "-DCMAKE_CXX_COMPILER=$compiler" "$work/cache"
