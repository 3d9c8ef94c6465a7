#!/usr/bin/env bash
# The manual page must render without a single warning, under groff and,
# where it is installed, under mandoc's stricter lint, and at narrow line
# lengths too (groff warns of a table wider than the line). groff is run
# directly, as man would run it: man needs an installed locale and its
# sandbox, which a packager's build may not have.
set -euo pipefail
page=$1
for width in 80 72 40; do
    warnings=$(LC_ALL=C groff -t -man -Tutf8 -ww -z -rcR=1 -rLL=${width}n -rLT=${width}n "$page" 2>&1)
    [[ -z $warnings ]] || { echo "at width $width: $warnings" >&2; exit 1; }
done
if command -v mandoc >/dev/null; then
    mandoc -Tlint -W style "$page"
fi
echo "$page renders cleanly"
