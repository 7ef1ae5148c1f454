#!/usr/bin/env python3
"""Builds the floors of the Nickel Desert Island Towers (maps 83-94, data/nicA.tvm ...
data/nicL.tvm) as building plans.

Run from anywhere:  python3 tools/world/maps/towers.py
It rewrites the twelve files (CR LF line ends, the same bytes on every run).

The layouts in tools/world/maps/towers_base/ hold each floor's fixed structure in the
map file format: "." for open floor, and every cell with a rule of its own (the outer
walls "3", the shafts "}", the boulder field "1", stairs, doors, signs, pickups, the
event cells, the teleporters, the ledges) as the game needs it. Change the way through
the towers there. This script then draws each floor the same way on every run:

- the floor is cut into halls and rooms by walls on the cells' sides (the wall letters
  "A".."N"), every wall with doorways; a wall never touches a fixed cell, a ride's or a
  spirit's path, or the ground beside them, so every way of the layout stays open;
- the shafts get a balustrade (lower-case wall letters) where no ride lands;
- each room is furnished by its kind: pillared halls, store rooms with crates and
  fallen stones, shrines with a carpet, courts with a well, libraries with shelves,
  dormitories with plank beds;
- each storey has its own floor, rooms have floors of their kind, sand is blown in
  along the outer walls and the slabs round the shafts are cracked;
- the Summer Flag's floor (map 90) has its walled garden of palms round the flag.

At the end it checks that every fixed cell that could be reached from another in the
layout still can, and it stops with a message if not. Pictures: tools/art/towers.cpp.
"""
import os
import sys

from maplib import mix, noise, read_map, write_map

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", "..", ".."))
COLS, ROWS = 120, 90

# Floors (plain cells; pictures in tools/art/warm_lands.cpp and towers.cpp).
FLAGS, TERRACOTTA, MOSAIC, WALL_BASE, DRIFTED, CRACKED_FLAGS, CHEQUER, DRIFT = (
    "\x0e", "\x0f", "\x10", "\x11", "\x15", "\x16", "\x1a", "\x7f")
CARPET, GRAVEL = "&", "~"
PILLAR, CRATES, FALLEN, PALM, SHRUB, RUBBLE, PLANKS = "3", ",", "1", '"', "#", "8", "="

# Wall sides, and the wall letter for each set of them.
TOP, LEFT, BOTTOM, RIGHT = 1, 2, 4, 8
LETTER = {TOP: "A", LEFT: "B", BOTTOM: "C", RIGHT: "D", TOP | LEFT: "E", TOP | RIGHT: "F",
          TOP | BOTTOM: "G", LEFT | RIGHT: "H", LEFT | BOTTOM: "I", RIGHT | BOTTOM: "J",
          TOP | LEFT | RIGHT: "K", TOP | LEFT | BOTTOM: "L", LEFT | RIGHT | BOTTOM: "M",
          TOP | RIGHT | BOTTOM: "N"}

# The paths the game's tables give the rides and spirits of these floors (x range,
# y range); nothing is built on them or beside them.
PATHS = {
    83: [((78, 110), (17, 17))],
    84: [((75, 93), (32, 32)), ((68, 106), (18, 18))],
    85: [((48, 81), (55, 55)), ((62, 62), (54, 56))],
    86: [((51, 93), (30, 30))],
    89: [((56, 66), (79, 79))],
    91: [((63, 63), (41, 62))],
}
# Cells kept open besides: the edge openings of map 83 and the pockets of 83 and 94.
OPEN = {
    83: [((1, 4), (69, 73))],
    94: [((18, 26), (76, 80))],
}
SPECIAL = set("<> !?\x13o;5")

# Per floor: the storey's floor, the seed of its plan, the room kinds it favours and
# whether its shafts get a balustrade.
FLOORS = {
    83: (FLAGS, 11, ["hall", "store", "court", "store"], True),
    84: (TERRACOTTA, 23, ["hall", "dorm", "store", "shrine"], True),
    85: (CHEQUER, 37, ["library", "hall", "store", "shrine"], True),
    86: (FLAGS, 41, ["court", "hall", "dorm", "store"], False),
    87: (TERRACOTTA, 53, ["hall", "library", "store", "dorm"], False),
    88: (CHEQUER, 67, ["shrine", "store", "hall", "library"], True),
    89: (FLAGS, 71, ["dorm", "hall", "court", "store"], True),
    90: (MOSAIC, 83, ["hall", "shrine", "court", "hall"], False),
    91: (TERRACOTTA, 97, ["store", "hall", "library", "dorm"], True),
    92: (CHEQUER, 101, ["hall", "shrine", "library", "store"], False),
    93: (FLAGS, 113, ["library", "dorm", "hall", "court"], False),
    94: (TERRACOTTA, 127, ["court", "court", "hall", "store"], False),
}
# Rooms floored otherwise than the storey's halls: the next floors of this cycle.
FLOOR_CYCLE = [FLAGS, TERRACOTTA, CHEQUER]
ROOM_FLOORS = {"hall": 0, "store": 1, "court": DRIFTED, "shrine": MOSAIC, "library": 2, "dorm": 1}


def room_floor(kind, storey):
    own = ROOM_FLOORS[kind]
    if isinstance(own, str):
        return own
    at = FLOOR_CYCLE.index(storey) if storey in FLOOR_CYCLE else 0
    return FLOOR_CYCLE[(at + own) % len(FLOOR_CYCLE)]


def inside(x, y):
    return 0 <= x < COLS and 0 <= y < ROWS


def box(x0, x1, y0, y1):
    return ((x, y) for y in range(y0, y1 + 1) for x in range(x0, x1 + 1))


class Floor:
    def __init__(self, m, grid, above):
        self.m, self.grid = m, grid
        self.ground = [[c == "." for c in row] for row in grid]
        self.sides = [[0] * COLS for _ in range(ROWS)]
        self.rail = [[False] * COLS for _ in range(ROWS)]
        self.floor = [[None] * COLS for _ in range(ROWS)]
        # No wall on or beside a fixed cell, a path or an opening.
        self.free = [[self.ground[y][x] for x in range(COLS)] for y in range(ROWS)]
        for y in range(ROWS):
            for x in range(COLS):
                c = grid[y][x]
                if c[0] in SPECIAL or c == "1":
                    reach = 1 if c == "1" else 2
                    for yy in range(y - reach, y + reach + 1):
                        for xx in range(x - reach, x + reach + 1):
                            if inside(xx, yy):
                                self.free[yy][xx] = False
        for (x0, x1), (y0, y1) in PATHS.get(m, []) + OPEN.get(m, []):
            for x, y in box(x0 - 1, x1 + 1, y0 - 1, y1 + 1):
                if inside(x, y):
                    self.free[y][x] = False
        # Nothing solid where a fall from the floor above lands.
        self.landing = [[above is not None and above[y][x] in ("{", "}") for x in range(COLS)]
                        for y in range(ROWS)]
        self.furnishable = [[self.free[y][x] and not self.landing[y][x] for x in range(COLS)]
                            for y in range(ROWS)]

    # --- walls -----------------------------------------------------------------
    def wall(self, x, y, side, rail=False):
        """A wall on the given side of (x, y), or on the facing side of its neighbour."""
        dx, dy = {TOP: (0, -1), LEFT: (-1, 0), BOTTOM: (0, 1), RIGHT: (1, 0)}[side]
        facing = {TOP: BOTTOM, BOTTOM: TOP, LEFT: RIGHT, RIGHT: LEFT}[side]
        for cx, cy, s in ((x, y, side), (x + dx, y + dy, facing)):
            if inside(cx, cy) and self.free[cy][cx] and (self.sides[cy][cx] | s) in LETTER:
                # Either side of the wall must be floor that may carry it.
                ox, oy = (cx + dx, cy + dy) if s == side else (cx - dx, cy - dy)
                if not inside(ox, oy) or not self.ground[oy][ox]:
                    continue
                self.sides[cy][cx] |= s
                self.rail[cy][cx] = self.rail[cy][cx] or rail
                return True
        return False

    def can_wall(self, x, y, other):
        ox, oy = other
        return (self.free[y][x] or self.free[oy][ox]) and self.ground[y][x] and self.ground[oy][ox]

    def line(self, cells, side, rng, door_every=26):
        """A wall along cells (each walled on `side`) with doorways in every stretch."""
        dx, dy = {BOTTOM: (0, 1), RIGHT: (1, 0)}[side]
        runs, run = [], []
        for x, y in cells:
            if self.can_wall(x, y, (x + dx, y + dy)):
                run.append((x, y))
            else:
                if run:
                    runs.append(run)
                run = []
        if run:
            runs.append(run)
        for run in runs:
            n = len(run)
            doors = set()
            if n >= 5:
                count = 1 + n // door_every
                for k in range(count):
                    lo, hi = n * k // count, n * (k + 1) // count
                    width = 2 if n < 30 else 3
                    at = lo + 1 + mix(rng, k, n) % max(1, hi - lo - width - 1)
                    doors.update(range(at, min(n, at + width)))
            else:
                continue  # a stub between fixed cells would only be a bump
            for i, (x, y) in enumerate(run):
                if i not in doors:
                    self.wall(x, y, side)

    # --- plan ------------------------------------------------------------------
    def split(self, x0, x1, y0, y1, depth, seed, leaves):
        w, h = x1 - x0 + 1, y1 - y0 + 1
        big = w * h
        stop = depth >= 2 and (big < 420 or (big < 1300 and mix(seed, depth, x0, y0) % 3 == 0))
        if (w < 24 and h < 18) or stop or depth > 5:
            leaves.append((x0, x1, y0, y1))
            return
        vertical = w * 3 > h * 4 if (w >= 20 and h >= 16) else w >= 20
        lo, hi = (x0 + 9, x1 - 10) if vertical else (y0 + 7, y1 - 8)
        best, best_cost = None, None
        for k in range(8):
            at = lo + mix(seed, depth, k, x0 + y0) % max(1, hi - lo + 1)
            cells = [(at, y) for y in range(y0, y1 + 1)] if vertical else [(x, at) for x in range(x0, x1 + 1)]
            blocked = sum(1 for x, y in cells if not self.free[y][x])
            cost = blocked * 4 + abs(at - (lo + hi) // 2)
            if best_cost is None or cost < best_cost:
                best, best_cost = at, cost
        at = best
        if vertical:
            self.line([(at, y) for y in range(y0, y1 + 1)], RIGHT, mix(seed, at, 1))
            self.split(x0, at, y0, y1, depth + 1, mix(seed, 2), leaves)
            self.split(at + 1, x1, y0, y1, depth + 1, mix(seed, 3), leaves)
        else:
            self.line([(x, at) for x in range(x0, x1 + 1)], BOTTOM, mix(seed, at, 4))
            self.split(x0, x1, y0, at, depth + 1, mix(seed, 5), leaves)
            self.split(x0, x1, at + 1, y1, depth + 1, mix(seed, 6), leaves)

    def outer_face(self):
        """Dressed stone on the inner face of the outer walls."""
        for y in range(ROWS):
            for x in range(COLS):
                if not self.free[y][x]:
                    continue
                for side, (dx, dy) in ((TOP, (0, -1)), (LEFT, (-1, 0)), (BOTTOM, (0, 1)), (RIGHT, (1, 0))):
                    if self.floor[y][x] in SOLID_FURNITURE:
                        break
                    if not inside(x + dx, y + dy):
                        continue
                    if self.grid[y + dy][x + dx] == "3" and (self.sides[y][x] | side) in LETTER:
                        self.sides[y][x] |= side

    def balustrade(self):
        for y in range(1, ROWS - 1):
            for x in range(1, COLS - 1):
                if not self.free[y][x]:
                    continue
                for side, (dx, dy) in ((TOP, (0, -1)), (LEFT, (-1, 0)), (BOTTOM, (0, 1)), (RIGHT, (1, 0))):
                    if self.grid[y + dy][x + dx] == "}" and (self.sides[y][x] | side) in LETTER:
                        self.sides[y][x] |= side
                        self.rail[y][x] = True

    # --- rooms -----------------------------------------------------------------
    def put(self, x, y, c):
        """A solid piece of furniture, where it blocks no way and no landing."""
        if self.furnishable[y][x] and self.sides[y][x] == 0 and self.floor[y][x] is None:
            self.floor[y][x] = c

    def furnish(self, leaf, kind, seed):
        x0, x1, y0, y1 = leaf
        w, h = x1 - x0 + 1, y1 - y0 + 1
        cx, cy = (x0 + x1) // 2, (y0 + y1) // 2
        if kind == "hall" and w >= 14 and h >= 12:
            for y in range(y0 + 3, y1 - 3, 6):
                for x in (x0 + 3, x1 - 4):
                    for px, py in box(x, x + 1, y, y + 1):
                        self.put(px, py, PILLAR)
            for x, y in box(cx - 1, cx + 1, y0 + 2, y1 - 2):
                self.set_floor(x, y, CARPET)
        elif kind == "store":
            for x in range(x0 + 2, x1 - 1):
                if mix(seed, x) % 5 < 3:
                    self.put(x, y0 + 1, CRATES)
                    if mix(seed, x, 1) % 3 == 0:
                        self.put(x, y0 + 2, CRATES)
            for x, y in box(x0 + 2, x1 - 2, y1 - 3, y1 - 1):
                d = abs(x - (x0 + 4)) + abs(y - (y1 - 1)) * 2
                if d < 4:
                    self.put(x, y, FALLEN if d < 2 else RUBBLE_FLOOR)
        elif kind == "court":
            for x, y in box(cx - 1, cx + 1, cy - 1, cy + 1):
                self.put(x, y, RUBBLE if (x, y) != (cx, cy) else "2")
            for x, y in ((x0 + 1, y0 + 1), (x1 - 1, y0 + 1), (x0 + 1, y1 - 1), (x1 - 1, y1 - 1)):
                self.put(x, y, PALM if mix(seed, x, y) % 2 else SHRUB)
        elif kind == "shrine":
            for x, y in box(cx - 1, cx + 1, y0 + 1, y1 - 1):
                self.set_floor(x, y, CARPET)
            for x, y in box(cx - 2, cx + 2, y0 + 1, y0 + 1):
                if x in (cx - 2, cx + 2):
                    self.put(x, y, SHRUB)
        elif kind == "library" and h >= 8:
            for y in range(y0 + 2, y1 - 1, 3):
                for x in range(x0 + 2, x1 - 2):
                    if (x - x0) % 9 not in (0, 1) and self.furnishable[y][x] and self.sides[y][x] == 0:
                        self.sides[y][x] |= BOTTOM if self.free[y + 1][x] else 0
                        self.rail[y][x] = True
        elif kind == "dorm":
            for y in range(y0 + 2, y1 - 1, 3):
                for x in (x0 + 1, x0 + 2, x1 - 2, x1 - 1):
                    if self.furnishable[y][x] and self.sides[y][x] == 0:
                        self.set_floor(x, y, PLANKS)

    def set_floor(self, x, y, c):
        if self.ground[y][x] and self.floor[y][x] is None and self.sides[y][x] == 0 and self.free[y][x]:
            self.floor[y][x] = c


RUBBLE_FLOOR = RUBBLE
SOLID_FURNITURE = {PILLAR, CRATES, FALLEN, PALM, SHRUB, "2"}


GARDEN = (21, 39, 63, 75)  # inside the garden's wall on map 90; the gate is (30, 62)


def reserve_garden(f):
    x0, x1, y0, y1 = GARDEN
    for x, y in box(x0 - 1, x1 + 1, y0 - 2, y1 + 1):
        f.free[y][x] = f.furnishable[y][x] = False


def garden(f):
    """The Summer Flag's garden: palms and shrubs in beds round two gravel walks that
    cross at the flag, a carpet of flowers (the mosaic) under it."""
    x0, x1, y0, y1 = GARDEN
    for x, y in box(x0, x1, y0, y1):
        if not f.ground[y][x]:
            continue
        walk = 29 <= x <= 31 or 69 <= y <= 71
        bed_edge = x in (x0, x1) or y in (y0, y1)
        if abs(x - 30) + abs(y - 70) <= 3:
            f.floor[y][x] = MOSAIC
        elif walk:
            f.floor[y][x] = GRAVEL
        elif bed_edge:
            f.floor[y][x] = PALM if (x + y) % 3 == 0 else SHRUB
        elif (x * 7 + y * 3) % 11 == 0:
            f.floor[y][x] = PALM
        elif x in (x0 + 1, x1 - 1) or y in (y0 + 1, y1 - 1) or x in (28, 32) or y in (68, 72):
            f.floor[y][x] = GRAVEL
        else:
            f.floor[y][x] = CARPET


def dress(f, leaves, storey, kinds, seed):
    courts = 0
    for i, leaf in enumerate(leaves):
        x0, x1, y0, y1 = leaf
        w, h = x1 - x0 + 1, y1 - y0 + 1
        kind = kinds[mix(seed, i, 9) % len(kinds)]
        if w * h > 1000:
            kind = "hall"
        elif w * h < 200:
            kind = "store"
        elif kind == "store" and w * h > 700:
            kind = "library"
        if kind == "court":
            # One open court with its well to a storey; more would all look alike.
            kind = "shrine" if courts else "court"
            courts += 1
        f.furnish(leaf, kind, mix(seed, i))
        own = room_floor(kind, storey)
        for x, y in box(x0, x1, y0, y1):
            if f.ground[y][x] and f.floor[y][x] is None:
                f.floor[y][x] = own


def texture(f, seed):
    """Sand along the outer walls, cracked slabs at the shafts, footing at the walls."""
    for y in range(ROWS):
        for x in range(COLS):
            if not f.ground[y][x] or f.sides[y][x]:
                continue
            c = f.floor[y][x]
            if c not in (FLAGS, TERRACOTTA, CHEQUER, MOSAIC, DRIFTED):
                continue
            near = [f.grid[y + dy][x + dx] for dy in (-1, 0, 1) for dx in (-1, 0, 1)]
            wall_dist = min(x - 1, COLS - 2 - x, y - 1, ROWS - 2 - y)
            drift = noise(seed, x, y, 6.0) - wall_dist * 0.035
            if "}" in near or ";" in near:
                f.floor[y][x] = CRACKED_FLAGS
            elif drift > 0.62:
                f.floor[y][x] = DRIFT
            elif drift > 0.5:
                f.floor[y][x] = DRIFTED
            elif "3" in near and c != MOSAIC:
                f.floor[y][x] = WALL_BASE


def write_cells(f):
    out = [row[:] for row in f.grid]
    for y in range(ROWS):
        for x in range(COLS):
            if not f.ground[y][x]:
                continue
            s = f.sides[y][x]
            if s:
                letter = LETTER[s]
                out[y][x] = letter.lower() if f.rail[y][x] else letter
            else:
                out[y][x] = f.floor[y][x] or FLAGS
    return out


# --- the check ---------------------------------------------------------------
ENTRY = ["1235DFHJKMNdfhjkmnt+,()*PRT/vwxy?\"#_`", "1235CGIJLMNcgijlmnu+,()*PRT/vwxy?\"#_`",
         "1235BEHIKLMbehiklmr+,()*PRT/vwxy?\"#_`", "123AEFGKLNaefgklns+,()*PRT/vwxy?\"#_`"]
EXIT = ["BEHIKLMbehiklm", "AEFGKLNaefgkln", "DFHJKMNdfhjkmn", "CGIJLMNcgijlmn"]
STEP = [(-1, 0), (0, -1), (1, 0), (0, 1)]


def regions(grid):
    """Which cells one can walk between (holes and the rules' solid cells stop it)."""
    label = [[-1] * COLS for _ in range(ROWS)]
    n = 0
    for sy in range(ROWS):
        for sx in range(COLS):
            if label[sy][sx] >= 0 or not passable(grid[sy][sx]):
                continue
            label[sy][sx] = n
            todo = [(sx, sy)]
            while todo:
                x, y = todo.pop()
                for d, (dx, dy) in enumerate(STEP):
                    nx, ny = x + dx, y + dy
                    if not inside(nx, ny) or label[ny][nx] >= 0 or not passable(grid[ny][nx]):
                        continue
                    here, there = grid[y][x], grid[ny][nx]
                    if len(here) == 1 and here in EXIT[d]:
                        continue
                    if there[0] in ENTRY[d] and not (there[0] == "5" and d == 3):
                        continue
                    label[ny][nx] = n
                    todo.append((nx, ny))
            n += 1
    return label


def passable(c):
    return c[0] not in "3\"#,1?{};|2" and c[0] not in "<> o\x13!"


def anchors(grid):
    """The cells beside every fixed cell: where one stands to use it."""
    out = []
    for y in range(ROWS):
        for x in range(COLS):
            if grid[y][x][0] in SPECIAL:
                for dx, dy in STEP:
                    if inside(x + dx, y + dy):
                        out.append((x + dx, y + dy))
    return out


def check(m, base, built):
    before, after = regions(base), regions(built)
    points = [p for p in anchors(base) if before[p[1]][p[0]] >= 0]
    for (x0, x1), (y0, y1) in PATHS.get(m, []):
        points += [(x0 - 1, y0), (x1 + 1, y1), (x0, y0 - 1), (x1, y1 + 1)]
    points = [p for p in points if inside(*p) and before[p[1]][p[0]] >= 0]
    seen = {}
    for x, y in points:
        b, a = before[y][x], after[y][x]
        if a < 0:
            sys.exit(f"map {m}: ({x}, {y}) is no longer walkable")
        if b in seen and seen[b][0] != a:
            px, py = seen[b][1]
            sys.exit(f"map {m}: ({x}, {y}) and ({px}, {py}) are no longer joined")
        seen.setdefault(b, (a, (x, y)))


def main():
    letters = "ABCDEFGHIJKL"
    bases = [read_map(os.path.join(HERE, "towers_base", f"nic{L}.tvm")) for L in letters]
    for i, letter in enumerate(letters):
        m = 83 + i
        base = bases[i]
        above = bases[i + 1] if i + 1 < len(letters) and m < 93 else None
        storey, seed, kinds, rails = FLOORS[m]
        f = Floor(m, [row[:] for row in base], above)
        if m == 90:
            reserve_garden(f)
        leaves = []
        f.split(2, 117, 2, 87, 0, seed, leaves)
        if rails:
            f.balustrade()
        if m == 90:
            garden(f)
        dress(f, leaves, storey, kinds, seed)
        f.outer_face()
        texture(f, seed + 1)
        built = write_cells(f)
        check(m, base, built)
        write_map(os.path.join(ROOT, "data", f"nic{letter}.tvm"), built)


if __name__ == "__main__":
    main()
