#!/usr/bin/env bash
# The bash completion of zovuz-tool, run by bash-completion as a shell runs it, held against the tool's own help:
# it offers every command the help lists, for each command exactly the options its help gives, the editions the
# help names, and for each file argument the files of the right type (and folders to go into).
#   completion_test.sh ZOVUZ_TOOL COMPLETION_SCRIPT
set -euo pipefail
tool=$1
completion=$2
fail() {
  echo "FAIL: $*" >&2
  exit 1
}
[ -r /usr/share/bash-completion/bash_completion ] || fail "bash-completion is not installed"
# shellcheck disable=SC1091
source /usr/share/bash-completion/bash_completion
# shellcheck disable=SC1090
source "$completion"

# What the completion offers for a command line whose last word is being typed, sorted, on one line.
offered() {
  COMP_WORDS=(zovuz-tool "$@")
  COMP_CWORD=$#
  COMP_LINE="zovuz-tool $*"
  COMP_POINT=${#COMP_LINE}
  COMPREPLY=()
  _zovuz_tool zovuz-tool "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}" 2>/dev/null
  printf '%s\n' "${COMPREPLY[@]}" | sed '/^$/d' | sort | tr '\n' ' '
}
# The entries of a section of a help text: the first word of each entry line.
section() {
  sed -n "/^$1/,/^\$/p" | awk 'NR > 1 && /^  [^ ]/ {print $1}'
}
expect() {
  local what=$1 got=$2 want
  # shellcheck disable=SC2086
  want=$(printf '%s\n' $3 | sed '/^$/d' | sort | tr '\n' ' ')
  [ "$got" = "$want" ] || fail "$what: offered '$got', the help gives '$want'"
}

commands=$("$tool" --help | section "Commands:")
expect "commands" "$(offered "")" "$commands help --help"
expect "help COMMAND" "$(offered help "")" "$commands"
expect "editions" "$(offered info x.tp --edition "")" "$("$tool" --help | section "Editions")"
for command in $commands; do
  options=$("$tool" "$command" --help | section "Arguments:" | grep '^-' || true)
  expect "$command -" "$(offered "$command" -)" "$options --help"
done

# Files: each command's file arguments offer the files of its types, and folders.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
mkdir slozka
touch sada.tp hra.tap zaznam.tpr obrazek.png zdroj.txt
expect "decode FILE" "$(offered decode "")" "hra.tap sada.tp slozka zaznam.tpr"
expect "info FILE" "$(offered info "")" "hra.tap sada.tp slozka"
expect "replay FILE.tpr" "$(offered replay "")" "slozka zaznam.tpr"
expect "play FILE" "$(offered play "")" "hra.tap sada.tp slozka"
expect "check FILE" "$(offered check "")" "hra.tap sada.tp slozka"
expect "play --record OUT.tpr" "$(offered play sada.tp --record "")" "slozka zaznam.tpr"
expect "render FILE.tp" "$(offered render "")" "sada.tp slozka"
expect "render -o OUT.png" "$(offered render sada.tp -o "")" "obrazek.png slozka"
expect "pack SOURCE" "$(offered pack "")" "hra.tap obrazek.png sada.tp slozka zaznam.tpr zdroj.txt"
expect "play --cave N" "$(offered play sada.tp --cave "")" ""
echo "completion offers what the help gives"
