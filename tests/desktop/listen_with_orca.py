"""Plays the real game by ear, with Orca: what the screen reader would say is read from its
debug log, where every utterance is a "SPEECH OUTPUT:" line. First a program of two buttons
shows that the harness hears at all ("Beta push button." as the focus moves to the second);
then the game, by keys alone: the cell after each arrow, said once; a new game's colour order;
the selection; a jump's result and the hole it left; the colour after a skip; the name
dialog's prompt, a name typed into it; the hall of fame from its first entry, left by Tab;
and one cell in English.
Usage: listen_with_orca.py WORK GAME TWO_BUTTONS
Runs inside a session bus with an accessibility bus. Prints what Orca said and what failed,
and exits 1 if anything did."""
import os
import re
import signal
import subprocess
import sys
import time

import pyatspi

from atspi_tree import walk

work, game, two_buttons = sys.argv[1:4]
here = os.path.dirname(os.path.abspath(__file__))
WAIT = 10  # seconds for anything to be said
SETTLE = 0.4  # seconds in which a second utterance of the same would come
failures = []
processes = []
# Stopped from outside (the check's deadline), the programs started here are stopped too.
signal.signal(signal.SIGTERM, lambda *_: sys.exit("FAIL: stopped at the check's deadline"))


def start(command, log, **env):
    process = subprocess.Popen(command, stdout=open(os.path.join(work, log), "w"), stderr=subprocess.STDOUT,
                               env=dict(os.environ, LANG="C", LC_ALL="", LANGUAGE="", **env))
    processes.append(process)
    return process


def stop(process):
    process.terminate()
    try:
        process.wait(3)
    except subprocess.TimeoutExpired:
        process.kill()  # Orca does not always leave on a polite request
        process.wait()


class Orca:
    RECORD = re.compile(r"^\d\d:\d\d:\d\d\.\d{6} - ", re.M)
    SPEECH = re.compile(r"^SPEECH OUTPUT: '(.*)'(?: voice=\w+)? ?(?:\{.*\}|None)?\s*$", re.S)

    def __init__(self):
        self.log_path = os.path.join(work, "orca.log")
        open(self.log_path, "w").close()
        self.process = start(["/usr/bin/python3", os.path.join(here, "run_orca.py"), self.log_path], "orca.out")
        self.log = open(self.log_path, encoding="utf-8", errors="replace")
        self.pending = ""
        self.records = []
        self.heard = []  # every utterance so far
        self.position = 0  # how many of them an expectation has passed
        if not self.wait_until(lambda: any("Startup complete" in r for r in self.records), 30):
            sys.exit("FAIL: Orca did not start; it said:\n" + open(os.path.join(work, "orca.out")).read())

    def read(self):
        self.pending += self.log.read()
        starts = [m.start() for m in self.RECORD.finditer(self.pending)]
        # A record is whole once the next one has begun.
        for begin, end in zip(starts, starts[1:]):
            record = self.pending[begin:end].split(" - ", 1)[1].replace("\n" + " " * 18, "\n").rstrip("\n")
            self.records.append(record)
            speech = self.SPEECH.match(record)
            if speech:
                self.heard.append(speech.group(1).strip())
        if len(starts) > 1:
            self.pending = self.pending[starts[-1]:]

    def wait_until(self, condition, seconds=WAIT):
        deadline = time.monotonic() + seconds
        while True:
            self.read()
            if condition():
                return True
            if time.monotonic() > deadline:
                return False
            time.sleep(0.05)

    def skip_past_now(self):
        self.read()
        self.position = len(self.heard)

    def expect(self, what, pattern):
        """Waits for an utterance, from the last one expected on, that matches the pattern."""
        found = []

        def match():
            for i in range(self.position, len(self.heard)):
                m = re.fullmatch(pattern, self.heard[i], re.S)
                if m:
                    found.append((i, m))
                    return True
            return False

        if not self.wait_until(match):
            failures.append(f"{what}: nothing like {pattern!r}; Orca said {self.heard[self.position:]}")
            return None
        index, m = found[0]
        self.position = index + 1
        return m

    def expect_once(self, what, pattern):
        """As expect, and nothing more like it follows."""
        m = self.expect(what, pattern)
        if m:
            time.sleep(SETTLE)
            self.read()
            again = [u for u in self.heard[self.position:] if re.fullmatch(pattern, u, re.S)]
            if again:
                failures.append(f"{what}: said again: {again}")
        return m


def press(*keys):
    orca.skip_past_now()
    subprocess.run(["xdotool", "key", "--delay", "150", *keys], check=True, timeout=WAIT)


def type_text(text):
    orca.skip_past_now()
    subprocess.run(["xdotool", "type", "--delay", "100", text], check=True, timeout=WAIT)


# --- The game as an accessibility client reads it: where to move, what to expect. ---

CELL = re.compile(r"^(?P<what>.+?)(?:, kijelölve)?, (?P<col>\d+)\. oszlop, (?P<row>\d+)\. sor$")


def game_window():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "bimbula":
            for window in app:
                if window.name.startswith("Bimbula "):
                    return window
    return None


def read_game():
    """The board {(col, row): what}, the colour order and the colour to move."""
    window = game_window()
    nodes = list(walk(window)) if window else []
    board = {}
    for node in nodes:
        m = CELL.match(node.name or "") if node.getRoleName() == "list item" else None
        if m:
            board[int(m["col"]), int(m["row"])] = m["what"]
    order = dict(re.fullmatch(r"(\d)\. szín: (.+)", n.name).groups() for n in nodes
                 if n.getRoleName() == "image" and re.fullmatch(r"\d\. szín: .+", n.name or ""))
    turn = [n.description for n in nodes if n.getRoleName() == "slider" and n.name == "Soron lévő szín"]
    return board, [order.get(str(p), "?") for p in range(1, 6)], turn[0] if turn else "?"


def find_jump(board, colour):
    ball = f"{colour} golyó"
    for (col, row), what in sorted(board.items()):
        if what != ball:
            continue
        for dc in (-1, 0, 1):
            for dr in (-1, 0, 1):
                if (dc, dr) != (0, 0) and board.get((col + dc, row + dr)) == ball \
                        and board.get((col + 2 * dc, row + 2 * dr)) == "üres mező":
                    return (col, row), (col + 2 * dc, row + 2 * dr)
    return None


cursor = [1, 1]


def go_to(target, board):
    """Arrow keys to the cell, and each cell on the way said once, with its content and place."""
    while tuple(cursor) != target:
        if cursor[0] != target[0]:
            key, cursor[0] = ("Right", cursor[0] + 1) if cursor[0] < target[0] else ("Left", cursor[0] - 1)
        else:
            key, cursor[1] = ("Down", cursor[1] + 1) if cursor[1] < target[1] else ("Up", cursor[1] - 1)
        place = tuple(cursor)
        press(key)
        orca.expect_once(f"{key} to {place}", re.escape(f"{board[place]}, {place[0]}. oszlop, {place[1]}. sor."))


def new_game_said(what):
    m = orca.expect(what, r"notification Új játék\. Színsorrend: ((?:\w+, ){4}\w+)\. Következik: (\w+)\.")
    board, order, turn = read_game()
    if m and (m[1].split(", ") != order or m[2] != order[0] or turn != order[0]):
        failures.append(f"{what}: said {m[0]!r}, the game shows the order {order}, {turn} to move")
    return board, order


try:
    orca = Orca()

    # The harness hears: the focus moving to the second of two buttons.
    buttons = start([two_buttons], "two_buttons.log")
    orca.expect("two buttons shown", r"Alpha push button\.")
    press("Tab")
    orca.expect("Tab to the second button", r"Beta push button\.")
    stop(buttons)

    # A hall of fame of ten empty entries: any score enters it.
    data = os.path.join(work, "data")
    os.makedirs(data)
    with open(os.path.join(data, "HISCORE.DAT"), "wb") as hall:
        hall.write(bytes(480))
    player = start([game, "--data-dir", data], "game.log")
    orca.expect("the game's window", r"Bimbula 3\.0 frame\.")
    orca.expect("the board", r"Tábla panel\.")
    orca.expect("the first cell", r".+, 1\. oszlop, 1\. sor\.")

    # A fresh game, then one with a jump for the colour to move.
    for attempt in range(30):
        press("F2")
        board, order = new_game_said("F2, a new game")
        jump = find_jump(board, order[0])
        if jump:
            break
    else:
        sys.exit("FAIL: thirty new games and no jump to make")

    ball, landing = jump
    go_to(ball, board)
    press("space")
    orca.expect("Space on the ball", re.escape(f"notification Kijelölve: {order[0]} golyó."))
    go_to(landing, board)
    press("space")
    # Life 10 + 1 for the jump, times the one hole it made.
    orca.expect("Space on the landing cell",
                re.escape(f"notification Ugrás: +11 pont. Életerő: 11%. Következik: {order[1]}."))
    # Back over the hole the jump made, and to the landing cell, which holds the ball now.
    ball_name = f"{order[0]} golyó"
    board[(ball[0] + landing[0]) // 2, (ball[1] + landing[1]) // 2] = "lyuk"
    board[landing] = ball_name
    go_to(((ball[0] + landing[0]) // 2, (ball[1] + landing[1]) // 2), board)
    go_to(landing, board)
    press("F3")
    orca.expect("F3, the skip", re.escape(f"notification Kihagyva. Életerő: 8%. Következik: {order[2]}."))

    # The game ends with its 11 points at the top of the list: the name dialog asks.
    press("F2")
    orca.expect("F2, the name dialog", r"Gratula dialog.*")
    orca.expect("the name's box", re.escape("Írja be a nevét! (Max. 25 karakter)") + r" text.*")
    type_text("Orca")
    press("Return")
    new_game_said("the name given, the next game")
    with open(os.path.join(data, "HISCORE.DAT"), "rb") as hall:
        entry = hall.read(48)
    if entry[:5] != b"\x04Orca":
        failures.append(f"the hall of fame's first entry is not Orca's: {entry[:26]!r}")

    # The hall of fame: the keyboard on its first entry, and Tab out of the table.
    press("alt+l")
    orca.expect("Alt+L, the hall of fame", r"Akik a legjobban begolyóztak dialog\.")
    orca.expect("the first entry", r"Orca\.")
    press("Tab")
    orca.expect("Tab out of the table", r"Mindig felül check box not checked\.")
    press("Tab")
    orca.expect("Tab to OK", r"OK push button\.")
    press("Return")
    orca.expect("back to the game", r"Bimbula 3\.0 frame\.")
    stop(player)

    # The same cell in English.
    player = start([game, "--data-dir", data, "--language", "en"], "game_en.log")
    orca.expect("the first cell in English", r".+, column 1, row 1\.")
    stop(player)
finally:
    for process in processes:
        if process.poll() is None:
            stop(process)

print("Orca said:")
for utterance in orca.heard:
    print("   ", repr(utterance))
for failure in failures:
    print("FAIL:", failure)
sys.exit(1 if failures else 0)
