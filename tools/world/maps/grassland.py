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
# Each map leads with its own place, so neighbours differ.
ORDER = {64: ["well", "cart", "pen", "hut", "tower"], 65: ["pen", "hut", "cart", "oasis", "tower"],
         66: ["tower", "well", "cart", "pen", "hut"], 67: ["oasis", "hut", "pen", "well", "cart"],
         68: ["well", "tower", "pen", "cart", "hut"], 69: ["pen", "oasis", "hut", "tower", "cart"],
         70: ["hut", "tower", "well", "pen", "cart"]}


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
            lone = all(grid[ny][nx] in GROUND for cx, cy in comp for nx, ny in around(cx, cy, 1)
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
            elif noise(73, gx, y, 9.0) > 0.70:
                cell = CRACKED
            elif noise(74, gx, y, 6.0) > 0.58:
                cell = TUSSOCK if scramble(75, gx, y) % 5 else DRY_GRASS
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


# The cactus labyrinth round the SFlag (map: the box of the old square maze, its
# middle, its half width and height, the rings' sizes from the outside in, and which
# side of each ring its gap is on: 1 south, -1 north).
LABYRINTHS = {67: {"box": (38, 31, 82, 59), "middle": (60, 45), "half": (21, 13),
                   "rings": (1.0, 0.74, 0.49, 0.25), "gaps": (1, -1, 1, -1), "gap_at": (0, 10, 6, 2)}}


def labyrinth(grid, m):
    """The old square rings of cactus become a round labyrinth, the kind herders plant
    for luck: rings with rounded corners and ragged hedges, each with one gap on the
    side away from the last, so the way in winds half round every ring. The pickups
    inside keep their cells and lie between rings, as before."""
    if m not in LABYRINTHS:
        return
    lab = LABYRINTHS[m]
    bx0, by0, bx1, by1 = lab["box"]
    mx, my = lab["middle"]
    hx, hy = lab["half"]

    def radius(x, y):
        dx, dy = abs(x - mx) / hx, abs(y - my) / hy
        return (dx ** 4 + dy ** 4) ** 0.25

    for y in range(by0, by1 + 1):
        for x in range(bx0, bx1 + 1):
            if grid[y][x] == CACTUS:
                grid[y][x] = DRY_GRASS
    for k, (ring, gap) in enumerate(zip(lab["rings"], lab["gaps"])):
        # Each hedge stays inside the old maze's box, so none is cut short at its side.
        # The hedge: the cells just outside the ring that touch its inside, so no
        # step slips through; thickened outwards here and there.
        wall = set()
        for y in range(by0, by1 + 1):
            for x in range(bx0, bx1 + 1):
                if radius(x, y) < ring:
                    continue
                if any(radius(nx, ny) < ring for nx, ny in ((x + 1, y), (x - 1, y), (x, y + 1), (x, y - 1))):
                    wall.add((x, y))
        thick = {(x + (x > mx) - (x < mx), y) for x, y in wall if noise(m * 9 + k, x, y, 3.0) > 0.62}
        for x, y in wall | thick:
            if first(grid[y][x]) not in "!?" and by0 <= y <= by1 and bx0 <= x <= bx1:
                grid[y][x] = CACTUS if noise(m * 9 + 5, x, y, 2.5) > 0.3 else BUSH
        # The gap: three cells wide, the outer one where the road comes in.
        gx = mx + lab["gap_at"][k]
        for x, y in wall | thick:
            if abs(x - gx) <= 1 and (y - my) * gap > 0:
                grid[y][x] = DRY_GRASS


def build(m, grid):
    labyrinth(grid, m)
    clear_speckle(grid, m)
    shape_pit(grid, m)
    round_ponds(grid)
    ground = [[c in GROUND for c in row] for row in grid]
    paint_ground(grid, m, ground)
    clear = keep_clear(m, grid)
    order = ORDER[m]
    serial = 0
    used = []
    # The map's own place first, on the screen that needs it most, then every
    # other screen with nothing to find.
    for by in range(3):
        for bx in range(3):
            if block_counts(grid, bx, by) and not block_has_point(grid, m, bx, by):
                for k in range(len(order)):
                    kind = order[(serial + k) % len(order)]
                    if place(grid, m, kind, bx, by, used.count(kind), clear):
                        used.append(kind)
                        serial += 1
                        break
    groves(grid, m, clear)


def main():
    for i, letter in enumerate(LETTERS):
        grid = read_map(os.path.join(HERE, "grassland_base", f"bun{letter}.base"))
        build(FIRST_MAP + i, grid)
        write_map(os.path.join(ROOT, "data", f"bun{letter}.tvm"), grid)


if __name__ == "__main__":
    main()
