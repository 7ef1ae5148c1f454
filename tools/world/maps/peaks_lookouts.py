"""Lookouts for the Peaks' screens that show little but rock: a ledge path climbs
from a valley into the crags in short traverses and hairpins, two cells wide, to a
small platform with a sign cut in the rock above it.

The ledge is of scree and drifts, which neither burn nor are stopped by anything,
and it leads nowhere else: every cell of it lies at least three steps from any
open ground but the valley it leaves, and only plain rock, boulders and trees give
way to it (never a cell the caller keeps). The script stops if a lookout breaks
either rule, so a lookout never opens a way between places a gate keeps apart.
Python 3 standard library only.
"""

import sys

from maplib import COLS, ROWS, mix
from peaks_slopes import walkable

SCREE, DRIFT = "\x15", "\x16"
GIVES_WAY = set('13"#')
DX4 = ((1, 0), (-1, 0), (0, 1), (0, -1))


def ledge_cells(points):
    """The cells of a path two wide through the given corners, joined by straight
    legs (each corner to the next along one axis)."""
    cells = []
    for (x0, y0), (x1, y1) in zip(points, points[1:]):
        if x0 != x1 and y0 != y1:
            sys.exit(f"lookout leg {x0, y0} to {x1, y1} is not straight")
        for t in range(max(abs(x1 - x0), abs(y1 - y0)) + 1):
            x = x0 + t * ((x1 > x0) - (x1 < x0))
            y = y0 + t * ((y1 > y0) - (y1 < y0))
            for c in ((x, y), (x + 1, y), (x, y + 1), (x + 1, y + 1)):
                if c not in cells:
                    cells.append(c)
    return cells


def label(grid):
    lab, k = {}, 0
    for y in range(ROWS):
        for x in range(COLS):
            if (x, y) in lab or not walkable(grid[y][x]):
                continue
            lab[(x, y)] = k
            todo = [(x, y)]
            while todo:
                cx, cy = todo.pop()
                for dx, dy in DX4:
                    p = (cx + dx, cy + dy)
                    if 0 <= p[0] < COLS and 0 <= p[1] < ROWS and p not in lab and walkable(grid[p[1]][p[0]]):
                        lab[p] = k
                        todo.append(p)
            k += 1
    return lab


def cut_lookout(grid, m, points, sign, text, keep):
    """Cuts the ledge through points (its first corner on the valley floor) and the
    sign at sign; stops the script if the ledge would reach other ground."""
    before = label(grid)
    home = before.get(points[0])
    if home is None:
        sys.exit(f"map {m}: the lookout at {points[0]} does not start on open ground")
    cells = [c for c in ledge_cells(points) if c not in before]
    for x, y in cells:
        if grid[y][x] not in GIVES_WAY or keep(x, y):
            sys.exit(f"map {m}: the lookout would cut a working or kept cell at ({x}, {y})")
        for dy in range(-3, 4):
            for dx in range(-3, 4):
                other = before.get((x + dx, y + dy))
                if other is not None and other != home:
                    sys.exit(f"map {m}: the lookout at ({x}, {y}) comes near other ground")
    for x, y in cells:
        grid[y][x] = DRIFT if mix(m, x, y, 41) % 3 == 0 else SCREE
    sx, sy = sign
    if grid[sy][sx] not in GIVES_WAY or not any((sx + dx, sy + dy) in cells for dx, dy in DX4):
        sys.exit(f"map {m}: the lookout's sign at {sign} is not in the rock beside its platform")
    grid[sy][sx] = "?" + text
