#!/usr/bin/env bash
# Takes the README's pictures from the real program under Xvfb: docs/start.png (the start window with the
# shipped collections), docs/first_cave.png (the starting-cave dialog of the first collection) and
# docs/play.png (its first cave, a few steps into play).
# The keys go in through the X server (XTEST) as a player's would; the pictures are cut from Xvfb's screen file.
#
# usage: tools/screenshots.sh [BUILD-DIR]     (default: build/; the program must be built)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$top/build}
program=$build/zovuz09999b/zovuz09999b
[ -x "$program" ] || { echo "screenshots.sh: build zovuz09999b first ($program)" >&2; exit 1; }

screen_dir=$(mktemp -d)
display=":$((RANDOM % 500 + 200))"
Xvfb "$display" -screen 0 1024x768x24 -fbdir "$screen_dir" -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
app=
cleanup() {
    [ -n "$app" ] && kill "$app" 2>/dev/null || true
    kill "$xvfb" 2>/dev/null || true
    rm -rf "$screen_dir"
}
trap cleanup EXIT
export DISPLAY=$display QT_QPA_PLATFORM=xcb
for _ in $(seq 50); do xwininfo -root >/dev/null 2>&1 && break; sleep 0.1; done

# "x y width height" of the shown window titled $1, or nothing.
shown_window() {
    local id
    for id in $(xwininfo -root -tree | awk -v name="\"$1\":" 'index($0, name) {print $1}'); do
        xwininfo -id "$id" | awk '
            /Absolute upper-left X/ {x = $NF} /Absolute upper-left Y/ {y = $NF}
            /Width:/ {w = $NF} /Height:/ {h = $NF} /Map State: IsViewable/ {shown = 1}
            END {if (shown) print x, y, w, h}'
    done | head -n 1
}

wait_for_window() {
    local geometry=
    for _ in $(seq 100); do
        geometry=$(shown_window "$1")
        [ -n "$geometry" ] && break
        sleep 0.1
    done
    [ -n "$geometry" ] || { echo "screenshots.sh: no window \"$1\" appeared" >&2; exit 1; }
    sleep 1 # painted
    echo "$geometry"
}

xshot() {
    python3 "$top/tools/xshot.py" "$@"
}

# The pointer leaves the picture while it is taken; without a window manager the keyboard follows the pointer,
# so it comes back to the middle of the screen afterwards.
grab() {
    xshot pointer 1023 767
    sleep 0.3
    # shellcheck disable=SC2086 # the geometry is four numbers
    xshot grab "$screen_dir/Xvfb_screen0" $1 "$2"
    xshot pointer 512 300
    echo "wrote $2"
}

(cd "$build/zovuz09999b" && exec "$program") &
app=$!

grab "$(wait_for_window Zovuz)" "$top/docs/start.png"

# Start, "OK" on cave 1, Start in the game window, then a few steps.
xshot keys Return
grab "$(wait_for_window "Hra začíná...")" "$top/docs/first_cave.png"
xshot keys Return
sleep 1
xshot keys space
sleep 0.5
xshot keys 'Right*2' 'Down*3' 'Right*3'
sleep 0.5
grab "$(shown_window Zovuz)" "$top/docs/play.png"
