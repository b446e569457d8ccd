# Helpers of the checks that run the real program (kill-check.sh, a11y-check.sh,
# sharing-check.sh, wayland-check.sh). Sourced, not run; the caller defines `fail` and `work`
# (its scratch folder), and `py` (Debian's python3) for control_ask.

# start_xvfb FIRST LAST: an X display of the check's own, on the first free number from FIRST to
# LAST, its log in $work/xvfb.log. Sets `display` (":N") and `xvfb` (the server's process).
start_xvfb() {
    display=""
    local n
    for n in $(seq "$1" "$2"); do
        if [ ! -e "/tmp/.X$n-lock" ] && [ ! -e "/tmp/.X11-unix/X$n" ]; then
            display=":$n"
            break
        fi
    done
    [ -n "$display" ] || fail "no free X display number"
    Xvfb "$display" -screen 0 1280x900x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
    xvfb=$!
}

# control_ask SOCKET COMMAND: sends one command to the test hook the program opens on SOCKET
# (PROVENDLE_TEST_CONTROL) and prints its answer, the closing "." taken off.
control_ask() {
    "$py" - "$1" "$2" <<'PY'
import socket, sys
s = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
s.settimeout(10)
s.connect(sys.argv[1])
s.sendall(sys.argv[2].encode() + b"\n")
data = b""
while not data.endswith(b".\n"):
    chunk = s.recv(65536)
    if not chunk:
        break
    data += chunk
sys.stdout.write(data[:-2].decode())
PY
}
