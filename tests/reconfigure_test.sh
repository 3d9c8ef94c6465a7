#!/usr/bin/env bash
# A configure of an unchanged tree leaves the build nothing to do: in a
# build folder of its own, configured like this one (with Ninja), the bash
# builtin is built, the folder configured again, and Ninja then has no work.
#   reconfigure_test.sh SOURCE CMAKE CONFIGURE-ARGUMENTS...
set -euo pipefail
source=$1 cmake=$2
shift 2
build=$(mktemp -d)
trap 'rm -rf "$build"' EXIT
"$cmake" -S "$source" -B "$build" "$@" >/dev/null
"$cmake" --build "$build" --target divide_bash_builtin >/dev/null
"$cmake" -S "$source" -B "$build" >/dev/null
explained=$("$cmake" --build "$build" --target divide_bash_builtin -- -n -d explain 2>&1 >/dev/null)
if [[ -n $explained ]]; then
    echo "a second configure left the builtin to build again:" >&2
    echo "$explained" >&2
    exit 1
fi
