#!/usr/bin/env bash
# Prints shopping lists and a recipe through the program's real print layer onto a PDF printer
# of the system's print service (CUPS with cups-pdf), reads the PDFs back and looks for the
# header, a heading, the entries and the wrapped notes. Also checks the no-printer path, which
# saves one PDF per command.
#
#   scripts/print-check.sh BUILD_FOLDER [KEEP_FOLDER]
#
# Starts the CUPS scheduler when it is not running, creates the queue ProvendlePDF when it is
# missing and makes it the default; afterwards it puts back what it found (the scheduler, the
# queue, the default printer). KEEP_FOLDER, when given, receives the PDFs. Needs root (or sudo
# without a password) to run the scheduler and set up the queue.
set -euo pipefail

build=${1:?usage: print-check.sh BUILD_FOLDER [KEEP_FOLDER]}
keep=${2:-}
check="$build/print_check"
queue=ProvendlePDF
timeout_s=60

fail() {
    echo "print-check: FAILED: $*" >&2
    exit 1
}
say() { echo "print-check: $*"; }

[ -x "$check" ] || fail "$check not found; build the project first (it is built with the tests)"

here="$(cd "$(dirname "$0")" && pwd)"
# shellcheck source=scripts/pdf-queue.sh
source "$here/pdf-queue.sh"
pdf_queue_tools

work=$(mktemp -d "${TMPDIR:-/tmp}/provendle-print-check.XXXXXX")

cleanup() {
    local rc=$?
    set +e
    pdf_queue_down
    if [ "$rc" -ne 0 ] && [ -n "$keep" ]; then
        mkdir -p "$keep" && cp "$work"/*.pdf "$work"/*.txt "$keep"/ 2>/dev/null
    fi
    rm -rf "$work"
    exit "$rc"
}
trap cleanup EXIT

pdf_queue_up
mkdir -p -m 0700 "$work/runtime"

# --- printing ----------------------------------------------------------------------------------
# The program must find the queue as the system's default, not through a variable of this shell.
run_check() {
    env -u PRINTER -u LPDEST QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$work/runtime" \
        "$check" "$@" >"$work/check.out" 2>&1 ||
        fail "print_check $* failed:
$(cat "$work/check.out")"
    cat "$work/check.out"
    grep -qx "default printer: $queue" "$work/check.out" || [ "$1" = fallback ] ||
        fail "the program did not print on $queue (a user default in ~/.cups/lpoptions?)"
}

# The jobs the queue has finished so far.
completed_jobs() { lpstat -W completed -o "$queue" 2>/dev/null | wc -l; }

# Prints with print_check, waits for its jobs (one unless a count is given) and leaves the PDF of
# the last one at $work/$1.pdf. cups-pdf names a file after its job's title, so the jobs of one
# command, which share the title, leave one file.
print_job() {
    local mode=$1 jobs=${2:-1} marker="$work/$1.marker" found="" before done_jobs=0
    before=$(completed_jobs)
    touch "$marker"
    sleep 1 # file times have a resolution of a second on some file systems
    run_check "$mode"
    for _ in $(seq 1 $((timeout_s * 4))); do
        if [ -z "$(lpstat -o "$queue" 2>/dev/null)" ]; then
            done_jobs=$(($(completed_jobs) - before))
            found=$(find "$out_dir" -maxdepth 1 -name '*.pdf' -newer "$marker" 2>/dev/null | head -n 1 || true)
            [ -n "$found" ] && [ "$done_jobs" -ge "$jobs" ] && break
        fi
        sleep 0.25
    done
    [ -n "$found" ] || fail "no PDF of the '$mode' job appeared in $out_dir within ${timeout_s}s
(job log: $(tail -n 5 /var/log/cups/error_log 2>/dev/null))"
    [ "$done_jobs" -eq "$jobs" ] || fail "the '$mode' check made $done_jobs print job(s), not $jobs"
    mv "$found" "$work/$mode.pdf"
    say "'$mode' arrived as $done_jobs job(s), the last as $(basename "$found")"
}

expect_text() { # file, description, grep -E pattern
    grep -Eq -- "$3" "$1" || fail "$2 not found in the printout ($1):
$(cat "$1")"
}

pages_of() { pdfinfo "$1" | sed -n 's/^Pages:[[:space:]]*//p'; }

print_job list
if [ -n "$created_queue" ]; then
    grep -qx "paper: 612 x 792 pt, portrait" "$work/check.out" ||
        fail "the program did not see the queue's Letter paper: $(grep '^paper:' "$work/check.out")"
    pdfinfo "$work/list.pdf" | grep -Eq "^Page size: +612 x 792 pts" ||
        fail "the printout is not on Letter paper: $(pdfinfo "$work/list.pdf" | grep '^Page size')"
fi
pdftotext -layout "$work/list.pdf" "$work/list.txt"
expect_text "$work/list.txt" "the list name" "^ *Print Check List *$"
expect_text "$work/list.txt" "the date line" "Printed: 04-05-2001"
expect_text "$work/list.txt" "the Dairy heading" "Dairy -{20,}"
expect_text "$work/list.txt" "the entry Milk" "^ *Milk *$"
expect_text "$work/list.txt" "the special entry Eggs" "\* Eggs"
expect_text "$work/list.txt" "the special category" "special -{20,}"
[ "$(pages_of "$work/list.pdf")" = 1 ] || fail "the short list took more than one sheet"

print_job columns
pdftotext -layout "$work/columns.pdf" "$work/columns.txt"
expect_text "$work/columns.txt" "the date line" "Printed: 04-05-2001"
expect_text "$work/columns.txt" "the wide Dairy heading" "Dairy -{50,}"
expect_text "$work/columns.txt" "a two-entry row" "Butter +\* Eggs"

print_job long
pdftotext -layout "$work/long.pdf" "$work/long.txt"
expect_text "$work/long.txt" "the first entry" "Item 001"
expect_text "$work/long.txt" "the last entry" "Item 150"
[ "$(pages_of "$work/long.pdf")" -ge 2 ] ||
    fail "a document longer than a sheet did not go on to a second sheet"

# A recipe's notes: word-wrapped at the first space from column 70 on, indented, one empty line
# after each paragraph, empty lines of the notes left out.
print_job recipe
pdftotext -layout "$work/recipe.pdf" "$work/recipe.txt"
expect_text "$work/recipe.txt" "the title paragraph" "^ *Leek and potato soup *$"
expect_text "$work/recipe.txt" "the first wrapped line" \
    "^ *Melt the butter in a large pan, add the leeks and potatoes and stir until *$"
expect_text "$work/recipe.txt" "the rest of the paragraph" \
    "^ *they shine, then pour in the stock and simmer for twenty minutes\\. *$"
expect_text "$work/recipe.txt" "the last paragraph" "^ *Season to taste\\. *$"
if grep -q "Printed:" "$work/recipe.txt"; then fail "the recipe printout carries the list's header"; fi
[ "$(pages_of "$work/recipe.pdf")" = 1 ] || fail "the short recipe took more than one sheet"

# The same with today's list after it: two jobs, the list the second.
print_job recipe-list 2
pdftotext -layout "$work/recipe-list.pdf" "$work/recipe-list.txt"
expect_text "$work/recipe-list.txt" "the list after the recipe" "Printed: 04-05-2001"
expect_text "$work/recipe-list.txt" "the Dairy heading after the recipe" "Dairy -{20,}"

# --- no printer: one PDF for the whole command ---------------------------------------------------
mkdir -p "$work/fallback"
run_check fallback "$work/fallback"
pdf="$work/fallback/fallback.pdf"
[ -s "$pdf" ] || fail "the no-printer path saved no PDF"
[ "$(pages_of "$pdf")" = 2 ] || fail "the no-printer PDF has $(pages_of "$pdf") pages, not the 2 of its two documents"
pdftotext -layout "$pdf" "$work/fallback.txt"
expect_text "$work/fallback.txt" "the date line" "Printed: 04-05-2001"
expect_text "$work/fallback.txt" "the Pantry heading" "Pantry -{20,}"
expect_text "$work/fallback.txt" "the last entry" "Item 080"
mv "$pdf" "$work/fallback.pdf"
nested="$work/fallback/nested.pdf"
[ -s "$nested" ] && [ "$(pages_of "$nested")" = 4 ] ||
    fail "two printouts in one command did not make one PDF of 4 pages"

if [ -n "$keep" ]; then
    mkdir -p "$keep"
    cp "$work"/list.pdf "$work"/columns.pdf "$work"/long.pdf "$work"/recipe.pdf \
        "$work"/fallback.pdf "$keep"/
    say "PDFs kept in $keep"
fi
say "passed: list, two columns, a long document, a recipe and the no-printer PDF"
