#!/usr/bin/env bash
# Builds the Debian package from build/, checks it with lintian, the desktop entry with
# desktop-file-validate, the AppStream metainfo with appstreamcli, the SVG icon with xmllint
# and rsvg-convert and the manual page with groff, then installs the package into a scratch
# root with dpkg -x and runs the end-to-end tests (X11 and Wayland; the latter skips without
# weston or qt6-wayland) against the installed program.
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${ORV_BUILD_DIR:-$top/build}"
id=org.example.orv

desktop-file-validate "$build/$id.desktop"
# appstreamcli fails on errors and warnings; the pedantic hints are only shown.
appstreamcli validate --no-net --pedantic "$top/packaging/$id.metainfo.xml"
# The SVG icon: well-formed XML that renders at a theme size.
svg="$top/resources/icons/orv.svg"
xmllint --noout "$svg"
render="$(mktemp /tmp/orv-icon-XXXXXX.png)"
rsvg-convert -w 48 -h 48 -o "$render" "$svg"
file -b "$render" | grep -q '^PNG image data, 48 x 48,' || { echo "the SVG icon did not render" >&2; exit 1; }
rm -f "$render"
warnings="$(groff -man -ww -z "$top/packaging/orv.1" 2>&1 || true)"
if [ -n "$warnings" ]; then
  echo "manual page warnings:" >&2
  echo "$warnings" >&2
  exit 1
fi

rm -f "$build"/orv_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
deb="$(ls "$build"/orv_*.deb)"
echo "== $(basename "$deb")"

# lintian: no errors allowed; warnings are shown. Running as root needs its flag.
lintian_args=(--fail-on error)
[ "$(id -u)" -eq 0 ] && lintian_args+=(--allow-root)
lintian "${lintian_args[@]}" "$deb"

root="$(mktemp -d /tmp/orv-pkgroot-XXXXXX)"
trap 'rm -rf "$root"' EXIT
dpkg -x "$deb" "$root"
for f in usr/bin/orv usr/libexec/orv/orv-desktop usr/share/applications/$id.desktop \
         usr/share/metainfo/$id.metainfo.xml usr/share/man/man1/orv.1.gz \
         usr/share/doc/orv/copyright usr/share/icons/hicolor/16x16/apps/orv.png \
         usr/share/icons/hicolor/32x32/apps/orv.png usr/share/icons/hicolor/scalable/apps/orv.svg \
         usr/share/orv/translations/orv_{de,fr,es,ja,zh_CN,it,pt_BR,nl,ko,zh_TW,ar,pl,ru,tr}.qm; do
  [ -e "$root/$f" ] || { echo "package lacks $f" >&2; exit 1; }
done
grep -qx 'Exec=/usr/libexec/orv/orv-desktop %f' "$root/usr/share/applications/$id.desktop"
# The installed tree as a software centre reads it: metainfo and desktop entry together.
appstreamcli validate-tree --no-net --pedantic "$root"
# The metainfo's release is the package's version; the package pulls in the svg image plugin
# for the window icon and recommends the Wayland platform plugin.
version="$(dpkg-deb -f "$deb" Version)"
grep -q "<release version=\"$version\" " "$root/usr/share/metainfo/$id.metainfo.xml" ||
  { echo "the metainfo has no release $version" >&2; exit 1; }
dpkg-deb -f "$deb" Depends | grep -qw libqt6svg6 || { echo "package does not depend on libqt6svg6" >&2; exit 1; }
dpkg-deb -f "$deb" Recommends | grep -qw qt6-wayland || { echo "package does not recommend qt6-wayland" >&2; exit 1; }
# Calendar files are read with libical; Chinese and Japanese need a face with their glyphs.
dpkg-deb -f "$deb" Depends | grep -qw libical3 || { echo "package does not depend on libical3" >&2; exit 1; }
dpkg-deb -f "$deb" Recommends | grep -qw fonts-wqy-microhei ||
  { echo "package does not recommend fonts-wqy-microhei" >&2; exit 1; }
"$top/tests/e2e/window_e2e.sh" "$root/usr/bin/orv"
status=0
"$top/tests/e2e/wayland_e2e.sh" "$root/usr/bin/orv" || status=$?
[ "$status" -eq 0 ] || [ "$status" -eq 77 ] || exit "$status"

# The menu launcher runs the program in its own folder under the data directory.
home="$(mktemp -d /tmp/orv-home-XXXXXX)"
trap 'rm -rf "$root" "$home"' EXIT
sed "s|/usr/bin/orv|$root/usr/bin/orv|" "$root/usr/libexec/orv/orv-desktop" > "$home/launch"
chmod +x "$home/launch"
# It runs until the settings file it writes at start appears (a minute at most), then is ended.
(cd "$home" && HOME="$home" XDG_DATA_HOME= QT_QPA_PLATFORM=offscreen exec "$home/launch") \
  >/dev/null 2>&1 &
launched=$!
deadline=$((SECONDS + 60))
until [ -f "$home/.local/share/orv/ORV122-setting.ini" ] || [ "$SECONDS" -ge "$deadline" ] ||
  ! kill -0 "$launched" 2>/dev/null; do
  sleep 0.1
done
kill -TERM "$launched" 2>/dev/null || true
timeout 60 tail --pid="$launched" -f /dev/null || kill -KILL "$launched" 2>/dev/null || true
wait "$launched" 2>/dev/null || true
[ -f "$home/.local/share/orv/ORV122-setting.ini" ] || { echo "launcher did not use its folder" >&2; exit 1; }
[ ! -e "$home/ORV122-setting.ini" ] || { echo "launcher littered the home folder" >&2; exit 1; }
echo "package checks passed"
