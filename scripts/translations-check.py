#!/usr/bin/env python3
"""Checks that every text the user reads has its translation in each translations/*.ts.

Runs lupdate over src/ into copies of the .ts files (the ones in the repository are not
touched) and fails, naming each text, on:
  - a text with no finished translation (new in the sources, or left unfinished);
  - a translated text that is no longer in the sources (vanished or obsolete);
  - a translation whose placeholders (%1, %2, ...) or menu access key (&) differ from the
    English text's;
  - a mark in the sources that lupdate did not take in: a translate(), PV_MARK(), tr() or
    QCoreApplication::translate() whose context or text is not a plain string literal, or whose
    text is missing from lupdate's result.
  - a help page (resources/help/*.html) with no copy in a translation's folder
    (resources/help/<language>/), a translated page with no English one, or a page missing from
    resources/help.qrc.
scripts/update-translations.sh brings the .ts files up to date; the texts it names are then
translated by editing the .ts (Qt Linguist, or a text editor) and marked finished.
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

HERE = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
LUPDATE = os.environ.get("LUPDATE", "/usr/lib/qt6/bin/lupdate")

# The places that define the calls rather than make them.
NOT_MARKS = {"src/platform/translate.h", "src/platform/translate.cpp", "src/qt/translations.cpp"}
CALL = re.compile(r'(?<![\w:.>])(translate|PV_MARK|tr|QT_TR_NOOP|QT_TRANSLATE_NOOP)\s*\(')
LITERAL = re.compile(r'\s*"((?:[^"\\]|\\.)*)"')
ESCAPES = {"n": "\n", "r": "\r", "t": "\t", '"': '"', "\\": "\\", "'": "'", "0": "\0"}


def text_of(element):
    """The text of a <source> or <translation>, with lupdate's <byte value="xd"/> put back."""
    if element is None:
        return ""
    out = element.text or ""
    for child in element:
        if child.tag == "byte":
            out += chr(int(child.get("value").lstrip("x"), 16))
        out += child.tail or ""
    return out


def has_access_key(text):
    """A menu's or button's key letter: "&" before a letter ("&&" is an ampersand shown)."""
    return re.search(r"&\w", text.replace("&&", "")) is not None


def unescape(literal):
    out, i = [], 0
    while i < len(literal):
        c = literal[i]
        if c == "\\" and i + 1 < len(literal):
            n = literal[i + 1]
            if n == "x":
                m = re.match(r"[0-9a-fA-F]+", literal[i + 2:])
                out.append(chr(int(m.group(0), 16)))
                i += 2 + len(m.group(0))
                continue
            out.append(ESCAPES.get(n, n))
            i += 2
            continue
        out.append(c)
        i += 1
    return "".join(out)


def literals_at(code, pos):
    """The string literals glued together from `pos`, and where they end; None for none."""
    parts = []
    while True:
        m = LITERAL.match(code, pos)
        if not m:
            break
        parts.append(unescape(m.group(1)))
        pos = m.end()
        # A comment between the pieces of a literal.
        while True:
            c = re.match(r"\s*//[^\n]*\n", code[pos:])
            if not c:
                break
            pos += c.end()
    return ("".join(parts), pos) if parts else (None, pos)


def marks_in_sources():
    """(file, line, context or None, text or None) of every mark in src/."""
    found = []
    for root, _, files in os.walk(os.path.join(HERE, "src")):
        for name in sorted(files):
            if not name.endswith((".cpp", ".h")):
                continue
            path = os.path.join(root, name)
            rel = os.path.relpath(path, HERE)
            if rel in NOT_MARKS:
                continue
            code = open(path, encoding="utf-8", errors="replace").read()
            # Comments and #define lines are no marks.
            blanked = re.sub(r"//[^\n]*", lambda m: " " * len(m.group(0)), code)
            blanked = re.sub(r"#define[^\n]*", lambda m: " " * len(m.group(0)), blanked)
            for m in CALL.finditer(blanked):
                line = code.count("\n", 0, m.start()) + 1
                kind, pos = m.group(1), m.end()
                context = None
                if kind in ("translate", "PV_MARK", "QT_TRANSLATE_NOOP"):
                    context, pos = literals_at(code, pos)
                    comma = re.match(r"\s*,", code[pos:])
                    if context is None or not comma:
                        found.append((rel, line, None, None))
                        continue
                    pos += comma.end()
                text, pos = literals_at(code, pos)
                ends = re.match(r"\s*[,)]", code[pos:])
                found.append((rel, line, context, text if ends else None))
    return found


def help_problems(languages):
    """The help pages each language lacks, has over, or the resource file leaves out."""
    folder = os.path.join(HERE, "resources", "help")
    english = {f for f in os.listdir(folder) if f.endswith(".html")}
    qrc = os.path.join(HERE, "resources", "help.qrc")
    listed = set(re.findall(r"<file>help/([^<]+)</file>", open(qrc, encoding="utf-8").read()))
    problems = [f"resources/help.qrc: help/{page} is not listed"
                for page in sorted(english - listed)]
    for language in languages:
        own = os.path.join(folder, language)
        pages = {f for f in os.listdir(own) if f.endswith(".html")} if os.path.isdir(own) else set()
        problems += [f"resources/help/{language}/{page}: missing, the English page has no "
                     f"translation" for page in sorted(english - pages)]
        problems += [f"resources/help/{language}/{page}: no English page of that name"
                     for page in sorted(pages - english)]
        problems += [f"resources/help.qrc: help/{language}/{page} is not listed"
                     for page in sorted(pages - {p[len(language) + 1:] for p in listed
                                                 if p.startswith(language + "/")})]
    return problems


def main():
    if not os.access(LUPDATE, os.X_OK):
        print(f"lupdate not found at {LUPDATE} (Debian qt6-l10n-tools)", file=sys.stderr)
        return 2
    ts_files = sorted(f for f in os.listdir(os.path.join(HERE, "translations")) if f.endswith(".ts"))
    if not ts_files:
        print("no translations/*.ts", file=sys.stderr)
        return 2
    problems = []
    known = {}  # context -> set of source texts lupdate found
    with tempfile.TemporaryDirectory() as tmp:
        copies = []
        for f in ts_files:
            shutil.copy(os.path.join(HERE, "translations", f), os.path.join(tmp, f))
            copies.append(os.path.join(tmp, f))
        # As scripts/update-translations.sh does, but with whole line numbers for the report.
        subprocess.run([LUPDATE, "-silent", "-locations", "absolute", "-no-ui-lines",
                        "-tr-function-alias", "QT_TRANSLATE_NOOP+=PV_MARK", "src", "-ts", *copies],
                       cwd=HERE, check=True)
        for f, copy in zip(ts_files, copies):
            root = ET.parse(copy).getroot()
            for ctx in root.iter("context"):
                cname = ctx.findtext("name")
                for msg in ctx.iter("message"):
                    source = text_of(msg.find("source"))
                    tr = msg.find("translation")
                    kind = tr.get("type") if tr is not None else None
                    where = ", ".join(
                        os.path.relpath(os.path.join(tmp, l.get("filename")), HERE) + ":" +
                        l.get("line") for l in msg.findall("location")) or "no longer in src/"
                    shown = source.replace("\r", "\\r").replace("\n", "\\n")
                    if kind in ("vanished", "obsolete"):
                        problems.append(f"{f}: gone from the sources: [{cname}] \"{shown}\"")
                        continue
                    known.setdefault(cname, set()).add(source)
                    translation = text_of(tr)
                    if kind == "unfinished" or not translation:
                        problems.append(f"{f}: untranslated: [{cname}] \"{shown}\" ({where})")
                        continue
                    if sorted(set(re.findall(r"%\d", source))) != sorted(
                            set(re.findall(r"%\d", translation))):
                        problems.append(f"{f}: placeholders differ: [{cname}] \"{shown}\" ({where})")
                    if has_access_key(source) != has_access_key(translation):
                        problems.append(f"{f}: access key (&) differs: [{cname}] \"{shown}\" ({where})")
    all_texts = set().union(*known.values()) if known else set()
    for rel, line, context, text in marks_in_sources():
        if text is None:
            problems.append(f"{rel}:{line}: a mark whose context and text are not string literals; "
                            "lupdate cannot take it in")
        elif context is not None and text not in known.get(context, set()):
            problems.append(f"{rel}:{line}: [{context}] \"{text}\" was marked but lupdate did not find it")
        elif context is None and text not in all_texts:
            problems.append(f"{rel}:{line}: \"{text}\" was marked but lupdate did not find it")
    problems += help_problems([f[len("provendle_"):-len(".ts")] for f in ts_files])
    for p in problems:
        print(p)
    count = sum(len(v) for v in known.values())
    if problems:
        print(f"{len(problems)} problem(s) in the translations of {count} texts; "
              "scripts/update-translations.sh brings the .ts files up to date", file=sys.stderr)
        return 1
    print(f"{count} texts, each translated in {', '.join(ts_files)}, and every help page")
    return 0


if __name__ == "__main__":
    sys.exit(main())
