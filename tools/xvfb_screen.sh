# Sourced by the screenshot scripts: starts an Xvfb of its own, ends it (and the program in $app) on exit, and
# offers xshot, which does what the scripts do on that screen through xdotool and ImageMagick's import:
#
#   xshot window TITLE [SECONDS]   prints "X Y WIDTH HEIGHT" of the shown window of that title, waiting for it up
#                                  to SECONDS (default 10); fails when none appears
#   xshot keys KEY...              presses and releases each key in turn, as a player would (X key names: Return,
#                                  space, Right, ...; "KEY*N" holds the key for N tenths of a second)
#   xshot pointer X Y              moves the mouse pointer to (X, Y) of the screen
#   xshot grab X Y WIDTH HEIGHT OUT.png
#                                  takes that rectangle of the screen into a PNG
display=":$((RANDOM % 500 + 200))"
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
app=
cleanup() {
    [ -n "$app" ] && kill "$app" 2>/dev/null || true
    kill "$xvfb" 2>/dev/null || true
}
trap cleanup EXIT
export DISPLAY=$display QT_QPA_PLATFORM=xcb

xshot() {
    local command=$1
    shift
    case $command in
    window)
        local id X Y WIDTH HEIGHT WINDOW SCREEN
        id=$(timeout "${2:-10}" xdotool search --sync --onlyvisible --name "^$1\$" | head -n 1) || true
        [ -n "$id" ] || { echo "xshot: no window \"$1\" appeared" >&2; return 1; }
        eval "$(xdotool getwindowgeometry --shell "$id")"
        echo "$X $Y $WIDTH $HEIGHT"
        ;;
    keys)
        local item key tenths
        for item in "$@"; do
            key=${item%%\**}
            tenths=1
            [[ $item == *\** ]] && tenths=${item#*\*}
            xdotool keydown "$key"
            sleep "$((tenths / 10)).$((tenths % 10))"
            xdotool keyup "$key"
            sleep 0.3
        done
        ;;
    pointer) xdotool mousemove "$1" "$2" ;;
    grab) import -window root -crop "$3x$4+$1+$2" +repage -strip "$5" ;;
    *) echo "xshot: no such command: $command" >&2; return 1 ;;
    esac
}
