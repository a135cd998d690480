#!/usr/bin/env bash
# Takes the README's pictures from the real program under Xvfb: docs/start.png (the start window with the
# shipped collections), docs/first_cave.png (the starting-cave dialog of the first collection) and
# docs/play.png (its first cave, a few steps into play). The keys go in through the X server as a player's
# would, and the pictures are taken from the screen (xshot, tools/xvfb_screen.sh).
#
# usage: tools/screenshots.sh [BUILD-DIR]     (default: build/; the program must be built)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$top/build}
program=$build/zovuz09999b/zovuz09999b
[ -x "$program" ] || { echo "screenshots.sh: build zovuz09999b first ($program)" >&2; exit 1; }

source "$top/tools/xvfb_screen.sh"

# Without a window manager the keyboard follows the pointer: it rests in the middle of the screen, over the
# window in front, and leaves the picture only while the picture is taken.
for _ in $(seq 50); do xshot pointer 512 300 2>/dev/null && break; sleep 0.1; done

# Waits for the window and one second more, for it to be painted.
shown() {
    local geometry
    geometry=$(xshot window "$1" 10)
    sleep 1
    echo "$geometry"
}

grab() {
    xshot pointer 1023 767
    sleep 0.3
    # shellcheck disable=SC2086 # the geometry is four numbers
    xshot grab $1 "$2"
    xshot pointer 512 300
    echo "wrote $2"
}

(cd "$build/zovuz09999b" && exec "$program") &
app=$!

grab "$(shown Zovuz)" "$top/docs/start.png"

# Start, then "OK" on cave 1, Start in the game window, and a few steps.
xshot keys Return
grab "$(shown "Hra začíná...")" "$top/docs/first_cave.png"
xshot keys Return
sleep 1
xshot keys space
sleep 0.5
xshot keys 'Right*2' 'Down*3' 'Right*3'
sleep 0.5
grab "$(shown Zovuz)" "$top/docs/play.png"
