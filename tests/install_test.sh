#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks what a desktop expects.
set -euo pipefail
build="$1"
prefix="$(mktemp -d)"
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

fail() { echo "$1"; exit 1; }
[ -x "$prefix/bin/zelk" ] || fail "bin/zelk missing"
desktop="$prefix/share/applications/zelk.desktop"
[ -f "$desktop" ] || fail "desktop entry missing"
grep -q '^Categories=Game;BlocksGame;$' "$desktop" || fail "desktop entry lacks its categories"
for size in 16 32 48 64 128 256; do
    icon="$prefix/share/icons/hicolor/${size}x${size}/apps/zelk.png"
    [ -f "$icon" ] || fail "icon $size missing"
    if command -v identify >/dev/null; then
        [ "$(identify -format '%wx%h' "$icon")" = "${size}x${size}" ] || fail "icon $size has the wrong size"
    fi
done
if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$desktop"
fi
echo "installed tree complete"
