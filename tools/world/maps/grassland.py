#!/usr/bin/env python3
"""Draws the Bundirec Grassland (data/bunA.tvm ... data/bunG.tvm, maps 64-70).

Run from the repository root:  python3 tools/world/maps/grassland.py
It reads the grassland's first layouts (tools/world/maps/grassland_base/bun?.base:
the roads, the maze, the pens, the pond, the pit and its ferry, the signs, pickups
and doors the game's tables fix) and writes the seven map files, the same bytes on
every run (CR LF line ends). Python 3 standard library only.

What it does, and why the ways stay open:
- Lone cacti, bushes and boulders scattered over the open fields (noise, not
  places) are cleared; clusters that make something (the maze, the pens, the
  thrower's post) stay, and so do the boulders near a thrower, which stop his
  stones.
- The ferry's pit on map 69 is given a shape: deepest on the ferry's row, ragged
  and narrower elsewhere, split by spurs of rock, its east side always a hole so
  the yard behind it is still reached only by the ferry.
- The open ground is repainted: one dry river winds through all seven maps (its
  course runs on across the edges), a bed of pebbles between silt banks with
  green sprouts along them, pans of cracked clay, tussock meadows and straw grass;
  the ground near water is damp sand and oasis grass, and the pond's square
  corners become shore.
- Every screen that has nothing to find (a wall or fence alone is not a find)
  gets a place of the herders: a well, a goat pen, a ruined watchtower, a hut or a
  broken cart, each with a sign or points to pick up. Then groves of cactus and bush and rock
  outcrops are set on the open ground.
- Nothing is kept that cuts the way: after each place or grove the cells the
  player could reach before are walked again (walls of the wall letters counted
  side by side), and a piece that shuts any of them off is taken back.
"""
import math
import os
import sys

from maplib import COLS, ROWS, mix, read_map, write_map

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", "..", ".."))
LETTERS = "ABCDEFG"
FIRST_MAP = 64


def scramble(*values):
    """mix() with a finishing stir: neighbouring lattice corners come out unrelated."""
    h = mix(*values)
    h = ((h ^ (h >> 16)) * 0x85EBCA6B) & 0xFFFFFFFF
    h = ((h ^ (h >> 13)) * 0xC2B2AE35) & 0xFFFFFFFF
    return h ^ (h >> 16)


def noise(seed, x, y, scale):
    """Smooth value noise in [0, 1): patches about `scale` cells across."""
    gx, gy = x / scale, y / scale
    x0, y0 = math.floor(gx), math.floor(gy)
    fx, fy = gx - x0, gy - y0
    fx, fy = fx * fx * (3 - 2 * fx), fy * fy * (3 - 2 * fy)

    def corner(cx, cy):
        return (scramble(seed, cx, cy) & 0xFFFF) / 65536.0

    top = corner(x0, y0) * (1 - fx) + corner(x0 + 1, y0) * fx
    bottom = corner(x0, y0 + 1) * (1 - fx) + corner(x0 + 1, y0 + 1) * fx
    return top * (1 - fy) + bottom * fy

# The grassland's floors (all walkable and rule-free but "4" and "."); pictures in
# tools/art/warm_lands.cpp and tools/art/grassland.cpp.
DRY_GRASS, TUSSOCK, CRACKED, PEBBLES, SILT, OASIS, DAMP = "\x04", "\x05", "\x06", "\x07", "\x08", "\x0b", "\x0c"
TRODDEN = "$"  # hoof-trodden earth round the herders' places
SPROUTS = "4"
GROUND = {DRY_GRASS, TUSSOCK, CRACKED, PEBBLES, SILT, OASIS, DAMP, TRODDEN, SPROUTS, "0"}
CACTUS, BUSH, BOULDER = '"', "#", "1"
SPECKLE = {CACTUS, BUSH, BOULDER}
# Nothing is built on the riverbed or at the water's edge.
RIVER = {PEBBLES, SILT, OASIS, DAMP}

# Cells the player cannot enter from any side (what matters for the ways here).
SOLID = set('"#123,+()*?_`PRT/vwxy;{|}5')
WALLS = {}
for _upper, _sides in zip("ABCDEFGHIJKLMN", ["t", "l", "b", "r", "tl", "tr", "tb", "lr", "lb", "rb", "tlr", "tlb",
                                              "lrb", "trb"]):
    WALLS[_upper] = WALLS[_upper.lower()] = set(_sides)
STEPS = [(-1, 0, "l", "r"), (1, 0, "r", "l"), (0, -1, "t", "b"), (0, 1, "b", "t")]

# The creatures' starting cells (src/rules/world/creature_placement.cpp) and the ferry's
# row (src/rules/sim/ride_paths.cpp): nothing new is built near them.
CREATURES = {65: [(77, 25)], 66: [(105, 58)], 67: [(17, 48), (38, 48), (101, 44)],
             68: [(14, 35), (32, 53), (45, 15)], 69: [(97, 82)], 70: [(35, 77), (52, 46)]}
RIDES = {69: [(x, 34) for x in range(98, 108)]}
# Map 74's secret door lands here (src/rules/sim/map_events.cpp); it stays open ground.
LANDINGS = {70: [(63, 35)]}

# The herders' places. Legend: " " the ground as painted, "$" trodden earth, "?" the
# place's sign, "!" points, "g" oasis grass, "w" damp sand, "b" a bush; every other
# character is written as it stands.
PLACES = {
    "well": [" $$$$$ ",
             "$$,,,$$",
             "$$,2,$$",
             "$$,,,$$",
             " $$?$$ "],
    "pen": [",,,,,,,,,,",
            ",$$$$$$$$,",
            ",$$$$$$$$,",
            ",$$$$!$$$-",
            ",$$$$$$$$-",
            ",,,,,,,,,,",
            " ?        "],
    "tower": ["  8  88  ",
              " EAAA8AF ",
              "8B$$$$$D8",
              " B$$=$$D ",
              " 8$$==$D ",
              " IC8CCCJ ",
              "  88 ? 8 "],
    "hut": [" $$$$$ ",
            "$EAAAF$",
            "$B$$$D$",
            "$B$!$D$",
            "$IC-CJ$",
            "$$$$$$$",
            "   ?   "],
    "oasis": ["  b  b  ",
              " gwwwwg ",
              "gw2222wg",
              "bw2222wb",
              " gwwwwg?",
              "  g  b  "],
    "cart": ["$$$$$$",
             "$,=,8$",
             "$=!==$",
             "$,=,$$",
             "$$$$$$"],
}
TEXTS = {
    "well": ["A herders' well. Follow the dry river east: it runs through every field to the town.",
             "The old well of the east fields. Drop a pebble and count: it is deep.",
             "The herders water their goats here on the way to town.",
             "A well on the dry river's bank. Its rope is long gone.",
             "A well of the herders. The sand wolf never comes this close to it.",
             "A deep well with a stone lip worn smooth by the herders' ropes.",
             "The dry river fed this well once. Now rain does, when it comes."],
    "pen": ["A goat pen of the Bundirec herders. The goats graze along the dry river.",
            "The herders count their sheep through this gate at dusk.",
            "An empty pen. The herd was driven east to the market in Hiacojira Town.",
            "A pen for the kids and lambs, out of reach of the sand wolf.",
            "A pen of thorn and stone. The sand wolf has tried it many times.",
            "The herders' night fold. The goats come in when the sun goes down.",
            "An old sheep pen, mended with cactus where the stones fell.",
            "The last fold before the town gate. The herds rest here before the market.",
            "A lambing pen, its walls thick against the wind and the wolf."],
    "tower": ["The old watchtower. From its top the herders watched for the sand wolf.",
              "A fallen watchtower. Its stones went into the pens.",
              "The watchtower of the ford, broken by the wind of many summers.",
              "A ruined lookout. On a clear day the herders saw the town's roofs from here.",
              "A herders' signal tower. A fire on top called the fields together.",
              "The broken tower of the crossing. Its stair ends in the sky.",
              "The last tower before the town. Its lamp once guided the herds home.",
              "A watchtower with one wall standing. Swallows nest where the roof was."],
    "oasis": ["An oasis: a spring the dry river left behind. Herders rest here in the heat of the day.",
              "The green spring of the grassland. Travellers fill their flasks here.",
              "A spring in the dry country. The herders' goats drink here at dawn.",
              "Palms round a little pool: the last green place before the town.",
              "A pool under palms. The herders say it never dries, even in the worst summer.",
              "A reed-fringed spring. Wild birds drink here when nobody is about."],
    "hut": ["A herder's hut. Empty: its people are at the market in Hiacojira Town.",
            "The shepherd's summer hut. The roof went in the last dust storm.",
            "A hut of the herders. They left a little something for travellers.",
            "A cheese-maker's hut. It still smells of goats.",
            "A herders' storehut. Salt, rope and a spare bell hang from its beams.",
            "The wool-comber's hut. Tufts of goat hair still cling to the door.",
            "The herd-boy's hut by the east road. A carved goat sits on the sill.",
            "A herders' rest hut. Whoever sleeps here leaves a little for the next."],
}
# The place texts already on a sign (the maps are made in order, so this is deterministic).
USED_TEXTS = set()
# Two herders' places a map at most, and never the same pair twice, so they read as
# the herders' own and not as one stamp; the other bare screens get a find in a
# grove or by the rocks instead.
ORDER = {64: ["well", "cart"], 65: ["hut", "tower"], 66: ["pen"], 67: ["oasis", "cart"],
         68: ["tower", "well"], 69: ["pen", "hut"], 70: ["well", "tower"]}
# The points the herders' places held before there were fewer of them: the score was
# planned with them, so the finds in the groves carry them on.
FINDS = {64: 3, 65: 4, 66: 3, 67: 3, 68: 3, 69: 2, 70: 2}
FIND_TEXTS = {
    CACTUS: ["Wild cactus. Its fruit is sweet, but mind the spines.",
             "The herders cut cactus here to mend the hedges of their pens.",
             "A cactus grove. Lizards sleep in its shade at noon."],
    BUSH: ["A thorn thicket. The goats browse its edges and leave tufts of wool.",
           "Thorn bushes. The herders weave their fences from them."],
    BOULDER: ["A heap of red rock. The herders say a giant dropped it.",
              "Stones fallen from an old cliff. The herd-boys climb them to count the goats.",
              "A rock outcrop, warm at dusk. Lizards bask on it."],
    "": ["Open grass. The herds graze here after the rains.",
         "The grass grows tall here in a wet spring and the goats grow fat."],
}


def inside(x, y):
    return 0 <= x < COLS and 0 <= y < ROWS


def first(cell):
    return cell[0] if cell else ""


def can_step(grid, x, y, dx, dy, out_side, in_side):
    nx, ny = x + dx, y + dy
    if not inside(nx, ny):
        return False
    target = first(grid[ny][nx])
    if target in SOLID:
        return False
    if out_side in WALLS.get(first(grid[y][x]), ()):
        return False
    return in_side not in WALLS.get(target, ())


def seeds(grid):
    """The ways in: the open edge cells and the doors."""
    out = []
    for y in range(ROWS):
        for x, inner in ((0, 1), (COLS - 1, COLS - 2)):
            if first(grid[y][x]) not in SOLID and first(grid[y][inner]) not in SOLID:
                out.append((inner, y))
    out += [(x, y) for y in range(ROWS) for x in range(COLS) if grid[y][x] == " "]
    return out


def reach(grid, start):
    seen = set(start)
    todo = list(start)
    while todo:
        x, y = todo.pop()
        for dx, dy, out_side, in_side in STEPS:
            n = (x + dx, y + dy)
            if n not in seen and can_step(grid, x, y, dx, dy, out_side, in_side):
                seen.add(n)
                todo.append(n)
    return seen


def clear_speckle(grid, m):
    """Lone solid cells in open ground become ground; clusters that make a place stay.
    The scattered furrows "9" are walkable like the ground, so all of them go."""
    guarded = CREATURES.get(m, [])
    for row in grid:
        for x, c in enumerate(row):
            if c == "9":
                row[x] = DRY_GRASS
    seen = set()
    for y in range(1, ROWS - 1):
        for x in range(1, COLS - 1):
            if (x, y) in seen or first(grid[y][x]) not in SPECKLE or len(grid[y][x]) != 1:
                continue
            comp, todo = [], [(x, y)]
            seen.add((x, y))
            while todo:
                cx, cy = todo.pop()
                comp.append((cx, cy))
                for n in around(cx, cy, 1):
                    if n not in seen and 0 < n[0] < COLS - 1 and 0 < n[1] < ROWS - 1 \
                            and grid[n[1]][n[0]] in SPECKLE:
                        seen.add(n)
                        todo.append(n)
            if len(comp) > 4:
                continue
            cells = set(comp)
            lone = all(grid[ny][nx] in GROUND or grid[ny][nx] == "." for cx, cy in comp for nx, ny in around(cx, cy, 1)
                       if (nx, ny) not in cells)
            near_thrower = any(abs(cx - gx) <= 14 and abs(cy - gy) <= 14 for cx, cy in comp for gx, gy in guarded)
            if lone and not (near_thrower and any(grid[cy][cx] == BOULDER for cx, cy in comp)):
                for cx, cy in comp:
                    grid[cy][cx] = DRY_GRASS


def around(x, y, r):
    for ny in range(y - r, y + r + 1):
        for nx in range(x - r, x + r + 1):
            if inside(nx, ny) and (nx, ny) != (x, y):
                yield nx, ny


def distance_to(grid, test, limit):
    """Steps (8 ways) from each cell to the nearest cell passing test, up to limit."""
    inf = limit + 1
    dist = [[inf] * COLS for _ in range(ROWS)]
    frontier = [(x, y) for y in range(ROWS) for x in range(COLS) if test(grid[y][x])]
    for x, y in frontier:
        dist[y][x] = 0
    d = 0
    while frontier and d < limit:
        d += 1
        nxt = []
        for x, y in frontier:
            for nx, ny in around(x, y, 1):
                if dist[ny][nx] > d:
                    dist[ny][nx] = d
                    nxt.append((nx, ny))
        frontier = nxt
    return dist


def organic(seed, x, y, scale):
    """Noise for patch outlines: the lattice's square look is bent away by a warp of the
    cells themselves and a finer second layer, so patches have lobes and bays."""
    wx = x + scale * 0.9 * (noise(seed + 500, x, y, scale * 1.3) - 0.5)
    wy = y + scale * 0.9 * (noise(seed + 501, x, y, scale * 1.3) - 0.5)
    return 0.7 * noise(seed, wx + 0.37 * wy, wy - 0.37 * wx, scale) + 0.3 * noise(seed + 502, wx, wy, scale / 2.7)


def river_course(gx):
    """The dry river's middle row at column gx of the whole grassland laid side by side."""
    return 46 + 23 * math.sin(gx / 61.0 + 0.9) + 7 * math.sin(gx / 19.0 + 2.1)


def paint_ground(grid, m, ground):
    water = distance_to(grid, lambda c: first(c) == "2", 3)
    crowd = distance_to(grid, lambda c: c not in GROUND and first(c) != ".", 2)
    # Column 118 of a map meets column 1 of the next: the river runs on across the edge.
    base = (m - FIRST_MAP) * 117
    # Ground nobody can walk to (the sand wolf's pen) keeps plain grass, no riverbed.
    walked = reach(grid, seeds(grid))
    for y in range(ROWS):
        for x in range(COLS):
            if not ground[y][x]:
                continue
            gx = base + x
            off = abs(y - river_course(gx))
            width = 1.2 + 1.6 * noise(71, gx, 0, 9.0)
            in_place = (x, y) not in walked or \
                crowd[y][x] <= 1 and sum(1 for n in around(x, y, 2) if grid[n[1]][n[0]] in SOLID) > 8
            if water[y][x] == 1:
                cell = DAMP
            elif water[y][x] <= 3:
                cell = OASIS
            elif off < width and not in_place:
                cell = PEBBLES
            elif off < width + 1.5 and not in_place:
                cell = SILT
            elif off < width + 3.5 and noise(72, gx, y, 3.0) > 0.5 and not in_place:
                cell = SPROUTS
            elif organic(73, gx, y, 22.0) > 0.68:
                cell = CRACKED
            elif organic(74, gx, y, 16.0) > 0.62:
                cell = TUSSOCK
            else:
                cell = DRY_GRASS
            grid[y][x] = cell


def keep_clear(m, grid):
    """Cells near which nothing new is built: signs, pickups, doors, creatures, the ferry."""
    spots = [(x, y) for y in range(ROWS) for x in range(COLS) if first(grid[y][x]) in "?! <>;"]
    return spots + CREATURES.get(m, []) + RIDES.get(m, []) + LANDINGS.get(m, [])


def near(spots, x, y, r):
    return any(abs(x - sx) <= r and abs(y - sy) <= r for sx, sy in spots)


def free_rect(grid, x0, y0, w, h, margin):
    for y in range(y0 - margin, y0 + h + margin):
        for x in range(x0 - margin, x0 + w + margin):
            if not (2 <= x < COLS - 2 and 2 <= y < ROWS - 2) or grid[y][x] not in GROUND or grid[y][x] in RIVER:
                return False
    return True


def shuts_off(grid, before, changed):
    """True when a cell reachable before (and not now built over) can no longer be reached."""
    after = reach(grid, seeds(grid))
    return any(c not in after for c in before if c not in changed) or \
        any(c not in after and first(grid[c[1]][c[0]]) not in SOLID for c in changed)


def put(grid, cells):
    """Writes cells, returns what stood there before."""
    old = {}
    for (x, y), c in cells.items():
        old[(x, y)] = grid[y][x]
        grid[y][x] = c
    return old


def undo(grid, old):
    for (x, y), c in old.items():
        grid[y][x] = c


def block_has_point(grid, m, bx, by):
    x0, y0 = bx * 40, by * 30
    cells = [(x, y) for y in range(y0, y0 + 30) for x in range(x0, x0 + 40)]
    for x, y in cells:
        c = first(grid[y][x])
        if c in "?! <>;{}|UVWOPQRSTXYZz+-()*/[]\\opq^vwxy" or (c and ord(c) in (18, 19, 20, 23, 24, 25, 27, 28, 29,
                                                                                     30, 31)):
            return True
    # A wall or a fence alone is no find: the player meets only what they can touch.
    return any(x0 <= x < x0 + 40 and y0 <= y < y0 + 30 for x, y in CREATURES.get(m, []) + RIDES.get(m, []))


def block_counts(grid, bx, by):
    walk = sum(1 for y in range(by * 30, by * 30 + 30) for x in range(bx * 40, bx * 40 + 40)
               if first(grid[y][x]) not in SOLID)
    return walk >= 0.15 * 1200


def varied(shape, h):
    """The place drawn a little differently each time: stretched by a column or
    three and a row or two through its middle, and mirrored, so no two huts or pens
    are the same block for block."""
    rows = [list(r) for r in shape]
    for _ in range(h % 4):
        mid = len(rows[0]) // 2
        if all(r[mid] not in "?!" for r in rows):
            rows = [r[:mid] + [r[mid]] + r[mid:] for r in rows]
    for _ in range((h >> 2) % 3):
        mid = len(rows) // 2
        if all(c not in "?!" for c in rows[mid]):
            rows = rows[:mid] + [rows[mid][:]] + rows[mid:]
    if (h >> 4) & 1:
        rows = [r[::-1] for r in rows]
    if (h >> 5) & 1:
        rows = rows[::-1]
    # Mirroring swaps which side a wall letter faces.
    swap_lr = str.maketrans("BDEFIJbdefij", "DBFEJIdbfeji")
    swap_tb = str.maketrans("ACEIFJaceifj", "CAIEJFcaiejf")
    out = ["".join(r) for r in rows]
    if (h >> 4) & 1:
        out = [r.translate(swap_lr) for r in out]
    if (h >> 5) & 1:
        out = [r.translate(swap_tb) for r in out]
    return out


def place(grid, m, kind, bx, by, serial, clear):
    """Sets a herders' place somewhere free inside block (bx, by); True when it fits."""
    shape = varied(PLACES[kind], scramble(m, bx, by, kind == "pen", 13))
    h, w = len(shape), len(shape[0])
    x0, y0 = bx * 40, by * 30
    spots = [(x, y) for y in range(y0 + 3, y0 + 30 - h - 2) for x in range(x0 + 3, x0 + 40 - w - 2)]
    # Near a point of its own in each screen, so the places of a map do not stand in a grid.
    pick = scramble(m, bx, by, 11)
    cx, cy = x0 + 6 + pick % (28 - w), y0 + 5 + (pick >> 8) % (20 - h)
    spots.sort(key=lambda p: (abs(p[0] - cx) + abs(p[1] - cy)) * 4 + scramble(m, serial, *p) % 7)
    texts = TEXTS.get(kind, [""])
    # The first text of the kind not yet on any sign, so no two places read the same.
    start = (serial + 3 * m) % len(texts)
    text = next((t for t in texts[start:] + texts[:start] if t not in USED_TEXTS), texts[start])
    for x, y in spots:
        if near(clear, x + w // 2, y + h // 2, max(w, h) // 2 + 5) or not free_rect(grid, x, y, w, h, 2):
            continue
        cells = {}
        for dy, row in enumerate(shape):
            for dx, ch in enumerate(row):
                if ch == " ":
                    continue
                if ch == "$":
                    cells[(x + dx, y + dy)] = TRODDEN
                elif ch == "?":
                    cells[(x + dx, y + dy)] = "?" + text
                elif ch in "gwb":
                    cells[(x + dx, y + dy)] = {"g": OASIS, "w": DAMP, "b": BUSH}[ch]
                elif ch == "!":
                    cells[(x + dx, y + dy)] = "!25"
                else:
                    cells[(x + dx, y + dy)] = ch
        before = reach(grid, seeds(grid))
        old = put(grid, cells)
        if shuts_off(grid, before, set(cells)):
            undo(grid, old)
            continue
        clear.append((x + w // 2, y + h // 2))
        if "?" in "".join(shape):
            USED_TEXTS.add(text)
        return True
    return False


def groves(grid, m, clear):
    """Groves of cactus and bush and rock outcrops, ragged blobs on the open ground."""
    edge = distance_to(grid, lambda c: c not in GROUND, 3)
    for gy in range(0, ROWS, 15):
        for gx in range(0, COLS, 20):
            h = scramble(m, gx, gy, 7)
            if h % 100 >= 62:
                continue
            cx, cy = gx + 4 + h % 12, gy + 3 + (h >> 8) % 9
            rx, ry = 3 + (h >> 12) % 4, 2 + (h >> 16) % 3
            kind = ("cactus", "cactus", "thicket", "outcrop")[(h >> 20) % 4]
            if near(clear, cx, cy, rx + 5):
                continue
            cells = {}
            for y in range(cy - ry - 1, cy + ry + 2):
                for x in range(cx - rx - 1, cx + rx + 2):
                    if not inside(x, y) or grid[y][x] not in GROUND or edge[y][x] < 3:
                        continue
                    d = ((x - cx) / (rx + 0.5)) ** 2 + ((y - cy) / (ry + 0.5)) ** 2
                    if d > 1 + 1.1 * (noise(m * 7 + 80, x, y, 1.6) - 0.5):
                        continue
                    n = noise(m * 7 + 81, x, y, 2.5)
                    if d > 0.3 and noise(m * 7 + 82, x, y, 1.4) < 0.2 + 0.45 * d:
                        continue  # clearings and a ragged edge, thinning outwards
                    if kind == "outcrop":
                        # A heap at the middle, stones and scree strewn round it.
                        cells[(x, y)] = BOULDER if d < 0.3 or n > 0.55 else PEBBLES
                    elif kind == "thicket":
                        cells[(x, y)] = BUSH if n > 0.35 else CACTUS
                    else:
                        cells[(x, y)] = CACTUS if n > 0.3 else BUSH
            # A cell standing alone off the grove's edge would read as speckle again.
            cells = {c: v for c, v in cells.items()
                     if v == PEBBLES or sum(1 for n in around(*c, 1) if cells.get(n, PEBBLES) != PEBBLES) >= 2}
            if len(cells) < 6:
                continue
            before = reach(grid, seeds(grid))
            old = put(grid, cells)
            # Ground the grove rings in is filled with bush rather than left as a pocket.
            after = reach(grid, seeds(grid))
            pockets = {(x, y): BUSH for y in range(cy - ry - 2, cy + ry + 3) for x in range(cx - rx - 2, cx + rx + 3)
                       if (x, y) in before and (x, y) not in after and (x, y) not in cells}
            old.update(put(grid, pockets))
            cells.update(pockets)
            if shuts_off(grid, before, set(cells)):
                undo(grid, old)


def round_ponds(grid):
    """Takes the square corners off the ponds: a water cell with little water round it
    becomes shore, so the outline curves. Only land is gained, so no way closes."""
    water = [[first(c) == "2" for c in row] for row in grid]
    for y in range(ROWS):
        for x in range(COLS):
            if water[y][x]:
                wet = sum(1 for ny in range(y - 3, y + 4) for nx in range(x - 3, x + 4)
                          if inside(nx, ny) and water[ny][nx])
                if wet < 25:
                    grid[y][x] = DAMP


# The ferry's pit (map: columns, rows, the ferry's row, the rows of rock spurs):
# a gap as deep as the ferry's crossing on its row, narrower elsewhere, its east
# side always a hole so the yard behind stays closed, split by spurs of rock.
PITS = {69: {"cols": (98, 107), "rows": (26, 42), "ferry": 34, "spurs": (29, 39)}}


def shape_pit(grid, m):
    if m not in PITS:
        return
    pit = PITS[m]
    x0, x1 = pit["cols"]
    for y in range(pit["rows"][0], pit["rows"][1] + 1):
        if abs(y - pit["ferry"]) <= 1:
            continue
        # Wider towards the ferry's row, ragged from row to row.
        width = 3 + int(5 * noise(m * 3 + 90, 0, y, 3.0)) + max(0, 3 - abs(y - pit["ferry"]))
        for x in range(x0, x1 + 1):
            if y in pit["spurs"]:
                grid[y][x] = BOULDER if x > x1 - width - 1 else DRY_GRASS
            elif x <= x1 - width:
                # The rim: a boulder or two at the lip, grass beyond.
                grid[y][x] = BOULDER if x == x1 - width and scramble(m, x, y, 91) % 3 == 0 else DRY_GRASS


# The hedge labyrinth round the SFlag (map: the box of the old square maze, the top
# left corner of its hedge lattice, the lattice's cells across and down, and the
# cell whose south hedge is the way in).
LABYRINTHS = {67: {"box": (38, 31, 82, 59), "corner": (40, 33), "cells": (14, 8), "door": (6, 7)}}


def labyrinth(grid, m):
    """The old square rings of cactus become a labyrinth of hedges the herders planted
    for luck: lanes two cells wide that turn, fork and end blind, one way in at the
    foot. Every lane is joined (a maze with no loops, dug from the middle out), so the
    pickups inside keep their cells and stay in reach."""
    if m not in LABYRINTHS:
        return
    lab = LABYRINTHS[m]
    bx0, by0, bx1, by1 = lab["box"]
    x0, y0 = lab["corner"]
    cw, ch = lab["cells"]
    for y in range(by0, by1 + 1):
        for x in range(bx0, bx1 + 1):
            if grid[y][x] == CACTUS:
                grid[y][x] = DRY_GRASS
    # Hedge everywhere on the lattice, then dig lanes.
    hedge = {(x0 + 3 * i, y) for i in range(cw + 1) for y in range(y0, y0 + 3 * ch + 1)}
    hedge |= {(x, y0 + 3 * j) for j in range(ch + 1) for x in range(x0, x0 + 3 * cw + 1)}
    start = (cw // 2, ch // 2)
    seen, stack, k = {start}, [start], 0
    while stack:
        i, j = stack[-1]
        options = [(i + di, j + dj, di, dj) for di, dj in ((1, 0), (-1, 0), (0, 1), (0, -1))
                   if 0 <= i + di < cw and 0 <= j + dj < ch and (i + di, j + dj) not in seen]
        if not options:
            stack.pop()
            continue
        k += 1
        ni, nj, di, dj = options[scramble(m, i, j, k, 17) % len(options)]
        # The hedge between the two cells opens over the lane's width.
        if di:
            hx = x0 + 3 * max(i, ni)
            hedge -= {(hx, y0 + 3 * j + 1), (hx, y0 + 3 * j + 2)}
        else:
            hy = y0 + 3 * max(j, nj)
            hedge -= {(x0 + 3 * i + 1, hy), (x0 + 3 * i + 2, hy)}
        seen.add((ni, nj))
        stack.append((ni, nj))
    di, dj = lab["door"]
    hedge -= {(x0 + 3 * di + 1, y0 + 3 * (dj + 1)), (x0 + 3 * di + 2, y0 + 3 * (dj + 1))}
    for x, y in hedge:
        if first(grid[y][x]) not in "!?":
            # Cactus hedges with bushes grown in, and now and then a boulder at a corner.
            corner = (x - x0) % 3 == 0 and (y - y0) % 3 == 0
            if corner and scramble(m, x, y, 19) % 5 == 0:
                grid[y][x] = BOULDER
            else:
                grid[y][x] = CACTUS if noise(m * 9 + 5, x, y, 2.5) > 0.35 else BUSH


# The pond of map 66 (its middle and half sizes): its square banks are drawn back
# into a shore with bays and a point, land gained only, so no way closes.
PONDS = {66: ((70.0, 42.5), (10.5, 8.0))}


def shape_pond(grid, m):
    if m not in PONDS:
        return
    (cx, cy), (hx, hy) = PONDS[m]
    for y in range(ROWS):
        for x in range(COLS):
            if first(grid[y][x]) != "2":
                continue
            a = math.atan2((y - cy) / hy, (x - cx) / hx)
            r = math.hypot((x - cx) / hx, (y - cy) / hy)
            limit = 0.93 + 0.11 * math.sin(3 * a + 1.3) + 0.07 * math.sin(5 * a + 0.4) - 0.05 * math.sin(2 * a)
            if r > limit:
                grid[y][x] = DAMP


# Each map's set piece (map: kind, where it should stand, its sign). Nothing in the
# other maps of the grassland looks like it.
SET_PIECES = {
    64: ("mesa", (62, 20), "The Herders' Table. From the top of the mesa they watch the whole field."),
    65: ("forest", (60, 66), "The cactus forest. Its flowers open only at night, the herders say."),
    68: ("fort", (62, 72), "The old fort of the grassland, held against raiders long before the town."),
    70: ("camp", (100, 45), "The herders' summer camp. They are at the market: walk softly."),
}
FLAGS, CRACKED_FLAGS, DRIFTED_FLAGS = "\x0e", "\x16", "\x15"


def blob(m, cx, cy, rx, ry, rough):
    """A ragged ellipse: the cells and how far out each lies (0 middle, 1 edge)."""
    out = {}
    for y in range(int(cy - ry * 1.4), int(cy + ry * 1.4) + 1):
        for x in range(int(cx - rx * 1.4), int(cx + rx * 1.4) + 1):
            d = math.hypot((x - cx) / rx, (y - cy) / ry)
            if d <= 1 + rough * (noise(m * 5 + 60, x, y, 3.0) - 0.5) and inside(x, y):
                out[(x, y)] = d
    return out


def mesa(m, cx, cy, text):
    cells = {}
    body = blob(m, cx, cy, 10, 6.5, 0.5)
    for c, d in body.items():
        cells[c] = BOULDER
    top = blob(m + 1, cx, cy, 6.5, 3.6, 0.4)
    for (x, y), d in top.items():
        cells[(x, y)] = CRACKED if noise(m + 61, x, y, 2.0) > 0.45 else DRY_GRASS
    # The way up: a track that climbs round the south-west shoulder.
    for t in range(0, 16):
        x, y = int(cx - 3 - t * 0.5), int(cy + 1 + t * 0.42)
        for dx in (0, 1):
            if (x + dx, y) in cells and (x + dx, y) not in top:
                cells[(x + dx, y)] = PEBBLES
    # Scree fallen off the cliffs.
    for y in range(cy - 11, cy + 12):
        for x in range(cx - 15, cx + 16):
            if (x, y) not in cells and any(n in body for n in around(x, y, 1)) and scramble(m, x, y, 62) % 3:
                cells[(x, y)] = PEBBLES
    cells[(cx, cy)] = "?" + text
    return cells


def forest(m, cx, cy, text):
    cells = {}
    for (x, y), d in blob(m, cx, cy, 15, 9, 0.6).items():
        n = organic(m * 3 + 63, x, y, 3.0)
        if n > 0.42 or d < 0.35 and n > 0.3:
            cells[(x, y)] = CACTUS if noise(m + 64, x, y, 2.0) > 0.25 else BUSH
        else:
            cells[(x, y)] = SPROUTS if scramble(m, x, y, 65) % 4 == 0 else TUSSOCK
    cells[(cx, cy + 11)] = "?" + text
    return cells


def walled(cells, x0, y0, w, h, breaches, door):
    """A walled room: wall letters on the border cells of the inside, gaps where it fell."""
    for y in range(y0, y0 + h):
        for x in range(x0, x0 + w):
            sides = ("t" if y == y0 else "") + ("l" if x == x0 else "") + ("b" if y == y0 + h - 1 else "") + \
                ("r" if x == x0 + w - 1 else "")
            if (x, y) in breaches:
                continue
            for letter, s in WALLS.items():
                if letter.isupper() and s == set(sides) and sides:
                    cells[(x, y)] = letter
                    break
    if door:
        cells[door] = "-"


def fort(m, cx, cy, text):
    cells = {}
    x0, y0, w, h = cx - 10, cy - 6, 21, 13
    for y in range(y0 - 2, y0 + h + 2):
        for x in range(x0 - 2, x0 + w + 2):
            k = scramble(m, x, y, 66) % 9
            cells[(x, y)] = (CRACKED_FLAGS if k < 2 else DRIFTED_FLAGS if k < 4 else FLAGS) \
                if x0 <= x < x0 + w and y0 <= y < y0 + h else TRODDEN if k < 3 else DRY_GRASS
    # The curtain wall, broken on the north-east and west where raiders got in.
    breaches = {(x0 + w - 1, y) for y in range(y0 + 2, y0 + 5)} | {(x, y0) for x in range(x0 + 13, x0 + 16)} | \
        {(x0, y) for y in range(y0 + 7, y0 + 10)}
    walled(cells, x0, y0, w, h, breaches, (cx, y0 + h - 1))
    for x, y in breaches:
        if scramble(m, x, y, 67) % 2:
            cells[(x + (x == x0 + w - 1) - (x == x0), y - (y == y0))] = BOULDER
    # The keep in the north-west corner and its well-worn floor.
    walled(cells, x0 + 2, y0 + 2, 7, 5, set(), (x0 + 5, y0 + 6))
    cells[(x0 + 5, y0 + 4)] = "?" + text
    for x, y in ((x0 + w - 3, y0 + h - 3), (x0 + 12, y0 + 8)):
        cells[(x, y)] = BOULDER
    return cells


def camp(m, cx, cy, text):
    cells = {}
    for (x, y), d in blob(m, cx, cy, 13, 8, 0.5).items():
        cells[(x, y)] = TRODDEN if d < 0.8 or scramble(m, x, y, 68) % 2 else DRY_GRASS
    # Three huts round the yard, their doors to the middle, and a goat pen of thorn.
    walled(cells, cx - 10, cy - 6, 5, 4, set(), (cx - 8, cy - 3))
    walled(cells, cx + 5, cy - 7, 6, 4, set(), (cx + 7, cy - 4))
    walled(cells, cx - 3, cy + 3, 5, 3, set(), (cx - 1, cy + 3))
    for x in range(cx + 4, cx + 12):
        for y in (cy + 1, cy + 6):
            cells[(x, y)] = ","
    for y in range(cy + 1, cy + 7):
        cells[(cx + 12, y)] = ","
        if y not in (cy + 3, cy + 4):
            cells[(cx + 4, y)] = ","
    cells[(cx, cy)] = "?" + text
    cells[(cx + 1, cy - 1)] = BOULDER
    cells[(cx - 1, cy + 1)] = BOULDER
    return cells


def set_piece(grid, m, clear):
    """Sets the map's set piece as near its spot as the fixed cells allow."""
    if m not in SET_PIECES:
        return
    kind, (tx, ty), text = SET_PIECES[m]
    maker = {"mesa": mesa, "forest": forest, "fort": fort, "camp": camp}[kind]
    spots = sorted(((x, y) for y in range(14, ROWS - 14) for x in range(18, COLS - 18)),
                   key=lambda p: abs(p[0] - tx) + abs(p[1] - ty))
    for cx, cy in spots:
        cells = maker(m, cx, cy, text)
        if any(not (2 <= x < COLS - 2 and 2 <= y < ROWS - 2) or grid[y][x] not in GROUND or near(clear, x, y, 3)
               for x, y in cells):
            continue
        before = reach(grid, seeds(grid))
        old = put(grid, cells)
        after = reach(grid, seeds(grid))
        pockets = {c: BUSH for c in before if c not in after and c not in cells}
        old.update(put(grid, pockets))
        cells.update(pockets)
        sign = next(c for c, v in cells.items() if v.startswith("?"))
        if shuts_off(grid, before, set(cells)) or not any(n in after for n in around(*sign, 1)):
            undo(grid, old)
            continue
        clear.append((cx, cy))
        return
    sys.exit(f"grassland.py: no room for map {m}'s {kind}")


def prune_spurs(grid, m):
    """Road ends that lead to nothing (no door, sign, pen, wall or edge beside them)
    are taken back to grass, end by end, so every road goes somewhere."""
    box = LABYRINTHS.get(m, {}).get("box")

    def goal(x, y):
        if x <= 1 or y <= 1 or x >= COLS - 2 or y >= ROWS - 2:
            return True
        if box and box[0] - 2 <= x <= box[2] + 2 and box[1] - 2 <= y <= box[3] + 2:
            return True
        return any(grid[ny][nx] not in GROUND and grid[ny][nx] != "." and grid[ny][nx] not in SPECKLE
                   for nx, ny in around(x, y, 2))

    changed = True
    while changed:
        changed = False
        for y in range(ROWS):
            for x in range(COLS):
                if grid[y][x] != "." or goal(x, y):
                    continue
                roads = sum(1 for dx, dy, _, _ in STEPS if inside(x + dx, y + dy) and grid[y + dy][x + dx] == ".")
                if roads <= 1:
                    grid[y][x] = DRY_GRASS
                    changed = True


def build(m, grid):
    labyrinth(grid, m)
    clear_speckle(grid, m)
    prune_spurs(grid, m)
    shape_pit(grid, m)
    shape_pond(grid, m)
    round_ponds(grid)
    ground = [[c in GROUND for c in row] for row in grid]
    paint_ground(grid, m, ground)
    clear = keep_clear(m, grid)
    set_piece(grid, m, clear)
    order = ORDER[m]
    owed = FINDS[m]
    # The map's own places first, on the screens that need them most, one of each kind.
    for by in range(3):
        for bx in range(3):
            if block_counts(grid, bx, by) and not block_has_point(grid, m, bx, by):
                for kind in order:
                    if place(grid, m, kind, bx, by, 0, clear):
                        owed -= "".join(PLACES[kind]).count("!")
                        order = [k for k in order if k != kind]
                        break
    groves(grid, m, clear)
    texts = set()
    for by in range(3):
        for bx in range(3):
            if block_counts(grid, bx, by) and not block_has_point(grid, m, bx, by):
                laid = find(grid, m, bx, by, owed > 0, texts)
                if laid is None:
                    laid = find(grid, m, bx, by, False, texts)
                owed -= laid or 0
    # Points still owed lie in the groves of screens that have a find already.
    for by in range(3):
        for bx in range(3):
            if owed > 0:
                owed -= find(grid, m, bx, by, True, texts) or 0


def find(grid, m, bx, by, points, texts):
    """Points or a sign at the foot of a grove or outcrop in block (bx, by); 1 when points
    were laid, None when no place fits. A sign tells of what it stands by."""
    walked = reach(grid, seeds(grid))
    x0, y0 = bx * 40, by * 30
    pick = scramble(m, bx, by, 23)
    tx, ty = x0 + 8 + pick % 24, y0 + 6 + (pick >> 8) % 18
    best = []
    for y in range(y0 + 3, y0 + 27):
        for x in range(x0 + 3, x0 + 37):
            if grid[y][x] not in GROUND or (x, y) not in walked:
                continue
            kinds = [grid[ny][nx] for nx, ny in around(x, y, 1) if grid[ny][nx] in SPECKLE]
            if points and len(kinds) < 3:
                continue
            kind = max((CACTUS, BUSH, BOULDER), key=kinds.count) if len(kinds) >= 2 else ""
            free = [t for t in FIND_TEXTS[kind] if t not in texts]
            if not points and not free:
                continue
            best.append((abs(x - tx) + abs(y - ty) - 12 * (kind != ""), x, y, free))
    for _, x, y, free in sorted(best):
        if points:
            grid[y][x] = "!25"
            return 1
        old = put(grid, {(x, y): "?" + free[0]})
        if shuts_off(grid, walked, {(x, y)}):
            undo(grid, old)
            continue
        texts.add(free[0])
        return 0
    return None


def main():
    for i, letter in enumerate(LETTERS):
        grid = read_map(os.path.join(HERE, "grassland_base", f"bun{letter}.base"))
        build(FIRST_MAP + i, grid)
        write_map(os.path.join(ROOT, "data", f"bun{letter}.tvm"), grid)


if __name__ == "__main__":
    main()
