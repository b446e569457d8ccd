#!/usr/bin/env bash
# Installs what is missing, builds Provendle! and starts it. The program keeps its data files in
# its own folder when that folder is writable (here: the build folder).
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
bash "$here/scripts/install-deps.sh"
bash "$here/scripts/build.sh" "$here/build"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found: starting Provendle! on a virtual X display (xvfb-run)." >&2
  exec xvfb-run -a -s "-screen 0 1280x800x24" "$here/build/provendle"
fi
exec "$here/build/provendle"
