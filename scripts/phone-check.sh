#!/usr/bin/env bash
# Checks "Send List to Phone" end to end on loopback: the real box serves a list on 127.0.0.1
# (build/phone_serve, over a list kept in a folder as the program keeps it); zbarimg decodes the
# QR code the box shows back to the address it shows; headless Chromium at a phone's size loads
# that address, shows every entry, and a tap's strike comes back to the desktop as a bought mark,
# one made while the desktop is away arrives once it is back, and the box opened again serves at
# the same address with the strikes kept (scripts/phone_browser.py over the DevTools protocol);
# stopped, nothing answers there any more. Then it measures the time to the first byte and the
# size of the page of a 10,000-entry list.
#
#   scripts/phone-check.sh BUILD_FOLDER [KEEP_FOLDER]
#
# KEEP_FOLDER, when given, receives the QR code and the phone page's screenshot. Every request
# goes to 127.0.0.1.
set -euo pipefail

build=${1:?usage: phone-check.sh BUILD_FOLDER [KEEP_FOLDER]}
keep=${2:-}
here="$(cd "$(dirname "$0")" && pwd)"
serve="$build/phone_serve"

fail() {
    echo "phone-check: FAILED: $*" >&2
    exit 1
}
say() { echo "phone-check: $*"; }

[ -x "$serve" ] || fail "$serve not found; build the project first (it is built with the tests)"
# Debian's own Python, which has the python3-websocket package.
py=/usr/bin/python3
for tool in zbarimg chromium "$py"; do
    command -v "$tool" >/dev/null ||
        fail "$tool is missing; scripts/install-deps.sh installs zbar-tools, chromium and xvfb"
done
"$py" -c 'import websocket' 2>/dev/null ||
    fail "python3-websocket is missing; scripts/install-deps.sh installs it"

work=$(mktemp -d "${TMPDIR:-/tmp}/provendle-phone-check.XXXXXX")
pid=""
cleanup() {
    [ -n "$pid" ] && kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# Starts the box with `$@` and waits for it to print its address.
start_box() {
    QT_QPA_PLATFORM=offscreen "$serve" "$@" >"$work/serve.out" 2>"$work/serve.err" &
    pid=$!
    for _ in $(seq 100); do
        grep -q '^address ' "$work/serve.out" 2>/dev/null && return
        kill -0 "$pid" 2>/dev/null || fail "phone_serve ended: $(cat "$work/serve.err")"
        sleep 0.1
    done
    fail "phone_serve printed no address"
}
stop_box() {
    kill -TERM "$pid"
    wait "$pid" || fail "phone_serve did not end cleanly"
    pid=""
}

mkdir -p "$work/desk" "$work/big"
start_box "$work/qr.png" "$work/desk"
address=$(sed -n 's/^address //p' "$work/serve.out")
case "$address" in
    http://127.0.0.1:*) ;;
    *) fail "the box shows $address, not a loopback address" ;;
esac
decoded=$(zbarimg --quiet --raw "$work/qr.png" 2>/dev/null) || fail "zbarimg found no QR code in the box"
[ "$decoded" = "$address" ] || fail "the QR code holds '$decoded', the box shows '$address'"
say "the QR code decodes to the address the box shows: $address"

stop_box
# The browser's run starts and stops the box itself, on the same folder.
"$py" "$here/phone_browser.py" "$serve" "$work/desk" "$work/phone.png" \
    Apples Pears 'Crème fraîche' Milk '"Rolls" & <jam>' Peas 'Candles € 2'

start_box "$work/qr-10000.png" "$work/big" 10000
big=$(sed -n 's/^address //p' "$work/serve.out")
"$py" - "$big" <<'PY'
import socket, sys, time, urllib.parse
u = urllib.parse.urlparse(sys.argv[1])
assert u.hostname == "127.0.0.1"
best_first, best_all, size = None, None, 0
for _ in range(20):
    s = socket.create_connection(("127.0.0.1", u.port), timeout=5)
    t0 = time.perf_counter()
    s.sendall(b"GET " + u.path.encode() + b" HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n")
    data = s.recv(65536)
    t1 = time.perf_counter()
    while chunk := s.recv(1 << 20):
        data += chunk
    t2 = time.perf_counter()
    s.close()
    head, _, body = data.partition(b"\r\n\r\n")
    assert head.startswith(b"HTTP/1.1 200"), head[:40]
    size = len(body)
    best_first = min(best_first or 1e9, t1 - t0)
    best_all = min(best_all or 1e9, t2 - t0)
print("phone-check: 10,000 entries: page %d bytes (%.0f KiB), time to first byte %.2f ms, "
      "whole page %.2f ms (best of 20 on loopback)" % (size, size / 1024, best_first * 1e3,
                                                      best_all * 1e3))
PY
stop_box

if [ -n "$keep" ]; then
    mkdir -p "$keep"
    cp "$work/qr.png" "$work/phone.png" "$keep/"
    say "kept qr.png and phone.png in $keep"
fi
say "passed"
