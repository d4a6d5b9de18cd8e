#!/usr/bin/env bash
# The accessible tree's unit tests once more, on a private X server with Qt's AT-SPI bridge
# active on a private session bus, so that the tree's events take Qt's own route
# (QAccessible::updateAccessibility to the update handler the tests install):
#   access_bridge_test.sh <AccessibleTest program>
# Exit 77 (skipped) when Xvfb or the accessibility bus is missing.
set -euo pipefail

tests=$(realpath "${1:?usage: access_bridge_test.sh <AccessibleTest program>}")
here=$(dirname "$(realpath "$0")")
source "$here/private_x.sh"
source "$here/a11y_bus.sh"
require_tools Xvfb
require_a11y_tools
in_private_session "$0" "$@"

begin_e2e
start_private_x
private_runtime_dir
start_a11y_bus
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 ORV_ACCESS_BRIDGE=1 TZ=UTC LANG=C.UTF-8
cd "$work"
# The keyboard focus needs an active window, which takes a window manager.
"$tests" --gtest_filter='AccessibleTest.*:-AccessibleTest.AccessibleFocusFollowsTheKeyboard'
