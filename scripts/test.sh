#!/usr/bin/env bash
# Installs what is missing, builds Provendle! and runs its tests in stages. Without an argument it
# runs every stage in order, as CI does; with stage names it runs those alone, each building what
# it needs:
#
#   scripts/test.sh                  every stage
#   scripts/test.sh unit tidy        the unit tests, then clang-tidy
#   scripts/test.sh --help           the stages
#   scripts/test.sh soak 3600        the soak run for an hour (a number after soak is its seconds)
#
# Builds are made with warnings as errors; PROVENDLE_WERROR=OFF in the environment turns that off.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="$here/build"
asan="$here/build-asan"
export PROVENDLE_WERROR="${PROVENDLE_WERROR:-ON}"

stages=(format translations unit sharing nobody sanitize tidy package fuzz print phone kill wayland a11y soak)

usage() {
  cat <<'TEXT'
usage: scripts/test.sh [STAGE...]

Runs the given stages, or all of them in this order:
  format    clang-format --dry-run --Werror over src/, tests/, bench/ and fuzz/
  translations
            lupdate over src/ into copies of translations/*.ts: fails naming each text that is
            untranslated, gone from the sources, or marked where lupdate cannot read it
            (translations-check.py; scripts/update-translations.sh brings the .ts up to date)
  unit      builds everything into build/ and runs the unit tests of the core and the desktop layer
            (among them every save path under injected faults)
  sharing   the shared list's network side alone (also part of unit): the CalDAV client against a
            real Radicale and a stand-in server on 127.0.0.1, the python caldav client as a
            phone, the password store through a gnome-keyring in a D-Bus session of its own;
            then the real program under Xvfb shared through the Share List box typed into, the
            phone's changes brought in, Radicale killed and started again (sharing-check.sh)
  nobody    the core tests once more as an ordinary user, so that read-only folders stop them
            (when run as root)
  sanitize  the core tests under AddressSanitizer and UndefinedBehaviorSanitizer (build-asan/)
  tidy      clang-tidy with the repository's .clang-tidy over src/
  package   desktop entry, AppStream data, install and the Debian package (package-check.sh)
  fuzz      the fuzzers of the file readers, 20000 executions each from their seeds (fuzz.sh)
  print     a real print through the system's print service to a PDF printer (print-check.sh)
  phone     Send List to Phone on 127.0.0.1: the QR code decoded, the page in headless Chromium
            at a phone's size, a tap's strike back on the desktop as bought, one made out of
            reach sent later, the address kept for a second opening (phone-check.sh)
  kill      the real program killed with SIGKILL while its first start plants the starter
            catalogue, and after one-time items, a bought mark and typed notes, and started
            again: all are there (kill-check.sh, on its own Xvfb display)
  wayland   the real program natively on Wayland under Weston's headless back end, no X server:
            the splash, a box, Print Preview, a print onto the PDF queue, the phone box and a
            second start asking the running copy to come forward (wayland-check.sh)
  a11y      the real program read through the desktop's accessibility bus (AT-SPI) on its own
            Xvfb display and session bus: today's list, three entries added by keyboard, the
            selection moved, an entry ticked and a box read back (a11y-check.sh)
  soak      the core given a long random run of every user command, killed with SIGKILL at
            random file calls and started again; after every start each file must be as the
            killed command found it or left it (build/soak). 150 seconds unless a number of
            seconds follows (scripts/test.sh soak 3600) or PROVENDLE_SOAK_SECONDS is set;
            PROVENDLE_SOAK_SEED replays a seed it printed
TEXT
}

deps_done=""
deps() {
  [ -n "$deps_done" ] && return
  bash "$here/scripts/install-deps.sh"
  deps_done=1
}

built=""
build_all() {
  [ -n "$built" ] && return
  echo "== Building (warnings as errors: $PROVENDLE_WERROR)"
  bash "$here/scripts/build.sh" "$build" -DPROVENDLE_BUILD_TESTS=ON \
    -DPROVENDLE_WERROR="$PROVENDLE_WERROR"
  built=1
}

# The C++ files the format and tidy stages look at.
sources() {
  (cd "$here" && find "$@" -type f \( -name '*.cpp' -o -name '*.h' \) | LC_ALL=C sort)
}

stage_format() {
  echo "== Formatting (clang-format --dry-run --Werror)"
  local files out
  mapfile -t files < <(sources src tests bench fuzz)
  if ! out=$(cd "$here" && clang-format --dry-run --Werror "${files[@]}" 2>&1); then
    echo "$out" | head -n 60 >&2
    echo "These files are not formatted; clang-format -i FILE formats one." >&2
    return 1
  fi
  echo "${#files[@]} files formatted as .clang-format says"
}

stage_translations() {
  deps
  echo "== Translations (every marked text translated in each translations/*.ts)"
  python3 "$here/scripts/translations-check.py"
}

stage_unit() {
  build_all
  echo "== Unit tests"
  (cd "$build" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)" --timeout 300)
}

stage_sharing() {
  build_all
  echo "== Sharing: Radicale, the stand-in server and the keyring on 127.0.0.1 and a private bus"
  (cd "$build" && ctest --output-on-failure -L sharing -j4 --timeout 300)
  echo "== Sharing in the real program: Xvfb, Radicale on 127.0.0.1, the caldav client as the phone"
  bash "$here/scripts/sharing-check.sh" "$build"
}

# As root, file permissions stop nothing, so the tests of read-only folders skip themselves; run
# the core tests once more as an ordinary user to cover them.
stage_nobody() {
  local as_nobody=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
  if [ "$(id -u)" -ne 0 ] || ! command -v setpriv >/dev/null; then
    echo "== (not root, or no setpriv: the core tests already ran as an ordinary user)"
    return
  fi
  build_all
  if (cd /tmp && "${as_nobody[@]}" test -x "$build/core_tests"); then
    echo "== Core tests as an ordinary user (read-only folders and files)"
    (cd /tmp && "${as_nobody[@]}" "$build/core_tests" --gtest_brief=1)
  else
    echo "== (the build folder is not reachable for an ordinary user: permission cases stay skipped)"
  fi
}

stage_sanitize() {
  echo "== Core tests under AddressSanitizer and UndefinedBehaviorSanitizer"
  cmake -S "$here" -B "$asan" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DPROVENDLE_SANITIZE=ON \
    -DPROVENDLE_BUILD_TESTS=ON -DPROVENDLE_BUILD_BENCH=OFF \
    -DPROVENDLE_WERROR="$PROVENDLE_WERROR" >/dev/null
  cmake --build "$asan" --target core_tests -- -j"$(nproc)"
  UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 "$asan/core_tests" --gtest_brief=1
}

# Over the compile commands of build/, which also give the desktop layer its Qt include paths;
# the desktop layer's generated moc files must be there for it.
stage_tidy() {
  echo "== clang-tidy over src/"
  cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DPROVENDLE_BUILD_TESTS=ON -DPROVENDLE_WERROR="$PROVENDLE_WERROR" >/dev/null
  cmake --build "$build" --target provendle_qt_autogen -- -j"$(nproc)" >/dev/null
  local files out
  mapfile -t files < <(sources src | grep '\.cpp$' | sed "s|^|$here/|")
  if ! out=$(run-clang-tidy -p "$build" -quiet -j "$(nproc)" "${files[@]}" 2>&1); then
    grep -E "(warning|error):" <<<"$out" | sort -u >&2 || echo "$out" | tail -n 40 >&2
    echo "clang-tidy found the above (checks: .clang-tidy)" >&2
    return 1
  fi
  echo "${#files[@]} files without findings"
}

stage_package() {
  build_all
  echo "== Desktop entry, AppStream data, install and the Debian package"
  bash "$here/scripts/package-check.sh" "$build"
}

stage_fuzz() {
  echo "== Fuzzers of the file readers, 20000 executions each from their seeds"
  bash "$here/scripts/fuzz.sh" -runs=20000
}

stage_print() {
  if [ ! -f "$here/scripts/print-check.sh" ]; then
    echo "== (no print check here)"
    return
  fi
  build_all
  echo "== Printing through the print service"
  bash "$here/scripts/print-check.sh" "$build"
}

stage_phone() {
  build_all
  echo "== Send List to Phone on loopback, in headless Chromium"
  bash "$here/scripts/phone-check.sh" "$build"
}

stage_kill() {
  build_all
  echo "== Killed with SIGKILL, nothing typed is lost"
  bash "$here/scripts/kill-check.sh" "$build"
}

stage_wayland() {
  build_all
  echo "== On Wayland (Weston headless, no X server)"
  bash "$here/scripts/wayland-check.sh" "$build"
}

stage_a11y() {
  build_all
  echo "== The accessibility tree, read through AT-SPI"
  bash "$here/scripts/a11y-check.sh" "$build"
}

soak_seconds="${PROVENDLE_SOAK_SECONDS:-150}"
stage_soak() {
  build_all
  echo "== Soak run: random commands, SIGKILL, start again ($soak_seconds s)"
  local seed=()
  [ -n "${PROVENDLE_SOAK_SEED:-}" ] && seed=(--seed "$PROVENDLE_SOAK_SEED")
  "$build/soak" --seconds "$soak_seconds" "${seed[@]}"
}

# A number right after "soak" is the soak run's duration in seconds, not a stage.
chosen=()
for arg in "$@"; do
  if [[ "$arg" =~ ^[0-9]+$ ]] && [ ${#chosen[@]} -gt 0 ] && [ "${chosen[-1]}" = soak ]; then
    soak_seconds=$arg
  else
    chosen+=("$arg")
  fi
done
for arg in "${chosen[@]}"; do
  case "$arg" in
    -h | --help) usage; exit 0 ;;
  esac
  known=""
  for stage in "${stages[@]}"; do [ "$stage" = "$arg" ] && known=1; done
  if [ -z "$known" ]; then
    echo "test.sh: no stage '$arg'" >&2
    usage >&2
    exit 2
  fi
done
[ ${#chosen[@]} -eq 0 ] && chosen=("${stages[@]}")

deps
# Qt's programs want the user's private runtime folder; a run outside a desktop session (CI, a
# root shell) gets one of its own for its length, so the tests neither warn nor share /tmp.
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  XDG_RUNTIME_DIR=$(mktemp -d "${TMPDIR:-/tmp}/provendle-runtime.XXXXXX")
  chmod 0700 "$XDG_RUNTIME_DIR"
  export XDG_RUNTIME_DIR
  trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
fi
for stage in "${chosen[@]}"; do
  "stage_$stage"
done
if [ $# -eq 0 ]; then
  echo "== All tests passed"
else
  echo "== Passed: ${chosen[*]}"
fi
