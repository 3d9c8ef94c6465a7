#!/usr/bin/env bash
# The cross presets are what packaging/architectures says: what
# scripts/generate-presets would write is what cmake/presets holds.
#   presets_current_test.sh SOURCE
set -euo pipefail
source=$1
if ! "$source/scripts/generate-presets" --print | diff -u "$source/cmake/presets/architectures.json" -; then
    echo "cmake/presets/architectures.json is not what packaging/architectures says: run scripts/generate-presets" >&2
    exit 1
fi
