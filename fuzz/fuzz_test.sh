#!/bin/sh
# Runs the fuzzer for DIVIDE_FUZZ_SECONDS (60 unless set), read when the
# test starts. The test's time limit was made for the seconds of the
# configure: a longer run is refused at once, with the way to configure
# for it.
#   fuzz_test.sh CONFIGURED_SECONDS FUZZER ARGUMENTS...
configured=$1
shift
seconds=${DIVIDE_FUZZ_SECONDS:-60}
if [ "$seconds" -gt "$configured" ]; then
  echo "DIVIDE_FUZZ_SECONDS=$seconds is past this build's time limit, made for $configured s: configure with it set (DIVIDE_FUZZ_SECONDS=$seconds cmake --preset fuzz)" >&2
  exit 1
fi
fuzzer=$1
shift
exec "$fuzzer" -max_total_time="$seconds" "$@"
