#!/usr/bin/env bash
# Runs every example that a document gives against the built command, so
# that a document that tells a wrong line fails, naming its file and line:
#   Markdown   each `$ divide ...` line of a console block and the line
#              after it; each other `$ ...` line of a console block, run by
#              bash with divide as the command, and the lines after it up
#              to the next `$`; each table row with `divide ...` and its line in
#              backticks; each `divide ...` writes `...` in the prose; and
#              each row of a table of operand texts (`text` | value), run
#              as divide TEXT 1
#   man page   each `$ divide ...` line of .EX blocks and the line after it,
#              and each operand text of OPERANDS (.B text, then "is value";
#              a leading blank written "\ ", which groff keeps)
# The examples split into words at blanks, as a shell would without
# quotes.
#   documented_examples_test.sh DOCUMENT... -- [EMULATOR WORDS...] COMMAND
set -euo pipefail
documents=()
while [[ $1 != -- ]]; do documents+=("$1"); shift; done
shift
command=("$@")
failures=0 checked=0

# Each example as: line, arguments, expected line; tab-separated, with
# the arguments of an operand text as "TEXT<unit separator>1", and a bash
# line as "<record separator>LINE", its lines joined by record separators.
markdown_examples() {
    awk '
    function emit(line, words, expected) { printf "%d\t%s\t%s\n", line, words, expected }
    function end_shell() { if (shell) emit(shell, "\036" words, output); shell = 0 }
    /^```console$/ { console = 1; next }
    /^```/ { end_shell(); console = 0; pending = 0; next }
    console && pending { emit(pending, words, $0); pending = 0; next }
    console && /^\$ / { end_shell() }
    console && /^\$ divide( |$)/ { pending = NR; words = substr($0, 10); next }
    console && /^\$ / { shell = NR; words = substr($0, 3); output = ""; lines = 0; next }
    console && shell { output = output (lines++ ? "\036" : "") $0; next }
    /^\| / {
        n = split($0, cell, / *\| */)
        for (i = 2; i < n - 1; i++)
            if (cell[i] ~ /^`divide( [^`]*)?`$/ && cell[i + 1] ~ /^`[^`]*`$/) {
                emit(NR, substr(cell[i], 9, length(cell[i]) - 9), substr(cell[i + 1], 2, length(cell[i + 1]) - 2))
                next
            }
        if (cell[2] ~ /^`[^`]*`/ && cell[3] ~ /^-?[0-9]+$/) {
            text = cell[2]; sub(/^`/, "", text); sub(/`.*/, "", text)
            emit(NR, text "\037" "1", cell[3] " / 1 is " cell[3])
        }
        next
    }
    {
        rest = $0
        while (match(rest, /`divide [^`]*` writes `[^`]*`/)) {
            example = substr(rest, RSTART, RLENGTH)
            rest = substr(rest, RSTART + RLENGTH)
            split(example, part, "`")
            emit(NR, substr(part[2], 8), part[4])
        }
    }' "$1"
}
man_examples() {
    awk '
    function plain(text) { gsub(/\\-/, "-", text); gsub(/\\ /, " ", text); gsub(/\\\(aq/, "\047", text); gsub(/\\e/, "\\", text); return text }
    function emit(line, words, expected) { printf "%d\t%s\t%s\n", line, plain(words), plain(expected) }
    /^\.SH / { section = $2 }
    /^\.EX/ { example = 1; next }
    /^\.EE/ { example = 0; pending = 0; next }
    example && pending { emit(pending, words, $0); pending = 0; next }
    example && /^\$ divide( |$)/ { pending = NR; words = substr($0, 10); next }
    section == "OPERANDS" && /^\.B / { text = substr($0, 4); gsub(/"/, "", text); at = NR; next }
    section == "OPERANDS" && at && /^is -?[0-9\\-]+[:.]/ {
        value = $2; sub(/[:.]$/, "", value)
        emit(at, text "\037" "1", value " / 1 is " value)
    }
    { at = 0 }' "$1"
}

for document in "${documents[@]}"; do
    case $document in
    *.md) examples=$(markdown_examples "$document") ;;
    *) examples=$(man_examples "$document") ;;
    esac
    [[ -n $examples ]] || { echo "$document: no examples found" >&2; failures=$((failures + 1)); continue; }
    while IFS=$'\t' read -r line words expected; do
        if [[ $words == $'\036'* ]]; then
            expected=${expected//$'\036'/$'\n'}
            # In the C locale: bash warns on standard error where the
            # builder's locale is not installed, and the lines do not
            # depend on it.
            got=$(LC_ALL=C bash -c 'under_test=("$@"); divide() { "${under_test[@]}" "$@"; }; '"${words#?}" bash "${command[@]}" 2>&1) || true
            checked=$((checked + 1))
            if [[ $got != "$expected" ]]; then
                echo "$document:$line: ${words#?} wrote \"$got\"; the document says \"$expected\"" >&2
                failures=$((failures + 1))
            fi
            continue
        elif [[ $words == *$'\037'* ]]; then
            arguments=("${words%$'\037'*}" "${words#*$'\037'}")
        else
            read -ra arguments <<<"$words"
        fi
        got=$("${command[@]}" "${arguments[@]}" 2>&1) || true
        checked=$((checked + 1))
        if [[ $got != "$expected" ]]; then
            echo "$document:$line: divide$(printf ' %q' "${arguments[@]}") wrote \"$got\"; the document says \"$expected\"" >&2
            failures=$((failures + 1))
        fi
    done <<<"$examples"
done
((failures == 0)) || { echo "$failures of $checked examples are wrong" >&2; exit 1; }
echo "all $checked examples in ${documents[*]##*/} are what the command writes"
