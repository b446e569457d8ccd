#!/usr/bin/env bash
# The shared list in the real program, tried as a household would: the program on its own Xvfb
# display with a portable data folder, a Radicale on 127.0.0.1 with a scratch storage and a
# password file made for this run, and the python caldav client (tests/sharing_net/phone.py) as
# the phone.
#
#   1. File > Share List... typed into from the keyboard (xdotool): the address, the user, the
#      password, Connect, a new task list, Share; the status bar says it is up to date.
#   2. The phone adds "Batteries" and completes Milk; after Sync Now the desktop's list holds
#      Batteries and its synced state has Milk bought.
#   3. The desktop adds a one-time item; the phone sees it. Clear List: the phone's list is empty.
#   4. Radicale killed while the desktop's sync of the phone's new entries waits on it; an entry
#      added on the desktop meanwhile waits ("1 changes waiting"); Radicale started again: after
#      the next sync every entry is there once, on both sides.
#   5. The program ends at once from Exit, with no thread left waiting.
#
#   scripts/sharing-check.sh BUILD_FOLDER [KEEP_FOLDER]
#
# KEEP_FOLDER, when given, receives the screenshots (the Share List box, the window with the
# status bar) and the program's output. The password is made afresh for each run and is passed
# to the phone in its environment only.
set -euo pipefail

build=${1:?usage: sharing-check.sh BUILD_FOLDER [KEEP_FOLDER]}
keep=${2:-}
here="$(cd "$(dirname "$0")" && pwd)"
py=/usr/bin/python3
timeout_s=30
# shellcheck source=real-program.sh
. "$(dirname "$0")/real-program.sh"

fail() {
    echo "sharing-check: FAILED: $*" >&2
    [ -f "${work:-/nonexistent}/program.log" ] && sed -n 1,40p "$work/program.log" >&2
    exit 1
}
[ -x "$build/provendle" ] || fail "$build/provendle not found; build the project first"
for tool in Xvfb xdotool import "$py"; do
    command -v "$tool" >/dev/null || fail "$tool is missing; scripts/install-deps.sh installs it"
done
"$py" -c 'import radicale, caldav' 2>/dev/null ||
    fail "radicale or python3-caldav is missing; scripts/install-deps.sh installs them"

work=$(mktemp -d "${TMPDIR:-/tmp}/provendle-sharing-check.XXXXXX")
xvfb=""
radicale=""
program=""
cleanup() {
    [ -n "$program" ] && kill "$program" 2>/dev/null || true
    [ -n "$radicale" ] && kill "$radicale" 2>/dev/null || true
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
    if [ -n "$keep" ]; then
        mkdir -p "$keep"
        cp "$work"/*.png "$work/program.log" "$keep/" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT

# ---- Radicale on 127.0.0.1
port=$("$py" -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
user=household
password=$("$py" -c 'import secrets; print(secrets.token_hex(12))')
mkdir "$work/radicale"
printf '%s:%s\n' "$user" "$password" >"$work/radicale/users"
cat >"$work/radicale/config" <<EOF
[auth]
type = htpasswd
htpasswd_filename = $work/radicale/users
htpasswd_encryption = plain
delay = 0
[rights]
type = owner_only
[storage]
filesystem_folder = $work/radicale/storage
[web]
type = none
[logging]
level = warning
[server]
hosts = 127.0.0.1:$port
EOF
start_radicale() {
    "$py" -m radicale --config "$work/radicale/config" >>"$work/radicale.log" 2>&1 &
    radicale=$!
    for _ in $(seq 100); do
        "$py" -c "import socket; socket.create_connection(('127.0.0.1', $port), 0.2)" 2>/dev/null &&
            return
        sleep 0.1
    done
    fail "Radicale did not listen on 127.0.0.1:$port"
}
start_radicale

# ---- a display of our own: the first free number from 150 on
start_xvfb 150 200
mkdir -m 700 "$work/home"
export DISPLAY=$display HOME=$work/home XDG_RUNTIME_DIR=$work/home QT_QPA_PLATFORM=xcb
# No desktop session: no secret service, so the password is asked for and kept in memory only.
unset DBUS_SESSION_BUS_ADDRESS
for _ in $(seq 50); do
    xdotool getdisplaygeometry >/dev/null 2>&1 && break
    sleep 0.1
done

# ---- the program, in a folder of its own, with today's list holding Milk
mkdir "$work/app"
cp "$build/provendle" "$work/app/provendle"
list="$work/app/My Shopping List.pvl"
printf 'Dairy\xb0 Milk\r\n' >"$list"

ask() { control_ask "$CONTROL" "$1"; }
export CONTROL="$work/control"
tell() {
    local out
    out=$(ask "$1") || fail "the program did not answer '$1'"
    case "$out" in error*) fail "'$1': $out" ;; esac
    printf '%s' "$out"
}
wait_for() {  # DESCRIPTION COMMAND...
    local what=$1
    shift
    for _ in $(seq $((timeout_s * 10))); do
        "$@" >/dev/null 2>&1 && return
        sleep 0.1
    done
    fail "$what"
}
# The phone's list read whole before it is searched: `grep -q` would stop at the first match and
# the phone's client, still writing, would end on a broken pipe, failing the pipeline.
phone_has() {
    local seen
    seen=$(phone list) || return 1
    grep -q -- "$1" <<<"$seen"
}
window_is() { ask windows | grep -Eq "$1"; }
status_has() { ask status | grep -Fq "$1"; }
box_says() { ask texts | grep -Fq "$1"; }
shot() { import -display "$display" -window root "$work/$1.png" || fail "no screenshot $1"; }
phone() {
    PHONE_USER=$user PHONE_PASSWORD=$password "$py" "$here/../tests/sharing_net/phone.py" \
        "$list_url" "$@"
}
# Types into the window that has the focus, as the keyboard would.
typed() { xdotool type --delay 20 -- "$1"; }
key() { xdotool key --delay 50 "$@"; }

(cd "$work/app" && PROVENDLE_TEST_CONTROL="$CONTROL" exec ./provendle) >"$work/program.log" 2>&1 &
program=$!
wait_for "the program did not listen on its control socket" test -S "$CONTROL"
wait_for "no main window" window_is $'^pv::qt::MainWindow\t'
wait_for "the splash stayed" eval '! window_is "^Splash"'

# ---- 1. Share List from the keyboard
tell "menu mu_ShareList" >/dev/null
wait_for "no Share List box" window_is $'^ShareListDialog\tShare List\t'
sleep 0.5
typed "http://127.0.0.1:$port/"
key Tab
typed "$user"
key Tab
typed "$password"
key Return
wait_for "the box did not connect: $(ask texts)" box_says "Connected"
shot share-list-box
# The account has no task list yet: "A new task list", named Shopping, is the one offered.
key Return
wait_for "the Share List box stayed open" eval '! window_is "^ShareListDialog"'
wait_for "the status bar does not say up to date: $(ask status)" status_has "up to date"
[ -f "$list.share" ] || fail "no link beside the list file"
grep -Fq "$password" "$work/app"/* 2>/dev/null && fail "the password is in a file of the data folder"
list_url=$(awk -F'\t' '$1 == "list" { print $2 }' "$list.share")
[ -n "$list_url" ] || fail "the link names no task list"
echo "sharing-check: shared with $list_url"

# ---- 2. the phone adds Batteries and completes Milk
phone_has $'\tMilk$' || fail "the phone does not see Milk: $(phone list)"
milk=$(phone list | awk -F'\t' '$3 == "Milk" { print $1 }')
phone add phone-batteries Batteries
phone complete "$milk"
tell "menu mu_SyncNow" >/dev/null
wait_for "Batteries did not come to the desktop's list" grep -q "Batteries" "$list"
wait_for "the synced state does not hold Milk bought" \
    grep -q "STATUS:COMPLETED" "$list.synced"
wait_for "the status bar does not say up to date: $(ask status)" status_has "up to date"
shot window-shared

# ---- 3. the desktop adds a one-time item and clears the list; the phone follows
tell "menu mu_OneTime" >/dev/null
sleep 0.5
typed "Candles"
key Return
wait_for "Candles did not reach the phone" phone_has Candles
tell "menu mu_ClearList" >/dev/null
wait_for "no question before clearing" box_says "Clear"
tell "press Yes" >/dev/null
wait_for "the phone's list is not empty: $(phone list)" eval '[ -z "$(phone list)" ]'

# ---- 4. Radicale killed in the middle of a sync, then started again
for item in Bread Eggs Apples Rice Soap; do phone add "phone-$item" "$item"; done
# Stopped first, so that the sync's request is on its way when the server dies.
kill -STOP "$radicale"
tell "menu mu_SyncNow" >/dev/null
sleep 1
kill -9 "$radicale"
wait "$radicale" 2>/dev/null || true
radicale=""
wait_for "the status bar does not say offline: $(ask status)" \
    eval 'ask status | grep -Eq "offline"'
grep -q "Bread" "$list" && fail "the sync cut off brought entries all the same"
# An entry added meanwhile waits on the desktop.
tell "menu mu_OneTime" >/dev/null
sleep 0.5
typed "Matches"
key Return
wait_for "the status bar does not count the change waiting: $(ask status)" \
    status_has "1 changes waiting"
shot window-offline
start_radicale
tell "menu mu_SyncNow" >/dev/null
wait_for "the status bar does not say up to date after the restart: $(ask status)" \
    status_has "up to date"
for item in Bread Eggs Apples Rice Soap Matches; do
    [ "$(grep -c "$item" "$list")" = 1 ] || fail "$item is not once on the desktop's list"
    [ "$(phone list | grep -c "$item")" = 1 ] || fail "$item is not once on the phone"
done
[ "$(phone list | wc -l)" = 6 ] || fail "the phone holds other entries than the six: $(phone list)"

# ---- 5. Exit: the program ends at once
tell "menu MU_File_Exit" >/dev/null
for _ in $(seq 50); do
    kill -0 "$program" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$program" 2>/dev/null && fail "the program did not end within five seconds of Exit"
program=""
echo "sharing-check: passed"
