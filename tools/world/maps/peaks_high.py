#!/usr/bin/env python3
"""Shapes the high D'boutit Peaks (maps 57-63, data/dboutI.tvm ... data/dboutO.tvm).

Run from the top of the repository:  python3 tools/world/maps/peaks_high.py
It reads the layouts in tools/world/maps/peaks_high_base/ (the maps as the way
through them was laid out: narrow passes cut in plain rock) and writes the seven
map files, the same bytes on every run, with CR LF line ends; then rebuild so that
build/data gets them. Change the way through the mountains in the layouts.

What it draws, and what it never touches:
- Every open stretch is widened into a valley where nothing forbids it: the rock
  beside it gives way cell by cell, up to a width that swells and narrows with a
  smooth noise. Two stretches that are not joined in the layout always keep at
  least two cells of rock between them, so no door, gate, hole, ledge "5" or
  pickup can be walked round. Rock next to anything with a rule of its own, the
  map's border (the open edges and their landings), the rows and columns of the
  creatures and the ground round the wind spirit's ledge and the cable car never
  give way. Boulders sunk in the rock, out of every step's reach, become rock;
  the ones beside open ground, and on the creatures' lines, stay.
- The mountain between the valleys is drawn by its height above them
  (peaks_slopes.py): cliffs, scree fans and woods at the valleys' sides, the woods
  climbing to a tree line, talus and bare crags above. A field of boulders or
  woods, which freezing or fire opens, touches one valley at most; where fire is
  thrown (62) no tree comes near a floor or a thrower's line. The creatures' lines
  and the rides' paths keep their cells.
- The cable car's two stations (60) and the watchers' gallery round the door to
  the grassland (63) get plank floors with log walls on the rock behind them.
- Every screen (40 x 30 cells) that can be walked but holds nothing gets a place:
  a wardens' hut of logs with a plank floor and a sign inside, set into the rock
  beside the valley, or, where no hut fits, the rubble ring of a fallen shelter
  with a sign cut in the rock beside it.
- The valley floors get cliff feet under the crags, scree and drifts (the
  pictures of tools/art/mountain.cpp and peaks.cpp) and, in the wider hollows,
  frozen tarns "~" ringed by frost-rimmed shingle "&" (tools/art/peaks_high.cpp).
  Only snow "0" is dressed so, never ice, trails or cairns; on map 62, where fire is
  thrown, snow burns and so does its only redrawing, pebbles "7".

Only the Python standard library is used.
"""

import os
import sys

from maplib import COLS, ROWS, mix, read_map, write_map
from peaks_floors import calm_floors
from peaks_lookouts import cut_lookout
from peaks_ribs import raise_ribs
from peaks_slopes import dress_mountains
from peaks_valleys import break_repeats, screen_holds_something, side_valleys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", "..", ".."))
BASE = os.path.join(HERE, "peaks_high_base")

LETTERS = {57: "I", 58: "J", 59: "K", 60: "L", 61: "M", 62: "N", 63: "O"}

ROCK, PINE, BUSH, BOULDER = "3", '"', "#", "1"
SNOW = "0"
SCREE, DRIFT = "\x15", "\x16"  # tools/art/peaks.cpp
CLIFF_ABOVE, CLIFF_BELOW, CLIFF_LEFT, CLIFF_RIGHT = "\x05", "\x06", "\x07", "\x08"  # mountain.cpp
TARN, SHINGLE = "~", "&"  # tools/art/peaks_high.cpp
LOGS, PLANKS, OPEN_DOOR, RUBBLE = ",", "=", "-", "8"
PEBBLES = "7"  # burns like snow
HOLES = set(";{|}")

# Floors without a rule of their own (ice, trails and cairns included): open ground
# that a valley may grow from.
FLOOR = set("069:47.") | {SCREE, DRIFT, "\x1a", "\x7f"}
PLAIN_SOLID = {ROCK, PINE, BUSH}

# Creature starts (src/rules/world/creature_placement.cpp): their rows and columns stay.
# Each with the kind of wave it throws (2: napalm).
CREATURES = {
    60: [(87, 25, 1), (111, 24, 1)],
    61: [(47, 30, 3), (90, 4, 1), (95, 3, 1), (100, 2, 1), (104, 1, 1)],
    62: [(45, 22, 2), (45, 30, 2), (72, 27, 3), (66, 23, 3)],
    63: [(36, 33, 1), (83, 30, 1), (72, 23, 1)],
}
NAPALM = 2
# The creatures that walk (the stalker of the guards' hall): the rock along their
# rows and columns is what stops them.
WALKERS = {(62, 72, 27)}
# The paths of the wind spirit (src/rules/sim/hazard_paths.cpp) and the cable car
# (src/rules/sim/ride_paths.cpp), as rectangles x0, y0, x1, y1.
MOVERS = {59: [(39, 20, 50, 20)], 60: [(87, 15, 95, 15)]}
# Fire is thrown on map 62: its floors keep what burns, its woods keep off every
# floor and off the throwers' lines, where their fire bursts.
FIRE_MAPS = {62}
# The frost creatures' beams freeze what they cross on 61 and 62: their floors keep
# the cells the beam leaves alone.
FROST_MAPS = {61, 62}

# Plank platforms with log walls on the rock behind them, x0, y0, x1, y1: the cable
# car's two stations and the watchers' gallery round the door to the grassland.
PLATFORMS = {60: [(78, 13, 84, 17), (98, 12, 104, 17)], 63: [(55, 43, 65, 47)]}

# How wide the valleys may swell, per map (cells of rock given way on each side).
REACH = {57: 16, 58: 16, 59: 15, 60: 15, 61: 14, 62: 13, 63: 16}
# Frozen tarns: how often the wide hollows hold one (higher: fewer).
TARN_LEVEL = {57: 0.72, 58: 0.7, 59: 0.7, 60: 0.72, 61: 0.74, 63: 0.7}

# Side valleys with a clearing at their end, at most, where the rock is deepest.
CLEARINGS = {63: 10}

# Ledge paths up to a lookout with a sign, on screens that showed only rock: the
# corners of the ledge (the first on the valley floor), the sign, its words.
LOOKOUTS = {
    62: [([(61, 12), (61, 7), (54, 7), (54, 4), (59, 4)], (57, 3),
          "A lookout over the guards' hall. Their fire and frost fly straight across the ice.")],
}

# Sign texts that the layouts say less well: map -> {(x, y): text}.
SIGN_TEXTS = {}

# The words of the huts' signs and of the signs beside the ruins, by the screen
# (column, row of 40 x 30 cells) they stand on and speak of.
HUT_SIGNS = {
    58: {(2, 0): "The gate wardens' hut. Their storeroom lies south, their gate far to the west."},
    61: {(1, 0): "A hut at the edge of the ice field. The frost warden walks the hall's east wall.",
         (0, 1): "A shelter for the ice cutters. The way on leads south-east, to the guards' hall."},
}
RUIN_SIGNS = {
    57: {(1, 0): "A fallen shelter on the ridge path. Points wait at its eastern end.",
         (0, 1): "The ruin of the ridge wardens' hut. Their path runs east, then down the long gully.",
         (1, 2): "A rockfall buried this shelter. The way down to the pass leaves south, further east."},
    58: {(1, 1): "A fallen lookout. The wardens' door lies just west, the windy pass to the east."},
    62: {(0, 2): "The guards' fallen lodge. The last descent begins just south of here."},
}

DX4 = ((1, 0), (-1, 0), (0, 1), (0, -1))


def noise(seed, x, y, scale):
    """Smooth value noise in [0, 1), patches about `scale` cells across; its corners
    are hashed one coordinate after the other so that it varies down as well as across."""
    gx, gy = x / scale, y / scale
    x0, y0 = int(gx), int(gy)
    fx, fy = gx - x0, gy - y0
    fx, fy = fx * fx * (3 - 2 * fx), fy * fy * (3 - 2 * fy)

    def corner(cx, cy):
        return (mix(mix(seed, cx), cy * 7919) >> 8 & 0xFFFF) / 65536.0

    top = corner(x0, y0) * (1 - fx) + corner(x0 + 1, y0) * fx
    bottom = corner(x0, y0 + 1) * (1 - fx) + corner(x0 + 1, y0 + 1) * fx
    return top * (1 - fy) + bottom * fy


def inside(x, y):
    return 0 <= x < COLS and 0 <= y < ROWS


def is_special(c):
    return c not in FLOOR and c not in PLAIN_SOLID


def is_walkable(c):
    # The solid cells of the entry sets (src/rules/world/tile_alphabet.h).
    return c[0] not in '1235+,()*PRT/vwxy?"#_`' and not ("A" <= c[0] <= "N" or "a" <= c[0] <= "n")


def kept_cells(m):
    """Cells where no rock gives way and nothing is built: the map's border, the
    paths of the rides and hazards, the rows and columns of the creatures that
    move or throw fire, and the ground round those that stand and throw waves
    (their waves fly through rock, so a valley across their lines changes nothing
    but where one meets them). Returns them and, among them, the cells that keep
    their characters too: the paths, and the lines where fire is thrown; and every
    creature's lines and the paths, where every boulder stays (boulders stop waves)."""
    kept, still, lines = set(), set(), set()
    for cx, cy, wave in CREATURES.get(m, []):
        line = {(x, y) for y in range(ROWS) for x in range(cx - 1, cx + 2)}
        line |= {(x, y) for x in range(COLS) for y in range(cy - 1, cy + 2)}
        lines |= line
        if wave == NAPALM or (m, cx, cy) in WALKERS:
            kept |= line
        else:
            kept |= {(x, y) for x in range(cx - 2, cx + 3) for y in range(cy - 2, cy + 3)}
        if wave == NAPALM:
            still |= line
    for x0, y0, x1, y1 in MOVERS.get(m, []):
        for y in range(y0 - 2, y1 + 3):
            for x in range(x0 - 2, x1 + 3):
                kept.add((x, y))
                still.add((x, y))
                lines.add((x, y))
    for y in range(ROWS):
        for x in range(COLS):
            if x < 2 or x > COLS - 3 or y < 2 or y > ROWS - 3:
                kept.add((x, y))
    return kept, still, lines


def label_floors(grid):
    """Joined stretches of plain floor; anything with a rule of its own parts them."""
    owner = {}
    n = 0
    for y in range(ROWS):
        for x in range(COLS):
            if grid[y][x] not in FLOOR or (x, y) in owner:
                continue
            stack = [(x, y)]
            owner[(x, y)] = n
            while stack:
                cx, cy = stack.pop()
                for dx, dy in DX4:
                    nx, ny = cx + dx, cy + dy
                    if inside(nx, ny) and (nx, ny) not in owner and grid[ny][nx] in FLOOR:
                        owner[(nx, ny)] = n
                        stack.append((nx, ny))
            n += 1
    return owner


def near_special(grid, x, y):
    for dy in range(-2, 3):
        for dx in range(-2, 3):
            nx, ny = x + dx, y + dy
            if not inside(nx, ny):
                continue
            c = grid[ny][nx]
            if is_special(c):
                reach = 1 if c[0] in "?!" else 2
                if max(abs(dx), abs(dy)) <= reach:
                    return True
    return False


def clear_of_others(owner, x, y, me):
    for dy in range(-2, 3):
        for dx in range(-2, 3):
            o = owner.get((x + dx, y + dy))
            if o is not None and o != me:
                return False
    return True


def bury_boulders(grid, kept):
    """Boulders sunk in the rock, out of reach of every step, become rock: only the
    ones beside open ground can be frozen and cracked."""
    for y in range(ROWS):
        for x in range(COLS):
            if grid[y][x] != BOULDER or (x, y) in kept:
                continue
            if all(not inside(x + dx, y + dy) or not is_walkable(grid[y + dy][x + dx])
                   for dx in (-1, 0, 1) for dy in (-1, 0, 1)):
                grid[y][x] = ROCK


def widen(grid, m, kept, owner):
    """Gives rock way beside every stretch of floor, growing outwards step by step."""
    seed = mix(m, 57)
    frontier = sorted(owner)
    dist = {p: 0 for p in owner}
    carved = set()
    step = 0
    while frontier:
        step += 1
        nxt = []
        for x, y in frontier:
            me = owner[(x, y)]
            for dx, dy in DX4:
                nx, ny = x + dx, y + dy
                p = (nx, ny)
                if not inside(nx, ny) or p in owner or p in kept or grid[ny][nx] != ROCK:
                    continue
                reach = int(REACH[m] * noise(seed, nx, ny, 13) ** 1.5 + 0.7)
                if step > reach or near_special(grid, nx, ny) or not clear_of_others(owner, nx, ny, me):
                    continue
                owner[p] = me
                dist[p] = step
                carved.add(p)
                nxt.append(p)
        frontier = sorted(nxt)
    for p in sorted(carved):
        grid[p[1]][p[0]] = SNOW
    # Knock off the nubs: a carved cell walled on three sides goes back to rock.
    for _ in range(2):
        for p in sorted(carved):
            x, y = p
            if grid[y][x] != SNOW:
                continue
            walls = sum(1 for dx, dy in DX4 if not inside(x + dx, y + dy) or grid[y + dy][x + dx] in PLAIN_SOLID)
            if walls >= 3:
                grid[y][x] = ROCK
                del owner[p]
    return carved


def solid_cells(grid):
    return [(x, y) for y in range(ROWS) for x in range(COLS) if grid[y][x] == ROCK]


def dress_slopes(grid, m, still, lines):
    """The mountain between the valleys (peaks_slopes.py): cliffs, screes and woods
    at the valleys' sides, talus and crags above. The creatures' lines and the
    rides' paths keep their cells; where fire is thrown no tree comes near a floor
    or a thrower's line."""
    away = distance_from(still)

    def may_redraw(x, y):
        return (x, y) not in lines and 2 <= x < COLS - 2 and 2 <= y < ROWS - 2

    def tree_ok(x, y, d):
        return m not in FIRE_MAPS or (d >= 3 and away.get((x, y), 99) >= 3)

    dress_mountains(grid, m, may_redraw, lambda c: c in FLOOR or c == RUBBLE or c[0] == "!", tree_ok)


def distance_from(cells):
    """Steps from the nearest of the cells, for every cell of the map."""
    dist = {p: 0 for p in cells}
    frontier = sorted(cells)
    d = 0
    while frontier:
        d += 1
        nxt = []
        for x, y in frontier:
            for dx, dy in DX4:
                p = (x + dx, y + dy)
                if inside(*p) and p not in dist:
                    dist[p] = d
                    nxt.append(p)
        frontier = nxt
    return dist


def lay_platforms(grid, m, kept, owner):
    """Plank floors on the open ground of each platform, log walls on the rock
    that borders them (rock beside no other valley)."""
    for x0, y0, x1, y1 in PLATFORMS.get(m, []):
        planks = set()
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                if (x, y) not in kept and grid[y][x] in FLOOR:
                    grid[y][x] = PLANKS
                    planks.add((x, y))
        mine = {owner[p] for p in planks}
        for y in range(y0 - 1, y1 + 2):
            for x in range(x0 - 1, x1 + 2):
                if (x, y) in kept or grid[y][x] != ROCK:
                    continue
                sides = [(x + dx, y + dy) for dx, dy in DX4]
                if not any(q in planks for q in sides):
                    continue
                if all(grid[q[1]][q[0]] in PLAIN_SOLID or grid[q[1]][q[0]] == LOGS
                       or (q in owner and owner[q] in mine and len(mine) == 1) for q in sides):
                    grid[y][x] = LOGS


def distance_to_solid(grid):
    """Steps from the nearest cell that cannot be walked, for every cell."""
    return distance_from({(x, y) for y in range(ROWS) for x in range(COLS) if not is_walkable(grid[y][x])})


def dress_floors(grid, m, kept):
    """Cliff feet, scree, drifts and frozen tarns on the snow of the valleys."""
    if m in FIRE_MAPS:
        seed = mix(m, 7)
        for y in range(ROWS):
            for x in range(COLS):
                if grid[y][x] == SNOW and (x, y) not in kept and noise(seed, x, y, 5) > 0.7:
                    grid[y][x] = PEBBLES
        return
    far = distance_to_solid(grid)
    seed = mix(m, 21)
    tarn_seed = mix(m, 126)
    for y in range(ROWS):
        for x in range(COLS):
            if grid[y][x] != SNOW or (x, y) in kept:
                continue
            d = far[(x, y)]
            if m in TARN_LEVEL and d >= 3 and noise(tarn_seed, x, y, 6) > TARN_LEVEL[m]:
                grid[y][x] = TARN
    for y in range(ROWS):
        for x in range(COLS):
            if grid[y][x] != SNOW or (x, y) in kept:
                continue
            if any(inside(x + dx, y + dy) and grid[y + dy][x + dx] == TARN
                   for dx in (-1, 0, 1) for dy in (-1, 0, 1)):
                grid[y][x] = SHINGLE
                continue
            rock = [(dx, dy) for dx, dy in DX4 if inside(x + dx, y + dy) and grid[y + dy][x + dx] == ROCK]
            d = far[(x, y)]
            if len(rock) == 1 and mix(seed, x, y) % 5 != 0:
                grid[y][x] = {(0, -1): CLIFF_ABOVE, (0, 1): CLIFF_BELOW,
                              (-1, 0): CLIFF_LEFT, (1, 0): CLIFF_RIGHT}[rock[0]]
            elif d <= 2 and noise(seed, x, y, 5) > 0.62:
                grid[y][x] = SCREE
            elif d >= 3 and noise(seed + 1, x, y, 7) > 0.6:
                grid[y][x] = DRIFT


# ---- places on the empty screens -------------------------------------------

def blocks():
    for by in range(3):
        for bx in range(3):
            yield bx, by, range(bx * 40, bx * 40 + 40), range(by * 30, by * 30 + 30)


POI_FIRST = set("?! <>UVWOPQRSTopqXYZz\x1b\x1c\x1d\x1e\x1f]\\[\x12\x13\x14\x17\x18\x19^+-()*/;{|}")
POI_FIRST |= set("vwxy")


def mover_cells(m):
    cells = {(x, y) for x, y, _ in CREATURES.get(m, [])}
    for x0, y0, x1, y1 in MOVERS.get(m, []):
        cells |= {(x, y) for x in range(x0, x1 + 1) for y in range(y0, y1 + 1)}
    return cells


def block_needs_place(grid, m, xs, ys):
    walk = sum(1 for y in ys for x in xs if is_walkable(grid[y][x]))
    if walk * 100 < 15 * len(xs) * len(ys):
        return False
    movers = mover_cells(m)
    for y in ys:
        for x in xs:
            c = grid[y][x]
            if c[0] in POI_FIRST or (x, y) in movers:
                return False
    return True  # walls and planks alone are nothing to meet


def hut_sites(grid, owner, kept, xs, ys):
    """Rock faces where a hut 7 wide and 5 deep fits, its door on the valley."""
    w, h = 7, 5
    sites = []
    for y0 in range(ys.start + 1, ys.stop - h):
        for x0 in range(xs.start + 1, xs.stop - w):
            cells = [(x, y) for y in range(y0, y0 + h) for x in range(x0, x0 + w)]
            if any(p in kept or grid[p[1]][p[0]] != ROCK for p in cells):
                continue
            # The door in the middle of one side, opening onto the valley.
            for door, out in (((x0 + 3, y0 + h - 1), (x0 + 3, y0 + h)), ((x0 + 3, y0), (x0 + 3, y0 - 1)),
                              ((x0, y0 + 2), (x0 - 1, y0 + 2)), ((x0 + w - 1, y0 + 2), (x0 + w, y0 + 2))):
                if grid[out[1]][out[0]] not in FLOOR or out not in owner:
                    continue
                me = owner[out]
                ring_ok = True
                for y in range(y0 - 1, y0 + h + 1):
                    for x in range(x0 - 1, x0 + w + 1):
                        if (x, y) in cells:
                            continue
                        c = grid[y][x]
                        if c == ROCK:
                            continue
                        if c in FLOOR and owner.get((x, y)) == me:
                            continue
                        ring_ok = False
                if ring_ok:
                    sites.append((x0, y0, w, h, door, out))
    return sites


def build_hut(grid, site, text):
    x0, y0, w, h, door, out = site
    for y in range(y0, y0 + h):
        for x in range(x0, x0 + w):
            edge = x in (x0, x0 + w - 1) or y in (y0, y0 + h - 1)
            grid[y][x] = LOGS if edge else PLANKS
    grid[door[1]][door[0]] = OPEN_DOOR
    # The sign on the wall facing the door, read from inside.
    sx, sy = 2 * x0 + w - 1 - door[0], 2 * y0 + h - 1 - door[1]
    grid[sy][sx] = "?" + text


def ruin_sites(grid, kept, xs, ys):
    sites = []
    for y0 in range(ys.start + 1, ys.stop - 5):
        for x0 in range(xs.start + 1, xs.stop - 5):
            cells = [(x, y) for y in range(y0, y0 + 4) for x in range(x0, x0 + 4)]
            if all(p not in kept and grid[p[1]][p[0]] in FLOOR for p in cells):
                sites.append((x0, y0))
    return sites


def sign_beside(grid, owner, x0, y0):
    """A rock face near the ruin to carve a sign in: rock beside the ruin's valley
    and beside no other, the nearest first."""
    best = None
    for y in range(y0 - 5, y0 + 9):
        for x in range(x0 - 5, x0 + 9):
            if not inside(x, y) or grid[y][x] != ROCK or x < 2 or x > COLS - 3 or y < 2 or y > ROWS - 3:
                continue
            valleys = {owner.get((x + dx, y + dy)) for dx, dy in DX4
                       if grid[y + dy][x + dx] in FLOOR or grid[y + dy][x + dx] == RUBBLE}
            valleys.discard(None)
            if len(valleys) != 1 or any(is_special(grid[y + dy][x + dx]) and grid[y + dy][x + dx] != RUBBLE
                                        for dx, dy in DX4):
                continue
            d = abs(x - x0 - 1.5) + abs(y - y0 - 1.5)
            if best is None or (d, x, y) < best:
                best = (d, x, y)
    return best[1:] if best else None


def bare_blocks(grid, m):
    return {(bx, by) for bx, by, xs, ys in blocks() if block_needs_place(grid, m, xs, ys)}


def place_landmarks(grid, m, kept, owner, bare):
    """A place on each screen the ways alone left empty, and on each screen a sign
    of the tables above speaks of."""
    hut_texts = HUT_SIGNS.get(m, {})
    ruin_texts = RUIN_SIGNS.get(m, {})
    placed = []
    for bx, by, xs, ys in blocks():
        if (bx, by) not in bare and (bx, by) not in hut_texts and (bx, by) not in ruin_texts:
            continue
        cx, cy = xs.start + 20, ys.start + 15
        sites = hut_sites(grid, owner, kept, xs, ys) if (bx, by) in hut_texts else []
        if sites:
            # The site nearest the middle of the screen.
            site = min(sites, key=lambda s: (abs(s[0] + 3 - cx) + abs(s[1] + 2 - cy), s[0], s[1]))
            build_hut(grid, site, hut_texts[(bx, by)])
            placed.append(("hut", bx, by, site[0], site[1]))
            continue
        ruins = ruin_sites(grid, kept, xs, ys)
        if ruins:
            x0, y0 = min(ruins, key=lambda s: (abs(s[0] - cx) + abs(s[1] - cy), s[0], s[1]))
            for y in range(y0, y0 + 4):
                for x in range(x0, x0 + 4):
                    if x in (x0, x0 + 3) or y in (y0, y0 + 3):
                        grid[y][x] = RUBBLE
            grid[y0 + 1][x0 + 1] = "!10"  # left behind when the roof came down
            text = ruin_texts.get((bx, by)) or hut_texts.get((bx, by))
            sign = sign_beside(grid, owner, x0, y0) if text else None
            if sign:
                grid[sign[1]][sign[0]] = "?" + text
            placed.append(("ruin", bx, by, x0, y0))
        else:
            placed.append(("none", bx, by, -1, -1))
    return placed


# The chasm under the cable car (60): rows where it stays as the layout has it
# (the car's crossing and the ground on both rims), and the rows where a fallen
# slab spans it.
CHASM = {60: {"columns": (87, 95), "open": range(12, 17), "slabs": (9, 20, 31, 32)}}


def shape_chasm(grid, m):
    """Draws the straight-sided chasm as a crevasse: it narrows and widens and
    wanders a little, and fallen slabs of rock break it into shafts. Only holes
    that no ground one stands on touches become rock, so no rim one stands on moves and
    nothing new is reached; the car's crossing stays whole."""
    if m not in CHASM:
        return
    c = CHASM[m]
    x0, x1 = c["columns"]
    seed = mix(m, 91)
    middle = (x0 + x1 + 1) / 2
    gone = []
    for y in range(ROWS):
        if y in c["open"]:
            continue
        centre = middle + 2.4 * (noise(seed, 0, y, 9) - 0.5)
        half = 1.3 + 3.4 * noise(seed + 1, 0, y, 6)
        for x in range(x0, x1 + 1):
            if grid[y][x] not in HOLES:
                continue
            if y in c["slabs"] or abs(x + 0.5 - centre) > half:
                if all(grid[y + dy][x + dx] in HOLES or not is_walkable(grid[y + dy][x + dx]) for dx, dy in DX4):
                    gone.append((x, y))
    for x, y in gone:
        grid[y][x] = ROCK


def shape(m):
    grid = read_map(os.path.join(BASE, f"dbout{LETTERS[m]}.tvm"))
    shape_chasm(grid, m)
    for (x, y), text in SIGN_TEXTS.get(m, {}).items():
        if grid[y][x][0] != "?":
            sys.exit(f"map {m}: no sign at ({x}, {y})")
        grid[y][x] = "?" + text
    kept, still, lines = kept_cells(m)
    bury_boulders(grid, lines)
    owner = label_floors(grid)
    widen(grid, m, kept, owner)
    bare = bare_blocks(grid, m)
    clearings = cut_side_valleys(grid, m, kept, owner)
    # A side valley may cross a screen it does not end in.
    bare |= {b for b in bare_blocks(grid, m) if not any((x // 40, y // 30) == b for x, y in clearings)}
    lay_platforms(grid, m, kept, owner)
    placed = place_landmarks(grid, m, kept, owner, bare)
    dress_slopes(grid, m, still, lines)
    dress_floors(grid, m, still)
    calm_floors(grid, m in FIRE_MAPS, m in FROST_MAPS, keep=lambda x, y: (x, y) in still)
    raise_ribs(grid, m, lambda x, y: (x, y) in still or (x, y) in lines, pines=m not in FIRE_MAPS)
    for points, sign, text in LOOKOUTS.get(m, ()):
        cut_lookout(grid, m, points, sign, text, lambda x, y: (x, y) in kept or (x, y) in lines)
    for x, y in clearings:
        if not screen_holds_something(grid, x, y):
            grid[y][x] = "!10"  # what a climber left in the clearing
    break_repeats(grid, m, lambda x, y: (x, y) not in lines and deep_in_rock(grid, x, y), ROCK, BOULDER)
    return grid, placed


def cut_side_valleys(grid, m, kept, owner):
    """Side valleys into the deep rock (peaks_valleys.py); their cells join the
    stretch they were cut from, so the woods and huts see them as its valley."""
    new, clearings = side_valleys(
        grid, m, lambda c: c in FLOOR, lambda c: c in PLAIN_SOLID,
        lambda x, y: (x, y) not in kept and grid[y][x] == ROCK, COLS * ROWS * 30 // 100, SNOW, most=CLEARINGS.get(m, 6))
    todo = sorted(p for p in new if any((p[0] + dx, p[1] + dy) in owner for dx, dy in DX4))
    while todo:
        nxt = []
        for x, y in todo:
            if (x, y) in owner:
                continue
            owner[(x, y)] = next(owner[(x + dx, y + dy)] for dx, dy in DX4 if (x + dx, y + dy) in owner)
            nxt += [(x + dx, y + dy) for dx, dy in DX4 if (x + dx, y + dy) in new and (x + dx, y + dy) not in owner]
        todo = sorted(set(nxt))
    return clearings


def deep_in_rock(grid, x, y):
    """Three cells from anything one can stand on: a boulder there is never met."""
    return all(not inside(x + dx, y + dy) or not is_walkable(grid[y + dy][x + dx])
               for dx in range(-3, 4) for dy in range(-3, 4))


def main():
    for m in sorted(LETTERS):
        grid, placed = shape(m)
        write_map(os.path.join(ROOT, "data", f"dbout{LETTERS[m]}.tvm"), grid)
        for kind, bx, by, x, y in placed:
            print(f"map {m}: block ({bx}, {by}): {kind} at ({x}, {y})")


if __name__ == "__main__":
    main()
