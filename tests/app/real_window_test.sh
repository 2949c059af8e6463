#!/usr/bin/env bash
# Starts the real game under Xvfb, plays a few real X key presses and checks a
# screenshot: the black board where the layout puts it, and a coloured tile on it.
set -euo pipefail
zelk="$(realpath "$1")"
for tool in Xvfb xdotool convert import; do
    command -v "$tool" >/dev/null || { echo "missing $tool: skipped"; exit 77; }
done

work="$(mktemp -d)"
cleanup() {
    kill "${game_pid:-}" "${xvfb_pid:-}" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")"

cd "$work"
"$zelk" 2>"$work/stderr" &
game_pid=$!
wid="$(timeout 20 xdotool search --sync --onlyvisible --name 'Zelk - Classic Plomex Game' | head -1)"
sleep 0.5
xdotool windowfocus --sync "$wid" 2>/dev/null || xdotool windowfocus "$wid"
xdotool key F2
sleep 0.3
xdotool key Left Up Right
sleep 0.5
eval "$(xdotool getwindowgeometry --shell "$wid")"
import -window root "$work/shot.png"

pixel() { convert "$work/shot.png" -crop "1x1+$1+$2" +repage -format '%[hex:p{0,0}]' info:; }
# The board panel is 10 px above the client's bottom edge and 8 px from its left.
board_left=$((X + 8))
board_bottom=$((Y + HEIGHT - 10))
corner="$(pixel $((board_left + 2)) $((board_bottom - 3)))"
if [ "${corner:0:6}" != "000000" ]; then
    echo "expected the black board at $((board_left + 2)),$((board_bottom - 3)), got #$corner"
    exit 1
fi
board_height=460
saturation="$(convert "$work/shot.png" -crop "242x${board_height}+${board_left}+$((board_bottom - board_height))" \
    +repage -colorspace HSL -channel G -separate -format '%[fx:maxima]' info:)"
if ! awk -v s="$saturation" 'BEGIN { exit !(s > 0.2) }'; then
    echo "no coloured tile on the board (max saturation $saturation)"
    exit 1
fi
[ -f "$work/zelk.dat" ] || { echo "zelk.dat was not created in the working directory"; exit 1; }
echo "real window: board and tile found"
