#!/usr/bin/env bash
# Installs the Debian packages Merkfolio needs (only those missing), then configures and builds.
# Usage: tools/setup.sh [build-dir]     (default: build)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}

mapfile -t pkgs < <(grep -v '^\s*#' "$root/tools/packages.txt" | sed '/^\s*$/d')
missing=()
for p in "${pkgs[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
# Another installation (an update in the background, a second terminal) may hold the package
# manager's lock: apt-get waits for it up to this many seconds, and so does a retry here where
# apt-get gives up at once (the package lists' lock) before the set-up stops and says what to do.
lock_wait=${HNX_APT_LOCK_WAIT:-600}
lock_retry=${HNX_APT_LOCK_RETRY:-10}
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"

apt_get() {
    local deadline=$((SECONDS + lock_wait)) said="" log status
    log=$(mktemp)
    while :; do
        status=0
        # Its errors shown as they come and kept to be read.
        { $sudo env LC_ALL=C DEBIAN_FRONTEND=noninteractive \
            apt-get -o DPkg::Lock::Timeout="$lock_wait" "$@" 2>&1 1>&3 3>&- | tee "$log" >&2; } 3>&1 || status=$?
        if [ "$status" -eq 0 ] || ! grep -q 'Could not get lock' "$log"; then
            rm -f "$log"
            return "$status"
        fi
        if [ "$SECONDS" -ge "$deadline" ]; then
            rm -f "$log"
            cat >&2 <<MSG

The set-up could not install the packages it needs: another installation still holds the
package manager's lock after ${lock_wait} seconds of waiting (the lines above name its process).
Let that installation finish, then run the same command again (tools/run.sh or tools/test.sh).
To wait longer, set HNX_APT_LOCK_WAIT to the seconds to wait, for instance
    HNX_APT_LOCK_WAIT=1800 tools/run.sh
or install the packages yourself once the other installation is done:
    ${sudo:+sudo }apt-get install --no-install-recommends ${missing[*]}
MSG
            return 100
        fi
        if [ -z "$said" ]; then
            echo "Another installation holds the package manager's lock; waiting for it to finish" \
                "(up to ${lock_wait} seconds in all)..." >&2
            said=yes
        fi
        sleep "$lock_retry"
    done
}

if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    echo "(Where another installation holds the package manager's lock, the set-up waits up to" \
        "${lock_wait} seconds for it.)"
    apt_get update -qq
    apt_get install -y -qq --no-install-recommends "${missing[@]}"
fi

# Ninja (installed above) for a new build folder: it starts the compilers with a fraction of the work
# make spends on its own between them. A folder made with make keeps it.
generator=()
[ -f "$build/CMakeCache.txt" ] || ! command -v ninja >/dev/null || generator=(-G Ninja)
cmake -S "$root" -B "$build" "${generator[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j"$(nproc)"
