#!/usr/bin/env bash
# Fails with one line when the build cannot write where it must: a build folder (or anything
# in it) that this user cannot write, as when someone ran ./run.sh as root in this clone, or
# a missing build folder whose parent is not writable.
#   check-build-dirs.sh NAME FOLDER...   NAME starts the message (run.sh, test.sh)
set -euo pipefail
name=$1
shift
user="$(id -un)"
for dir in "$@"; do
  if [ -e "$dir" ]; then
    blocked="$(find "$dir" ! -writable -print -quit 2>/dev/null || true)"
    [ -n "$blocked" ] || [ ! -w "$dir" ] || continue
    [ -n "$blocked" ] || blocked="$dir"
    owner="$(stat -c %U "$blocked" 2>/dev/null || echo another user)"
    echo "$name: $user cannot write the build folder $dir ($blocked belongs to $owner);" \
      "remove it as root (rm -rf $dir) or give it back (chown -R $user $dir), then start again" >&2
    exit 1
  elif [ ! -w "$(dirname "$dir")" ]; then
    echo "$name: $user cannot create the build folder $dir: $(dirname "$dir") is not writable" >&2
    exit 1
  fi
done
