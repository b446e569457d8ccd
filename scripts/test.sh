#!/usr/bin/env bash
# Installs what is missing, builds Provendle! and runs every test: the unit tests of the core and
# of the desktop layer (among them every save path under injected faults), the core tests again
# under AddressSanitizer and UndefinedBehaviorSanitizer, the fuzzers of the file readers briefly,
# and a real print through the system's print service to a PDF printer.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="$here/build"
asan="$here/build-asan"

bash "$here/scripts/install-deps.sh"

echo "== Building"
bash "$here/scripts/build.sh" "$build"

echo "== Unit tests"
(cd "$build" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)" --timeout 300)

# As root, file permissions stop nothing, so the tests of read-only folders skip themselves; run
# the core tests once more as an ordinary user to cover them.
as_nobody=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
if [ "$(id -u)" -eq 0 ] && command -v setpriv >/dev/null; then
  if (cd /tmp && "${as_nobody[@]}" test -x "$build/core_tests"); then
    echo "== Core tests as an ordinary user (read-only folders and files)"
    (cd /tmp && "${as_nobody[@]}" "$build/core_tests" --gtest_brief=1)
  else
    echo "== (the build folder is not reachable for an ordinary user: permission cases stay skipped)"
  fi
fi

echo "== Core tests under AddressSanitizer and UndefinedBehaviorSanitizer"
cmake -S "$here" -B "$asan" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DPROVENDLE_SANITIZE=ON \
  -DPROVENDLE_BUILD_BENCH=OFF >/dev/null
cmake --build "$asan" --target core_tests -- -j"$(nproc)"
UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 "$asan/core_tests" --gtest_brief=1

echo "== Desktop entry, AppStream data, install and the Debian package"
bash "$here/scripts/package-check.sh" "$build"

echo "== Fuzzers of the file readers, 20000 executions each from their seeds"
bash "$here/scripts/fuzz.sh" -runs=20000

if [ -f "$here/scripts/print-check.sh" ]; then
  echo "== Printing through the print service"
  bash "$here/scripts/print-check.sh" "$build"
fi
echo "== All tests passed"
