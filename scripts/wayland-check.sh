#!/usr/bin/env bash
# Runs the real program natively on Wayland (Qt's wayland platform) under Weston's headless back
# end, with no X server, and goes through the splash, the main window, a box, Print Preview, a
# print onto the PDF queue of the print service (read back from the PDF), the phone box (its page
# fetched from 127.0.0.1) and a second start, which must end after its box and ask the running
# copy to come forward. A headless Weston has no seat, so no key or click can be given: the
# program is driven through its test hook (PROVENDLE_TEST_CONTROL), and Weston's screenshooter
# takes the screenshots.
#
#   scripts/wayland-check.sh BUILD_FOLDER [KEEP_FOLDER]
#
# KEEP_FOLDER, when given, receives the screenshots. Needs root (or sudo without a password) for
# the print service, as print-check.sh does.
set -euo pipefail

build=${1:?usage: wayland-check.sh BUILD_FOLDER [KEEP_FOLDER]}
keep=${2:-}
here="$(cd "$(dirname "$0")" && pwd)"
queue=ProvendlePDF
timeout_s=60

# shellcheck source=real-program.sh
. "$(dirname "$0")/real-program.sh"

fail() {
    echo "wayland-check: FAILED: $*" >&2
    [ -n "${work:-}" ] && [ -s "$work/program.log" ] && sed 's/^/  program: /' "$work/program.log" >&2
    exit 1
}
say() { echo "wayland-check: $*"; }

[ -x "$build/provendle" ] || fail "$build/provendle not found; build the project first"
py=/usr/bin/python3
for tool in weston weston-screenshooter weston-info "$py"; do
    command -v "$tool" >/dev/null || fail "$tool is missing; scripts/install-deps.sh installs weston"
done
ls /usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so >/dev/null 2>&1 ||
    fail "Qt's wayland platform is missing; scripts/install-deps.sh installs qt6-wayland"
# shellcheck source=scripts/pdf-queue.sh
source "$here/pdf-queue.sh"
pdf_queue_tools

work=$(mktemp -d "${TMPDIR:-/tmp}/provendle-wayland-check.XXXXXX")
weston_pid=""
pid=""
cleanup() {
    local rc=$?
    set +e
    [ -n "$pid" ] && kill -9 "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
    [ "$rc" -ne 0 ] && cp "$work"/*.log /tmp/wl-logs/ 2>/dev/null
    [ -n "$weston_pid" ] && kill "$weston_pid" 2>/dev/null && wait "$weston_pid" 2>/dev/null
    pdf_queue_down
    rm -rf "$work"
    exit "$rc"
}
trap cleanup EXIT

# ---- the compositor: its own runtime folder, no X server
unset DISPLAY
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 0700 "$XDG_RUNTIME_DIR"
export WAYLAND_DISPLAY=provendle-check
# --debug lets the screenshooter in; --idle-time=0 keeps the screen from locking.
weston --backend=headless-backend.so --socket="$WAYLAND_DISPLAY" --use-pixman --width=1280 \
    --height=900 --idle-time=0 --no-config --debug --log="$work/weston.log" >/dev/null 2>&1 &
weston_pid=$!
for _ in $(seq 100); do
    [ -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ] && weston-info >/dev/null 2>&1 && break
    kill -0 "$weston_pid" 2>/dev/null || fail "weston ended: $(cat "$work/weston.log")"
    sleep 0.1
done
weston-info >"$work/globals.txt" 2>&1 || fail "weston did not come up: $(cat "$work/weston.log")"
say "$(weston --version 2>&1) runs headless on $WAYLAND_DISPLAY"

pdf_queue_up

# ---- the program's folder, with a list to print and to send
cp "$build/provendle" "$work/provendle"
printf 'Dairy\xb0 Milk\r\n*Bakery\xb0 Bread\r\nspecial\xb0 Wayland check candles\r\n' >"$work/My Shopping List.pvl"
mkdir "$work/home"
export HOME="$work/home" QT_QPA_PLATFORM=wayland PROVENDLE_PHONE_ADDRESS=127.0.0.1
unset QT_QPA_PLATFORMTHEME

# Sends one command to the hook at $1 and prints its answer.
ask() { control_ask "$1" "$2"; }
control="$work/control-1"
tell() {
    local out
    out=$(ask "$control" "$1") || fail "the hook did not answer '$1'"
    case "$out" in error*) fail "'$1': $out" ;; esac
    printf '%s' "$out"
}
# Waits until a visible window's line (name, title, modal) matches the pattern.
wait_window() {
    for _ in $(seq $((timeout_s * 10))); do
        ask "${2:-$control}" windows 2>/dev/null | grep -Eq "$1" && return
        sleep 0.1
    done
    fail "no window matching '$1'; windows: $(ask "${2:-$control}" windows 2>&1)"
}
wait_gone() {
    for _ in $(seq $((timeout_s * 10))); do
        ask "$control" windows | grep -Eq "$1" || return 0
        sleep 0.1
    done
    fail "the window matching '$1' stayed"
}
shot() {
    mkdir -p "$work/shots/new"
    (cd "$work/shots/new" && weston-screenshooter >/dev/null 2>&1) || fail "weston-screenshooter failed"
    local made
    made=$(find "$work/shots/new" -name '*.png' | head -1)
    [ -n "$made" ] || fail "no screenshot was made"
    mv "$made" "$work/shots/$1.png"
    [ -z "$keep" ] || { mkdir -p "$keep" && cp "$work/shots/$1.png" "$keep/"; }
}

(cd "$work" && PROVENDLE_TEST_CONTROL="$control" exec ./provendle) >"$work/program.log" 2>&1 &
pid=$!
for _ in $(seq 100); do
    [ -S "$control" ] && break
    kill -0 "$pid" 2>/dev/null || fail "the program ended at its start"
    sleep 0.05
done
[ "$(tell platform)" = wayland ] || fail "the program runs on $(tell platform), not wayland"

# ---- the splash, then the main window
wait_window $'^Splash\tProvendle!\t'
shot splash
say "the splash is shown"
wait_window $'\tProvendle! 2\\.0\t'
wait_gone $'^Splash\t'
shot main-window
say "the splash closed and the main window is shown"

# ---- a box
tell "menu MU_About" >/dev/null
wait_window $'\tmodal$'
shot about-box
tell "press OK" >/dev/null
wait_gone $'\tmodal$'
say "the About box came and went"

# ---- Print Preview, after its question
tell "menu mu_PrintPreview" >/dev/null
wait_window $'\tReady to print\\.\\.\\.\tmodal$'
tell "press Yes" >/dev/null
wait_window $'^PrintPreview\tPrint Preview\t'
shot print-preview
tell "press Close" >/dev/null
wait_gone $'^PrintPreview\t'
say "Print Preview showed the list"

# ---- Print Shopping List onto the PDF queue, the system's default printer
marker="$work/print.marker"
touch "$marker"
sleep 1 # file times have a resolution of a second on some file systems
tell "menu Menu_Print" >/dev/null
wait_window $'\tReady to print\\.\\.\\.\tmodal$'
tell "press Yes" >/dev/null
pdf=""
for _ in $(seq $((timeout_s * 4))); do
    if [ -z "$(lpstat -o "$queue" 2>/dev/null)" ]; then
        pdf=$(find "$out_dir" -maxdepth 1 -name '*.pdf' -newer "$marker" 2>/dev/null | head -n 1 || true)
        [ -n "$pdf" ] && break
    fi
    sleep 0.25
done
[ -n "$pdf" ] || fail "no PDF of the print job appeared in $out_dir"
pdftotext -layout "$pdf" "$work/print.txt"
rm -f "$pdf"
for text in "Dairy -{20,}" "^ *Milk *$" "\* Bread" "Wayland check candles"; do
    grep -Eq -- "$text" "$work/print.txt" || fail "'$text' is not in the printout: $(cat "$work/print.txt")"
done
say "Print Shopping List printed the list on $queue"

# ---- the phone box: its page is served on loopback
tell "menu mu_SendToPhone" >/dev/null
# The box is not modal: the window goes on working while the page is served.
wait_window $'^PhoneDialog\tSend List to Phone\t-$'
address=$(tell texts | grep -Eo 'http://127\.0\.0\.1:[0-9]+/[^ ]*' | head -1)
[ -n "$address" ] || fail "the phone box shows no loopback address: $(tell texts)"
"$py" -c 'import sys, urllib.request; sys.stdout.write(urllib.request.urlopen(sys.argv[1], timeout=10).read().decode())' \
    "$address" >"$work/phone.html" || fail "nothing answered at $address"
grep -q "Wayland check candles" "$work/phone.html" || fail "the phone page lacks the list's entries"
shot phone-box
tell "press Close" >/dev/null
wait_gone $'^PhoneDialog\t'
say "the phone box served the list at $address"

# ---- a second start: its box says why it ends, and it asks the running copy to come forward
second="$work/control-2"
(cd "$work" && PROVENDLE_TEST_CONTROL="$second" XDG_ACTIVATION_TOKEN=wayland-check-token \
    exec ./provendle) >"$work/second.log" 2>&1 &
second_pid=$!
wait_window $'\tProvendle!\tmodal$' "$second"
ask "$second" texts | grep -q "already running" || fail "the second start's box: $(ask "$second" texts)"
shot second-start
ask "$second" "press OK" >/dev/null
for _ in $(seq $((timeout_s * 10))); do
    kill -0 "$second_pid" 2>/dev/null || break
    sleep 0.1
done
if kill -0 "$second_pid" 2>/dev/null; then
    kill -9 "$second_pid"
    fail "the second start did not end after its box"
fi
wait "$second_pid" || fail "the second start ended with an error: $(cat "$work/second.log")"
for _ in $(seq 50); do
    tell events | grep -q "brought to front" && break
    sleep 0.1
done
tell events | grep -qx "brought to front, token: wayland-check-token" ||
    fail "the running copy was not asked to come forward with the token: $(tell events)"
if grep -q "xdg_activation_v1" "$work/globals.txt"; then
    say "the second start ended; the running copy was asked to come forward and activated its" \
        "window with the second start's token"
else
    say "the second start ended and handed its token to the running copy, which asked to come" \
        "forward; this Weston offers no xdg-activation, so its window stays where it was"
fi
tell windows | grep -q $'\tProvendle! 2\\.0\t' || fail "the main window is gone after the second start"

kill -TERM "$pid"
wait "$pid" || fail "the program did not end cleanly on SIGTERM"
pid=""
[ -z "$keep" ] || say "screenshots kept in $keep"
say "passed"
