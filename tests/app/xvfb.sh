# Sourced by the tests and scripts that need an X display of their own: starts
# Xvfb on a free display, exports DISPLAY and sets xvfb_pid for the cleanup.
# usage: start_xvfb WORK_DIR WIDTHxHEIGHT
start_xvfb() {
    Xvfb -displayfd 3 -screen 0 "$2x24" -nolisten tcp 3>"$1/display" 2>/dev/null &
    xvfb_pid=$!
    for _ in $(seq 100); do [ -s "$1/display" ] && break; sleep 0.1; done
    export DISPLAY=":$(cat "$1/display")"
}
