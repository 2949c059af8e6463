#!/usr/bin/env bash
# The secondary windows under a real window manager, opened again and again as
# a player opens them: About, Help and High Score, each by its panel and by its
# menu, quickly and slowly, while other programs keep the machine busy. After
# every opening the framed window must sit centred on the screen, as the window
# manager placed it (its absolute corner and _NET_FRAME_EXTENTS).
# usage: window_manager_test.sh ZELK [ROUNDS] [WINDOW_MANAGER]
set -euo pipefail
zelk="$(realpath "$1")"
source "$(dirname "$0")/xvfb.sh"
rounds="${2:-30}"
wm="${3:-openbox}"
wm_config="${4:-}" # a configuration file for the window manager, if any
for tool in Xvfb xdotool xwininfo xprop "$wm"; do
    command -v "$tool" >/dev/null || { echo "missing $tool: skipped"; exit 77; }
done

work="$(mktemp -d)"
busy_pids=()
cleanup() {
    kill "${busy_pids[@]}" "${game_pid:-}" "${wm_pid:-}" "${xvfb_pid:-}" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

start_xvfb "$work" 1280x1024
screen_x=640
screen_y=512

wm_args=()
[ -z "$wm_config" ] || wm_args=(--config-file "$(realpath "$wm_config")")
"$wm" "${wm_args[@]}" >/dev/null 2>&1 &
wm_pid=$!
for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.1
done

cd "$work"
"$zelk" 2>"$work/stderr" &
game_pid=$!
main="$(timeout 20 xdotool search --sync --onlyvisible --name '^Zelk - Classic Plomex Game$' | head -1)"

# Other programs keep both cores busy.
for _ in 1 2; do
    (while :; do :; done) &
    busy_pids+=($!)
done

# The framed window's centre as "X Y", once the window manager has framed it.
framed_centre() {
    local extents info x y w h l r t b
    extents="$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null)" || return 1
    [[ "$extents" == *=* ]] || return 1
    IFS=', ' read -r l r t b <<<"${extents#*= }"
    info="$(xwininfo -id "$1")" || return 1
    x="$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")"
    y="$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")"
    w="$(sed -n 's/.*Width: *//p' <<<"$info")"
    h="$(sed -n 's/.*Height: *//p' <<<"$info")"
    echo "$((x - l + (w + l + r) / 2)) $((y - t + (h + t + b) / 2))"
}

# Whether window $1 is centred, within 2 px.
centred() {
    local cx cy
    read -r cx cy <<<"$(framed_centre "$1")" || return 1
    [ -n "$cx" ] || return 1
    (( cx - screen_x <= 2 && screen_x - cx <= 2 && cy - screen_y <= 2 && screen_y - cy <= 2 ))
}

# Polls for up to ten seconds.
poll() {
    for _ in $(seq 100); do
        if "$@"; then return 0; fi
        sleep 0.1
    done
    return 1
}

main_info() { xwininfo -id "$main"; }
click_panel() {
    local info x y height
    info="$(main_info)"
    x="$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")"
    y="$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")"
    height="$(sed -n 's/.*Height: *//p' <<<"$info")"
    # At the starting block size the client area under the menu bar is 476 px
    # tall and the panel column starts 261 px from the left.
    xdotool mousemove $((x + 261 + 48)) $((y + height - 476 + $1 + 16)) click 1
}

open_window() { # what how
    xdotool windowactivate --sync "$main" 2>/dev/null || true
    case "$1/$2" in
    About/panel) click_panel 256 ;;
    About/menu) xdotool key alt+h a ;;
    Help/menu) xdotool key alt+h h ;;
    "High Score/panel") click_panel 208 ;;
    "High Score/menu") xdotool key alt+g h ;;
    esac
}

title_of() {
    case "$1" in
    About) echo "About Zelk" ;;
    *) echo "$1" ;;
    esac
}

# The window titled $1 if it is shown; nothing otherwise.
visible_window() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1 || true; }
gone() { [ -z "$(visible_window "$1")" ]; }

failures=0
openings=0
for round in $(seq "$rounds"); do
    for what in About Help "High Score"; do
        # Help has no panel.
        how=menu
        if [ $((round % 2)) -eq 1 ] && [ "$what" != Help ]; then how=panel; fi
        title="$(title_of "$what")"
        open_window "$what" "$how"
        win=""
        for _ in $(seq 100); do
            win="$(visible_window "$title")"
            [ -n "$win" ] && break
            sleep 0.1
        done
        [ -n "$win" ] || { echo "round $round: $what did not open by its $how"; exit 1; }
        openings=$((openings + 1))
        if ! poll centred "$win"; then
            failures=$((failures + 1))
            echo "round $round: $what by its $how not centred: centre $(framed_centre "$win")"
        fi
        xdotool windowactivate --sync "$win" 2>/dev/null || true
        xdotool key Escape
        poll gone "$title" || { echo "round $round: $what did not close"; exit 1; }
        # Some openings follow at once, others after a pause.
        if [ $((round % 3)) -eq 0 ]; then sleep 0.4; fi
    done
done
echo "$openings openings under $wm, $failures not centred"
[ "$failures" -eq 0 ]
