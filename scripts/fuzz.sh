#!/usr/bin/env bash
# Builds the fuzzers of the file readers with clang (AddressSanitizer, UndefinedBehaviorSanitizer)
# and runs each from its seed corpus in fuzz/corpus/<name>/.
#
#   scripts/fuzz.sh                 each fuzzer for 10 minutes
#   scripts/fuzz.sh -runs=20000     each for a fixed number of executions (the test command)
#   scripts/fuzz.sh -max_total_time=3600 fuzz_list_file   one fuzzer, one hour
#
# New inputs go to a working corpus under build-fuzz/, not to the checked-in seeds; a finding is
# written as build-fuzz/findings/<name>/crash-* and the script fails.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="$here/build-fuzz"
limit="${1:--max_total_time=600}"
shift || true

CC=clang CXX=clang++ cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DPROVENDLE_FUZZ=ON -DPROVENDLE_BUILD_TESTS=OFF -DPROVENDLE_BUILD_BENCH=OFF \
  -DPROVENDLE_WERROR="${PROVENDLE_WERROR:-OFF}" >/dev/null
jobs="$(nproc)"
[ "$jobs" -gt 6 ] && jobs=6
cmake --build "$build" --target fuzzers -- -j"$jobs"

names=("$@")
if [ ${#names[@]} -eq 0 ]; then
  for d in "$here"/fuzz/corpus/*/; do names+=("$(basename "$d")"); done
fi

for name in "${names[@]}"; do
  work="$build/corpus/$name"
  findings="$build/findings/$name"
  mkdir -p "$work" "$findings"
  echo "-- $name ($limit)"
  UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
    "$build/$name" "$limit" -artifact_prefix="$findings/" -print_final_stats=1 \
    "$work" "$here/fuzz/corpus/$name" 2>&1 | grep -E "^(stat::number_of_executed_units|Done|==|SUMMARY)|property broken|ERROR" || true
  if compgen -G "$findings/crash-*" >/dev/null || compgen -G "$findings/leak-*" >/dev/null ||
     compgen -G "$findings/timeout-*" >/dev/null; then
    echo "$name found a failing input: $(ls "$findings")" >&2
    exit 1
  fi
done
