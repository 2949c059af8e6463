#!/usr/bin/env bash
# Builds the Debian package from the build tree and runs lintian on it: a
# packager must find no error and no warning.
set -euo pipefail
build="$(realpath "$1")"
command -v lintian >/dev/null || { echo "lintian missing: skipped"; exit 77; }
command -v cpack >/dev/null || { echo "cpack missing: skipped"; exit 77; }
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
(cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work" >/dev/null)
deb="$(ls "$work"/zelk_*.deb)"
report="$(lintian --allow-root "$deb" 2>&1 || true)"
echo "$report"
if grep -E '^(E|W):' <<<"$report"; then
    exit 1
fi
echo "lintian: no error and no warning"
