#!/usr/bin/env python3
"""Builds the Amazing Cavern (data/caveA.tvm ... caveH.tvm, maps 95-102).

Run from the repository root:  python3 tools/world/maps/cave.py
It reads the cavern's skeletons (tools/world/maps/cave_base/*.base: the halls,
corridors, the pool, the pits, lifts, stairs, the door and every cell the game's
tables fix) and writes the eight map files, the same bytes on every run (CR LF).
Python 3 standard library only.

What it does to a skeleton, and why the ways stay the same:
- The straight walls are worn into cave walls: rock next to a hall is dug back a
  cell or two, floor in the corners of wide halls is filled, both by smooth noise.
  A cell is dug only when every floor within five cells belongs to one hall, and
  filled only when its floor neighbours stay joined round it, so no hall gains a
  new way into another and none is cut in two. Cells near anything the tables fix
  (edges, lifts, spirits, creatures and their rows, stairs, pits, the door, the
  sealed island's gate) are left as they are.
- The places in FEATURES are added on top: side grottos dug off a hall, the
  underground river (shallow runnels, walkable), plank walks over it, fallen roof,
  the old diggers' huts and cairns, pickups and signs.
- At the end the script checks that the fixed cells and edges the player can walk
  between are joined exactly as in the skeleton, and that every new sign, pickup
  and hut joins one of those ways; it stops with a message if not.
- The rock next to any floor is boulder, which stops thrown waves; behind it lie
  broad patches of boulder and cliff. The floor gets the cavern's own pictures
  (tools/art/cave_tiles.cpp, tile style 2): wet stone and glowing moss by water,
  scree under cliffs, crystals in wall pockets, flowstone with rimstone pools,
  stalagmite stumps, crystal sand, bone heaps and the river's runnels.
"""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from maplib import COLS, ROWS, mix, neighbours, open_the_mass, read_map, simple_point, stand_in, write_map  # noqa: E402

ROOT = os.path.normpath(os.path.join(HERE, "..", "..", ".."))
MAPS = "ABCDEFGH"  # maps 95 .. 102
FIRST_MAP = 95

CRYSTALS, FLOWSTONE, PEARLS, MOSS, STALAGMITE, WET = "\x10", "\x11", "\x15", "\x16", "\x1a", "\x7f"
RUNNEL, CRYSTAL_SAND, BONES = "~", "$", "&"
ROCK, CLIFF, SCREE, DUST, PLANKS = "1", "3", "8", "%", "="
CAVE_FLOOR = {DUST, SCREE, CRYSTALS, FLOWSTONE, PEARLS, MOSS, STALAGMITE, WET, RUNNEL, CRYSTAL_SAND, BONES}
PLAIN = CAVE_FLOOR | {"0", "6", "9"}

# The step rules' entry sets (src/rules/world/tile_alphabet.h): a cell in all four is solid.
ENTRY = (
    "1235DFHJKMNdfhjkmnt+,()*PRT/vwxy?\"#_`",
    "1235CGIJLMNcgijlmnu+,()*PRT/vwxy?\"#_`",
    "1235BEHIKLMbehiklmr+,()*PRT/vwxy?\"#_`",
    "123AEFGKLNaefgklns+,()*PRT/vwxy?\"#_`",
)


def hash3(a, b, c):
    h = (a * 374761393 + b * 668265263 + c * 2147483647) & 0xFFFFFFFF
    h = ((h ^ (h >> 13)) * 1274126177) & 0xFFFFFFFF
    h = ((h ^ (h >> 16)) * 2246822519) & 0xFFFFFFFF
    return h ^ (h >> 13)


def noise(seed, x, y, scale):
    """Smooth value noise in [0, 1): round patches about `scale` cells across.
    (The shared one leaves stripes along its lattice at this scale.)"""
    fx, fy = x / scale, y / scale
    x0, y0 = math.floor(fx), math.floor(fy)
    tx, ty = fx - x0, fy - y0
    tx, ty = tx * tx * (3 - 2 * tx), ty * ty * (3 - 2 * ty)

    def corner(i, j):
        return (hash3(x0 + i, y0 + j, seed) & 0xFFFF) / 65536.0

    top = corner(0, 0) * (1 - tx) + corner(1, 0) * tx
    bottom = corner(0, 1) * (1 - tx) + corner(1, 1) * tx
    return top * (1 - ty) + bottom * ty


def solid(cell):
    return all(cell[0] in s for s in ENTRY)


# Cells the game's tables move things over or start things on, per map: the lifts'
# paths, the spirits' beats, the creatures' cells and the lines they throw or walk
# along (the throwers aim west). Nothing near them changes shape.
FIXED = {
    95: [(26, y) for y in range(58, 75)] + [(x, 6) for x in range(60, 90)],
    96: [(17, 23), (18, 23), (60, 45)],
    98: [(x, 65) for x in range(20, 100)],
    99: [(104, y) for y in range(57, 67)] + [(x, 71) for x in range(20, 100)],
    100: [(14, y) for y in range(60, 73)] + [(24, y) for y in range(62, 71)]
    + [(x, 66) for x in range(12, 27)] + [(x, 40) for x in range(0, 32)],
}


def at(g, x, y):
    return g[y][x] if 0 <= x < COLS and 0 <= y < ROWS else ROCK


def grid_of(rows):
    return [list(r) for r in rows]


def chebyshev_dilate(cells, r):
    out = set()
    for x, y in cells:
        for dy in range(-r, r + 1):
            for dx in range(-r, r + 1):
                nx, ny = x + dx, y + dy
                if 0 <= nx < COLS and 0 <= ny < ROWS:
                    out.add((nx, ny))
    return out


def label_plain(g):
    lab = [[-1] * COLS for _ in range(ROWS)]
    n = 0
    for y in range(ROWS):
        for x in range(COLS):
            if g[y][x] in PLAIN and lab[y][x] < 0:
                stack = [(x, y)]
                lab[y][x] = n
                while stack:
                    cx, cy = stack.pop()
                    for nx, ny in neighbours(cx, cy, diagonal=False):
                        if lab[ny][nx] < 0 and g[ny][nx] in PLAIN:
                            lab[ny][nx] = n
                            stack.append((nx, ny))
                n += 1
    return lab


def protected_cells(g, m):
    special = [(x, y) for y in range(ROWS) for x in range(COLS) if g[y][x] not in PLAIN and not solid(g[y][x])]
    prot = chebyshev_dilate(special, 3) | chebyshev_dilate(FIXED.get(m, []), 3)
    openings = []
    for y in range(ROWS):
        for x in range(COLS):
            if x < 2 or y < 2 or x > COLS - 3 or y > ROWS - 3:
                prot.add((x, y))
                if not solid(g[y][x]):
                    openings.append((x, y))
    return prot | chebyshev_dilate(openings, 3)


def wear_walls(g, m, prot):
    """Digs the rock back and fills hall corners, in smooth patches."""
    lab = label_plain(g)
    seed = m * 977
    dig = []
    for y in range(ROWS):
        for x in range(COLS):
            if not solid(g[y][x]) or (x, y) in prot or g[y][x] not in (ROCK, CLIFF):
                continue
            near1 = any(g[ny][nx] in PLAIN for nx, ny in neighbours(x, y))
            near2 = near1 or any(
                at(g, x + dx, y + dy) in PLAIN for dy in (-2, -1, 0, 1, 2) for dx in (-2, -1, 0, 1, 2)
            )
            n = noise(seed + 1, x, y, 5.0)
            if not ((near1 and n > 0.48) or (near2 and n > 0.72)):
                continue
            labels, clean = set(), True
            for dy in range(-5, 6):
                for dx in range(-5, 6):
                    c = at(g, x + dx, y + dy)
                    if c in PLAIN:
                        labels.add(lab[y + dy][x + dx])
                    elif not solid(c):
                        clean = False
            if clean and len(labels) == 1:
                dig.append((x, y))
    for x, y in dig:
        g[y][x] = DUST
    # Outcrops: knobs and ribs of rock standing in the widest halls, so that a hall
    # reads as chambers and bays rather than one floor.
    for y in range(4, ROWS - 4):
        for x in range(4, COLS - 4):
            if g[y][x] not in CAVE_FLOOR or (x, y) in prot:
                continue
            n = noise(seed + 3, x, y, 7.0) + 0.35 * noise(seed + 4, x, y, 2.5)
            if n < 1.02:
                continue
            room = sum(1 for dy in range(-6, 7) for dx in range(-6, 7) if at(g, x + dx, y + dy) in PLAIN)
            if room > 150 and simple(g, x, y):
                g[y][x] = ROCK
    # Fill: floor in the corners of wide halls, never a cell whose floor neighbours
    # would fall apart without it.
    for _ in range(2):
        for y in range(3, ROWS - 3):
            for x in range(3, COLS - 3):
                if g[y][x] not in CAVE_FLOOR or (x, y) in prot:
                    continue
                walls = sum(1 for nx, ny in neighbours(x, y) if solid(g[ny][nx]))
                if walls < 3:
                    continue
                room = sum(1 for dy in range(-4, 5) for dx in range(-4, 5) if at(g, x + dx, y + dy) in PLAIN)
                if room < 45 or noise(seed + 2, x, y, 4.0) + 0.06 * walls < 0.78:
                    continue
                if simple(g, x, y):
                    g[y][x] = ROCK


def simple(g, x, y):
    """True when the floor round (x, y) stays joined (side by side) without it."""
    return simple_point(lambda cx, cy: not solid(g[cy][cx]), x, y)


# ---- places -------------------------------------------------------------------


def dig_grotto(g, cx, cy, rx, ry, seed, floor=DUST):
    """A rounded chamber with a ragged outline, dug into rock only."""
    for y in range(cy - ry - 2, cy + ry + 3):
        for x in range(cx - rx - 2, cx + rx + 3):
            if not (3 <= x < COLS - 3 and 3 <= y < ROWS - 3):
                continue
            d = ((x - cx) / (rx + 0.5)) ** 2 + ((y - cy) / (ry + 0.5)) ** 2
            if d < 0.75 + 0.5 * noise(seed, x, y, 3.0) and g[y][x] in (ROCK, CLIFF):
                g[y][x] = floor if noise(seed + 1, x, y, 2.5) > 0.4 else DUST


def dig_drift(g, path, width=1):
    """A passage through rock along the corner points given."""
    for (x0, y0), (x1, y1) in zip(path, path[1:]):
        steps = max(abs(x1 - x0), abs(y1 - y0))
        for i in range(steps + 1):
            x = x0 + round((x1 - x0) * i / steps)
            y = y0 + round((y1 - y0) * i / steps)
            for dy in range(-(width // 2), width - width // 2):
                for dx in range(-(width // 2), width - width // 2):
                    if g[y + dy][x + dx] in (ROCK, CLIFF):
                        g[y + dy][x + dx] = DUST


def wavering_band(points, width, seed, to_cell):
    """The cells of a band along a line of points whose width wavers with the noise;
    to_cell turns a point on the line into the cell the band is centred on."""
    cells = set()
    for (x0, y0), (x1, y1) in zip(points, points[1:]):
        steps = max(abs(x1 - x0), abs(y1 - y0)) * 2
        for i in range(steps + 1):
            t = i / steps
            x, y = x0 + (x1 - x0) * t, y0 + (y1 - y0) * t
            w = width + (noise(seed, int(x), int(y), 6.0) - 0.5) * 2
            for dy in range(-3, 4):
                for dx in range(-3, 4):
                    if dx * dx + dy * dy <= (w / 2) ** 2:
                        cells.add((to_cell(x) + dx, to_cell(y) + dy))
    return cells


def river(g, points, width, seed):
    """Runnels of the underground river over the floor along a wavering line."""
    cells = wavering_band(points, width, seed, int)
    for x, y in cells:
        if 0 <= x < COLS and 0 <= y < ROWS and g[y][x] in CAVE_FLOOR:
            g[y][x] = RUNNEL


def planks(g, x0, y0, x1, y1):
    for y in range(min(y0, y1), max(y0, y1) + 1):
        for x in range(min(x0, x1), max(x0, x1) + 1):
            if g[y][x] in PLAIN:
                g[y][x] = PLANKS


def hut(g, x0, y0, w, h, door):
    """The walls of an old diggers' hut: thin walls on the cells' outer sides, a
    gap for the door at `door` (a cell of the outline)."""
    x1, y1 = x0 + w - 1, y0 + h - 1
    dx, dy = door[0] - (x0 + x1) / 2, door[1] - (y0 + y1) / 2
    out = (0, 1 if dy > 0 else -1) if abs(dy) * w >= abs(dx) * h else (1 if dx > 0 else -1, 0)
    for k in (1, 2):  # the way up to the door stays clear of the worn rock
        cx, cy = door[0] + out[0] * k, door[1] + out[1] * k
        if g[cy][cx] in (ROCK, CLIFF):
            g[cy][cx] = DUST
    for y in range(y0, y1 + 1):
        for x in range(x0, x1 + 1):
            if (x, y) == door or g[y][x] not in PLAIN:
                continue
            top, bottom, left, right = y == y0, y == y1, x == x0, x == x1
            if not (top or bottom or left or right):
                continue
            key = (top, bottom, left, right)
            g[y][x] = {
                (True, False, True, False): "e",
                (True, False, False, True): "f",
                (False, True, True, False): "i",
                (False, True, False, True): "j",
                (True, False, False, False): "a",
                (False, True, False, False): "c",
                (False, False, True, False): "b",
                (False, False, False, True): "d",
            }[key]


def fence(g, x0, y0, x1, y1, letter):
    """A straight run of one wall letter (a rail, a low wall)."""
    for y in range(min(y0, y1), max(y0, y1) + 1):
        for x in range(min(x0, x1), max(x0, x1) + 1):
            if g[y][x] in PLAIN:
                g[y][x] = letter


def heap(g, cx, cy, r, seed, what=SCREE):
    """Fallen roof: a heap of rubble on the floor."""
    for y in range(cy - r - 1, cy + r + 2):
        for x in range(cx - r - 1, cx + r + 2):
            d = math.hypot(x - cx, (y - cy) * 1.3)
            if d <= r + noise(seed, x, y, 2.0) - 0.3 and g[y][x] in CAVE_FLOOR:
                g[y][x] = what


def water_river(g, points_, width, seed):
    """The underground river: real water, crossed on the old plank bridges."""
    cells = wavering_band(points_, width, seed, round)
    # Through the hall's outcrops too (water over rock joins nothing), but never
    # near the map's edges, where a raft could float off the map.
    for x, y in cells:
        if 4 <= x < COLS - 4 and 4 <= y < ROWS - 4 and (g[y][x] in CAVE_FLOOR or g[y][x] in (ROCK, CLIFF)):
            g[y][x] = "2"


def bridge(g, x0, y0, x1, y1):
    """Planks over the river's water, from bank to bank inside the rectangle."""
    for y in range(y0, y1 + 1):
        xs = [x for x in range(x0, x1 + 1) if g[y][x] == "2"]
        if not xs:
            continue
        for x in range(xs[0] - 1, xs[-1] + 2):
            if g[y][x] in PLAIN or g[y][x] == "2":
                g[y][x] = PLANKS


def jetty(g, x0, y0, x1, y1):
    """A landing stage of planks out over the shallows of the pool."""
    for y in range(y0, y1 + 1):
        for x in range(x0, x1 + 1):
            if g[y][x] in PLAIN or g[y][x] in ("2", ROCK, CLIFF):
                g[y][x] = PLANKS


def shape_pool(g, cx, cy, rx, ry, island, seed):
    """Rounds a pool dug square: water outside a ragged oval becomes shore, floor
    inside it water; the island in the middle gets a rounded shore of its own."""
    ix, iy, irx, iry = island

    def inside(x, y, ox, oy, ax, ay, salt, power=2.4):
        d = (abs(x - ox) / ax) ** power + (abs(y - oy) / ay) ** power
        return d < 1 + 0.5 * (noise(seed + salt, x, y, 4.0) - 0.5)

    for y in range(cy - ry - 3, cy + ry + 4):
        for x in range(cx - rx - 3, cx + rx + 4):
            c = g[y][x]
            if inside(x, y, ix, iy, irx, iry, 1, 2.0):
                if c == "2":
                    g[y][x] = "0"
            elif c in ("0", "9") and inside(x, y, ix, iy, irx + 3, iry + 3, 1):
                g[y][x] = "2"
            elif inside(x, y, cx, cy, rx, ry, 2):
                if c in CAVE_FLOOR:
                    g[y][x] = "2"
            elif c == "2":
                g[y][x] = WET


def pond(g, cx, cy, rx, ry, seed):
    """A still pool in a chamber's floor."""
    for y in range(cy - ry - 1, cy + ry + 2):
        for x in range(cx - rx - 1, cx + rx + 2):
            d = ((x - cx) / (rx + 0.5)) ** 2 + ((y - cy) / (ry + 0.5)) ** 2
            if d < 0.8 + 0.4 * noise(seed, x, y, 2.5) and g[y][x] in CAVE_FLOOR:
                g[y][x] = "2"


def put(g, x, y, text, reach=4):
    """On (x, y), or the nearest floor cell to it: the walls are worn by noise, so a
    place is given roughly and lands on floor."""
    for r in range(reach):
        for dy in range(-r, r + 1):
            for dx in range(-r, r + 1):
                if max(abs(dx), abs(dy)) == r and at(g, x + dx, y + dy) in CAVE_FLOOR:
                    g[y + dy][x + dx] = text
                    return
    sys.exit(f"cave.py: no floor near ({x}, {y}) for {text!r}")


def sign(g, x, y, text):
    put(g, x, y, "?" + text)


def reword(g, x, y, text):
    """New words for a sign the skeleton already has."""
    if not g[y][x].startswith("?"):
        sys.exit(f"cave.py: no sign at ({x}, {y}) to reword")
    g[y][x] = "?" + text


def points(g, x, y, n, reach=4):
    put(g, x, y, "!" + str(n), reach)


def side_grotto(g, drift, cx, cy, rx, ry, seed, find, floor=DUST):
    """A grotto off a hall, its drift dug two wide, and what lies in it: points, or
    a sign's words."""
    dig_drift(g, drift, 2)
    dig_grotto(g, cx, cy, rx, ry, seed, floor)
    if isinstance(find, int):
        points(g, cx, cy, find)
    else:
        sign(g, cx, cy, find)


# ---- the maps -----------------------------------------------------------------


def map95(g):
    """The spirit's gallery: the thrower's corridor above, the shaft, the hoard."""
    points(g, 71, 24, 25)
    side_grotto(g, [(70, 30), (62, 30)], 55, 30, 9, 6, 953, "The diggers' store. Their lamps burned out long ago.")
    side_grotto(g, [(75, 40), (84, 39)], 93, 38, 10, 6, 954, 50, CRYSTAL_SAND)
    # The spirit's old shrine in the south hall: a roofless hut round a bone heap.
    hut(g, 48, 66, 8, 6, (51, 71))
    heap(g, 52, 68, 1, 951, BONES)
    sign(g, 51, 73, "An old shrine. The spirit of the shaft was a digger once; it still walks its beat.")
    # Fallen roof in the east bay, and what the diggers left under it.
    heap(g, 92, 70, 3, 952)
    points(g, 88, 66, 50)


def map96(g):
    """The great hall, where the roof's hole lands; the sealed island to the north-west."""
    points(g, 106, 46, 25, 12)
    points(g, 54, 78, 25, 12)
    # In view of the landing cell (60, 45): the first thing to do here.
    reword(g, 8, 44, "West: the spirit's gallery. East: the crystal pool. South-east: a sealed stone.")
    reword(g, 60, 42, "You fell into the Amazing Cavern. The sealed stone in the south-east opens the way up.")
    water_river(g, [(86, 2), (83, 18), (88, 36), (86, 52), (78, 64), (71, 74), (67, 88)], 4, 961)
    bridge(g, 78, 22, 90, 24)
    bridge(g, 80, 43, 95, 45)
    bridge(g, 62, 75, 80, 77)
    # The diggers' camp in the north bay.
    hut(g, 49, 6, 7, 5, (52, 10))
    points(g, 52, 8, 50)
    heap(g, 60, 9, 1, 962, BONES)
    sign(g, 52, 13, "The diggers' camp. They bridged the river that runs through the great hall.")


def map97(g):
    """The crystal pool."""
    points(g, 24, 62, 25, 12)
    sign(g, 60, 66, "The south shore. Stalagmites grow here as slowly as the pool fills.")
    shape_pool(g, 60, 45, 21, 16, (60, 45, 5, 3.6), 974)
    for y in range(38, 53):  # the island: wet stone and moss like the shores
        for x in range(50, 71):
            if g[y][x] in ("0", "9"):
                g[y][x] = DUST
    hut(g, 23, 20, 7, 5, (26, 24))
    sign(g, 26, 26, "The rafters' hut. They paddled out to the island from the south shore.")
    dig_grotto(g, 60, 11, 8, 4, 971, CRYSTAL_SAND)
    dig_drift(g, [(60, 14), (60, 19)], 3)
    points(g, 60, 10, 50)
    # The spring of the grotto runs down into the pool.
    river(g, [(60, 8), (63, 13), (59, 19), (61, 24), (58, 30)], 2, 973)
    heap(g, 28, 66, 3, 972)
    jetty(g, 59, 57, 61, 64)


def map98(g):
    """The watcher's hall."""
    points(g, 24, 64, 25, 12)
    points(g, 104, 66, 25, 12)
    water_river(g, [(93, 14), (90, 30), (95, 44), (91, 58), (94, 70), (92, 86)], 4, 981)
    bridge(g, 84, 23, 100, 25)
    bridge(g, 84, 74, 100, 76)
    # A ferryman's shed on the west bank, between the two bridges.
    hut(g, 80, 46, 6, 5, (80, 48))
    points(g, 83, 48, 50)
    hut(g, 22, 20, 7, 5, (25, 24))
    sign(g, 25, 26, "The watchers' lodge. Below the long wall the watcher walks east and west beside you.")
    dig_grotto(g, 55, 11, 7, 4, 982, CRYSTAL_SAND)
    dig_drift(g, [(55, 14), (55, 19)], 3)
    points(g, 55, 10, 50)
    heap(g, 30, 75, 3, 983)


def map99(g):
    """The upper galleries and the lift over the pit to SFlag 12."""
    side_grotto(g, [(9, 58), (20, 57)], 30, 56, 10, 6, 996, 50)
    side_grotto(g, [(56, 40), (62, 40)], 70, 40, 10, 6, 997, "A dry grotto. The river ran through here before it sank.")
    side_grotto(g, [(22, 82), (30, 82)], 40, 82, 10, 4, 998, 25, CRYSTAL_SAND)
    # West of the landing, a winding gallery climbs to three old chambers.
    dig_drift(g, [(14, 84), (8, 84), (8, 60), (12, 50)], 2)
    dig_grotto(g, 18, 46, 8, 5, 991)
    sign(g, 18, 46, "The old lookout. Far to the east a lift rises over the pit to SFlag 12.")
    points(g, 12, 44, 100)
    dig_drift(g, [(25, 45), (36, 41)], 2)
    dig_grotto(g, 46, 40, 10, 6, 992, CRYSTAL_SAND)
    pond(g, 48, 40, 4, 2, 993)
    points(g, 54, 38, 50)
    dig_drift(g, [(20, 41), (24, 26)], 2)
    dig_grotto(g, 28, 20, 8, 5, 994)
    hut(g, 24, 17, 6, 5, (27, 21))
    heap(g, 26, 19, 1, 995, BONES)
    # Below the long path a gallery dips south, bends and widens into the drip
    # chambers, and climbs back to the path further east: a loop off the one way,
    # never nearer the watcher's row than the path itself.
    dig_drift(g, [(50, 74), (48, 77), (52, 80)], 2)
    dig_grotto(g, 59, 82, 7, 3, 999)
    dig_drift(g, [(65, 83), (71, 84)], 3)
    dig_grotto(g, 77, 83, 6, 4, 9991, CRYSTAL_SAND)
    dig_drift(g, [(81, 80), (84, 77), (83, 74)], 2)
    heap(g, 60, 83, 1, 9992)
    sign(g, 76, 85, "The low chambers. Water that drips from the path above gathers in their floors.")
    pond(g, 79, 82, 2, 1, 9993)
    # A bay off the upper hall, under the old roof fall.
    dig_drift(g, [(44, 56), (48, 60)], 2)
    dig_grotto(g, 53, 62, 6, 3, 9994)
    heap(g, 55, 61, 2, 9995)


def map100(g):
    """The lifts over the lower pit."""
    side_grotto(g, [(10, 30), (22, 30)], 30, 30, 10, 7, 1005, "The lift-makers' workshop. They hung the lifts over the pit.")
    side_grotto(g, [(74, 76), (84, 74)], 92, 72, 9, 6, 1006, 50, CRYSTAL_SAND)
    # Past the pit, the south room opens east into the old quarry and a still pool.
    dig_drift(g, [(40, 78), (50, 77)], 3)
    dig_grotto(g, 62, 76, 12, 6, 1001)
    heap(g, 66, 74, 3, 1002)
    points(g, 60, 79, 50)
    fence(g, 54, 72, 58, 72, "a")
    dig_drift(g, [(69, 74), (70, 62), (71, 56)], 2)
    dig_grotto(g, 70, 50, 9, 6, 1003, CRYSTAL_SAND)
    pond(g, 72, 48, 4, 2, 1004)
    sign(g, 66, 53, "A still pool. Its water drips from the galleries above.")


def map101(g):
    """The deep tunnel with its cracks."""
    side_grotto(g, [(54, 56), (40, 58)], 32, 58, 9, 6, 1016, 50)
    side_grotto(g, [(91, 34), (80, 34)], 72, 34, 9, 6, 1017, "A quiet grotto above the cracks. The tunnel's roof drips here.",
                CRYSTAL_SAND)
    hut(g, 94, 40, 8, 6, (97, 45))
    heap(g, 98, 42, 1, 1011, BONES)
    sign(g, 97, 47, "The tunnellers' hut. The stairs at the far end of the tunnel go down to the shrine.")
    # West of the tunnel's climb: the echo chamber and the bone pit beyond it.
    dig_drift(g, [(92, 60), (76, 58)], 3)
    dig_grotto(g, 64, 56, 12, 7, 1012)
    points(g, 58, 56, 100)
    heap(g, 68, 52, 2, 1013)
    dig_drift(g, [(56, 50), (46, 30)], 2)
    dig_grotto(g, 42, 24, 9, 6, 1014, CRYSTAL_SAND)
    heap(g, 40, 22, 2, 1015, BONES)
    sign(g, 46, 26, "Bones of those who tried the cracks without boots that jump.")


def map102(g):
    """The last halls before the shrine door."""
    side_grotto(g, [(66, 30), (80, 30)], 90, 30, 10, 6, 1025, 50)
    side_grotto(g, [(56, 14), (40, 16)], 30, 18, 9, 5, 1026, "The pilgrims' upper hall. From here they went down in silence.")
    side_grotto(g, [(66, 76), (80, 77)], 90, 78, 10, 6, 1027, 25, CRYSTAL_SAND)
    side_grotto(g, [(55, 70), (46, 71)], 38, 72, 8, 5, 1028, 25)
    heap(g, 72, 14, 3, 1021)
    sign(g, 62, 18, "Below lies the door to the SFlag Shrine. Bring all twelve SFlags to its altar.")
    # The pilgrims' rest to the west, the crystal pool to the east.
    dig_drift(g, [(56, 45), (47, 43), (38, 45)], 3)
    dig_grotto(g, 28, 45, 10, 7, 1022)
    hut(g, 22, 41, 7, 5, (25, 45))
    points(g, 25, 43, 100)
    sign(g, 32, 49, "The pilgrims' rest. They left their lamps here before the shrine.")
    dig_drift(g, [(64, 58), (73, 60), (82, 58)], 3)
    dig_grotto(g, 92, 58, 10, 7, 1023, CRYSTAL_SAND)
    pond(g, 94, 57, 5, 3, 1024)
    points(g, 88, 62, 50)


FEATURES = {95: map95, 96: map96, 97: map97, 98: map98, 99: map99, 100: map100, 101: map101, 102: map102}

# ---- texture ------------------------------------------------------------------


def steps_from(g, chars, limit):
    far = limit + 1
    dist = [[far] * COLS for _ in range(ROWS)]
    frontier = [(x, y) for y in range(ROWS) for x in range(COLS) if g[y][x] in chars]
    for x, y in frontier:
        dist[y][x] = 0
    d = 0
    while frontier and d < limit:
        d += 1
        nxt = []
        for x, y in frontier:
            for nx, ny in neighbours(x, y, diagonal=False):
                if dist[ny][nx] > d and g[ny][nx] in CAVE_FLOOR:
                    dist[ny][nx] = d
                    nxt.append((nx, ny))
        frontier = nxt
    return dist


def chambers(g, m, prot):
    """Widens the halls and passages into the rock as the water wore it: broad
    chambers and bays, each off its own hall, with columns of rock standing in them
    and still pools where the drips gather. Ridges of rock stay between halls that
    were apart, and nothing the tables fix gets new ground near it."""
    seed = m * 613

    def reach(x, y):
        return 1 + 14 * noise(seed + 1, x, y, 12.0) ** 1.4

    # Wide of the beats and lines the tables fix, so that no new way leads round them.
    keep = prot | chebyshev_dilate(FIXED.get(m, []), 10)
    opened = open_the_mass(g, lambda c: c in PLAIN, lambda c: c in (ROCK, CLIFF), lambda x, y: (x, y) in keep, reach)
    for x, y in opened:
        g[y][x] = DUST

    def pick(x, y):
        if any((x + dx, y + dy) not in opened for dx in (-1, 0, 1) for dy in (-1, 0, 1)):
            return None
        # Columns stand in loose clusters with bare floor between (on turned
        # coordinates, so that they never line up in rows), pools only here and there.
        u, v = 0.83 * x + 0.56 * y, 0.83 * y - 0.56 * x + 90
        column = noise(seed + 2, u, v, 4.3) + 0.3 * noise(seed + 3, x, y, 1.5)
        if column > 1.0 and noise(seed + 9, x, y, 11.0) > 0.42:
            return ROCK
        pool = noise(seed + 4, x, y, 6.0) + 0.2 * noise(seed + 5, x, y, 2.0)
        if pool > 1.04:
            return "2"
        return None

    stand_in(g, opened, lambda x, y: not solid(at(g, x, y)), pick)
    for bx, by, find in CHAMBER_FINDS.get(m, []):
        spots = [(abs(x - bx * 40 - 20) + abs(y - by * 30 - 15), x, y) for x, y in opened
                 if bx * 40 <= x < bx * 40 + 40 and by * 30 <= y < by * 30 + 30
                 and all(at(g, x + dx, y + dy) == DUST for dx in (-1, 0, 1) for dy in (-1, 0, 1))]
        if not spots:
            sys.exit(f"cave.py: map {m}: no room in the chamber of block ({bx}, {by}) for {find!r}")
        _, x, y = min(spots)
        g[y][x] = find


# The signs of the widened chambers: per map, the block (column, row) and the find,
# placed on open floor nearest the block's middle.
CHAMBER_FINDS = {
    98: [(2, 0, "?The river's source. It wells up from under the rock to the north.")],
    99: [(0, 0, "?A drip chamber. The columns grew here one drop at a time."),
         (1, 0, "?A quiet hall. Drips from the roof have worn its floor smooth."),
         (2, 0, "?The east chambers. The old diggers never mapped them.")],
    101: [(0, 0, "?Still pools. The cavern's water rests here before it sinks away.")],
}


# Maps where creatures or spirits throw waves: there every rock face is boulder.
WAVE_MAPS = {95, 98, 99, 100}


def dress_rock(g, m):
    """Boulder next to any floor (it stops waves; elsewhere the skeleton's cliff
    edges, such as the island's, stay cliffs); cliff and boulder behind."""
    seed = m * 131
    out = [row[:] for row in g]
    for y in range(ROWS):
        for x in range(COLS):
            if g[y][x] not in (ROCK, CLIFF):
                continue
            face = any(not solid(g[ny][nx]) for nx, ny in neighbours(x, y))
            if face:
                out[y][x] = CLIFF if g[y][x] == CLIFF and m not in WAVE_MAPS else ROCK
            else:
                n = noise(seed + 11, x, y, 7.0) + 0.25 * noise(seed + 12, x, y, 2.0)
                out[y][x] = CLIFF if n > 0.72 else ROCK
    g[:] = out


def choose(g, m, x, y, water, runnel):
    seed = m * 131
    # Wet stone and moss gather on one side of a pool or another, never in rings.
    shore = noise(seed + 1, x, y, 4.0)
    if water[y][x] == 1 and shore > 0.3:
        return WET
    if runnel[y][x] == 1 and noise(seed + 8, x, y, 3.0) > 0.35:
        return MOSS
    if water[y][x] <= 3 and shore + 0.1 * (3 - water[y][x]) > 0.72:
        return MOSS
    if at(g, x, y - 1) == CLIFF and noise(seed + 2, x, y, 3.0) > 0.35:
        return SCREE
    rock = [at(g, nx, ny) == ROCK for nx, ny in ((x - 1, y), (x, y - 1), (x + 1, y), (x, y + 1))]
    walls = sum(1 for nx, ny in neighbours(x, y) if solid(g[ny][nx]))
    passage = (rock[0] and rock[2]) or (rock[1] and rock[3])
    crystal = noise(seed + 3, x, y, 6.0)
    if sum(rock) >= 3 or (not passage and sum(rock) == 2 and crystal > 0.45):
        return CRYSTALS
    if not passage and walls >= 3 and crystal > 0.7:
        return CRYSTAL_SAND if crystal > 0.85 else CRYSTALS
    if walls and crystal > 0.62 and not passage:
        return CRYSTAL_SAND
    flow = noise(seed + 4, x, y, 8.0)
    if flow > 0.66:
        # Pearls lie in the sheet's hollows: a few ragged pockets, not a pattern.
        if walls == 0 and flow > 0.72 and noise(seed + 5, x, y, 2.2) > 0.78 and mix(seed + 11, x, y) % 5 < 3:
            return PEARLS
        return FLOWSTONE
    # Stalagmite stumps: here a lone one, there a thicket of them, most places none.
    bx, by = x // 9, y // 9
    h = mix(seed + 6, bx, by)
    cx, cy = bx * 9 + 1 + h % 7, by * 9 + 1 + (h >> 8) % 7
    reach = (0, 1, 2, 2, 5, 5)[(h >> 12) % 6]
    d = (x - cx) ** 2 + (y - cy) ** 2
    if walls == 0 and (h >> 16) % 5 < 2 and d <= reach and (d == 0 or mix(seed + 7, x, y) % 100 < 50):
        return STALAGMITE
    # Broad sheets of packed floor break up the gravel where the halls are wide.
    if walls == 0 and noise(seed + 9, x, y, 9.0) + 0.15 * noise(seed + 10, x, y, 3.0) > 0.78:
        return "0"
    return DUST


def dress_floor(g, m):
    water = steps_from(g, {"2", "w", "v", "x", "y"}, 3)
    runnel = steps_from(g, {RUNNEL}, 1)
    for y in range(ROWS):
        for x in range(COLS):
            if g[y][x] in (DUST, FLOWSTONE, PEARLS, MOSS, STALAGMITE, WET, CRYSTALS):
                g[y][x] = choose(g, m, x, y, water, runnel)


# ---- the check ----------------------------------------------------------------


def parts(g, cells):
    """Which of `cells` can be walked between (any cell not solid counts)."""
    lab = [[-1] * COLS for _ in range(ROWS)]
    n = 0
    for y in range(ROWS):
        for x in range(COLS):
            if lab[y][x] < 0 and not solid(g[y][x]):
                stack = [(x, y)]
                lab[y][x] = n
                while stack:
                    cx, cy = stack.pop()
                    for nx, ny in neighbours(cx, cy, diagonal=False):
                        if lab[ny][nx] < 0 and not solid(g[ny][nx]):
                            lab[ny][nx] = n
                            stack.append((nx, ny))
                n += 1
    seen, out = {}, []
    for x, y in cells:
        k = lab[y][x]
        out.append(seen.setdefault(k, len(seen)) if k >= 0 else -1)
    return out


def key_cells(g):
    cells = []
    for y in range(ROWS):
        for x in range(COLS):
            edge = x in (0, COLS - 1) or y in (0, ROWS - 1)
            if (g[y][x] not in PLAIN and not solid(g[y][x])) or (edge and not solid(g[y][x])):
                cells.append((x, y))
    return cells


def shape_pit(base):
    """The lower pit of map 100 as a chasm, not a field of holes: a rock ridge parts
    its west end into a shaft of its own, a pillar stands between the two lifts, and
    what stays open is the lifts' shafts and the spirit's line across them."""
    ridge = {y: 10 + (y % 3 == 1) for y in range(60, 73)}
    for y in range(60, 73):
        for x in range(3, 26):
            if base[y][x] != ";":
                continue
            west_rim = x <= 3 + (noise(1007, x, y, 2.0) > 0.55)
            pillar = 17 <= x <= 21 and (y >= 67 or y <= 61)
            if x == ridge[y] or west_rim or pillar:
                base[y][x] = ROCK


def build(m, base):
    if m == 100:
        shape_pit(base)
    g = grid_of(base)
    if m == 96:
        # The skeleton's plain floor: stripes across the hall and the island's flat
        # yard. It becomes cave floor like the rest; the sealed stone keeps its
        # paved square.
        for y in range(ROWS):
            for x in range(COLS):
                if g[y][x] in ("0", "9") and not (94 <= x <= 104 and 80 <= y <= 87):
                    g[y][x] = DUST
    prot = protected_cells(g, m)
    wear_walls(g, m, prot)
    FEATURES[m](g)
    chambers(g, m, prot)
    dress_rock(g, m)
    dress_floor(g, m)
    keys = key_cells(base)
    if parts(base, keys) != parts(g, keys):
        a, b = parts(base, keys), parts(g, keys)
        bad = [keys[i] for i in range(len(keys)) if a[i] != b[i]][:8]
        sys.exit(f"cave.py: map {m}: the ways between fixed cells changed near {bad}")
    # Every new place (its signs, pickups, huts) joins one of the skeleton's ways.
    # (A sign is read from beside it, so its neighbours count.)
    new = [(x, y) for y in range(ROWS) for x in range(COLS) if g[y][x][0] in "?!abcdefghijklmn" and g[y][x] != base[y][x]]
    near = [[(x, y)] + [(nx, ny) for nx, ny in neighbours(x, y, diagonal=False) if not solid(g[ny][nx])] for x, y in new]
    flat = [c for cells in near for c in cells]
    joined = parts(g, keys + flat)
    ways, k, cut_off = set(joined[: len(keys)]) - {-1}, len(keys), []
    for (x, y), cells in zip(new, near):
        if not any(joined[k + i] in ways for i in range(len(cells))):
            cut_off.append((x, y))
        k += len(cells)
    if cut_off:
        sys.exit(f"cave.py: map {m}: no way to the new places at {cut_off[:8]}")
    return g


def main():
    for i, letter in enumerate(MAPS):
        m = FIRST_MAP + i
        base = read_map(os.path.join(HERE, "cave_base", f"cave{letter}.base"))
        g = build(m, base)
        write_map(os.path.join(ROOT, "data", f"cave{letter}.tvm"), g)


if __name__ == "__main__":
    main()
