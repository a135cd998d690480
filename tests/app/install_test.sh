#!/usr/bin/env bash
# Installs the programs into a temporary prefix and checks what a person gets there: each program in its own
# folder with its caves, a launcher in bin/ that leads to it, a valid desktop entry and an icon per program, ASCII
# file names only; then starts each program through its launcher as a user who may not write into the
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
  grep -qx "Exec=\"$prefix/bin/$program\"" "$desktop" || fail "$desktop does not start bin/$program"
  grep -qx "Icon=$program" "$desktop" || fail "$desktop names another icon"
  grep -q "^Name=Zovuz 0\.9" "$desktop" || fail "$desktop has no name with the edition"
  grep -qx "Categories=Game;ArcadeGame;" "$desktop" || fail "$desktop is not in the games"
  grep -q "<svg" "$prefix/share/icons/hicolor/scalable/apps/$program.svg" || fail "no icon for $program"
done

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
