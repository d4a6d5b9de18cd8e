#!/usr/bin/python3
# Reads the clock's accessible tree over AT-SPI as a screen reader would, prints it, checks
# both cities' texts and steps one planner figure through its "increase" action.
#   access_tree.py PID FIGURE CITY-TEXT... 
# Each CITY-TEXT is a text one of the cities' rows may show (the minute before and after the
# reading are both given); both cities' rows must show one of them. Prints "value A -> B"
# for the figure. Exit 1 on a failed check.
import sys
import time

import pyatspi

pid = int(sys.argv[1])
figure_name = sys.argv[2]
city_texts = set(sys.argv[3:])


def fail(text):
    print("FAIL: " + text, file=sys.stderr)
    sys.exit(1)


def find_app():
    deadline = time.time() + 30
    while time.time() < deadline:
        for app in pyatspi.Registry.getDesktop(0):
            try:
                if app is not None and app.get_process_id() == pid and app.childCount > 0:
                    return app
            except Exception:
                pass
        time.sleep(0.2)
    fail("the program did not appear on the accessibility bus")


def text_of(node):
    try:
        t = node.queryText()
        return t.getText(0, t.characterCount)
    except NotImplementedError:
        return None


def value_of(node):
    try:
        return node.queryValue().currentValue
    except NotImplementedError:
        return None


def walk(node, depth=0):
    yield depth, node
    for child in node:
        if child is not None:
            yield from walk(child, depth + 1)


def find_clock(app):
    deadline = time.time() + 30
    while time.time() < deadline:
        for _, node in walk(app):
            if node.getRoleName() == "table" and node.name.startswith("calendar"):
                return app
        time.sleep(0.2)
    fail("no calendar in the accessible tree")


app = find_clock(find_app())
labels, cells, figure = [], [], None
for depth, node in walk(app):
    role = node.getRoleName()
    line = "  " * depth + f"{role} '{node.name}'"
    text = text_of(node) if role == "label" else None
    value = value_of(node) if role == "spin button" else None
    if text is not None:
        line += f" text '{text}'"
        labels.append((node.name, text))
    if value is not None:
        line += f" value {value:g}"
    print(line)
    if role == "table cell":
        cells.append(node.name)
    if role == "spin button" and node.name == figure_name:
        figure = node

for city in ("Veldor", "Mar Tesa"):
    shown = [text for name, text in labels if name == city and text.startswith(city + ": ")]
    if not shown:
        fail(f"no row of {city}")
    if not any(text in city_texts for text in shown):
        fail(f"{city} reads {shown}, expected one of {sorted(city_texts)}")
if len(cells) != 14:
    fail(f"{len(cells)} calendar cells")
if not any("today in Veldor" in name for name in cells):
    fail("no cell is Veldor's today")
if figure is None:
    fail(f"no figure '{figure_name}'")

action = figure.queryAction()
names = [action.getName(i) for i in range(action.nActions)]
increase = [i for i, n in enumerate(names) if n.lower() == "increase"]
if not increase:
    fail(f"figure actions {names}")
before = value_of(figure)
action.doAction(increase[0])
deadline = time.time() + 10
while value_of(figure) == before and time.time() < deadline:
    time.sleep(0.1)
after = value_of(figure)
print(f"value {before:g} -> {after:g}")
if after == before:
    fail("the increase action did not change the figure")
