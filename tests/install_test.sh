#!/usr/bin/env bash
# Installs the build into a staging prefix, runs the installed command
# (through the emulator words that follow the build folder, if any) and,
# natively, loads the installed bash builtin by name as bash finds it in
# <prefix>/lib/bash; then uninstalls it all and finds the prefix as it was:
# an empty one, and one that already held a folder of its own.
#   install_test.sh BUILD [EMULATOR WORDS...]
set -euo pipefail
build=$1
shift
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "$*" >&2; exit 1; }

for prefix in "$work/empty" "$work/lived-in"; do
    mkdir -p "$prefix"
    [[ $prefix == */lived-in ]] && mkdir -p "$prefix/bin" "$prefix/share/man/man1" && touch "$prefix/bin/other"
    before=$(cd "$prefix" && find . | sort)
    cmake --install "$build" --prefix "$prefix" >/dev/null
    test -f "$prefix/share/man/man1/divide.1" || fail "manual page not installed"
    got=$("$@" "$prefix/bin/divide" 7 2)
    [[ $got == '7 / 2 is 3.5' ]] || fail "installed divide 7 2 wrote: $got"
    if [[ -e $build/bash/divide ]]; then
        test -f "$prefix/lib/bash/divide" || fail "bash builtin not installed in lib/bash"
        if (($# == 0)); then
            got=$(BASH_LOADABLES_PATH=$prefix/lib/bash bash -c 'enable -f divide divide && type -t divide && divide 7 2')
            [[ $got == $'builtin\n7 / 2 is 3.5' ]] || fail "the installed builtin wrote: $got"
        fi
    fi
    cmake --build "$build" --target uninstall >/dev/null
    after=$(cd "$prefix" && find . | sort)
    [[ $after == "$before" ]] || fail "after uninstall, $prefix holds: $(diff <(echo "$before") <(echo "$after"))"
done
echo "installed, ran and uninstalled divide, twice; each prefix was left as it was"
