#!/usr/bin/env bash
# Installs the Debian package of a build folder on this machine, runs
# divide from the PATH, loads the builtin into bash by name, and removes
# the package again. Needs root; CI runs it on its throwaway machine.
#   system_package_test.sh BUILD
set -euo pipefail
package=$(echo "$1"/divide_*.deb)
[[ -e $package ]] || { echo "no package (divide_*.deb) in $1" >&2; exit 1; }
if dpkg-query -W divide >/dev/null 2>&1; then
    echo "a package named divide is already installed; not touching it" >&2
    exit 1
fi
trap 'dpkg -r divide >/dev/null 2>&1 || true' EXIT

dpkg -i "$package"
[[ $(command -v divide) == /usr/bin/divide ]] || { echo "divide is not /usr/bin/divide on the PATH" >&2; exit 1; }
got=$(divide 7 2)
[[ $got == '7 / 2 is 3.5' ]] || { echo "divide 7 2 wrote: $got" >&2; exit 1; }
man -w divide >/dev/null
got=$(bash -c 'enable -f divide divide; type -t divide; divide 7 2')
[[ $got == $'builtin\n7 / 2 is 3.5' ]] || { echo "the builtin, loaded by name, wrote: $got" >&2; exit 1; }
dpkg -r divide
[[ ! -e /usr/bin/divide && ! -e /usr/lib/bash/divide ]] || { echo "divide left behind by dpkg -r" >&2; exit 1; }
echo "installed $package, ran divide 7 2 from the PATH and as a bash builtin, removed it"
