#!/usr/bin/env python3
"""Builds the storeys of the Nickel Desert Island Towers (maps 83-94, data/nicA.tvm ...
data/nicL.tvm) as building plans.

Run from anywhere:  python3 tools/world/maps/towers.py
It rewrites the twelve files (CR LF line ends, the same bytes on every run).

The layouts in tools/world/maps/towers_base/ hold each storey's fixed structure in the
map file format: "." for open floor, and every cell with a rule of its own (the outer
walls "3", the shafts "}", the boulder field "1", stairs, doors, signs, pickups, the
event cells, the teleporters, the ledges) as the game needs it. Change the way through
the towers there. This script then builds every storey the same way on every run
(the kit is towers_build.py):

- the floor is cut into halls and rooms by thick walls on the cells' sides (the wall
  letters), each wall with doorways; no wall or furniture comes within two cells of a
  fixed cell or within one of a ride's or a spirit's path, so every way stays open;
- stairs stand in a balustraded stairwell, the shafts behind a balustrade (the
  lower-case wall letters) where no ride lands, the roof (map 94) has parapets;
- each storey has its own floor and its own kinds of rooms (dormitories, libraries,
  armouries, cisterns, shrines, stores, courts with a well, fallen rooms; on the roof
  gardens, pergolas and chimney stacks), its floors quiet, and its largest room is a
  pillared hall with the storey's one bold piece: a rug, a chequer or a basin (on the
  roof, a court);
- the shafts are wells between straight beams, dark, ringed where a ride runs over;
- sand is blown in along the outer walls and the slabs round the shafts are cracked;
- the boulder field of 83 is a rockfall with hollows round its unbroken middle;
- the Summer Flag's storey (map 90) is the summer palace: its garden of palms round
  the flag, in a cloister of pillars.

It then checks (towers_walk.py) that every fixed cell that could be reached from
another on the layout still can, and stops with a message if not. The pictures of the
walls, carpets and gravel: tools/art/towers.cpp.
"""
import os
import sys

from maplib import mix, noise, read_map, write_map
from towers_build import (DRIFT, DRIFTED, FLAGS, GRASS, GRAVEL, MOSAIC, PALM, PILLAR, SHRUB,
                          TERRACOTTA, WATER, Floor, FIXED, box)
from towers_finds import place
from towers_shafts import PIER, is_hole, joined, shape
from towers_walk import check

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", "..", ".."))
LETTERS = "ABCDEFGHIJKL"
FIRST = 83

# The paths the game's tables give the rides and spirits of these storeys (x range,
# y range), and the openings to other maps (the yard's edge on 83, the pockets that
# join 94 to 83).
KEEP_OPEN = {
    83: [((78, 110), (17, 17)), ((1, 4), (69, 73))],
    84: [((75, 93), (32, 32)), ((68, 106), (18, 18))],
    85: [((48, 81), (55, 55)), ((62, 62), (54, 56))],
    86: [((51, 93), (30, 30))],
    89: [((56, 66), (79, 79))],
    91: [((63, 63), (41, 62))],
    94: [((18, 26), (76, 80)), ((20, 24), (81, 89))],
}
# Of those, the ones that are openings, not paths of something that moves.
OPENINGS = {83: [((1, 4), (69, 73))], 94: KEEP_OPEN[94]}

# Per storey: its floor, the seed of its plan, the kinds of its rooms (in the order
# they are drawn from), whether the shafts get a balustrade, how big a room may grow.
STOREYS = {
    83: (FLAGS, 11, ["store", "armoury", "dining", "court", "hall"], True, 420, "carpet"),     # the gatehouse
    84: (TERRACOTTA, 23, ["dorm", "store", "dining", "dorm", "shrine"], True, 420, "plain"),           # dormitories
    85: (FLAGS, 37, ["library", "shrine", "library", "store"], True, 380, "plain"),          # the library
    86: (TERRACOTTA, 41, ["armoury", "dorm", "dining", "court", "store"], False, 420, "plain"),        # the barracks
    87: (FLAGS, 53, ["ruin", "library", "ruin", "store"], False, 380, "plain"),              # the cracked floor
    88: (MOSAIC, 67, ["shrine", "library", "cistern", "shrine"], True, 460, "chequer"),      # the plates' sanctum
    89: (FLAGS, 71, ["store", "cistern", "store", "dorm"], True, 420, "plain"),              # the granary
    90: (MOSAIC, 83, ["shrine", "cistern", "court", "library", "dining"], False, 600, "carpet"),       # the summer palace
    91: (TERRACOTTA, 97, ["cistern", "store", "ruin", "armoury"], True, 420, "plain"),       # the cisterns
    92: (FLAGS, 101, ["workshop", "store", "library", "workshop", "shrine"], False, 420, "plain"),        # the workshops
    93: (TERRACOTTA, 113, ["library", "shrine", "dining", "ruin", "court"], False, 460, "plain"),      # the observatory
    94: (FLAGS, 127, ["terrace", "garden", "bare", "ruin", "cistern", "store", "terrace", "bare"], False,
         460, "plain"),          # the roof
}
STAIRWELL_FLOOR = {FLAGS: MOSAIC, TERRACOTTA: MOSAIC, MOSAIC: FLAGS}

# The summer palace's garden, inside its wall on map 90 (the gate is (30, 62)), and
# the cloister round that wall.
GARDEN = (21, 39, 63, 75)
CLOISTER = (16, 44, 57, 81)
FLAG = (30, 70)


def build_garden(f):
    """Four beds of palms and shrubs round a pool each, gravel walks between them that
    cross at the flag, which stands on a mosaic; a cloister of pillars round the wall."""
    x0, x1, y0, y1 = GARDEN
    fx, fy = FLAG
    for x, y in box(x0, x1, y0, y1):
        if not f.ground[y][x]:
            continue
        walk = abs(x - fx) <= 1 or abs(y - fy) <= 1 or x in (x0, x1) or y in (y0, y1)
        if abs(x - fx) + abs(y - fy) <= 3:
            f.floor[y][x] = MOSAIC
        elif walk:
            f.floor[y][x] = GRAVEL
        else:
            # The beds: x in the bed 0..7, y 0..4 from its outer corner.
            bx = x - x0 - 1 if x < fx else x1 - 1 - x
            by = y - y0 - 1 if y < fy else y1 - 1 - y
            if 2 <= bx <= 5 and 1 <= by <= 3:
                f.floor[y][x] = WATER if 3 <= bx <= 4 and by == 2 else MOSAIC
            elif bx in (0, 7) or by in (0, 4):
                f.floor[y][x] = PALM if (bx + by) % 3 == 0 else SHRUB
            else:
                f.floor[y][x] = GRASS
    cx0, cx1, cy0, cy1 = CLOISTER
    for x, y in box(cx0, cx1, cy0, cy1):
        if not f.ground[y][x] or (x0 - 1 <= x <= x1 + 1 and y0 - 1 <= y <= y1 + 1):
            continue
        ring = x in (cx0, cx1) or y in (cy0, cy1)
        if ring and (x + y) % 4 == 0 and f.furnishable[y][x]:
            f.floor[y][x] = PILLAR
        elif f.floor[y][x] is None:
            f.floor[y][x] = GRAVEL if ring else MOSAIC
    f.block(cx0 - 1, cx1 + 1, cy0 - 1, cy1 + 1)


# The boulder field of map 83 (the star stone tumbles it anew): as the player first
# finds it, a rockfall with hollows of sand and loose stones in it, whose middle rows
# stand unbroken, so the badge or the star stone is still the way through.
FIELD = (51, 84, 24, 45)
UNBROKEN = (32, 37)


def rockfall(cells, seed):
    x0, x1, y0, y1 = FIELD
    for x, y in box(x0 + 2, x1 - 2, y0, y1):
        if UNBROKEN[0] <= y <= UNBROKEN[1] or cells[y][x] != "1":
            continue
        # Hollows open most towards the field's edges, where the fall thinned out;
        # loose stones lie in them.
        edge = max(0, 4 - min(y - y0, y1 - y)) * 0.05
        v = noise(seed, x, y, 3.0) * 0.7 + noise(seed + 1, x, y, 7.0) * 0.3 + edge
        if v > 0.66:
            cells[y][x] = "8" if mix(seed, x, y) % 6 == 0 else "0"
        elif v > 0.6 and mix(seed, x, y, 1) % 2:
            cells[y][x] = "8"


def build(m, base, above):
    storey, seed, kinds, rails, least, piece = STOREYS[m]
    landings = [(x, y) for y in range(len(base)) for x in range(len(base[0]))
                if above is not None and above[y][x] in ("{", "}")]
    f = Floor([row[:] for row in base], KEEP_OPEN.get(m, []), landings)
    if m == 90:
        build_garden(f)
    for y, row in enumerate(base):
        for x, c in enumerate(row):
            if c in "<>":
                f.stairwell(x, y, STAIRWELL_FLOOR[storey])
    leaves = []
    f.split(2, 117, 2, 87, seed, leaves, rail=m == 94, least=least)
    if rails:
        f.balustrade()
    # Under the open sky of the roof the great room is a court.
    f.lay_rooms(leaves, storey, kinds, seed, great="court" if m == 94 else "hall", hall_style=piece)
    f.face_outer_walls()
    f.weather(seed + 1, windy=0.02 if m == 94 else 0.0)
    f.wear(seed + 2)
    cells = f.cells()
    if m == 83:
        rockfall(cells, seed + 3)
    return cells


def lanes(m):
    """The cells of the rides' and spirits' paths with a cell round them."""
    return {(x, y) for (x0, x1), (y0, y1) in KEEP_OPEN.get(m, [])
            for y in range(y0 - 1, y1 + 2) for x in range(x0 - 1, x1 + 2)}


def shaped_storeys(bases):
    """The layouts with their shafts broken into wells, from the bottom up: a hole
    over a new pier of the storey below becomes a pier too, so every fall lands on a
    floor, and no pier stands under a path of the storey above."""
    out = []
    for i, base in enumerate(bases):
        m = FIRST + i
        grid = [row[:] for row in base]
        if out:
            below, was = out[-1], bases[i - 1]
            for y, row in enumerate(grid):
                for x, c in enumerate(row):
                    if is_hole(c) and below[y][x] == PIER and is_hole(was[y][x]):
                        row[x] = PIER
        no_pier = set()
        if m < 93:
            no_pier = {(x, y) for x, y in lanes(m + 1) if 0 <= x < 120 and 0 <= y < 90
                       and is_hole(bases[i + 1][y][x])}
        out.append(shape(m, grid, lanes(m), no_pier, STOREYS[m][1]))
    return out


def with_finds(m, grid, above, attempt):
    """The layout with a find on every screen that has none."""
    grid = [row[:] for row in grid]
    movers = {(x, y) for (x0, x1), (y0, y1) in KEEP_OPEN.get(m, []) if ((x0, x1), (y0, y1)) not in
              OPENINGS.get(m, []) for y in range(y0, y1 + 1) for x in range(x0, x1 + 1)}
    landings = {(x, y) for y in range(90) for x in range(120) if above is not None and is_hole(above[y][x])}
    place(m, grid, movers, lanes(m), landings, attempt)
    return grid


def check_apart(m, base, built):
    """Stops when the built storey joins parts that its layout keeps apart: a gallery
    must not make a ride, a gate or a puzzle needless."""
    before, after = joined(base), joined(built)
    seen = {}
    for y in range(len(base)):
        for x in range(len(base[0])):
            b, a = before[y][x], after[y][x]
            if b < 0 or a < 0:
                continue
            if a in seen and seen[a][0] != b:
                px, py = seen[a][1]
                sys.exit(f"map {m}: ({x}, {y}) and ({px}, {py}) are joined, which the layout keeps apart")
            seen.setdefault(a, (b, (x, y)))


def main():
    bases = [read_map(os.path.join(HERE, "towers_base", f"nic{letter}.tvm")) for letter in LETTERS]
    shaped = shaped_storeys(bases)
    for i, letter in enumerate(LETTERS):
        m = FIRST + i
        # Falls from the storey above land here; from the roof they go to the cavern.
        above = shaped[i + 1] if m < 93 else None
        # A find that the rooms round it would shut in is tried elsewhere.
        for attempt in range(6):
            layout = with_finds(m, shaped[i], bases[i + 1] if m < 93 else None, attempt)
            built = build(m, layout, above)
            try:
                check(m, layout, built, FIXED, [])
                break
            except SystemExit:
                if attempt == 5:
                    raise
        check_apart(m, bases[i], built)
        points = []
        for (x0, x1), (y0, y1) in KEEP_OPEN.get(m, []):
            points += [(x0 - 1, y0), (x1 + 1, y1), (x0, y0 - 1), (x1, y1 + 1)]
        check(m, bases[i], built, FIXED, points)
        write_map(os.path.join(ROOT, "data", f"nic{letter}.tvm"), built)


if __name__ == "__main__":
    main()
