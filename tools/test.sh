#!/usr/bin/env bash
# Sets up, builds and runs every test; a skipped test function fails the run as well (see
# tools/ctest-noskip.sh). Run as root, it also runs the cases whose set-up differs for an
# ordinary user as such a user (tools/test-unprivileged.sh); then the tests of the readers of
# outside files under AddressSanitizer and UndefinedBehaviorSanitizer (tools/sanitize.sh --readers).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
# Each step's wall and CPU time goes to the log ("time: ..."; tools/measure-ci.sh sums them up).
source "$root/tools/steptime.sh"
steptime "set-up and the program's build" "$root/tools/setup.sh" "$root/build"
# The test programs and benchmarks are not part of the program's own build.
steptime "the test programs' build" cmake --build "$root/build" -j"$(nproc)" --target hnx_tests
cd "$root/build"
status=0
steptime "the tests" "$root/tools/ctest-noskip.sh" "$(nproc)" "$@" || status=$?
# Only for the whole suite; a run of chosen tests stays that.
if [ $# -eq 0 ]; then
    if [ "$(id -u)" -eq 0 ]; then
        steptime "the cases as an ordinary user" "$root/tools/test-unprivileged.sh" || status=1
    fi
    # The readers of files from outside once more under the sanitizers, in a small build of their
    # own: a read or write past a buffer that the decoders would pass over fails there.
    JOBS=$(nproc) steptime "the readers under the sanitizers" "$root/tools/sanitize.sh" --readers || status=1
fi
exit "$status"
