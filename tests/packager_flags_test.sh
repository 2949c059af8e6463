#!/usr/bin/env bash
# A packager's flags win over the build's own: their optimisation (an -O in
# CXXFLAGS, or DEB_BUILD_OPTIONS=noopt) over the build type's, and their
# DEB_BUILD_MAINT_OPTIONS over the hardening the build adds. Each case is a
# configure of its own; the compile commands say what the compiler is given.
# usage: packager_flags_test.sh SOURCE_DIR
set -euo pipefail
source_dir="$(realpath "$1")"
command -v dpkg-buildflags >/dev/null || { echo "dpkg-buildflags missing: skipped"; exit 77; }
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failed=0

# The command that compiles one of the rules' sources, configured with ENV.
compile_command() {
    local dir="$work/$1"
    shift
    env -u CXXFLAGS -u DEB_BUILD_OPTIONS -u DEB_BUILD_MAINT_OPTIONS "$@" \
        cmake -S "$source_dir" -B "$dir" -DCMAKE_BUILD_TYPE=Release -DZELK_TESTS=OFF \
        -DZELK_BENCH=OFF -DCMAKE_EXPORT_COMPILE_COMMANDS=ON >"$dir.log" 2>&1 ||
        { cat "$dir.log"; exit 1; }
    grep -o '"command": "[^"]*src/core/game.cpp"' "$dir/compile_commands.json"
}

# The optimisation the compiler takes: the last -O it is given.
last_optimisation() {
    grep -oE '(^| )-O[^ ]*' <<<"$1" | tail -n 1 | tr -d ' '
}

expect() {
    local what="$1" condition="$2"
    if eval "$condition"; then
        echo "ok: $what"
    else
        echo "FAILED: $what"
        failed=1
    fi
}

plain="$(compile_command plain X=1)"
expect "the build type optimises when the packager says nothing" \
    '[ "$(last_optimisation "$plain")" = -O3 ]'
expect "fortified when the packager says nothing" '[[ "$plain" == *-D_FORTIFY_SOURCE=2* ]]'

o1="$(compile_command o1 CXXFLAGS=-O1)"
expect "CXXFLAGS=-O1 is the optimisation" '[ "$(last_optimisation "$o1")" = -O1 ]'

noopt="$(compile_command noopt DEB_BUILD_OPTIONS=noopt)"
expect "DEB_BUILD_OPTIONS=noopt gives -O0" '[ "$(last_optimisation "$noopt")" = -O0 ]'

nofortify="$(compile_command nofortify DEB_BUILD_MAINT_OPTIONS=hardening=-fortify)"
expect "hardening=-fortify drops fortify" '[[ "$nofortify" != *_FORTIFY_SOURCE* ]]'
expect "hardening=-fortify keeps the rest" \
    '[[ "$nofortify" == *-fstack-protector-strong* && "$nofortify" == *-fcf-protection* ]]'

lto="$(compile_command lto DEB_BUILD_MAINT_OPTIONS=optimize=+lto)"
expect "optimize=+lto is taken, with every hardening feature" \
    '[[ "$lto" == *-flto* && "$lto" == *-D_FORTIFY_SOURCE=2* ]]'

noclash="$(compile_command noclash DEB_BUILD_MAINT_OPTIONS=hardening=-stackclash,-branch)"
expect "hardening=-stackclash,-branch drops the flags the build adds" \
    '[[ "$noclash" != *-fstack-clash-protection* && "$noclash" != *-fcf-protection* ]]'

exit "$failed"
