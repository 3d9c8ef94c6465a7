#!/usr/bin/env bash
# The same source must give the same package bytes, whoever builds it and
# wherever: builds from copies of the source tree at paths of different
# lengths, a second apart, at umask 022 and 002, one with every file dated
# long before the last commit, as in a checkout older than that commit,
# and, from a clean git checkout, from the release tarball, which has no
# git history.
#   reproducible_package_test.sh SOURCE VERSION CONFIGURE-ARGUMENTS...
# The configure arguments are those of the build under test; a toolchain
# file named relative to the source is read from each copy.
set -euo pipefail
source=$1
version=$2
shift 2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

configure=("$@")
packages=()
labels=()
build() { # folder that holds the source, umask, label
    (umask "$2" && cd "$1" && cmake -S . -B build/package "${configure[@]}" -DBUILD_TESTING=OFF >/dev/null &&
        cmake --build build/package --target package >/dev/null)
    packages+=("$(ls "$1"/build/package/divide_*.deb)")
    labels+=("$3")
}
build_from_copy() { # folder, umask, label, [the files' date]
    mkdir -p "$1"
    # As a checkout is made: the umask sets the files' modes, and each file
    # is new. (Copied times would be shifted twice under faketime, which
    # fakes the times that tar reads but not those that it sets.)
    (umask "$2" && tar -C "$source" --exclude=./build -cf - . | tar -C "$1" --no-same-permissions --touch -xf -)
    [[ -z ${4:-} ]] || find "$1" -exec touch --no-dereference --date="$4" {} +
    build "$1" "$2" "$3"
}
build_from_copy "$work/a" 022 "copy at umask 022"
sleep 1
build_from_copy "$work/second/copy/further/down" 002 "copy at umask 002, longer path"
build_from_copy "$work/old" 022 "copy dated 2000-01-01" 2000-01-01
if git -C "$source" rev-parse --verify -q HEAD >/dev/null 2>&1 &&
    [[ -z $(git -C "$source" --no-optional-locks status --porcelain --untracked-files=no) ]]; then
    cmake -DDIVIDE_SOURCE_DIR="$source" -DDIVIDE_VERSION="$version" -DDIVIDE_DIST_OUTPUT="$work/divide.tar.gz" -P "$source/cmake/dist.cmake" >/dev/null
    mkdir "$work/tarball"
    (umask 022 && tar -C "$work/tarball" -xzf "$work/divide.tar.gz")
    build "$(echo "$work"/tarball/divide-*)" 022 "release tarball, no git"
else
    echo "not a clean git checkout: the build from the release tarball is left out"
fi
for i in "${!packages[@]}"; do
    cmp "${packages[0]}" "${packages[i]}" || { echo "${labels[0]} and ${labels[i]} differ" >&2; exit 1; }
done
from=$(IFS=';'; echo "${labels[*]}")
echo "$(basename "${packages[0]}"): the same $(stat -c %s "${packages[0]}") bytes ($(sha256sum <"${packages[0]}" | cut -c1-16)) from: ${from//;/; }"
