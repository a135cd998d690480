#!/usr/bin/env bash
# The manual pages as man shows them: each renders without a single warning from man or groff, and
# zovuz-tool(1), made from the tool's help at build time, has a section for every command that help lists.
#   manual_pages_test.sh ZOVUZ_TOOL PAGE...
set -euo pipefail
tool=$1
shift
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

for page in "$@"; do
  [ -s "$page" ] || fail "$page is missing or empty"
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null) || fail "man cannot show $page"
  [ -z "$warnings" ] || fail "man warns about $page: $warnings"
  text=$(LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$page" 2>/dev/null)
  [ -n "$text" ] || fail "$page shows nothing"
done

tool_page=$(printf '%s\n' "$@" | grep '/zovuz-tool\.1$' || true)
if [ -n "$tool_page" ]; then
  text=$(LC_ALL=C.UTF-8 MANWIDTH=200 man -l "$tool_page" 2>/dev/null)
  commands=$("$tool" --help | sed -n '/^Commands:$/,/^$/p' | awk 'NF && $1 != "Commands:" {print $1}')
  [ -n "$commands" ] || fail "zovuz-tool --help lists no commands"
  for command in $commands; do
    # A command's section opens with its name and holds its usage line and its exit statuses.
    section=$(printf '%s\n' "$text" | awk -v c="$command" '$0 == "   " c {on=1; next} /^   [a-z]+$/ {on=0} on')
    [ -n "$section" ] || fail "zovuz-tool(1) has no section for $command"
    usage=$("$tool" "$command" --help | head -n1 | sed 's/^Usage: //')
    printf '%s\n' "$section" | tr -s ' \n' '  ' | grep -qF -- "$usage" || fail "zovuz-tool(1) lacks: $usage"
    printf '%s\n' "$section" | grep -q 'Exit status' || fail "zovuz-tool(1) gives no exit status for $command"
  done
fi
echo "rendered without warnings: $*"
