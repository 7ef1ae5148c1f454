#!/usr/bin/env python3
"""Gives the Amazing Cavern (data/caveA.tvm ... caveH.tvm) a natural cave's floor.

Run from the repository root:  python3 tools/world/maps/cave.py
It rewrites the eight files in place (CR LF line ends, the same bytes on every run;
running it twice changes nothing).

Only the cavern's plain floor is touched: '%' rock floor, '8' scree and the cavern's
own codes 16 crystals, 17 flowstone, 21 cave pearls, 22 glowing moss, 26 stalagmite
stump and 127 wet stone. To the game they are all the same: walkable, no fire, a
freeze turns them to ice alike. So every path, wave, fire and creature behaves as
before. Each floor cell is chosen again from its place and the fixed cells round it
(water, rock, cliffs), never from the floor itself, so the result does not depend on
an earlier run:
  wet stone along the water, glowing moss in the damp a few steps from it;
  scree under the cliffs;
  crystal clusters in the hollows of the rock walls;
  sheets of flowstone over the open floor, pools of pearls at their hearts;
  groups of stalagmite stumps where the drips fall.
The pictures are drawn by tools/art/cave_tiles.cpp.
"""
import os
import sys

from maplib import mix, neighbours, noise

MAPS = "ABCDEFGH"  # maps 95 .. 102
FIRST_MAP = 95
COLS, ROWS = 120, 90

CRYSTALS, FLOWSTONE, PEARLS, MOSS, STALAGMITE, WET = "\x10", "\x11", "\x15", "\x16", "\x1a", "\x7f"
FLOOR = {"%", "8", CRYSTALS, FLOWSTONE, PEARLS, MOSS, STALAGMITE, WET}
WATER = set("2")
ROCK = set("1")
CLIFF = set("3")


def read_map(path):
    rows = []
    with open(path, "rb") as f:
        lines = f.read().split(b"\r\n")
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


def write_map(path, grid, rest):
    out = ["".join(c if len(c) == 1 else c + "@" for c in row).encode("latin-1") for row in grid]
    with open(path, "wb") as f:
        f.write(b"\r\n".join(out + rest))


def steps_from(grid, chars, limit):
    """Steps over floor from the nearest cell in `chars`, up to `limit`."""
    far = limit + 1
    dist = [[far] * COLS for _ in range(ROWS)]
    frontier = [(x, y) for y in range(ROWS) for x in range(COLS) if grid[y][x] in chars]
    for x, y in frontier:
        dist[y][x] = 0
    d = 0
    while frontier and d < limit:
        d += 1
        nxt = []
        for x, y in frontier:
            for nx, ny in neighbours(x, y, diagonal=False):
                if dist[ny][nx] > d and grid[ny][nx] in FLOOR:
                    dist[ny][nx] = d
                    nxt.append((nx, ny))
        frontier = nxt
    return dist


def walls_round(grid, x, y):
    return sum(1 for nx, ny in neighbours(x, y) if grid[ny][nx] in ROCK)


def choose(grid, m, x, y, water):
    seed = m * 131
    if water[y][x] == 1:
        return WET
    if water[y][x] <= 3 and noise(seed + 1, x, y, 4.0) + 0.1 * (3 - water[y][x]) > 0.5:
        return MOSS
    above = grid[y - 1][x] if y > 0 else ""
    if above in CLIFF and noise(seed + 2, x, y, 3.0) > 0.3:
        return "8"
    if y > 1 and grid[y - 2][x] in CLIFF and above in FLOOR and noise(seed + 2, x, y, 3.0) > 0.6:
        return "8"
    walls = walls_round(grid, x, y)
    # Crystals grow in pockets of the rock (dead ends and inner corners) and in short
    # runs along some stretches of wall, but not down the length of a narrow passage.
    rock = [grid[ny][nx] in ROCK for nx, ny in ((x - 1, y), (x, y - 1), (x + 1, y), (x, y + 1)) if 0 <= nx < COLS and 0 <= ny < ROWS]
    passage = len(rock) == 4 and ((rock[0] and rock[2]) or (rock[1] and rock[3]))
    crystal = noise(seed + 3, x, y, 6.0)
    if sum(rock) >= 3 or (not passage and sum(rock) == 2 and crystal > 0.45):
        return CRYSTALS
    if not passage and walls >= 3 and crystal > 0.75:
        return CRYSTALS
    flow = noise(seed + 4, x, y, 8.0)
    if flow > 0.66:
        # Rimstone pools two cells across, here and there on the sheet.
        if walls == 0 and flow > 0.7 and x % 3 != 2 and y % 3 != 2 and mix(seed + 5, x // 3, y // 3) % 4 == 0:
            return PEARLS
        return FLOWSTONE
    # Stumps stand in small groups round a drip point, one per block of 7 x 7.
    bx, by = x // 7, y // 7
    h = mix(seed + 6, bx, by)
    cx, cy = bx * 7 + 1 + h % 5, by * 7 + 1 + (h >> 8) % 5
    if walls == 0 and (h >> 16) % 3 == 0 and (x - cx) ** 2 + (y - cy) ** 2 <= 2 and mix(seed + 7, x, y) % 3 != 0:
        return STALAGMITE
    return "%"


def reshape(grid, m):
    water = steps_from(grid, WATER, 3)
    for y in range(ROWS):
        for x in range(COLS):
            if grid[y][x] in FLOOR:
                grid[y][x] = choose(grid, m, x, y, water)


def main():
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..")
    for i, letter in enumerate(MAPS):
        path = os.path.join(root, "data", f"cave{letter}.tvm")
        grid, rest = read_map(path)
        reshape(grid, FIRST_MAP + i)
        write_map(path, grid, rest)


if __name__ == "__main__":
    main()
