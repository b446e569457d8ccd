#!/usr/bin/env bash
# Walks the real program's accessibility tree as a screen reader sees it: the program on its own
# virtual X display (Xvfb) with a portable data folder of its own, a session bus of its own
# (dbus-run-session) on which the desktop's accessibility bus starts, and Qt's bridge to it
# turned on. scripts/a11y_walk.py reads the tree through AT-SPI (pyatspi) and drives the window
# with xdotool: today's list, three entries added by keyboard, the selection moved, an entry
# ticked, a box opened.
#
#   scripts/a11y-check.sh BUILD_FOLDER [KEEP_FOLDER]
#
# KEEP_FOLDER, when given, receives the tree as read at each step (role, name and states of every
# node), the events the reader was told and a screenshot; the tree is printed when a step fails.
set -euo pipefail

build=${1:?usage: a11y-check.sh BUILD_FOLDER [KEEP_FOLDER]}
keep=${2:-}
here="$(cd "$(dirname "$0")" && pwd)"
# shellcheck source=real-program.sh
. "$(dirname "$0")/real-program.sh"

fail() {
    echo "a11y-check: FAILED: $*" >&2
    exit 1
}
[ -x "$build/provendle" ] || fail "$build/provendle not found; build the project first"
# Debian's own Python, which has pyatspi.
py=/usr/bin/python3
for tool in Xvfb xdotool dbus-run-session "$py"; do
    command -v "$tool" >/dev/null || fail "$tool is missing; scripts/install-deps.sh installs it"
done
[ -x /usr/libexec/at-spi-bus-launcher ] ||
    fail "the accessibility bus is missing; scripts/install-deps.sh installs at-spi2-core"
"$py" -c 'import pyatspi' 2>/dev/null ||
    fail "python3-pyatspi is missing; scripts/install-deps.sh installs it"

work=$(mktemp -d "${TMPDIR:-/tmp}/provendle-a11y-check.XXXXXX")
xvfb=""
cleanup() {
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# The program's folder is writable, so it keeps its data beside itself.
cp "$build/provendle" "$work/provendle"
mkdir "$work/home" "$work/out"

# A display of our own: the first free number from 90 on.
start_xvfb 90 140
export DISPLAY=$display HOME=$work/home XDG_RUNTIME_DIR=$work/home
chmod 700 "$work/home"
for _ in $(seq 50); do
    xdotool getdisplaygeometry >/dev/null 2>&1 && break
    sleep 0.1
done

# Qt's bridge to the accessibility bus, on whatever the desktop's settings say.
export QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb
# The session bus starts the accessibility bus on the first request for it (its D-Bus service);
# the walk starts the program inside the session and ends it.
status=0
dbus-run-session -- "$py" "$here/a11y_walk.py" "$work" "$work/out" || status=$?
if [ -n "$keep" ]; then
    mkdir -p "$keep"
    cp -r "$work/out/." "$keep/"
fi
if [ "$status" -ne 0 ]; then
    [ -f "$work/out/program.log" ] && sed -n 1,40p "$work/out/program.log" >&2
    fail "the walk through the accessibility tree failed (above)"
fi
echo "a11y-check: passed"
