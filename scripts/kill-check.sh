#!/usr/bin/env bash
# Kills the real program with SIGKILL after work it was never asked to save, and starts it again:
# one-time items put on today's list, a bought mark and notes typed for a recipe must be there,
# because all are written within two seconds of the last change. First it kills the first start at moments through
# its planting of the starter catalogue: the next whole start must show that catalogue in full. Runs the program on its own virtual X display
# (Xvfb), with a portable data folder of its own, and drives it with xdotool.
#
#   scripts/kill-check.sh BUILD_FOLDER [KEEP_FOLDER]
#
# KEEP_FOLDER, when given, receives the screenshots of the second start.
set -euo pipefail

build=${1:?usage: kill-check.sh BUILD_FOLDER [KEEP_FOLDER]}
keep=${2:-}
# shellcheck source=real-program.sh
. "$(dirname "$0")/real-program.sh"

fail() {
    echo "kill-check: FAILED: $*" >&2
    exit 1
}
say() { echo "kill-check: $*"; }
[ -x "$build/provendle" ] || fail "$build/provendle not found; build the project first"
for tool in Xvfb xdotool import; do
    command -v "$tool" >/dev/null || fail "$tool is missing; scripts/install-deps.sh installs it"
done

work=$(mktemp -d "${TMPDIR:-/tmp}/provendle-kill-check.XXXXXX")
xvfb=""
pid=""
cleanup() {
    [ -n "$pid" ] && kill -9 "$pid" 2>/dev/null || true
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# The program's folder is writable, so it keeps its data beside itself.
cp "$build/provendle" "$work/provendle"
printf 'Dairy\xb0 Milk\r\n' >"$work/Soup.rcp"
printf 'Boil the milk.\r\n' >"$work/Soup.txt"
mkdir "$work/home"

# A display of our own: the first free number from 90 on.
start_xvfb 90 140
export DISPLAY=$display HOME=$work/home
for _ in $(seq 50); do
    xdotool getdisplaygeometry >/dev/null 2>&1 && break
    sleep 0.1
done

window=""
start() {
    (cd "$work" && exec ./provendle) >>"$work/program.log" 2>&1 &
    pid=$!
    window=""
    for _ in $(seq 100); do
        window=$(xdotool search --onlyvisible --name '^Provendle! 2\.0$' 2>/dev/null | head -1 || true)
        [ -n "$window" ] && break
        kill -0 "$pid" 2>/dev/null || fail "the program ended at its start: $(cat "$work/program.log")"
        sleep 0.1
    done
    [ -n "$window" ] || fail "no main window"
    sleep 1
    xdotool windowactivate --sync "$window" >/dev/null 2>&1 || xdotool windowfocus --sync "$window"
}
kill9() {
    kill -9 "$pid"
    wait "$pid" 2>/dev/null || true
    pid=""
}
# A click at a point of the window, in its own pixels.
click() { xdotool mousemove --window "$window" "$1" "$2" click 1; }
shot() { [ -z "$keep" ] || { mkdir -p "$keep" && import -window root "$keep/$1.png"; }; }

list="$work/My Shopping List.pvl"

# ---- the first start plants the starter catalogue: SIGKILL at moments through it, then a whole
# start must show the starter catalogue, taken over in full
for delay in 0.02 0.05 0.1 0.2 0.4 0.8; do
    (cd "$work" && exec ./provendle) >>"$work/program.log" 2>&1 &
    pid=$!
    sleep "$delay"
    kill9
done
start
kill -TERM "$pid"
wait "$pid" 2>/dev/null || true
pid=""
[ -s "$work/std_item.lst" ] && [ -s "$work/category.lst" ] ||
    fail "the starter catalogue is missing after starts killed while planting it"
for leftover in std_item.new category.new starter.jnl merge.jnl; do
    [ ! -e "$work/$leftover" ] || fail "$leftover is left after a whole start"
done
say "the starter catalogue was there in full after starts killed while planting it"

# ---- the list: two one-time items, then nothing for three seconds, then SIGKILL
start
for name in "Kill check candles" "Kill check balloons"; do
    xdotool key --window "$window" alt+i
    sleep 0.5
    xdotool key o
    sleep 1
    xdotool type --delay 20 "$name"
    xdotool key Return
    sleep 0.5
    # The box gave the focus back to the window.
    xdotool windowactivate --sync "$window" >/dev/null 2>&1 || xdotool windowfocus --sync "$window"
done
# The last one added is the current entry: Items > Mark Bought.
xdotool key ctrl+b
sleep 3
kill9
for name in "Kill check candles" "Kill check balloons"; do
    grep -q "$name" "$list" || fail "\"$name\" was not in the list file after the kill"
done
say "both one-time items were in the list file when the program was killed"
grep -q "Kill check balloons" "$list.bought" 2>/dev/null ||
    fail "the bought mark was not in $(basename "$list").bought after the kill"
say "the bought mark was in its file when the program was killed"

# ---- the notes: typed into Soup's notes, three seconds, SIGKILL
start
xdotool key --window "$window" ctrl+r
sleep 1
click 30 105
sleep 1
click 260 300
xdotool key ctrl+End
xdotool type --delay 20 "Kill check: stir for ten minutes."
sleep 3
kill9
grep -q "Kill check: stir for ten minutes." "$work/Soup.txt" ||
    fail "the typed notes were not in Soup.txt after the kill: $(cat "$work/Soup.txt")"
say "the typed notes were in Soup.txt when the program was killed"

# ---- the next start shows both
start
shot list-after-kill
xdotool key --window "$window" ctrl+r
sleep 1
click 30 105
sleep 1
shot notes-after-kill
for name in "Kill check candles" "Kill check balloons"; do
    grep -q "$name" "$list" || fail "\"$name\" is gone after the next start"
done
grep -q "Kill check balloons" "$list.bought" 2>/dev/null || fail "the bought mark is gone after the next start"
grep -q "Kill check: stir" "$work/Soup.txt" || fail "the notes are gone after the next start"
kill -TERM "$pid"
wait "$pid" 2>/dev/null || true
pid=""
say "passed"
