#!/usr/bin/env bash
# The snapshot tools show the program's texts in the user's language, as the program does:
#   snapshot_language_e2e.sh <orv-snapshot> <orv-dialog-snapshot>
# Each tool's picture under LANGUAGE=de differs from its picture in English, and the English
# one is the same under LANGUAGE=en as with no language asked for. The dialog's day names and
# decimal separator follow its language under either way of a C locale: LC_ALL=C, and
# LANG=C.UTF-8, under which Qt names the system locale after LANGUAGE while its data stay C's.
set -euo pipefail

window_tool=$(realpath "${1:?usage: snapshot_language_e2e.sh <orv-snapshot> <orv-dialog-snapshot>}")
dialog_tool=$(realpath "${2:?usage: snapshot_language_e2e.sh <orv-snapshot> <orv-dialog-snapshot>}")

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# shoot <name> <language or empty> <locale variable=value> <tool and its arguments>
shoot() {
  local out=$1 language=$2 locale=$3
  shift 3
  env -u LANGUAGE -u LC_ALL -u LANG -u LC_MESSAGES -u LC_NUMERIC -u LC_TIME \
    ${language:+LANGUAGE="$language"} "$locale" TZ=UTC QT_QPA_PLATFORM=offscreen "$@" ||
    fail "$out: status $?"
}

for language in "" en de; do
  shoot "window-$language" "$language" LC_ALL=C "$window_tool" 2026-12-19T15:00:00 - \
    "window-$language.png"
done
for language in "" en de pl; do
  shoot "dialog-$language" "$language" LC_ALL=C "$dialog_tool" "dialog-$language.png"
done
for picture in window dialog; do
  [ -s "$picture-.png" ] || { fail "$picture: no picture"; continue; }
  cmp -s "$picture-.png" "$picture-en.png" || fail "$picture: English differs under LANGUAGE=en"
  cmp -s "$picture-.png" "$picture-de.png" && fail "$picture: the same under LANGUAGE=de"
done
for language in de pl; do
  shoot "dialog-$language-utf8" "$language" LANG=C.UTF-8 "$dialog_tool" "dialog-$language-utf8.png"
  cmp -s "dialog-$language.png" "dialog-$language-utf8.png" ||
    fail "dialog: LANGUAGE=$language differs between LC_ALL=C and LANG=C.UTF-8"
done

[ "$failures" -eq 0 ] || exit 1
echo "PASS"
