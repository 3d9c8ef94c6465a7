#!/usr/bin/env bash
# The documents name the releases that packaging/architectures lists, by
# the numbers that it gives them: the README's list of releases, the
# releases of CONTRIBUTING.md's "Debian releases", and each of its tables
# whose header names a release, which names all of them (by number or by
# codename).
#   documented_releases_test.sh SOURCE
set -euo pipefail
source=$1
readme=$source/README.md contributing=$source/CONTRIBUTING.md
failures=0
failed() { echo "FAILED: $*"; failures=$((failures + 1)); }

mapfile -t releases < <("$source/scripts/architectures" --releases)
numbers=() codenames=()
for release in "${releases[@]}"; do
    codenames+=("${release% *}") numbers+=("${release#* }")
done
((${#releases[@]})) || failed "scripts/architectures --releases names no release"

# "Debian 12, 13, 14 and unstable".
listed=$(grep -o 'Debian [0-9][0-9, ]* and unstable' "$readme" | head -n 1 | grep -o '[0-9]\+' | tr '\n' ' ') || true
[[ $listed == "${numbers[*]} " ]] ||
    failed "README.md lists Debian \"$listed\" and unstable; packaging/architectures numbers \"${numbers[*]} \""

# "- Debian 12 (bookworm);", one a release, oldest first.
section=$(sed -n '/^## Debian releases$/,/^## /p' "$contributing")
listed=$(sed -n 's/^- Debian \([0-9]*\) (\([a-z]*\).*/\2 \1/p' <<<"$section")
[[ $listed == "$(printf '%s\n' "${releases[@]}")" ]] ||
    failed "CONTRIBUTING.md's Debian releases are \"${listed//$'\n'/, }\"; packaging/architectures has \"$(IFS=,; echo "${releases[*]}")\""

names() { # a table's header row: whether it names the release of each number and codename given
    local header=$1 number codename named=0 all=1 i
    for i in "${!numbers[@]}"; do
        number=${numbers[i]} codename=${codenames[i]}
        if [[ $header =~ Debian\ $number([^0-9]|$) || $header =~ (^|[^a-z])$codename([^a-z]|$) ]]; then
            named=1
        else
            all=0 missing+=("Debian $number ($codename)")
        fi
    done
    ((!named || all))
}
previous=""
while IFS= read -r line; do
    if [[ $line == '|'*'---'* && $previous == '|'* ]]; then
        missing=()
        names "$previous" || failed "CONTRIBUTING.md's table \"$previous\" has no column for ${missing[*]}"
    fi
    previous=$line
done <"$contributing"

((failures == 0)) || { echo "$failures places in the documents disagree with packaging/architectures" >&2; exit 1; }
echo "the documents name the ${#releases[@]} releases of packaging/architectures"
