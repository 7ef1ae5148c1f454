#!/usr/bin/env python3
"""Reshapes the maps of Coineque di Pyreth Swamp (data/coinA.tvm ... coinI.tvm).

Run from the repository root:  python3 tools/world/maps/swamp.py
It rewrites the nine files in place (CR LF line ends, the same bytes on every run;
running it twice changes nothing).

The pass only ever swaps a cell for another of the same rule family, so every path,
fire, wave, creature and ride behaves exactly as before:
  thicket  '"' tree and '#' bush: solid, flammable, let waves through;
  marsh    '%' dark marsh, '$' will-o'-wisp light, 21 reeds, 22 mud flat, 26 wet
           shore, the banks 4 .. 14 and '8' the rubble of sunken huts: plain
           walkable ground that does not burn;
  dry      '0' turf, '.' path, '4' flowers and '=' boardwalk: walkable and flammable.
Cliffs ('3') stay where they are and rise as outcrops out of the deepest thickets of the maps
where no fire burns. Everything else (water, holes, signs, pickups, doors, stairs,
crumbling planks, fire, the event cell) is kept as it is. The pictures of 21, 22, 26
and '$' in the open-country style are drawn by tools/art/swamp.cpp.
"""
import os
import sys

from maplib import mix, neighbours, noise, read_map

MAPS = "ABCDEFGHI"  # maps 40 .. 48
FIRST_MAP = 40
COLS, ROWS = 120, 90

REEDS, MUD, SHORE = "\x15", "\x16", "\x1a"
THICKET = set('"#')
MARSH = set("%$8") | {REEDS, MUD, SHORE}
DRY = set("0.4=")
WATER = set("2")
# Maps with fire of their own (a burning doorway, the fire grid, the hedge): their
# thickets keep burning as they did, so no cliff rises in them.
FIRE_MAPS = {42, 43, 45}
# Maps without creatures: nothing throws a wave through their thickets, so the lone
# boulders buried deep inside them can give way to trees.
QUIET_MAPS = {40, 41, 48}

# The sunken village: huts whose walls are a ring of rubble in the marsh, each with
# a sign in its middle. One per listed screen block (column, row of 40 x 30 cells).
HUTS = {
    # Under the pits of the swamp door's shelf, where a sign would stand in the way of
    # whoever falls: a hut without one.
    41: [(2, 2, None)],
    42: [(0, 1, "An empty hut. Scratched on the door: the hall's fire never sleeps.")],
    43: [
        (0, 0, "The elder's hut, sunk to the sills. The lake beyond burns when its spirit wakes."),
        (0, 2, "A fisher's hut. Nobody fishes the burning lake any more."),
    ],
    44: [(0, 0, "A hut half under water. Toads sing where the children played.")],
    47: [(2, 1, "The last hut of the village, by the road to the peaks.")],
}

# The falls: the holes of a map drop the player onto the same cell of the one below.
FALLS = {40: 41}
HOLES = set(";{|}")


def write_map(path, grid):
    out = []
    for row in grid:
        out.append("".join(c if len(c) == 1 else c + "@" for c in row))
    data = ("\r\n".join(out) + "\r\n").encode("latin-1")
    with open(path, "wb") as f:
        f.write(data)


def family(cell):
    if len(cell) != 1:
        return "fixed"
    if cell in THICKET:
        return "thicket"
    if cell in MARSH:
        return "marsh"
    if cell in DRY:
        return "dry"
    return "fixed"


def depth_in_solid(grid):
    """Steps from each solid-ground cell (thicket, boulder, cliff) to anything else."""
    inf = 99
    depth = [[inf] * COLS for _ in range(ROWS)]
    frontier = []
    for y in range(ROWS):
        for x in range(COLS):
            c = grid[y][x]
            if not (len(c) == 1 and (c in THICKET or c in "13")):
                depth[y][x] = 0
                frontier.append((x, y))
    d = 0
    while frontier:
        d += 1
        nxt = []
        for x, y in frontier:
            for nx, ny in neighbours(x, y):
                if depth[ny][nx] > d:
                    depth[ny][nx] = d
                    nxt.append((nx, ny))
        frontier = nxt
    return depth


def touches(grid, x, y, chars, diagonal=True):
    return any(grid[ny][nx] in chars for nx, ny in neighbours(x, y, diagonal))


def reshape_thicket(grid, m, depth):
    seed = m * 101
    for y in range(ROWS):
        for x in range(COLS):
            if m in QUIET_MAPS and grid[y][x] == "1" and depth[y][x] >= 2:
                grid[y][x] = '"'
            if family(grid[y][x]) != "thicket":
                continue
            # Two scales of noise, and a cell's own grain along the outline, so the
            # brakes of bushes have ragged edges instead of the lattice's square ones.
            bushes = 0.65 * noise(seed + 1, x, y, 9.0) + 0.35 * noise(seed + 4, x + 17, y + 5, 3.5)
            bushes += ((mix(seed + 5, x, y) & 0xFF) / 255.0 - 0.5) * 0.16
            # Undergrowth thickens where the thicket meets open ground, in tongues.
            if depth[y][x] == 1:
                bushes += 0.1 + 0.1 * noise(seed + 6, x, y, 4.0)
            elif depth[y][x] == 2:
                bushes += 0.06 * noise(seed + 6, x, y, 4.0)
            grid[y][x] = "#" if bushes > 0.57 else '"'
            if m not in FIRE_MAPS and depth[y][x] >= 5 and noise(seed + 2, x, y, 5.0) > 0.74:
                grid[y][x] = "3"


# Where the marsh meets open water on one side, or on two sides round a corner, it
# takes the Plains' bank pictures (the same open-country codes, drawn by
# tools/art/plains.cpp) so the pond's outline runs through the cell; anywhere
# else by the water (a spit, a stepping stone) it stays the swamp's wet shore.
BANKS = {
    (1, 0, 0, 0): "\x04", (0, 0, 1, 0): "\x05", (0, 0, 0, 1): "\x06", (0, 1, 0, 0): "\x07",
    (1, 0, 0, 1): "\x08", (1, 1, 0, 0): "\x0b", (0, 0, 1, 1): "\x0c", (0, 1, 1, 0): "\x0e",
}  # water to the north, east, south, west
MARSH |= set(BANKS.values())


def bank_char(source, x, y):
    sides = tuple(int(0 <= nx < COLS and 0 <= ny < ROWS and source[ny][nx] in WATER)
                  for nx, ny in ((x, y - 1), (x + 1, y), (x, y + 1), (x - 1, y)))
    return BANKS.get(sides, SHORE)


def reshape_marsh(grid, m, source):
    seed = m * 101 + 50
    for y in range(ROWS):
        for x in range(COLS):
            if family(source[y][x]) != "marsh":
                continue
            by_water = touches(source, x, y, WATER, diagonal=False)
            by_solid = touches(source, x, y, THICKET | {"1", "3"})
            mud = noise(seed + 1, x, y, 5.0)
            reeds = noise(seed + 2, x, y, 4.0)
            cell = "%"
            if by_water:
                cell = bank_char(source, x, y)
            elif touches(source, x, y, WATER):
                cell = REEDS  # a clump in the bend, where two banks meet at a corner
            elif mud > 0.64:
                cell = MUD
            elif reeds > 0.66 or (by_solid and reeds > 0.45):
                cell = REEDS
            elif mix(seed + 3, x, y) % 37 == 0:
                cell = "$"
            grid[y][x] = cell


def reshape_dry(grid, m, source):
    seed = m * 101 + 80
    for y in range(ROWS):
        for x in range(COLS):
            if family(source[y][x]) != "dry":
                continue
            # Boardwalks on stilts wherever dry footing runs along open water.
            if touches(source, x, y, WATER, diagonal=False):
                grid[y][x] = "="
                continue
            worn = noise(seed + 1, x, y, 6.0)
            if worn > 0.55:
                grid[y][x] = "."
            elif worn < 0.25 and mix(seed + 2, x, y) % 9 == 0:
                grid[y][x] = "4"
            else:
                grid[y][x] = "0"


def sink_huts(grid, m, landings):
    """A ring of rubble round an open marsh spot of the block, and a sign inside.
    The sign is solid: it must not stand where the pits of the map above drop you."""
    for bx, by, text in HUTS.get(m, []):
        x0, y0 = bx * 40, by * 30
        best = None
        for y in range(y0 + 2, y0 + 28):
            for x in range(x0 + 2, x0 + 38):
                span = all(family(grid[y + dy][x + dx]) == "marsh" for dy in range(-2, 3) for dx in range(-2, 3))
                if span and (best is None or mix(m, x, y) < best[0]):
                    best = (mix(m, x, y), x, y)
        if best is None:
            sys.exit(f"map {m}: no room for a sunken hut in block {bx}, {by}")
        _, cx, cy = best
        for dy in range(-2, 3):
            for dx in range(-2, 3):
                ring = max(abs(dx), abs(dy)) == 2
                doorway = dx == 0 and dy == 2
                if ring and not doorway:
                    grid[cy + dy][cx + dx] = "8"
        if text is not None:
            if (cx, cy) in landings:
                sys.exit(f"map {m}: the hut's sign at {cx}, {cy} would stand where a fall lands")
            grid[cy][cx] = "?" + text


def reshape(grid, m, landings):
    # A hut's sign from an earlier run stands on marsh: give the cell back first, so
    # that a second run finds the same huts.
    hut_signs = {"?" + text for _, _, text in HUTS.get(m, []) if text}
    for row in grid:
        for x, cell in enumerate(row):
            if cell in hut_signs:
                row[x] = "%"
    source = [row[:] for row in grid]
    depth = depth_in_solid(source)
    reshape_thicket(grid, m, depth)
    reshape_marsh(grid, m, source)
    reshape_dry(grid, m, source)
    sink_huts(grid, m, landings)


def main():
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..")
    paths = {FIRST_MAP + i: os.path.join(root, "data", f"coin{letter}.tvm") for i, letter in enumerate(MAPS)}
    grids = {m: read_map(path) for m, path in paths.items()}
    landings = {m: set() for m in grids}
    for above, below in FALLS.items():
        g = grids[above]
        landings[below] = {(x, y) for y in range(ROWS) for x in range(COLS) if g[y][x] in HOLES}
    for m, grid in grids.items():
        reshape(grid, m, landings[m])
        write_map(paths[m], grid)


if __name__ == "__main__":
    main()
