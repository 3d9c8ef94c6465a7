#!/usr/bin/env bash
# Runs the bash lines that the documents give for the builtin, in bash,
# so that a line that does not do what its document says fails, naming
# its file and line:
#   each line that loads it (enable -f divide divide ...), in a script
#   under set -e that then calls divide: with the builtin found, the
#   script runs the builtin to its end; with none, a line that means to go
#   on (it silences the load's failure, or follows it with ||, and has no
#   exit) runs the command instead, says nothing and reaches the end, and
#   any other line stops the script before divide;
#   each divide -v NAME ... # NAME='VALUE': the builtin sets NAME to VALUE.
# Markdown's lines are those of ```sh blocks; the man page's, of .EX blocks.
#   documented_bash_lines_test.sh DOCUMENT... -- BUILTIN COMMAND BASH WORDS...
set -euo pipefail
shopt -s extglob
documents=()
while [[ $1 != -- ]]; do documents+=("$1"); shift; done
builtin=$2 command=$3
shift 3
bash_words=("$@")
failures=0 checked=0
nowhere=$(mktemp -d)
trap 'rm -rf "$nowhere"' EXIT

code_lines() { # document: each line of its shell examples, as line number, tab, text
    awk '
    FILENAME ~ /\.md$/ { if (/^```sh$/) { code = 1; next } if (/^```/) { code = 0; next } }
    FILENAME !~ /\.md$/ {
        if (/^\.EX/) { code = 1; next } if (/^\.EE/) { code = 0; next }
        gsub(/\\-/, "-"); gsub(/\\e/, "\\")
    }
    code { printf "%d\t%s\n", FNR, $0 }' "$1"
}
fail() { echo "$document:$line: $*" >&2; failures=$((failures + 1)); }
run() { # loadables folder, script: its output and status, and what it wrote on standard error
    status=0
    output=$(BASH_LOADABLES_PATH=$1 PATH=${command%/*}:$PATH "${bash_words[@]}" -c "$2" 2>"$nowhere/err") || status=$?
    errors=$(<"$nowhere/err")
}

for document in "${documents[@]}"; do
    found=0
    while IFS=$'\t' read -r line text; do
        code=${text%%+([[:blank:]])#*}
        if [[ $code == "enable -f divide divide"* ]]; then
            found=1 checked=$((checked + 1))
            script=$'set -e\n'"$code"$'\ntype -t divide\ndivide 7 2\necho reached'
            run "${builtin%/*}" "$script"
            [[ $status == 0 && $output == $'builtin\n7 / 2 is 3.5\nreached' ]] ||
                fail "\"$code\" with the builtin installed: status $status, wrote \"$output\" $errors"
            run "$nowhere" "$script"
            if [[ ($code == *'2>/dev/null'* || $code == *'||'*) && $code != *exit* ]]; then
                [[ $status == 0 && $output == $'file\n7 / 2 is 3.5\nreached' && -z $errors ]] ||
                    fail "\"$code\" without the builtin, under set -e: status $status, wrote \"$output\" $errors; it should run the command and say nothing"
            else
                [[ $status != 0 && -z $output ]] ||
                    fail "\"$code\" without the builtin, under set -e: status $status, wrote \"$output\"; it should stop the script"
            fi
        elif [[ $text =~ ^(divide\ -v\ [a-z_]+\ [^#]*[^#[:blank:]])[[:blank:]]+#\ ([a-z_]+)=\'(.*)\'$ ]]; then
            found=1 checked=$((checked + 1))
            expected=${BASH_REMATCH[3]}
            run "${builtin%/*}" "enable -f divide divide && ${BASH_REMATCH[1]} && printf %s \"\$${BASH_REMATCH[2]}\""
            [[ $status == 0 && $output == "$expected" ]] ||
                fail "${BASH_REMATCH[1]} set ${BASH_REMATCH[2]} to \"$output\" (status $status), not \"$expected\" $errors"
        fi
    done < <(code_lines "$document")
    ((found)) || line=0 fail "no bash lines for the builtin found"
done
((failures == 0)) || { echo "$failures of $checked bash lines are wrong" >&2; exit 1; }
echo "all $checked bash lines for the builtin in ${documents[*]##*/} do what they say"
