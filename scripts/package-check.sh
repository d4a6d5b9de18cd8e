#!/usr/bin/env bash
# Builds the Debian package from build/, checks it with lintian, the desktop entry with
# desktop-file-validate and the manual page with groff, then installs the package into a
# scratch root with dpkg -x and runs the end-to-end test against the installed program.
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${ORV_BUILD_DIR:-$top/build}"

desktop-file-validate "$build/orv.desktop"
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
for f in usr/bin/orv usr/libexec/orv/orv-desktop usr/share/applications/orv.desktop \
         usr/share/man/man1/orv.1.gz usr/share/doc/orv/copyright \
         usr/share/icons/hicolor/16x16/apps/orv.png usr/share/icons/hicolor/256x256/apps/orv.png; do
  [ -e "$root/$f" ] || { echo "package lacks $f" >&2; exit 1; }
done
grep -qx 'Exec=/usr/libexec/orv/orv-desktop' "$root/usr/share/applications/orv.desktop"
"$top/tests/e2e/window_e2e.sh" "$root/usr/bin/orv"

# The menu launcher runs the program in its own folder under the data directory.
home="$(mktemp -d /tmp/orv-home-XXXXXX)"
trap 'rm -rf "$root" "$home"' EXIT
sed "s|/usr/bin/orv|$root/usr/bin/orv|" "$root/usr/libexec/orv/orv-desktop" > "$home/launch"
chmod +x "$home/launch"
(cd "$home" && HOME="$home" XDG_DATA_HOME= QT_QPA_PLATFORM=offscreen timeout -s TERM 3 "$home/launch" \
  >/dev/null 2>&1 || true)
[ -f "$home/.local/share/orv/ORV122-setting.ini" ] || { echo "launcher did not use its folder" >&2; exit 1; }
[ ! -e "$home/ORV122-setting.ini" ] || { echo "launcher littered the home folder" >&2; exit 1; }
echo "package checks passed"
