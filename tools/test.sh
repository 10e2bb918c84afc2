#!/usr/bin/env bash
# Sets up, builds and runs every test. A skipped test function fails the run as well: every
# environment the suite needs can be had here (as root), so a skip would hide a check.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/setup.sh" "$root/build"
# The test programs and benchmarks are not part of the program's own build.
cmake --build "$root/build" -j"$(nproc)" --target hnx_tests
cd "$root/build"
status=0
ctest --output-on-failure -j"$(nproc)" "$@" || status=$?
# ctest keeps every test's whole output here, also of those that passed.
skips=$(grep -E '^SKIP +:' Testing/Temporary/LastTest.log || true)
if [ -n "$skips" ]; then
    echo "Test functions that were skipped:"
    echo "$skips"
    status=1
fi
exit "$status"
