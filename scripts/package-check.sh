#!/usr/bin/env bash
# Checks what a Linux desktop is given: the desktop entry and the AppStream data pass their
# validators, `cmake --install` puts every file in place, and the Debian package builds, unpacks
# and runs (`provendle --version`) from the unpacked tree.
#
#   scripts/package-check.sh BUILD_FOLDER
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build=${1:?usage: package-check.sh BUILD_FOLDER}
id=org.provendle.Provendle
fail() {
  echo "package-check: FAILED: $*" >&2
  exit 1
}
say() { echo "package-check: $*"; }

for tool in desktop-file-validate appstreamcli cpack dpkg-deb lintian; do
  command -v "$tool" >/dev/null ||
    fail "$tool is missing; scripts/install-deps.sh installs desktop-file-utils, appstream, dpkg-dev and lintian"
done

desktop-file-validate "$here/packaging/$id.desktop" || fail "the desktop entry does not validate"
appstreamcli validate --no-net "$here/packaging/$id.metainfo.xml" ||
  fail "the AppStream data do not validate"
say "desktop entry and AppStream data are valid"

work=$(mktemp -d "${TMPDIR:-/tmp}/provendle-package-check.XXXXXX")
trap 'rm -rf "$work"' EXIT

cmake --install "$build" --prefix "$work/prefix" >/dev/null
for f in bin/provendle share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
  share/icons/hicolor/scalable/apps/$id.svg share/icons/hicolor/48x48/apps/$id.png \
  share/icons/hicolor/256x256/apps/$id.png share/man/man1/provendle.1.gz \
  share/doc/provendle/LICENSE share/doc/provendle/copyright share/doc/provendle/changelog.Debian.gz \
  share/lintian/overrides/provendle share/provendle/installed; do
  [ -s "$work/prefix/$f" ] || fail "cmake --install did not install $f"
done
say "cmake --install puts the program, entry, icons, metainfo, manual page and licence in place"

(cd "$build" && cpack -G DEB -B "$work/deb" >"$work/cpack.log" 2>&1) ||
  fail "cpack could not build the package: $(tail -n 20 "$work/cpack.log")"
debs=("$work"/deb/provendle_*.deb)
deb=${debs[0]}
[ -f "$deb" ] || fail "cpack made no .deb"
# The output is taken whole before it is searched: under pipefail, `grep -q` leaving early would
# make dpkg-deb die of a broken pipe now and then, and the check fail on a good package.
info=$(dpkg-deb --info "$deb")
grep -q "Depends:.*libqt6widgets6" <<<"$info" || fail "the package names no Qt dependency: $info"
# Every error and warning fails the check; the tags kept on purpose are overridden in the package,
# each with its reason (packaging/provendle.lintian-overrides).
if ! out=$(lintian --fail-on error,warning --tag-display-limit 0 "$deb" 2>&1); then
  fail "lintian finds fault with the package:
$out"
fi
say "lintian passes the package"
dpkg-deb -x "$deb" "$work/unpacked"
[ -f "$work/unpacked/usr/share/applications/$id.desktop" ] || fail "the package has no desktop entry"
version=$(env -u DISPLAY -u WAYLAND_DISPLAY HOME="$work/home" "$work/unpacked/usr/bin/provendle" --version) ||
  fail "the unpacked program did not run"
[ "$version" = "provendle $(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")" ] ||
  fail "the unpacked program says '$version'"
[ ! -e "$work/home" ] || fail "--version created files in the home folder"
say "$(basename "$deb") builds, unpacks and runs: $version"
