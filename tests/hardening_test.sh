#!/usr/bin/env bash
# The program as shipped is hardened as a distribution hardens every package:
# hardening-check finds no protection missing in the installed, stripped
# program. Control-flow protection is marked only when every object linked in
# carries it: with the system's C start files unmarked the program must say
# "no", since a forced mark would claim what the start files lack. Stack-clash probes show in the code only where a frame is large or
# of variable size, which none of ours is, so every unit compiled here must
# also record the protections among its compiler switches.
# usage: hardening_test.sh BUILD_DIR
set -euo pipefail
build="$(realpath "$1")"
source "$(dirname "$0")/staged_install.sh"
command -v hardening-check >/dev/null || { echo "hardening-check missing: skipped"; exit 77; }
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
stage_install "$build" "$work/stage"

report="$(hardening-check "$staged_prefix/games/zelk" || true)"
echo "$report"

# The start files every program is linked with, and whether they carry the
# x86 control-flow marks (IBT and SHSTK).
start_files_marked=yes
for object in Scrt1.o crti.o crtn.o; do
    notes="$(readelf -n "$(${CXX:-c++} -print-file-name="$object")" 2>/dev/null || true)"
    if ! grep -q 'IBT' <<<"$notes" || ! grep -q 'SHSTK' <<<"$notes"; then
        start_files_marked=no
    fi
done
cfi="$(grep -E 'Control flow integrity:' <<<"$report" | sed 's/.*: *//')"
echo "start files marked for control-flow protection: $start_files_marked"
if [ "$(grep -oE '^(yes|no)' <<<"$cfi")" != "$start_files_marked" ]; then
    echo "control flow integrity says '$cfi', the start files '$start_files_marked'"
    exit 1
fi
if grep -v 'Control flow integrity' <<<"$report" | grep -E ': no'; then
    exit 1
fi

switches="$(readelf --debug-dump=info "$build/src/app/zelk" 2>/dev/null |
    grep -o 'GNU C++.*' | sort -u)"
[ -n "$switches" ] || { echo "no compiler switches recorded: built without -g?"; exit 1; }
for flag in -fstack-protector-strong -fstack-clash-protection -fcf-protection; do
    if grep -v -e "$flag" <<<"$switches"; then
        echo "compiled without $flag"
        exit 1
    fi
done
echo "hardened: every protection present"
