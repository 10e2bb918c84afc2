#!/usr/bin/env bash
# Sets up, builds and starts Merkfolio. Extra arguments go to the program (a diary to open).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/setup.sh" "$root/build"
if [ -x "$root/build/bin/hnx" ]; then
    exec "$root/build/bin/hnx" "$@"
fi
echo "The program hnx is not built yet." >&2
exit 1
