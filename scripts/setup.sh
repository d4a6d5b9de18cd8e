#!/usr/bin/env bash
# Installs the Debian packages a profile needs:
#   setup.sh run      building and running the program
#   setup.sh package  that and what building the Debian package needs (cpack -G DEB)
#   setup.sh test     all of that and the test tools (the default)
# ORV_EXTRA_PACKAGES adds packages (space-separated) to any profile.
# Idempotent and silent when nothing is missing: asks dpkg first and runs apt-get only for
# what is missing. Says first what it will install and about how much (apt's own figures),
# then gets root: not root, it uses sudo when it can work without a password or can ask for
# one on a terminal; otherwise it prints the command to run as root and fails.
set -euo pipefail

profile="${1:-test}"
run_packages=(
  cmake g++ make pkg-config
  qt6-base-dev qt6-qpa-plugins libgl-dev libfontconfig-dev
  fonts-liberation2 fontconfig tzdata gzip
  libical-dev libicu-dev qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools qt6-translations-l10n
  fonts-wqy-microhei fonts-dejavu-core
)
# cpack's Debian generator works out the dependencies with dpkg-shlibdeps, which needs file.
package_packages=(dpkg-dev file)
test_packages=(
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev
  xvfb xauth xdotool x11-utils x11-apps
  openbox xfwm4
  clang-format valgrind
  desktop-file-utils lintian man-db groff-base
  appstream libxml2-utils librsvg2-bin libqt6svg6
  weston qt6-wayland iproute2 faketime libfaketime locales
  dbus-daemon at-spi2-core python3-pyatspi imagemagick stress-ng python3-dbusmock
  python3-icalendar python3-recurring-ical-events
)
# The real locales the file and window tests run under: decimal commas, other digits, other
# scripts. Generated with localedef when missing.
test_locales=(de_DE fr_FR ru_RU ar_EG fa_IR tr_TR hi_IN ja_JP it_IT pt_BR nl_NL ko_KR zh_TW)
case "$profile" in
  run) packages=("${run_packages[@]}") ;;
  package) packages=("${run_packages[@]}" "${package_packages[@]}") ;;
  test) packages=("${run_packages[@]}" "${package_packages[@]}" "${test_packages[@]}") ;;
  *)
    echo "usage: setup.sh [run|package|test]" >&2
    exit 2
    ;;
esac
if [ "${ORV_EXTRA_PACKAGES:-}" != "" ]; then
  read -r -a extra <<<"$ORV_EXTRA_PACKAGES"
  packages+=("${extra[@]}")
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
missing_locales=()
if [ "$profile" = test ]; then
  have="$(locale -a 2>/dev/null || true)"
  for l in "${test_locales[@]}"; do
    grep -qx "$l.utf8" <<<"$have" || missing_locales+=("$l")
  done
fi
[ ${#missing[@]} -eq 0 ] && [ ${#missing_locales[@]} -eq 0 ] && exit 0

say() { echo "setup: $*"; }
complain() { echo "setup: $*" >&2; }

# What apt would install, from the package lists it has: the count of new packages and the
# download and disk sizes, in one line. --print-uris only prints (--assume-no would still
# install when apt has nothing to ask), so it needs neither root nor the lock. Fails when apt
# cannot work it out (no package lists yet, as on a fresh system before apt-get update).
estimate() {
  local out new upgraded download disk
  out="$(LC_ALL=C apt-get install --print-uris --no-install-recommends "${missing[@]}" 2>&1 || true)"
  new="$(sed -n 's/.* \([0-9]*\) newly installed.*/\1/p' <<<"$out")"
  if [ -z "$new" ]; then
    complain "apt-get cannot work out the size yet:"
    grep -E '^E:' <<<"$out" | sed 's/^/  /' >&2 || true
    return 1
  fi
  upgraded="$(sed -n 's/^\([0-9]*\) upgraded,.*/\1/p' <<<"$out")"
  [ "$upgraded" != 0 ] || upgraded=""
  download="$(sed -n 's/^Need to get \(.*\) of archives\.$/\1/p' <<<"$out")"
  disk="$(sed -n 's/^After this operation, \(.*\) of additional disk space will be used\.$/\1/p' <<<"$out")"
  if [ -n "$download" ] && [ -n "$disk" ]; then
    [ "$new" = 1 ] && new="1 new package" || new="$new new packages"
    say "with what they need, $new${upgraded:+ (and $upgraded upgraded)}:" \
      "$download to download, $disk of disk space"
  else
    grep -E '^Need to get|^After this operation' <<<"$out" | sed 's/^/setup: /' || true
  fi
}

# What is missing and about how much it takes, said before anything asks for root.
sized=1
if [ ${#missing[@]} -gt 0 ]; then
  [ ${#missing[@]} -eq 1 ] && count="1 package" || count="${#missing[@]} packages"
  say "the $profile profile needs $count: ${missing[*]}"
  estimate || sized=0
fi
[ ${#missing_locales[@]} -eq 0 ] || say "the $profile profile needs these locales: ${missing_locales[*]}"

root_command=""
if [ ${#missing[@]} -gt 0 ]; then
  root_command="apt-get update && apt-get install -y --no-install-recommends ${missing[*]}"
fi
for l in "${missing_locales[@]}"; do
  root_command="${root_command:+$root_command && }localedef -i $l -f UTF-8 $l.UTF-8"
done
as_root=()
if [ "$(id -u)" -ne 0 ]; then
  # sudo asks for a password on the terminal; without one it must work without a password.
  reason=""
  if ! command -v sudo >/dev/null; then
    reason="sudo is not installed"
  elif sudo -n true 2>/dev/null; then
    as_root=(sudo)
  elif ! (exec </dev/tty) 2>/dev/null; then
    reason="sudo needs a password and there is no terminal to ask for it"
  else
    say "installing needs root: sudo asks for your password"
    if sudo -v; then
      as_root=(sudo)
    else
      reason="sudo did not grant root"
    fi
  fi
  if [ -n "$reason" ]; then
    complain "installing them needs root, and $reason. Run this as root, then start again:"
    complain "  $root_command"
    exit 1
  fi
fi
as_root+=(env DEBIAN_FRONTEND=noninteractive)

make_locales() {
  [ ${#missing_locales[@]} -eq 0 ] && return 0
  say "generating the test locales: ${missing_locales[*]}"
  local l
  for l in "${missing_locales[@]}"; do
    "${as_root[@]}" localedef -i "$l" -f UTF-8 "$l.UTF-8" || {
      complain "localedef failed for $l.UTF-8"
      exit 1
    }
  done
}
if [ ${#missing[@]} -eq 0 ]; then
  make_locales
  exit 0
fi

say "installing for the $profile profile: ${missing[*]}"
status=0
# A source that cannot be fetched is only a warning to apt-get update unless asked otherwise.
"${as_root[@]}" apt-get update -q --error-on=any || status=$?
if [ "$status" -ne 0 ]; then
  complain "apt-get update failed (status $status); trying the install with the package lists as they are."
fi
# Without package lists before, the size is known only now.
[ "$sized" = 1 ] || estimate || true
status=0
"${as_root[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}" || status=$?
if [ "$status" -ne 0 ]; then
  complain "apt-get install failed (status $status); still missing: ${missing[*]}"
  exit 1
fi
make_locales
