#!/usr/bin/env bash
# The command needs nothing of the C++ runtime library: no member of
# libstdc++ or libsupc++ may appear in its link map.
set -euo pipefail
map=$1
[[ -s $map ]] || { echo "no link map at $map" >&2; exit 1; }
grep -q '^Archive member included' "$map" || { echo "$map lists no archive members" >&2; exit 1; }
if grep -E '^[^ ]*lib(stdc\+\+|supc\+\+)[^ ]*\.a\(' "$map"; then
    echo "the C++ runtime library is linked into the command (members above)" >&2
    exit 1
fi
echo "no member of libstdc++ or libsupc++ in $(basename "$map"); archives used:"
sed -n 's/^\([^ (]*\.a\)(.*/  \1/p' "$map" | sort -u
