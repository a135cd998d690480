#!/usr/bin/env bash
# Builds the Debian package as the README says (cpack -G DEB) into a temporary folder and checks it without
# installing anything: its name and control fields (the dependencies dpkg-shlibdeps found, and those the programs
# load at run time), that it holds every program with its caves, its launcher in /usr/games, and the files that
# make Zovuz at home on a desktop, all owned by root; that lintian finds no error and no warning the README does
# not list with its reason; that the AppStream metadata and the desktop entries validate in the unpacked tree;
# that the manual pages render without a warning; and finally, unpacked with dpkg-deb -x, that each program
# starts from there (offscreen) and keeps running, also given a recording and a collection, and that the tool
# replays the demonstration recording to its win.
#   package_test.sh BUILD_DIR README VERSION PROGRAM:CAVES_FOLDER...
set -euo pipefail
build=$1
readme=$2
version=$3
shift 3
work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

(cd "$build" && cpack -G DEB -B "$work/out" >"$work/cpack.log" 2>&1) || fail "cpack: $(cat "$work/cpack.log")"
deb=$work/out/zovuz_${version}_amd64.deb
[ -f "$deb" ] || fail "cpack made no $(basename "$deb"): $(ls "$work/out")"

# The control fields.
field() { dpkg-deb --field "$deb" "$1"; }
[ "$(field Package)" = zovuz ] || fail "the package is called $(field Package)"
[ "$(field Version)" = "$version" ] || fail "the package has version $(field Version)"
[ "$(field Architecture)" = amd64 ] || fail "the package is for $(field Architecture)"
[ "$(field Section)" = games ] || fail "the package is in section $(field Section)"
depends=$(field Depends | tr -d ' ' | tr ',' '\n' | sed 's/(.*//')
for needed in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6svg6 libfluidsynth3 \
  timgm6mb-soundfont qt6-translations-l10n fonts-dejavu-core; do
  printf '%s\n' "$depends" | grep -qx "$needed" || fail "the package does not depend on $needed: $(field Depends)"
done
[ "$(printf '%s\n' "$depends" | sort | uniq -d)" = "" ] || fail "a dependency is named twice: $(field Depends)"

# The contents: everything under /usr, owned by root.
dpkg-deb --contents "$deb" >"$work/contents"
awk '$2 != "root/root" {print}' "$work/contents" | grep . && fail "files not owned by root"
awk '{print $6}' "$work/contents" | grep -v '^\./usr/' | grep -v '^\./$' && fail "files outside /usr"
has() { grep -q " \./usr/$1\( ->.*\)\?\$" "$work/contents" || fail "the package holds no /usr/$1"; }
for entry in "$@"; do
  program=${entry%%:*}
  caves=${entry#*:}
  has "lib/zovuz/$program/$program"
  grep -q " \./usr/lib/zovuz/$program/$caves/." "$work/contents" || fail "no caves in /usr/lib/zovuz/$program/$caves"
  grep -q " \./usr/games/$program -> \.\./lib/zovuz/$program/$program\$" "$work/contents" ||
    fail "/usr/games/$program does not lead to the program"
  has "share/applications/$program.desktop"
  has "share/icons/hicolor/scalable/apps/$program.svg"
  has "share/metainfo/cz.zovuz.$program.metainfo.xml"
  has "share/man/man6/$program.6.gz"
done
for file in bin/zovuz-tool lib/zovuz/zovuz09999b/demo.tpr share/mime/packages/zovuz.xml \
  share/icons/hicolor/scalable/mimetypes/application-x-zovuz-collection.svg \
  share/icons/hicolor/scalable/mimetypes/application-x-zovuz-recording.svg \
  share/icons/hicolor/scalable/mimetypes/application-x-zovuz-game.svg \
  share/man/man1/zovuz-tool.1.gz share/man/man6/zovuz.6.gz share/man/cs/man6/zovuz.6.gz \
  share/bash-completion/completions/zovuz-tool share/doc/zovuz/copyright share/doc/zovuz/changelog.gz; do
  has "$file"
done

# lintian: no error, and every warning one the README keeps, with its reason.
lintian --no-tag-display-limit "$deb" >"$work/lintian" 2>&1 || true
grep '^E: ' "$work/lintian" && fail "lintian finds errors"
kept=$(sed -n '/^<!-- lintian warnings kept -->/,/^<!-- end -->/s/^- `\([a-z0-9-]*\)`.*/\1/p' "$readme")
[ -n "$kept" ] || fail "the README lists no lintian warnings (between <!-- lintian warnings kept --> and <!-- end -->)"
warned=$(sed -n 's/^W: zovuz: \([a-z0-9-]*\).*/\1/p' "$work/lintian" | sort -u)
for tag in $warned; do
  printf '%s\n' "$kept" | grep -qx "$tag" || fail "lintian warns $tag, which the README does not keep"
done
for tag in $kept; do
  printf '%s\n' "$warned" | grep -qx "$tag" || fail "the README keeps the lintian warning $tag, which is gone"
done

# Unpacked: the metadata validates in the tree, and the manual pages render.
root=$work/root
dpkg-deb -x "$deb" "$root"
appstreamcli validate-tree --no-net "$root" >"$work/appstream" 2>&1 || fail "appstreamcli: $(cat "$work/appstream")"
appstreamcli validate --no-net "$root"/usr/share/metainfo/*.xml >"$work/appstream" 2>&1 ||
  fail "appstreamcli: $(cat "$work/appstream")"
for desktop in "$root"/usr/share/applications/*.desktop; do
  desktop-file-validate "$desktop" || fail "$desktop is not a valid desktop entry"
  grep -q "^Exec=\"/usr/games/$(basename "$desktop" .desktop)\" %f\$" "$desktop" || fail "$desktop starts no launcher"
done
for page in man1/zovuz-tool.1.gz man6/zovuz.6.gz cs/man6/zovuz.6.gz man6/zovuz09999b.6.gz; do
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$root/usr/share/man/$page" 2>&1 >/dev/null) ||
    fail "man cannot show $page"
  [ -z "$warnings" ] || fail "man warns about $page: $warnings"
done

# Each program starts from the unpacked tree and keeps running; so does the current edition given a recording
# and a collection on its command line.
home=$work/home
mkdir -p "$home"
start() {
  local name=$1
  shift
  env HOME="$home" XDG_DATA_HOME="$home/data" QT_QPA_PLATFORM=offscreen "$@" >"$work/$name.log" 2>&1 &
  pids+=($!)
}
for entry in "$@"; do
  start "${entry%%:*}" "$root/usr/games/${entry%%:*}"
done
start recording "$root/usr/games/zovuz09999b" "$root/usr/lib/zovuz/zovuz09999b/demo.tpr"
start collection "$root/usr/games/zovuz09999b" "$root/usr/lib/zovuz/zovuz09999b/komnaty/01_vyuka.tp"
sleep 2
names=("${@%%:*}" recording collection)
for i in "${!pids[@]}"; do
  kill -0 "${pids[$i]}" 2>/dev/null || fail "${names[$i]} ended at its start: $(cat "$work/${names[$i]}.log")"
done

replay=$("$root/usr/bin/zovuz-tool" replay "$root/usr/lib/zovuz/zovuz09999b/demo.tpr") ||
  fail "the unpacked zovuz-tool does not replay demo.tpr to its win"
grep -qx 'won: yes' <<<"$replay" || fail "demo.tpr is not won: $replay"
echo "packaged, checked and started from the unpacked package: $(basename "$deb")"
