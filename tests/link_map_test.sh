#!/usr/bin/env bash
# The command needs nothing of the C++ runtime library: no member of
# libstdc++ or libsupc++ may appear in its link map. Its stack protector
# must be on: the C library's __stack_chk_fail is linked. Only the map's archive
# member lines (archive(member), at the start of a line) are read: ld writes
# its headings in the builder's language.
set -euo pipefail
map=$1
[[ -s $map ]] || { echo "no link map at $map" >&2; exit 1; }
members=$(grep -E '^[^ ]+\.a\([^)]+\)' "$map" || true)
[[ -n $members ]] || { echo "$map lists no archive members" >&2; exit 1; }
if grep -E '(^|/)lib(stdc\+\+|supc\+\+)[^/ ]*\.a\(' <<<"$members"; then
    echo "the C++ runtime library is linked into the command (members above)" >&2
    exit 1
fi
# The stack protector's canary checks call the C library's handler.
# (A dynamic link takes it from libc.so, which the map lists otherwise.)
if grep -q '/libc\.a(' <<<"$members" && ! grep -q 'stack_chk_fail' <<<"$members"; then
    echo "no __stack_chk_fail linked from libc.a: the stack protector is not on" >&2
    exit 1
fi
echo "no member of libstdc++ or libsupc++ in $(basename "$map"), and __stack_chk_fail linked; archives used:"
sed -n 's/^\([^ (]*\.a\)(.*/  \1/p' <<<"$members" | sort -u
