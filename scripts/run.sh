#!/usr/bin/env bash
# Installs what is missing, builds Provendle! (the program alone, no tests or benchmarks) and
# starts it. Started from the build folder, the program keeps its data files there; on the first
# start it finds the starter catalogue there.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
bash "$here/scripts/install-deps.sh"
cmake -S "$here" -B "$here/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$here/build" --target provendle -- -j"$(nproc)"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found: starting Provendle! on a virtual X display (xvfb-run)." >&2
  exec xvfb-run -a -s "-screen 0 1280x800x24" "$here/build/provendle"
fi
exec "$here/build/provendle"
