#!/usr/bin/env bash
# Builds with AddressSanitizer (leaks included) and UndefinedBehaviorSanitizer in a build folder of
# their own and runs tests there.
# Usage: tools/sanitize.sh [--readers] [ctest arguments, e.g. -R tst_photos]
#   without --readers   the program, every test and benchmark, and every test run: a full build of
#                       its own, and slow; not part of .ci/run
#   --readers           only the test programs of the readers of files that come from outside
#                       (pictures, exchange files, address files) and the libraries they need;
#                       tools/test.sh runs this after the suite
#   HNX_SANITIZE_BUILD  the build folder (default: build-asan beside build, with --readers
#                       build-readers-asan)
#   JOBS                parallel compile and test jobs (default: 3)
#   TIMEOUT_FACTOR      how many times the normal time limit a test gets (default: 6; on a
#                       busy machine the slowest window tests need that much)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
readers=0
if [ "${1:-}" = --readers ]; then
    readers=1
    shift
fi
# Pictures added to a diary, exchange files imported (their pictures too), address files read.
reader_tests=(tst_photos tst_reportimport tst_addressfile)
if [ "$readers" -eq 1 ]; then
    build=${HNX_SANITIZE_BUILD:-$root/build-readers-asan}
else
    build=${HNX_SANITIZE_BUILD:-$root/build-asan}
fi
jobs=${JOBS:-3}
factor=${TIMEOUT_FACTOR:-6}

# The readers' pass runs in every test run: it is built at -O1 with line tables only, which the
# sanitizers' reports need, for about half the compile time of full debug information.
flags=()
if [ "$readers" -eq 1 ]; then
    flags=(-DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG")
fi
generator=()
[ -f "$build/CMakeCache.txt" ] || ! command -v ninja >/dev/null || generator=(-G Ninja)
cmake -S "$root" -B "$build" "${generator[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo "${flags[@]}" \
      -DHNX_SANITIZE_ADDRESS=ON -DHNX_SANITIZE_UNDEFINED=ON \
      -DHNX_SANITIZE_TIMEOUT_FACTOR="$factor" >/dev/null
cd "$build"
if [ "$readers" -eq 1 ]; then
    # Reads and writes past a buffer and undefined behaviour are what this pass is for; leaks are
    # the full build's. LeakSanitizer cannot stop the threads of a test that entered a user
    # namespace of its own (a full disk), and would fail that test at its end.
    export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0}
    source "$root/tools/steptime.sh"
    steptime "the readers' sanitizer build" cmake --build . -j"$jobs" --target "${reader_tests[@]}"
    pattern="^($(IFS='|'; echo "${reader_tests[*]}"))\$"
    exec "$root/tools/ctest-noskip.sh" "$jobs" -R "$pattern" "$@"
fi
# The test programs are not part of the default target.
cmake --build . -j"$jobs" --target all hnx_tests
exec "$root/tools/ctest-noskip.sh" "$jobs" "$@"
