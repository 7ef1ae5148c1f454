#!/usr/bin/env python3
"""Builds the maps of Hiacojira Town (data/hiaA.tvm .. data/hiaF.tvm).

Run from the repository root:  python3 tools/world/maps/town.py
It reads the town's first maps (tools/world/maps/town_base/hia?.base: the streets,
the canal, the gates, the archives, the treasury and every cell the game's tables
fix) and writes the six map files, the same bytes on every run.

What it does, and why it is safe:
- Each block of houses (a rim of "3" round a core of ",") becomes a house seen from
  above: a tiled roof (",") over a front of plaster and windows ("5", which can only
  be entered from the roof above it, so it is solid in practice) with a closed door
  ("+") where the street runs past. Some houses become shops the player can walk
  into: timber walls ("a" .. "n"), a plank floor and an open doorway ("-").
- The open ground becomes streets of cobbles ("0") along the ways, paved squares
  ("&" with worn edges "7") round the signs and the set pieces, and gardens: lawns
  ("~"), flower beds ("$") in rows and fruit trees in orchard rows. Trees stand
  only where the ground around them stays open, and a check after every map proves
  that each cell the player could reach before can still be reached.
- Set pieces: the bell tower, its square and the canal's stone quays (map 71),
  the archives' plank floor and their fountain court (72), the market, the town
  square and the towers of the east gate (73), the archivist's hall (74), the
  brick treasury with its chests (75) and the gate towers of the road out (76);
  fountains stand in the larger squares, and one house on each map has a name
  board by its door.
Every sign, pickup, door, event cell, switch, gate, hole, ride lane and creature
cell stays where it is. Python 3 standard library only.
"""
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
DOOR = "+"
DOORWAY = "-"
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
FLOOR_IN = set("0.6479=~$&%")  # base cells that are open ground to dress
FIXED_EXTRA = set("1;")  # boulders of the pens and the canal's holes stay as they are

# Creature cells (src/rules/world/creature_placement.cpp), ride lanes (src/rules/sim/ride_paths.cpp)
# and the event cells' targets (src/rules/sim/map_events.cpp), kept clear of decoration.
CREATURES = {71: [(72, 63)], 72: [(8, 73), (18, 80)], 73: [(72, 67)], 74: [(63, 65)],
             75: [(51, 4)], 76: [(69, 16)]}
RIDES = {71: [(72, y) for y in range(73, 78)]}
EVENT_CELLS = {74: [(73, 65), (63, 35), (63, 39)]}


def can_step(grid, x, y, d):
    nx, ny = x + STEP[d][0], y + STEP[d][1]
    if not (0 <= nx < COLS and 0 <= ny < ROWS):
        return None
    here, there = grid[y][x], grid[ny][nx]
    if here in EXIT[d] or there[0] in ENTRY[d] or there[0] in BLOCKED:
        return None
    return nx, ny


def reachable(grid):
    """Cells reached from the map's edges and warp doors by ordinary steps."""
    start = []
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
    """The blocks of houses: the bounding boxes (rim included) of the "," cores."""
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
        self.keep = set()  # cells no decoration may touch
        self.seed = mix(number, 4242)

    def put(self, x, y, c):
        if (x, y) not in self.keep and 0 < x < COLS - 1 and 0 < y < ROWS - 1:
            self.grid[y][x] = c

    def open_ground(self, x, y):
        return self.base[y][x] in FLOOR_IN or self.base[y][x] in '"#'

    # --- what must stay -------------------------------------------------------
    def mark_fixed(self):
        fixed = []
        for y in range(ROWS):
            for x in range(COLS):
                c = self.base[y][x]
                edge = x in (0, COLS - 1) or y in (0, ROWS - 1)
                special = len(c) > 1 or c in FIXED_EXTRA or not (c in FLOOR_IN or c in '",#3')
                if edge or special:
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
        self.d_fixed = distance_field(fixed)
        paths = [(x, y) for y in range(ROWS) for x in range(COLS) if self.base[y][x] == "."]
        self.d_path = distance_field(paths)

    # --- houses ---------------------------------------------------------------
    def build_houses(self):
        self.house_boxes = houses(self.base)
        self.doors = []  # (x, y) of each house's door, for the name boards
        for k, (x0, y0, x1, y1) in enumerate(self.house_boxes):
            w, h = x1 - x0 + 1, y1 - y0 + 1
            below_open = [x for x in range(x0 + 1, x1) if self.open_ground(x, y1 + 1)]
            shop = w >= 6 and h >= 4 and below_open and mix(self.seed, k, 7) % 5 == 0
            if shop:
                self.shop(k, x0, y0, x1, y1, below_open)
            else:
                self.house(k, x0, y0, x1, y1, below_open)

    def house(self, k, x0, y0, x1, y1, below_open):
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                self.put(x, y, FRONT if y == y1 else ROOF)
        if below_open:
            mid = (x0 + x1) // 2
            door = min(below_open, key=lambda x: (abs(x - mid), x))
            self.put(door, y1, DOOR)
            self.keep.add((door, y1 + 1))
            self.doors.append((door, y1))

    def shop(self, k, x0, y0, x1, y1, below_open):
        mid = (x0 + x1) // 2
        door = min(below_open, key=lambda x: (abs(x - mid), x))
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                c = wall_letter(int(y == y0), int(x == x0), int(y == y1), int(x == x1))
                self.put(x, y, c)
        self.put(door, y1, DOORWAY)
        self.keep.add((door, y1 + 1))
        # Now and then the shopkeeper has left a money box behind the counter.
        if mix(self.seed, k, 11) % 2 == 0:
            self.put(x1 - 1, y0 + 1, "!%d" % (10 * (1 + mix(self.seed, k, 12) % 5)))

    # --- the ground -------------------------------------------------------------
    def dress_ground(self):
        house_cells = [(x, y) for (x0, y0, x1, y1) in self.house_boxes
                       for y in range(y0, y1 + 1) for x in range(x0, x1 + 1)]
        d_house = distance_field(house_cells)
        signs = [(x, y) for y in range(ROWS) for x in range(COLS)
                 if self.base[y][x][0] in "?\x13U" or self.base[y][x] == " "]
        d_sign = distance_field(signs)
        s = self.seed
        for y in range(1, ROWS - 1):
            for x in range(1, COLS - 1):
                if (x, y) in self.keep or not self.open_ground(x, y):
                    continue
                if self.base[y][x] != "." and self.grid[y][x] not in FLOOR_IN and self.grid[y][x] not in '"#':
                    continue
                if d_sign[y][x] <= 3:
                    self.grid[y][x] = PAVING if d_sign[y][x] <= 2 else WORN
                    continue
                if self.d_path[y][x] <= 1 or d_house[y][x] <= 1:
                    self.grid[y][x] = COBBLES
                    continue
                n = noise(s, x, y, 11)
                if n < 0.42:
                    self.garden(x, y)
                elif n < 0.84:
                    grain = noise(s + 1, x, y, 4)
                    self.grid[y][x] = WORN if grain > 0.72 else COBBLES
                else:
                    # A small square where the yards open out, its edge worn.
                    self.grid[y][x] = WORN if n < 0.87 else PAVING

    def garden(self, x, y):
        s = self.seed
        # Short beds in rows, a lawn path round each.
        if y % 3 == 0 and 1 <= (x + 2 * (y // 3)) % 7 <= 4 and noise(s + 2, x, y, 6) > 0.35:
            self.grid[y][x] = FLOWERS
        else:
            self.grid[y][x] = LAWN

    def plant_trees(self):
        """Orchards in the gardens: fruit trees in rows between the beds, three cells
        apart, so no two touch and every way round them stays open."""
        s = self.seed
        for y in range(2, ROWS - 2):
            for x in range(2, COLS - 2):
                if (x, y) in self.keep or self.d_fixed[y][x] < 3 or self.d_path[y][x] < 3:
                    continue
                ring = [self.grid[y + dy][x + dx] for dy in (-1, 0, 1) for dx in (-1, 0, 1)]
                if not all(c in (LAWN, FLOWERS) for c in ring):
                    continue
                if noise(s + 3, x, y, 9) > 0.45 and x % 3 == 0 and y % 3 == 1:
                    self.grid[y][x] = TREE

    # --- set pieces -------------------------------------------------------------
    def open_box(self, x0, y0, x1, y1, margin=1):
        for y in range(y0 - margin, y1 + margin + 1):
            for x in range(x0 - margin, x1 + margin + 1):
                if not (0 < x < COLS - 1 and 0 < y < ROWS - 1):
                    return False
                if (x, y) in self.keep or not self.open_ground(x, y) or self.base[y][x] == ".":
                    return False
        return True

    def fountains(self):
        """A fountain in the paved squares big enough to walk round it, two at most."""
        placed = []
        for y in range(3, ROWS - 3):
            for x in range(3, COLS - 3):
                if len(placed) == 2 or any(abs(x - px) < 40 and abs(y - py) < 30 for px, py in placed):
                    continue
                ring = [self.grid[y + dy][x + dx] for dy in range(-2, 3) for dx in range(-2, 3)]
                if all(c == PAVING for c in ring) and self.d_fixed[y][x] >= 3:
                    self.grid[y][x] = FOUNTAIN
                    for dx, dy in STEP:
                        self.grid[y + dy][x + dx] = FLOWERS
                    placed.append((x, y))

    def market(self, x0, y0, stalls):
        """Two rows of stalls facing each other across a worn aisle, paved round."""
        for x in range(x0 - 1, x0 + stalls + 1):
            for y in range(y0 - 1, y0 + 4):
                self.put(x, y, PAVING)
        for k in range(stalls):
            self.put(x0 + k, y0, STALL_SOUTH)
            self.put(x0 + k, y0 + 1, WORN)
            self.put(x0 + k, y0 + 2, STALL_NORTH)

    def find_box(self, w, h, cx, cy):
        """The open box of w x h cells nearest (cx, cy), or None."""
        best = None
        for y0 in range(2, ROWS - h - 2):
            for x0 in range(2, COLS - w - 2):
                d = abs(x0 + w // 2 - cx) + abs(y0 + h // 2 - cy)
                if (best is None or d < best[0]) and self.open_box(x0, y0, x0 + w - 1, y0 + h - 1):
                    best = (d, x0, y0)
        return None if best is None else best[1:]

    def floor_of(self, x0, y0, x1, y1, c):
        """Lays a floor inside a room of the first maps, leaving fixed cells alone."""
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                if self.base[y][x] in FLOOR_IN:
                    self.put(x, y, c)

    def brick_ring(self, x0, y0, w, h, inside, doorway=None):
        """A ring of brick walls (the upper-case wall letters) round `inside`; with a
        doorway, an open door in the south wall, so the ring is a room."""
        letters = {(1, 1, 0, 0): "E", (1, 0, 0, 1): "F", (0, 1, 1, 0): "I", (0, 0, 1, 1): "J",
                   (1, 0, 0, 0): "A", (0, 1, 0, 0): "B", (0, 0, 1, 0): "C", (0, 0, 0, 1): "D"}
        for y in range(y0, y0 + h):
            for x in range(x0, x0 + w):
                key = (int(y == y0), int(x == x0), int(y == y0 + h - 1), int(x == x0 + w - 1))
                self.put(x, y, letters.get(key, inside))
        if doorway is not None:
            self.put(doorway, y0 + h - 1, DOORWAY)
            self.keep.add((doorway, y0 + h))

    def tower(self, x0, y0, size, sign):
        """The bell tower: a brick room with a plank floor, a door to the south and
        the story of the bell on a sign inside."""
        self.brick_ring(x0, y0, size, size, PLANKS, doorway=x0 + size // 2)
        self.put(x0 + size // 2, y0 + size // 2, "?" + sign)

    def pave_round(self, x0, y0, w, h):
        for y in range(y0 - 1, y0 + h + 1):
            for x in range(x0 - 1, x0 + w + 1):
                if not (x0 <= x < x0 + w and y0 <= y < y0 + h) and self.open_ground(x, y):
                    self.put(x, y, PAVING)

    def name_board(self, cx, cy, text):
        """A board beside the door of the house nearest (cx, cy), read from the street."""
        for dx, dy in sorted(self.doors, key=lambda d: (abs(d[0] - cx) + abs(d[1] - cy), d)):
            for x in (dx - 1, dx + 1):
                if self.grid[dy][x] == FRONT and self.open_ground(x, dy + 1) and self.grid[dy + 1][x][0] not in "?!":
                    self.put(x, dy, "?" + text)
                    return
        sys.exit("map %d: no house front for the board near (%d, %d)" % (self.number, cx, cy))

    def write(self):
        write_map(os.path.join(ROOT, "data", "hia%s.tvm" % STEMS[self.number - FIRST_MAP]), self.grid)

    def check(self):
        before = reachable(self.base)
        after = reachable(self.grid)
        # A ring of walls may stand apart on purpose (a tower); open floor may not.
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
    town.mark_fixed()
    town.build_houses()
    town.dress_ground()
    town.plant_trees()
    town.fountains()
    SET_PIECES.get(number, lambda t: None)(town)
    town.name_board(*NAME_BOARDS[number])
    town.check()
    town.write()


def big_square(town, cx, cy, radius):
    """A round square of flagstones, its rim worn, and a fountain off its middle."""
    for y in range(cy - radius - 1, cy + radius + 2):
        for x in range(cx - radius - 1, cx + radius + 2):
            if not (0 < x < COLS - 1 and 0 < y < ROWS - 1) or not town.open_ground(x, y):
                continue
            if town.grid[y][x] not in FLOOR_IN | {TREE}:
                continue
            d = ((x - cx) ** 2 + (y - cy) ** 2) ** 0.5
            if d <= radius + 1.2:
                town.put(x, y, PAVING if d <= radius else WORN)
    for fx, fy in sorted(((x, y) for y in range(cy - radius + 1, cy + radius) for x in range(cx - radius + 1, cx + radius)),
                         key=lambda c: (abs(c[0] - cx) + abs(c[1] - cy), c)):
        ring = [(fx + dx, fy + dy) for dy in (-1, 0, 1) for dx in (-1, 0, 1)]
        if all(town.grid[y][x] == PAVING and (x, y) not in town.keep and town.d_fixed[y][x] >= 2 for x, y in ring):
            town.put(fx, fy, FOUNTAIN)
            return


def canal_quays(town):
    """Stone quays along both sides of the canal, open only where the ferry lands."""
    for y in (72, 78):
        for x in range(1, COLS - 1):
            if abs(x - 72) > 2 and town.base[y][x] in FLOOR_IN:
                town.put(x, y, MASONRY)


def bell_tower(town):
    box = town.find_box(7, 7, 50, 22)
    town.tower(box[0], box[1], 7, "The bell tower. Its bell has rung the hours of Hiacojira for three hundred years.")
    town.pave_round(box[0], box[1], 7, 7)
    big_square(town, 61, 31, 4)  # the bell tower square
    canal_quays(town)


def fountain_court(town, cx, cy):
    """A paved court with a fountain in a ring of flowers, near (cx, cy)."""
    box = town.find_box(5, 5, cx, cy)
    x0, y0 = box
    for y in range(y0, y0 + 5):
        for x in range(x0, x0 + 5):
            town.put(x, y, PAVING)
    town.put(x0 + 2, y0 + 2, FOUNTAIN)
    for dx, dy in STEP:
        town.put(x0 + 2 + dx, y0 + 2 + dy, FLOWERS)


def town_hall(town):
    town.floor_of(4, 70, 22, 84, PLANKS)  # the archives' reading room
    fountain_court(town, 31, 80)  # the hall's forecourt by the archives' door


def market(town):
    box = town.find_box(12, 5, 45, 30)
    town.market(box[0] + 1, box[1] + 1, 10)
    town.put(box[0], box[1] + 2, "?The market of Hiacojira: fruit, cloth, and all the town's news.")


def archivist(town):
    town.floor_of(60, 34, 68, 38, PLANKS)  # the hall the stone unseals


def treasury(town):
    # Brick walls with no door: every side of the ring is walled outwards, so only
    # the badge gets in. Inside, the vault's flagstones and the town's chests.
    town.brick_ring(20, 45, 11, 11, PAVING)
    for x, y in ((22, 47), (28, 47), (22, 53), (28, 53)):
        town.put(x, y, "!100")  # the town's chests, left since the war
    for x, y in ((22, 47), (28, 47), (22, 53), (28, 53)):
        town.put(x, y, "!100")  # the town's chests, left since the war


def gate_tower(town, x0, y0):
    """A stone tower with a roof, three cells square, where the ground is free."""
    cells = [(x, y) for y in range(y0, y0 + 3) for x in range(x0, x0 + 3)]
    if all((x, y) not in town.keep and town.base[y][x] in FLOOR_IN | {MASONRY} for x, y in cells):
        for x, y in cells:
            town.put(x, y, ROOF if (x, y) == (x0 + 1, y0 + 1) else MASONRY)


def gatehouse(town):
    """Two stone towers flank the gate to the farms."""
    gate_tower(town, 100, 16)
    gate_tower(town, 100, 22)


def market_and_gate(town):
    market(town)
    big_square(town, 35, 66, 5)  # the town square, where the gate from the grassland opens
    # The east gate's towers stand on the town wall either side of its bars.
    gate_tower(town, 99, 51)
    gate_tower(town, 99, 62)


# One house on each map says whose it is, and what its owner knows.
NAME_BOARDS = {
    71: (72, 68, "The ferryman's house. His ferry crosses the canal to the bell tower square."),
    72: (30, 66, "The clerk's house. The clerk left the Administration Badge in the archives."),
    73: (90, 42, "The lamplighter's house. A red lamp keeps the east gate shut; a blue one opens it."),
    74: (22, 50, "The archivist's house. His stone opens the ways he walled up long ago."),
    75: (38, 50, "The treasurer's house. The treasury has had no door since the war."),
    76: (95, 28, "The toll house. Beyond the gate the road runs on to Contraband Farms."),
}

SET_PIECES = {71: bell_tower, 72: town_hall, 73: market_and_gate, 74: archivist, 75: treasury, 76: gatehouse}


def main():
    for number in range(FIRST_MAP, FIRST_MAP + len(STEMS)):
        build(number)


if __name__ == "__main__":
    main()
