#!/usr/bin/env bash
# Builds as packagers do, with CMAKE_BUILD_TYPE=None and only their flags,
# warnings as errors: Debian's (dpkg-buildflags, hardening=+all) and
# Fedora's usual ones (_FORTIFY_SOURCE=3, _GLIBCXX_ASSERTIONS, LTO, CET),
# each for the release build over musl and the plain build. Each command
# then passes the dev build's process-level suite.
#   packager_flags_test.sh SOURCE DEV_BUILD
set -euo pipefail
source=$1
dev=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

debian_flags() {
    eval "$(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --export=sh)"
}
fedora_flags() {
    export CPPFLAGS="-Wp,-D_FORTIFY_SOURCE=3 -Wp,-D_GLIBCXX_ASSERTIONS"
    local flags=(-O2 -flto=auto -ffat-lto-objects -fexceptions -g -grecord-gcc-switches -pipe -Wall
        -Werror=format-security -fstack-protector-strong -fasynchronous-unwind-tables
        -fstack-clash-protection -fcf-protection -fno-omit-frame-pointer)
    export CXXFLAGS="${flags[*]}"
    export LDFLAGS="-Wl,-z,relro -Wl,--as-needed -Wl,-z,now -Wl,--build-id=sha1"
}
for vendor in debian fedora; do
    for kind in release plain; do
        build=$work/$vendor-$kind
        (
            "${vendor}_flags"
            # CMake reads no CPPFLAGS: packagers put them before CXXFLAGS.
            export CXXFLAGS="${CPPFLAGS:-} $CXXFLAGS"
            toolchain=()
            [[ $kind == plain ]] || toolchain=(--toolchain "$source/cmake/musl.cmake")
            cmake -S "$source" -B "$build" -G Ninja "${toolchain[@]}" -DCMAKE_BUILD_TYPE=None \
                -DDIVIDE_WARNINGS_AS_ERRORS=ON -DBUILD_TESTING=OFF >"$build.log" 2>&1 &&
                cmake --build "$build" >>"$build.log" 2>&1
        ) || { cat "$build.log" >&2; echo "$vendor flags, $kind build: failed" >&2; exit 1; }
        DIVIDE_COMMAND=$build/divide DIVIDE_COMMAND_DIFFERENTIAL_RUNS=1000 ctest --test-dir "$dev" -L process -j"$(nproc)" >"$build.test.log" 2>&1 ||
            { cat "$build.test.log" >&2; echo "$vendor flags, $kind build: the process-level suite failed" >&2; exit 1; }
        echo "$vendor flags, $kind build: built and passed the process-level suite"
    done
done
