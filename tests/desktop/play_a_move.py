"""Plays one step in the running game, speaking English, through the AT-SPI bus: presses a ball
of the colour to move and a free cell beside it, as a screen reader's user would, then reads the
board, the life gauge and the turn back. Needs no input device, so it works where nothing can
type or click (weston's headless back end). Prints one line per failure and exits 1 if there
was any."""
import re
import sys
import time

import pyatspi

from atspi_tree import named, walk
from gi.repository import Atspi

# No call may wait long for a game that does not answer.
Atspi.set_timeout(5000, 10000)
failures = []


def check(condition, message):
    if not condition:
        failures.append(message)
    return condition


def eventually(condition, seconds=5):
    deadline = time.monotonic() + seconds
    while not condition():
        if time.monotonic() > deadline:
            return False
        time.sleep(0.05)
    return True


def find_board():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "bimbula":
            for window in app:
                boards = named(walk(window), "panel", "Board")
                if boards:
                    return window, boards[0]
    return None


CELL = re.compile(r"^(?P<what>.+?)(?P<selected>, selected)?, column (?P<col>\d+), row (?P<row>\d+)$")


def cells(board):
    """Each cell's node and what it holds, by (column, row)."""
    found = {}
    for node in walk(board):
        m = CELL.match(node.name) if node.getRoleName() == "list item" else None
        if m:
            found[(int(m["col"]), int(m["row"]))] = (node, m["what"], m["selected"] is not None)
    return found


def value_of(nodes, role, name):
    found = named(nodes, role, name)
    return found[0].queryValue().currentValue if len(found) == 1 else None


def press(node):
    node.queryAction().doAction(0)


found = None
deadline = time.monotonic() + 20  # the game starts
while found is None and time.monotonic() < deadline:
    found = find_board() or time.sleep(0.1)
if found is None:
    print("FAIL: the game's board is not on the accessibility bus")
    sys.exit(1)
window, board = found
nodes = list(walk(window))
check(value_of(nodes, "progress bar", "Life") == 10, "the life gauge reads 10 at the start")
turn = named(nodes, "slider", "Colour to move")
colour = turn[0].description if turn else ""
board_cells = cells(board)
check(len(board_cells) == 100, f"100 cells, found {len(board_cells)}")



def a_step(ball):
    """A ball's place and a free cell among its eight neighbours, or None."""
    for here, (_, what, _) in sorted(board_cells.items()):
        for dc in (-1, 0, 1):
            for dr in (-1, 0, 1):
                there = (here[0] + dc, here[1] + dr)
                if what == ball and there in board_cells and board_cells[there][1] == "empty cell":
                    return here, there
    return None


ball = f"{colour} ball"
step = a_step(ball)
if not check(step is not None, f"a {ball} with a free cell beside it"):
    for failure in failures:
        print("FAIL:", failure)
    sys.exit(1)
here, there = step

press(board_cells[here][0])
check(eventually(lambda: cells(board)[here][2]), f"the {ball} at {here} is selected once pressed")
press(board_cells[there][0])
check(eventually(lambda: cells(board)[there][1] == ball), f"the {ball} stepped from {here} to {there}")
check(cells(board)[here][1] == "empty cell", f"{here} is free after the step")
check(eventually(lambda: value_of(list(walk(window)), "progress bar", "Life") == 9), "a step costs 1 % of life")
check(value_of(list(walk(window)), "slider", "Colour to move") == 2, "the turn passed to the second colour")

for failure in failures:
    print("FAIL:", failure)
sys.exit(1 if failures else 0)
