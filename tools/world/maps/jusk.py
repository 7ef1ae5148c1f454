#!/usr/bin/env python3
"""Builds the Jusk Hills maps (data/juskA.tvm ... data/juskH.tvm, maps 2 to 9).

Run from the repository root:   python3 tools/world/maps/jusk.py [-v]
(-v names each landmark and where it went.)
It rewrites the eight map files the same way every time (no randomness but the
fixed hashes below); then rebuild so that build/data gets them.

The plan of each map lies in tools/world/maps/jusk/juskX.txt, one line per row,
120 cells a line, written like a map file (signs and pickups as "?text@" and
"!item@"). Two characters of the plan are ground to be dressed by this script:

  "   solid ground: woods, scrub, boulder fields and crags, chosen in patches;
  0   open ground: grass with meadows of flowers, heather and stony patches.

Every other character is kept as it stands: paths ".", cliffs "3", ledges "5",
water, holes, arrows, doors, signs, pickups and the cells the code relies on.
Edit a plan to change where one can walk; edit LANDMARKS below to place the
huts, pens, cairns and stone circles, which are stamped on open ground before
it is dressed.
"""
import math
import os
import sys

import glades

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))))
PLANS = os.path.join(ROOT, "tools", "world", "maps", "jusk")
DATA = os.path.join(ROOT, "data")
COLS, ROWS = 120, 90
LETTERS = "ABCDEFGH"  # map 2 + index
VERBOSE = "-v" in sys.argv[1:]

SOLID_PLAN, OPEN_PLAN = '"', "0"
# Characters that block every step: what the dressing may treat as solid.
SOLID = set('"#123')
FLAGSTONES, HEATHER = "8", "&"

# Landmarks per map letter: (kind, block column, block row). The script finds the
# open spot nearest the middle of that 40 x 30 screen where the landmark fits.
LANDMARKS = {
    "A": [("circle", 2, 0), ("cairn", 1, 1), ("cairn", 2, 1), ("pens", 1, 2), ("cairn", 2, 2)],
    "B": [("hut", 2, 1), ("circle", 0, 2), ("cairn", 1, 0)],
    "C": [("pens", 0, 1), ("cairn", 2, 1), ("hut", 2, 2), ("cairn", 0, 2)],
    "D": [("circle", 1, 1), ("pens", 0, 2)],
    "E": [("hut", 2, 1), ("cairn", 2, 2)],
    "F": [("cairn", 1, 1), ("hut", 2, 1), ("pens", 0, 2), ("circle", 1, 2)],
    "G": [("hut", 0, 1), ("cairn", 1, 2)],
    "H": [("cairn", 1, 1), ("circle", 2, 1), ("pens", 1, 2), ("hut", 2, 2)],
}


def read_plan(letter):
    with open(os.path.join(PLANS, "jusk%s.txt" % letter), "rb") as f:
        lines = f.read().split(b"\n")[:ROWS]
    grid = []
    for y, line in enumerate(lines):
        cells, i = [], 0
        while i < len(line):
            c = line[i : i + 1]
            if c in (b"?", b"!"):
                j = line.index(b"@", i)
                cells.append(line[i : j + 1].decode("latin-1"))
                i = j + 1
            else:
                cells.append(c.decode("latin-1"))
                i += 1
        if len(cells) != COLS:
            sys.exit("jusk%s.txt line %d: %d cells, not %d" % (letter, y + 1, len(cells), COLS))
        grid.append(cells)
    if len(grid) != ROWS:
        sys.exit("jusk%s.txt: %d lines, not %d" % (letter, len(grid), ROWS))
    return grid


def write_map(letter, grid):
    text = "".join("".join(row) + "\r\n" for row in grid)
    with open(os.path.join(DATA, "jusk%s.tvm" % letter), "wb") as f:
        f.write(text.encode("latin-1"))


def hash01(x, y, salt):
    h = (x * 374761393 + y * 668265263 + salt * 2246822519) & 0xFFFFFFFF
    h = ((h ^ (h >> 13)) * 1274126177) & 0xFFFFFFFF
    return ((h ^ (h >> 16)) & 0xFFFF) / 65535.0


def smooth_noise(x, y, scale, salt):
    """Value noise between 0 and 1 that changes over about `scale` cells."""
    fx, fy = x / scale, y / scale
    x0, y0 = int(math.floor(fx)), int(math.floor(fy))
    tx, ty = fx - x0, fy - y0
    tx, ty = tx * tx * (3 - 2 * tx), ty * ty * (3 - 2 * ty)
    a = hash01(x0, y0, salt) * (1 - tx) + hash01(x0 + 1, y0, salt) * tx
    b = hash01(x0, y0 + 1, salt) * (1 - tx) + hash01(x0 + 1, y0 + 1, salt) * tx
    return a * (1 - ty) + b * ty


# ---- landmarks: stamped as rows of text; " " leaves the plan's cell ---------------

HUT = [  # a shepherd's hut of drystone walls on a flagstone floor, its door to the south
    "EAAAAAF",
    "B88888D",
    "B88888D",
    "B88888D",
    "ICC8CCJ",
]
def pens_stamp(letter):
    """Hedged sheep pens, each farm's own: a big fold and a smaller one beside it, set
    a little apart or back, their gates on different sides."""
    n = LETTERS.index(letter)
    h = [hash01(n, k, 61) for k in range(6)]
    w1, h1 = 4 + round(3 * h[0]), 3 + round(2 * h[1])
    w2, h2 = 2 + round(2 * h[2]), 2 + round(h[3])
    gap = round(2 * h[4])  # 0: the small pen leans on the big one's hedge
    drop = round((h1 - h2) * h[5])
    width = w1 + 2 + gap + w2 + 2
    rows = [[" "] * width for _ in range(max(h1, h2 + drop) + 2)]

    def pen(x0, y0, w, hh, gate):
        for y in range(hh + 2):
            for x in range(w + 2):
                top, bottom, left, right = y == 0, y == hh + 1, x == 0, x == w + 1
                c = "0"
                if top:
                    c = "e" if left else "f" if right else "a"
                elif bottom:
                    c = "i" if left else "j" if right else "c"
                elif left:
                    c = "b"
                elif right:
                    c = "d"
                rows[y0 + y][x0 + x] = c
        gx, gy = gate
        rows[y0 + gy][x0 + gx] = "0"

    pen(0, 0, w1, h1, (1 + (n * 3) % w1, h1 + 1))
    side = (w2 + 1, 1 + n % h2) if n % 2 else (1 + n % w2, h2 + 1)
    pen(w1 + 2 + gap, drop, w2, h2, side)
    return ["".join(r) for r in rows]


CAIRN_POINTS = "!25@"
CAIRN = [  # a cairn on a paved hilltop: flagstones round a heap of stones
    " 888 ",
    "88888",
    "881&8",
    "88888",
    " 888 ",
]


def circle_stamp():
    """A ring of standing stones round a paved floor with a heather heart."""
    size, mid = 11, 5
    rows = []
    for y in range(size):
        row = ""
        for x in range(size):
            d = math.hypot(x - mid, y - mid)
            if d <= 1.2:
                row += HEATHER
            elif d <= 3.9:
                row += FLAGSTONES
            elif 4.6 <= d <= 5.4 and (x - mid) * (y - mid) == 0 or (abs(x - mid) == abs(y - mid) == 4):
                row += "1"
            else:
                row += " "
        rows.append(row)
    return rows


STAMPS = {"hut": HUT, "cairn": CAIRN, "circle": circle_stamp()}
FINDS = {"hut": (3, 2), "pens": (2, 2), "cairn": (1, 2), "circle": (5, 5)}  # (column, row) in the stamp


# Walls and standing stones could narrow a way: those landmarks keep two rings of open
# ground round them. Flagstones are walked on like grass and need none.
MARGIN = {"hut": 2, "pens": 2, "circle": 2, "cairn": 0}
FALLBACK = {"circle": ["circle", "pens", "hut", "cairn"], "pens": ["pens", "hut", "cairn"],
            "hut": ["hut", "cairn"], "cairn": ["cairn"]}


def fits(grid, stamp, x0, y0, margin):
    """The stamp (and a ring of `margin` cells round it) lies on open plan ground only."""
    h, w = len(stamp), len(stamp[0])
    if x0 < 2 or y0 < 2 or x0 + w > COLS - 2 or y0 + h > ROWS - 2:
        return False
    for y in range(y0 - margin, y0 + h + margin):
        for x in range(x0 - margin, x0 + w + margin):
            inside = 0 <= y - y0 < h and 0 <= x - x0 < w
            if (not inside or stamp[y - y0][x - x0] != " ") and grid[y][x] != OPEN_PLAN:
                return False
    return True


def paved_patch(grid, bx, by):
    """Flagstones on the open ground nearest the screen's middle: a small paved yard."""
    mx, my = bx * 40 + 20, by * 30 + 15
    starts = sorted(
        (abs(x - mx) + abs(y - my), x, y)
        for y in range(by * 30 + 1, by * 30 + 29)
        for x in range(bx * 40 + 1, bx * 40 + 39)
        if grid[y][x] == OPEN_PLAN
    )
    for _, sx, sy in starts:
        patch, todo = [], [(sx, sy)]
        while todo and len(patch) < 10:
            x, y = todo.pop(0)
            if (x, y) in patch or grid[y][x] != OPEN_PLAN:
                continue
            patch.append((x, y))
            todo += [(x + 1, y), (x, y + 1), (x - 1, y), (x, y - 1)]
        if len(patch) == 10:
            for x, y in patch:
                grid[y][x] = FLAGSTONES
            return "paved yard"
    return None


def place(grid, kind, bx, by, letter):
    for choice in FALLBACK[kind]:
        stamp = pens_stamp(letter) if choice == "pens" else STAMPS[choice]
        h, w = len(stamp), len(stamp[0])
        mx, my = bx * 40 + 20, by * 30 + 15
        spots = sorted(
            (abs(x + w / 2 - mx) + abs(y + h / 2 - my), y, x)
            for y in range(by * 30, by * 30 + 30 - h + 1)
            for x in range(bx * 40, bx * 40 + 40 - w + 1)
        )
        # Roomy ground first, so that a hut stands in a meadow rather than in a pass.
        for margin in sorted({MARGIN[choice] + 2, MARGIN[choice]}, reverse=True):
            for _, y0, x0 in spots:
                if fits(grid, stamp, x0, y0, margin):
                    for dy, row in enumerate(stamp):
                        for dx, c in enumerate(row):
                            if c != " ":
                                grid[y0 + dy][x0 + dx] = c
                    # Every landmark keeps a find: the climber's reward on a cairn, what
                    # the shepherd left in the hut or the pen, an offering at the stones.
                    fx, fy = FINDS[choice]
                    grid[y0 + fy][x0 + fx] = CAIRN_POINTS
                    return "%s at (%d, %d)" % (choice, x0, y0)
    return paved_patch(grid, bx, by)


# ---- dressing the ground -----------------------------------------------------------


def distance_to_open(grid):
    """Steps from each plan-solid cell to the nearest cell that is not plan-solid (at most 4)."""
    far = 4
    dist = [[0 if grid[y][x] != SOLID_PLAN else far for x in range(COLS)] for y in range(ROWS)]
    for _ in range(far):
        for y in range(ROWS):
            for x in range(COLS):
                if dist[y][x] == 0:
                    continue
                for nx, ny in ((x - 1, y), (x + 1, y), (x, y - 1), (x, y + 1)):
                    if 0 <= nx < COLS and 0 <= ny < ROWS and dist[ny][nx] + 1 < dist[y][x]:
                        dist[y][x] = dist[ny][nx] + 1
    return dist


def next_to(grid, x, y, chars):
    for nx, ny in ((x - 1, y), (x + 1, y), (x, y - 1), (x, y + 1)):
        if 0 <= nx < COLS and 0 <= ny < ROWS and grid[ny][nx] in chars:
            return True
    return False


# Cells whose look is part of a puzzle: the old trees that map 7's signal stone fells.
KEEP_TREES = {"F": {(86, 82), (86, 83)}}

# Boulders stop thrown stones: near the thrower of map 5 they stay where the plan has them.
NO_NEW_BOULDERS = {"D": (40, 0, 82, 40)}


def dress_solid(grid, x, y, dist, salt, letter):
    if (x, y) in KEEP_TREES.get(letter, ()):
        return '"'
    choice = dress_ground(grid, x, y, dist, salt)
    box = NO_NEW_BOULDERS.get(letter)
    if choice == "1" and box and box[0] <= x <= box[2] and box[1] <= y <= box[3]:
        return "#"
    return choice


def fray_of(x, y, salt, grain):
    return 0.09 * (smooth_noise(x, y, 2.5, salt + 8) - 0.5) + 0.06 * (grain - 0.5)


def dress_ground(grid, x, y, dist, salt):
    # Two scales, so the patches have ragged outlines rather than the lattice's straight ones.
    region = 0.7 * smooth_noise(x, y, 16, salt) + 0.3 * smooth_noise(x, y, 5, salt + 6)
    detail = smooth_noise(x, y, 5, salt + 1)
    grain = hash01(x, y, salt + 2)
    if next_to(grid, x, y, ".") and dist[y][x] == 1:
        return "#"  # lanes run between hedges
    if region > 0.72:  # a stony rise: a crag at its crown, boulders tumbled in heaps round it
        heap = smooth_noise(x, y, 2.2, salt + 9) + 0.8 * (region - 0.72)
        if region > 0.8 and dist[y][x] > 1 and detail > 0.4:
            return "3"
        heap += 0.16 * (grain - 0.5)  # each stone's own lie, so a heap's edge is ragged
        if heap > 0.76:  # the heap's heart is one rock, its stones tumbled round it
            return "3"
        if heap > 0.55:
            return "1"
        return "#" if detail + fray_of(x, y, salt, grain) < 0.55 else '"'
    # Bushes and trees share every rule, so where one gives way to the other is free
    # to be ragged: the scrub's edge frays into the woods, by a finer noise and by
    # each cell's own grain, instead of following the broad noise's smooth egg.
    fray = fray_of(x, y, salt, grain)
    if region + fray > 0.45:  # scrub: thickets of bushes with trees standing in them
        if region > 0.45:
            return "#" if detail + fray < 0.55 else '"'
        return "#"  # tongues of the scrub reaching into the woods
    # woods, with a fringe of bushes where the trees thin out
    if dist[y][x] == 1 and detail + fray > 0.6:
        return "#"
    return '"'


def dress_open(x, y, salt):
    meadow = 0.7 * smooth_noise(x, y, 11, salt + 3) + 0.3 * smooth_noise(x, y, 4, salt + 7)
    detail = smooth_noise(x, y, 4, salt + 4)
    grain = hash01(x, y, salt + 5)
    if meadow > 0.7:  # a meadow in flower
        return "4" if detail > 0.35 or grain < 0.25 else "0"
    if meadow < 0.24:  # heather on the high pasture
        return HEATHER if detail > 0.3 else "0"
    if 0.48 < meadow < 0.52 and grain < 0.5:  # a worn, stony strip between the two
        return "7"
    return "4" if grain < 0.04 else "0"


# ---- chasms: the plans' hole fields cut down to gorges with a shape -----------------
# A gorge follows a middle line that wanders, swelling and narrowing along its length;
# ribs of rock span it here and there, slanting, so that it reads as one rift crossed
# by fallen crags. Only plan holes stay holes, so no way round a ride's crossing opens:
# what is cut away becomes crags at the rim and woods beyond.


def between(points, t):
    """Straight interpolation through (t, value) points."""
    for (t0, v0), (t1, v1) in zip(points, points[1:]):
        if t0 <= t <= t1:
            return v0 + (v1 - v0) * (t - t0) / (t1 - t0)
    return points[0][1] if t < points[0][0] else points[-1][1]


def in_gorge(gorge, x, y, salt):
    along, across = (y, x) if gorge["axis"] == "y" else (x, y)
    start, end = gorge["span"]
    if not start <= along <= end:
        return False
    for at, slope in gorge["ribs"]:  # a slanting line one cell thick, joined corner to corner
        if along == at + round(slope * (across - gorge["centre"][0][1])):
            return False
    centre = between(gorge["centre"], along) + 1.2 * (smooth_noise(along, 0, 5, salt) - 0.5)
    half = between(gorge["half"], along) + 1.1 * (smooth_noise(along, across, 3, salt + 1) - 0.5)
    return abs(across - centre) <= half


# Per map: its gorges (the axis they run along, their first and last row or column,
# the middle line and half width at points along it, and the ribs: where each crosses
# the middle line and its slant), and cells that stay holes whatever the outline
# (where a ride crosses).
CHASMS = {
    # map 4: the great rift north to south, crossed by the ride on row 39.
    "C": {
        "gorges": [{
            "axis": "y", "span": (3, 86),
            "centre": [(3, 60), (14, 58.5), (26, 61.5), (39, 60), (52, 58.5), (66, 61), (78, 59), (86, 60)],
            "half": [(3, 1.5), (8, 3.5), (16, 5.5), (22, 2.2), (28, 3.0), (33, 4.5), (46, 4.5), (50, 2.0),
                     (56, 5.5), (63, 3.0), (68, 1.8), (74, 5.0), (82, 2.5), (86, 1.2)],
            "ribs": [(12, -0.6), (22, 0.5), (33, 0), (45, -0.4), (55, 0.7), (66, -0.5), (77, 0.4)],
        }],
        "keep": {(x, y) for x in range(56, 65) for y in range(36, 43)},
    },
    # map 8: the crevasse the lift crosses at column 25, and the pit of the ride at
    # column 62.
    "G": {
        "gorges": [
            {"axis": "x", "span": (8, 41), "centre": [(8, 18.8), (25, 18.6), (41, 18.2)],
             "half": [(8, 0.6), (14, 1.7), (25, 2.2), (33, 1.4), (41, 0.5)], "ribs": [(36, 0.8)]},
            {"axis": "y", "span": (26, 36), "centre": [(26, 61.5), (31, 63), (36, 61.5)],
             "half": [(26, 3.0), (29, 5.0), (33, 3.5), (36, 2.2)], "ribs": []},
        ],
        "keep": {(25, y) for y in range(17, 21)} | {(62, y) for y in range(26, 37)},
    },
}
HOLES = ";{|}"


def shape_chasms(grid, letter):
    plan = CHASMS.get(letter)
    if not plan:
        return
    salt = 701 + LETTERS.index(letter)
    holes = [(x, y) for y in range(ROWS) for x in range(COLS) if grid[y][x] in HOLES]
    kept = set()
    for x, y in holes:
        if any(in_gorge(gorge, x, y, salt + 7 * k) for k, gorge in enumerate(plan["gorges"])):
            kept.add((x, y))
    kept |= plan["keep"] & set(holes)
    for x, y in holes:
        if (x, y) in kept:
            continue
        rim = any((x + dx, y + dy) in kept for dx in (-1, 0, 1) for dy in (-1, 0, 1))
        grid[y][x] = "3" if rim else SOLID_PLAN
    for field in hole_fields(grid):
        if len(field) < 8:  # a stray cell or two of the outline reads as a pothole
            for x, y in field:
                grid[y][x] = "3"
        elif len(field) > 120:
            sys.exit("jusk%s: a field of %d holes round %s" % (letter, len(field), min(field)))


def hole_fields(grid):
    seen, fields = set(), []
    for y in range(ROWS):
        for x in range(COLS):
            if grid[y][x] not in HOLES or (x, y) in seen:
                continue
            field, todo = [], [(x, y)]
            seen.add((x, y))
            while todo:
                cx, cy = todo.pop()
                field.append((cx, cy))
                for nx, ny in ((cx + 1, cy), (cx - 1, cy), (cx, cy + 1), (cx, cy - 1)):
                    if 0 <= nx < COLS and 0 <= ny < ROWS and (nx, ny) not in seen and grid[ny][nx] in HOLES:
                        seen.add((nx, ny))
                        todo.append((nx, ny))
            fields.append(field)
    return fields


# ---- terraces: ledges that follow the hill ------------------------------------------
# The terraced hill's ledges are drawn as straight rows. Each one bends up and down a
# row with the lie of the ground; where it steps, a knob of crag fills the corner, so
# the ledge stays one unbroken edge and no one walks round it. The ramps and the ends
# stay where the plan has them.
TERRACES = {"B": [34, 39, 44, 49]}


def bend_ledges(grid, letter):
    salt = 951 + LETTERS.index(letter)
    for row in TERRACES.get(letter, ()):
        xs = [x for x in range(COLS) if grid[row][x] in "5."]
        first, last = xs[0], xs[-1]
        ramps = [x for x in xs if grid[row][x] == "."]
        shift = {}
        for x in range(first, last + 1):
            if x - first < 3 or last - x < 3 or any(abs(x - r) < 4 for r in ramps):
                shift[x] = 0
                continue
            n = smooth_noise(x, row, 6, salt) + 0.25 * (smooth_noise(x, row, 2.5, salt + 1) - 0.5)
            o = -1 if n < 0.4 else 1 if n > 0.6 else 0
            ok = all(grid[row + d][x] == OPEN_PLAN for d in (-2, -1, 1, 2))
            shift[x] = o if ok else 0
        for x in range(first, last + 1):
            o = shift[x]
            if o:
                grid[row][x] = OPEN_PLAN
                grid[row + o][x] = "5"
        knobs = set()
        for x in range(first, last):
            a, b = shift[x], shift[x + 1]
            if a != b:
                # The step's corner: on the column that sits higher, the cell just below its
                # ledge would let the upper ground reach the lower one; a crag closes it.
                hx, ho, lo = (x, a, b) if a < b else (x + 1, b, a)
                for y in range(row + ho + 1, row + lo + 1):
                    if grid[y][hx] != OPEN_PLAN and (hx, y) not in knobs:
                        sys.exit("jusk%s: a ledge's step at (%d, %d) lands on %r" % (letter, hx, y, grid[y][hx]))
                    grid[y][hx] = "3"
                    knobs.add((hx, y))


# ---- meadow outlines: bays, spurs and copses -----------------------------------------
# The plans draw the meadows as broad smooth shapes. Their rims are pushed in and out
# by one noise, so the woods reach into a meadow in bays where the meadow reaches out
# in spurs elsewhere, and the widest meadows get copses standing in them. A spur only
# grows out of one meadow (it never joins two places the plan keeps apart), nothing
# changes near a cell the plan gives a meaning to, and no meadow is cut in two.

SIDES = ((1, 0), (-1, 0), (0, 1), (0, -1))


def open_pieces(cells):
    """The 4-connected pieces of a set of cells, largest first."""
    pieces, seen = [], set()
    for start in sorted(cells):
        if start in seen:
            continue
        seen.add(start)
        piece, todo = [start], [start]
        while todo:
            x, y = todo.pop()
            for dx, dy in SIDES:
                q = (x + dx, y + dy)
                if q in cells and q not in seen:
                    seen.add(q)
                    piece.append(q)
                    todo.append(q)
        pieces.append(piece)
    return sorted(pieces, key=len, reverse=True)


def steps_from(grid, sources, through, limit):
    """Steps (side by side, through `through` cells) from the nearest source, up to `limit`."""
    dist = {p: 0 for p in sources}
    frontier = list(sources)
    for d in range(1, limit + 1):
        nxt = []
        for x, y in frontier:
            for dx, dy in SIDES:
                q = (x + dx, y + dy)
                if 0 <= q[0] < COLS and 0 <= q[1] < ROWS and q not in dist and grid[q[1]][q[0]] in through:
                    dist[q] = d
                    nxt.append(q)
        frontier = nxt
    return dist


def crags_near(grid, x, y, r):
    return [(x + dx, y + dy) for dx in range(-r, r + 1) for dy in range(-r, r + 1)
            if 0 <= x + dx < COLS and 0 <= y + dy < ROWS and grid[y + dy][x + dx] == "3"]


def reshape_meadows(grid, letter):
    salt = 901 + LETTERS.index(letter) * 7
    plain = {OPEN_PLAN, SOLID_PLAN}
    guarded, rimmed = set(), set()
    for y in range(ROWS):
        for x in range(COLS):
            if grid[y][x] not in plain or not (3 <= x < COLS - 3 and 3 <= y < ROWS - 3):
                near = {(x + dx, y + dy) for dx in range(-2, 3) for dy in range(-2, 3)}
                # A plain crag rim may have the woods grow in against it: the meadows that
                # the plan rings with crags would all be the same smooth egg otherwise.
                if grid[y][x] == "3" and 3 <= x < COLS - 3 and 3 <= y < ROWS - 3:
                    rimmed |= near
                else:
                    guarded |= near
    box = NO_NEW_BOULDERS.get(letter)
    if box:
        guarded |= {(x, y) for x in range(box[0] - 2, box[2] + 3) for y in range(box[1] - 2, box[3] + 3)}
    guarded |= {(x + dx, y + dy) for x, y in KEEP_TREES.get(letter, ()) for dx in range(-3, 4) for dy in range(-3, 4)}
    rimmed -= guarded
    meadow = {(x, y) for y in range(ROWS) for x in range(COLS) if grid[y][x] == OPEN_PLAN}
    piece_of = {}
    for k, piece in enumerate(open_pieces(meadow)):
        for p in piece:
            piece_of[p] = k if len(piece) >= 300 else -1
    rims = [(x, y) for x, y in meadow if any(grid[y + dy][x + dx] != OPEN_PLAN for dx, dy in SIDES)]
    inward = steps_from(grid, rims, {OPEN_PLAN}, 16)
    crag_rims = [p for p in rims if p in rimmed and any(grid[p[1] + dy][p[0] + dx] == "3" for dx, dy in SIDES)]
    cragward = steps_from(grid, crag_rims, {OPEN_PLAN}, 16)
    woods = [(x, y) for y in range(1, ROWS - 1) for x in range(1, COLS - 1)
             if grid[y][x] == SOLID_PLAN and any(grid[y + dy][x + dx] == OPEN_PLAN for dx, dy in SIDES)]
    outward = steps_from(grid, woods, {SOLID_PLAN}, 10)

    def edge(x, y):  # one field for both: where it is high the woods come in, low the meadow goes out
        # The broad part gives each meadow a few deep bays and lobes, so no two are the same egg.
        return 0.4 * smooth_noise(x, y, 15, salt + 3) + 0.38 * smooth_noise(x, y, 7, salt) + 0.22 * smooth_noise(x, y, 3, salt + 1)

    bays, spurs = set(), set()
    for (x, y), d in inward.items():
        k = piece_of.get((x, y), -1)
        # Against a crag rim the woods come in deeper: the rim itself bends in with them.
        by_crag = cragward.get((x, y), 99) <= d + 1
        reach = (edge(x, y) - 0.5) * 50 if by_crag else (edge(x, y) - 0.54) * 44
        if k >= 0 and (x, y) not in guarded and d < round(reach):
            bays.add((x, y))
    for (x, y), d in outward.items():
        if (x, y) in guarded or (x, y) in rimmed or d >= round((0.46 - edge(x, y)) * 36):
            continue
        near = {piece_of.get((x + dx, y + dy)) for dx in range(-5, 6) for dy in range(-5, 6)
                if (x + dx, y + dy) in meadow}
        if len(near) == 1 and -1 not in near:
            spurs.add((x, y))
    # Copses in the heart of the widest meadows, each a ragged clump of trees.
    copses = {(x, y) for (x, y), d in inward.items() if d >= 7 and piece_of.get((x, y), -1) >= 0
              and (x, y) not in guarded | rimmed and smooth_noise(x, y, 6, salt + 2) + 0.015 * d > 0.8}
    # Each bay or copse is tried on its own: one that would cut the meadow in two
    # stays open, unless what it cuts off is a small empty pocket, which it takes.
    open_now, closed = set(meadow), set()
    for blob in open_pieces(bays | copses):
        k = piece_of[blob[0]]
        trial = {p for p in open_now if piece_of[p] == k} - set(blob)
        pieces = open_pieces(trial)
        pockets = [set(q) for q in pieces[1:]]
        if any(len(q) > 40 or q & guarded for q in pockets):
            continue
        for x, y in set(blob).union(*pockets):
            grid[y][x] = SOLID_PLAN
            open_now.discard((x, y))
            closed.add((x, y))
    # Where a bay comes in beside the rim, crags line its edge, so the rim follows the bay.
    lined = [(x, y) for x, y in sorted(closed) if crags_near(grid, x, y, 2)
             and any(grid[y + dy][x + dx] == OPEN_PLAN for dx, dy in SIDES)]
    for x, y in lined:
        grid[y][x] = "3"
    for x, y in spurs:
        if grid[y][x] == SOLID_PLAN:
            grid[y][x] = OPEN_PLAN
    if VERBOSE:
        print("jusk%s: %d cells of bays and copses, %d of spurs" % (letter, len(bays | copses), len(spurs)))


# ---- glades: places cut into the woods ----------------------------------------------
# A screen that is mostly woods gets a glade or two, each reached by one path from
# the open ground (a dead end, so no way round a gate or a crossing opens), with
# something to see: a pool, a few old trees, a heap of stones. The first glade of
# a map holds its sign.
GLADE_SIGNS = {
    "A": "A shepherds' glade. The flocks shelter here from the hill winds.",
    "B": "An old spring in the woods. Walkers leave a coin here for luck.",
    "C": "A charcoal burners' clearing, long cold. Their last sack lies here.",
    "D": "A woodland pool. Deer come down to drink at dusk.",
    "E": "A hunters' clearing. They left something behind in the grass.",
    "F": "The hermit's glade. Few walkers find the path in.",
    "G": "A glade of old oaks. Nobody cuts wood in the Jusk Hills.",
    "H": "A sheltered hollow below the summit. Climbers rest here.",
}
# Further glades on a screen with nothing else to meet hold one of these.
GLADE_LINES = [
    "A quiet dell. Only the wind in the leaves is heard here.",
    "Foxes have their earths under these roots. Tread softly.",
    "The path ends in this clearing, under a patch of open sky.",
    "Wild thyme grows here. The shepherds pick it in spring.",
    "Walkers rest in this glade before the climb back out.",
    "A ring of toadstools grows here. The shepherds keep away from it.",
    "Woodcutters once stacked their logs here. Moss has taken the stumps.",
    "Blackberries ripen in this clearing late in the summer.",
    "An owl roosts in the old beech above this glade.",
]
GLADE_LOOKS = ("pool", "trees", "stones")
POINT_CELLS = set("?! <>;{|}UVWOPQRSTopq^XYZzvwxy[\\]()*/+-")


def block_has_point(grid, bx, by):
    return any(grid[y][x][0] in POINT_CELLS for y in range(by * 30, by * 30 + 30) for x in range(bx * 40, bx * 40 + 40))


def cut_glades(grid, letter):
    """Cuts the glades into the plan; returns their floor cells and the cells of
    their finds and furnishings (written after the dressing)."""
    salt = 801 + LETTERS.index(letter) * 13
    keep_out = set(KEEP_TREES.get(letter, ()))
    box = NO_NEW_BOULDERS.get(letter)
    if box:
        keep_out |= {(x, y) for x in range(box[0], box[2] + 1) for y in range(box[1], box[3] + 1)}
    floor, finds, count, lines = set(), {}, 0, 0
    for by in range(3):
        for bx in range(3):
            woods = sum(grid[y][x] == SOLID_PLAN for y in range(by * 30, by * 30 + 30) for x in range(bx * 40, bx * 40 + 40))
            share = woods / 1200.0
            wanted = 2 if share > 0.8 else 1 if share > 0.5 else 0
            for k in range(wanted):
                # Sizes and outlines vary, long hollows and round dells, so no two glades match.
                h = hash01(bx, by, salt + k)
                size = (5 + round(5 * h), 6 - round(3 * h)) if k == 0 else (4 + round(3 * h), 3 + round(2 * (1 - h)))
                found = None
                # Some glades open off another one, so the woods hold a chain of clearings.
                if floor and hash01(bx + 5 * k, by, salt + 3) < 0.5:
                    for x, y in floor:
                        grid[y][x] = CHAIN
                    found = glades.carve(grid, {SOLID_PLAN}, {CHAIN}, (bx, by), salt + 31 * count, keep_out, size=size)
                    for x, y in floor:
                        grid[y][x] = OPEN_PLAN
                if not found:
                    found = glades.carve(grid, {SOLID_PLAN}, {OPEN_PLAN, "."}, (bx, by), salt + 31 * count, keep_out, size=size)
                if not found:
                    break
                cells, way, entry = found
                cells = cells | lobe(grid, cells, way, keep_out, salt + 17 * count)
                verge = widen(grid, way, entry, cells, keep_out) if hash01(bx, by + 3 * k, salt + 4) < 0.55 else set()
                for x, y in cells | verge:
                    grid[y][x] = OPEN_PLAN
                for x, y in way:
                    grid[y][x] = "."
                floor |= cells | verge
                door = next(p for p in cells if any((p[0] + dx, p[1] + dy) in way for dx, dy in glades.SIDES))
                far, steps = glades.farthest(cells, door)
                taken = set()
                # The world's save keeps at most 500 pickups, gates and locked doors, and
                # nearly all are spoken for: a glade's find is its sign at the far end.
                if (count == 0 or not block_has_point(grid, bx, by)) and glades.can_fill(cells, door, {far}):
                    text = GLADE_SIGNS[letter] if count == 0 else GLADE_LINES[lines % len(GLADE_LINES)]
                    lines += 0 if count == 0 else 1
                    finds[far] = "?%s@" % text
                    grid[far[1]][far[0]] = "?"  # the screen has its sign now
                    taken.add(far)
                # One pool a map at most: the hills' glades are mostly dry.
                look = GLADE_LOOKS[(count + LETTERS.index(letter)) % 3]
                if look == "pool" and count >= 3:
                    look = "trees"
                furnish(cells, door, steps, taken, finds, look, salt + count)
                count += 1
                if VERBOSE:
                    print("jusk%s block (%d, %d): glade of %d cells, entry %s" % (letter, bx, by, len(cells), entry))
    return floor, finds


CHAIN = "g"  # marks the glades cut so far while the next one looks for a way into them


def quiet(grid, p, allowed):
    """No open ground round p but the cells `allowed`: growing there joins nothing new."""
    x, y = p
    if not (3 <= x < COLS - 3 and 3 <= y < ROWS - 3) or grid[y][x] != SOLID_PLAN:
        return False
    return all(grid[y + dy][x + dx] == SOLID_PLAN or (x + dx, y + dy) in allowed
               for dx in (-1, 0, 1) for dy in (-1, 0, 1))


def lobe(grid, cells, way, keep_out, salt):
    """A bay or two pushed out of the glade's rim, so its outline is its own."""
    added = set()
    rim = sorted(p for p in cells if any((p[0] + dx, p[1] + dy) not in cells for dx, dy in SIDES))
    for k in range(1 + round(hash01(len(cells), 1, salt))):
        cx, cy = rim[int(hash01(k, len(rim), salt + 1) * len(rim))]
        mx = sum(x for x, _ in cells) / len(cells)
        my = sum(y for _, y in cells) / len(cells)
        d = math.hypot(cx - mx, cy - my) or 1
        r = 1.6 + 1.4 * hash01(cx, cy, salt + 2)
        ox, oy = cx + (cx - mx) / d * r, cy + (cy - my) / d * r
        for y in range(int(oy - r) - 1, int(oy + r) + 2):
            for x in range(int(ox - r) - 1, int(ox + r) + 2):
                if math.hypot((x - ox) / 1.3, y - oy) <= r and (x, y) not in keep_out:
                    if quiet(grid, (x, y), cells | added | set(way)):
                        added.add((x, y))
    # Only what joins the glade side by side stays.
    return next((set(piece) - cells for piece in open_pieces(cells | added) if set(piece) & cells), set())


def widen(grid, way, entry, cells, keep_out):
    """Grass along one side of the glade's path: a broad ride in, not a lone track."""
    verge = set()
    near_entry = {entry} | {(entry[0] + dx, entry[1] + dy) for dx, dy in SIDES}
    for x, y in way:
        for dx, dy in ((1, 0), (0, 1)):
            q = (x + dx, y + dy)
            if q in way or q in cells or q in keep_out:
                continue
            if quiet(grid, q, cells | set(way) | verge | near_entry):
                verge.add(q)
                break
    return verge


def furnish(cells, door, steps, taken, finds, look, salt):
    middle = (sum(x for x, _ in cells) // len(cells), sum(y for _, y in cells) // len(cells))
    if look == "pool":
        pool = {p for p in cells if math.hypot((p[0] - middle[0]) / 2.6, (p[1] - middle[1]) / 1.8) < 1 + 0.3 * (hash01(p[0], p[1], salt) - 0.5)}
        if len(pool) >= 4 and glades.can_fill(cells, door, taken | pool):
            for p in pool:
                finds[p] = "2"
            taken |= pool
            return
        look = "trees"
    kind = '"' if look == "trees" else "1"
    placed = 0
    for p in sorted(cells, key=lambda p: (hash01(p[0], p[1], salt + 3), p)):
        if placed == 4:
            break
        ring = [(p[0] + dx, p[1] + dy) for dx in (-1, 0, 1) for dy in (-1, 0, 1)]
        if any(q in taken for q in ring) or not all(q in cells for q in ring) or steps.get(p, 0) < 2:
            continue
        if glades.can_fill(cells, door, taken | {p}):
            finds[p] = kind
            taken.add(p)
            placed += 1


def build(letter):
    grid = read_plan(letter)
    shape_chasms(grid, letter)
    bend_ledges(grid, letter)
    # The landmarks go up on the plan's broad meadows first; the bays and copses then
    # keep clear of them.
    for kind, bx, by in LANDMARKS.get(letter, []):
        placed = place(grid, kind, bx, by, letter)
        if not placed:
            sys.exit("jusk%s: no open ground for a landmark in block (%d, %d)" % (letter, bx, by))
        if VERBOSE:
            print("jusk%s block (%d, %d): %s" % (letter, bx, by, placed))
    reshape_meadows(grid, letter)
    glade_floor, glade_finds = cut_glades(grid, letter)
    dist = distance_to_open(grid)
    salt = 101 + LETTERS.index(letter) * 17
    out = [row[:] for row in grid]
    for y in range(ROWS):
        for x in range(COLS):
            if grid[y][x] == SOLID_PLAN:
                out[y][x] = dress_solid(grid, x, y, dist, salt, letter)
            elif grid[y][x] == OPEN_PLAN:
                out[y][x] = dress_open(x, y, salt)
                # The load turns one "0" in twenty into "6" by the game's random
                # stream: the glades' grass is "6" already, so the stream is as before.
                if (x, y) in glade_floor and out[y][x] == "0":
                    out[y][x] = "6"
    for (x, y), c in glade_finds.items():
        out[y][x] = c
    write_map(letter, out)


def main():
    for letter in LETTERS:
        build(letter)


if __name__ == "__main__":
    main()
