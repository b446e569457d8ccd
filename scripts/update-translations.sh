#!/usr/bin/env bash
# Brings translations/*.ts up to date with the texts marked in src/: new texts come in
# unfinished, texts gone from the sources are kept as vanished for a translator to drop. A
# translation is added by editing its .ts (Qt Linguist, or any text editor); a new language by
# naming its file here once: scripts/update-translations.sh translations/provendle_it.ts
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
lupdate="${LUPDATE:-/usr/lib/qt6/bin/lupdate}"
[ -x "$lupdate" ] || lupdate="$(command -v lupdate)"
cd "$here"
if [ $# -gt 0 ]; then ts=("$@"); else ts=(translations/provendle_*.ts); fi
# The core marks its texts with translate(context, text) and, in tables, PV_MARK(context, text).
"$lupdate" -silent -locations relative -no-ui-lines -tr-function-alias QT_TRANSLATE_NOOP+=PV_MARK \
  src -ts "${ts[@]}"
