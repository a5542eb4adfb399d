#!/usr/bin/env bash
# The check that the build runs on each phrase table: it passes a whole table, and refuses one that lacks a
# translation, keeps a fuzzy one or gets a placeholder wrong.
# usage: tests/phrase_check.sh [path of scripts/phrases]
set -euo pipefail
phrases=$(readlink -f "${1:-scripts/phrases}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cat >"$work/keys" <<'KEYS'
msgid ""
msgstr ""
"Content-Type: text/plain; charset=UTF-8\n"

msgid "PLAY"
msgstr ""

#, python-brace-format
msgid "LEVEL {0}"
msgstr ""
KEYS

# table NAME PLAY LEVEL [FLAGS]: a table with those two translations.
table() {
  printf 'msgid ""\nmsgstr ""\n"Language: de\\n"\n"Content-Type: text/plain; charset=UTF-8\\n"\n\n' >"$work/$1.po"
  printf 'msgid "PLAY"\nmsgstr "%s"\n\n%smsgid "LEVEL {0}"\nmsgstr "%s"\n' "$2" "${4:-}" "$3" >>"$work/$1.po"
}

table whole SPIELEN 'LEVEL {0}'
table missing '' 'LEVEL {0}'
table fuzzy SPIELEN 'LEVEL {0}' $'#, fuzzy, python-brace-format\n'
table placeholder SPIELEN 'LEVEL {1}' $'#, python-brace-format\n'

"$phrases" check "$work/whole.po" "$work/keys"
for name in missing fuzzy placeholder; do
  if "$phrases" check "$work/$name.po" "$work/keys" 2>"$work/complaint"; then
    echo "the check let the $name table pass" >&2
    exit 1
  fi
done
grep --quiet '"PLAY"' <("$phrases" check "$work/missing.po" "$work/keys" 2>&1 || true)
