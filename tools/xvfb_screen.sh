# Sourced by the screenshot scripts: starts an Xvfb of its own whose screen file is
# $screen_dir, ends it (and the program in $app) on exit, and offers xshot.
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

xshot() {
    python3 "$top/tools/xshot.py" "$@"
}
