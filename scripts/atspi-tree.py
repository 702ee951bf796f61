#!/usr/bin/python3
# Usage: scripts/atspi-tree.py [EDITOR] [OUTDIR]  (needs xvfb, openbox, xdotool, at-spi2-core, python3-pyatspi)
"""Reads the editor's accessibility tree as a screen reader does, through AT-SPI.

Starts the editor on a virtual screen with a window manager in a D-Bus session of its own, with
Qt's accessibility bridge on, and walks the tree of each window as the keys reach it: the
licensing warning, the main window, Check Band and Raster, the question before Save with a row
left out, and the unsaved-changes question. Prints the objects of each window counted by role,
with how many have no name, and writes each tree to OUTDIR (default: a temporary folder).
"""

import collections
import os
import shutil
import subprocess
import sys
import tempfile
import time

if os.environ.get("RZE_ATSPI_SESSION") != "1":
    # A D-Bus session of its own, so that the accessibility bus and registry are this run's.
    os.environ["RZE_ATSPI_SESSION"] = "1"
    os.execvp("dbus-run-session", ["dbus-run-session", "--", sys.executable] + sys.argv)

import pyatspi  # noqa: E402 (inside the session only)

EDITOR = os.path.realpath(sys.argv[1] if len(sys.argv) > 1
                          else "build/default/src/shell/RiriZazozErozide")
OUT = sys.argv[2] if len(sys.argv) > 2 else tempfile.mkdtemp(prefix="atspi-tree-")
os.makedirs(OUT, exist_ok=True)
# The whole table is 116 cells; a tree larger than this is a loop.
MAX_OBJECTS = 5000

processes = []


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
        time.sleep(0.3)


def type_text(text):
    subprocess.run(["xdotool", "type", text], check=True)
    time.sleep(0.3)


def application(pid, timeout=30):
    end = time.time() + timeout
    while time.time() < end:
        desktop = pyatspi.Registry.getDesktop(0)
        for index in range(desktop.childCount):
            app = desktop.getChildAtIndex(index)
            try:
                if app is not None and app.get_process_id() == pid:
                    return app
            except Exception:  # an application that went away meanwhile
                pass
        time.sleep(0.5)
    raise SystemExit("the editor never appeared on the accessibility bus")


def showing_window(app, title_part, timeout=20):
    end = time.time() + timeout
    while time.time() < end:
        for index in range(app.childCount):
            window = app.getChildAtIndex(index)
            if window is None:
                continue
            if (title_part in window.name and
                    window.getState().contains(pyatspi.STATE_SHOWING)):
                return window
        time.sleep(0.5)
    raise SystemExit("no window named like %r" % title_part)


def active_dialog(app, timeout=20):
    """The dialog or message that has the keys (Qt tells no modal state through AT-SPI)."""
    end = time.time() + timeout
    while time.time() < end:
        for index in range(app.childCount):
            window = app.getChildAtIndex(index)
            if window is None or window.getRole() not in (pyatspi.ROLE_DIALOG, pyatspi.ROLE_ALERT):
                continue
            state = window.getState()
            if state.contains(pyatspi.STATE_ACTIVE) and state.contains(pyatspi.STATE_SHOWING):
                return window
        time.sleep(0.5)
    for index in range(app.childCount):
        window = app.getChildAtIndex(index)
        if window is not None:
            print("window:", window.getRoleName(), repr(window.name),
                  [str(state).split()[1] for state in window.getState().getStates()])
    raise SystemExit("no active dialog")


def walk(root):
    """Every object under root, with its depth, as (depth, object)."""
    seen = set()
    stack = [(0, root)]
    while stack:
        depth, node = stack.pop()
        if node is None or len(seen) > MAX_OBJECTS:
            continue
        key = (node.path if hasattr(node, "path") else id(node))
        if key in seen:
            continue
        seen.add(key)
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
        lines.append("%s%s %r%s [%s]" % ("  " * depth, role, name,
                                         " desc=%r" % description if description else "",
                                         ",".join(node_states)))
    with open(os.path.join(OUT, label + ".txt"), "w", encoding="utf-8") as tree:
        tree.write("\n".join(lines) + "\n")
    print("\n## %s (%d objects, %d unnamed, %d unnamed and showing)" %
          (label, sum(by_role.values()), sum(unnamed.values()), sum(shown_unnamed.values())))
    print("| role | objects | unnamed | unnamed, showing |")
    print("|---|---|---|---|")
    for role in sorted(by_role):
        print("| %s | %d | %d | %d |" % (role, by_role[role], unnamed[role], shown_unnamed[role]))


def announcements(command_keys, seconds=2.0):
    """What a screen reader hears of the status line while the keys run a command: the
    notifications that become showing, and the names that change (spoken only for the focus)."""
    from gi.repository import GLib
    heard = []

    def listener(event):
        try:
            role = event.source.getRoleName()
            name = event.source.name
        except Exception:
            return
        if event.type.startswith("object:state-changed:showing") and not event.detail1:
            return
        heard.append("%s from %s %r" % (event.type, role, name))

    events = ["object:state-changed:showing", "object:property-change:accessible-name"]
    pyatspi.Registry.registerEventListener(listener, *events)
    keys(*command_keys)
    context = GLib.MainContext.default()
    end = time.time() + seconds
    while time.time() < end:
        context.iteration(False)
        time.sleep(0.01)
    pyatspi.Registry.deregisterEventListener(listener, *events)
    print("\n## events while %s runs" % "+".join(command_keys))
    for line in heard:
        print("- " + line)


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
        app = application(editor.pid)
        record("warning", showing_window(app, "Warning"))
        keys("Return")
        main_window = showing_window(app, "Riri Zazoz Erozide")
        time.sleep(1)
        record("main-window", main_window)
        announcements(["F4"])
        keys("alt+e", "b")
        record("check-band-and-raster", showing_window(app, "Check Band"))
        keys("Escape")
        # Row 1 becomes a row Save leaves out. Closing asks whether to save, Save asks for the
        # file, and then whether to leave the row out.
        type_text("abc")
        keys("alt+x")
        time.sleep(1)
        record("unsaved-changes-question", active_dialog(app))
        keys("alt+s")
        time.sleep(1)
        record("save-file-dialog", showing_window(app, "Save to Frequency"))
        keys("Return")
        time.sleep(1)
        record("save-leaving-out-question", active_dialog(app))
        keys("Escape")
        time.sleep(0.5)
        keys("alt+x")
        time.sleep(1)
        keys("alt+d")
        editor.wait(timeout=10)
    finally:
        for process in reversed(processes):
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(timeout=5)
                except subprocess.TimeoutExpired:
                    process.kill()
        shutil.rmtree(home, ignore_errors=True)
    print("\ntrees in %s" % OUT)


if __name__ == "__main__":
    main()
