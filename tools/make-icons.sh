#!/usr/bin/env bash
# Development tool, not part of the build: renders the program's icons from Debian's Breeze icon
# theme (package breeze-icon-theme, LGPL) and draws the program icon, the splash picture and the
# sketch editor's tool icons into src/resources/HNXMainWindow/Resources. Run it after changing
# tools/icons/breeze-map.txt or tools/icons/artwork.cpp, look at the results and commit the
# PNG/JPG files.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=$root/src/resources/HNXMainWindow/Resources
theme=${BREEZE_DIR:-/usr/share/icons/breeze}
size=${ICON_SIZE:-32}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The sketch tool icons are drawn from the canvas's own shapes and symbol map.
g++ -std=c++17 -fPIC -O1 -I"$root/src/media" "$root/tools/icons/artwork.cpp" "$root/src/media/hnxsketchshapes.cpp" \
    "$root/src/media/hnxsketchsymbols.cpp" -o "$work/artwork" $(pkg-config --cflags --libs Qt5Svg Qt5Gui)
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$work
mkdir -p "$out"
grep -v '^\s*#' "$root/tools/icons/breeze-map.txt" | sed '/^\s*$/d' | while read -r name source; do
    "$work/artwork" svg "$theme/$source.svg" "$out/$name" "$size"
    convert "$out/$name" -strip "$out/$name" # no time stamps: re-running gives the same files
done
"$work/artwork" appicon "$out/icon-programm.png" 64
convert "$out/icon-programm.png" -strip "$out/icon-programm.png"
"$work/artwork" splash "$out/splash.jpg"
"$work/artwork" sketchicons "$out" "$size"
for f in "$out"/icon-fotoeditor-*.png "$out"/icon-texteditor-*.png; do
    convert "$f" -strip "$f"
done
# The resource list names every file of the folder that no other resource list of the program
# names already (the editing widgets keep their own list).
qrc=$root/src/resources/hnxmainwindow.qrc
others=$(find "$root/src/resources" -maxdepth 1 -name '*.qrc' ! -name hnxmainwindow.qrc -exec cat {} + |
    sed -n 's#.*<file>\(.*\)</file>.*#\1#p')
{
    echo '<RCC>'
    echo '    <qresource prefix="/">'
    (cd "$root/src/resources" && find HNXMainWindow/Resources -type f | LC_ALL=C sort) | while read -r f; do
        grep -qxF "$f" <<<"$others" || echo "        <file>$f</file>"
    done
    echo '    </qresource>'
    echo '</RCC>'
} >"$qrc"
echo "Icons written to $out, resource list $qrc"
