#!/usr/bin/env bash
# Installs the build into a staging prefix and runs the installed command,
# through the emulator words that follow the build folder, if any.
#   install_test.sh BUILD [EMULATOR WORDS...]
set -euo pipefail
build=$1
shift
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build" --prefix "$prefix" >/dev/null
test -f "$prefix/share/man/man1/divide.1" || { echo "manual page not installed" >&2; exit 1; }
got=$("$@" "$prefix/bin/divide" 7 2)
[[ $got == '7 / 2 is 3.5' ]] || { echo "installed divide 7 2 wrote: $got" >&2; exit 1; }
echo "installed and ran $prefix/bin/divide"
