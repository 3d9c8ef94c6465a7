#!/usr/bin/env bash
# The command needs nothing of a C++ runtime: no member of libstdc++,
# libsupc++, libc++, libc++abi or an unwinder (libunwind, libgcc_eh) may
# appear in its link map, but for an unwinder that the C library itself
# asked for (a static glibc does, for thread cancellation). Its stack
# protector must be on: the C library's __stack_chk_fail is linked. Only
# the map's archive member lines (archive(member), at the start of a
# line, and the line below, which names what asked for it) are read: ld
# writes its headings in the builder's language.
set -euo pipefail
map=$1
[[ -s $map ]] || { echo "no link map at $map" >&2; exit 1; }
# One line a member: "archive(member) asked-for-by".
members=$(awk '/^[^ ]+\.a\([^)]+\)/ { member = $1; if (NF > 1) { print member, $2 } else { getline; print member, $1 } }' "$map")
[[ -n $members ]] || { echo "$map lists no archive members" >&2; exit 1; }
runtime='(^|/)lib(stdc\+\+|supc\+\+|c\+\+|c\+\+abi)[^/ ]*\.a\('
unwinder='(^|/)lib(unwind|gcc_eh)[^/ ]*\.a\('
if grep -E "$runtime" <<<"$members" ||
    grep -E "$unwinder" <<<"$members" | grep -vE " [^ ]*(/libc\.a|/libgcc_eh\.a|/libunwind[^/ ]*\.a)\("; then
    echo "a C++ runtime is linked into the command (members above, each with what asked for it)" >&2
    exit 1
fi
# The stack protector's canary checks call the C library's handler.
# (A dynamic link takes it from libc.so, which the map lists otherwise.)
if grep -q '/libc\.a(' <<<"$members" && ! grep -q 'stack_chk_fail' <<<"$members"; then
    echo "no __stack_chk_fail linked from libc.a: the stack protector is not on" >&2
    exit 1
fi
echo "no C++ runtime in $(basename "$map"), and __stack_chk_fail linked; archives used:"
sed -n 's/^\([^ (]*\.a\)(.*/  \1/p' <<<"$members" | sort -u
