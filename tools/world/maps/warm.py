#!/usr/bin/env python3
"""Gives the Nickel Desert Island Towers (data/nicA.tvm ... nicL.tvm) a look of their
own. (The Bundirec Grassland, which shares the warm-lands style, is drawn by
tools/world/maps/grassland.py.)

Run from the repository root:  python3 tools/world/maps/warm.py
It rewrites the twelve files in place (CR LF line ends, the same bytes on every run;
running it twice changes nothing).

Only plain ground changes: sand "0" and the small flowers "4" (walkable, flammable)
become decoration codes that are walkable too and have no rule of their own. No fire
is lit in these maps, so the ground not burning any more changes no play. Everything
else (trees, bushes, boulders, cliffs, pits, water, paths, "9", signs, pickups,
doors, stairs, the event cells) stays as it is.

The towers: each storey has its own floor; a mosaic hall in the middle of each
screen, dark footing stones along the walls, cracked slabs round the pits and sand
blown in. The pictures are drawn by tools/art/warm_lands.cpp.
"""
import os
import sys

from maplib import mix, noise, read_map, write_map

COLS, ROWS = 120, 90
GROUND = set("04")

DRY_GRASS, TUSSOCK, CRACKED, PEBBLES, SILT, OASIS, DAMP = "\x04", "\x05", "\x06", "\x07", "\x08", "\x0b", "\x0c"
FLAGS, TERRACOTTA, MOSAIC, WALL_BASE, DRIFTED, CRACKED_FLAGS, CHEQUER, DRIFT = (
    "\x0e", "\x0f", "\x10", "\x11", "\x15", "\x16", "\x1a", "\x7f")
# Storey by storey the towers' floors change, so each map reads as its own level.
STOREY_FLOORS = [FLAGS, TERRACOTTA, CHEQUER]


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


def towers(grid, m, ground):
    seed = m * 137
    floor = STOREY_FLOORS[m % len(STOREY_FLOORS)]
    walls = distance_to(grid, "3", 1)
    pits = distance_to(grid, "}{;", 1)
    for y in range(ROWS):
        for x in range(COLS):
            if not ground[y][x]:
                continue
            bx, by = x % 40, y % 30
            hall = 10 <= bx <= 29 and 8 <= by <= 21
            hall_rim = hall and (bx in (10, 29) or by in (8, 21))
            drift = noise(seed + 1, x, y, 7.0)
            if walls[y][x] == 1:
                cell = WALL_BASE
            elif pits[y][x] == 1:
                cell = CRACKED_FLAGS
            elif hall_rim:
                cell = WALL_BASE
            elif hall:
                cell = MOSAIC
            elif drift > 0.80:
                cell = DRIFT
            elif drift > 0.72:
                cell = DRIFTED
            else:
                cell = floor
            grid[y][x] = cell


def main():
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..")
    areas = [("nic", "ABCDEFGHIJKL", 83, towers)]
    for stem, letters, first, reshape in areas:
        for i, letter in enumerate(letters):
            path = os.path.join(root, "data", f"{stem}{letter}.tvm")
            grid = read_map(path)
            # A second run finds every earlier decoration code back as ground.
            ours = {DRY_GRASS, TUSSOCK, CRACKED, PEBBLES, SILT, OASIS, DAMP, FLAGS, TERRACOTTA, MOSAIC,
                    WALL_BASE, DRIFTED, CRACKED_FLAGS, CHEQUER, DRIFT}
            ground = [[c in GROUND or c in ours for c in row] for row in grid]
            reshape(grid, first + i, ground)
            write_map(path, grid)


if __name__ == "__main__":
    main()
