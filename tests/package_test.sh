#!/usr/bin/env bash
# Builds the Debian package from the build folder and checks what it holds.
set -euo pipefail
build=$1
version=$2
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$out" >/dev/null
package=("$out"/divide_"$version"_*.deb)
[[ -f ${package[0]} ]] || { echo "no divide_${version}_<arch>.deb in $out" >&2; exit 1; }

fail() { echo "$*" >&2; exit 1; }
contents=$(dpkg-deb -c "${package[0]}")
grep -q ' \./usr/bin/divide$' <<<"$contents" || fail "no ./usr/bin/divide in: $contents"
grep -q ' \./usr/share/man/man1/divide\.1\.gz$' <<<"$contents" || fail "no compressed manual page in: $contents"
[[ $(dpkg-deb -f "${package[0]}" Package) == divide ]] || fail "wrong package name"
[[ $(dpkg-deb -f "${package[0]}" Version) == "$version" ]] || fail "wrong version"
[[ $(dpkg-deb -f "${package[0]}" Section) == utils ]] || fail "wrong section"
[[ -n $(dpkg-deb -f "${package[0]}" Maintainer) ]] || fail "no maintainer"
[[ -n $(dpkg-deb -f "${package[0]}" Description) ]] || fail "no description"
echo "$(basename "${package[0]}") holds the command and its compressed manual page"
