#!/usr/bin/env bash
# Builds as packagers do, with CMAKE_BUILD_TYPE=None and only their flags,
# warnings as errors: Debian's (dpkg-buildflags, hardening=+all) and
# Fedora's usual ones (_FORTIFY_SOURCE=3, _GLIBCXX_ASSERTIONS, LTO, CET),
# each for the release build over musl and the plain build; then the
# release build at every optimisation level (with its tests at -O0 and
# -Og, which call more out of line). Each command then passes the
# dev build's process-level suite (at -O0, -O2 and the vendors' flags), and
# each bash builtin the builtin's checks, CTEST_PARALLEL_LEVEL of them at a
# time (as many as there are cores, unless set); the builds take
# CMAKE_BUILD_PARALLEL_LEVEL's jobs, as cmake --build does.
#   packager_flags_test.sh SOURCE DEV_BUILD
set -euo pipefail
source=$1
dev=$2
jobs=${CTEST_PARALLEL_LEVEL:-$(nproc)}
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
    export CXXFLAGS="${flags[*]}" CFLAGS="${flags[*]}"
    export LDFLAGS="-Wl,-z,relro -Wl,--as-needed -Wl,-z,now -Wl,--build-id=sha1"
}
optimisation_flags() { # level
    export CXXFLAGS=$1 CFLAGS=$1
    unset CPPFLAGS LDFLAGS
}

build() { # name, kind (release or plain), function that sets the flags, its argument
    local build=$work/$1 kind=$2
    (
        "${@:3}"
        # CMake reads no CPPFLAGS: packagers put them before CXXFLAGS and
        # CFLAGS (the builtin's bash side is C).
        export CXXFLAGS="${CPPFLAGS:-} $CXXFLAGS" CFLAGS="${CPPFLAGS:-} ${CFLAGS:-}"
        toolchain=()
        [[ $kind == plain ]] || toolchain=(--toolchain "$source/cmake/musl.cmake")
        cmake -S "$source" -B "$build" -G Ninja "${toolchain[@]}" -DCMAKE_BUILD_TYPE=None \
            -DDIVIDE_WARNINGS_AS_ERRORS=ON -DBUILD_TESTING="${with_tests:-OFF}" >"$build.log" 2>&1 &&
            cmake --build "$build" >>"$build.log" 2>&1
    ) || { cat "$build.log" >&2; echo "$1: the build failed" >&2; exit 1; }
}
check() { # name: the process-level suite against its command, the builtin's checks against its builtin
    local build=$work/$1
    DIVIDE_COMMAND=$build/divide DIVIDE_COMMAND_DIFFERENTIAL_RUNS=1000 ctest --test-dir "$dev" -L process -j"$jobs" >"$build.test.log" 2>&1 ||
        { cat "$build.test.log" >&2; echo "$1: the process-level suite failed" >&2; exit 1; }
    if [[ -e $build/bash/divide ]] &&
        ! { "$source/tests/bash_builtin_object_test.sh" "$build/bash/divide" "$build/divide" readelf nm >>"$build.test.log" 2>&1 &&
            DIVIDE_BUILTIN=$build/bash/divide DIVIDE_COMMAND_DIFFERENTIAL_RUNS=1000 ctest --test-dir "$dev" -L builtin -j"$jobs" >>"$build.test.log" 2>&1; }; then
        cat "$build.test.log" >&2; echo "$1: the builtin's checks failed" >&2; exit 1
    fi
}

for vendor in debian fedora; do
    for kind in release plain; do
        build "$vendor-$kind" "$kind" "${vendor}_flags"
        check "$vendor-$kind"
        echo "$vendor flags, $kind build: built, and passed the process-level suite and the builtin's checks"
    done
done
# Every level links over musl, which has no C++ runtime for what an
# unoptimised build would call out of line: at -O0 and -Og (a packager's
# noopt, with the tests on, as dh_auto_test has them) the tests' own
# programs over musl too.
for level in -O0 -Og -O1 -O2 -O3 -Os; do
    with_tests=OFF
    [[ $level != -O0 && $level != -Og ]] || with_tests=ON
    build "release$level" release optimisation_flags "$level"
    case $level in
    -O0 | -O2) check "release$level" && echo "release build at $level: built, and passed the process-level suite and the builtin's checks" ;;
    *) echo "release build at $level: built" ;;
    esac
done
