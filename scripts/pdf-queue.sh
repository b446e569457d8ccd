# The PDF queue of the whole-program checks, sourced by them: the CUPS scheduler started when it is
# not running, the cups-pdf queue $queue made when it is missing and made the default. The caller
# defines fail and say and sets queue, timeout_s and work (a folder of its own); pdf_queue_up sets
# out_dir, where cups-pdf puts this user's PDFs, and pdf_queue_down puts back what was found (the
# scheduler, the queue, the default printer). Needs root (or sudo without a password).

pdf_queue_tools() {
    export PATH="$PATH:/usr/sbin:/sbin"
    for tool in cupsd lpadmin lpstat pdftotext pdfinfo; do
        command -v "$tool" >/dev/null ||
            fail "$tool is missing; scripts/install-deps.sh installs cups, printer-driver-cups-pdf and poppler-utils"
    done

    as_root=()
    if [ "$(id -u)" -ne 0 ]; then
        sudo -n true 2>/dev/null || fail "this check needs root (or sudo without a password) to run CUPS"
        as_root=(sudo -n)
    fi

    ppd=$(ls /usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd /usr/share/ppd/cups-pdf/*.ppd 2>/dev/null | head -n 1 || true)
    [ -n "$ppd" ] || fail "no cups-pdf PPD under /usr/share/ppd/cups-pdf; is printer-driver-cups-pdf installed?"
}

started_cupsd=""
created_queue=""
previous_default=""
default_changed=""
created_out_dir=""
out_dir=""

pdf_queue_down() {
    if [ -n "$default_changed" ]; then
        if [ -n "$previous_default" ]; then
            "${as_root[@]}" lpadmin -d "$previous_default" >/dev/null 2>&1
        fi
    fi
    if [ -n "$created_queue" ]; then
        "${as_root[@]}" lpadmin -x "$queue" >/dev/null 2>&1
    fi
    if [ -n "$created_out_dir" ]; then
        rmdir "$out_dir" 2>/dev/null # only when nothing but this check's files were there
    fi
    if [ -n "$started_cupsd" ]; then
        "${as_root[@]}" kill "$started_cupsd" 2>/dev/null
        wait "$started_cupsd" 2>/dev/null
    fi
}

scheduler_running() { [ "$(lpstat -r 2>/dev/null || true)" = "scheduler is running" ]; }

pdf_queue_up() {
    # --- the scheduler ---------------------------------------------------------------------------
    if scheduler_running; then
        say "the CUPS scheduler is already running"
    else
        say "starting the CUPS scheduler"
        "${as_root[@]}" mkdir -p /run/cups /var/spool/cups /var/cache/cups
        "${as_root[@]}" cupsd -f </dev/null >"$work/cupsd.log" 2>&1 &
        started_cupsd=$!
        for _ in $(seq 1 $((timeout_s * 4))); do
            scheduler_running && break
            kill -0 "$started_cupsd" 2>/dev/null || fail "cupsd stopped at once: $(cat "$work/cupsd.log")"
            sleep 0.25
        done
        scheduler_running || fail "the CUPS scheduler did not start within ${timeout_s}s"
    fi

    # --- the PDF queue, made the default -----------------------------------------------------------
    lpstat -p "$queue" >/dev/null 2>&1 || created_queue=1
    # The PostScript stage between the program's PDF and cups-pdf is left to pdftocairo: the default
    # one (Ghostscript) turns the embedded fonts into nameless Type 3 glyphs, and the text could not be
    # read back from the PDF.
    if ! out=$("${as_root[@]}" lpadmin -p "$queue" -v cups-pdf:/ -P "$ppd" -E \
        -o pdftops-renderer-default=pdftocairo 2>&1); then
        fail "lpadmin could not set up $queue: $out"
    fi
    # The queue's paper is Letter, not the A4 that Qt would take from the locale: the printouts must
    # come on the printer's own paper.
    if [ -n "$created_queue" ]; then
        "${as_root[@]}" lpadmin -p "$queue" -o media-default=na_letter_8.5x11in -o PageSize=Letter ||
            fail "lpadmin could not make Letter the paper of $queue"
    fi
    previous_default=$(lpstat -d 2>/dev/null | sed -n 's/^system default destination: //p')
    if [ "$previous_default" != "$queue" ]; then
        "${as_root[@]}" lpadmin -d "$queue" || fail "lpadmin could not make $queue the default"
        default_changed=1
    fi
    queue_state=$(lpstat -p "$queue")
    grep -q enabled <<<"$queue_state" || fail "$queue is not enabled: $queue_state"

    # Where cups-pdf puts the files of the jobs of this user.
    conf=/etc/cups/cups-pdf.conf
    out_template=$(sed -n 's/^[[:space:]]*Out[[:space:]]\{1,\}//p' "$conf" 2>/dev/null | tail -n 1)
    [ -n "$out_template" ] || out_template='/var/spool/cups-pdf/${USER}'
    user=$(id -un)
    home=$(getent passwd "$user" | cut -d: -f6)
    out_dir=${out_template//'${HOME}'/$home}
    out_dir=${out_dir//'${USER}'/$user}
    say "cups-pdf writes to $out_dir"
    [ -d "$out_dir" ] || created_out_dir=1
}
