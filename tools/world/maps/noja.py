#!/usr/bin/env python3
"""Dresses Nojabroq Mountain (maps 22-31, data/nojaA.tvm ... data/nojaJ.tvm).

Run from the top of the repository:  python3 tools/world/maps/noja.py

The layouts in tools/world/maps/noja/*.layout hold each map's structure in the map
file format: "3" for any solid ground, "0" for any open ground, "9" for the trodden
trails, and every cell with a rule of its own (stairs, doors, holes, ice, boulders,
signs, pickups, ...) as it stands in the game. Change the way through the mountain
there. This script then draws the ground from the layout, the same way on every run:

- the outlines of the open ground bend in and out (bays and spurs) where nothing
  fixed stands near, without ever joining or cutting off any open ground;
- solid ground becomes rock, pine groves with bushes on their fringes, and in the ice
  caves rock with boulder fields;
- open ground gets cliff feet along the rock, drifts, scree and tufts in patches,
  footprints along the trails;
- the holes of the crevasses get the crevasse picture, the thin ice over the caves its
  own picture;
- every screen (block of 40 x 30 cells) that has open ground but nothing to find gets a
  landmark: a climbers' hut of logs with a plank porch and a sign, or a cairn.

Only the Python standard library is used; the maps are written with CR LF line ends.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from maplib import open_the_mass  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", "..", ".."))
W, H = 120, 90

# The mountain's own ornaments (plain floor in the rules; pictures in tools/art/mountain.cpp).
DRIFT, CLIFF_ABOVE, CLIFF_BELOW, CLIFF_LEFT, CLIFF_RIGHT, SCREE, FOOTPRINTS = (
    "\x04", "\x05", "\x06", "\x07", "\x08", "\x0b", "\x0c")
THIN_ICE = "{"
CREVASSE = "|"

# Per map: letter, how wooded its solid ground is (0 none .. 1 mostly trees), whether
# it is a cave, and the cells the walkthrough walks to (kept clear of reshaping).
MAPS = {
    22: ("A", 0.45, False, [(60, 18), (60, 19), (106, 68), (119, 50), (60, 10)]),
    23: ("B", 0.35, False, [(33, 17), (59, 28), (100, 65), (119, 15), (0, 50)]),
    24: ("C", 0.0, True, [(48, 41), (40, 60), (4, 12), (7, 16), (58, 23)]),
    25: ("D", 0.3, False, [(24, 15), (40, 43), (6, 16), (60, 37), (74, 39), (78, 38),
                           (72, 12), (58, 12), (40, 7)]),
    26: ("E", 0.3, False, [(92, 38), (92, 56), (74, 70), (66, 70), (100, 69), (40, 6)]),
    27: ("F", 0.25, False, [(10, 78), (56, 72), (55, 72), (46, 70), (100, 70)]),
    28: ("G", 0.2, False, [(45, 33), (33, 17), (33, 25), (60, 0), (70, 11), (45, 70)]),
    29: ("H", 0.2, False, [(93, 20), (96, 28), (115, 25), (110, 69), (70, 10)]),
    30: ("I", 0.4, False, [(70, 45), (101, 80), (110, 70)]),
    31: ("J", 0.1, False, [(70, 9), (94, 70), (60, 89)]),
}

# Where spirits sweep, sleds run and the boulder field shuffles: rectangles
# (x0, y0, x1, y1) left exactly as laid out.
MOVING = {
    23: [(32, 15, 61, 42)],
    25: [(53, 27, 57, 47), (16, 26, 20, 55), (92, 26, 96, 55), (16, 26, 96, 30), (16, 51, 96, 55),
         (13, 8, 21, 22), (10, 10, 73, 14)],
    28: [(37, 37, 54, 41)],
    29: [(90, 0, 98, 89)],
    31: [(38, 56, 42, 74), (104, 64, 108, 78)],
}

# The words of the landmarks' signs, used in order on each map.
HUT_SIGNS = {
    22: ["A woodcutters' hut at the foot of Nojabroq. The climb begins at the cracked ice."],
    23: ["A shepherds' shelter. Beyond the boulder field the ridge runs east to the pass."],
    24: ["A miners' store, long empty. The stairs in the west climb to the pass.",
         "The ice caves run deep. Drips freeze before they reach the floor."],
    25: ["A climbers' hut on the glacier pass. Rest here before the spirits' gap.",
         "The pass. Its sled waits on the crevasse's eastern lip."],
    26: ["A hut for the glacier crossing. Take your boots: the crevasses are wide.",
         "A rope store. The glacier moves, and the crevasses with it."],
    27: ["A hut below the cliffs. The ice round the stairs breaks to the Shock Wave.",
         "Old climbers carved steps here. The ice has taken most of them."],
    28: ["A herders' hut on the high snowfield. The blue hut lies west, the summit north.",
         "A shelter from the wind, which never stops up here."],
    29: ["A lookout hut on the eastern crags. Mind the gully when the snow slides.",
         "From here the lake shines far below, to the south-east."],
    30: ["A hut on the eastern slope. The door down to the lake is to the south-east.",
         "The last pines of Nojabroq. The lake lies below."],
    31: ["A cairn-keepers' hut, the highest roof in the world. The flag lies south-east.",
         "The summit. Every stone here was carried up by a climber."],
}

# The words of the signs that stand on their own, used in order on each map.
LONE_SIGNS = {
    22: ["The ridge path runs east along the crest. Pines shelter it from the wind."],
    23: ["Deep old snow. The stairs down to the foot of the mountain lie south.",
         "The boulder field lies north-west. If no way opens, step on its star stone again.",
         "Points lie in a nook to the south. The ridge to the pass leaves to the north.",
         "A cairn marks the shepherds' way. The pass is east along the ridge."],
    24: ["Icicles hang from the cave roof. The stairs to the pass are in the far west."],
    25: ["The pass runs north to the sled that crosses the crevasse.",
         "Below the glacier the crags fall away. Nothing lives up here but the spirits."],
    26: ["The upper slopes. The glacier's crevasses lie to the east.",
         "Seracs of blue ice lean over the traverse. Do not linger under them."],
    27: ["The cliffs of Nojabroq. The stairs up lie behind the ice to the east."],
    28: ["Drifts hide the herders' old tracks. The summit path climbs north.",
         "The stairs to the eastern crags are in the north, past the snowfield.",
         "Wind-packed snow. The blue hut stands in the west of the snowfield."],
    29: ["The eastern crags. The gully roars when the snow comes down."],
    30: ["Below the pines the mountain falls away to the lake.",
         "A scree slope. Loose stones slide under the snow here, so keep to the pines."],
    31: ["The summit ridge. Nothing stands higher in all the world.",
         "The west shoulder of the summit. The wind has scoured it down to rock.",
         "Prayer flags once flew on this ridge. Only their poles are left."],
}

# Sign texts to say better than the layout does: map -> {(x, y): text}.
SIGN_TEXTS = {
    22: {(62, 39): "East: the ridge to the Randomize field. South-west: stairs up onto the same plateau."},
    25: {(40, 42): "Thin ice! It gives way to a cave below, where something blue glints."},
}


# New ground cut into the rock before the dressing, so that no map is a corridor
# through mass: per map, valleys (a line of points and a width; one point makes a
# round clearing) and what a player finds in them (x, y, pickup or sign text, placed
# on the nearest open cell). Each must join ground that was already one piece.
VALLEYS = {
    22: [([(45, 40), (45, 50), (44, 58)], 7), ([(22, 60), (36, 60), (44, 59)], 5),
         ([(101, 37), (101, 47)], 6), ([(48, 57), (60, 62), (72, 62), (86, 58), (99, 55)], 6),
         ([(72, 62)], 18), ([(32, 47), (40, 52)], 7), ([(32, 46)], 12)],
    24: [([(11, 27), (11, 50)], 5), ([(65, 26), (65, 52)], 6), ([(40, 61), (44, 72)], 5),
         ([(46, 75)], 16), ([(12, 28), (20, 30)], 4), ([(20, 30)], 9),
         ([(56, 76), (76, 78), (96, 74)], 6), ([(97, 74)], 15), ([(98, 66), (102, 44)], 6), ([(102, 40)], 13)],
    26: [([(93, 14), (93, 32)], 5), ([(34, 12), (88, 12)], 4), ([(78, 13), (78, 24)], 4), ([(78, 24)], 12),
         ([(70, 74)], 8), ([(64, 74), (48, 77), (30, 70)], 5), ([(28, 68)], 13),
         ([(40, 16), (36, 30), (30, 40)], 5), ([(29, 43)], 11)],
    30: [([(74, 40), (72, 32), (64, 24), (56, 19)], 5), ([(53, 15)], 13), ([(47, 16), (36, 20), (25, 18)], 4),
         ([(21, 16)], 9), ([(60, 13), (74, 10), (88, 13), (98, 15)], 4), ([(101, 16)], 10)],
    29: [([(46, 14), (35, 11), (24, 15)], 4), ([(21, 15)], 11)],
    31: [([(64, 21), (63, 30), (60, 38)], 6), ([(59, 43)], 17)],
    27: [([(46, 58), (46, 46), (45, 36), (52, 26)], 6), ([(55, 22)], 15), ([(86, 58), (84, 42)], 5), ([(82, 38)], 10)],
}
FINDS = {
    22: [(72, 62, "!50"), (31, 46, "?An alpine meadow. Herders bring their goats up here in summer."),
         (47, 48, "!25")],
    24: [(46, 77, "!50"), (20, 30, "?A frozen waterfall hangs over this grotto. Its ice never thaws."),
         (97, 75, "?The ice hall. Meltwater froze here into pillars as thick as pines."), (102, 39, "?A high grotto. Wind from the mountain blows in through cracks in its roof."),
         (66, 40, "!25")],
    26: [(78, 24, "!50"), (60, 12, "?The traverse. Climbers rope up here before the glacier."),
         (28, 68, "?A hollow out of the wind. Climbers waited out storms here under the crag."),
         (29, 43, "?A high tarn, frozen to the bottom. Its ice rings like a bell.")],
    27: [(55, 20, "?A corrie under the summit cliffs. Snow lies here all summer long."),
         (82, 37, "?A gully full of old avalanche snow. Keep to its edge.")],
    30: [(22, 14, "?A lookout on the crag. Far below, the lake shines between the last pines."),
         (101, 15, "?The hermit's cairns, one stone for every winter he spent on this ledge.")],
    29: [(21, 13, "?A crag top. The roar of the gully carries up even this far.")],
    31: [(59, 37, "?The cairn field. Each climber who reached the summit left a stone here.")],
}

# Cairn fields: per map, the cairns (x, y, width, height) of stacked stones that
# climbers left on the snow, each a small platform a player walks over.
CAIRNS = {
    30: [(98, 13, 2, 2), (103, 13, 2, 2), (104, 17, 2, 1)],
    31: [(53, 41, 2, 2), (57, 44, 3, 2), (62, 41, 2, 3), (64, 46, 2, 2), (59, 48, 2, 2), (54, 46, 2, 2),
         (61, 38, 2, 1)],
}


# Huts that stand for themselves: per map (x, y, width, height, sign), logs over the
# cells, a plank porch along the row below and the sign by the door.
HUTS = {
    30: [(50, 10, 6, 3, "?A hermit's hut on the ledge. He lived on pine nuts and the view of the lake.")],
}


def build_huts(m, grid, texts):
    for x0, y0, w, h, text in HUTS.get(m, []):
        before = pieces(grid)
        for i in range(w):
            if grid[y0 + h][x0 + i] != OPEN:
                sys.exit("map %d: the porch of the hut at (%d, %d) is not on open snow" % (m, x0, y0))
            grid[y0 + h][x0 + i] = "="
            for j in range(h):
                grid[y0 + j][x0 + i] = ","
        grid[y0 + h - 1][x0 + w // 2] = "?"
        texts[(x0 + w // 2, y0 + h - 1)] = text
        check_joins(m, before, grid, "the hut at (%d, %d)" % (x0, y0))


def build_cairns(m, grid):
    for x0, y0, w, h in CAIRNS.get(m, []):
        for y in range(y0, y0 + h):
            for x in range(x0, x0 + w):
                if grid[y][x] != OPEN:
                    sys.exit("map %d: the cairn at (%d, %d) stands on %r, not open snow" % (m, x0, y0, grid[y][x]))
                grid[y][x] = "8"


# The crevasse of the glacier pass (map 25): wide where the sled crosses it (rows 10
# to 14), narrowing to its two ends; (first, last) hole column of each row.
CREVASSE_25 = {5: (64, 66), 6: (63, 66), 7: (63, 68), 8: (62, 68), 9: (62, 69), 10: (60, 71),
               11: (59, 71), 12: (59, 71), 13: (59, 70), 14: (60, 69), 15: (61, 69), 16: (61, 67),
               17: (62, 67), 18: (63, 66), 19: (64, 65)}


def shape_crevasse(m, grid):
    if m != 25:
        return
    for y in range(4, 21):
        first, last = CREVASSE_25.get(y, (0, -1))
        for x in range(59, 72):
            if grid[y][x] != ";":
                sys.exit("map 25: the crevasse is not where its shape expects it, at (%d, %d)" % (x, y))
            if not first <= x <= last:
                grid[y][x] = SOLID


def strict_solid(c):
    # The step rules' own test: a cell no step can enter (signs, ice blocks, boulders).
    return c in "1235+,()*PRT/vwxy?\"#_`"


def pieces(grid):
    """Labels of the ground a player can walk between (side by side), -1 for solid."""
    lab = [[-1] * W for _ in range(H)]
    n = 0
    for y in range(H):
        for x in range(W):
            if lab[y][x] >= 0 or strict_solid(grid[y][x]):
                continue
            lab[y][x], todo = n, [(x, y)]
            while todo:
                cx, cy = todo.pop()
                for dx, dy in DIRS:
                    xx, yy = cx + dx, cy + dy
                    if inside(xx, yy) and lab[yy][xx] < 0 and not strict_solid(grid[yy][xx]):
                        lab[yy][xx] = n
                        todo.append((xx, yy))
            n += 1
    return lab


def check_joins(m, before, grid, what):
    # A pocket of a few plain cells shut in by rock holds nothing: joining it is no
    # new way anywhere.
    size = {}
    for y in range(H):
        for x in range(W):
            if before[y][x] >= 0:
                size[before[y][x]] = size.get(before[y][x], 0) + (1 if grid[y][x] in (OPEN, TRAIL) else 99)
    after, joined = pieces(grid), {}
    for y in range(H):
        for x in range(W):
            if after[y][x] >= 0:
                olds = joined.setdefault(after[y][x], set())
                if before[y][x] >= 0:
                    olds.add(before[y][x])
    for olds in joined.values():
        olds = {k for k in olds if size[k] > 3} or olds
        if len(olds) != 1:
            sys.exit("map %d: %s %s" % (m, what, "joins ground that was apart" if olds else "stands cut off"))


def cut_valley(m, grid, points, width, busy):
    line = points if len(points) > 1 else points * 2
    for (ax, ay), (bx, by) in zip(line, line[1:]):
        steps = max(abs(bx - ax), abs(by - ay), 1) * 2
        for k in range(steps + 1):
            px, py = ax + (bx - ax) * k / steps, ay + (by - ay) * k / steps
            r = width / 2 * (0.75 + 0.5 * noise(px, py, 6.0, 400 + m))
            for yy in range(int(py - r) - 1, int(py + r) + 2):
                for xx in range(int(px - r) - 1, int(px + r) + 2):
                    if not (5 <= xx < W - 5 and 5 <= yy < H - 5) or grid[yy][xx] != SOLID:
                        continue
                    ragged = r + 1.5 * (noise(xx, yy, 3.0, 410 + m) - 0.5)
                    if (xx - px) ** 2 + (yy - py) ** 2 > ragged * ragged:
                        continue
                    if any((xx + dx, yy + dy) in busy for dx in (-2, -1, 0, 1, 2) for dy in (-2, -1, 0, 1, 2)):
                        continue
                    grid[yy][xx] = OPEN


def cut_valleys(m, grid, texts):
    busy = [(x, y) for y in range(H) for x in range(W) if grid[y][x] not in (SOLID, OPEN, TRAIL, "1")]
    for x0, y0, x1, y1 in MOVING.get(m, []):
        busy += [(x, y) for y in range(y0, y1 + 1) for x in range(x0, x1 + 1)]
    busy = set(busy)
    for points, width in VALLEYS.get(m, []):
        before = pieces(grid)
        cut_valley(m, grid, points, width, busy)
        check_joins(m, before, grid, "the valley from %s" % (points[0],))
    finds = list(FINDS.get(m, []))
    lab = pieces(grid)
    for bx, by, text in LOOKOUTS.get(m, []):
        # A path from the nearest snow of the way through, widening into a ledge
        # at the screen's middle.
        cx, cy = bx * 40 + 20, by * 30 + 15
        main = max(range(max(max(r) for r in lab) + 1), key=lambda k: sum(r.count(k) for r in lab))
        _, sx, sy = min((abs(x - cx) + abs(y - cy), x, y) for y in range(5, H - 5) for x in range(5, W - 5)
                        if lab[y][x] == main and grid[y][x] in (OPEN, TRAIL))
        before = pieces(grid)
        cut_valley(m, grid, [(sx, sy), ((sx + cx) // 2, (sy + cy) // 2 + 2), (cx, cy)], 4, busy)
        cut_valley(m, grid, [(cx, cy)], 10, busy)
        check_joins(m, before, grid, "the lookout in screen (%d, %d)" % (bx, by))
        finds.append((cx, cy - 2, text))
    for x, y, text in finds:
        spot = min(((abs(xx - x) + abs(yy - y), xx, yy) for yy in range(y - 4, y + 5) for xx in range(x - 4, x + 5)
                    if grid[yy][xx] == OPEN and all(grid[yy + dy][xx + dx] in (OPEN, SOLID) for dx, dy in RING)),
                   default=None)
        if spot is None:
            sys.exit("map %d: no open ground near (%d, %d) for %r" % (m, x, y, text))
        _, xx, yy = spot
        grid[yy][xx] = text[0]
        texts[(xx, yy)] = text


def hall_rims(m, grid):
    """The ice halls were laid out as squares: their walls bend back into the rock in
    bays one to three cells deep, so each hall has an outline of its own. Only rock
    that no other ground comes near opens, so no hall gains a new way in or out."""
    if not MAPS[m][2]:
        return
    ice = {(x, y) for y in range(H) for x in range(W) if grid[y][x] == ":"}
    halls, seen = [], set()
    for start in sorted(ice):
        if start in seen:
            continue
        group, todo = [], [start]
        seen.add(start)
        while todo:
            cx, cy = todo.pop()
            group.append((cx, cy))
            for dx in range(-4, 5):
                for dy in range(-4, 5):
                    n = (cx + dx, cy + dy)
                    if n in ice and n not in seen:
                        seen.add(n)
                        todo.append(n)
        xs, ys = [x for x, _ in group], [y for _, y in group]
        halls.append((min(xs), min(ys), max(xs), max(ys)))
    fixed = [(x, y) for y in range(H) for x in range(W) if grid[y][x] not in (SOLID, OPEN, TRAIL, "1", ":")]
    before = pieces(grid)
    for x0, y0, x1, y1 in halls:
        def in_hall(x, y):
            return x0 <= x <= x1 and y0 <= y <= y1
        ring = sorted(((max(x0 - x, x - x1, y0 - y, y - y1), x, y)
                       for y in range(max(5, y0 - 3), min(H - 5, y1 + 4))
                       for x in range(max(5, x0 - 3), min(W - 5, x1 + 4)) if not in_hall(x, y)))
        for d, x, y in ring:
            # Outwards one step at a time, so no skin of rock is left along the old wall.
            if grid[y][x] != SOLID or d > int(4.0 * noise(x, y, 5.0, 600 + m) - 0.3) or \
                    not any(walkable(grid[y + dy][x + dx]) for dx, dy in DIRS):
                continue
            if any(abs(fx - x) <= 3 and abs(fy - y) <= 3 for fx, fy in fixed):
                continue
            if any(walkable(grid[yy][xx]) and not in_hall(xx, yy) and (xx, yy) not in ice
                   for yy in range(y - 3, y + 4) for xx in range(x - 3, x + 4)
                   if grid[yy][xx] != OPEN or before[yy][xx] >= 0):
                continue
            grid[y][x] = OPEN
    # Slivers one cell wide, which read as scratches rather than bays, close again.
    for _ in range(2):
        for y in range(H):
            for x in range(W):
                if grid[y][x] == OPEN and before[y][x] < 0 and \
                        sum(1 for dx, dy in DIRS if walkable(grid[y + dy][x + dx])) < 2:
                    grid[y][x] = SOLID
    # Cells opened beside the rim, which never reach their hall, are closed again.
    after = pieces(grid)
    for y in range(H):
        for x in range(W):
            if grid[y][x] == OPEN and before[y][x] < 0 and \
                    not any(after[y][x] == after[yy][xx] >= 0 and before[yy][xx] >= 0
                            for yy in range(y - 4, y + 5) for xx in range(x - 4, x + 5) if inside(xx, yy)):
                grid[y][x] = SOLID
    check_joins(m, before, grid, "the ice halls' rims")


def read_map(path):
    """Cells as one-character strings; signs and pickups keep their text in texts."""
    raw = open(path, "rb").read().decode("latin-1")
    lines = raw.split("\r\n")
    grid, texts = [], {}
    for y in range(H):
        line, row, i = lines[y], [], 0
        while i < len(line):
            c = line[i]
            if c in "?!":
                j = line.index("@", i + 1)
                texts[(len(row), y)] = line[i:j]
                i = j + 1
            else:
                i += 1
            row.append(c)
        if len(row) != W:
            sys.exit("%s: row %d has %d cells" % (path, y, len(row)))
        grid.append(row)
    return grid, texts


def write_map(path, grid, texts):
    out = []
    for y in range(H):
        cells = []
        for x in range(W):
            cells.append(texts[(x, y)] + "@" if (x, y) in texts else grid[y][x])
        out.append("".join(cells))
    with open(path, "wb") as f:
        f.write(("\r\n".join(out) + "\r\n").encode("latin-1"))


def hash01(*args):
    """A fixed hash of integers to [0, 1)."""
    h = 2166136261
    for a in args:
        h = ((h ^ (a & 0xFFFFFFFF)) * 16777619) & 0xFFFFFFFF
        h ^= h >> 13
        h = (h * 0x5BD1E995) & 0xFFFFFFFF
        h ^= h >> 15
    return h / 4294967296.0


def noise(x, y, scale, salt):
    """Smooth value noise in [0, 1): patches about scale cells across."""
    fx, fy = x / scale, y / scale
    ix, iy = int(fx), int(fy)
    tx, ty = fx - ix, fy - iy
    tx, ty = tx * tx * (3 - 2 * tx), ty * ty * (3 - 2 * ty)
    a, b = hash01(ix, iy, salt), hash01(ix + 1, iy, salt)
    c, d = hash01(ix, iy + 1, salt), hash01(ix + 1, iy + 1, salt)
    return (a * (1 - tx) + b * tx) * (1 - ty) + (c * (1 - tx) + d * tx) * ty


SOLID = "3"
OPEN = "0"
TRAIL = "9"
DIRS = [(-1, 0), (0, -1), (1, 0), (0, 1)]
RING = [(-1, -1), (0, -1), (1, -1), (1, 0), (1, 1), (0, 1), (-1, 1), (-1, 0)]


def inside(x, y):
    return 0 <= x < W and 0 <= y < H


def walkable(c):
    # Everything but plain solid ground and boulders counts, so that no reshaping can
    # join or part anything the rules might let the player cross.
    return c not in (SOLID, "1")


# A hole on the map above drops the player onto the same cell of the map below.
FALLS_ONTO = {24: [25, 26], 25: [26], 28: [29]}


def fixed_mask(m, grid, layouts):
    """Cells the reshaping must leave alone: near anything with a rule, the walkthrough's
    cells, the landings below the holes of the map above, the edges and the paths of
    moving things."""
    near = [[False] * W for _ in range(H)]
    marks = []
    for above in FALLS_ONTO.get(m, []):
        upper = layouts[above]
        marks += [(x, y) for y in range(H) for x in range(W) if upper[y][x] == ";"]
    for y in range(H):
        for x in range(W):
            if grid[y][x] not in (SOLID, OPEN, TRAIL, "1"):
                marks.append((x, y))
    marks += MAPS[m][3]
    for x, y in marks:
        for yy in range(y - 3, y + 4):
            for xx in range(x - 3, x + 4):
                if inside(xx, yy):
                    near[yy][xx] = True
    for y in range(H):
        for x in range(W):
            if x < 4 or y < 4 or x >= W - 4 or y >= H - 4:
                near[y][x] = True
    for x0, y0, x1, y1 in MOVING.get(m, []):
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                if inside(x, y):
                    near[y][x] = True
    return near


def ring_components(grid, x, y):
    """How many separate runs of open cells round the cell hold a side neighbour: with
    one, the open ground around stays joined when the cell is filled."""
    cells = [walkable(grid[y + dy][x + dx]) for dx, dy in RING]
    if all(cells):
        return 1
    start = cells.index(False)
    count, in_run, has_side = 0, False, False
    for k in range(1, 9):
        i = (start + k) % 8
        if cells[i]:
            in_run = True
            has_side = has_side or i % 2 == 1
        else:
            if in_run and has_side:
                count += 1
            in_run, has_side = False, False
    return count


# Ledges cut into the screens of solid rock, each with a sign: per map the screen
# (column, row) and the sign's words.
LOOKOUTS = {
    22: [(0, 0, "?A lookout over the foothills. The woodcutters' paths wind away below."),
         (2, 0, "?A ledge under the crest. Eagles nest in the crags above it.")],
    25: [(0, 2, "?A ledge over the drop. Far below, the crags fall away into cloud."),
         (1, 2, "?A notch in the rock where climbers waited for the pass to clear.")],
    27: [(0, 0, "?A ledge on the cliffs of Nojabroq. The summit is still far above."),
         (2, 0, "?An eyrie on the cliff. Old feathers lie frozen in the snow.")],
    31: [(0, 2, "?The summit's west flank drops away here into cloud.")],
}


# Avalanche fans on the wide snowfields: per map the apex at the foot of the rock
# face the snow came down, the way it ran (dx, dy), how far, and the sign beside it.
FANS = {
    23: [(3, 38, (1, 0), 20, "?An avalanche came off this wall in spring. Its stones still lie where they stopped.")],
    28: [(60, 42, (0, 1), 18, "?Rockfall under the crag. The stones came down with the snow, so walk round.")],
}
# The fans' debris, which the count of plain snow must not take back.
FAN_CELLS = set()


def avalanche_fans(m, grid, texts, near):
    """A cone of scree and boulders spreading out from the foot of a face, thick at
    its apex and thinning towards its toe; each boulder only where the ground round
    it stays joined, so no fan parts the snowfield."""
    for ax, ay, (dx, dy), length, text in FANS.get(m, []):
        before = pieces(grid)
        cells = []
        for t in range(length + 1):
            half = 1 + t * 0.55 + 1.5 * (noise(ax + t, ay, 3.0, 700 + m) - 0.5)
            for k in range(-int(half) - 1, int(half) + 2):
                x, y = ax + dx * t - dy * k, ay + dy * t + dx * k
                if abs(k) <= half and 0 < x < W - 1 and 0 < y < H - 1 and grid[y][x] == OPEN and \
                        not near[y][x] and not any(grid[y + ry][x + rx] == TRAIL for rx in range(-2, 3)
                                                   for ry in range(-2, 3) if inside(x + rx, y + ry)):
                    cells.append((x, y, t / length))
        for x, y, f in cells:
            grid[y][x] = SCREE if hash01(x, y, m, 71) < 0.75 - 0.4 * f else OPEN
            FAN_CELLS.add((m, x, y))
        stones = {(x, y) for x, y, f in cells if hash01(x, y, m, 72) < 0.45 - 0.35 * f}
        stand_close(grid, stones, lambda x, y: inside(x, y) and not strict_solid(grid[y][x]), lambda x, y: "1")
        # The sign stands on the fan's flank, near its apex, where the snow round it is open.
        spots = sorted((abs(x - ax) + abs(y - ay), x, y) for x, y, f in cells
                       if f > 0.2 and grid[y][x] != "1" and
                       all(not strict_solid(grid[y + ry][x + rx]) for rx, ry in RING))
        if not spots:
            sys.exit("map %d: no room for the sign of the fan at (%d, %d)" % (m, ax, ay))
        _, x, y = spots[0]
        grid[y][x] = "?"
        texts[(x, y)] = text
        check_joins(m, before, grid, "the fan at (%d, %d)" % (ax, ay))


def close_slivers(grid, near):
    """Lanes one cell wide, which the opened slopes leave between their stands and
    tongues, read as scratches through the woods: a lane whose two ends meet round
    the stand anyway is cut, and its blind ends close inwards. A cell with a single
    open side leads nowhere, so closing it parts nothing."""
    def passable(x, y):
        return inside(x, y) and not strict_solid(grid[y][x])

    def fill(x, y):
        pines = sum(1 for dx, dy in RING if inside(x + dx, y + dy) and grid[y + dy][x + dx] in '"#')
        grid[y][x] = '"' if pines >= 4 else SOLID

    def blind_ends():
        for _ in range(60):
            ends = [(x, y) for y in range(1, H - 1) for x in range(1, W - 1)
                    if grid[y][x] == OPEN and not near[y][x] and
                    sum(1 for dx, dy in DIRS if passable(x + dx, y + dy)) == 1]
            if not ends:
                return
            for x, y in ends:
                if sum(1 for dx, dy in DIRS if passable(x + dx, y + dy)) == 1:
                    fill(x, y)

    def joined_without(x, y, a, b):
        seen, todo = {a, (x, y)}, [a]
        while todo:
            c = todo.pop(0)
            if c == b:
                return True
            for dx, dy in DIRS:
                n = (c[0] + dx, c[1] + dy)
                if n not in seen and passable(*n):
                    seen.add(n)
                    todo.append(n)
        return False

    blind_ends()
    kept = set()
    while True:
        lanes = [(x, y) for y in range(1, H - 1) for x in range(1, W - 1)
                 if grid[y][x] == OPEN and not near[y][x] and (x, y) not in kept and
                 (passable(x, y - 1) and passable(x, y + 1) and not passable(x - 1, y) and not passable(x + 1, y) or
                  passable(x - 1, y) and passable(x + 1, y) and not passable(x, y - 1) and not passable(x, y + 1))]
        if not lanes:
            return
        x, y = lanes[0]
        a, b = ((x, y - 1), (x, y + 1)) if passable(x, y - 1) and passable(x, y + 1) else ((x - 1, y), (x + 1, y))
        if joined_without(x, y, a, b):
            fill(x, y)
            blind_ends()
        else:
            kept.add((x, y))


def reshape(m, grid, near):
    """Bays into the solid ground and spurs into the open, a cell at a time, each one
    checked to keep the open ground around it joined exactly as before."""
    # Lone rocks in the open are cleared first; the open ground round each one is
    # already joined, so clearing it joins nothing new.
    for y in range(1, H - 1):
        for x in range(1, W - 1):
            if grid[y][x] == SOLID and not near[y][x] and ring_components(grid, x, y) == 1 and \
                    sum(1 for dx, dy in DIRS if walkable(grid[y + dy][x + dx])) >= 3:
                grid[y][x] = OPEN
    for rnd in range(6):
        for y in range(1, H - 1):
            for x in range(1, W - 1):
                if near[y][x]:
                    continue
                c = grid[y][x]
                side = noise(x, y, 7.0, m * 10 + 1)
                if hash01(x, y, m, rnd) > 0.55:
                    continue
                open_sides = [(dx, dy) for dx, dy in DIRS if walkable(grid[y + dy][x + dx])]
                ring_open = sum(1 for rx, ry in RING if walkable(grid[y + ry][x + rx]))
                if c == SOLID and side < 0.42 and open_sides and ring_open >= 3:
                    # A bay: the open cells round it are joined already, so it joins nothing new.
                    if ring_components(grid, x, y) == 1 and \
                            all(grid[y + ry][x + rx] in (SOLID, OPEN, "1") for rx, ry in RING):
                        grid[y][x] = OPEN
                elif c == OPEN and side > 0.58 and 2 <= len(open_sides) <= 3 and ring_open <= 5:
                    # The rock reaches out where it already half surrounds the cell, only
                    # where the open ground is wide and stays joined.
                    wide = sum(1 for yy in range(y - 2, y + 3) for xx in range(x - 2, x + 3)
                               if inside(xx, yy) and walkable(grid[yy][xx]))
                    if wide >= 15 and ring_components(grid, x, y) == 1 and \
                            all(grid[y + ry][x + rx] in (SOLID, OPEN, "1") for rx, ry in RING):
                        grid[y][x] = SOLID


def open_slopes(m, grid, near):
    """Breaks the mountain's mass into slopes the player can roam: the rock nearest
    each piece of open ground opens out in broad tongues, leaving ridges between the
    pieces and massifs where the noise keeps them; on the new slopes stand pine
    stands, boulder fields and outcrops in shapes of their own."""
    before = pieces(grid)
    wooded, cave = MAPS[m][1], MAPS[m][2]

    def reach(x, y):
        return 1 + 15 * noise(x, y, 13.0, 500 + m) ** 1.5

    # The ice halls keep the ways in and out they were laid out with: no new ground
    # within six cells of their ice.
    icy = set()
    for y in range(H):
        for x in range(W):
            if grid[y][x] == ":":
                icy.update((x + dx, y + dy) for dx in range(-6, 7) for dy in range(-6, 7))
    # Nor near the spirits' sweeps, the sleds' runs and the boulder field, so that no
    # new way leads round them.
    for x0, y0, x1, y1 in MOVING.get(m, []):
        icy.update((x, y) for x in range(x0 - 8, x1 + 9) for y in range(y0 - 8, y1 + 9))
    # The lone rocks the layout strews over the snow go first, so that what stands
    # on the slopes stands in groups.
    for y in range(1, H - 1):
        for x in range(1, W - 1):
            if grid[y][x] == SOLID and not near[y][x] and ring_components(grid, x, y) == 1 and \
                    sum(1 for dx, dy in DIRS if walkable(grid[y + dy][x + dx])) >= 3:
                grid[y][x] = OPEN
    opened = open_the_mass(grid, lambda c: c in (OPEN, TRAIL), lambda c: c == SOLID,
                           lambda x, y: near[y][x] or (x, y) in icy, reach)
    for x, y in opened:
        grid[y][x] = OPEN
    # The old snowfields get their stands and fields too, away from the moving things.
    slopes = set(opened) | {(x, y) for y in range(H) for x in range(W)
                            if grid[y][x] == OPEN and not near[y][x] and (x, y) not in icy}

    def pick(x, y):
        if any(not inside(x + dx, y + dy) or near[y + dy][x + dx] for dx, dy in RING):
            return None
        # Pine stands in ragged shapes with bushes round their fringes, bare snow between.
        stand = noise(x, y, 9.0, 520 + m) + 0.25 * noise(x, y, 2.0, 530 + m)
        edge = 0.95 - 0.3 * wooded
        if not cave and wooded and stand > edge:
            if stand > edge + 0.04:
                return '"'
            return "#" if hash01(x, y, m, 33) < 0.6 else None
        # Boulder fields: a packed heart thinning to a few stones at the rim.
        field = noise(x, y, 8.0, 540 + m) + 0.25 * noise(x, y, 2.5, 545 + m)
        if field > 0.9 and hash01(x, y, m, 31) < 0.2 + 6.0 * (field - 0.9):
            return "1"
        # Crags: long broken ridges where the folded noise runs through its middle.
        fold = abs(noise(x + 0.5 * y, y - 0.5 * x, 15.0, 550 + m) - 0.5) + 0.03 * noise(x, y, 2.0, 560 + m)
        if fold < 0.065 and noise(x, y, 7.0, 570 + m) > 0.55:
            CRAGS.add((m, x, y))
            return SOLID
        return None

    stand_close(grid, slopes, lambda x, y: inside(x, y) and not strict_solid(grid[y][x]) and grid[y][x] != SOLID,
                pick)
    check_joins(m, before, grid, "the open slopes")


# The crags stood on the open slopes: bare rock, never dressed as trees.
CRAGS = set()


def stand_close(grid, cells, walk, pick, r=4):
    """Puts what pick(x, y) names on the cells, row by row, each only where the open
    sides round it stay joined within the box of r cells about it; a wider look than
    the eight cells round it, so stands close up instead of keeping lanes through them."""
    for x, y in sorted(cells, key=lambda c: (c[1], c[0])):
        what = pick(x, y)
        if what is None:
            continue
        sides = [(x + dx, y + dy) for dx, dy in DIRS if walk(x + dx, y + dy)]
        if not sides:
            continue
        seen, todo = {sides[0]}, [sides[0]]
        while todo:
            cx, cy = todo.pop()
            for dx, dy in DIRS:
                n = (cx + dx, cy + dy)
                if n not in seen and n != (x, y) and abs(n[0] - x) <= r and abs(n[1] - y) <= r and walk(*n):
                    seen.add(n)
                    todo.append(n)
        if all(c in seen for c in sides):
            grid[y][x] = what


def solid_kind(m, x, y, grid, dist):
    wooded, cave = MAPS[m][1], MAPS[m][2]
    if (m, x, y) in CRAGS:
        return "3"
    # Ridgelines: the crests of the mass run where the folded noise crosses its
    # middle, drawn in broken rock against the smooth faces, so the mass reads as
    # spurs and ribs instead of one grey sheet. (Not beside the boulder field of map
    # 23, which must stand out as the puzzle.)
    # Turned coordinates, so that neither the ribs nor the fields run square.
    u, v = 0.8 * x + 0.6 * y + 50, 0.8 * y - 0.6 * x + 90
    fold = abs(noise(v, u, 16.0, 320 + m) - 0.5) + 0.04 * noise(x, y, 2.5, 330 + m)
    if m != 23 and dist >= 3 and fold < 0.09 and noise(x, y, 6.0, 340 + m) > 0.35:
        return "1"
    field = 0.75 * noise(u, v, 7.0, 300 + m) + 0.25 * noise(x, y, 2.5, 310 + m)
    if cave:
        return "1" if dist >= 3 and field > 0.6 else "3"
    if m != 23 and dist >= 4 and field > 0.72:
        return "1"
    # Pine woods hang on the slopes near the open ground, thinning with height and
    # with depth into the rock; the fine noise frays their edges, bushes fringe them.
    n = noise(x, y, 9.0, 100 + m) * 0.7 + noise(x, y, 2.0, 150 + m) * 0.3
    t = wooded * (0.55 + 0.45 * y / H)
    lim = 0.72 - 0.45 * t + 0.015 * max(0, dist - 5)
    if wooded and n > lim:
        return '"'
    if wooded and n > lim - 0.05 and hash01(x, y, m, 34) < 0.55:
        return "#"
    return "3"


def lone_trees_to_rock(grid, rock):
    """Pines standing alone in the rock, and bushes with no stand to fringe, read as
    speckle: they turn to rock, so the woods on the crags stand in outlined groves."""
    for _ in range(2):
        for x, y in rock:
            c = grid[y][x]
            if c not in '"#':
                continue
            around = [grid[y + dy][x + dx] for dx, dy in RING if inside(x + dx, y + dy)]
            if c == '"' and sum(1 for n in around if n == '"') < 3 or \
                    c == "#" and not any(n == '"' for n in around):
                grid[y][x] = "3"


def distance_to_open(grid):
    dist = [[99] * W for _ in range(H)]
    frontier = []
    for y in range(H):
        for x in range(W):
            if walkable(grid[y][x]):
                dist[y][x] = 0
                frontier.append((x, y))
    d = 0
    while frontier:
        d += 1
        nxt = []
        for x, y in frontier:
            for dx, dy in DIRS:
                xx, yy = x + dx, y + dy
                if inside(xx, yy) and dist[yy][xx] > d:
                    dist[yy][xx] = d
                    nxt.append((xx, yy))
        frontier = nxt
    return dist


def dress(m, grid):
    dist = distance_to_open(grid)
    rock = [(x, y) for y in range(H) for x in range(W) if grid[y][x] == SOLID]
    for x, y in rock:
        grid[y][x] = solid_kind(m, x, y, grid, dist[y][x])
    lone_trees_to_rock(grid, rock)
    cave = MAPS[m][2]
    for y in range(H):
        for x in range(W):
            c = grid[y][x]
            if c == TRAIL:
                if hash01(x, y, m, 7) < 0.18:
                    grid[y][x] = FOOTPRINTS
                continue
            if c != OPEN:
                continue

            def rock(dx, dy):
                xx, yy = x + dx, y + dy
                return inside(xx, yy) and grid[yy][xx] == "3"

            if rock(0, -1):
                grid[y][x] = CLIFF_ABOVE
            elif rock(0, 1):
                grid[y][x] = CLIFF_BELOW
            elif rock(-1, 0):
                grid[y][x] = CLIFF_LEFT
            elif rock(1, 0):
                grid[y][x] = CLIFF_RIGHT
            elif dist_to_rock(grid, x, y) <= 1 and noise(x, y, 5.0, 200 + m) > 0.5 and \
                    hash01(x, y, m, 8) < 0.75:
                # Scree gathers at the cliff foot, not out on the snow.
                grid[y][x] = SCREE
            elif noise(x, y, 8.0, 210 + m) + 0.2 * noise(x, y, 2.0, 215 + m) > 0.88:
                # Drifts lie in banks the wind has piled, not in single heaps.
                grid[y][x] = DRIFT if not cave else SCREE
            elif MAPS[m][1] >= 0.3 and noise(x, y, 4.0, 230 + m) > 0.78:
                grid[y][x] = "4"


def dist_to_rock(grid, x, y):
    best = 9
    for yy in range(y - 2, y + 3):
        for xx in range(x - 2, x + 3):
            if inside(xx, yy) and grid[yy][xx] in "31":
                best = min(best, max(abs(xx - x), abs(yy - y)))
    return best


def holes(m, grid):
    for y in range(H):
        for x in range(W):
            if grid[y][x] != ";":
                continue
            if m == 25 and 36 <= x <= 44 and 44 <= y <= 48:
                grid[y][x] = THIN_ICE
            elif m in (26, 29):
                grid[y][x] = CREVASSE


# What makes a screen worth a look, as the world checker counts it.
POINTS = set(" ?!<>;{|}UVWOPQRSTopq^XYZz[\\]+-()*/vwxy") | {chr(c) for c in (18, 19, 20, 23, 24, 25,
                                                                             27, 28, 29, 30, 31)}
BUILT = set("ABCDEFGHIJKLMNabcdefghijklmn+-()*/OPQRST=,8")
BLOCKING = set("1235BEHIKLMbehiklmr+,()*PRT/vwxy?\"#_`;{|}")


def block_has_point(grid, bx, by):
    cells = [(x, y) for y in range(by * 30, by * 30 + 30) for x in range(bx * 40, bx * 40 + 40)]
    if any(grid[y][x] in POINTS for x, y in cells):
        return True
    seen = set()
    for x, y in cells:
        if grid[y][x] in BUILT and (x, y) not in seen:
            size, todo = 0, [(x, y)]
            seen.add((x, y))
            while todo:
                cx, cy = todo.pop()
                size += 1
                for dx, dy in DIRS:
                    n = (cx + dx, cy + dy)
                    if bx * 40 <= n[0] < bx * 40 + 40 and by * 30 <= n[1] < by * 30 + 30 and \
                            n not in seen and grid[n[1]][n[0]] in BUILT:
                        seen.add(n)
                        todo.append(n)
            if size >= 8:
                return True
    return False


def block_counts(grid, bx, by):
    open_cells = sum(1 for y in range(by * 30, by * 30 + 30) for x in range(bx * 40, bx * 40 + 40)
                     if grid[y][x] not in BLOCKING)
    return open_cells >= 0.15 * 1200


def hut_site(grid, near, bx, by, w, h):
    """A w x h stretch of plain solid ground with open ground along its south side, as
    near the middle of the block as there is one."""
    best = None
    for y in range(by * 30, by * 30 + 30 - h):
        for x in range(bx * 40, bx * 40 + 40 - w + 1):
            if not all(grid[y + j][x + i] in '3"#1' for j in range(h) for i in range(w)):
                continue
            if not all(grid[y + h][x + i] in OPEN_KINDS and not near[y + h][x + i] for i in range(w)):
                continue
            d = abs(x + w // 2 - (bx * 40 + 20)) + abs(y - (by * 30 + 15))
            if best is None or d < best[0]:
                best = (d, x, y)
    return best


def cairn_site(grid, near, bx, by):
    best = None
    for y in range(by * 30, by * 30 + 28):
        for x in range(bx * 40, bx * 40 + 38):
            if not all(grid[y + j][x + i] in OPEN_KINDS and not near[y + j][x + i]
                       for j in range(3) for i in range(3)):
                continue
            d = abs(x + 1 - (bx * 40 + 20)) + abs(y + 1 - (by * 30 + 15))
            if best is None or d < best[0]:
                best = (d, x, y)
    return best


def sign_site(grid, bx, by):
    """Solid ground beside open ground, for a sign on its own."""
    best = None
    for y in range(by * 30, by * 30 + 30):
        for x in range(bx * 40, bx * 40 + 40):
            if grid[y][x] not in '3"#' or not (0 < y < H - 1):
                continue
            if grid[y + 1][x] not in OPEN_KINDS | {TRAIL, FOOTPRINTS}:
                continue
            d = abs(x - (bx * 40 + 20)) + abs(y - (by * 30 + 15))
            if best is None or d < best[0]:
                best = (d, x, y)
    return best


OPEN_KINDS = set("0.4" + DRIFT + CLIFF_ABOVE + CLIFF_BELOW + CLIFF_LEFT + CLIFF_RIGHT + SCREE)


def next_words(m, words):
    # Each sign its own words: the same sign twice on a map reads as filler.
    if not words:
        sys.exit("map %d: more landmarks than sign words for them" % m)
    return words.pop(0)


def landmarks(m, grid, texts, near):
    words = list(HUT_SIGNS[m])
    lone = list(LONE_SIGNS[m])
    for by in range(3):
        for bx in range(3):
            if not block_counts(grid, bx, by) or block_has_point(grid, bx, by):
                continue
            for w, h in ((5, 3), (4, 2)):
                site = hut_site(grid, near, bx, by, w, h)
                if site:
                    # The hut of logs, its plank porch on the snow and its sign by the door.
                    _, x, y = site
                    for j in range(h):
                        for i in range(w):
                            grid[y + j][x + i] = ","
                    for i in range(w):
                        grid[y + h][x + i] = "="
                    grid[y + h - 1][x + w // 2] = "?"
                    texts[(x + w // 2, y + h - 1)] = "?" + next_words(m, words or lone)
                    break
            else:
                site = cairn_site(grid, near, bx, by)
                if site:
                    _, x, y = site
                    for j in range(3):
                        for i in range(3):
                            grid[y + j][x + i] = "8"
                site = sign_site(grid, bx, by)
                if site:
                    _, x, y = site
                    grid[y][x] = "?"
                    texts[(x, y)] = "?" + next_words(m, lone)
                else:
                    print("map %d: no room for a landmark in block (%d, %d)" % (m, bx, by))


# How many cells of plain snow ("0") each map held when the walkthrough was last
# made. Every load draws one random number for each such cell of the world, so a map
# that keeps its count leaves every later draw of a recorded game as it was; the
# dressing trades drifts, tufts and scree for plain snow to meet it.
PLAIN_SNOW = {22: 2049, 23: 4470, 24: 2364, 25: 3523, 26: 1730, 27: 2580, 28: 5308, 29: 3109,
              30: 3367, 31: 2487}


def keep_plain_count(m, grid):
    want = PLAIN_SNOW[m]
    plain = [(x, y) for y in range(H) for x in range(W) if grid[y][x] == OPEN]
    bank = lambda c: noise(c[0], c[1], 8.0, 210 + m) + 0.2 * noise(c[0], c[1], 2.0, 215 + m)  # noqa: E731
    if len(plain) > want:
        # Too much bare snow: the drift banks grow outwards.
        for x, y in sorted(plain, key=bank, reverse=True)[:len(plain) - want]:
            grid[y][x] = DRIFT if not MAPS[m][2] else SCREE
        return
    short = want - len(plain)
    for kind in (DRIFT, "4", SCREE, CLIFF_RIGHT, CLIFF_LEFT, CLIFF_BELOW, CLIFF_ABOVE):
        # Too little: the banks, tufts and scree lose their fringes first, then the
        # feet of the cliffs.
        cells = sorted(((x, y) for y in range(H) for x in range(W)
                        if grid[y][x] == kind and (m, x, y) not in FAN_CELLS), key=bank)
        for x, y in cells[:short]:
            grid[y][x] = OPEN
        short -= min(short, len(cells))
    if short:
        print("map %d: %d cells of plain snow short of the walkthrough's count" % (m, short))


def layout_path(m):
    return os.path.join(HERE, "noja", "noja%s.layout" % MAPS[m][0])


def build(m):
    letter = MAPS[m][0]
    grid, texts = read_map(layout_path(m))
    layouts = {k: read_map(layout_path(k))[0] for k in FALLS_ONTO.get(m, [])}
    shape_crevasse(m, grid)
    cut_valleys(m, grid, texts)
    build_cairns(m, grid)
    build_huts(m, grid, texts)
    hall_rims(m, grid)
    near = fixed_mask(m, grid, layouts)
    open_slopes(m, grid, near)
    close_slivers(grid, near)
    reshape(m, grid, near)
    avalanche_fans(m, grid, texts, near)
    dress(m, grid)
    holes(m, grid)
    landmarks(m, grid, texts, near)
    for (x, y), text in SIGN_TEXTS.get(m, {}).items():
        if grid[y][x] != "?":
            sys.exit("map %d: no sign at (%d, %d)" % (m, x, y))
        texts[(x, y)] = "?" + text
    keep_plain_count(m, grid)
    write_map(os.path.join(ROOT, "data", "noja%s.tvm" % letter), grid, texts)


def main():
    for m in sorted(MAPS):
        build(m)


if __name__ == "__main__":
    main()
