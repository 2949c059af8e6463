#!/usr/bin/env bash
# Starts the real game under Xvfb and plays it with real X key presses: the
# black board where the layout puts it, a coloured piece after F2, and the
# piece one cell further left after the Left key; a lone Alt drawn as the
# menu bar holding the keyboard; P pausing under a Russian layout. Every step
# polls the screen.
set -euo pipefail
zelk="$(realpath "$1")"
source "$(dirname "$0")/xvfb.sh"
for tool in Xvfb xdotool convert import compare setxkbmap; do
    command -v "$tool" >/dev/null || { echo "missing $tool: skipped"; exit 77; }
done

work="$(mktemp -d)"
cleanup() {
    kill "${game_pid:-}" "${xvfb_pid:-}" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

start_xvfb "$work" 1024x768

cd "$work"
"$zelk" 2>"$work/stderr" &
game_pid=$!
wid="$(timeout 20 xdotool search --sync --onlyvisible --name 'Zelk - Classic Plomex Game' | head -1)"

# Polls `check` (a function of a fresh screenshot) for up to twenty seconds.
poll() {
    for _ in $(seq 100); do
        import -window root "$work/shot.png"
        if "$@"; then return 0; fi
        sleep 0.2
    done
    return 1
}
geometry() { eval "$(xdotool getwindowgeometry --shell "$wid")"; }
pixel() { convert "$work/shot.png" -crop "1x1+$1+$2" +repage -format '%[hex:p{0,0}]' info:; }
# The board panel is 10 px above the client's bottom edge and 8 px from its
# left; at the starting block size of 25 px it is 252 x 476.
board_box() { echo "252x476+$((X + 8))+$((Y + HEIGHT - 10 - 476))"; }
# The bounding box (WxH+X+Y) of the coloured pixels on the board.
tiles_box() {
    convert "$work/shot.png" -crop "$(board_box)" +repage -colorspace HSL -channel G -separate \
        +channel -threshold 20% -format '%@' info:
}
board_is_black() {
    geometry
    [ "$(pixel $((X + 10)) $((Y + HEIGHT - 13)) | cut -c1-6)" = "000000" ]
}
# A piece is shown, and drawn whole: its size and column the same on two
# screenshots in a row (the row may change as it falls).
last_box=""
piece_shown() {
    local box
    box="$(tiles_box)"
    box="${box%+*}"
    [[ "$box" =~ ^[1-9] ]] && [ "$box" = "$last_box" ] && return 0
    last_box="$box"
    return 1
}
left_edge() { local box; box="$(tiles_box)"; box="${box#*+}"; echo "${box%%+*}"; }

poll board_is_black || { echo "no black board where the layout puts it"; exit 1; }
xdotool windowfocus --sync "$wid" 2>/dev/null || xdotool windowfocus "$wid"
xdotool key F2
poll piece_shown || { echo "F2 showed no piece on the board"; exit 1; }
before="$(left_edge)"
xdotool key Left
# One cell is 25 px; the stretched tile's outermost coloured column may differ by one.
moved() { local shift=$((before - $(left_edge))); [ "$shift" -ge 24 ] && [ "$shift" -le 26 ]; }
poll moved || { echo "Left did not move the piece one cell (left edge $before, now $(left_edge))"; exit 1; }
[ -f "$work/zelk.dat" ] || { echo "zelk.dat was not created in the working directory"; exit 1; }

# A lone Alt puts the keyboard into the menu bar: its first menu, in the
# client's top-left corner, must be drawn highlighted. Escape gives it back.
menu_corner() { convert "$work/shot.png" -crop "40x16+$X+$Y" +repage "$work/$1.png"; }
import -window root "$work/shot.png"
geometry
menu_corner menu-before
xdotool key alt
menu_highlighted() {
    menu_corner menu-now
    ! compare -metric AE "$work/menu-before.png" "$work/menu-now.png" null: 2>/dev/null
}
poll menu_highlighted || { echo "a lone Alt left no sign in the menu bar"; exit 1; }
xdotool key Escape
menu_plain() {
    menu_corner menu-now
    compare -metric AE "$work/menu-before.png" "$work/menu-now.png" null: 2>/dev/null
}
poll menu_plain || { echo "Escape did not give the keyboard back"; exit 1; }

# Both bottom corners of the board, where no piece is yet, grey.
board_covered() {
    geometry
    [ "$(pixel $((X + 12)) $((Y + HEIGHT - 14)) | cut -c1-6)" = "C0C0C0" ] &&
        [ "$(pixel $((X + 246)) $((Y + HEIGHT - 14)) | cut -c1-6)" = "C0C0C0" ]
}

# An open drop-down menu has the keyboard: P pressed in the Help or the
# Options menu does nothing to the game, so the P pressed after the menu is
# closed pauses it (had the first paused, this one would resume).
# A drop-down menu is a window of its own while it is open.
windows() { xdotool search --onlyvisible --pid "$game_pid" 2>/dev/null | wc -l; }
windows_before="$(windows)"
menu_open() { [ "$(windows)" -gt "$windows_before" ]; }
menu_closed() { [ "$(windows)" -eq "$windows_before" ] && menu_plain; }
for menu in h o; do
    xdotool key "alt+$menu"
    poll menu_open || { echo "alt+$menu opened no menu"; exit 1; }
    xdotool key p Escape Escape
    poll menu_closed || { echo "Escape did not close the menu opened by alt+$menu"; exit 1; }
    xdotool key p
    poll board_covered || { echo "P in the menu opened by alt+$menu reached the game"; exit 1; }
    xdotool key p
    poll board_is_black || { echo "P did not resume after the menu opened by alt+$menu"; exit 1; }
done
# In the Game menu P is the Pause item's letter: it pauses through the menu.
xdotool key alt+g
poll menu_open || { echo "alt+g opened no menu"; exit 1; }
xdotool key p
poll board_covered || { echo "P in the Game menu did not pause"; exit 1; }
poll menu_closed || { echo "the Game menu stayed open after its Pause item"; exit 1; }
xdotool key p
poll board_is_black || { echo "P did not resume after the Game menu's pause"; exit 1; }

# Under a layout without Latin letters the key marked P gives a Cyrillic
# letter; it must pause and resume all the same.
setxkbmap ru
xdotool key Cyrillic_ze
poll board_covered || { echo "P under a Russian layout did not pause"; exit 1; }
xdotool key Cyrillic_ze
poll board_is_black || { echo "P under a Russian layout did not resume"; exit 1; }
setxkbmap us
echo "real window: board, piece, a move to the left, a lone Alt, P under open menus and P under ru seen"
