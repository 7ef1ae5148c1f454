#!/usr/bin/env python3
"""Gives the Bundirec Grassland (data/bunA.tvm ... bunG.tvm) its look. The Nickel
Desert Island Towers, the other warm-lands area, are built by towers.py.

Run from the repository root:  python3 tools/world/maps/warm.py
It rewrites the seven files in place (CR LF line ends, the same bytes on every run;
running it twice changes nothing).

Only plain ground changes: sand "0" and the small flowers "4" (walkable, flammable)
become decoration codes that are walkable too and have no rule of their own. No fire
is lit in these maps, so the ground not burning any more changes no play. Everything
else (trees, bushes, boulders, cliffs, pits, water, paths, "9", signs, pickups,
doors, stairs, the event cells) stays as it is.

The grassland: dry grass with tussocks and patches of cracked clay, a dry riverbed
winding across each map (pebbles with silt banks) and the oasis's green round water.
The pictures are drawn by tools/art/warm_lands.cpp.
"""
import math
import os
import sys

from maplib import mix, noise, read_map, write_map

COLS, ROWS = 120, 90
GROUND = set("04")

DRY_GRASS, TUSSOCK, CRACKED, PEBBLES, SILT, OASIS, DAMP = "\x04", "\x05", "\x06", "\x07", "\x08", "\x0b", "\x0c"


def distance_to(grid, chars, limit):
    """Steps (8 ways) from each cell to the nearest cell holding one of chars."""
    inf = limit + 1
    dist = [[inf] * COLS for _ in range(ROWS)]
    frontier = [(x, y) for y in range(ROWS) for x in range(COLS) if grid[y][x] in chars]
    for x, y in frontier:
        dist[y][x] = 0
    d = 0
    while frontier and d < limit:
        d += 1
        nxt = []
        for x, y in frontier:
            for dy in (-1, 0, 1):
                for dx in (-1, 0, 1):
                    nx, ny = x + dx, y + dy
                    if 0 <= nx < COLS and 0 <= ny < ROWS and dist[ny][nx] > d:
                        dist[ny][nx] = d
                        nxt.append((nx, ny))
        frontier = nxt
    return dist


def grassland(grid, m, ground):
    seed = m * 131
    water = distance_to(grid, "2", 4)
    # The riverbed: a sine-wave band across the map, its course different per map.
    phase = (mix(seed, 1) % 628) / 100.0
    middle = 20 + mix(seed, 2) % 50
    for y in range(ROWS):
        for x in range(COLS):
            if not ground[y][x]:
                continue
            course = middle + 9 * math.sin(x / 13.0 + phase) + 4 * math.sin(x / 5.0 + 2 * phase)
            off = abs(y - course)
            if water[y][x] == 1:
                cell = DAMP
            elif water[y][x] <= 4:
                cell = OASIS
            elif off < 1.6:
                cell = PEBBLES
            elif off < 2.8:
                cell = SILT
            elif noise(seed + 3, x, y, 6.0) > 0.74:
                cell = CRACKED
            elif noise(seed + 4, x, y, 5.0) > 0.62 and mix(seed + 5, x, y) % 3 == 0:
                cell = TUSSOCK
            else:
                cell = DRY_GRASS
            grid[y][x] = cell


def main():
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..")
    areas = [("bun", "ABCDEFG", 64, grassland)]
    for stem, letters, first, reshape in areas:
        for i, letter in enumerate(letters):
            path = os.path.join(root, "data", f"{stem}{letter}.tvm")
            grid = read_map(path)
            # A second run finds every earlier decoration code back as ground.
            ours = {DRY_GRASS, TUSSOCK, CRACKED, PEBBLES, SILT, OASIS, DAMP}
            ground = [[c in GROUND or c in ours for c in row] for row in grid]
            reshape(grid, first + i, ground)
            write_map(path, grid)


if __name__ == "__main__":
    main()
