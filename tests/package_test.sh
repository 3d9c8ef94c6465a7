#!/usr/bin/env bash
# Builds the Debian package from the build folder, checks what it holds and
# with "lintian" last, holds it to lintian: any tag at all fails. The
# package replaces other versions' packages for its architecture in the
# folder it goes to (those of a version bump, in any order of their
# names), and leaves other architectures' alone.
# Where the build has the bash builtin, the package holds it where bash
# looks, and depends on the C library it needs.
#   package_test.sh BUILD VERSION ARCHITECTURE [lintian]
set -euo pipefail
build=$1
version=$2
architecture=$3
check_lintian=${4:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
out=$work/packages
mkdir "$out"

fail() { echo "$*" >&2; exit 1; }

other_architecture=divide_${version}_not-$architecture.deb
touch "$out/divide_0.9.10_$architecture.deb" "$out/divide_1.10.0_$architecture.deb" "$out/$other_architecture"
DIVIDE_PACKAGE_OUTPUT=$out cmake --build "$build" --target package >"$work/log" 2>&1 ||
    { cat "$work/log" >&2; fail "the package target failed"; }
package=$out/divide_${version}_$architecture.deb
left=$(cd "$out" && echo divide_*_"$architecture".deb)
[[ $left == "$(basename "$package")" ]] || fail "in the package's folder, $left: not divide_${version}_$architecture.deb alone"
[[ -e $out/$other_architecture ]] || fail "another architecture's package, $other_architecture, was removed"

field() { dpkg-deb -f "$package" "$1"; }
contents=$(dpkg-deb -c "$package")
for file in usr/bin/divide usr/share/man/man1/divide.1.gz usr/share/doc/divide/copyright \
    usr/share/doc/divide/changelog.gz; do
    grep -q " \./$file\$" <<<"$contents" || fail "no ./$file in: $contents"
done
if [[ -e $build/bash/divide ]]; then
    grep -q '^-rw-r--r-- .* \./usr/lib/bash/divide$' <<<"$contents" || fail "no ./usr/lib/bash/divide, mode 644, in: $contents"
    [[ $(field Depends) == *libc6* ]] || fail "Depends names no libc6: $(field Depends)"
fi
[[ $(field Package) == divide ]] || fail "wrong package name"
[[ $(field Version) == "$version" ]] || fail "wrong version"
[[ $(field Architecture) == "$architecture" ]] || fail "labelled $(field Architecture), not $architecture"
[[ $(field Section) == utils ]] || fail "wrong section"
[[ -n $(field Maintainer) ]] || fail "no maintainer"
changelog_version=$(dpkg-deb --fsys-tarfile "$package" | tar -xO ./usr/share/doc/divide/changelog.gz |
    gzip -d | sed -n '1s/^divide (\([^)]*\)).*/\1/p')
[[ $changelog_version == "$version" ]] || fail "the changelog's last entry is $changelog_version, not $version"

if [[ $check_lintian == lintian ]]; then
    # A static command names the sources of the libraries inside it.
    [[ $(field Built-Using) == *"gcc-"*" (= "* ]] || fail "no Built-Using naming gcc: $(field Built-Using)"
fi

echo "$(basename "$package") holds the command, its manual page and Debian's files"

if [[ $check_lintian == lintian ]]; then
    # lintian warns on standard error when run as root; tags go to standard output.
    tags=$(lintian --pedantic -I "$package" 2>/dev/null) || fail "lintian failed: $tags"
    [[ -z $tags ]] || fail "lintian --pedantic -I: $tags"
    echo "lintian --pedantic -I: no tag"
fi
