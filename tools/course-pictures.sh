#!/usr/bin/env bash
# The pictures of the help's short course (data/Help/<language>/images/kurs-*.png), taken from
# the program itself (build/tools/hnxcourseshots) on a virtual screen, once for each language of
# the help, each with a private home folder. Run it again when a window of the course changes.
# Usage: tools/course-pictures.sh [build folder]      (default: build)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
[ -x "$build/tools/hnxcourseshots" ] || cmake --build "$build" -j4 --target hnxcourseshots
# The language setting's codes: German, English, Spanish.
for pair in de:42 en:31 es:111; do
    lang=${pair%%:*}
    home=$(mktemp -d)
    mkdir -p "$home/runtime" "$home/.config/Velquist - Software" && chmod 700 "$home/runtime"
    printf '[General]\nlanguage=%s\n' "${pair##*:}" >"$home/.config/Velquist - Software/Merkfolio.conf"
    HOME=$home XDG_CONFIG_HOME=$home/.config XDG_DATA_HOME=$home/.local/share XDG_RUNTIME_DIR=$home/runtime \
        LANG=de_DE.UTF-8 LANGUAGE=de \
        xvfb-run -a -s "-screen 0 1280x800x24" "$build/tools/hnxcourseshots" "$root/data/Help/$lang/images"
    rm -rf "$home"
done
ls -l "$root"/data/Help/*/images
