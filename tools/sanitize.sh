#!/usr/bin/env bash
# Builds the program, its tests and benchmarks with AddressSanitizer (leaks included) and
# UndefinedBehaviorSanitizer in a build folder of their own and runs every test there.
# A full build of its own, and slow: it is not part of .ci/run.
# Usage: tools/sanitize.sh [ctest arguments, e.g. -R tst_photos]
#   HNX_SANITIZE_BUILD  the build folder (default: build-asan beside build)
#   JOBS                parallel compile and test jobs (default: 3)
#   TIMEOUT_FACTOR      how many times the normal time limit a test gets (default: 6; on a
#                       busy machine the slowest window tests need that much)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${HNX_SANITIZE_BUILD:-$root/build-asan}
jobs=${JOBS:-3}
factor=${TIMEOUT_FACTOR:-6}

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DHNX_SANITIZE_ADDRESS=ON -DHNX_SANITIZE_UNDEFINED=ON \
      -DHNX_SANITIZE_TIMEOUT_FACTOR="$factor" >/dev/null
# The test programs are not part of the default target.
cmake --build "$build" -j"$jobs" --target all hnx_tests
cd "$build"
exec "$root/tools/ctest-noskip.sh" "$jobs" "$@"
