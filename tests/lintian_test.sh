#!/usr/bin/env bash
# Builds the Debian package from the build tree and runs lintian on it: a
# packager must find no error and no warning. The tree is installed first and
# the package made from that, because cpack on the build tree would rebuild
# whatever is out of date while other tests run its programs.
set -euo pipefail
build="$(realpath "$1")"
command -v lintian >/dev/null || { echo "lintian missing: skipped"; exit 77; }
command -v cpack >/dev/null || { echo "cpack missing: skipped"; exit 77; }
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
stage="$work/stage"
prefix="$(sed -n 's/^set(CPACK_PACKAGING_INSTALL_PREFIX "\(.*\)")$/\1/p' "$build/CPackConfig.cmake")"
DESTDIR="$stage" cmake --install "$build" --prefix "$prefix" --strip >/dev/null
(cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work" \
    -D CPACK_INSTALL_CMAKE_PROJECTS= -D "CPACK_INSTALLED_DIRECTORIES=$stage;/" >/dev/null)
deb="$(ls "$work"/zelk_*.deb)"
report="$(lintian --allow-root "$deb" 2>&1 || true)"
echo "$report"
if grep -E '^(E|W):' <<<"$report"; then
    exit 1
fi
echo "lintian: no error and no warning"
