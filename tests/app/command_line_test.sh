#!/usr/bin/env bash
# The command line as a terminal user meets it, with no display at all.
# usage: command_line_test.sh ZELK VERSION
set -uo pipefail
zelk="$(realpath "$1")"
version="$2"
work="$(mktemp -d)"
trap 'kill "${game_pid:-}" 2>/dev/null; rm -rf "$work"' EXIT
cd "$work"
no_display=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM)
failures=0
checks=0

# arguments | expected status | pattern expected on stdout | pattern on stderr
check() {
    local args="$1" status="$2" out="$3" err="$4"
    # shellcheck disable=SC2086
    "${no_display[@]}" "$zelk" $args >"$work/out" 2>"$work/err" </dev/null
    local got=$?
    local problem=""
    checks=$((checks + 1))
    [ "$got" -eq "$status" ] || problem="status $got, not $status"
    [ -z "$out" ] || grep -qE "$out" "$work/out" || problem="$problem; stdout lacks /$out/"
    [ -z "$err" ] || grep -qE "$err" "$work/err" || problem="$problem; stderr lacks /$err/"
    if [ -n "$err" ] && [ "$(wc -l <"$work/err")" -ne 1 ]; then
        problem="$problem; the error is not one line"
    fi
    if [ -n "$problem" ]; then
        echo "FAIL zelk $args: $problem"
        sed 's/^/  | /' "$work/out" "$work/err"
        failures=$((failures + 1))
    else
        echo "ok   zelk $args"
    fi
}

check "--help" 0 "^Usage: zelk" ""
check "--help" 0 "^A falling-block puzzle game\.\$" ""
check "-h" 0 "--version" ""
check "--version" 0 "^zelk $version\$" ""
check "--frobnicate" 2 "" "^zelk: Unknown option 'frobnicate'"
check "stray" 2 "" "^zelk: unexpected argument 'stray'"
check "" 1 "" "^zelk: no display found"
# Qt's options take their values: neither is read as an argument of ours.
# Every option the parser knows as taking a value, and every one that takes
# none (which must not swallow the --version after it).
for option in platform platformpluginpath platformtheme plugin qmljsdebugger qwindowgeometry \
    qwindowicon qwindowtitle session display geometry style stylesheet; do
    check "-$option value --version" 0 "^zelk $version\$" ""
done
for option in reverse widgetcount nograb; do
    check "-$option --version" 0 "^zelk $version\$" ""
done
check "-style fusion -display :99 --version" 0 "^zelk $version\$" ""
check "-platform" 2 "" "^zelk: Missing value after '-platform'"

# Qt's own option is enough to start without any display variable: the game
# creates its score file at start-up, which is what we wait for.
"${no_display[@]}" "$zelk" -platform offscreen >"$work/out" 2>"$work/err" </dev/null &
game_pid=$!
checks=$((checks + 1))
for _ in $(seq 200); do
    [ -f "$work/zelk.dat" ] && break
    kill -0 "$game_pid" 2>/dev/null || break
    sleep 0.05
done
if [ -f "$work/zelk.dat" ] && kill -0 "$game_pid" 2>/dev/null; then
    echo "ok   zelk -platform offscreen"
else
    echo "FAIL zelk -platform offscreen did not start"
    cat "$work/err"
    failures=$((failures + 1))
fi

echo "$((checks - failures)) passed, $failures failed"
[ "$failures" -eq 0 ]
