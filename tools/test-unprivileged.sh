#!/usr/bin/env bash
# Run as root from a build folder: runs again, as an ordinary user, the test cases whose set-up
# differs for one (a full disk, a read-only folder, an undeletable file: mounts in a user
# namespace of the case's own, file modes), so that the suite keeps passing for any user.
# The cases are found in the test sources: the test functions that call
# hnxtest::inOwnMountNamespace(), makeReadOnly(), NoPrivileges or hnxtest::runsAsRoot() (what
# they prove, root's capabilities would hold for root by other means).
# The user is HNX_TEST_USER (default hnxtest), made with useradd when missing.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(pwd)
user=${HNX_TEST_USER:-hnxtest}
if [ "$(id -u)" -ne 0 ]; then
    echo "test-unprivileged: not root; the suite itself ran as an ordinary user"
    exit 0
fi
id "$user" >/dev/null 2>&1 || useradd --system --user-group --no-create-home --shell /usr/sbin/nologin "$user"

# "<program> <function>" per case.
cases=$(python3 - "$root/tests" <<'PY'
import os, re, sys
marker = re.compile(r'inOwnMountNamespace\(\)|\bmakeReadOnly\(|\bNoPrivileges\s+\w+|\brunsAsRoot\(\)')
function = re.compile(r'^\s*void\s+(?:\w+::)?(\w+)\(\)\s*$')
for folder, _, names in os.walk(sys.argv[1]):
    for name in sorted(names):
        if not (name.startswith('tst_') and name.endswith('.cpp')):
            continue
        current, found = None, []
        for line in open(os.path.join(folder, name), encoding='utf-8'):
            m = function.match(line)
            if m:
                current = m.group(1)
            elif current and marker.search(line) and not line.lstrip().startswith('//') \
                    and current not in found and not current.endswith('_data'):
                found.append(current)
        for f in found:
            print(name[:-4], f)
PY
)
[ -n "$cases" ] || { echo "test-unprivileged: no cases found"; exit 1; }

# The user gets a readable copy of what the cases need, in the build's own layout, so that the
# programs find their libraries beside them ($ORIGIN/../lib) and nothing in the original tree,
# which may lie in a folder only root can read: the test programs with the helpers beside them,
# the program, its libraries and the folders beside it (dictionaries, sample diaries, plugins,
# ...) and the sources (fixtures, schema files).
work=$(mktemp -d /tmp/hnx-unprivileged-XXXXXX)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/build/tests" "$work/home" "$work/tmp" "$work/source"
programs=$(echo "$cases" | cut -d' ' -f1 | sort -u)
for p in $programs; do cp "$build/tests/$p" "$work/build/tests/"; done
find "$build/tests" -maxdepth 1 -type f -perm -u+x ! -name 'tst_*' -exec cp {} "$work/build/tests/" \;
# Every folder of the build but CMake's own and those of the objects and test programs.
for folder in "$build"/*/; do
    case "$(basename "$folder")" in
        CMakeFiles | Testing | src | tests | bench) ;;
        *) cp -a "$folder" "$work/build/" ;;
    esac
done
if git -C "$root" rev-parse --git-dir >/dev/null 2>&1; then
    # Tracked files and new ones not yet added (but not ignored ones such as build folders).
    (cd "$root" && git ls-files -z --cached --others --exclude-standard | xargs -0 cp --parents -t "$work/source")
else
    cp -a "$root/tests" "$root/src" "$root/data" "$root/translations" "$root/cmake" "$work/source/"
fi
chown -R "$user:" "$work"

status=0
while read -r program function; do
    echo "== as $user: $program $function"
    failed=0
    output=$(cd "$work/tmp" && timeout 900 setpriv --reuid="$user" --regid="$user" --init-groups \
        env -i PATH="$PATH" HOME="$work/home" TMPDIR="$work/tmp" USER="$user" LOGNAME="$user" \
        QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8 HNX_BIN_DIR="$work/build/bin" HNX_SOURCE_DIR="$work/source" \
        QTEST_FUNCTION_TIMEOUT=900000 "$work/build/tests/$program" "$function" 2>&1) || failed=1
    if echo "$output" | grep -qE '^(FAIL!|SKIP) '; then failed=1; fi
    if [ "$failed" -eq 0 ] && ! echo "$output" | grep -qE "^PASS +: .*::$function\("; then failed=1; fi
    if [ "$failed" -ne 0 ]; then
        # All of it: a program that did not start says why only here (a library not found, say).
        status=1
        echo "$output"
        echo "== FAILED as $user: $program $function"
    else
        echo "$output" | grep -E '^PASS +: .*::'"$function"'\(' || true
    fi
done <<< "$cases"
[ "$status" -eq 0 ] && echo "test-unprivileged: every case passed as $user" || echo "test-unprivileged: FAILED"
exit "$status"
