#!/usr/bin/env python3
"""Reshapes the maps of Port Grier (data/grierA.tvm ... grierH.tvm, maps 10-17).

Run from the repository root:  python3 tools/world/maps/grier.py
It reads the harbour's skeletons (tools/world/maps/grier_base/grier?.base, the maps
as first laid out: every way, door, stair and item the game's tables fix) and writes
the eight map files, the same bytes on every run (CR LF line ends).

The pass only swaps a cell for another of the same rule family, so every way, door,
stair, hazard, creature and fire behaves as before:
  town solids (maps 10-15)  '"' pine, '#' bush, '1' boulder: solid; no fire and no
                            creature lives on these maps, so their kinds may mix;
  town floors (maps 10-15)  '0' snow and the harbour's own floors 14 trodden snow,
                            15 swept cobbles, 16 fish racks, 17 ice: plain walkable;
  cellar rock (map 16)      '1' boulder and '3' rock face, neither burns nor lets a
                            wave through differently from the other where nothing
                            throws; the cellar's floors stay, its fires spread on them;
  vault floors (map 17)     '0' and the cellar's own 14 barrels and 15 flagstones,
                            where no fire burns.
Every load turns about one snow cell ("0") in twenty into "6" by the game's random
stream, so a map keeps as many "0" cells as its skeleton had: the snow cells that
became harbour floors come back as meadows in the woods (map 17: caves off the
vault's halls), each a dead end on its own path, so no way gets shorter, and the
stream that later areas' puzzles draw from stays the same. Only what finds no room
for a meadow becomes a clearing deep in a grove, where no way leads.
Screens left without anything to find get a plank landing ('=') on their snow or
road, a floor as good as either to walk on. Before that, the stone houses (blocks of
rock with a closed door) become walls round a plank floor, and maps 15 and 16 get
their new places (upper_town, cellars), each with a sign and points to find. The pictures of 14-17 (style 1) and 14-15 (style 2) are drawn by
tools/art/grier_tiles.cpp. Python 3 standard library only.
"""
import os
import sys

import glades
from maplib import mix, noise, read_map, write_map

MAPS = "ABCDEFGH"  # maps 10 .. 17
FIRST_MAP = 10
COLS, ROWS = 120, 90
HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", "..", ".."))

TRODDEN, COBBLES, FISH_RACK, ICE = "\x0e", "\x0f", "\x10", "\x11"  # style 1
BARREL, FLAGSTONE = "\x0e", "\x0f"  # style 2
TOWN_MAPS = range(10, 16)
TOWN_SOLID = set('"#1')
TOWN_FLOOR = {"0", TRODDEN, COBBLES, FISH_RACK, ICE}
CELLAR_ROCK = set("13")
VAULT_FLOOR = {"0", BARREL, FLAGSTONE}
WATER = "2"
# Built cells: walls, doors, planks; the squares round them are cobbled.
BUILT = set("ABCDEFGHIJKLMNabcdefghijklmn=+-()*/")
# What makes a screen worth its walk, besides built landmarks (counted apart).
POINTS = set("?! <>;{|}UVWOPQRST()+-*/^") | {chr(c) for c in range(19, 32)}
WALKABLE_FLOOR = {"0", ".", "4", "6", "=", "8", "%", "7"} | TOWN_FLOOR | VAULT_FLOOR


def distance_to(grid, chars, limit):
    """Steps (8-way) from each cell to the nearest cell of `chars`, up to `limit`."""
    dist = [[limit + 1] * COLS for _ in range(ROWS)]
    frontier = [(x, y) for y in range(ROWS) for x in range(COLS) if grid[y][x] in chars]
    for x, y in frontier:
        dist[y][x] = 0
    for d in range(1, limit + 1):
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


def reshape_town(grid, m):
    # Built cells and water never change here, so the distances are the same on
    # every run and the pass is idempotent.
    near_built = distance_to(grid, BUILT, 2)
    near_water = distance_to(grid, WATER, 5)
    near_road = distance_to(grid, ".", 1)
    for y in range(ROWS):
        for x in range(COLS):
            c = grid[y][x]
            if c in TOWN_SOLID:
                # Two scales of noise and a little grain of each cell's own, so the
                # juniper thickets have ragged outlines rather than the lattice's boxes.
                # Broad patches, so a grove reads as pines or as juniper, not a weave of both.
                # Wide stands, so a wood reads as pines or as juniper, not a weave of both;
                # the finer noise only frays the stands' edges.
                n = 0.8 * noise(m * 7 + 1, x, y, 16) + 0.2 * noise(m * 7 + 9, x + 11, y + 3, 4)
                rocky = noise(m * 7 + 2, x, y, 9)
                if rocky > 0.8:
                    grid[y][x] = "1"  # outcrops of boulders in the pinewoods
                elif n < 0.42:
                    grid[y][x] = "#"  # thickets of juniper
                else:
                    grid[y][x] = '"'
            elif c in TOWN_FLOOR:
                if near_built[y][x] <= 2:
                    grid[y][x] = COBBLES
                elif 2 <= near_water[y][x] <= 5 and y % 3 == 0 and x % 5 < 3:
                    grid[y][x] = FISH_RACK  # racks in rows behind the quays
                elif near_road[y][x] == 1:
                    grid[y][x] = TRODDEN
                elif noise(m * 7 + 3, x, y, 4) > 0.8:
                    grid[y][x] = ICE  # frozen puddles
                elif noise(m * 7 + 4, x, y, 6) > 0.72:
                    grid[y][x] = TRODDEN
                else:
                    grid[y][x] = "0"


def reshape_cellar_rock(grid, m):
    # The mass of rock is one quiet face; boulders line the rooms' walls in a ragged
    # band, so every room has an outline and no patch of rock looks like a floor.
    near_floor = distance_to(grid, {c for row in grid for c in row} - CELLAR_ROCK, 5)
    for y in range(ROWS):
        for x in range(COLS):
            if grid[y][x] in CELLAR_ROCK:
                band = 1 + (noise(m * 7 + 5, x, y, 4) > 0.45) + (noise(m * 7 + 14, x, y, 2.5) > 0.6) + (mix(m * 7 + 16, x, y) % 5 == 0)
                grid[y][x] = "1" if near_floor[y][x] <= band else "3"


def reshape_vault(grid, m):
    floors = {"0"} | VAULT_FLOOR
    for y in range(ROWS):
        for x in range(COLS):
            if grid[y][x] not in VAULT_FLOOR:
                continue
            against_rock = any(
                grid[y + dy][x + dx] in CELLAR_ROCK
                for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1))
                if 0 <= x + dx < COLS and 0 <= y + dy < ROWS
            )
            open_ground = sum(
                grid[y + dy][x + dx] in floors
                for dx in (-1, 0, 1)
                for dy in (-1, 0, 1)
                if 0 <= x + dx < COLS and 0 <= y + dy < ROWS
            )
            if against_rock and noise(m * 7 + 6, x, y, 3) > 0.62 and open_ground >= 6:
                grid[y][x] = BARREL  # barrels stacked along the walls
            elif noise(m * 7 + 7, x, y, 8) > 0.6:
                grid[y][x] = FLAGSTONE
            else:
                grid[y][x] = "0"


def block_has_point(grid, bx, by):
    """A sign, door, stair or the like, or 8 built cells joined side by side."""
    xs, ys = range(bx * 40, bx * 40 + 40), range(by * 30, by * 30 + 30)
    seen = set()
    for y in ys:
        for x in xs:
            if grid[y][x][0] in POINTS:
                return True
            if grid[y][x] not in BUILT or (x, y) in seen:
                continue
            seen.add((x, y))
            todo, size = [(x, y)], 0
            while todo:
                cx, cy = todo.pop()
                size += 1
                for nx, ny in ((cx + 1, cy), (cx - 1, cy), (cx, cy + 1), (cx, cy - 1)):
                    if nx in xs and ny in ys and (nx, ny) not in seen and grid[ny][nx] in BUILT:
                        seen.add((nx, ny))
                        todo.append((nx, ny))
            if size >= 8:
                return True
    return False


def add_landings(grid, floors):
    """A plank landing on every screen that would offer nothing else."""
    for by in range(3):
        for bx in range(3):
            if block_has_point(grid, bx, by):
                continue
            cells = [
                (x, y)
                for y in range(by * 30 + 1, by * 30 + 26)
                for x in range(bx * 40 + 1, bx * 40 + 35)
                if all(grid[y + j][x + i] in floors for j in range(3) for i in range(4))
            ]
            if cells:
                cx, cy = bx * 40 + 20, by * 30 + 15
                x, y = min(cells, key=lambda p: (abs(p[0] - cx) + abs(p[1] - cy), p))
                for j in range(3):
                    for i in range(4):
                        grid[y + j][x + i] = "="


# ---- the stone houses: walls of their own ---------------------------------------
# The skeletons draw each stone house as a block of rock with a closed door in it.
# Rock takes the ragged cliff edge of the highland look, so each house becomes a
# building of stone walls round a plank floor, its door where it was: squarely
# built, and a room a player who opens the door may step into.
STONE_FLOOR = "="


def stone_houses(grid):
    seen = set()
    for y in range(ROWS):
        for x in range(COLS):
            if grid[y][x] != "3" or (x, y) in seen:
                continue
            cells, todo = [], [(x, y)]
            seen.add((x, y))
            while todo:
                cx, cy = todo.pop()
                cells.append((cx, cy))
                for nx, ny in ((cx + 1, cy), (cx - 1, cy), (cx, cy + 1), (cx, cy - 1)):
                    if 0 <= nx < COLS and 0 <= ny < ROWS and (nx, ny) not in seen and grid[ny][nx] == "3":
                        seen.add((nx, ny))
                        todo.append((nx, ny))
            x0, x1 = min(c[0] for c in cells), max(c[0] for c in cells)
            y0, y1 = min(c[1] for c in cells), max(c[1] for c in cells)
            if x1 - x0 < 4 or y1 - y0 < 3:
                continue
            box = [(i, j) for j in range(y0, y1 + 1) for i in range(x0, x1 + 1)]
            doors = [(i, j) for i, j in box if grid[j][i] != "3"]
            # A house is a filled box of rock with its one door in the wall.
            if len(doors) != 1 or grid[doors[0][1]][doors[0][0]] != "+":
                continue
            for i, j in box:
                if (i, j) in doors:
                    continue
                top, bottom, left, right = j == y0, j == y1, i == x0, i == x1
                if top:
                    c = "E" if left else "F" if right else "A"
                elif bottom:
                    c = "I" if left else "J" if right else "C"
                else:
                    c = "B" if left else "D" if right else STONE_FLOOR
                grid[j][i] = c


# ---- more room: clearings, lanes and cellar halls ------------------------------
def blob(grid, cx, cy, rx, ry, floor, salt, only):
    """A clearing with a ragged edge: `only` cells inside a noisy ellipse become `floor`."""
    for y in range(max(1, int(cy - ry - 2)), min(ROWS - 1, int(cy + ry + 3))):
        for x in range(max(1, int(cx - rx - 2)), min(COLS - 1, int(cx + rx + 3))):
            d = ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2
            if d < 1 + 0.5 * (noise(salt, x, y, 3) - 0.5) and grid[y][x] in only:
                grid[y][x] = floor


def lane(grid, points, floor, only, width=1):
    for (x0, y0), (x1, y1) in zip(points, points[1:]):
        steps = max(abs(x1 - x0), abs(y1 - y0))
        for k in range(steps + 1):
            x = round(x0 + (x1 - x0) * k / steps)
            y = round(y0 + (y1 - y0) * k / steps)
            for dx in range(width):
                for dy in range(width):
                    if grid[y + dy][x + dx] in only:
                        grid[y + dy][x + dx] = floor


def hall(grid, x0, y0, x1, y1, floor):
    """A cellar room; its floor worn to bare earth in patches."""
    for y in range(y0, y1 + 1):
        for x in range(x0, x1 + 1):
            grid[y][x] = "7" if noise(171, x, y, 5) > 0.7 else floor


def upper_town(grid):
    """Map 15: the woodcutters' clearing, the old well and the lookout off the street."""
    woods = TOWN_SOLID
    blob(grid, 14, 62, 10, 7.5, "0", 151, woods)
    lane(grid, [(30, 60), (22, 61)], ".", woods, width=2)
    for x, y in [(8, 58), (9, 58), (10, 58), (8, 59), (9, 59), (17, 66), (18, 66), (19, 66)]:
        grid[y][x] = ","  # the woodcutters' log piles
    grid[57][14] = "?The woodcutters' clearing. Their logs keep the harbour's stoves alight."
    grid[64][7] = "!25"
    blob(grid, 56, 76, 9, 6, "0", 152, woods)
    lane(grid, [(55, 65), (55, 71)], ".", woods, width=2)
    grid[73][52] = "?The old well of the upper town. Its water froze long ago."
    grid[80][61] = "!25"
    blob(grid, 104, 44, 9, 7, "0", 153, woods)
    lane(grid, [(90, 57), (97, 50)], ".", woods, width=2)
    grid[40][104] = "?The lookout. The stairs in the walled yard lead down to the cellars."
    grid[38][110] = "!50"


def upper_town_finds(grid):
    """The old well, set after the ground is dressed: its kerb is of the woods' rock."""
    for dx, dy in [(-1, -1), (0, -1), (1, -1), (-1, 0), (1, 0), (-1, 1), (0, 1), (1, 1)]:
        grid[76 + dy][56 + dx] = "1"
    grid[76][56] = ICE


def cellars(grid):
    """Map 16: the wine cellar, the long vault and the salt store off the first rooms.
    Their floors are flagstones and bare earth, far from the corridor's fires and
    joined to the rooms only through rock and flagstones, which do not burn."""
    rock = CELLAR_ROCK
    # The wine cellar, west of the stair room.
    hall(grid, 8, 32, 30, 46, FLAGSTONE)
    lane(grid, [(31, 40), (33, 40)], FLAGSTONE, rock)
    for y, (a, b) in zip((35, 39, 43), ((11, 22), (13, 27), (10, 19))):
        for x in range(a, b + 1):
            grid[y][x] = ","  # the racks
    for x in (24, 25, 26, 27):
        grid[43][x] = ","
    for x, y in [(9, 33), (10, 33), (11, 33), (29, 33), (29, 34), (16, 45), (17, 45), (18, 45), (28, 37)]:
        grid[y][x] = BARREL
    grid[32][9] = "?The inn's wine cellar. The casks froze the winter the smugglers left."
    grid[45][29] = "!25"
    grid[37][9] = "!25"
    # The long vault north of the stair room, its pillars under the square.
    hall(grid, 44, 8, 100, 24, FLAGSTONE)
    lane(grid, [(42, 25), (42, 33)], FLAGSTONE, rock)
    lane(grid, [(42, 24), (44, 24)], FLAGSTONE, rock)
    for x in range(50, 96, 7):
        for row in (12, 18):
            if mix(162, x, row) % 6 == 0:
                grid[row + 1][x] = "8"  # a pillar fallen to rubble
                continue
            for dx in (0, 1):
                for dy in (0, 1):
                    grid[row + dy][x + dx] = "1"
    for x, y in [(45, 9), (46, 9), (45, 10), (99, 23), (98, 23), (99, 22), (70, 9), (71, 9)]:
        grid[y][x] = "#"  # crates
    for x, y in [(80, 23), (81, 23), (82, 23), (97, 9), (98, 9), (52, 23), (53, 23)]:
        grid[y][x] = BARREL
    grid[8][60] = "?The guild's long vault. Its pillars hold up the square above."
    grid[10][98] = "!50"
    grid[22][62] = "!25"
    # The salt store south of the extinguisher's room.
    hall(grid, 12, 68, 56, 82, FLAGSTONE)
    lane(grid, [(22, 64), (22, 67)], FLAGSTONE, rock)
    for cx, cy, r in [(20, 75, 2.2), (34, 71, 1.6), (44, 78, 2.6), (51, 71, 1.4)]:
        blob(grid, cx, cy, r, r * 0.8, "#", 163 + cx, {FLAGSTONE})
    for x, y in [(13, 81), (14, 81), (13, 80), (55, 69), (55, 70), (30, 82), (31, 82)]:
        grid[y][x] = BARREL
    grid[68][30] = "?The old salt store. Nothing keeps down here but the cold."
    grid[81][50] = "!25"
    grid[70][14] = "!25"


def cellar_caves(grid):
    """Map 16: caves of bare earth dug off the three far halls, none near the fires'
    rooms, and of a floor that would carry no flame anyway."""
    calm = CELLAR_ROCK | {FLAGSTONE, BARREL, "7", ",", "#", "8"}
    fire_side = [(x, y) for y in range(ROWS) for x in range(COLS) if grid[y][x][0] not in calm and grid[y][x][0] not in "?!"]
    keep_out = {(x + i, y + j) for x, y in fire_side for j in range(-7, 8) for i in range(-7, 8)}
    side_chambers(grid, 16, 420, "7", {FLAGSTONE, "7"}, keep_out, signs=4)


EXTRA = {15: upper_town, 16: lambda grid: (cellars(grid), cellar_caves(grid))}
FINDS = {15: upper_town_finds}


def balance_snow(grid, m, wanted):
    """New snow beyond the skeleton's count becomes trodden snow, so the load's random
    stream draws as often as before."""
    extra = count_snow(grid) - wanted
    if extra <= 0:
        return
    cells = [(x, y) for y in range(ROWS) for x in range(COLS) if grid[y][x] == "0"]
    cells.sort(key=lambda p: (-noise(m * 7 + 11, p[0], p[1], 4), p[1], p[0]))
    for x, y in cells[:extra]:
        grid[y][x] = TRODDEN


def count_snow(grid):
    return sum(row.count("0") for row in grid)


def open_clearings(grid, m, wanted, solids):
    """Turns `wanted` deep grove cells into snow, the most open first, in clumps."""
    if wanted <= 0:
        return
    # Cells three steps from anything but the groves are out of every way's reach.
    near_open = distance_to(grid, {c for row in grid for c in row} - solids, 3)
    deep = [(x, y) for y in range(1, ROWS - 1) for x in range(1, COLS - 1) if near_open[y][x] > 3]
    deep.sort(key=lambda p: (-noise(m * 7 + 8, p[0], p[1], 5), p[1], p[0]))
    # A screen the player barely sees stays below the share of open ground that
    # would make it count as a screen to visit.
    room = {}
    for by in range(3):
        for bx in range(3):
            open_cells = sum(grid[y][x] not in solids for y in range(by * 30, by * 30 + 30) for x in range(bx * 40, bx * 40 + 40))
            room[bx, by] = 10**6 if open_cells >= 180 else max(0, 160 - open_cells)
    for x, y in deep:
        if wanted == 0:
            break
        if room[x // 40, y // 30] > 0:
            room[x // 40, y // 30] -= 1
            grid[y][x] = "0"
            wanted -= 1
    if wanted:
        sys.exit(f"map {m}: {wanted} clearing cells found no room")


CAVE_SIGNS = [
    "The smugglers dug this cave to hide what the vault could not hold.",
    "A dead end. The diggers gave up when they struck the hard rock.",
    "Old tallies are scratched in the wall. Someone counted casks here.",
    "The air is still and cold. The harbour's noise never reaches this deep.",
    "Pick marks score the walls. This cave was dug by hand.",
    "The guild kept its oldest ledgers here, until the damp took them.",
    "A cave dug for the overflow of the cellars above. It stands empty now.",
    "The digging stopped here. A broken shovel lies under the dust.",
    "Cold seeps out of the rock. The inn kept its ice in this cave.",
]


def side_chambers(grid, m, wanted, floor="0", floors=VAULT_FLOOR | {"7", "4", "6", "%", "."}, keep_out=(), signs=0):
    """Caves off the halls: each a dead end reached by one short passage, a place to
    look into. On map 17 they hold the vault's earth that its flagstones took."""
    count = 0
    while wanted > 0:
        placed = False
        for by in range(3):
            for bx in range(3):
                if wanted <= 0:
                    break
                h = (mix(m * 7 + 15, bx, by + 3 * count) & 0xFF) / 255.0
                size = (4 + round(6 * h), 6 - round(3 * h)) if count % 2 else (5 - round(2 * h), 4 + round(4 * h))
                found = glades.carve(grid, CELLAR_ROCK, floors, (bx, by), m * 37 + count, keep_out, size=size, min_cells=16)
                if not found:
                    continue
                cells, way, _ = found
                way_set = set(way)
                # Farthest cells go first when the last cave is too big, so it stays one piece.
                door = next(p for p in cells if any((p[0] + dx, p[1] + dy) in way_set for dx, dy in glades.SIDES))
                _, steps = glades.farthest(cells, door)
                order = sorted(cells, key=lambda p: (steps.get(p, 0), p))
                take = way + [p for p in order if p in steps]
                n = min(wanted, len(take))
                bare = not any(grid[y][x][0] in POINTS for y in range(by * 30, by * 30 + 30) for x in range(bx * 40, bx * 40 + 40))
                if bare and n == len(take):
                    n -= 1
                for x, y in take[:n]:
                    grid[y][x] = floor
                if bare:
                    x, y = take[n]
                    grid[y][x] = "?" + CAVE_SIGNS[signs % len(CAVE_SIGNS)]
                    signs += 1
                wanted -= n
                count += 1
                placed = True
        if not placed:
            sys.exit(f"map {m}: {wanted} cave cells found no room")


# ---- glades: clearings in the pinewoods ----------------------------------------
# Each screen mostly of pinewood gets a clearing, reached by one path from a road or
# a square (a dead end, so no way round a door or the quay's sweepers opens). Its
# snow is the snow that the harbour's floors took from the skeleton's count, so the
# load's random stream draws as often as before and no snow lies out of reach.
GLADE_SIGNS = {
    10: "A clearing in the pinewood. The harbour's children sledge here.",
    11: "A woodcutters' track ends here. These pines are marked for felling.",
    12: "A quiet clearing. Snow falls softly through the pines.",
    13: "Trappers set their lines in this clearing every winter.",
    14: "A sheltered hollow in the pines, out of the harbour wind.",
    15: "A hunters' clearing in the woods of the upper town.",
}
GLADE_LINES = [
    "Hare tracks cross the snow of this clearing.",
    "The pines stand close here. Only the path leads back out.",
    "A fallen pine lies buried somewhere under this snow.",
    "Nobody from the harbour comes this far into the woods.",
    "Crows roost in the pines round this clearing.",
    "The snow lies deep and untrodden here.",
]


def alone(grid, x, y, own):
    """Whether (x, y) lies in the woods with nothing open within two steps but `own`."""
    if not glades.inside(x, y) or grid[y][x] not in TOWN_SOLID:
        return False
    return all(
        grid[y + j][x + i] in TOWN_SOLID or (x + i, y + j) in own for j in range(-2, 3) for i in range(-2, 3)
    )


def grow_lobes(grid, cells, way, salt, lobes):
    """Bays and spurs grown out of a glade into the woods round it, so no two glades
    share an outline; a lobe never comes within two steps of any other open ground,
    so the glade stays a dead end."""
    own = set(cells) | set(way)
    added = set()
    anchors = sorted(cells)
    for k in range(lobes):
        h = mix(salt, k, 7)
        ax, ay = anchors[h % len(anchors)]
        dx, dy = ((1, 0), (-1, 0), (0, 1), (0, -1), (1, 1), (-1, 1), (1, -1), (-1, -1))[(h >> 8) % 8]
        reach = 3 + (h >> 12) % 4
        cx, cy = ax + dx * reach, ay + dy * reach
        rx, ry = 2 + (h >> 16) % 4, 2 + (h >> 20) % 3
        todo = sorted(own)
        while todo:
            x, y = todo.pop()
            for ex, ey in glades.SIDES:
                q = (x + ex, y + ey)
                if q in own:
                    continue
                d = ((q[0] - cx) / rx) ** 2 + ((q[1] - cy) / ry) ** 2
                if d < 1 + 0.8 * (noise(salt + k, q[0], q[1], 2.5) - 0.5) and alone(grid, q[0], q[1], own):
                    grid[q[1]][q[0]] = "0"
                    own.add(q)
                    added.add(q)
                    todo.append(q)
    return added


def widen_way(grid, cells, way, salt):
    """A path two cells wide where the woods leave room, one wide where it must be."""
    own = set(cells) | set(way)
    for k, (x, y) in enumerate(way):
        if mix(salt, k // 4, 3) % 4 == 0:
            continue  # a narrow stretch now and then, so the path wanders
        for ex, ey in ((1, 0), (0, 1)) if mix(salt, k, 5) % 2 else ((0, 1), (1, 0)):
            q = (x + ex, y + ey)
            if q not in own and alone(grid, q[0], q[1], own):
                grid[q[1]][q[0]] = "."
                own.add(q)
                break


PLAIN = TOWN_SOLID | TOWN_FLOOR | {"."}
# The quay's sweepers run down columns 66 to 75 of map 11: no nook opens beside them.
SWEEPERS = {11: [(x, y) for y in range(6, 31) for x in range(58, 85)]}
MEADOW_LINES = [
    "An open meadow in the woods. Deer come down to it at dusk.",
    "The wind has swept this meadow nearly bare of snow.",
    "Skaters cross this meadow on their way to the frozen ponds.",
    "Only fox tracks cross this meadow in the snow.",
    "The meadow's snow lies smooth. Nobody has passed for days.",
    "A meadow where the harbour's goats graze in summer.",
]


def meadows(grid, m, wanted):
    """The snow that the harbour's floors took from the skeleton's count comes back
    as open meadows in the woods, each a dead end reached by its own path; returns
    what found no room."""
    count = signs = 0
    while wanted > 0:
        placed = False
        for by in range(3):
            for bx in range(3):
                if wanted <= 0:
                    break
                h = (mix(m * 7 + 18, bx, by + 3 * count) & 0xFF) / 255.0
                size = (6 + round(6 * h), 7 - round(3 * h)) if count % 2 else (5 - round(2 * h), 5 + round(4 * h))
                salt = m * 59 + count
                found = glades.carve(grid, TOWN_SOLID, TOWN_FLOOR | {"."}, (bx, by), salt, SWEEPERS.get(m, ()), size=size)
                if not found:
                    continue
                cells, way, _ = found
                for x, y in way:
                    grid[y][x] = "."
                # Drawn with the lobes first, then trimmed from the far end if too big.
                for x, y in cells:
                    grid[y][x] = "0"
                cells |= grow_lobes(grid, cells, way, salt, 1 + mix(salt, 2) % 3)
                widen_way(grid, cells, way, salt)
                door = next(p for p in cells if any((p[0] + dx, p[1] + dy) in way for dx, dy in glades.SIDES))
                far, steps = glades.farthest(cells, door)
                order = sorted(cells, key=lambda p: (steps.get(p, 10**6), p))
                bare = not any(grid[y][x][0] in POINTS for y in range(by * 30, by * 30 + 30) for x in range(bx * 40, bx * 40 + 40))
                keep = min(wanted, len(order) - (1 if bare else 0))
                for x, y in order[keep:]:
                    grid[y][x] = '"'
                if bare:
                    x, y = order[keep]
                    grid[y][x] = "?" + MEADOW_LINES[signs % len(MEADOW_LINES)]
                    signs += 1
                wanted -= keep
                count += 1
                placed = True
        if not placed:
            break
    return wanted


def widen_roads(grid, m):
    """The tracks through the woods grow to two and three cells where nothing but
    woods and track lies near, so they wander instead of running as a wire. A cell
    joins only one stretch of track (never two, as across a bend) and nothing that
    the tables place lies within three steps of it."""
    plain = [[all(grid[y + j][x + i] in PLAIN for j in range(-3, 4) for i in range(-3, 4)) for x in range(3, COLS - 3)] for y in range(3, ROWS - 3)]
    picked = []
    for y in range(3, ROWS - 3):
        for x in range(3, COLS - 3):
            if grid[y][x] not in TOWN_SOLID or not plain[y - 3][x - 3]:
                continue
            if not any(grid[y + ey][x + ex] == "." for ex, ey in glades.SIDES):
                continue
            if noise(m * 7 + 17, x, y, 5) < 0.45:
                continue
            ring = [(i, j) for j in (-1, 0, 1) for i in (-1, 0, 1) if (i, j) != (0, 0) and grid[y + j][x + i] not in TOWN_SOLID]
            if all(grid[y + j][x + i] == "." for i, j in ring) and len(glades.connected(set(ring), ring[0])) == len(ring):
                picked.append((x, y))
    for x, y in picked:
        grid[y][x] = "."


def woods_glades(grid, m):
    count = lines = 0
    for by in range(3):
        for bx in range(3):
            woods = sum(grid[y][x] in TOWN_SOLID for y in range(by * 30, by * 30 + 30) for x in range(bx * 40, bx * 40 + 40))
            wanted = 2 if woods > 1050 else 1 if woods > 750 else 0
            for k in range(wanted):
                h = (mix(m * 7 + 12, bx, by + 3 * k) & 0xFF) / 255.0
                size = (7 + round(5 * h), 7 - round(3 * h)) if k == 0 else (4 + round(3 * h), 3 + round(2 * (1 - h)))
                found = glades.carve(grid, TOWN_SOLID, TOWN_FLOOR | {"."}, (bx, by), m * 31 + count, size=size)
                if not found:
                    break
                cells, way, _ = found
                for x, y in cells:
                    grid[y][x] = "0"
                for x, y in way:
                    grid[y][x] = "."
                salt = m * 53 + count
                cells |= grow_lobes(grid, cells, way, salt, 1 + mix(salt, 1) % 3)
                widen_way(grid, cells, way, salt)
                door = next(p for p in cells if any((p[0] + dx, p[1] + dy) in way for dx, dy in glades.SIDES))
                far, steps = glades.farthest(cells, door)
                bare = not any(grid[y][x][0] in POINTS for y in range(by * 30, by * 30 + 30) for x in range(bx * 40, bx * 40 + 40))
                if (count == 0 or bare) and lines < len(GLADE_LINES) and glades.can_fill(cells, door, {far}):
                    grid[far[1]][far[0]] = "?" + (GLADE_SIGNS[m] if count == 0 else GLADE_LINES[lines % len(GLADE_LINES)])
                    lines += 0 if count == 0 else 1
                # A few lone pines and a boulder stand in the snow.
                taken = {far}
                for p in sorted(cells, key=lambda p: (mix(m * 7 + 13, p[0], p[1]) & 0xFFFF, p))[:40]:
                    if len(taken) == 4:
                        break
                    ring = [(p[0] + dx, p[1] + dy) for dx in (-1, 0, 1) for dy in (-1, 0, 1)]
                    if steps.get(p, 0) >= 2 and all(q in cells and q not in taken for q in ring) and glades.can_fill(cells, door, taken | {p}):
                        grid[p[1]][p[0]] = '"' if len(taken) < 3 else "1"
                        taken.add(p)
                count += 1


def main():
    for i, stem in enumerate(MAPS):
        m = FIRST_MAP + i
        path = os.path.join(ROOT, "data", f"grier{stem}.tvm")
        grid = read_map(os.path.join(HERE, "grier_base", f"grier{stem}.base"))
        snow = count_snow(grid)
        if m in EXTRA:
            EXTRA[m](grid)
        if m in TOWN_MAPS:
            stone_houses(grid)
            add_landings(grid, TOWN_FLOOR | {"."})
            if m != 11:  # the quay's sweepers keep their lanes as they are
                widen_roads(grid, m)
            woods_glades(grid, m)
            reshape_town(grid, m)
            if m in FINDS:
                FINDS[m](grid)
            balance_snow(grid, m, snow)
            rest = meadows(grid, m, snow - count_snow(grid))
            open_clearings(grid, m, rest, TOWN_SOLID | {"3"})
        elif m == 16:
            reshape_cellar_rock(grid, m)
        else:
            reshape_vault(grid, m)
            side_chambers(grid, m, snow - count_snow(grid))
        write_map(path, grid)


if __name__ == "__main__":
    main()
