#!/usr/bin/env python3
"""Draws the difficulty curve from a table of `glimtor-levels prove --tries N --table FILE`.

usage: tools/levels/plot.py FILE > docs/pictures/difficulty.svg
"""
import sys

WIDTH, HEIGHT, LEFT, TOP = 800, 160, 50, 30
PANEL_STEP = HEIGHT + 70
GROUP = 25
TARGET, MEASURED = "#9a86c8", "#e2457a"


def read(path):
    """(target, measured) win rates of the main levels, in order."""
    rows = (line.split("\t") for line in open(path) if line.startswith("Levels/"))
    return [(float(row[1]), int(row[3]) / int(row[2])) for row in rows]


def text(x, y, words, anchor="start", color="#444"):
    print(f'<text x="{x:.0f}" y="{y:.0f}" text-anchor="{anchor}" fill="{color}">{words}</text>')


def panel(top, title, levels, group, tick):
    def x(level):
        return LEFT + WIDTH * level / len(levels)

    def y(rate):
        return top + HEIGHT * (1 - rate)

    text(LEFT, top - 10, title)
    for rate in (0, 0.25, 0.5, 0.75, 1):
        print(f'<path d="M{LEFT} {y(rate)}h{WIDTH}" stroke="#ddd"/>')
        text(LEFT - 6, y(rate) + 4, f"{rate:.0%}", "end")
    for level in range(0, len(levels) + 1, tick):
        text(x(level), y(0) + 16, level, "middle")
    for column, color in enumerate((TARGET, MEASURED)):
        points = []
        for first in range(0, len(levels) - group + 1, group):
            mean = sum(level[column] for level in levels[first : first + group]) / group
            points.append(f"{x(first + (group + 1) / 2):.0f},{y(mean):.0f}")
        print(f'<polyline points="{" ".join(points)}" fill="none" stroke="{color}" stroke-width="2"/>')


levels = read(sys.argv[1])
print(f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {WIDTH + 2 * LEFT} {2 * PANEL_STEP}" '
      'font-family="sans-serif" font-size="13"><rect width="100%" height="100%" fill="#fff"/>')
text(LEFT + WIDTH - 80, TOP - 10, "target", "end", TARGET)
text(LEFT + WIDTH, TOP - 10, "measured", "end", MEASURED)
panel(TOP, f"The bot's win rate, in groups of {GROUP} levels", levels, GROUP, 200)
panel(TOP + PANEL_STEP, "The first 120 levels, one by one", levels[:120], 1, 10)
print("</svg>")
