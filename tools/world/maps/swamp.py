#!/usr/bin/env python3
"""Draws the maps of Coineque di Pyreth Swamp (data/coinA.tvm ... coinI.tvm).

Run from the repository root:  python3 tools/world/maps/swamp.py
It reads the swamp's skeletons (tools/world/maps/swamp_base/*.base: the paths, ponds,
fires, rides, doors and puzzles the game's tables fix) and writes the nine map files
(CR LF line ends, the same bytes on every run).

First it opens the thickets up (open_ways.py beside it): walkways that swell and
narrow, clearings off them with something to find, map 40's long pit drawn as a
chasm and map 43's islands each of its own. It only ever opens thicket that joins
one way, never two, so no new way round a gate, a fire, a pit or a creature appears.
Then the reshape only ever swaps a cell for another of the same rule family, so every
path, fire, wave, creature and ride behaves as the skeleton says:
  thicket  '"' tree and '#' bush: solid, flammable, let waves through;
  marsh    '%' dark marsh, '$' will-o'-wisp light, 21 reeds, 22 mud flat, 26 wet
           shore, the banks 4 .. 14 and '8' the rubble of sunken huts: plain
           walkable ground that does not burn;
  dry      '0' turf, '.' path, '4' flowers and '=' boardwalk: walkable and flammable.
Cliffs ('3') stay where they are. Last, swamp_dress.py gives the swamp its own look: ponds
with bays and reed beds, black pools deep in the thickets, and opened ground in
hummocks of grass, reeds and mud. Everything else (water, holes, signs, pickups, doors, stairs,
crumbling planks, fire, the event cell) is kept as it is. The pictures of 21, 22, 26
and '$' in the open-country style are drawn by tools/art/swamp.cpp.
"""
import os
import re
import sys

from maplib import mix, neighbours, noise, read_map
from swamp_lakes import break_water, dress_lakes
from swamp_dress import burnable, dress_opened, grow_ponds, reed_rims, sink_pools
from swamp_open import Opener, walkable_share

MAPS = "ABCDEFGHI"  # maps 40 .. 48
FIRST_MAP = 40
COLS, ROWS = 120, 90

REEDS, MUD, SHORE = "\x15", "\x16", "\x1a"
THICKET = set('"#')
MARSH = set("%$8") | {REEDS, MUD, SHORE}
DRY = set("0.4=")
WATER = set("2")
# Maps with fire of their own (a burning doorway, the fire grid, the hedge): their
# thickets keep burning as they did, so no cliff rises in them.
FIRE_MAPS = {42, 43, 45}
# Maps without creatures: nothing throws a wave through their thickets, so the lone
# boulders buried deep inside them can give way to trees.
QUIET_MAPS = {40, 41, 48}

# The sunken village: huts whose walls are a ring of rubble in the marsh, each with
# a sign in its middle. One per listed screen block (column, row of 40 x 30 cells).
HUTS = {
    # Under the pits of the swamp door's shelf, where a sign would stand in the way of
    # whoever falls: a hut without one.
    41: [(2, 2, None)],
    42: [(0, 1, "An empty hut. Scratched on the door: the hall's fire never sleeps.")],
    43: [
        (0, 0, "The elder's hut, sunk to the sills. The lake beyond burns when its spirit wakes."),
        (0, 2, "A fisher's hut. Nobody fishes the burning lake any more."),
    ],
    44: [(0, 0, "A hut half under water. Toads sing where the children played.")],
    47: [(2, 1, "The last hut of the village, by the road to the peaks.")],
}

# The falls: the holes of a map drop the player onto the same cell of the one below.
FALLS = {40: 41}
HOLES = set(";{|}")


def write_map(path, grid):
    out = []
    for row in grid:
        out.append("".join(c if len(c) == 1 else c + "@" for c in row))
    data = ("\r\n".join(out) + "\r\n").encode("latin-1")
    with open(path, "wb") as f:
        f.write(data)


def family(cell):
    if len(cell) != 1:
        return "fixed"
    if cell in THICKET:
        return "thicket"
    if cell in MARSH:
        return "marsh"
    if cell in DRY:
        return "dry"
    return "fixed"


def depth_in_solid(grid):
    """Steps from each solid-ground cell (thicket, boulder, cliff) to anything else."""
    inf = 99
    depth = [[inf] * COLS for _ in range(ROWS)]
    frontier = []
    for y in range(ROWS):
        for x in range(COLS):
            c = grid[y][x]
            if not (len(c) == 1 and (c in THICKET or c in "13")):
                depth[y][x] = 0
                frontier.append((x, y))
    d = 0
    while frontier:
        d += 1
        nxt = []
        for x, y in frontier:
            for nx, ny in neighbours(x, y):
                if depth[ny][nx] > d:
                    depth[ny][nx] = d
                    nxt.append((nx, ny))
        frontier = nxt
    return depth


def touches(grid, x, y, chars, diagonal=True):
    return any(grid[ny][nx] in chars for nx, ny in neighbours(x, y, diagonal))


def reshape_thicket(grid, m, depth):
    seed = m * 101
    for y in range(ROWS):
        for x in range(COLS):
            if m in QUIET_MAPS and grid[y][x] == "1" and depth[y][x] >= 2:
                grid[y][x] = '"'
            if family(grid[y][x]) != "thicket":
                continue
            # Two scales of noise, and a cell's own grain along the outline, so the
            # brakes of bushes have ragged edges instead of the lattice's square ones.
            bushes = 0.65 * noise(seed + 1, x, y, 9.0) + 0.35 * noise(seed + 4, x + 17, y + 5, 3.5)
            bushes += ((mix(seed + 5, x, y) & 0xFF) / 255.0 - 0.5) * 0.16
            # Undergrowth thickens where the thicket meets open ground, in tongues.
            if depth[y][x] == 1:
                bushes += 0.1 + 0.1 * noise(seed + 6, x, y, 4.0)
            elif depth[y][x] == 2:
                bushes += 0.06 * noise(seed + 6, x, y, 4.0)
            grid[y][x] = "#" if bushes > 0.57 else '"'


# Where the marsh meets open water on one side, or on two sides round a corner, it
# takes the Plains' bank pictures (the same open-country codes, drawn by
# tools/art/plains.cpp) so the pond's outline runs through the cell; anywhere
# else by the water (a spit, a stepping stone) it stays the swamp's wet shore.
BANKS = {
    (1, 0, 0, 0): "\x04", (0, 0, 1, 0): "\x05", (0, 0, 0, 1): "\x06", (0, 1, 0, 0): "\x07",
    (1, 0, 0, 1): "\x08", (1, 1, 0, 0): "\x0b", (0, 0, 1, 1): "\x0c", (0, 1, 1, 0): "\x0e",
}  # water to the north, east, south, west
MARSH |= set(BANKS.values())


def bank_char(source, x, y):
    sides = tuple(int(0 <= nx < COLS and 0 <= ny < ROWS and source[ny][nx] in WATER)
                  for nx, ny in ((x, y - 1), (x + 1, y), (x, y + 1), (x - 1, y)))
    return BANKS.get(sides, SHORE)


def reshape_marsh(grid, m, source):
    seed = m * 101 + 50
    for y in range(ROWS):
        for x in range(COLS):
            if family(source[y][x]) != "marsh":
                continue
            by_water = touches(source, x, y, WATER, diagonal=False)
            by_solid = touches(source, x, y, THICKET | {"1", "3"})
            mud = noise(seed + 1, x, y, 5.0)
            reeds = noise(seed + 2, x, y, 4.0)
            cell = "%"
            if by_water:
                cell = bank_char(source, x, y)
            elif touches(source, x, y, WATER):
                cell = REEDS  # a clump in the bend, where two banks meet at a corner
            elif mud > 0.64:
                cell = MUD
            elif reeds > 0.66 or (by_solid and reeds > 0.45):
                cell = REEDS
            elif mix(seed + 3, x, y) % 37 == 0:
                cell = "$"
            grid[y][x] = cell


def reshape_dry(grid, m, source):
    seed = m * 101 + 80
    for y in range(ROWS):
        for x in range(COLS):
            if family(source[y][x]) != "dry":
                continue
            # Boardwalks on stilts wherever dry footing runs along open water.
            if touches(source, x, y, WATER, diagonal=False):
                grid[y][x] = "="
                continue
            worn = noise(seed + 1, x, y, 6.0)
            if worn > 0.55:
                grid[y][x] = "."
            elif worn < 0.25 and mix(seed + 2, x, y) % 9 == 0:
                grid[y][x] = "4"
            else:
                grid[y][x] = "0"


def sink_huts(grid, m, landings):
    """A ring of rubble round an open marsh spot of the block, and a sign inside.
    The sign is solid: it must not stand where the pits of the map above drop you."""
    for bx, by, text in HUTS.get(m, []):
        x0, y0 = bx * 40, by * 30
        best = None
        for y in range(y0 + 2, y0 + 28):
            for x in range(x0 + 2, x0 + 38):
                span = all(family(grid[y + dy][x + dx]) == "marsh" for dy in range(-2, 3) for dx in range(-2, 3))
                if span and (best is None or mix(m, x, y) < best[0]):
                    best = (mix(m, x, y), x, y)
        if best is None:
            sys.exit(f"map {m}: no room for a sunken hut in block {bx}, {by}")
        _, cx, cy = best
        for dy in range(-2, 3):
            for dx in range(-2, 3):
                ring = max(abs(dx), abs(dy)) == 2
                doorway = dx == 0 and dy == 2
                if ring and not doorway:
                    grid[cy + dy][cx + dx] = "8"
        if text is not None:
            if (cx, cy) in landings:
                sys.exit(f"map {m}: the hut's sign at {cx}, {cy} would stand where a fall lands")
            grid[cy][cx] = "?" + text


def reshape(grid, m, landings, opened):
    # A hut's sign from an earlier run stands on marsh: give the cell back first, so
    # that a second run finds the same huts.
    hut_signs = {"?" + text for _, _, text in HUTS.get(m, []) if text}
    for row in grid:
        for x, cell in enumerate(row):
            if cell in hut_signs:
                row[x] = "%"
    source = [row[:] for row in grid]
    depth = depth_in_solid(source)
    reshape_thicket(grid, m, depth)
    reshape_marsh(grid, m, source)
    reshape_dry(grid, m, source)
    sink_huts(grid, m, landings)
    if m == 43:
        # The burning lake has its islands; only its rocks are drawn again.
        print(f"map {m}: lakes", dress_lakes(grid, m, CREATURES.get(m, []), bank_char, FIRE_GRID, 5))
        return
    keep = burnable(source) | protected_cells(source, m)
    pools = sink_pools(grid, m, depth, keep)
    bays = grow_ponds(grid, m, keep)
    reed_rims(grid, m, pools | bays, keep)
    dress_opened(grid, m, opened, keep, m not in FIRE_MAPS)
    # The reed beds round the pools can bring a screen to the share of ground where it
    # wants something to meet.
    for by in range(3):
        for bx in range(3):
            xs, ys = range(bx * 40, bx * 40 + 40), range(by * 30, by * 30 + 30)
            if walkable_share(grid, xs, ys, walkable) < 0.15:
                continue
            if block_has_poi(grid, xs, ys, MOVERS.get(m, set())):
                continue
            spots = sorted((mix(m, x, y), x, y) for x, y in opened if x in xs and y in ys and is_floor(grid[y][x]))
            if not spots:
                print(f"map {m}: nothing to put on screen {bx}, {by}")
                continue
            _, x, y = spots[0]
            grid[y][x] = POINT_FIND
    before = [row[:] for row in grid]
    print(f"map {m}: lakes", dress_lakes(grid, m, CREATURES.get(m, []), bank_char, (), 2))
    away = {(x + dx, y + dy) for x, y in MOVERS.get(m, set()) | set(CREATURES.get(m, []))
            for dx in range(-2, 3) for dy in range(-2, 3)}
    print(f"map {m}: reed beds", break_water(grid, m, away))
    # The reed islets may bring a screen of water to the share where it wants something
    # to meet: there the lake stays as it was.
    for by in range(3):
        for bx in range(3):
            xs, ys = range(bx * 40, bx * 40 + 40), range(by * 30, by * 30 + 30)
            if walkable_share(before, xs, ys, walkable) < 0.15 <= walkable_share(grid, xs, ys, walkable) \
                    and not block_has_poi(grid, xs, ys, MOVERS.get(m, set())):
                if pond_sign(grid, m, xs, ys, keep | landings):
                    continue
                for y in ys:
                    for x in xs:
                        if before[y][x] in ("2", "3"):
                            grid[y][x] = before[y][x]


# Signs by the reedy ponds, on a screen that the reeds bring to the share where it
# wants something to meet. Each stands on open floor, so it is walked round.
POND_SIGNS = {
    41: ["The village's fish ponds, gone to reeds. Eels still stir in the mud."],
    44: ["The toads' mere, choked with reeds and mud banks. They sing here at dusk."],
    45: ["The hedge-keepers' mere. They cut their reeds here for thatch."],
    48: ["A reedy backwater. The villagers poled their boats through here."],
}


def pond_sign(grid, m, xs, ys, keep):
    texts = POND_SIGNS.get(m)
    if not texts:
        return False
    spots = sorted((mix(m, x, y, 91), x, y) for y in ys for x in xs
                   if (x, y) not in keep and is_floor(grid[y][x])
                   and all(is_floor(grid[ny][nx]) for nx, ny in neighbours(x, y)))
    if not spots:
        return False
    _, x, y = spots[0]
    grid[y][x] = "?" + texts.pop(0)
    return True


# What the player cannot step on (in every entry set of the tile alphabet), and water
# the Raft crosses.
SOLID_FIRST = set("123+,()*PRT/vwxy?\"#_`")
RAFT_WATER = set("2vwxy")


def is_floor(cell):
    return family(cell) in ("marsh", "dry")


def walkable(cell):
    return cell[0] not in SOLID_FIRST


def room_to_walk(cell):
    return walkable(cell) or cell[0] in RAFT_WATER


# Where the creatures of the swamp start: their beats stay as the thicket made them.
CREATURES = {
    42: [(20, 55)],
    43: [(17, 88)],
    44: [(21, 7), (21, 85), (61, 88), (60, 86)],
    45: [(106, 40)],
    46: [(37, 28), (34, 28)],
    47: [(15, 11), (83, 54), (59, 59), (74, 57), (75, 44), (82, 8)],
}
# Places the opening keeps off, beyond what its own rule keeps: map 40's shelf over the
# pits with its rides, map 45's hedge round the stone (its fire must spread as before).
KEEP_CLOSED = {
    40: [(0, 64, 119, 89)],
    45: [(44, 74, 58, 86)],
}
# How far walkways may swell from each side of a path, and the share of each screen
# the clearings open up to. Map 43 is the burning lake: nothing to open there.
ROOM = {40: (3, 0.27), 41: (2, 0.25), 42: (3, 0.27), 44: (3, 0.28), 45: (2, 0.25),
        46: (3, 0.28), 47: (2, 0.25), 48: (4, 0.32)}
POINT_FIND = "!25"  # less than the skeleton's own prizes: a small reward for looking
POI_FIRST = set("?! <>;{|}UVWOPQRSTopq^XYZzvwxy[\\]()*/+-")

# Signs in the clearings, told in the order the clearings are made.
STORY = {
    40: ["The swamp door's wood. Its glades hold what the villagers hid.",
         "A charcoal burner's glade. The trees grow back faster than he could cut them."],
    41: ["Mud and reeds. The sunken village's fields lay here once."],
    42: ["A glade of the pools. The hall's keepers camped here."],
    44: ["A toad hunter's glade. He never came back for his things."],
    45: ["The hedge-keepers' glade. They grew the hedge to hide the flag."],
    46: ["A glade of the hazard fields. The ghosts do not come this far."],
    47: ["The peaks' road begins nearby. Travellers rested in this glade."],
    48: ["The swamp's end. Few come this far; what they left is still here.",
         "A lookout's glade. From here the villagers watched the fires on the lake."],
}


def block_has_poi(grid, xs, ys, movers):
    for y in ys:
        for x in xs:
            c = grid[y][x]
            code = ord(c[0])
            if c[0] in POI_FIRST or 18 <= code <= 20 or 23 <= code <= 25 or 27 <= code <= 31 or (x, y) in movers:
                return True
    return False


# The rides' and hazards' paths, which count as something on a screen.
MOVERS = {
    40: {(54, y) for y in range(64, 73)} | {(x, 83) for x in range(81, 114)},
    46: {(x, y) for x in (81, 90, 94, 96) for y in range(27, 33)},
}


def protected_cells(grid, m):
    keep = set()
    for y in range(ROWS):
        for x in range(COLS):
            if x < 3 or y < 3 or x > COLS - 4 or y > ROWS - 4:
                keep.add((x, y))
            elif grid[y][x] == "^":
                keep.update((x + dx, y + dy) for dx in range(-3, 4) for dy in range(-3, 4))
    for cx, cy in CREATURES.get(m, []):
        keep.update((cx + dx, cy + dy) for dx in range(-6, 7) for dy in range(-6, 7))
    for x0, y0, x1, y1 in KEEP_CLOSED.get(m, []):
        keep.update((x, y) for x in range(x0, x1 + 1) for y in range(y0, y1 + 1))
    return keep


def open_up(grid, m):
    """Walkways and clearings, and something to find on every screen one can walk in."""
    if m not in ROOM:
        return set()
    most, target = ROOM[m]
    opener = Opener(grid, m, is_floor, protected_cells(grid, m))
    opener.widen(most, 9.0, 1)
    clearings = []
    for by in range(3):
        for bx in range(3):
            xs, ys = range(bx * 40, bx * 40 + 40), range(by * 30, by * 30 + 30)
            middles = []
            if walkable_share(grid, xs, ys, room_to_walk) < target:
                # A screen with no way near: a trail leads into it, to a clearing or a pond.
                ponds = sorted((x, y) for y in ys for x in xs if grid[y][x] == "2"
                               and opener.mark[y][x] in opener.lone)
                tx, ty = ponds[len(ponds) // 2] if ponds else (xs.start + 20, ys.start + 15)
                opener.trail(tx, ty, 5 * bx + by, opener.mark[ty][tx] if ponds else None)
            for k in range(5):
                if walkable_share(grid, xs, ys, room_to_walk) >= target or len(middles) == 3:
                    break
                radius = 5 + mix(m, bx, by, k) % 3
                # Its ground is dressed later with the rest of the opened marsh.
                middle = opener.clearing(xs, ys, radius, 10 * k + 3 * bx + by)
                if middle is not None:
                    middles.append(middle)
            # One find a screen is enough: the other clearings are for resting.
            clearings += [(cx, cy, k == 0) for k, (cx, cy) in enumerate(middles)]
    # Then something to find: in the middle of every clearing, and on every screen with
    # room to walk that has nothing yet, at the end of one of its opened nooks.
    stories = list(STORY.get(m, []))
    for cx, cy, find in clearings:
        if find:
            grid[cy][cx] = POINT_FIND
        sx, sy = cx, cy - 2
        around = [(sx + dx, sy + dy) for dx, dy in ((0, -1), (1, 0), (0, 1), (-1, 0))]
        # Only on opened ground, never on the skeleton's own (where the falls of map 40 land).
        if stories and (sx, sy) in opener.opened and all(is_floor(grid[y][x]) for x, y in around):
            grid[sy][sx] = "?" + stories.pop(0)
    for by in range(3):
        for bx in range(3):
            xs, ys = range(bx * 40, bx * 40 + 40), range(by * 30, by * 30 + 30)
            if walkable_share(grid, xs, ys, walkable) < 0.15 or block_has_poi(grid, xs, ys, MOVERS.get(m, set())):
                continue
            spots = sorted((mix(m, x, y), x, y) for x, y in opener.opened if x in xs and y in ys)
            if not spots:
                print(f"map {m}: nothing to put on screen {bx}, {by}")
                continue
            _, x, y = spots[0]
            grid[y][x] = POINT_FIND
    return opener.opened


def shape_chasm(grid):
    """Map 40's long pit, a block of holes in the skeleton, becomes a chasm: ride B's row
    stays open its whole length, and the rims come and go on either side of it in
    ledges of rock, so the chasm narrows and widens. Rock, not ground: nobody may walk
    beside the ride, and nothing burns there."""
    row, x0, x1 = 83, 81, 113
    for x in range(x0, x1 + 1):
        up = int(2.99 * noise(4001, x, 0, 6.0) ** 1.2)
        down = int(2.99 * noise(4002, x, 0, 5.0) ** 1.2)
        for y in range(78, 88):
            if grid[y][x] not in HOLES:
                continue
            if row - up <= y <= row + down:
                continue
            near = row - up - 1 <= y <= row + down + 1
            grid[y][x] = "3" if near or noise(4003, x, y, 3.0) > 0.55 else '"'


# The burning lake's islands, each its own: (rim across, rim down, what stands on it).
ISLANDS = [(5, 4, "find"), (3, 5, "hut"), (6, 3, "flowers"), (4, 4, "boulders"),
           (5, 5, "sign"), (4, 3, "find"), (6, 4, "reeds"), (3, 3, "flowers")]
ISLAND_SIGN = "An islet of the burning lake. The fires never reach it."
FIRE_GRID = {(x, y) for x in range(15, 76, 10) for y in range(15, 86, 10)}


def vary_islands(grid):
    """The skeleton's islands on map 43 are one island stamped eight times: each is drawn
    again where it stood, with a rim, size and heart of its own and a beach to land on.
    None comes within two cells of the cells the spirit sets on fire, so the fires
    spread as they did."""
    ground = set('"#0.4')
    seen, islands = set(), []
    for y in range(5, 85):
        for x in range(12, 116):
            if (x, y) in seen or grid[y][x] not in ground:
                continue
            part, stack = [], [(x, y)]
            seen.add((x, y))
            while stack:
                cx, cy = stack.pop()
                part.append((cx, cy))
                for nx, ny in neighbours(cx, cy, diagonal=False):
                    if (nx, ny) not in seen and grid[ny][nx] in ground:
                        seen.add((nx, ny))
                        stack.append((nx, ny))
            if any(grid[cy][cx] == "#" for cx, cy in part):
                islands.append(part)
    for i, part in enumerate(islands):
        for x, y in part:
            grid[y][x] = "2"
        cx = sum(x for x, _ in part) // len(part)
        cy = sum(y for _, y in part) // len(part)
        rx, ry, heart = ISLANDS[i % len(ISLANDS)]
        cells = {}
        for y in range(cy - ry - 1, cy + ry + 2):
            for x in range(cx - rx - 1, cx + rx + 2):
                wobble = 0.75 + 0.5 * noise(4300 + i, x, y, 2.5)
                d = ((x - cx) / (rx + 0.5)) ** 2 + ((y - cy) / (ry + 0.5)) ** 2
                if d > wobble:
                    continue
                if any(max(abs(x - fx), abs(y - fy)) < 3 for fx, fy in FIRE_GRID):
                    continue
                cells[(x, y)] = d / wobble
        beach_side = (i * 3) % 4  # the side a raft lands on
        for (x, y), d in cells.items():
            if d > 0.55:
                side = (x < cx, y < cy, x > cx, y > cy)[beach_side]
                grid[y][x] = "%" if side and d > 0.7 else "#"
            else:
                grid[y][x] = "0"
        inner = sorted((d, x, y) for (x, y), d in cells.items() if d <= 0.55)
        if not inner:
            continue
        _, hx, hy = inner[0]
        if heart == "find":
            grid[hy][hx] = POINT_FIND
        elif heart == "sign":
            grid[hy][hx] = "?" + ISLAND_SIGN
        elif heart == "hut":
            for d, x, y in inner:
                if 0.2 < d <= 0.55:
                    grid[y][x] = "8"
        elif heart == "boulders":
            grid[hy][hx] = "1"
        elif heart == "flowers":
            for d, x, y in inner[::2]:
                grid[y][x] = "4"
        elif heart == "reeds":
            for d, x, y in inner:
                if d > 0.3:
                    grid[y][x] = "%"


def one_space(text):
    """One space after a sentence's end, as on every other sign of the world."""
    return re.sub(r"([.!?])  +", r"\1 ", text)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    root = os.path.join(here, "..", "..", "..")
    paths = {FIRST_MAP + i: os.path.join(root, "data", f"coin{letter}.tvm") for i, letter in enumerate(MAPS)}
    bases = {FIRST_MAP + i: os.path.join(here, "swamp_base", f"coin{letter}.base") for i, letter in enumerate(MAPS)}
    grids = {m: read_map(path) for m, path in bases.items()}
    opened = {}
    for m, grid in grids.items():
        for row in grid:
            for x, cell in enumerate(row):
                if cell[0] == "?":
                    row[x] = one_space(cell)
        if m == 40:
            shape_chasm(grid)
        if m == 43:
            vary_islands(grid)
            grid[38][5] = ("?The swamp's heart lies east. Its spirit sets the lake alight: "
                           "hurry, or use the Extinguisher.")
        opened[m] = open_up(grid, m)
    landings = {m: set() for m in grids}
    for above, below in FALLS.items():
        g = grids[above]
        landings[below] = {(x, y) for y in range(ROWS) for x in range(COLS) if g[y][x] in HOLES}
    for m, grid in grids.items():
        reshape(grid, m, landings[m], opened[m])
        write_map(paths[m], grid)


if __name__ == "__main__":
    main()
