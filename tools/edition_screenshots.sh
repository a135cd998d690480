#!/usr/bin/env bash
# Takes the README's pictures of the older editions from the real programs under Xvfb: docs/start_099.png (the
# start window of zovuz099b with its shipped game and that game's starting caves) and docs/start_0999.png (the
# start window of zovuz0999b with its shipped collection). The pictures are taken from the screen (xshot,
# tools/xvfb_screen.sh).
#
# usage: tools/edition_screenshots.sh [BUILD-DIR]     (default: build/; the programs must be built)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$top/build}
for program in zovuz099b zovuz0999b; do
    [ -x "$build/$program/$program" ] || { echo "edition_screenshots.sh: build $program first" >&2; exit 1; }
done

source "$top/tools/xvfb_screen.sh"

for _ in $(seq 50); do xshot pointer 1023 767 2>/dev/null && break; sleep 0.1; done

# Starts the program in its own folder, waits for its start window and one second more, and cuts it out.
picture() {
    local program=$1 out=$2 geometry
    (cd "$build/$program" && exec "./$program") &
    app=$!
    geometry=$(xshot window Zovuz 10)
    # The pointer stays out of the picture, in the screen's corner.
    xshot pointer 1023 767
    sleep 1
    # shellcheck disable=SC2086 # the geometry is four numbers
    xshot grab $geometry "$out"
    echo "wrote $out"
    kill "$app"
    wait "$app" 2>/dev/null || true
    app=
}

picture zovuz099b "$top/docs/start_099.png"
picture zovuz0999b "$top/docs/start_0999.png"
