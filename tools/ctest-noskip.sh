#!/usr/bin/env bash
# Runs ctest in the current build folder and fails also when a test function was skipped: every
# environment the suite needs can be had here, so a skip would hide a check (and, under the
# sanitizers, its path).
# Usage (from a build folder): tools/ctest-noskip.sh <jobs> [ctest arguments]
set -uo pipefail
jobs=$1
shift
status=0
# A pattern that matches no test must not pass as a green run.
ctest --output-on-failure --no-tests=error -j"$jobs" "$@" || status=$?
# ctest keeps every test's whole output here, also of those that passed.
skips=$(grep -E '^SKIP +:' Testing/Temporary/LastTest.log || true)
if [ -n "$skips" ]; then
    echo "Test functions that were skipped:"
    echo "$skips"
    status=1
fi
exit "$status"
