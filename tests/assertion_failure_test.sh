#!/usr/bin/env bash
# A failed libstdc++ assertion in a program over musl: one line on
# standard error that says where, then the program aborts. (Under an
# emulator, the lines after it are the emulator's own.)
#   assertion_failure_test.sh [EMULATOR WORDS...] CHECK_PROGRAM
set -euo pipefail
status=0
message=$("$@" 2>&1 >/dev/null) || status=$?
((status == 128 + 6)) || { echo "exit status $status, not SIGABRT's; standard error: $message" >&2; exit 1; }
(($# > 1)) || [[ $message != *$'\n'* ]] || { echo "more than one line on standard error: $message" >&2; exit 1; }
first=${message%%$'\n'*}
[[ $first =~ ^divide:\ [^:]+:[0-9]+:\ .+:\ assertion\ \'.+\'\ failed$ ]] ||
    { echo "standard error does not begin with a line that says where: $message" >&2; exit 1; }
echo "aborted, saying: $first"
