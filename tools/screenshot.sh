#!/usr/bin/env bash
# Pictures of the running program for a look by eye: the splash screen and the main window of
# build/bin/hnx as started by a user, then (through build/tools/hnxshot) every menu opened and
# the settings dialogs. Runs on a virtual screen (Xvfb) with a private home folder, German.
# Usage: [HNX_LANGUAGE=<code>] [HNX_SCREEN=<w>x<h>] tools/screenshot.sh [output folder]
#        (default folder build/screenshots, default screen 1280x800)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-$root/build/screenshots}
[ -x "$root/build/bin/hnx" ] && [ -x "$root/build/tools/hnxshot" ] || "$root/tools/setup.sh" "$root/build"
mkdir -p "$out"
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
mkdir -p "$home/runtime" && chmod 700 "$home/runtime"
export HOME=$home XDG_CONFIG_HOME=$home/.config XDG_DATA_HOME=$home/.local/share XDG_RUNTIME_DIR=$home/runtime
export LANG=de_DE.UTF-8 LANGUAGE=de
# HNX_LANGUAGE=31 (English) or 111 (Spanish), for instance, shows the program in that language.
if [ -n "${HNX_LANGUAGE:-}" ]; then
    mkdir -p "$home/.config/Velquist - Software"
    printf '[General]\nlanguage=%s\n' "$HNX_LANGUAGE" >"$home/.config/Velquist - Software/Merkfolio.conf"
fi
# HNX_SCREEN=1024x768 shows the program on a small screen.
screen="-screen 0 ${HNX_SCREEN:-1280x800}x24"

# The program as the user starts it: the splash after a second, the window once it has gone.
xvfb-run -a -s "$screen" bash -c '
    "$1/build/bin/hnx" & pid=$!
    sleep 1.5; import -window root "$2/splash.png"
    sleep 4;   import -window root "$2/program.png"
    kill $pid; wait $pid 2>/dev/null || true
' _ "$root" "$out"

xvfb-run -a -s "$screen" "$root/build/tools/hnxshot" "$out"
ls "$out"
