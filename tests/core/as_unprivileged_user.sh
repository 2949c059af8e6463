#!/usr/bin/env bash
# Root ignores file permissions, so the permission cases of the score-file tests
# only mean something under an ordinary user. When run as root, drop to nobody.
set -euo pipefail
tests="$1"
shift
if [ "$(id -u)" -ne 0 ]; then
    exec "$tests" "$@"
fi
command -v setpriv >/dev/null || { echo "setpriv missing: skipped"; exit 77; }
drop=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
"${drop[@]}" test -x "$tests" || { echo "the build is not reachable for nobody: skipped"; exit 77; }
exec "${drop[@]}" "$tests" "$@"
