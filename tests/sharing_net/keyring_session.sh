#!/usr/bin/env bash
# Runs a command under a scratch home in a D-Bus session bus of its own that starts no service by
# itself:
#   keyring_session.sh keyring CMD...   a gnome-keyring is started and unlocked in the bus
#   keyring_session.sh none CMD...      the bus has no secret service
#   keyring_session.sh nobus CMD...     there is no session bus at all
# The command finds the scratch home in PROVENDLE_TEST_HOME and the mode in
# PROVENDLE_TEST_KEYRING.
set -euo pipefail
mode=$1
shift
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export HOME="$scratch/home" XDG_DATA_HOME="$scratch/home/.local/share"
export XDG_CONFIG_HOME="$scratch/home/.config" XDG_CACHE_HOME="$scratch/home/.cache"
export XDG_RUNTIME_DIR="$scratch/run"
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
export PROVENDLE_TEST_HOME="$HOME" PROVENDLE_TEST_KEYRING="$mode"

if [ "$mode" = nobus ]; then
  unset DBUS_SESSION_BUS_ADDRESS DISPLAY WAYLAND_DISPLAY
  "$@"
  exit
fi

# A session bus without the system's service folders, so that nothing is started on demand.
cat >"$scratch/bus.conf" <<CONF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir=$scratch</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
CONF

# The keyring's own unlock password: made for this run, handed over on a pipe only.
inner='
if [ "$PROVENDLE_TEST_KEYRING" = keyring ]; then
  head -c 18 /dev/urandom | base64 | tr -d "\n" |
    gnome-keyring-daemon --unlock --components=secrets --daemonize >/dev/null
fi
"$@"'
dbus-run-session --config-file="$scratch/bus.conf" -- bash -c "$inner" bash "$@"
