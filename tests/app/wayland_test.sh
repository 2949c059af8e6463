#!/usr/bin/env bash
# Runs the window-system tests as a native Wayland client under weston's
# headless back end: the game starts, plays from the keyboard, and a minimise
# from the window's own title bar pauses it.
# usage: wayland_test.sh APP_TESTS
set -uo pipefail
app_tests="$(realpath "$1")"
command -v weston >/dev/null || { echo "weston missing: skipped"; exit 77; }
runtime="$(mktemp -d)"
chmod 700 "$runtime"
trap 'kill "${weston_pid:-}" 2>/dev/null; wait 2>/dev/null; rm -rf "$runtime"' EXIT
socket="zelk-test-$$"
XDG_RUNTIME_DIR="$runtime" weston --backend=headless-backend.so --socket="$socket" \
    --idle-time=0 >"$runtime/weston.log" 2>&1 &
weston_pid=$!
for _ in $(seq 100); do
    [ -S "$runtime/$socket" ] && break
    kill -0 "$weston_pid" 2>/dev/null || break
    sleep 0.1
done
if [ ! -S "$runtime/$socket" ]; then
    echo "the compositor could not start: skipped"
    cat "$runtime/weston.log"
    exit 77
fi
XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland \
    ZELK_EXPECT_PLATFORM=wayland \
    "$app_tests" --gtest_filter='WindowSystem.*:*MinimisingPauses*'
