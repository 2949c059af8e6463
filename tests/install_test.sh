#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks what a desktop and a
# packager expect to find there.
# usage: install_test.sh BUILD_DIR APP_ID ICON_SIZE...
set -euo pipefail
# A check whose tool is missing is not passed by leaving it out.
for tool in identify desktop-file-validate groff appstreamcli; do
    command -v "$tool" >/dev/null || { echo "missing $tool: skipped"; exit 77; }
done
build="$1"
app_id="$2"
shift 2
prefix="$(mktemp -d)"
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

fail() { echo "$1"; exit 1; }
[ -x "$prefix/games/zelk" ] || fail "games/zelk missing"
[ ! -e "$prefix/bin/zelk" ] || fail "the game is in bin as well as in games"
desktop="$prefix/share/applications/zelk.desktop"
[ -f "$desktop" ] || fail "desktop entry missing"
grep -q '^Categories=Game;BlocksGame;$' "$desktop" || fail "desktop entry lacks its categories"
for size in "$@"; do
    icon="$prefix/share/icons/hicolor/${size}x${size}/apps/zelk.png"
    [ -f "$icon" ] || fail "icon $size missing"
    [ "$(identify -format '%wx%h' "$icon")" = "${size}x${size}" ] || fail "icon $size has the wrong size"
done
desktop-file-validate "$desktop"

man="$prefix/share/man/man6/zelk.6.gz"
[ -f "$man" ] || fail "manual page missing"
for section in NAME SYNOPSIS DESCRIPTION KEYS OPTIONS FILES "SEE ALSO"; do
    zcat "$man" | grep -q "^\.SH $section" || fail "manual page lacks $section"
done
warnings="$(zcat "$man" | LC_ALL=C.UTF-8 groff -man -Tutf8 -ww -z 2>&1)"
[ -z "$warnings" ] || fail "manual page: $warnings"

doc="$prefix/share/doc/zelk"
grep -q '^License: GPL-3.0-or-later$' "$doc/copyright" || fail "copyright file lacks the licence"
zcat "$doc/changelog.gz" | head -1 | grep -q '^zelk (' || fail "changelog missing or not a changelog"

metainfo="$prefix/share/metainfo/$app_id.metainfo.xml"
[ -f "$metainfo" ] || fail "metainfo missing"
grep -q '<launchable type="desktop-id">zelk.desktop</launchable>' "$metainfo" ||
    fail "metainfo does not name the desktop entry"
report="$(appstreamcli validate --no-net "$metainfo")" || fail "metainfo: $report"
if grep -E '^(E|W):' <<<"$report"; then fail "metainfo has errors or warnings"; fi
echo "installed tree complete"
