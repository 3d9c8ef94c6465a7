#!/usr/bin/env bash
# The same source must give the same package bytes: two builds with the same
# preset, from copies of the source tree (its git history included, for the
# time stamp) at paths of different lengths, a second apart.
#   reproducible_package_test.sh SOURCE PRESET
set -euo pipefail
source=$1
preset=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
git -C "$source" rev-parse --verify -q HEAD >/dev/null || { echo "$source is not a git checkout" >&2; exit 1; }

build_package() { # folder to copy into
    mkdir -p "$1"
    tar -C "$source" --exclude=./build -cf - . | tar -C "$1" -xf -
    cd "$1"
    cmake --preset "$preset" -DBUILD_TESTING=OFF >/dev/null
    cmake --build --preset "$preset" >/dev/null
    cpack --preset "$preset" >/dev/null
    cd - >/dev/null
}
build_package "$work/a"
sleep 1
build_package "$work/second/copy/further/down"
first=("$work"/a/build/"$preset"/divide_*.deb)
second=("$work"/second/copy/further/down/build/"$preset"/divide_*.deb)
cmp "${first[0]}" "${second[0]}" || { echo "two builds of the same source differ" >&2; exit 1; }
echo "$(basename "${first[0]}"): the same $(stat -c %s "${first[0]}") bytes from both copies ($(sha256sum <"${first[0]}" | cut -c1-16))"
