"""Reads the running game through the AT-SPI bus, as a screen reader does, and checks what
it finds: the board's cells by content and place, the gauges' values, the colour to move,
the status line, the skip button's name, and the focus following the board's keyboard frame.
Prints one line per failure and exits 1 if there was any."""
import re
import subprocess
import sys
import time

import pyatspi

from atspi_tree import named, walk
from gi.repository import GLib

failures = []


def check(condition, message):
    if not condition:
        failures.append(message)


def find_game():
    for _ in range(300):  # 30 s: the bus starts slowly on a busy machine
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == "bimbula":
                for window in app:
                    if window.name.startswith("Bimbula "):
                        return window
        time.sleep(0.1)
    return None


main = find_game()
if main is None:
    print("FAIL: the game's main window is not on the accessibility bus")
    sys.exit(1)
nodes = list(walk(main))

# A frame would be a window of its own to a screen reader: the board is a group of cells.
boards = named(nodes, "panel", "Tábla")
check(len(boards) == 1, f"one board named Tábla, found {len(boards)}")
board = boards[0] if boards else None
cell = re.compile(r"^(?P<what>.+), (?P<col>\d+)\. oszlop, (?P<row>\d+)\. sor$")
cells = [n for n in (walk(board) if board else []) if n.getRoleName() == "list item"]
places = set()
balls = 0
for c in cells:
    m = cell.match(c.name)
    check(m is not None, f"a cell's name says what and where: {c.name!r}")
    if m:
        places.add((int(m["col"]), int(m["row"])))
        balls += m["what"].endswith(" golyó")
check(places == {(c, r) for c in range(1, 11) for r in range(1, 11)}, f"100 cells, one per place: {len(places)}")
check(balls == 25, f"25 balls at the start, found {balls}")


def value_of(role, name):
    found = named(nodes, role, name)
    if len(found) != 1:
        failures.append(f"one {role} named {name!r}, found {len(found)}")
        return None
    return found[0].queryValue().currentValue


check(value_of("progress bar", "Életerő") == 10, "the life gauge reads 10")
check(value_of("progress bar", "Elérhető mezők") == 100, "the free-cells gauge reads 100")
check(value_of("slider", "Soron lévő szín") == 1, "the turn slider stands at 1")
turn = named(nodes, "slider", "Soron lévő szín")
colours = {"piros", "sárga", "zöld", "kék", "lila"}
check(bool(turn) and turn[0].description in colours, "the turn slider names the colour to move")
status = named(nodes, "status bar", "Állapotsor")
for _ in range(30):  # written by the clock, first a second after the start
    if not status or status[0].description:
        break
    time.sleep(0.1)
check(bool(status) and status[0].description.startswith("Teljes játékidő: "), "the status line's text is readable")
check(len(named(nodes, "push button", "Kihagyás")) == 1, "the skip button has a name")

# The cell under the keyboard's frame has the focus, and each move of the frame sends one
# focus event, for the cell it moved to.
def focused_cells():
    return [c.name for c in cells if c.getState().contains(pyatspi.STATE_FOCUSED)]


check(all(c.getState().contains(pyatspi.STATE_FOCUSABLE) for c in cells), "every cell is focusable")
check(len(focused_cells()) == 1 and focused_cells()[0].endswith("1. oszlop, 1. sor"),
      f"the focus at the start: {focused_cells()}")
focus_events = []


def on_focus(event):
    if event.detail1 and event.source.getRoleName() == "list item":
        focus_events.append(event.source.name)


pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")
context = GLib.MainContext.default()
expected = []
for key, place in (("Right", "2. oszlop, 1. sor"), ("Down", "2. oszlop, 2. sor"), ("End", "10. oszlop, 2. sor")):
    subprocess.run(["xdotool", "key", key], check=True)
    expected.append(place)
    deadline = time.monotonic() + 5
    while len(focus_events) < len(expected) and time.monotonic() < deadline:
        context.iteration(False) or time.sleep(0.02)
    # Anything sent twice comes within milliseconds.
    settle = time.monotonic() + 0.3
    while time.monotonic() < settle:
        context.iteration(False) or time.sleep(0.02)
pyatspi.Registry.deregisterEventListener(on_focus, "object:state-changed:focused")
check(len(focus_events) == len(expected) and all(e.endswith(p) for e, p in zip(focus_events, expected)),
      f"one focus event a move, for the cell moved to: {focus_events}")

for failure in failures:
    print("FAIL:", failure)
sys.exit(1 if failures else 0)
