#!/usr/bin/env python3
"""Dresses the open ground of D'boutit Peaks (data/dboutA.tvm ... dboutO.tvm, maps 49-63).

Run from the repository root:  python3 tools/world/maps/peaks.py
It rewrites the fifteen files in place (CR LF line ends, the same bytes on every run;
running it twice changes nothing), then rebuild so that build/data gets them.

The layout stays exactly as it is: only open snow "0" changes, and only for a
picture of the same rules or, where nothing can burn it, for one of the Peaks' own
plain pictures (tools/art/peaks.cpp, cold-highlands style):
  21  scree below the crags, shingle along the tarns and stones round the boulders
      that stand in the open;
  22  wind-combed drifts out in the middle of the wider hollows;
  26  the trodden trail down the middle of every narrow pass;
  127 a cairn beside the trail where a pass opens into a hollow.
Snow burns in the game's rules and the Peaks' pictures do not, so on the maps where
fire is met (burning cells or fire-throwing creatures) the scree is drawn with
pebbles "7", which burn like snow, and nothing else changes there. Rock "3", boulders
"1", ice ":", pines '"' and every other cell keep their characters: no other
character has the rules of the rock or the boulders. Cells next to anything but rock,
boulders, snow, ice, pines and water stay as they are, so what a used-up cell copies
from its neighbours, and the ground round signs, doors and holes, is unchanged. In
the ash valley (map 56), whose floor is ice and where no creature freezes anything,
the scree below the crags is laid on the ice.
"""
import os
import sys

from maplib import mix, noise

LETTERS = "ABCDEFGHIJKLMNO"
FIRST_MAP = 49
COLS, ROWS = 120, 90

SNOW, PEBBLES, ICE = "0", "7", ":"
SCREE, DRIFT, TRAIL, CAIRN = "\x15", "\x16", "\x1a", "\x7f"
OURS = {SCREE, DRIFT, TRAIL, CAIRN}
CRAG = set("31")
# The cells that leave their neighbours free to change.
PLAIN = set('0139:"2') | OURS | {PEBBLES}
# Characters that block every step (src/world/tile_alphabet.h's entry sets).
SOLID = set('123+,()*PRT/vwxy?"#_`')
# Burning cells on map 52, fire throwers on 56 and 62.
FIRE_MAPS = {52, 56, 62}
# Where the scree goes on the ice rather than on the snow.
ICE_FLOOR_MAPS = {56}
NARROW = 5  # a pass is at most this wide


def read_map(path):
    with open(path, "rb") as f:
        lines = f.read().split(b"\r\n")
    rows = []
    for line in lines[:ROWS]:
        s = line.decode("latin-1")
        cells, i = [], 0
        while i < len(s) and len(cells) < COLS:
            if s[i] in "?!":
                end = s.index("@", i + 1)
                cells.append(s[i:end])
                i = end + 1
            else:
                cells.append(s[i])
                i += 1
        if len(cells) != COLS:
            sys.exit(f"{path}: a row of {len(cells)} cells")
        rows.append(cells)
    return rows, lines[ROWS:]


def write_map(path, grid, tail):
    out = ["".join(c if len(c) == 1 else c + "@" for c in row) for row in grid]
    data = "\r\n".join(out).encode("latin-1") + b"\r\n" + b"\r\n".join(tail)
    with open(path, "wb") as f:
        f.write(data)


def at(grid, x, y):
    if 0 <= x < COLS and 0 <= y < ROWS:
        return grid[y][x]
    return "3"


def walkable(cell):
    return cell[0] not in SOLID


def runs(grid):
    """For each cell, the length of the walkable run through it across and down, and
    where the cell sits in each run."""
    across = [[(0, 0)] * COLS for _ in range(ROWS)]
    down = [[(0, 0)] * COLS for _ in range(ROWS)]
    for y in range(ROWS):
        x = 0
        while x < COLS:
            if not walkable(grid[y][x]):
                x += 1
                continue
            end = x
            while end < COLS and walkable(grid[y][end]):
                end += 1
            for i in range(x, end):
                across[y][i] = (end - x, i - x)
            x = end
    for x in range(COLS):
        y = 0
        while y < ROWS:
            if not walkable(grid[y][x]):
                y += 1
                continue
            end = y
            while end < ROWS and walkable(grid[end][x]):
                end += 1
            for i in range(y, end):
                down[i][x] = (end - y, i - y)
            y = end
    return across, down


def free(grid, x, y):
    """Whether every neighbour leaves this cell free to change."""
    return all(at(grid, x + dx, y + dy) in PLAIN for dy in (-1, 0, 1) for dx in (-1, 0, 1))


def dress(grid, m):
    fire = m in FIRE_MAPS
    ground = ICE if m in ICE_FLOOR_MAPS else SNOW
    # Back to the plain ground first, so that a second run sees what the first saw.
    for row in grid:
        for x, cell in enumerate(row):
            if cell in OURS or cell == PEBBLES:
                row[x] = ground
    source = [row[:] for row in grid]
    across, down = runs(source)

    def changeable(x, y):
        return source[y][x] == ground and free(source, x, y)

    trail = set()
    if not fire:
        for y in range(ROWS):
            for x in range(COLS):
                if source[y][x] != SNOW:
                    continue
                (wide, ix), (tall, iy) = across[y][x], down[y][x]
                if tall <= NARROW and wide > tall and iy == tall // 2:
                    trail.add((x, y))
                elif wide <= NARROW and tall > wide and ix == wide // 2:
                    trail.add((x, y))
    for x, y in trail:
        if changeable(x, y):
            grid[y][x] = TRAIL

    # Ice burns no more than scree does; snow does, so it gets pebbles where fire is met.
    scree = PEBBLES if fire and ground == SNOW else SCREE
    for y in range(ROWS):
        for x in range(COLS):
            if not changeable(x, y) or (x, y) in trail:
                continue
            n = noise(m * 7 + 1, x, y, 5)
            below_crag = at(source, x, y - 1) in CRAG
            two_below = at(source, x, y - 2) in CRAG and at(source, x, y - 1) == ground
            beside_crag = at(source, x - 1, y) in CRAG or at(source, x + 1, y) in CRAG
            by_water = any(at(source, x + dx, y + dy) == "2" for dx, dy in ((-1, 0), (1, 0), (0, -1), (0, 1)))
            by_boulder = any(at(source, x + dx, y + dy) == "1" for dx, dy in ((-1, 0), (1, 0), (0, 1)))
            if (
                below_crag and n > 0.25
                or two_below and n > 0.55
                or beside_crag and n > 0.6
                or by_boulder and n > 0.45
                or by_water and n > 0.2
            ):
                grid[y][x] = scree
                continue
            if fire or ground != SNOW:
                continue
            (wide, _), (tall, _) = across[y][x], down[y][x]
            hollow = wide > NARROW and tall > NARROW
            open_all_round = all(
                walkable(at(source, x + dx, y + dy)) for dy in (-2, 0, 2) for dx in (-2, 0, 2)
            )
            if hollow and open_all_round and noise(m * 7 + 2, x, y, 6) > 0.58:
                grid[y][x] = DRIFT

    if fire:
        return
    # A cairn where a pass opens into a hollow: beside the trail's last cell, one a screen.
    cairned = set()
    for x, y in sorted(trail, key=lambda c: (c[1], c[0])):
        ends = [(dx, dy) for dx, dy in ((-1, 0), (1, 0), (0, -1), (0, 1)) if (x + dx, y + dy) in trail]
        if len(ends) != 1:
            continue
        dx, dy = -ends[0][0], -ends[0][1]  # on into the hollow
        ox, oy = x + dx, y + dy
        if not (0 <= ox < COLS and 0 <= oy < ROWS) or not walkable(source[oy][ox]):
            continue
        if across[oy][ox][0] <= NARROW or down[oy][ox][0] <= NARROW:
            continue  # the trail only broke off; the pass goes on
        screen = (x // 40, y // 30)
        if screen in cairned:
            continue
        side = (dy, dx) if mix(m, x, y) & 1 else (-dy, -dx)
        cx, cy = x + side[0], y + side[1]
        if 0 <= cx < COLS and 0 <= cy < ROWS and changeable(cx, cy) and grid[cy][cx] != TRAIL:
            grid[cy][cx] = CAIRN
            cairned.add(screen)


def main():
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..")
    for i, letter in enumerate(LETTERS):
        path = os.path.join(root, "data", f"dbout{letter}.tvm")
        grid, tail = read_map(path)
        dress(grid, FIRST_MAP + i)
        write_map(path, grid, tail)


if __name__ == "__main__":
    main()
