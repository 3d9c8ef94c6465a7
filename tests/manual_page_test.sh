#!/usr/bin/env bash
# The manual page must render without a single warning, under groff and,
# where it is installed, under mandoc's stricter lint.
set -euo pipefail
page=$1
warnings=$(groff -t -man -ww -z "$page" 2>&1)
[[ -z $warnings ]] || { echo "$warnings" >&2; exit 1; }
if command -v mandoc >/dev/null; then
    mandoc -Tlint -W style "$page"
fi
# Narrow terminals too: man reports a table wider than the line.
for width in 80 72; do
    warnings=$(MANWIDTH=$width man -l "$page" 2>&1 >/dev/null)
    [[ -z $warnings ]] || { echo "at width $width: $warnings" >&2; exit 1; }
done
echo "$page renders cleanly"
