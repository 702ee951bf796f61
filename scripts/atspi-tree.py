#!/usr/bin/python3
# Usage: scripts/atspi-tree.py [--check] [EDITOR] [OUTDIR]  (needs xvfb, openbox, xdotool, dbus-daemon, python3-pyatspi)
"""Reads the editor's accessibility tree as a screen reader does, through AT-SPI.

Starts the editor on a virtual screen with a window manager in a D-Bus session of its own, with
Qt's accessibility bridge on, and walks the tree of each window as the keys reach it: the
licensing warning, the main window, Check Band and Raster, the unsaved-changes question, the
Save dialog and the question before Save leaves a row out. Prints the objects of each window
counted by role, with how many have no name, what a reader gets of a row that holds no
frequency, and what it hears of the status line while a command runs; writes each tree to
OUTDIR when one is given.

With --check it fails (exit status 1) where a reader would miss something: a showing object
without a name (other than the containers and parts a reader passes over), a row without
frequency not said to be invalid, a status text not announced. Without the tools it needs it
skips (exit status 77).
"""

import collections
import importlib.util
import os
import shutil
import subprocess
import sys
import tempfile
import time

CHECK = "--check" in sys.argv[1:]
ARGS = [arg for arg in sys.argv[1:] if arg != "--check"]

if os.environ.get("RZE_ATSPI_SESSION") != "1":
    missing = [tool for tool in ("Xvfb", "openbox", "xdotool", "dbus-run-session")
               if shutil.which(tool) is None]
    if importlib.util.find_spec("pyatspi") is None:
        missing.append("python3-pyatspi")
    if missing:
        print("skipped: %s not installed (scripts/install-deps.sh installs them)"
              % ", ".join(missing))
        sys.exit(77)
    # A D-Bus session of its own, so that the accessibility bus and registry are this run's.
    os.environ["RZE_ATSPI_SESSION"] = "1"
    os.execvp("dbus-run-session", ["dbus-run-session", "--", sys.executable] + sys.argv)

import pyatspi  # noqa: E402 (inside the session only)

EDITOR = os.path.realpath(ARGS[0] if ARGS else "build/default/src/shell/RiriZazozErozide")
OUT = ARGS[1] if len(ARGS) > 1 else None
if OUT:
    os.makedirs(OUT, exist_ok=True)
# The whole table is 116 cells; a tree larger than this is a loop.
MAX_OBJECTS = 5000
# Generous bounds: the machine may be busy with other builds. Seconds.
LIMIT = 30
# Containers and parts a reader passes over; a cell's name is its text, which may be blank.
UNNAMED_ROLES = {"filler", "panel", "layered pane", "split pane", "scroll bar", "separator",
                 "unknown", "table cell"}

processes = []
faults = []


def fault(text):
    faults.append(text)
    print("FAULT: " + text)


def start(args, **kwargs):
    process = subprocess.Popen(args, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                               **kwargs)
    processes.append(process)
    return process


def start_screen():
    read_end, write_end = os.pipe()
    start(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x900x24",
           "-nolisten", "tcp"], pass_fds=(write_end,))
    os.close(write_end)
    display = os.read(read_end, 16).decode().strip()
    os.environ["DISPLAY"] = ":" + display
    start(["openbox"])
    time.sleep(1)


def keys(*names):
    for name in names:
        subprocess.run(["xdotool", "key", name], check=True)
        pump(0.3)


def type_text(text):
    subprocess.run(["xdotool", "type", text], check=True)
    pump(0.3)


def pump(seconds):
    """Lets the listeners hear the events that have come in."""
    from gi.repository import GLib
    context = GLib.MainContext.default()
    end = time.time() + seconds
    while time.time() < end:
        while context.iteration(False):
            pass
        time.sleep(0.01)


def wait_for(find, what, fatal=True):
    end = time.time() + (LIMIT if fatal else LIMIT / 3)
    while time.time() < end:
        found = find()
        if found is not None:
            return found
        pump(0.3)
    if fatal:
        raise SystemExit("gave up waiting for " + what)
    fault("no " + what)
    return None


# The object that got the focus last: the cell editor is no child of the table in Qt's tree.
focus = {"object": None}


def follow_focus(event):
    if event.detail1:
        focus["object"] = event.source


def windows(app):
    for index in range(app.childCount):
        window = app.getChildAtIndex(index)
        if window is not None:
            yield window


def application(pid):
    def find():
        desktop = pyatspi.Registry.getDesktop(0)
        for index in range(desktop.childCount):
            app = desktop.getChildAtIndex(index)
            try:
                if app is not None and app.get_process_id() == pid:
                    return app
            except Exception:  # an application that went away meanwhile
                pass
        return None
    return wait_for(find, "the editor on the accessibility bus")


def showing_window(app, title_part):
    return wait_for(lambda: next((window for window in windows(app)
                                  if title_part in window.name and
                                  window.getState().contains(pyatspi.STATE_SHOWING)), None),
                    "a window named like %r" % title_part)


def active_dialog(app):
    """The dialog or message that has the keys (Qt tells no modal state through AT-SPI)."""
    def find():
        for window in windows(app):
            state = window.getState()
            if (window.getRole() in (pyatspi.ROLE_DIALOG, pyatspi.ROLE_ALERT) and
                    state.contains(pyatspi.STATE_ACTIVE) and state.contains(pyatspi.STATE_SHOWING)):
                return window
        return None
    return wait_for(find, "an active dialog")


def walk(root):
    """Every object under root, with its depth, as (depth, object)."""
    seen = 0
    stack = [(0, root)]
    while stack and seen < MAX_OBJECTS:
        depth, node = stack.pop()
        if node is None:
            continue
        seen += 1
        yield depth, node
        children = []
        for index in range(node.childCount):
            try:
                children.append(node.getChildAtIndex(index))
            except Exception:
                pass
        for child in reversed(children):
            stack.append((depth + 1, child))


def states(node):
    shown = []
    state = node.getState()
    for name, value in (("showing", pyatspi.STATE_SHOWING), ("focusable", pyatspi.STATE_FOCUSABLE),
                        ("focused", pyatspi.STATE_FOCUSED),
                        ("invalid-entry", pyatspi.STATE_INVALID_ENTRY)):
        if state.contains(value):
            shown.append(name)
    return shown


def labelled_by(node):
    for relation in node.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            return " ".join(relation.getTarget(i).name for i in range(relation.getNTargets()))
    return ""


def record(label, window):
    by_role = collections.Counter()
    unnamed = collections.Counter()
    shown_unnamed = collections.Counter()
    lines = []
    for depth, node in walk(window):
        role = node.getRoleName()
        name = node.name or ""
        description = node.description or ""
        node_states = states(node)
        by_role[role] += 1
        if not name.strip():
            unnamed[role] += 1
            if "showing" in node_states:
                shown_unnamed[role] += 1
                if role not in UNNAMED_ROLES and not (role == "frame" and depth > 0):
                    fault("%s: a showing %s without a name" % (label, role))
        label_text = labelled_by(node)
        if (role == "combo box" and "showing" in node_states and not label_text):
            # Its name is its value: a reader names it by its label.
            fault("%s: a showing combo box without a label" % label)
        lines.append("%s%s %r%s%s [%s]" % ("  " * depth, role, name,
                                           " desc=%r" % description if description else "",
                                           " label=%r" % label_text if label_text else "",
                                           ",".join(node_states)))
    if OUT:
        with open(os.path.join(OUT, label + ".txt"), "w", encoding="utf-8") as tree:
            tree.write("\n".join(lines) + "\n")
    print("\n## %s (%d objects, %d unnamed, %d unnamed and showing)" %
          (label, sum(by_role.values()), sum(unnamed.values()), sum(shown_unnamed.values())))
    print("| role | objects | unnamed | unnamed, showing |")
    print("|---|---|---|---|")
    for role in sorted(by_role):
        print("| %s | %d | %d | %d |" % (role, by_role[role], unnamed[role], shown_unnamed[role]))


def find(root, role):
    return next((node for _, node in walk(root) if node.getRole() == role), None)


def focused_editor():
    node = focus["object"]
    try:
        if node is not None and node.getRole() == pyatspi.ROLE_TEXT and node.name.startswith("CH"):
            return node
    except Exception:  # an editor that has closed meanwhile
        pass
    return None


def report_invalid_row(window):
    """What a reader gets of the row the editor stands in, which holds no frequency: the cell
    editor and the table's cell."""
    editor = wait_for(focused_editor, "cell editor named by its row with the focus", False)
    row = int(editor.name.split()[-1]) if editor is not None else 1
    print("\n## row %d, which holds no frequency" % row)
    if editor is not None:
        print("- focus: %s %r, description %r" % (editor.getRoleName(), editor.name,
                                                  editor.description))
        if "Invalid" not in (editor.description or ""):
            fault("the cell editor of row %d does not say it is invalid" % row)
    table = find(window, pyatspi.ROLE_TABLE)
    if table is None:
        fault("no table in the main window")
        return
    cell = table.queryTable().getAccessibleAt(row, 1)
    print("- cell: %r, description %r, states %s" %
          (cell.name, cell.description, ",".join(states(cell))))
    if "Invalid" not in (cell.description or ""):
        fault("the cell of row %d does not say it is invalid" % row)


def status_text(window):
    bar = find(window, pyatspi.ROLE_STATUS_BAR)
    first = next((node for _, node in walk(bar) if node.getRole() in
                  (pyatspi.ROLE_NOTIFICATION, pyatspi.ROLE_LABEL)), None) if bar else None
    return first.name if first is not None else ""


def report_announcements(window, command_keys):
    """What a screen reader hears of the status line while the keys run a command: the
    notifications that become showing, and the names that change (spoken for the focus only)."""
    heard = []
    announced = []

    def listener(event):
        try:
            role = event.source.getRole()
            name = event.source.name
        except Exception:
            return
        if event.type.startswith("object:state-changed:showing"):
            if not event.detail1:
                return
            if role == pyatspi.ROLE_NOTIFICATION:
                announced.append(name)
        heard.append("%s from %s %r" % (event.type, event.source.getRoleName(), name))

    events = ["object:state-changed:showing", "object:property-change:accessible-name"]
    pyatspi.Registry.registerEventListener(listener, *events)
    keys(*command_keys)
    end = time.time() + LIMIT
    while time.time() < end and not announced:
        pump(0.1)
    pump(1)  # whatever follows the announcement
    pyatspi.Registry.deregisterEventListener(listener, *events)
    print("\n## events while %s runs" % "+".join(command_keys))
    for line in heard:
        print("- " + line)
    text = status_text(window)
    if not text or text not in announced:
        fault("the status text %r was not announced as a notification" % text)


def main():
    home = tempfile.mkdtemp(prefix="atspi-home-")
    os.makedirs(os.path.join(home, "Documents"))
    plan = os.path.join(home, "Documents", "site-a.cfg")
    with open(plan, "w", newline="") as file:
        file.write("L1:461.0250,A\r\nL2:461.0750,A\r\nL3:461.1000,A\r\nL4:462.1250,A\r\n")
    start_screen()
    env = dict(os.environ, HOME=home, XDG_CONFIG_HOME=os.path.join(home, "config"),
               QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    editor = start([EDITOR, plan], env=env)
    try:
        pyatspi.Registry.registerEventListener(follow_focus, "object:state-changed:focused")
        app = application(editor.pid)
        record("warning", showing_window(app, "Warning"))
        keys("Return")
        main_window = showing_window(app, "Riri Zazoz Erozide")
        pump(1)
        record("main-window", main_window)
        # Pack: the status line says what it did.
        report_announcements(main_window, ["F4"])
        keys("alt+e", "b")
        record("check-band-and-raster", showing_window(app, "Check Band"))
        keys("Escape")
        # Row 1 becomes a row Save leaves out. Closing asks whether to save, Save lists what
        # the file would hold otherwise (the row left out) and asks, then asks for the file.
        wait_for(focused_editor, "cell editor named by its row with the focus", False)
        type_text("abc")
        pump(1)
        report_invalid_row(main_window)
        keys("alt+x")
        record("unsaved-changes-question", active_dialog(app))
        keys("alt+s")
        pump(1)
        record("save-writes-otherwise-question", active_dialog(app))
        keys("alt+s")
        record("save-file-dialog", showing_window(app, "Save to Frequency"))
        keys("Escape")
        pump(0.5)
        keys("alt+x")
        active_dialog(app)
        keys("alt+d")
        editor.wait(timeout=LIMIT)
    finally:
        for process in reversed(processes):
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(timeout=5)
                except subprocess.TimeoutExpired:
                    process.kill()
        shutil.rmtree(home, ignore_errors=True)
    if OUT:
        print("\ntrees in %s" % OUT)
    if CHECK and faults:
        print("%d faults" % len(faults))
        sys.exit(1)


if __name__ == "__main__":
    main()
