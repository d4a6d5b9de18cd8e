#!/usr/bin/env bash
# Brings every .ts file up to date with the texts in the sources: new texts come in
# unfinished, texts no longer in the sources are dropped. Then translate the unfinished
# ones in Qt Linguist (linguist translations/orv_xx.ts) and build. A new language is a new
# file: ./translations/update.sh xx creates translations/orv_xx.ts; add xx to ORV_LANGUAGES
# in app/CMakeLists.txt.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
lupdate=/usr/lib/qt6/bin/lupdate
[ -x "$lupdate" ] || lupdate=lupdate

shopt -s nullglob
files=(translations/orv_*.ts)
for language in "$@"; do
  files+=("translations/orv_${language}.ts")
done
mapfile -t sources < <(git ls-files -co --exclude-standard \
  'app/*.cpp' 'app/*.h' 'windows/*.cpp' 'windows/*.h' 'platform/*.cpp' 'platform/*.h' \
  'bands/*.cpp' 'bands/*.h' 'access/*.cpp' 'access/*.h' 'resources/*.cpp' 'resources/*.h')
"$lupdate" -no-obsolete -locations none "${sources[@]}" -ts "${files[@]}"
