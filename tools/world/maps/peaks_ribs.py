"""Crag ribs for the Peaks' widest snow fields: a field many cells across gets a
winding spine of crag standing out of it, with pines on its back where nothing
burns, so the field reads as a valley floor with a ridge down it instead of a flat
sheet.

A rib follows a contour of a smooth noise, and is only drawn where the open field
is wide: every rib cell is at least five steps from anything that is not plain
floor (rock, a trail, a sign, a pickup, a creature's start), so a ring of open
floor always stays round it and it never stands beside a working cell. Rock stops
neither the throwers' stones nor their fire, and no creature walks there; still, a
rib keeps off the cells the caller keeps (creature lines, ride paths). A rib that
would cut its field in two (a contour closing on itself) is left out, as is one
too small to read as more than a boulder. Walking anywhere stays possible: the
script checks each rib against the field's connectivity before it is drawn.
Python 3 standard library only.
"""

from maplib import COLS, ROWS, mix
from peaks_floors import CALM
from peaks_slopes import smooth, walkable

ROCK, PINE, BOULDER = "3", '"', "1"
DX4 = ((1, 0), (-1, 0), (0, 1), (0, -1))


def open_distance(grid):
    """Steps from the nearest cell that is not plain floor; a lone boulder out in a
    field does not count, a rib may stand round it."""
    far = {}
    todo = []
    for y in range(ROWS):
        for x in range(COLS):
            if grid[y][x] not in CALM and grid[y][x] != BOULDER:
                far[(x, y)] = 0
                todo.append((x, y))
    d = 0
    while todo:
        d += 1
        nxt = []
        for x, y in todo:
            for dx, dy in DX4:
                p = (x + dx, y + dy)
                if 0 <= p[0] < COLS and 0 <= p[1] < ROWS and p not in far:
                    far[p] = d
                    nxt.append(p)
        todo = nxt
    return far


def pieces(cells):
    cells, out = set(cells), []
    while cells:
        start = min(cells)
        cells.discard(start)
        group, todo = [start], [start]
        while todo:
            x, y = todo.pop()
            for dx, dy in DX4:
                p = (x + dx, y + dy)
                if p in cells:
                    cells.discard(p)
                    group.append(p)
                    todo.append(p)
        out.append(sorted(group))
    return out


def ring_joined(grid, rib):
    """Whether the open cells round the rib are still joined with it drawn."""
    ring = {(x + dx, y + dy) for x, y in rib for dx in (-1, 0, 1) for dy in (-1, 0, 1)} - set(rib)
    ring = {p for p in ring if walkable(grid[p[1]][p[0]])}
    start = min(ring)
    seen, todo = {start}, [start]
    while todo and len(seen & ring) < len(ring):
        x, y = todo.pop()
        for dx, dy in DX4:
            p = (x + dx, y + dy)
            if 0 <= p[0] < COLS and 0 <= p[1] < ROWS and p not in seen and walkable(grid[p[1]][p[0]]):
                seen.add(p)
                todo.append(p)
    return ring <= seen


def raise_ribs(grid, m, keep=lambda x, y: False, pines=True, least_open=0.24):
    """Draws the ribs on grid in place; stops before the map's open share would fall
    under least_open. Returns the cells turned to crag."""
    far = open_distance(grid)
    seed = mix(m, 313)
    want = set()
    for (x, y), d in far.items():
        if grid[y][x] not in CALM or d < 5 or any(keep(x + dx, y + dy) for dx in (-1, 0, 1) for dy in (-1, 0, 1)):
            continue
        band = 0.03 + 0.015 * min(d - 5, 3)
        if abs(smooth(seed, x, y, 14) - 0.5) < band:
            want.add((x, y))
    open_cells = sum(1 for row in grid for c in row if walkable(c))
    drawn = []
    for rib in pieces(want):
        if len(rib) < 8:
            continue
        if open_cells - len(rib) < least_open * COLS * ROWS:
            break
        was = {(x, y): grid[y][x] for x, y in rib}
        for x, y in rib:
            grid[y][x] = ROCK
        if not ring_joined(grid, rib):
            for (x, y), c in was.items():
                grid[y][x] = c
            continue
        open_cells -= len(rib)
        drawn += rib
    if pines:
        # Pines on the rib's back, off its open sides: burnt or frozen, they open nothing.
        rib_set = set(drawn)
        for x, y in drawn:
            inner = all((x + dx, y + dy) in rib_set for dx, dy in DX4)
            if inner and mix(seed, x, y) % 3:
                grid[y][x] = PINE
    return drawn
