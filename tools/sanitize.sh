#!/usr/bin/env bash
# Builds the program and its tests with AddressSanitizer (leaks included) and
# UndefinedBehaviorSanitizer in a build folder of their own and runs every test there.
# A full build of its own, and slow: it is not part of .ci/run.
# Usage: tools/sanitize.sh [ctest arguments, e.g. -R tst_photos]
#   HNX_SANITIZE_BUILD  the build folder (default: build-asan beside build)
#   JOBS                parallel compile and test jobs (default: 4)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${HNX_SANITIZE_BUILD:-$root/build-asan}
jobs=${JOBS:-4}

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DHNX_SANITIZE_ADDRESS=ON -DHNX_SANITIZE_UNDEFINED=ON >/dev/null
cmake --build "$build" -j"$jobs"
cd "$build"
ctest --output-on-failure -j"$jobs" "$@"
