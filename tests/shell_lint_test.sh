#!/usr/bin/env bash
# Every shell file of the source, held to shellcheck: each file with a
# shell in its #! line, wherever it is, build trees (a folder with a CMakeCache.txt)
# and .git aside, so that a new script is checked without being listed.
# Each finding names its file and line; .shellcheckrc holds the choices
# made for all of them.
#   shell_lint_test.sh SOURCE SHELLCHECK
set -euo pipefail
source=$1 shellcheck=$2
cd "$source"

files=()
while IFS= read -r -d '' file; do
    IFS= read -r first_line <"$file" || true
    [[ $first_line =~ ^#!.*[/[:space:]](sh|bash|dash)([[:space:]]|$) ]] && files+=("${file#./}")
done < <(find . \( -name .git -o -type d -exec test -e '{}/CMakeCache.txt' ';' \) -prune -o -type f -print0 | sort -z)
((${#files[@]})) || { echo "no shell file found under $source" >&2; exit 1; }

version=$("$shellcheck" --version | sed -n 's/^version: //p')
if ! "$shellcheck" --external-sources --format=gcc "${files[@]}"; then
    echo "shellcheck $version: the findings above, in ${#files[@]} shell files"
    exit 1
fi
echo "shellcheck $version: ${#files[@]} shell files, no finding"
