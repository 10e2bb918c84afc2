#!/usr/bin/env bash
# Measures what .ci/run costs on a two-core machine from a cold start: clones the committed sources
# into a temporary folder, runs .ci/run there pinned to two cores (taskset, so that nproc says 2 and
# the build and ctest run two jobs) with an empty compiler cache, and prints the wall time and the
# CPU time (user + sys of the whole run, every process it waited for included) in all and per step.
# CI's limit is 90 minutes; its run must stay within 5,400 CPU seconds, which is about 45 minutes
# on a quiet two-core machine. On a busy machine the wall time says little, the CPU time still
# tells. Run it as CI runs (as root, so that the cases as an ordinary user run too).
# Usage: tools/measure-ci.sh [revision]     (default: HEAD; uncommitted changes are not measured)
#   HNX_MEASURE_CPUS   the cores to pin the run to (default: 0,1)
#   HNX_MEASURE_KEEP   1 keeps the clone, its build and its log (the folder is printed)
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
revision=${1:-HEAD}
cpus=${HNX_MEASURE_CPUS:-0,1}
work=$(mktemp -d /tmp/hnx-measure-XXXXXX)
if [ "${HNX_MEASURE_KEEP:-0}" != 1 ]; then
    trap 'rm -rf "$work"' EXIT
fi
git clone -q --no-hardlinks "$root" "$work/clone" && git -C "$work/clone" checkout -q --detach "$revision" || exit 1
echo "measure-ci: $(git -C "$work/clone" log -1 --format='%h %s' | cut -c1-100)"
echo "measure-ci: .ci/run in $work/clone on cores $cpus, compiler cache empty in $work/ccache"

source "$root/tools/steptime.sh"
# Only the compiler cache is new; the rest of the environment is the caller's, as CI's is.
steptime "the whole run" env CI=true CCACHE_DIR="$work/ccache" taskset -c "$cpus" bash "$work/clone/.ci/run" \
    </dev/null 2>&1 | tee "$work/run.log"
status=${PIPESTATUS[0]}
# steptime printed into the pipe: the log holds every step's line and the whole run's.
echo
echo "measure-ci: on cores $cpus (nproc said $(taskset -c "$cpus" nproc)), exit status $status"
grep '^time: ' "$work/run.log"
total=$(sed -n 's/^time: the whole run: .* s wall, \([0-9]*\) CPU-s.*/\1/p' "$work/run.log")
if [ -n "$total" ]; then
    echo "measure-ci: $total CPU seconds of 5400 allowed ($((total * 100 / 5400)) %)"
fi
[ "${HNX_MEASURE_KEEP:-0}" = 1 ] && echo "measure-ci: kept $work"
exit "$status"
