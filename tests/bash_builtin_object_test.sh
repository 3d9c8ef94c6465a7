#!/usr/bin/env bash
# The bash builtin as the dynamic loader sees it: an object for the same
# machine as the command (ELF class, byte order and machine, read from the
# headers' bytes), that needs libc.so.6 and nothing else, exports only what
# bash looks up, and calls nothing that ends a process: no C++ runtime, no
# abort or exit. The stack protector's handler is glibc's, reached only if
# memory is already corrupt, as in bash's own code.
#   bash_builtin_object_test.sh BUILTIN COMMAND READELF NM
set -euo pipefail
builtin=$1 command=$2 readelf=$3 nm=$4
fail() { echo "$*" >&2; exit 1; }
# Tools' words in their untranslated form; only names are read here.
export LC_ALL=C

identity() { # class, byte order, machine
    od -An -tx1 -j4 -N2 "$1" | tr -d ' \n'
    od -An -tx1 -j18 -N2 "$1" | tr -d ' \n'
}
[[ $(identity "$builtin") == "$(identity "$command")" ]] ||
    fail "the builtin's ELF class, byte order and machine $(identity "$builtin") are not the command's, $(identity "$command")"

# Where glibc keeps the stack protector's guard in the dynamic loader
# (arm64, ppc64el, s390x...), the builtin needs the loader too, which any
# dynamically linked process, bash too, has loaded already.
needed=$("$readelf" -d "$builtin" | sed -n 's/.*(NEEDED).*\[\(.*\)\]$/\1/p' | grep -vxE 'ld[-.a-z0-9_]*\.so\.[0-9]+')
[[ $needed == libc.so.6 ]] || fail "the builtin needs ${needed//$'\n'/ }, not libc.so.6 alone (and the dynamic loader)"

exported=$("$nm" -D --defined-only "$builtin" | awk '{ print $NF }')
[[ $exported == divide_struct ]] || fail "the builtin exports ${exported//$'\n'/ }, not divide_struct alone"

# Weak references (the start files' __cxa_finalize and the like) call
# nothing unless something else defines them.
undefined=$("$nm" -D --undefined-only "$builtin" | awk '$1 == "U" { print $NF }' | sed 's/@.*//')
if grep -xE '_Z.*|abort|exit|_exit|_Exit|raise|kill|__assert_fail|__cxa_.*|_Unwind_.*' <<<"$undefined"; then
    fail "the builtin calls the above: a C++ runtime, or an end of the process"
fi
echo "$(basename "$builtin"): machine $(identity "$builtin"), needs $("$readelf" -d "$builtin" | sed -n 's/.*(NEEDED).*\[\(.*\)\]$/\1/p' | tr '\n' ' ')and exports divide_struct; calls ${undefined//$'\n'/ }"
