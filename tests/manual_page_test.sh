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
# from the page. So the plain render must equal one in which groff's soft
# hyphen, which it writes only where it hyphenates a word, is another
# glyph (.shc @), and whose .ad request only ever sets ragged lines (a
# macro takes its name). A line that differs is a hyphenated one if it
# ends in that glyph, else one spread to the margin, whichever macro or
# request spread it. A break after a hyphen of the text itself is the same
# in both, and stays. The page and groff are the same for every build, so
# all but one (--warnings-only) leave this to it.
#   manual_page_test.sh PAGE [--warnings-only]
set -euo pipefail
shopt -s extglob
export LC_ALL=C
page=$1 warnings_only=${2:-}
for width in 80 72 40; do
    warnings=$(groff -t -man -Tutf8 -ww -z -rcR=1 -rLL=${width}n -rLT=${width}n "$page" 2>&1)
    [[ -z $warnings ]] || { echo "at width $width: $warnings" >&2; exit 1; }
done
if command -v mandoc >/dev/null; then
    mandoc -Tlint -W style "$page"
fi
if [[ $warnings_only == --warnings-only ]]; then
    echo "$page renders cleanly at 80, 72 and 40 columns"
    exit 0
fi

render() { # device width [groff arguments before the page...]: the page as man renders it
    local device=$1 width=$2
    shift 2
    groff -t -mandoc -T"$device" -P-cbou -rLL="${width}n" -rLT="${width}n" "$@" "$page"
}
compare() { # the plain lines that differ from the other render's, as hyphenated or spread
    local hyphenated=0 spread=0 first_hyphenated="" first_spread="" i line
    for i in "${!plain[@]}"; do
        [[ ${plain[i]} != "${other[i]-}" ]] || continue
        line="\"${plain[i]##+( )}\" / \"${plain[i + 1]-}\""
        if [[ ${other[i]-} == *@ ]]; then
            hyphenated=$((hyphenated + 1)) first_hyphenated=${first_hyphenated:-$line}
        else
            spread=$((spread + 1)) first_spread=${first_spread:-$line}
        fi
    done
    ((${#plain[@]} == ${#other[@]})) || spread=$((spread + 1)) first_spread=${first_spread:-"a different number of lines"}
    ((hyphenated == 0)) || echo "$device, $width columns: $hyphenated lines end in a hyphenated word; the first: $first_hyphenated" >&2
    ((spread == 0)) || echo "$device, $width columns: $spread lines are spread to the right margin; the first: $first_spread" >&2
    ((hyphenated + spread == 0)) || failures=$((failures + 1))
}
marked='.shc @
.ad l
.rn ad divide-ad
.de ad
.  divide-ad l
..'
failures=0
for device in ascii utf8; do
    for ((width = 38; width <= 200; width++)); do
        mapfile -t plain < <(render "$device" "$width")
        mapfile -t other < <(render "$device" "$width" - <<<"$marked")
        compare
    done
done
((failures == 0)) || { echo "$page: $failures renders break a word or spread a line" >&2; exit 1; }
echo "$page renders cleanly, with no hyphenated word and ragged lines at 38 to 200 columns"
