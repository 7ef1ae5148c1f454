#!/usr/bin/env python3
"""Builds the maps of Hiacojira Town (data/hiaA.tvm .. data/hiaF.tvm).

Run from the repository root:  python3 tools/world/maps/town.py
It reads the town's first maps (tools/world/maps/town_base/hia?.base: the town
wall, the old ways through the town, the canal, the gates, the archives, the
treasury and every cell the game's tables fix) and writes the six map files, the
same bytes on every run.

How the town is laid out, and why it is safe:
- The old houses of the first maps are cleared away and the town is planned
  again round its ways: the old ways ("." in the first maps) become the main
  streets from gate to gate, the streets the watchmen's lamps walk (the hazards'
  rows and columns) become streets too, and a few lanes split the larger blocks.
- Houses line the streets: a tiled roof (",") over a front of plaster and
  windows ("5", which can only be entered from the roof above it, so it is solid
  in practice) with a closed door ("+"). Houses north of a street face it; those
  beside or south of it show it their side or back and have a path from their
  door to the street. Some are shops the player can walk into: timber walls ("a"
  .. "n"), a plank floor and an open doorway ("-"), now and then a money box.
- Behind the houses lie their gardens: lawns ("~"), flower beds ("$") and fruit
  trees; what is left between the blocks are greens and yards. Squares ("&" with
  worn edges "7") open round the signs and the set pieces.
- Each map has a quarter of its own: the canal with its quayside warehouses and
  the bell tower (71), the town hall and the rich houses' walled gardens round the
  mayor's garden (72), the market square of stalls and the town square (73), the
  craftsmen's workshops with their fenced yards round a square (74), the old
  quarter round the treasury and its cloister garden (75) and the gate road with
  its inns and their paddocks (76). A few lanes bend, so the plan is no grid.
Every sign, pickup, door, event cell, switch, gate, hole, ride lane and creature
cell stays where it is; a check after each house and after every map proves that
each cell the player could reach before can still be reached. Python 3 standard
library only.
"""
import math
import os
import sys
from collections import deque

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from maplib import COLS, ROWS, mix, noise, read_map, write_map  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", "..", ".."))
STEMS = "ABCDEF"
FIRST_MAP = 71

# The town's pictures (tile style 3), drawn by tools/art/town_tiles.cpp.
COBBLES = "0"
ROOF = ","
FRONT = "5"  # a house front: plaster, timber and windows under the eaves
MASONRY = "3"
FOUNTAIN = "#"
PAVING = "&"
WORN = "7"
LAWN = "~"
FLOWERS = "$"
TREE = '"'
PLANKS = "="
WATER = "2"
DOOR = "+"
DOORWAY = "-"
THATCH = "\x1a"  # straw thatch, the lake's picture; walkable, so always walled in
SAND = "\x04"  # packed sand: the craftsmen's yards, told apart from the cobbled streets
STALL_SOUTH = "k"  # a market stall open to the south (walls top, left, right)
STALL_NORTH = "m"  # open to the north (walls left, right, bottom)

# The movement rules of the tile alphabet (src/rules/world/tile_alphabet.h), by direction
# 0 left, 1 up, 2 right, 3 down.
ENTRY = [
    set("1235DFHJKMNdfhjkmnt+,()*PRT/vwxy?\"#_`"),
    set("1235CGIJLMNcgijlmnu+,()*PRT/vwxy?\"#_`"),
    set("1235BEHIKLMbehiklmr+,()*PRT/vwxy?\"#_`"),
    set("123AEFGKLNaefgklns+,()*PRT/vwxy?\"#_`"),
]
EXIT = [set("BEHIKLMbehiklm"), set("AEFGKLNaefgkln"), set("DFHJKMNdfhjkmn"), set("CGIJLMNcgijlmn")]
STEP = [(-1, 0), (0, -1), (1, 0), (0, 1)]
BLOCKED = set(";{|}2vwxy")  # holes and water: not walked through while planning the check
FLOOR_IN = set("0.6479=~$&%")  # base cells that are open ground to lay out
FIXED_EXTRA = set("1;2=")  # boulders of the pens, the canal's water and its bridges stay as they are

# Creature cells (src/rules/world/creature_placement.cpp), ride lanes (src/rules/sim/ride_paths.cpp)
# and the event cells' targets (src/rules/sim/map_events.cpp), kept clear of building.
CREATURES = {71: [(72, 63)], 72: [(8, 73), (18, 80)], 73: [(72, 67)], 74: [(63, 65)],
             75: [(51, 4)], 76: [(69, 16)]}
RIDES = {71: [(72, y) for y in range(73, 78)]}
EVENT_CELLS = {74: [(73, 65), (63, 35), (63, 39)]}

# The streets the watchmen's lamps walk (src/rules/sim/rides_hazards.cpp): rows and
# columns of the town's hazards, and the lane the treasury's lamp runs down.
LAMP_ROWS = {71: [61], 72: [61], 73: [15, 50], 74: [15, 50], 75: [22], 76: [22]}
LAMP_COLUMNS = {71: [104], 72: [40], 73: [104], 74: [40], 75: [104], 76: [40]}

# Each quarter's houses: widths and depths of their plots, how often one is a shop,
# and how deep the gardens behind them reach.
QUARTERS = {
    71: dict(width=(5, 9), depth=(4, 6), shops=6, garden=6),   # the canal: boatmen and bargees
    72: dict(width=(7, 11), depth=(5, 7), shops=9, garden=9),  # round the town hall: the rich
    73: dict(width=(5, 9), depth=(4, 5), shops=3, garden=5, boxes=3),   # the market: shops and inns
    74: dict(width=(6, 10), depth=(4, 6), shops=2, garden=4, yards=True),  # the craftsmen's workshops
    75: dict(width=(5, 8), depth=(4, 6), shops=6, garden=7, boxes=3),   # the old quarter
    76: dict(width=(6, 10), depth=(4, 6), shops=4, garden=6),  # the gate road: inns and stables
}


def can_step(grid, x, y, d):
    nx, ny = x + STEP[d][0], y + STEP[d][1]
    if not (0 <= nx < COLS and 0 <= ny < ROWS):
        return None
    here, there = grid[y][x], grid[ny][nx]
    if here in EXIT[d] or there[0] in ENTRY[d] or there[0] in BLOCKED:
        return None
    return nx, ny


def reachable(grid, extra=()):
    """Cells reached from the map's edges, its warp doors and `extra` by ordinary steps."""
    start = list(extra)
    for y in range(ROWS):
        for x in range(COLS):
            c = grid[y][x]
            edge = x in (0, COLS - 1) or y in (0, ROWS - 1)
            if c == " " or (edge and c[0] not in ENTRY[0] and c[0] not in BLOCKED):
                start.append((x, y))
    seen = set(start)
    todo = deque(start)
    while todo:
        x, y = todo.popleft()
        if grid[y][x] == " " and (x, y) not in start:
            continue
        for d in range(4):
            n = can_step(grid, x, y, d)
            if n and n not in seen:
                seen.add(n)
                todo.append(n)
    return seen


def distance_field(seeds, passable=None):
    """Chebyshev distance from the seed cells over the whole map (or over passable)."""
    dist = [[99] * COLS for _ in range(ROWS)]
    todo = deque()
    for x, y in seeds:
        dist[y][x] = 0
        todo.append((x, y))
    while todo:
        x, y = todo.popleft()
        for dy in (-1, 0, 1):
            for dx in (-1, 0, 1):
                nx, ny = x + dx, y + dy
                if 0 <= nx < COLS and 0 <= ny < ROWS and dist[ny][nx] > dist[y][x] + 1:
                    if passable is None or passable(nx, ny):
                        dist[ny][nx] = dist[y][x] + 1
                        todo.append((nx, ny))
    return dist


def houses(grid):
    """The blocks of houses of a first map: the bounding boxes (rim included) of the "," cores."""
    seen, found = set(), []
    for y in range(ROWS):
        for x in range(COLS):
            if grid[y][x] != "," or (x, y) in seen:
                continue
            cells, todo = [], [(x, y)]
            seen.add((x, y))
            while todo:
                cx, cy = todo.pop()
                cells.append((cx, cy))
                for dx, dy in STEP:
                    n = (cx + dx, cy + dy)
                    if 0 <= n[0] < COLS and 0 <= n[1] < ROWS and n not in seen and grid[n[1]][n[0]] == ",":
                        seen.add(n)
                        todo.append(n)
            xs = [c[0] for c in cells]
            ys = [c[1] for c in cells]
            x0, y0, x1, y1 = min(xs) - 1, min(ys) - 1, max(xs) + 1, max(ys) + 1
            rim_ok = all(grid[yy][xx] == "3" for yy in range(y0, y1 + 1) for xx in range(x0, x1 + 1)
                         if xx in (x0, x1) or yy in (y0, y1))
            core_ok = len(cells) == (x1 - x0 - 1) * (y1 - y0 - 1)
            if rim_ok and core_ok and x0 > 0 and y0 > 0 and x1 < COLS - 1 and y1 < ROWS - 1:
                found.append((x0, y0, x1, y1))
    return found


def wall_letter(top, left, bottom, right):
    """The lower-case wall letter with exactly these closed sides."""
    table = {(1, 0, 0, 0): "a", (0, 1, 0, 0): "b", (0, 0, 1, 0): "c", (0, 0, 0, 1): "d",
             (1, 1, 0, 0): "e", (1, 0, 0, 1): "f", (1, 0, 1, 0): "g", (0, 1, 0, 1): "h",
             (0, 1, 1, 0): "i", (0, 0, 1, 1): "j", (1, 1, 0, 1): "k", (1, 1, 1, 0): "l",
             (0, 1, 1, 1): "m", (1, 0, 1, 1): "n"}
    return table.get((top, left, bottom, right), PLANKS)


class Town:
    def __init__(self, number, base):
        self.number = number
        self.base = base
        self.grid = [row[:] for row in base]
        self.keep = set()  # cells no building may touch
        self.used = {}  # cell -> what the plan made of it: street, square, house, piece, path
        self.seed = mix(number, 4242)
        self.quarter = QUARTERS[number]
        self.doors = []  # (x, y) of each house's door, for the name boards
        self.plots = []  # (x0, y0, x1, y1, shop) of each house
        self.points = 0  # points of the money boxes laid out here
        self.boxes = 0  # a few shopkeepers only have left their money box behind
        self.kitchen = set()  # the kitchen gardens' rows, where no tree grows

    def put(self, x, y, c):
        if (x, y) not in self.keep and 0 < x < COLS - 1 and 0 < y < ROWS - 1:
            self.grid[y][x] = c

    def open_ground(self, x, y):
        return self.base[y][x] in FLOOR_IN or self.base[y][x] in '"#' or (x, y) in self.old_houses

    def free(self, x, y):
        return (0 < x < COLS - 1 and 0 < y < ROWS - 1 and (x, y) not in self.keep
                and (x, y) not in self.used and self.open_ground(x, y))

    # --- what must stay -------------------------------------------------------
    def clear(self):
        """The first map's houses and trees give way to the plan; its walls stay."""
        self.old_houses = set()
        for x0, y0, x1, y1 in houses(self.base):
            for y in range(y0, y1 + 1):
                for x in range(x0, x1 + 1):
                    self.old_houses.add((x, y))
        self.mark_fixed()
        for x, y in self.old_houses:
            self.put(x, y, COBBLES)
        for y in range(ROWS):
            for x in range(COLS):
                inner = 0 < x < COLS - 1 and 0 < y < ROWS - 1
                if inner and (self.base[y][x] in '"#' or self.base[y][x] == "."):
                    self.put(x, y, COBBLES)

    def mark_fixed(self):
        fixed = []
        for y in range(ROWS):
            for x in range(COLS):
                c = self.base[y][x]
                edge = x in (0, COLS - 1) or y in (0, ROWS - 1)
                special = len(c) > 1 or c in FIXED_EXTRA or not (c in FLOOR_IN or c in '",#3')
                if edge or special or (c == "3" and (x, y) not in self.old_houses):
                    fixed.append((x, y))
        fixed += CREATURES.get(self.number, []) + RIDES.get(self.number, []) + EVENT_CELLS.get(self.number, [])
        self.fixed = fixed
        self.keep.update(fixed)
        # The cells one in from an open edge stay open ground: the edge links land there.
        for y in range(ROWS):
            for x in range(COLS):
                if (x in (0, COLS - 1) or y in (0, ROWS - 1)) and self.base[y][x] in FLOOR_IN:
                    for dy in (-1, 0, 1):
                        for dx in (-1, 0, 1):
                            if 0 <= x + dx < COLS and 0 <= y + dy < ROWS:
                                self.keep.add((x + dx, y + dy))
        # Signs, pickups, event cells and creatures need room round them.
        near = [(x, y) for (x, y) in fixed if not (self.base[y][x] in "3" or x in (0, COLS - 1) or y in (0, ROWS - 1))]
        self.d_fixed = distance_field(near)

    # --- streets and squares --------------------------------------------------
    def street(self, x0, y0, x1, y1, kind="street"):
        for y in range(max(1, y0), min(ROWS - 2, y1) + 1):
            for x in range(max(1, x0), min(COLS - 2, x1) + 1):
                if self.open_ground(x, y) and (x, y) not in self.used:
                    self.used[(x, y)] = kind
                    self.put(x, y, COBBLES)

    def lay_streets(self, lanes):
        """The old ways, widened to three cells; the lamps' streets; the map's lanes."""
        for y in range(ROWS):
            for x in range(COLS):
                if self.base[y][x] == ".":
                    self.street(x - 1, y - 1, x + 1, y + 1)
        for row in LAMP_ROWS[self.number]:
            self.street(1, row - 1, COLS - 2, row + 1)
        for col in LAMP_COLUMNS[self.number]:
            self.street(col - 1, 1, col + 1, ROWS - 2)
        for lane in lanes:
            if len(lane) == 4:
                self.street(*lane)
            else:
                self.bend(*lane)

    def bend(self, x0, y0, x1, y1, sway):
        """A lane that bends: it leaves and meets the straight line at its ends and
        swings up to `sway` cells off it between them (one arc, or an S when sway is
        given as a pair)."""
        across = x1 - x0 > y1 - y0
        length = (x1 - x0) if across else (y1 - y0)
        a, b = (sway, 0) if isinstance(sway, int) else sway
        for k in range(length + 1):
            t = k / max(1, length)
            off = round(a * math.sin(math.pi * t) + b * math.sin(2 * math.pi * t))
            if across:
                x, y = x0 + k, y0 + off
                self.street(x, y, x, y + (y1 - y0))
            else:
                x, y = x0 + off, y0 + k
                self.street(x, y, x + (x1 - x0), y)

    def square(self, cx, cy, radius, fountain=True):
        """A round square of flagstones, its rim worn, and a fountain off its middle."""
        for y in range(cy - radius - 1, cy + radius + 2):
            for x in range(cx - radius - 1, cx + radius + 2):
                if not (0 < x < COLS - 1 and 0 < y < ROWS - 1) or not self.open_ground(x, y):
                    continue
                if self.used.get((x, y)) in ("house", "piece"):
                    continue
                d = ((x - cx) ** 2 + (y - cy) ** 2) ** 0.5
                if d <= radius + 1.2:
                    self.used[(x, y)] = "square"
                    self.put(x, y, PAVING if d <= radius else WORN)
        if not fountain:
            return
        for fx, fy in sorted(((x, y) for y in range(cy - radius + 1, cy + radius) for x in range(cx - radius + 1, cx + radius)),
                             key=lambda c: (abs(c[0] - cx) + abs(c[1] - cy), c)):
            ring = [(fx + dx, fy + dy) for dy in (-1, 0, 1) for dx in (-1, 0, 1)]
            if all(self.grid[y][x] == PAVING and (x, y) not in self.keep and self.d_fixed[y][x] >= 2 for x, y in ring):
                self.put(fx, fy, FOUNTAIN)
                # Lime trees stand round the fountain where the square is wide enough for them.
                for dx, dy in ((-3, -3), (3, -3), (-3, 3), (3, 3)):
                    x, y = fx + dx, fy + dy
                    if radius >= 5 and self.grid[y][x] == PAVING and (x, y) not in self.keep and self.d_fixed[y][x] >= 2:
                        self.put(x, y, TREE)
                return

    def signs_squares(self):
        """A little paved square round each sign that stands in the open, so it reads as a place."""
        for (x, y) in self.fixed:
            if self.base[y][x][0] == "?" and self.used.get((x, y)) != "piece":
                for yy in range(y - 2, y + 3):
                    for xx in range(x - 2, x + 3):
                        if self.free(xx, yy) or self.used.get((xx, yy)) == "street":
                            d = max(abs(xx - x), abs(yy - y))
                            self.used[(xx, yy)] = "square"
                            self.put(xx, yy, PAVING if d <= 1 else WORN)

    def find_box(self, w, h, cx, cy, margin=1):
        """The free box of w x h cells nearest (cx, cy), or None."""
        best = None
        for y0 in range(2, ROWS - h - 2):
            for x0 in range(2, COLS - w - 2):
                d = abs(x0 + w // 2 - cx) + abs(y0 + h // 2 - cy)
                if best is not None and d >= best[0]:
                    continue
                if all(self.free(x, y) for y in range(y0 - margin, y0 + h + margin)
                       for x in range(x0 - margin, x0 + w + margin)):
                    best = (d, x0, y0)
        return None if best is None else best[1:]

    def claim(self, x0, y0, x1, y1, kind="piece"):
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                self.used.setdefault((x, y), kind)

    # --- houses ---------------------------------------------------------------
    def is_street(self, x, y):
        return self.used.get((x, y)) in ("street", "square")

    def plot_fits(self, x0, y0, x1, y1):
        if x0 < 2 or y0 < 2 or x1 > COLS - 3 or y1 > ROWS - 3:
            return False
        for y in range(y0 - 1, y1 + 2):
            for x in range(x0 - 1, x1 + 2):
                inside = x0 <= x <= x1 and y0 <= y <= y1
                role = self.used.get((x, y))
                if inside and (not self.free(x, y) or self.d_fixed[y][x] < 2):
                    return False
                if not inside and role in ("house", "piece", "path"):
                    return False  # a gap of one cell at least between two houses
        return True

    def facing(self, x0, y0, x1, y1):
        """How the plot meets a street: "front" (the street runs past its door), "side",
        "back", or None."""
        w = x1 - x0 + 1
        below = sum(self.is_street(x, y1 + 1) for x in range(x0, x1 + 1))
        if below >= w - 1:
            return "front"
        left = sum(self.is_street(x0 - 1, y) for y in range(y0, y1 + 1))
        right = sum(self.is_street(x1 + 1, y) for y in range(y0, y1 + 1))
        if max(left, right) >= y1 - y0:
            return "side"
        above = sum(self.is_street(x, y0 - 1) for x in range(x0, x1 + 1))
        if above >= w - 1:
            return "back"
        return None

    def door_path(self, door, y1):
        """The worn path from a door down to the street when one is near, else the
        door's step into the garden (the check after the house proves it is reached)."""
        path = []
        for y in range(y1 + 1, min(ROWS - 2, y1 + 7)):
            if self.is_street(door, y):
                return path
            if not self.free(door, y):
                break
            path.append((door, y))
        return path[:1] if path else None

    def line_streets(self):
        """Plots along every street, the ones the street runs past first."""
        q = self.quarter
        k = 0
        for want in ("front", "side", "back"):
            for y0 in range(2, ROWS - 4):
                x0 = 2
                while x0 < COLS - 6:
                    k += 1
                    w = q["width"][0] + mix(self.seed, x0, y0, 1) % (q["width"][1] - q["width"][0] + 1)
                    h = q["depth"][0] + mix(self.seed, x0, y0, 2) % (q["depth"][1] - q["depth"][0] + 1)
                    x1, y1 = x0 + w - 1, y0 + h - 1
                    if self.facing(x0, y0, x1, y1) == want and self.plot_fits(x0, y0, x1, y1) and self.build_house(k, x0, y0, x1, y1, want):
                        x0 = x1 + 2 + mix(self.seed, x0, y0, 3) % 3
                    else:
                        x0 += 1

    def build_house(self, k, x0, y0, x1, y1, want):
        """A house (or a shop) on the plot, kept only when nobody is shut in by it."""
        before = [row[:] for row in self.grid]
        w = x1 - x0 + 1
        door = x0 + 1 + mix(self.seed, k, 5) % (w - 2)
        path = [] if want == "front" else self.door_path(door, y1)
        if path is None:
            return False
        shop = w >= 6 and y1 - y0 >= 3 and mix(self.seed, k, 7) % self.quarter["shops"] == 0
        cells = [(x, y) for y in range(y0, y1 + 1) for x in range(x0, x1 + 1)]
        kind = mix(self.seed, k, 13) % 3
        for x, y in cells:
            self.grid[y][x] = self.house_cell(x, y, x0, y0, x1, y1, shop, kind)
        self.grid[y1][door] = DOORWAY if shop else DOOR
        for x, y in path:
            self.grid[y][x] = WORN
        box = None
        if shop and mix(self.seed, k, 11) % 2 == 0 and self.boxes < self.quarter.get("boxes", 4):
            self.boxes += 1
            box = (x1 - 1, y1 - 1) if self.quarter.get("yards") else (x1 - 1, y0 + 1)
            value = 10 * (1 + mix(self.seed, k, 12) % 3)
            self.grid[box[1]][box[0]] = "!%d" % value
        seen = reachable(self.grid, self.inner_seeds)
        if self.reach_cache - set(cells) - seen:
            self.grid = before
            return False
        self.reach_cache = seen
        for c in cells:
            self.used[c] = "house"
        for c in path:
            self.used[c] = "path"
        self.used[(door, y1 + 1)] = self.used.get((door, y1 + 1), "path")
        self.doors.append((door, y1))
        self.plots.append((x0, y0, x1, y1, shop))
        if box:
            self.points += value
        return True

    def house_cell(self, x, y, x0, y0, x1, y1, shop, kind):
        """What one cell of a house shows. Three kinds of house, so a street is no row of
        copies: clay tiles over plaster; clay tiles between stone gable walls; a thatched
        cottage inside its stone walls (thatch can be walked on, so the walls close it
        in). A shop is a timber room with a plank floor; a craftsman's workshop keeps a
        roof over its back half and opens its work floor to the street."""
        top, left, bottom, right = int(y == y0), int(x == x0), int(y == y1), int(x == x1)
        if shop and self.quarter.get("yards"):
            eaves = y0 + (y1 - y0) // 2
            if y < eaves:
                return THATCH if kind == 2 else ROOF
            return wall_letter(0, left, bottom, right)
        if shop:
            return wall_letter(top, left, bottom, right)
        if bottom:
            return FRONT
        if kind == 1 and (left or right):
            return MASONRY
        if kind == 2:
            return MASONRY if (left or right or top) else THATCH
        return ROOF

    # --- the ground -------------------------------------------------------------
    def dress_ground(self):
        """Gardens behind and beside the houses, greens and yards further off, the
        pavement along the streets."""
        house_cells = [c for c, role in self.used.items() if role == "house"]
        d_house = distance_field(house_cells)
        streets = [c for c, role in self.used.items() if role in ("street", "square")]
        d_street = distance_field(streets)
        s = self.seed
        reach = self.quarter["garden"]
        for y in range(1, ROWS - 1):
            for x in range(1, COLS - 1):
                if not self.free(x, y):
                    continue
                if d_street[y][x] <= 1 and not self.quarter.get("yards"):
                    self.grid[y][x] = COBBLES
                elif d_street[y][x] <= 1:
                    # The craftsmen's carts come and go: the ground along their streets is trodden sand.
                    self.grid[y][x] = WORN if noise(s + 13, x, y, 4) > 0.8 else SAND
                elif d_house[y][x] <= 2 and self.quarter.get("yards"):
                    # The craftsmen work in trodden yards behind their shops, timber stacked by the wall.
                    n = noise(s + 8, x, y, 4)
                    stack = d_house[y][x] == 2 and self.used.get((x, y + 2)) == "house" and n > 0.6
                    self.grid[y][x] = PLANKS if stack else (WORN if n > 0.86 else SAND)
                elif d_house[y][x] <= reach:
                    self.garden(x, y, d_house[y][x])
                else:
                    n = noise(s + 5, x, y, 8)
                    if self.quarter.get("yards"):
                        self.grid[y][x] = LAWN if n < 0.84 else SAND
                    else:
                        self.grid[y][x] = LAWN if n < 0.75 else WORN
        # Worn patches on the streets where the traffic is heaviest.
        for (x, y), role in self.used.items():
            if role == "street" and (x, y) not in self.keep and self.grid[y][x] == COBBLES:
                if noise(s + 6, x, y, 5) > 0.79:
                    self.grid[y][x] = WORN

    def garden(self, x, y, d):
        s = self.seed
        # Beds close behind the house in short rows, a lawn round them; lawn further off.
        # Here and there a kitchen garden: beds in rows across it, grass between them.
        # The plots are laid out in whole strips of six by four cells, so their rows end square.
        if d >= 2 and not self.quarter.get("yards") and noise(s + 12, x // 6 * 6, y // 4 * 4, 9) > 0.73:
            self.grid[y][x] = FLOWERS if y % 2 else LAWN
            self.kitchen.add((x, y))
            return
        behind = self.used.get((x, y + 2)) == "house" and self.used.get((x, y + 1)) != "house"
        if behind and 1 <= (x + mix(s, y // 6)) % 6 <= 3 and noise(s + 2, x, y, 6) > 0.4:
            self.grid[y][x] = FLOWERS
        else:
            self.grid[y][x] = LAWN

    def plant_trees(self):
        """Fruit trees in the gardens and on the greens, never two touching and never
        next to a street, so every way round them stays open."""
        s = self.seed
        for y in range(2, ROWS - 2):
            for x in range(2, COLS - 2):
                if (x, y) in self.keep or (x, y) in self.used or self.d_fixed[y][x] < 3 or (x, y) in self.kitchen:
                    continue
                ring = [self.grid[y + dy][x + dx] for dy in (-1, 0, 1) for dx in (-1, 0, 1)]
                if not all(c in (LAWN, FLOWERS) for c in ring):
                    continue
                if any(self.grid[y + dy][x + dx] == TREE for dy in (-2, -1, 0, 1, 2) for dx in (-2, -1, 0, 1, 2)):
                    continue
                if noise(s + 3, x, y, 7) > 0.5 and mix(s, x, y, 9) % 3 == 0:
                    self.grid[y][x] = TREE

    def stamps(self):
        """Shapes of 9 x 9 cells (three kinds or more) that stand more than three
        times apart on the map, in any of four turns: each a list of its places."""
        kind = [["0" if c == "6" else c for c in row] for row in self.grid]
        groups = {}
        for y in range(ROWS - 8):
            for x in range(COLS - 8):
                block = tuple(tuple(kind[y + j][x:x + 9]) for j in range(9))
                if len({c for row in block for c in row}) < 3:
                    continue
                turns = [block]
                for _ in range(3):
                    b = turns[-1]
                    turns.append(tuple(tuple(b[8 - i][j] for i in range(9)) for j in range(9)))
                groups.setdefault(min(turns), []).append((x, y))
        found = []
        for places in groups.values():
            apart = []
            for p in places:
                if all(abs(p[0] - q[0]) >= 9 or abs(p[1] - q[1]) >= 9 for q in apart):
                    apart.append(p)
            if len(apart) > 3:
                found.append(apart)
        return found

    def break_stamps(self):
        """Where a garden corner comes out the same too often, a tree or a bed in all
        but three of them makes each its own."""
        for _ in range(6):
            found = self.stamps()
            if not found:
                return
            for places in found:
                for k, (x0, y0) in enumerate(places[3:]):
                    spots = [(x, y) for y in range(y0 + 1, y0 + 8) for x in range(x0 + 1, x0 + 8)
                             if self.grid[y][x] == LAWN and (x, y) not in self.keep
                             and self.used.get((x, y), "garden") == "garden"]
                    if not spots:
                        continue
                    x, y = spots[mix(self.seed, x0, y0, k) % len(spots)]
                    ring = [self.grid[y + dy][x + dx] for dy in (-1, 0, 1) for dx in (-1, 0, 1)]
                    lone = not any(self.grid[y + dy][x + dx] == TREE for dy in (-2, -1, 0, 1, 2) for dx in (-2, -1, 0, 1, 2)
                                   if 0 <= y + dy < ROWS and 0 <= x + dx < COLS)
                    ok_tree = all(c in (LAWN, FLOWERS) for c in ring) and lone and self.d_fixed[y][x] >= 3
                    self.grid[y][x] = TREE if ok_tree else FLOWERS
        sys.exit("map %d: shapes still repeat: %s" % (self.number, self.stamps()[:1]))

    def name_board(self, cx, cy, text):
        """A board beside the door of the house nearest (cx, cy), read from the street."""
        for dx, dy in sorted(self.doors, key=lambda d: (abs(d[0] - cx) + abs(d[1] - cy), d)):
            for x in (dx - 1, dx + 1):
                if self.grid[dy][x] == FRONT and self.grid[dy + 1][x][0] not in '?!"' and self.grid[dy + 1][x] not in (ROOF, FRONT) \
                        and self.grid[dy + 1][x][0] not in ENTRY[1]:
                    self.grid[dy][x] = "?" + text
                    return
        sys.exit("map %d: no house front for the board near (%d, %d)" % (self.number, cx, cy))

    def write(self):
        write_map(os.path.join(ROOT, "data", "hia%s.tvm" % STEMS[self.number - FIRST_MAP]), self.grid)

    def check(self):
        before = reachable(self.base)
        after = reachable(self.grid)
        lost = [(x, y) for (x, y) in before if (x, y) not in after and self.grid[y][x] in FLOOR_IN | {DOORWAY}]
        if lost:
            sys.exit("map %d: cells cut off, e.g. %s" % (self.number, lost[:5]))
        for (x, y) in self.fixed:
            if self.grid[y][x] != self.base[y][x]:
                sys.exit("map %d: fixed cell (%d, %d) changed" % (self.number, x, y))


def build(number):
    stem = STEMS[number - FIRST_MAP]
    base = read_map(os.path.join(HERE, "town_base", "hia%s.base" % stem))
    town = Town(number, base)
    town.clear()
    plan = PLANS[number]
    town.lay_streets(plan["lanes"])
    town.inner_seeds = plan.get("seeds", [])
    plan["pieces"](town)
    town.signs_squares()
    town.reach_cache = reachable(town.grid, town.inner_seeds)
    town.line_streets()
    if "after" in plan:
        plan["after"](town)
    town.dress_ground()
    town.plant_trees()
    town.break_stamps()
    town.name_board(*NAME_BOARDS[number])
    town.check()
    town.write()
    return town


# --- the set pieces of each map ----------------------------------------------------

def brick_ring(town, x0, y0, w, h, inside, doorway=None):
    """A ring of brick walls (the upper-case wall letters) round `inside`; with a
    doorway, an open door in the south wall, so the ring is a room."""
    letters = {(1, 1, 0, 0): "E", (1, 0, 0, 1): "F", (0, 1, 1, 0): "I", (0, 0, 1, 1): "J",
               (1, 0, 0, 0): "A", (0, 1, 0, 0): "B", (0, 0, 1, 0): "C", (0, 0, 0, 1): "D"}
    for y in range(y0, y0 + h):
        for x in range(x0, x0 + w):
            key = (int(y == y0), int(x == x0), int(y == y0 + h - 1), int(x == x0 + w - 1))
            town.put(x, y, letters.get(key, inside))
    if doorway is not None:
        town.put(doorway, y0 + h - 1, DOORWAY)
    town.claim(x0, y0, x0 + w - 1, y0 + h - 1)
    if doorway is not None:
        town.used[(doorway, y0 + h)] = "path"


def pave(town, x0, y0, x1, y1, c=PAVING):
    for y in range(y0, y1 + 1):
        for x in range(x0, x1 + 1):
            if town.free(x, y) or town.used.get((x, y)) == "street":
                town.put(x, y, c)
                town.used[(x, y)] = "square"


def canal(town):
    """The canal's quays: its banks wander a cell in and out along the way, with a
    basin by the ferry and a paved walk on both sides."""
    s = town.seed
    for x in range(1, COLS - 1):
        for y in (73, 77):
            if town.base[y][x] != "0":
                continue
            widen = noise(s + 7, x, y, 9) > 0.45 or abs(x - 72) <= 8
            town.put(x, y, WATER if widen else PAVING)
            town.used[(x, y)] = "piece" if widen else "square"
        for y in (72, 78):
            if town.free(x, y) or town.used.get((x, y)) == "street":
                town.put(x, y, PAVING)
                town.used[(x, y)] = "square"
    # The ferry's landings: a worn stair of flagstones down to the boat on each side.
    pave(town, 69, 70, 75, 71, WORN)
    pave(town, 69, 79, 75, 80, WORN)


def bell_tower(town):
    box = town.find_box(7, 7, 50, 22)
    x0, y0 = box
    brick_ring(town, x0, y0, 7, 7, PLANKS, doorway=x0 + 3)
    town.put(x0 + 3, y0 + 3, "?The bell tower. Its bell has rung the hours of Hiacojira for three hundred years.")
    pave(town, x0 - 1, y0 + 7, x0 + 7, y0 + 8)
    town.square(61, 31, 4)  # the bell tower square
    canal(town)
    # A boatman's store on the quay with the day's takings.
    brick_ring(town, 86, 67, 7, 4, PLANKS, doorway=89)
    town.put(91, 68, "!30")
    town.points += 30
    warehouses(town)


def warehouses(town):
    """Warehouses along both quays, their doors open to the water, each its own length."""
    widths = [11, 8, 13, 9, 10, 7, 12]
    k = 0
    for y0, north_door in ((64, False), (80, True)):
        x = 3
        while x < COLS - 10:
            w = widths[(k + x) % len(widths)]
            h = 6
            cells = [(cx, cy) for cy in range(y0 - 1, y0 + h + 1) for cx in range(x - 1, x + w + 1)]
            if not all(town.free(cx, cy) and town.d_fixed[cy][cx] >= 2 for cx, cy in cells):
                x += 1
                continue
            door = x + 2 + mix(town.seed, x, y0) % (w - 4)
            brick_ring(town, x, y0, w, h, PLANKS, doorway=None)
            dy = y0 if north_door else y0 + h - 1
            town.put(door, dy, DOORWAY)
            step = y0 - 1 if north_door else y0 + h
            for py in (range(step, 70, -1) if north_door else range(step, 72)):
                if town.free(door, py):
                    town.put(door, py, WORN)
                    town.used[(door, py)] = "path"
            k += 1
            x += w + 2 + k % 3


def wall_gardens(town, upper, fill):
    """A wall round the ground behind each house that has room for one, with a gate
    in it: upper-case letters for brick, lower-case for timber."""
    for n, (x0, y0, x1, y1, shop) in enumerate(town.plots):
        for depth in (6, 5, 4, 3):
            gx0, gx1, gy0, gy1 = x0 - 1, x1 + 1, y0 - depth, y0 - 1
            cells = [(x, y) for y in range(gy0, gy1 + 1) for x in range(gx0, gx1 + 1)]
            if gy0 < 2 or not all(town.free(x, y) and town.d_fixed[y][x] >= 2 for x, y in cells):
                continue
            if any(town.used.get((x, gy0 - 1)) in ("house", "piece", "garden") for x in range(gx0, gx1 + 1)):
                continue
            before = [row[:] for row in town.grid]
            gate = gx0 + 2 + mix(town.seed, n, 21) % (gx1 - gx0 - 3)
            for x, y in cells:
                top = int(y == gy0 and x != gate)
                left, right = int(x == gx0), int(x == gx1)
                bottom = int(y == gy1 and x in (gx0, gx1))
                letter = wall_letter(top, left, bottom, right)
                town.grid[y][x] = fill(town, x, y, gx0, gy0, gx1, gy1, n) if letter == PLANKS else (
                    letter.upper() if upper else letter)
            seen = reachable(town.grid, town.inner_seeds)
            inside = [(x, y) for x, y in cells if town.grid[y][x][0] not in '"']
            if town.reach_cache - set(cells) - seen or not all(c in seen for c in inside):
                town.grid = before
                continue
            town.reach_cache = seen
            for c in cells:
                town.used[c] = "garden"
            break


def rich_garden(town, x, y, gx0, gy0, gx1, gy1, n):
    """Beds along the walls, a lawn, a tree in the middle of the larger gardens."""
    mid = ((gx0 + gx1) // 2 + mix(town.seed, n, 22) % 2, (gy0 + gy1) // 2)
    if (x, y) == mid and gx1 - gx0 >= 8 and gy1 - gy0 >= 4:
        return TREE
    if y == gy1 or (y == gy0 + 1 and mix(town.seed, n, 23) % 2):
        return FLOWERS if (x + n) % 4 else LAWN
    return LAWN


def craft_yard(town, x, y, gx0, gy0, gx1, gy1, n):
    """Packed sand, trodden bare by the gate, timber stacked along the back fence."""
    if y == gy0 + 1 and (x - gx0 + n) % 5 < 3:
        return PLANKS
    return WORN if noise(town.seed + 9, x, y, 3) > 0.86 else SAND


def paddock(town, x, y, gx0, gy0, gx1, gy1, n):
    """The inns' paddocks: grazed grass, trodden bare by the gate."""
    return WORN if noise(town.seed + 10, x, y, 4) > 0.6 or y == gy0 + 1 else LAWN


def paddocks(town):
    wall_gardens(town, False, paddock)
    park(town, 25, 15, 22, 76, "The inn's paddock. Travellers' horses graze here while their riders rest.", 0,
         fenced=True)


def park(town, w, h, cx, cy, sign, points, cloister=False, fenced=False):
    """A walled park on the ground the houses left: a gate in each wall, paths
    crossing at a fountain, beds and trees in its four quarters. A cloister has its
    gates north and south only and a walk round the inside of its wall instead; a
    fenced one is a paddock of timber rails, grazed grass and a few old trees."""
    box = town.find_box(w, h, cx, cy, margin=1)
    if box is None:
        sys.exit("map %d: no room for the park near (%d, %d)" % (town.number, cx, cy))
    x0, y0 = box
    x1, y1 = x0 + w - 1, y0 + h - 1
    mx, my = (x0 + x1) // 2, (y0 + y1) // 2
    before = [row[:] for row in town.grid]
    for y in range(y0, y1 + 1):
        for x in range(x0, x1 + 1):
            gate = x == mx or (y == my and not cloister)
            top, bottom = int(y == y0 and not gate), int(y == y1 and not gate)
            left, right = int(x == x0 and not gate), int(x == x1 and not gate)
            letter = wall_letter(top, left, bottom, right)
            if letter != PLANKS:
                town.grid[y][x] = letter if fenced else letter.upper()
            elif fenced:
                worn = noise(town.seed + 11, x, y, 3) > 0.86 or (abs(x - mx) <= 1 and y <= y0 + 2)
                town.grid[y][x] = WORN if worn else LAWN
            elif cloister and (x in (x0 + 1, x1 - 1) or y in (y0 + 1, y1 - 1) or (x == mx and y in (y0, y1))):
                town.grid[y][x] = PAVING
            elif cloister:
                town.grid[y][x] = FLOWERS if x in (x0 + 2, x1 - 2) and (y - y0) % 3 else LAWN
            elif abs(x - mx) <= 1 or abs(y - my) <= 1:
                town.grid[y][x] = WORN if x in (x0, x1) or y in (y0, y1) else PAVING
            else:
                # Each quarter: a lawn with a bed along its inner corner and a tree
                # further in, no two quarters alike.
                qx, qy = int(x > mx), int(y > my)
                ix, iy = abs(x - mx), abs(y - my)
                bed = (ix == 2 and iy <= 2 + (qx + 2 * qy) % 3) or (iy == 2 and ix <= 3 + (qx * 2 + qy) % 3)
                town.grid[y][x] = FLOWERS if bed else LAWN
    if not fenced:
        for dx, dy in STEP:
            town.grid[my + dy][mx + dx] = FLOWERS
        town.grid[my][mx] = FOUNTAIN
    for qx, qy in ((-1, -1), (1, -1), (-1, 1), (1, 1)):
        x = mx + qx * (w // 4 + (qx + qy + 2) % 2)
        y = my + qy * (h // 4 + (qx > 0))
        if town.grid[y][x] == LAWN:
            town.grid[y][x] = TREE
    town.grid[my - 2][mx - 2] = "?" + sign
    if points:
        town.grid[y0 + 1][x1 - 1] = "!%d" % points
        town.points += points
    seen = reachable(town.grid, town.inner_seeds)
    cells = {(x, y) for y in range(y0, y1 + 1) for x in range(x0, x1 + 1)}
    if town.reach_cache - cells - seen or (x1 - 1, y0 + 1) not in seen:
        sys.exit("map %d: the park would shut a way" % town.number)
    town.reach_cache = seen
    town.claim(x0, y0, x1, y1)


def walled_gardens(town):
    wall_gardens(town, True, rich_garden)
    park(town, 23, 15, 92, 80, "The mayor's garden. Its gates stand open to the whole town by day.", 20)


def fenced_yards(town):
    wall_gardens(town, False, craft_yard)


def fountain_court(town, cx, cy):
    """A paved court with a fountain in a ring of flowers, near (cx, cy)."""
    x0, y0 = town.find_box(5, 5, cx, cy, margin=0)
    pave(town, x0, y0, x0 + 4, y0 + 4)
    town.put(x0 + 2, y0 + 2, FOUNTAIN)
    for dx, dy in STEP:
        town.put(x0 + 2 + dx, y0 + 2 + dy, FLOWERS)


def town_hall(town):
    for y in range(70, 85):
        for x in range(4, 23):
            if town.base[y][x] in FLOOR_IN:
                town.put(x, y, PLANKS)
            town.used[(x, y)] = "piece"
    town.claim(3, 69, 23, 85)
    fountain_court(town, 31, 80)  # the hall's forecourt by the archives' door
    town.square(80, 30, 5)  # the square of the rich houses
    town.square(20, 30, 4)


def stall_row(town, x0, x1, y):
    """Stalls facing each other across an aisle: awnings open to the south on row y,
    the aisle below, awnings open to the north under it."""
    for x in range(x0, x1 + 1):
        town.put(x, y, STALL_SOUTH)
        town.put(x, y + 1, WORN)
        town.put(x, y + 2, STALL_NORTH)


def market(town):
    """The market square: two lanes of stalls of uneven length either side of a
    fountain, the passages between them left open."""
    w, h = 24, 15
    x0, y0 = town.find_box(w, h, 45, 27)
    pave(town, x0, y0, x0 + w - 1, y0 + h - 1)
    for y in range(y0, y0 + h):
        for x in range(x0, x0 + w):
            if x in (x0, x0 + w - 1) or y in (y0, y0 + h - 1):
                town.put(x, y, WORN)
    stall_row(town, x0 + 2, x0 + 10, y0 + 2)
    stall_row(town, x0 + 14, x0 + 20, y0 + 2)
    stall_row(town, x0 + 3, x0 + 8, y0 + 10)
    stall_row(town, x0 + 12, x0 + 21, y0 + 10)
    cx, cy = x0 + 12, y0 + 7
    town.put(cx, cy, FOUNTAIN)
    for dx, dy in STEP:
        town.put(cx + dx, cy + dy, FLOWERS)
    town.put(x0 + 2, y0 + 7, TREE)
    town.put(x0 + w - 3, y0 + 7, TREE)
    town.claim(x0, y0, x0 + w - 1, y0 + h - 1)
    town.put(x0 + 5, y0 + 7, "?The market of Hiacojira: fruit, cloth, and all the town's news.")
    # A coin a stallholder dropped in the crush of the aisle.
    town.put(x0 + 18, y0 + 11, "!20")
    town.points += 20


def gate_tower(town, x0, y0):
    """A stone tower with a roof, three cells square, where the ground is free."""
    cells = [(x, y) for y in range(y0, y0 + 3) for x in range(x0, x0 + 3)]
    if all((x, y) not in town.keep and (town.base[y][x] in FLOOR_IN or town.base[y][x] == MASONRY) for x, y in cells):
        for x, y in cells:
            town.put(x, y, ROOF if (x, y) == (x0 + 1, y0 + 1) else MASONRY)
            town.used[(x, y)] = "piece"


def market_and_gate(town):
    market(town)
    town.square(35, 66, 5)  # the town square, where the gate from the grassland opens
    # The shrine of the lamps stands in a paved court.
    pave(town, 56, 35, 65, 41)
    # The east gate's towers stand on the town wall either side of its bars.
    gate_tower(town, 99, 51)
    gate_tower(town, 99, 62)


def workshops(town):
    for y in range(34, 39):
        for x in range(60, 69):
            if town.base[y][x] in FLOOR_IN:
                town.put(x, y, PLANKS)  # the hall the stone unseals
            town.used[(x, y)] = "piece"
    town.claim(59, 33, 69, 39)
    # The archivist's stone stands in a yard of its own.
    pave(town, 17, 42, 24, 47)
    # The boulder pen, clear of building.
    town.claim(58, 60, 68, 70)
    town.square(32, 77, 5)  # the craftsmen's square, where the carts load


def treasury(town):
    # Brick walls with no door: every side of the ring is walled outwards, so only
    # the badge gets in. Inside, the vault's flagstones and the town's chests.
    brick_ring(town, 20, 45, 11, 11, PAVING)
    for x, y in ((22, 47), (28, 47), (22, 53), (28, 53)):
        town.put(x, y, "!100")  # the town's chests, left since the war
    pave(town, 31, 44, 35, 56)  # the treasury's forecourt, where its sign stands
    town.square(70, 70, 5)


def old_quarter(town):
    park(town, 19, 13, 60, 40, "The old cloister garden. The monks kept it long before the town had walls.", 20,
         cloister=True)


def gatehouse(town):
    """Two stone towers flank the gate to the farms, the toll house's yard before them."""
    gate_tower(town, 100, 16)
    gate_tower(town, 100, 22)
    town.claim(63, 10, 75, 22)  # the creature's pen
    town.square(30, 60, 5)


# One house on each map says whose it is, and what its owner knows.
NAME_BOARDS = {
    71: (72, 68, "The ferryman's house. His ferry crosses the canal to the bell tower square."),
    72: (30, 66, "The clerk's house. The clerk left the Administration Badge in the archives."),
    73: (90, 42, "The lamplighter's house. A red lamp keeps the east gate shut; a blue one opens it."),
    74: (22, 50, "The archivist's house. His stone opens the ways he walled up long ago."),
    75: (38, 50, "The treasurer's house. The treasury has had no door since the war."),
    76: (95, 28, "The toll house. Beyond the gate the road runs on to Contraband Farms."),
}

# Each map's lanes (x0, y0, x1, y1, inclusive) besides its old ways and the lamps'
# streets, the set pieces, and cells reached only by ride that the check starts from.
PLANS = {
    71: dict(lanes=[(28, 1, 30, 71), (1, 12, 118, 13, 4), (1, 40, 118, 41, (2, 4)), (60, 32, 62, 60),
                        (80, 1, 82, 39, -4)],
             pieces=bell_tower),
    72: dict(lanes=[(1, 20, 118, 21, 5), (60, 1, 62, 55, (0, 4)), (90, 1, 91, 55), (1, 40, 39, 41),
                        (15, 1, 16, 39, -3)],
             pieces=town_hall, after=walled_gardens),
    73: dict(lanes=[(1, 30, 27, 31), (70, 1, 71, 49, 4), (33, 40, 99, 40), (1, 80, 99, 81, (-3, 3))],
             pieces=market_and_gate),
    74: dict(lanes=[(1, 30, 118, 31, (4, -3)), (80, 1, 81, 55, -4), (20, 66, 21, 88), (100, 1, 101, 55)],
             pieces=workshops, after=fenced_yards),
    75: dict(lanes=[(1, 68, 118, 69, (-4, 3)), (80, 1, 81, 48, 4), (20, 1, 21, 44), (80, 52, 81, 88)],
             pieces=treasury, after=old_quarter),
    76: dict(lanes=[(1, 50, 118, 51, 5), (70, 23, 71, 88, (0, -4)), (20, 1, 21, 49), (100, 52, 101, 88)],
             pieces=gatehouse, after=paddocks),
}


def main():
    for number in range(FIRST_MAP, FIRST_MAP + len(STEMS)):
        town = build(number)
        print("map %d: %d houses, %d points in money boxes" % (number, len(town.doors), town.points))


if __name__ == "__main__":
    main()
