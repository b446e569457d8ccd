#!/usr/bin/python3
"""Reads the real program's window through AT-SPI, as a screen reader does, while driving it with
xdotool. Run by scripts/a11y-check.sh inside a session bus of its own, on its own X display:

    a11y_walk.py PROGRAM_FOLDER OUT_FOLDER

PROGRAM_FOLDER holds the program (started there, with its data beside it); OUT_FOLDER receives
the tree as read at each step (tree-*.txt), the events told to the reader (events.txt) and the
program's output. Exits non-zero, printing the tree, when a step does not read as it should.
"""
import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import Atspi, GLib

TITLE = "Provendle! 2.0"
WATCHED = ("focus:", "object:state-changed:focused", "object:state-changed:selected",
           "object:state-changed:checked")
SHOWN_STATES = (("focused", pyatspi.STATE_FOCUSED), ("selected", pyatspi.STATE_SELECTED),
                ("checked", pyatspi.STATE_CHECKED), ("hidden", None))

folder, out = sys.argv[1], sys.argv[2]
told = []


class Failed(Exception):
    pass


def pump(seconds):
    """Lets the bus deliver what it has for `seconds`."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        while context.iteration(False):
            pass
        time.sleep(0.02)


def heard(event):
    source = event.source
    try:
        name, role = source.name, source.getRoleName()
    except Exception:  # the source may be gone already
        name, role = "?", "?"
    told.append((event.type, event.detail1, role, name))


def xdo(*args):
    subprocess.run(["xdotool", *args], check=True)


def states_of(node):
    s = node.getState()
    words = [w for w, st in SHOWN_STATES if st is not None and s.contains(st)]
    if not s.contains(pyatspi.STATE_SHOWING):
        words.append("not showing")
    return words


def children(node):
    return [node.getChildAtIndex(i) for i in range(node.childCount)]


def lines_of(node, depth=0):
    """The tree under `node`, one line a node: role, name and the states a reader speaks."""
    words = states_of(node)
    line = "  " * depth + f'{node.getRoleName()} "{node.name}"'
    if node.description:
        line += f' ({node.description})'
    if words:
        line += " [" + ", ".join(words) + "]"
    out_lines = [line]
    # Closed menus are kept as hidden popups; their items are not walked.
    if node.getRole() == pyatspi.ROLE_MENU and not node.getState().contains(pyatspi.STATE_SHOWING):
        return out_lines
    for child in children(node):
        out_lines += lines_of(child, depth + 1)
    return out_lines


step = 0


def keep_tree(app, what):
    global step
    step += 1
    Atspi.Accessible.clear_cache(app)
    text = "\n".join(lines_of(app)) + "\n"
    with open(os.path.join(out, f"tree-{step:02d}-{what}.txt"), "w", encoding="utf-8") as f:
        f.write(text)
    return text


def find(node, role, name=None):
    """The first node of `role` (and `name`) under `node`, depth first."""
    for child in children(node):
        if child.getRole() == role and (name is None or child.name == name):
            return child
        found = find(child, role, name)
        if found is not None:
            return found
    return None


def texts_of(node):
    return [c.name for c in children(node)]


def wait_for(what, probe, seconds=15):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        value = probe()
        if value:
            return value
        pump(0.1)
    raise Failed(f"{what}: not within {seconds} s")


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in children(desktop):
        if app is not None and any(w.name == TITLE for w in children(app)):
            return app
    return None


def window_id():
    r = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Provendle! 2\\.0$"],
                       capture_output=True, text=True)
    return r.stdout.split()[0] if r.stdout.split() else None


def activate(win):
    if subprocess.run(["xdotool", "windowactivate", "--sync", win],
                      capture_output=True).returncode != 0:
        xdo("windowfocus", "--sync", win)


def todays_list(app):
    Atspi.Accessible.clear_cache(app)
    node = find(app, pyatspi.ROLE_LIST, "Today's list")
    if node is None:
        raise Failed("no list named \"Today's list\"")
    return node


def walk(app, win):
    tree = keep_tree(app, "start")
    frame = [w for w in children(app) if w.name == TITLE][0]
    print("a11y-check: the main window as a screen reader reads it:")
    print(tree, end="")
    # The splash has closed; it is no window of the program any more.
    others = [w.name for w in children(app) if w.name != TITLE]
    if "Provendle!" in others:
        raise Failed(f"the closed splash is still among the program's windows: {others}")
    for hidden in ("category edit box", "today's list edit box", "line item edit box"):
        if f"({hidden})" in tree:
            raise Failed(f"the hidden text box \"{hidden}\" is in the tree")

    # ---- today's list, then three one-time items added by keyboard, read back
    before = texts_of(todays_list(app))
    print(f"a11y-check: today's list reads {before}")
    names = ["Reader check candles", "Reader check balloons", "Reader check napkins"]
    for name in names:
        xdo("key", "--window", win, "alt+i")
        pump(0.5)
        xdo("key", "o")
        pump(1)
        xdo("type", "--delay", "20", name)
        xdo("key", "Return")
        pump(0.5)
        activate(win)
    rows = wait_for("the three entries in today's list",
                    lambda: (lambda r: r if all(any(n in t for t in r) for n in names) else None)(
                        texts_of(todays_list(app))))
    print(f"a11y-check: after three entries typed, today's list reads {rows}")
    padded = [t for t in rows if t != t.rstrip()]
    if padded:
        raise Failed(f"rows read with their padding: {padded}")
    keep_tree(app, "three-added")

    # ---- the selection moved by keyboard; the reader is told of the row, and reads it selected
    # Tab through the window to today's list, as a reader's user does.
    for _ in range(20):
        if todays_list(app).getState().contains(pyatspi.STATE_FOCUSED):
            break
        xdo("key", "Tab")
        pump(0.3)
    else:
        raise Failed("Tab never reached today's list")
    xdo("key", "Home")
    pump(0.5)
    del told[:]
    xdo("key", "Down")
    pump(1)
    lst = todays_list(app)
    second = lst.getChildAtIndex(1)
    if not (second.getState().contains(pyatspi.STATE_SELECTED) and
            second.getState().contains(pyatspi.STATE_FOCUSED)):
        raise Failed(f"the second row \"{second.name}\" is not read as selected and focused: "
                     f"{states_of(second)}")
    print(f"a11y-check: Down selects \"{second.name}\" [{', '.join(states_of(second))}]")
    if not any(t[3] == second.name and t[2] == "list item" and t[1] == 1 and
               t[0] in ("object:state-changed:focused", "focus:") for t in told):
        raise Failed(f"the reader was not told that \"{second.name}\" has the focus: {told}")
    print(f"a11y-check: the reader was told: {sorted(set(told))}")

    # ---- ticked by keyboard; the reader is told, and reads it checked
    del told[:]
    xdo("key", "space")
    pump(1)
    second = todays_list(app).getChildAtIndex(1)
    if not second.getState().contains(pyatspi.STATE_CHECKED):
        raise Failed(f"\"{second.name}\" is not read as checked after Space: {states_of(second)}")
    if not any(t[0] == "object:state-changed:checked" and t[3] == second.name and t[1] == 1
               for t in told):
        raise Failed(f"the reader was not told that \"{second.name}\" was ticked: {told}")
    print(f"a11y-check: Space ticks \"{second.name}\" [{', '.join(states_of(second))}]")
    keep_tree(app, "ticked")

    # ---- a box: its text is there to read
    xdo("key", "ctrl+c")

    def box():
        Atspi.Accessible.clear_cache(app)
        for w in children(app):
            if w.name != TITLE and w.getState().contains(pyatspi.STATE_SHOWING):
                return w
        return None

    dialog = wait_for("the Clear List box", box)
    pump(0.5)
    texts = []

    def collect(node):
        for c in children(node):
            if c.getRole() in (pyatspi.ROLE_LABEL, pyatspi.ROLE_STATIC) and c.name:
                texts.append(c.name)
            collect(c)

    collect(dialog)
    keep_tree(app, "box")
    wanted = "Clear My Shopping List and Start Over ?"
    print(f"a11y-check: the box {dialog.getRoleName()} \"{dialog.name}\" reads {texts}")
    if wanted not in texts and wanted not in (dialog.description or ""):
        raise Failed(f"the box's text \"{wanted}\" is not read: {texts}")
    xdo("key", "Escape")
    pump(1)
    if len(texts_of(todays_list(app))) != len(rows):
        raise Failed("Escape in the box changed today's list")

    # ---- a panel that comes and goes: in the tree while it is up, gone once it is down
    def panel():
        Atspi.Accessible.clear_cache(app)
        return find(app, pyatspi.ROLE_PANEL, "Recipe collection") or find(
            app, pyatspi.ROLE_GROUPING, "Recipe collection")

    if panel() is not None:
        raise Failed("the recipe collection is in the tree before it is shown")
    activate(win)
    xdo("key", "ctrl+r")
    wait_for("the recipe collection in the tree once shown", panel)
    keep_tree(app, "recipes")
    xdo("key", "ctrl+i")
    wait_for("the recipe collection gone from the tree once hidden", lambda: panel() is None)
    print("a11y-check: the recipe collection is in the tree while it is shown, and only then")
    del frame


def main():
    os.makedirs(out, exist_ok=True)
    log = open(os.path.join(out, "program.log"), "w")
    program = subprocess.Popen(["./provendle"], cwd=folder, stdout=log, stderr=subprocess.STDOUT)
    for event in WATCHED:
        pyatspi.Registry.registerEventListener(heard, event)
    app = None
    try:
        win = wait_for("the main window", window_id, 20)
        pump(1)
        activate(win)
        app = wait_for("the program on the accessibility bus", application, 20)
        walk(app, win)
        return 0
    except Failed as e:
        print(f"a11y-check: {e}", file=sys.stderr)
        if app is not None:
            try:
                print(keep_tree(app, "failed"), file=sys.stderr)
            except Exception as dump_error:  # a broken tree is worth its own line
                print(f"a11y-check: the tree could not be read: {dump_error}", file=sys.stderr)
        return 1
    finally:
        with open(os.path.join(out, "events.txt"), "w", encoding="utf-8") as f:
            for t in told:
                f.write(f"{t[0]} {t[1]} {t[2]} \"{t[3]}\"\n")
        program.terminate()
        try:
            program.wait(10)
        except subprocess.TimeoutExpired:
            program.kill()


sys.exit(main())
