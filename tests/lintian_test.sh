#!/usr/bin/env bash
# Builds the Debian package from the build tree and runs lintian on it, pedantic
# and with its informational tags: a packager must find nothing at all. The
# tree is installed first and the package made from that, because cpack on the
# build tree would rebuild whatever is out of date while other tests run its
# programs.
set -euo pipefail
build="$(realpath "$1")"
source "$(dirname "$0")/staged_install.sh"
command -v lintian >/dev/null || { echo "lintian missing: skipped"; exit 77; }
command -v cpack >/dev/null || { echo "cpack missing: skipped"; exit 77; }
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
stage="$work/stage"
stage_install "$build" "$stage"
(cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work" \
    -D CPACK_INSTALL_CMAKE_PROJECTS= -D "CPACK_INSTALLED_DIRECTORIES=$stage;/" >/dev/null)
deb="$(ls "$work"/zelk_*.deb)"
report="$(lintian --allow-root --pedantic -I "$deb" 2>&1 || true)"
echo "$report"
if grep -E '^[EWIPX]:' <<<"$report"; then
    exit 1
fi
echo "lintian: no tag at all, pedantic and informational included"
