#!/usr/bin/env bash
# Installs the programs into a temporary prefix and checks what a person gets there: each program in its own
# folder with its caves, a launcher in bin/ that leads to it, a valid desktop entry, an icon, metainfo and its
# manual page per program, the file types the entries declare with their icons, the tool with its manual page
# and completion, ASCII file names only; then starts each program through its launcher as a user who may not write into the
# installation, and checks that it made its own copy in that user's data folder; finally uninstalls by the
# manifest and checks that nothing is left.
#   install_test.sh BUILD_DIR PROGRAM:CAVES_FOLDER...
set -euo pipefail
build=$1
shift
prefix=$(mktemp -d)
home=$(mktemp -d)
trap 'chmod -R u+w "$prefix" "$home"; rm -rf "$prefix" "$home"' EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# The component holds every file the programs install; installing it alone leaves install_manifest.txt, by which
# a person uninstalls a real installation, as it was.
cmake --install "$build" --prefix "$prefix" --component zovuz >/dev/null
manifest=$build/install_manifest_zovuz.txt

for entry in "$@"; do
  program=${entry%%:*}
  caves=${entry#*:}
  folder=$prefix/lib/zovuz/$program
  [ -f "$folder/$program" ] && [ -x "$folder/$program" ] || fail "$folder/$program is not an executable program"
  compgen -G "$folder/$caves/*" >/dev/null || fail "$folder/$caves holds no caves"
  [ -L "$prefix/bin/$program" ] || fail "bin/$program is not a link"
  [ "$(readlink -f "$prefix/bin/$program")" = "$folder/$program" ] || fail "bin/$program does not lead to $folder"

  desktop=$prefix/share/applications/$program.desktop
  desktop-file-validate "$desktop" || fail "$desktop is not a valid desktop entry"
  grep -qx "Exec=\"$prefix/bin/$program\" %f" "$desktop" || fail "$desktop does not start bin/$program with a file"
  grep -qx "Icon=$program" "$desktop" || fail "$desktop names another icon"
  grep -q "^Name=Zovuz 0\.9" "$desktop" || fail "$desktop has no name with the edition"
  grep -qx "Categories=Game;ArcadeGame;" "$desktop" || fail "$desktop is not in the games"
  grep -q "<svg" "$prefix/share/icons/hicolor/scalable/apps/$program.svg" || fail "no icon for $program"
  grep -q "<id>cz.zovuz.$program</id>" "$prefix/share/metainfo/cz.zovuz.$program.metainfo.xml" ||
    fail "no metainfo for $program"
  for manual in "$prefix/share/man/man6/$program.6.gz" "$prefix/share/man/cs/man6/$program.6.gz"; do
    [ -L "$manual" ] && [ "$(readlink "$manual")" = zovuz.6.gz ] || fail "$manual does not lead to zovuz(6)"
  done
done

# The file types a desktop opens with the programs: each type a program's entry declares is defined, with its
# icon; double-clicking a collection or a recording opens the current edition, a game file of 0.9 its own.
mime=$prefix/share/mime/packages/zovuz.xml
grep -q 'MimeType=application/x-zovuz-collection;application/x-zovuz-recording;' \
  "$prefix/share/applications/zovuz09999b.desktop" || fail "zovuz09999b opens no collections and recordings"
grep -q 'MimeType=application/x-zovuz-game;' "$prefix/share/applications/zovuz09b.desktop" ||
  fail "zovuz09b opens no game files"
for type in $(sed -n 's/^MimeType=//p' "$prefix"/share/applications/*.desktop | tr ';' '\n' | sort -u); do
  grep -q "<mime-type type=\"$type\">" "$mime" || fail "$type is not defined in zovuz.xml"
  grep -q "<svg" "$prefix/share/icons/hicolor/scalable/mimetypes/${type/\//-}.svg" || fail "no icon for $type"
done

# The tool, its manual pages and its completion.
[ -x "$prefix/bin/zovuz-tool" ] && "$prefix/bin/zovuz-tool" --help >/dev/null || fail "bin/zovuz-tool does not run"
for manual in man1/zovuz-tool.1.gz man6/zovuz.6.gz cs/man6/zovuz.6.gz; do
  gzip -t "$prefix/share/man/$manual" || fail "share/man/$manual is not a compressed manual page"
done
grep -q 'complete -F _zovuz_tool zovuz-tool' "$prefix/share/bash-completion/completions/zovuz-tool" ||
  fail "no bash completion for zovuz-tool"

names=$(cd "$prefix" && find . | LC_ALL=C grep '[^ -~]' || true)
[ -z "$names" ] || fail "file names that are not ASCII: $names"

# A user who may not write into the installation: root runs the programs as nobody; anyone else takes away the
# write rights of the installed folders.
if [ "$(id -u)" -eq 0 ]; then
  chmod 755 "$prefix" "$home"
  chown nobody "$home"
  as_user=(setpriv --reuid=nobody --regid="$(id -g nobody)" --clear-groups --)
else
  chmod -R a-w "$prefix/lib"
  as_user=()
fi
for entry in "$@"; do
  program=${entry%%:*}
  caves=${entry#*:}
  copy=$home/data/zovuz/$program
  "${as_user[@]}" env HOME="$home" XDG_DATA_HOME="$home/data" QT_QPA_PLATFORM=offscreen \
    "$prefix/bin/$program" >"$home/$program.log" 2>&1 &
  pid=$!
  for _ in $(seq 100); do
    [ -d "$copy/$caves" ] && break
    sleep 0.1
  done
  sleep 1 # past the opening of its first window
  running=yes
  kill -0 "$pid" 2>/dev/null || running=no
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  [ "$running" = yes ] || fail "$program ended at its start: $(cat "$home/$program.log")"
  [ -d "$copy/$caves" ] || fail "$program made no copy of its folder in the user's data folder"
  diff -r "$prefix/lib/zovuz/$program/$caves" "$copy/$caves" >/dev/null || fail "$copy/$caves differs"
  [ ! -e "$copy/$program" ] || fail "the user's copy of $program holds the program itself"
done

# Uninstalling as the README says leaves no file and no link behind.
chmod -R u+w "$prefix"
xargs rm <"$manifest"
left=$(find "$prefix" ! -type d)
[ -z "$left" ] || fail "left after uninstalling: $left"
echo "installed, started and uninstalled: $*"
