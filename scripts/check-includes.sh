#!/usr/bin/env bash
# Fails when an include breaks the layering: every quoted include names its folder from the
# one include root ("core/CityTime.h"), and a folder includes only from itself and the layers
# below it, as listed here.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

declare -A allowed=(
  [core]="core"
  [recordlog]="core recordlog"
  [zones]="core zones"
  [ical]="core zones ical"
  [canvas]="core canvas"
  [bands]="core recordlog zones canvas bands"
  [access]="core canvas bands access"
  [resources]="core resources"
  [platform]="core recordlog zones ical canvas bands platform"
  [windows]="core recordlog zones ical canvas bands access resources platform windows"
  [app]="core recordlog zones ical canvas bands access resources platform windows app"
  [tools]="core recordlog zones ical canvas bands access resources platform windows app"
  [tests]="core recordlog zones ical canvas bands access resources platform windows app tests"
  [bench]="core recordlog zones ical canvas bands access resources platform windows app bench"
)

status=0
while IFS= read -r file; do
  [ -f "$file" ] || continue
  layer="${file%%/*}"
  [ -n "${allowed[$layer]+x}" ] || continue
  while IFS=: read -r line text; do
    target="$(sed -E 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"([^"]*)".*/\1/' <<<"$text")"
    folder="${target%%/*}"
    if [ "$folder" = "$target" ]; then
      echo "$file:$line: include \"$target\" does not name its folder" >&2
      status=1
    elif [[ " ${allowed[$layer]} " != *" $folder "* ]]; then
      echo "$file:$line: $layer/ must not include from $folder/" >&2
      status=1
    fi
  done < <(grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$file" || true)
done < <(git ls-files -co --exclude-standard '*.cpp' '*.h' '*.c' '*.in' | grep -v '\.desktop\.in$')

[ "$status" -eq 0 ] && echo "includes follow the layers"
exit "$status"
