#!/usr/bin/env bash
# Installs what is missing, builds Provendle! and runs every test: the unit tests of the core and
# of the desktop layer, the core tests again under AddressSanitizer and UndefinedBehaviorSanitizer,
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

echo "== Core tests under AddressSanitizer and UndefinedBehaviorSanitizer"
cmake -S "$here" -B "$asan" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DPROVENDLE_SANITIZE=ON \
  -DPROVENDLE_BUILD_BENCH=OFF >/dev/null
cmake --build "$asan" --target core_tests -- -j"$(nproc)"
UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 "$asan/core_tests" --gtest_brief=1

if [ -f "$here/scripts/print-check.sh" ]; then
  echo "== Printing through the print service"
  bash "$here/scripts/print-check.sh" "$build"
fi
echo "== All tests passed"
