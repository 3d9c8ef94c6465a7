#!/usr/bin/env bash
# The manual page must render without a single warning, under groff and,
# where it is installed, under mandoc's stricter lint, and at narrow line
# lengths too (groff warns of a table wider than the line). groff is run
# directly, as man would run it: man needs an installed locale and its
# sandbox, which a packager's build may not have.
#
# At every line length that man sets for a terminal of 40 to 200 columns
# (38 to 200), on the device that man picks for the C locale (ascii) and
# for a UTF-8 one (utf8), no line may end in a word that groff hyphenated,
# and the lines must be ragged right: a user copies commands and paths
# from the page. groff writes its soft hyphen only where it hyphenates a
# word, so a render whose soft hyphen is another glyph (.shc) differs from
# the plain one on those lines alone; a break after a hyphen of the text
# itself is the same in both, and stays. A render whose .ad request only
# ever sets ragged lines (a macro takes its name) differs on the lines
# that were spread to the margin, whichever macro or request spread them.
set -euo pipefail
shopt -s extglob
export LC_ALL=C
page=$1
for width in 80 72 40; do
    warnings=$(groff -t -man -Tutf8 -ww -z -rcR=1 -rLL=${width}n -rLT=${width}n "$page" 2>&1)
    [[ -z $warnings ]] || { echo "at width $width: $warnings" >&2; exit 1; }
done
if command -v mandoc >/dev/null; then
    mandoc -Tlint -W style "$page"
fi

render() { # device width [groff arguments before the page...]: the page as man renders it
    local device=$1 width=$2
    shift 2
    groff -t -mandoc -T"$device" -P-cbou -rLL="${width}n" -rLT="${width}n" "$@" "$page"
}
compare() { # what the other render shows: the plain lines that differ from it
    local count=0 first="" next
    for i in "${!plain[@]}"; do
        [[ ${plain[i]} != "${other[i]-}" ]] || continue
        count=$((count + 1)) next=${plain[i + 1]-}
        [[ -n $first ]] || first="\"${plain[i]##+( )}\" / \"${next##+( )}\""
    done
    ((${#plain[@]} == ${#other[@]})) || count=$((count + 1)) first=${first:-"a different number of lines"}
    ((count == 0)) || { echo "$device, $width columns: $count lines $1; the first: $first" >&2; failures=$((failures + 1)); }
}
ragged='.ad l
.rn ad divide-ad
.de ad
.  divide-ad l
..'
failures=0
for device in ascii utf8; do
    for ((width = 38; width <= 200; width++)); do
        mapfile -t plain < <(render "$device" "$width")
        mapfile -t other < <(render "$device" "$width" - <<<'.shc @')
        compare "end in a hyphenated word"
        mapfile -t other < <(render "$device" "$width" - <<<"$ragged")
        compare "are spread to the right margin"
    done
done
((failures == 0)) || { echo "$page: $failures renders break a word or spread a line" >&2; exit 1; }
echo "$page renders cleanly, with no hyphenated word and ragged lines at 38 to 200 columns"
