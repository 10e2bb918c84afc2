#!/usr/bin/env bash
# Sets up, builds and runs every test; a skipped test function fails the run as well (see
# tools/ctest-noskip.sh).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/setup.sh" "$root/build"
# The test programs and benchmarks are not part of the program's own build.
cmake --build "$root/build" -j"$(nproc)" --target hnx_tests
cd "$root/build"
exec "$root/tools/ctest-noskip.sh" "$(nproc)" "$@"
