#!/usr/bin/env python3
"""Builds the maps of Contraband Farms (data/contA.tvm ... contF.tvm) and of the SFlag
Shrine (data/sfgA.tvm, sfgB.tvm) from their layouts in tools/world/maps/farms_base/.

Run from the repository root:  python3 tools/world/maps/farms.py
It rewrites the eight files in data/ (or in the folder given as its one argument),
with CR LF line ends and the same bytes on every run.

The layouts hold what the game's tables fix: the fences and walls (","), the cart
tracks ("."), the sinkhole, the signs, pickups, doors, the rides' and spirits' paths,
the pens round the creatures. This pass keeps every one of those cells and only
redraws the open field and the tree clumps:
  * lone tree clumps in the open field are cleared, then every screen gets a farm
    place of its own where the field has room: a timber barn with stalls, a plank
    floor and a flagstone yard, a field of crop rows (lanes between rows, "G" or
    "H"), a fenced orchard with its trees in a grid, a fenced kitchen garden or a
    round threshing floor, most with a sign that names it;
  * each place is kept only when every stretch of open ground that was joined before
    is still joined (the new rows and fences count as solid for that test), so no
    way, pen or pickup is ever cut off;
  * nothing new stands near a fixed cell, a creature's start, a ride's or a spirit's
    path or the map's edge; on the tower yard, where whoever falls from a tower's
    shaft lands, only crop rows and threshing floors (every cell of them can be
    walked on and left again: no barns, trees, fences or signs there);
  * the rest of the field is cut into plots of turf, hay meadow ("9"), flower meadow
    and ploughed soil, the tree belts drawn as trees with bushes at their edges.
On the shrine the thickets get groves and rock outcrops, the pilgrims' way and the
approach are paved with flagstones ("8") and lined with standing stones; the altars'
hall is kept as it is.
The pictures of "9" and the open-sided walls are drawn by tools/art/farm_tiles.cpp.
"""
import math
import os
import sys

from maplib import COLS, ROWS, mix, noise, read_map, write_map

HERE = os.path.dirname(os.path.abspath(__file__))
BASE = os.path.join(HERE, "farms_base")
DATA = os.path.join(HERE, "..", "..", "..", "data")

FARMS = {77: "contA", 78: "contB", 79: "contC", 80: "contD", 81: "contE", 82: "contF"}
SHRINE = {103: "sfgA", 104: "sfgB"}

FIELD = set("0479")  # open field: walkable plain ground with the same rules
THICKET = set('"#')  # trees and bushes: solid, the same rules
TILLED, WHEAT = "\x10", "\x0f"

# Where the creatures start and the rides and spirits pass (map: cells), from the
# game's tables; nothing new is built near them.
CREATURES = {
    77: [(1, 2), (30, 31), (2, 86)],
    78: [(28, 69), (114, 43)],
    79: [(6, 88), (24, 67), (26, 23), (66, 87), (108, 46), (90, 55)],
    80: [(6, 80), (101, 51), (59, 73), (38, 55)],
    81: [(56, 68), (104, 82), (67, 8)],
    82: [(25, 86)],
    103: [(57, 68), (76, 50)],
}
PATHS = {
    78: [(x, 70) for x in range(93, 98)] + [(93, y) for y in range(30, 43)],
    81: [(80, y) for y in range(5, 33)],
    82: [(91, y) for y in range(44, 57)],
}

# Signs that name the farm's places, one per kind and map; each stands beside its
# place. The tower yard has none: whoever falls from a tower must land on open ground.
PLACE_SIGNS = {
    77: {
        "barn": "The smugglers' store barn. Their portal stands in the south-west.",
        "field": "Tall maize hides the smugglers' comings and goings. Walk the lanes between the rows.",
        "orchard": "The smugglers' orchard. The fruit is real; the crates under the trees are not.",
        "garden": "A garden gone to seed. The smugglers have other trades.",
        "threshing": "The smugglers' threshing floor. The grain is long gone; the cart ruts are fresh.",
    },
    78: {
        "barn": "The shepherd's barn. The shepherd himself lives out on the island.",
        "field": "Turnip rows for the sheep. Walk the lanes; nobody gets through the rows.",
        "orchard": "A plum orchard, fenced against the sheep. The gate is on the south side.",
        "garden": "The shepherd's garden. His raft crosses the sinkhole in the south-east.",
        "threshing": "A threshing floor. The shepherd dries his fleeces here when the sun is out.",
    },
    79: {
        "barn": "The old farm's barn. The flag is not here: it lies in the walled garden.",
        "field": "Old maize rows. Walk the lanes between them; the rows let nobody through.",
        "orchard": "The old orchard. Nobody has picked it since the smugglers came.",
        "garden": "Even a walled farm keeps a kitchen garden. Its gate is on the west side.",
        "threshing": "The old farm's threshing floor, swept clean. Somebody still comes here at night.",
    },
    80: {
        "barn": "The cider barn. The presses stand idle, and the casks hold no cider.",
        "field": "Bean rows. The lanes run end to end; the rows are too thick to cross.",
        "orchard": "The apple orchard, fenced against the goats. The gate is on the south side.",
        "garden": "The herb garden: mint, sage and a keg buried under the thyme.",
        "threshing": "A threshing floor. The windfalls of the orchard are spread here to dry.",
    },
    81: {
        "barn": "The smugglers' barn. Bales in front, barrels behind, and nobody asks.",
        "field": "Maize in rows. Walk the lanes between them; the rows let nobody through.",
        "orchard": "The pear orchard. Its gate is on the south side.",
        "garden": "A kitchen garden. Cabbages by day, other cargo by night. The gate is on the west.",
        "threshing": "A threshing floor. The farmers beat the grain here, and count other things.",
    },
    82: {
        "barn": "The tower farm. Its fields under the towers are kept open, with no hedge to stop a fall.",
    },
}


def solid(cell):
    """Solid for the joining test: what stops a step, and every wall letter."""
    c = cell[0]
    if cell == " ":
        return False
    if cell.startswith("!"):
        return False
    return c in '1235"#_`,+()*PRT/vwxy?;{|}' or c.isalpha()


def components(grid):
    label = [[-1] * COLS for _ in range(ROWS)]
    n = 0
    for sy in range(ROWS):
        for sx in range(COLS):
            if label[sy][sx] >= 0 or solid(grid[sy][sx]):
                continue
            stack = [(sx, sy)]
            label[sy][sx] = n
            while stack:
                x, y = stack.pop()
                for nx, ny in ((x + 1, y), (x - 1, y), (x, y + 1), (x, y - 1)):
                    if 0 <= nx < COLS and 0 <= ny < ROWS and label[ny][nx] < 0 and not solid(grid[ny][nx]):
                        label[ny][nx] = n
                        stack.append((nx, ny))
            n += 1
    return label


def still_joined(before, grid):
    """True when no stretch of open ground that was joined before has been split."""
    after = components(grid)
    seen = {}
    for y in range(ROWS):
        for x in range(COLS):
            b, a = before[y][x], after[y][x]
            if b < 0 or a < 0:
                continue
            if seen.setdefault(b, a) != a:
                return False
    return True


def protected_mask(grid, number):
    """Cells where nothing new may stand: near fixed cells, creatures, paths, edges."""
    near = [[False] * COLS for _ in range(ROWS)]

    def mark(cx, cy, r):
        for y in range(max(0, cy - r), min(ROWS, cy + r + 1)):
            for x in range(max(0, cx - r), min(COLS, cx + r + 1)):
                near[y][x] = True

    for y in range(ROWS):
        for x in range(COLS):
            cell = grid[y][x]
            if x < 3 or y < 3 or x >= COLS - 3 or y >= ROWS - 3:
                near[y][x] = True
            elif cell not in FIELD and cell not in THICKET:
                mark(x, y, 2)
    for x, y in CREATURES.get(number, []):
        mark(x, y, 6)
    for x, y in PATHS.get(number, []):
        mark(x, y, 3)
    return near


def clear_lone_clumps(grid, near):
    """Clears tree clumps that stand alone in the open field, away from anything fixed."""
    seen = [[False] * COLS for _ in range(ROWS)]
    for sy in range(ROWS):
        for sx in range(COLS):
            if seen[sy][sx] or grid[sy][sx] not in THICKET:
                continue
            clump, stack, free = [], [(sx, sy)], True
            seen[sy][sx] = True
            while stack:
                x, y = stack.pop()
                clump.append((x, y))
                if near[y][x]:
                    free = False
                for nx, ny in ((x + 1, y), (x - 1, y), (x, y + 1), (x, y - 1)):
                    if 0 <= nx < COLS and 0 <= ny < ROWS and not seen[ny][nx] and grid[ny][nx] in THICKET:
                        seen[ny][nx] = True
                        stack.append((nx, ny))
            if free and len(clump) < 60:
                for x, y in clump:
                    grid[y][x] = "0"


def largest_free_rect(free, bx, by, w, h):
    """The largest rectangle of free cells inside the block: (area, x, y, width, height)."""
    best = (0, 0, 0, 0, 0)
    heights = [0] * w
    for y in range(by, by + h):
        for i in range(w):
            heights[i] = heights[i] + 1 if free[y][bx + i] else 0
        stack = []
        for i in range(w + 1):
            cur = heights[i] if i < w else 0
            start = i
            while stack and stack[-1][1] >= cur:
                start, hh = stack.pop()
                area = hh * (i - start)
                if area > best[0]:
                    best = (area, bx + start, y - hh + 1, i - start, hh)
            stack.append((start, cur))
    return best


def fence_ring(cells, x0, y0, w, h, gate):
    """A post-and-rail fence round the rectangle, open at the gate cell."""
    for x in range(x0, x0 + w):
        cells[(x, y0)] = "g"
        cells[(x, y0 + h - 1)] = "g"
    for y in range(y0, y0 + h):
        cells[(x0, y)] = "h"
        cells[(x0 + w - 1, y)] = "h"
    cells[(x0, y0)] = cells[(x0, y0 + h - 1)] = "l"
    cells[(x0 + w - 1, y0)] = cells[(x0 + w - 1, y0 + h - 1)] = "n"
    cells[gate] = "0"


def place_barn(x0, y0, w, h, seed):
    """A farmyard: a timber barn with stalls, a flagstone yard before its door, and
    a duck pond or a well beside it, as much as the ground has room for."""
    w, h = min(w, 24), min(h, 12)
    if w < 10 or h < 8:
        return None
    cells = {}
    bw = max(10, min(14, w - 6)) if w >= 16 else min(w, 14)
    bh = h - 3  # the yard takes the three rows below the barn
    if seed % 2:  # some barns stand at the east end of their yard
        bx0 = x0 + w - bw
        side = (x0, x0 + w - bw - 1)
    else:
        bx0 = x0
        side = (x0 + bw + 1, x0 + w - 1)
    for x in range(bx0, bx0 + bw):
        cells[(x, y0)] = ","
        cells[(x, y0 + bh - 1)] = ","
    for y in range(y0, y0 + bh):
        cells[(bx0, y)] = ","
        cells[(bx0 + bw - 1, y)] = ","
    for y in range(y0 + 1, y0 + bh - 1):
        for x in range(bx0 + 1, bx0 + bw - 1):
            # Hay heaped along the walls, as much as each barn happens to hold.
            heap = (x in (bx0 + 1, bx0 + bw - 2) or y == y0 + bh - 2) and mix(x0, y0, x, y, 39) % 3 != 0
            cells[(x, y)] = "9" if heap else "="
    # Stalls along the back wall, each open to the south.
    for x in range(bx0 + 2, bx0 + bw - 2, 2):
        cells[(x, y0 + 1)] = "k"
    door = bx0 + bw // 2
    cells[(door - 1, y0 + bh - 1)] = "8"
    cells[(door, y0 + bh - 1)] = "8"
    # The yard: flagstones worn into the turf, widest before the door.
    for y in range(y0 + bh, y0 + h):
        for x in range(x0, x0 + w):
            reach = w / 2 - 1 - (y - y0 - bh) * 1.5 + 3 * noise(seed & 0xFFFF, x, y, 3)
            if abs(x - door + 0.5) <= reach:
                cells[(x, y)] = "8" if mix(seed, x, y, 40) % 9 else "7"
    sign = (door + 2, y0 + bh)
    lo, hi = side
    if hi - lo >= 4 and bh >= 6:
        # A duck pond with a reedy grass rim, its outline drawn by the noise.
        cx, cy = (lo + hi) / 2, y0 + bh / 2
        rx, ry = (hi - lo) / 2, bh / 2
        for y in range(y0, y0 + bh + 1):
            for x in range(lo, hi + 1):
                d = ((x - cx) / (rx + 0.3)) ** 2 + ((y - cy) / (ry + 0.3)) ** 2
                d -= 0.5 * (noise((seed >> 4) & 0xFFFF, x, y, 2.5) - 0.5)
                if d <= 0.55:
                    cells[(x, y)] = "2"
                elif d <= 1.0:
                    cells[(x, y)] = "4" if mix(seed, x, y, 41) % 3 else "0"
    else:
        # A well with a stone ring: beside the barn, or in a corner of the yard.
        wx, wy = (lo + 1, y0 + bh - 2) if hi - lo >= 3 else ((x0 + 1, y0 + bh + 1) if seed % 2 else
                                                              (x0 + w - 2, y0 + bh + 1))
        for y in range(wy - 1, wy + 2):
            for x in range(wx - 1, wx + 2):
                cells[(x, y)] = ","
        cells[(wx, wy)] = "2"
    return cells, sign


def place_field(x0, y0, w, h, across):
    w, h = min(w, 26), min(h, 16)
    if w < 8 or h < 6:
        return None
    cells = {}
    for y in range(y0, y0 + h):
        for x in range(x0, x0 + w):
            # The rows end along the headland's curve, where the plough turned, so
            # the field's ends bow and lean with the land instead of a saw-tooth.
            lane = y if across else x
            first = (x0 if across else y0) + 1 + row_end(x0, y0, lane, 37)
            last = (x0 + w if across else y0 + h) - 2 - row_end(x0, y0, lane, 38)
            at = x if across else y
            cells[(x, y)] = ("G" if across else "H") if first <= at <= last else "0"
    # The row ends: a closed end on every second lane, so the field reads as rows.
    for k in range(1, (h if across else w) - 1, 2):
        if across:
            last = x0 + w - 2 - row_end(x0, y0, y0 + k, 38)
            cells[(last, y0 + k)] = "N"  # open to the west only
        else:
            first = y0 + 1 + row_end(x0, y0, x0 + k, 37)
            cells[(x0 + k, first)] = "K"  # open to the south only
    sign = (x0, y0 + h - 1) if across else (x0 + w - 1, y0)
    return cells, sign


def row_end(x0, y0, lane, seed):
    """How far in from the field's edge a row ends: a slow bow over the lanes."""
    return int(3.99 * noise(mix(x0, y0, seed) & 0xFFFF, lane, 0, 5))


def place_orchard(x0, y0, w, h, seed):
    w, h = min(w, 20), min(h, 14)
    if w < 9 or h < 8:
        return None
    cells = {}
    for y in range(y0 + 1, y0 + h - 1):
        for x in range(x0 + 1, x0 + w - 1):
            # Rows staggered, a tree gone here and there, as an old orchard is.
            shift = ((y - y0) // 3) % 2
            grid_tree = (x - x0 + shift) % 3 == 2 and (y - y0) % 3 == 2 and x < x0 + w - 2 and y < y0 + h - 2 \
                and mix(seed, x, y, 44) % 6 != 0
            cells[(x, y)] = '"' if grid_tree else ("4" if mix(seed, x, y) % 9 == 0 else "0")
    gate = (x0 + w // 2, y0 + h - 1)
    fence_ring(cells, x0, y0, w, h, gate)
    return cells, (gate[0] + 1, gate[1] + 1)


def place_garden(x0, y0, w, h):
    w, h = min(w, 14), min(h, 10)
    if w < 7 or h < 6:
        return None
    cells = {}
    for y in range(y0 + 1, y0 + h - 1):
        for x in range(x0 + 1, x0 + w - 1):
            cells[(x, y)] = TILLED if (y - y0) % 2 == 1 else ("9" if (x - x0) % 4 == 0 else "0")
    gate = (x0, y0 + h // 2)
    fence_ring(cells, x0, y0, w, h, gate)
    return cells, (gate[0] - 1, gate[1] - 1)


def place_threshing(x0, y0, w, h, seed, stackyard):
    """A threshing floor: flagstones in a worn oval, longer one way or the other,
    with the last of the hay heaped off to one side. On the tower yard a stackyard
    instead: hay ricks standing loose on the turf, every cell of them walkable."""
    w, h = min(w, 18), min(h, 13)
    if w < 9 or h < 8:
        return None
    cells = {}
    cx, cy = x0 + (w - 1) / 2, y0 + (h - 1) / 2
    rx = (w - 1) / 2 - (seed % 3)
    ry = (h - 1) / 2 - ((seed >> 3) % 2)
    if stackyard:
        # A yard of trodden turf in a loose oval, the ricks standing in staggered rows.
        for y in range(y0, y0 + h):
            for x in range(x0, x0 + w):
                d = ((x - cx) / (rx + 0.6)) ** 2 + ((y - cy) / (ry + 0.6)) ** 2
                d += 0.5 * (noise((seed >> 5) & 0xFFFF, x, y, 3) - 0.5)
                if d > 1.0:
                    continue
                row, col = y - y0, x - x0 + (2 if (y - y0) // 3 % 2 else 0)
                rick = row % 3 == 1 and col % 4 in (1, 2) and d < 0.75 and mix(seed, x // 4, y // 3, 42) % 5
                if rick:
                    cells[(x, y)] = WHEAT
                else:
                    cells[(x, y)] = "7" if mix(seed, x, y, 42) % 9 == 0 else "0"  # chaff on the turf
        return cells, (x0 + w, y0 + h // 2)
    hx = cx + (rx / 2.5) * (1 if seed % 2 else -1)
    hy = cy + (ry / 3) * (1 if (seed >> 1) % 2 else -1)
    for y in range(y0, y0 + h):
        for x in range(x0, x0 + w):
            d = ((x - cx) / (rx + 0.4)) ** 2 + ((y - cy) / (ry + 0.4)) ** 2
            d += 0.45 * (noise((seed >> 5) & 0xFFFF, x, y, 3) - 0.5)
            if d > 1.0:
                continue
            if (x - hx) ** 2 + ((y - hy) * 1.3) ** 2 <= 2.2:
                cells[(x, y)] = "9"
            elif d > 0.8 and mix(seed, x, y, 43) % 3 == 0:
                cells[(x, y)] = "7"  # the worn rim, stones loose in the turf
            else:
                cells[(x, y)] = "8"
    return cells, (int(cx + rx) + 2, int(cy))


KINDS = ["barn", "field", "orchard", "garden", "threshing"]
# What each farm is known for: the smugglers' yard its barns, the sheep meadow its
# hay, the old farm its gardens, the orchard its trees, the fields their rows.
FAVOURITE = {77: "barn", 78: "threshing", 79: "garden", 80: "orchard", 81: "field", 82: "field"}
# Kinds the tower yard does without. Barns and orchards put solid cells on open
# ground; a fence ring is a lane that a walker only enters by its gate, but whoever
# falls onto its far side could never leave it. Rows and threshing floors can be
# left from any of their cells.
NOT_ON_THE_TOWER_YARD = {"barn", "orchard", "garden"}
# The rows of the tower yard under the towers' shafts (every hole of the storey
# above lies within them), where a faller may land.
TOWER_LANDING_ROWS = 50


def build_place(kind, rect, seed, across, stackyard=False):
    _, x, y, w, h = rect
    if kind == "barn":
        return place_barn(x + 1, y + 1, w - 2, h - 2, seed)
    if kind == "field":
        return place_field(x + 1, y + 1, w - 2, h - 2, across)
    if kind == "orchard":
        return place_orchard(x + 1, y + 1, w - 2, h - 2, seed)
    if kind == "garden":
        return place_garden(x + 1, y + 1, w - 2, h - 2)
    return place_threshing(x + 1, y + 1, w - 2, h - 2, seed, stackyard)


def add_places(grid, number, near, walk_only):
    """One farm place per screen block, where the field has room and nothing is cut off."""
    signs_used = set()
    used = {kind: 0 for kind in KINDS}
    for by in range(3):
        for bx in range(3):
            free = [[False] * COLS for _ in range(ROWS)]
            for y in range(ROWS):
                for x in range(COLS):
                    free[y][x] = (grid[y][x] in FIELD or grid[y][x] == TILLED) and not near[y][x]
            rect = largest_free_rect(free, bx * 40, by * 30, 40, 30)
            if rect[0] < 40:
                continue
            # The kinds this map has fewest of come first, so a farm has a bit of each.
            start = mix(number, bx, by) % len(KINDS)
            # Each map's own kind of place comes up about three times as often.
            # Every farm has its farmyard: the barn comes first until one stands.
            order = sorted(
                KINDS,
                key=lambda k: (-99 if k == "barn" and not used["barn"] else 0,
                               used[k] - 2 * (k == FAVOURITE[number]), (KINDS.index(k) - start) % len(KINDS)),
            )
            # On the tower yard only the ground south of where the shafts come down
            # may hold what a faller could not walk off.
            open_only = walk_only and rect[2] <= TOWER_LANDING_ROWS
            for kind in order:
                if open_only and kind in NOT_ON_THE_TOWER_YARD:
                    continue
                # One threshing floor a farm; the others are stackyards.
                made = build_place(kind, rect, mix(number, bx, by, 7), (bx + by + number) % 2 == 0,
                                   stackyard=walk_only or used["threshing"] > 0)
                if not made:
                    continue
                cells, sign = made
                trial = [row[:] for row in grid]
                for (x, y), c in cells.items():
                    trial[y][x] = c
                sx, sy = sign
                with_sign = (
                    not open_only
                    and kind in PLACE_SIGNS[number]
                    and kind not in signs_used
                    and 0 <= sx < COLS
                    and 0 <= sy < ROWS
                    and (trial[sy][sx] in FIELD or trial[sy][sx] in (TILLED, "8"))
                    and not near[sy][sx]
                )
                if with_sign:
                    trial[sy][sx] = "?" + PLACE_SIGNS[number][kind]
                before = components(grid)
                if not still_joined(before, trial):
                    if not with_sign:
                        continue
                    trial[sy][sx] = "0"
                    if not still_joined(before, trial):
                        continue
                    with_sign = False
                if with_sign:
                    signs_used.add(kind)
                used[kind] += 1
                for y in range(ROWS):
                    grid[y][:] = trial[y]
                # Nothing else is built right next to a place.
                xs = [x for x, _ in cells]
                ys = [y for _, y in cells]
                for y in range(max(0, min(ys) - 2), min(ROWS, max(ys) + 3)):
                    for x in range(max(0, min(xs) - 2), min(COLS, max(xs) + 3)):
                        near[y][x] = True
                break


def texture(grid, number):
    """Turf, hay meadow and flowers in patches; trees with bushes at the belts' edges."""
    for y in range(ROWS):
        for x in range(COLS):
            cell = grid[y][x]
            if cell in FIELD:
                # The field is cut into plots; some are hay meadows, a few freshly ploughed.
                px, py = (x + number * 5) // PLOT_W, (y + number * 3) // PLOT_H
                plot = mix(number, px, py, 11) % 10
                bloom = noise(number * 31 + 2, x, y, 6)
                if plot < 2:
                    grid[y][x] = "9"
                elif plot == 2 and (px + py) % 2 == 0 and not near_fixed(grid, x, y):
                    grid[y][x] = TILLED
                elif plot == 3 and mix(number, x, y, 3) % 3 == 0:
                    grid[y][x] = "4"  # a meadow left to flower
                elif bloom > 0.72 and mix(number, x, y) % 3 == 0:
                    grid[y][x] = "4"
                elif mix(number, x, y, 5) % 41 == 0:
                    grid[y][x] = "7"  # a dropped sheaf, a stone
                else:
                    grid[y][x] = "0"
            elif cell in THICKET:
                edge = any(
                    0 <= x + dx < COLS and 0 <= y + dy < ROWS and not solid(grid[y + dy][x + dx])
                    for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1))
                )
                grove = noise(number * 31 + 3, x, y, 7) > 0.45
                grid[y][x] = "#" if edge and grove else '"'


PLOT_W, PLOT_H = 13, 9


def near_fixed(grid, x, y):
    """True beside anything but open field: ploughed ground keeps off the ways."""
    for ny in range(max(0, y - 1), min(ROWS, y + 2)):
        for nx in range(max(0, x - 1), min(COLS, x + 2)):
            if grid[ny][nx] not in FIELD and grid[ny][nx] != TILLED:
                return True
    return False


def crater(grid, number):
    """The shepherd's sinkhole as a crater: a moat of holes round the island that
    widens and narrows as it goes round (as wide as the raft's crossing on the west),
    the island's corners fallen in, the moat cut into short reaches by spurs of
    fallen rock (which still keep walkers off the island), a rim of scree and
    boulders, and the old square of holes outside it turned back into meadow."""
    if number not in CRATER:
        return
    x0, y0, x1, y1 = CRATER[number]["holes"]
    ix0, iy0, ix1, iy1 = CRATER[number]["island"]
    cross_y, cross_x0 = CRATER[number]["crossing"]
    cx, cy = (ix0 + ix1) / 2, (iy0 + iy1) / 2
    rc = 2  # how round the island's corners are

    def out_of_island(x, y):
        dx = max(ix0 + rc - x, x - (ix1 - rc), 0)
        dy = max(iy0 + rc - y, y - (iy1 - rc), 0)
        return (dx * dx + dy * dy) ** 0.5 - rc

    def around(x, y, seed):
        """Smooth noise going round the island, the same on every turn."""
        angle = math.atan2((y - cy) / (iy1 - iy0 + 1), (x - cx) / (ix1 - ix0 + 1))
        return noise(number * 7 + seed, 60 + 5 * math.cos(angle), 60 + 5 * math.sin(angle), 2.2)

    for y in range(y0, y1 + 1):
        for x in range(x0, x1 + 1):
            out = out_of_island(x, y)
            inside = ix0 <= x <= ix1 and iy0 <= y <= iy1
            if inside:
                # The island's corners have fallen into the moat.
                if out > 0.6 and grid[y][x] in FIELD:
                    grid[y][x] = ";"
                continue
            if grid[y][x] != ";":
                continue
            width = 2 + 4.5 * around(x, y, 40)
            if x < ix0 and abs(y - cross_y) <= 2:
                width = max(width, ix0 - cross_x0 + 0.5)  # the raft's crossing stays a gap
            if out <= width:
                continue
            rim = out - width
            if rim <= 1 and around(x, y, 43) > 0.55:
                grid[y][x] = "1"  # fallen boulders on the lip, in runs
            elif rim <= 1.5 or rim <= 3 and mix(number, x, y, 41) % 3 == 0:
                grid[y][x] = "7"  # scree
            else:
                grid[y][x] = "0"
    # Rock spurs across the moat, each a ragged rib running out from the island,
    # so each reach of holes stays short.
    for sx, sy in CRATER[number]["spurs"]:
        ux, uy = sx - cx, sy - cy
        length = (ux * ux + uy * uy) ** 0.5
        ux, uy = ux / length, uy / length
        for k in range(-12, 13):
            t = k / 2
            px, py = sx + ux * t, sy + uy * t
            cells = [(round(px), round(py))]
            if mix(number, sx, sy, k, 44) % 3:
                cells.append((round(px - uy), round(py + ux)))  # thicker here
            for x, y in cells:
                if x0 <= x <= x1 and y0 <= y <= y1 and not (ix0 <= x <= ix1 and iy0 <= y <= iy1) \
                        and grid[y][x] == ";":
                    grid[y][x] = "1"
    for x in range(cross_x0, cross_x0 + 5):  # the raft's five cells
        grid[cross_y][x] = ";"


# The shepherd's sinkhole: the old square of holes, the island, the raft's row and
# where its crossing starts, and the spurs that break the moat into reaches.
CRATER = {
    78: {
        "holes": (82, 61, 110, 79),
        "island": (99, 66, 104, 74),
        "crossing": (70, 93),
        "spurs": [(101, 63), (107, 70), (101, 77), (96, 64), (96, 76)],
    }
}


def hedgerows(grid, number, near, margins_only=False):
    """Cuts the open field into fields that follow the land: a warped patchwork of
    parcels, each sown with one crop, with hedges of bushes along the boundaries and
    gaps where the field paths go through. Gaps are widened wherever a hedge would
    cut ground that was joined before."""
    seeds = []
    for gy in range(-1, ROWS // 18 + 2):
        for gx in range(-1, COLS // 24 + 2):
            h = mix(number, gx, gy, 31)
            seeds.append((gx * 24 + h % 17, gy * 18 + (h >> 8) % 13))

    def parcel(x, y):
        wx = x + 10 * (noise(number * 5 + 50, x, y, 14) - 0.5)
        wy = y + 8 * (noise(number * 5 + 51, x, y, 14) - 0.5)
        return min(range(len(seeds)), key=lambda i: (seeds[i][0] - wx) ** 2 + ((seeds[i][1] - wy) * 1.3) ** 2)

    ids = [[parcel(x, y) for x in range(COLS)] for y in range(ROWS)]
    before = components(grid)
    hedge, gaps = [], []
    for y in range(ROWS - 1):
        for x in range(COLS - 1):
            if (grid[y][x] not in FIELD and grid[y][x] != TILLED) or near[y][x]:
                continue
            if ids[y][x] != ids[y][x + 1] or ids[y][x] != ids[y + 1][x]:
                # A gap of two or three cells every so often: the field paths.
                along = (x + y) // 3
                if mix(number, ids[y][x], along, 33) % 5 == 0:
                    gaps.append((x, y))
                    continue
                hedge.append((x, y))
    crops = ["9", TILLED, "0", "4", "9", "0", WHEAT]
    if margins_only:
        # Without hedges a bare ploughed field runs into the next: the tower yard
        # grows standing crops.
        crops = ["9", WHEAT, "0", "4", "9", "0", WHEAT]
    looks_alike = {"4": "0"}
    # Neighbouring fields never share a crop, so every hedge bounds a field rather
    # than running as a lone line across one meadow.
    neighbours = {}
    for y in range(ROWS - 1):
        for x in range(COLS - 1):
            for nx, ny in ((x + 1, y), (x, y + 1)):
                if ids[y][x] != ids[ny][nx]:
                    neighbours.setdefault(ids[y][x], set()).add(ids[ny][nx])
                    neighbours.setdefault(ids[ny][nx], set()).add(ids[y][x])
    sown = {}
    for i in sorted(neighbours):
        # A flower meadow is mostly turf: the two count as one crop here.
        taken = {looks_alike.get(sown[j], sown[j]) for j in neighbours[i] if j in sown}
        first = mix(number, i, 35) % len(crops)
        for k in range(len(crops)):
            crop = crops[(first + k) % len(crops)]
            if looks_alike.get(crop, crop) not in taken:
                sown[i] = crops[(first + k) % len(crops)]
                break
        else:
            sown[i] = crops[first]
    for y in range(ROWS):
        for x in range(COLS):
            if (grid[y][x] in FIELD or grid[y][x] == TILLED) and not near_fixed(grid, x, y):
                crop = sown.get(ids[y][x], crops[mix(number, ids[y][x], 35) % len(crops)])
                if crop == "4" and mix(number, x, y, 36) % 3:
                    crop = "0"  # a meadow flowers in patches
                elif crop == "9" and mix(number, x, y, 36) % 13 == 0:
                    crop = "4"  # poppies in the hay
                elif crop == TILLED and (y + ids[y][x]) % 3 == 0 and mix(number, x // 5, y, 46) % 4:
                    crop = "0"  # the first shoots coming up along the furrows
                grid[y][x] = crop
    if margins_only:
        # The tower yard's fields are parted by grass margins, not hedges: whoever
        # falls there must be able to walk off any cell.
        # A worn field path runs along each margin, unbroken.
        for x, y in hedge + gaps:
            grid[y][x] = "."
        return
    for x, y in hedge:
        grid[y][x] = "#" if mix(number, x, y, 34) % 4 else '"'
    # Where a hedge has shut something off, open it beside the cut-off ground.
    for _ in range(40):
        after = components(grid)
        main = {}
        for y in range(ROWS):
            for x in range(COLS):
                if before[y][x] >= 0 and after[y][x] >= 0:
                    main.setdefault(before[y][x], {}).setdefault(after[y][x], 0)
                    main[before[y][x]][after[y][x]] += 1
        biggest = {b: max(parts, key=parts.get) for b, parts in main.items()}
        opened = False
        for x, y in hedge:
            if grid[y][x] not in THICKET:
                continue
            around = [(nx, ny) for nx, ny in ((x + 1, y), (x - 1, y), (x, y + 1), (x, y - 1))
                      if 0 <= nx < COLS and 0 <= ny < ROWS and after[ny][nx] >= 0 and before[ny][nx] >= 0]
            if any(after[ny][nx] != biggest[before[ny][nx]] for nx, ny in around) and \
                    len({after[ny][nx] for nx, ny in around}) > 1:
                grid[y][x] = "0"
                opened = True
        if not opened:
            break


def bend_tracks(grid, number):
    """Lets the long straight cart tracks bend with the land: along each straight run
    the track swings up to two cells aside in slow curves, and comes back into line
    at its ends, at every junction and beside anything fixed, so the tracks still
    meet where they met and every map edge stays as it was."""
    def free_around(x, y):
        return 3 <= x < COLS - 3 and 3 <= y < ROWS - 3 and all(
            grid[ny][nx] in FIELD or grid[ny][nx] in THICKET or grid[ny][nx] == "."
            for ny in range(y - 2, y + 3) for nx in range(x - 2, x + 3))

    moves = {}
    for across in (True, False):
        long_n, short_n = (COLS, ROWS) if across else (ROWS, COLS)

        def at(i, j):
            return (i, j) if across else (j, i)

        for j in range(short_n):
            i = 0
            while i < long_n:
                x, y = at(i, j)
                if grid[y][x] != ".":
                    i += 1
                    continue
                start = i
                while i < long_n and grid[at(i, j)[1]][at(i, j)[0]] == ".":
                    i += 1
                end = i - 1
                if end - start < 16:
                    continue
                # A junction: track cells beside the run that are not its parallel twin row.
                anchors = {start, end}
                for k in range(start, end + 1):
                    for side in (-1, 1):
                        nx, ny = at(k, j + side)
                        if not (0 <= nx < COLS and 0 <= ny < ROWS) or grid[ny][nx] != ".":
                            continue
                        twin = all(0 <= at(m, j + side)[0] < COLS and 0 <= at(m, j + side)[1] < ROWS
                                   and grid[at(m, j + side)[1]][at(m, j + side)[0]] == "."
                                   for m in (max(start, k - 3), min(end, k + 3)))
                        if not twin:
                            anchors.add(k)
                for k in range(start, end + 1):
                    room = min(abs(k - a) for a in anchors)
                    swing = 2.4 * (noise(number * 11 + (3 if across else 4), k, j // 3, 14) - 0.5) * 2
                    d = max(-2, min(2, round(swing * min(1.0, room / 8))))
                    moves[at(k, j)] = (d, across)
    # Each shift must land on open field with nothing fixed near, or the cell stays.
    old = {(x, y) for y in range(ROWS) for x in range(COLS) if grid[y][x] == "."}
    new = set(old - set(moves))
    for (x, y), (d, across) in moves.items():
        tx, ty = (x, y + d) if across else (x + d, y)
        step = 1 if d > 0 else -1
        path = [(x, y + s) if across else (x + s, y) for s in range(0, d + step, step)] if d else [(x, y)]
        if all(free_around(px, py) for px, py in path[1:]):
            new.add((tx, ty))
        else:
            new.add((x, y))
    # Fill the steps where the swing changes, so the track stays joined cell to cell.
    for (x, y), (d, across) in moves.items():
        nxt = (x + 1, y) if across else (x, y + 1)
        if nxt not in moves or moves[nxt][1] != across:
            continue
        a = (x, y + d) if across else (x + d, y)
        if a not in new:
            a = (x, y)
            d = 0
        d2 = moves[nxt][0]
        b = (nxt[0], nxt[1] + d2) if across else (nxt[0] + d2, nxt[1])
        if b not in new:
            d2 = 0
        lo, hi = sorted((d, d2))
        for s in range(lo, hi + 1):
            c = (nxt[0], y + s) if across else (x + s, nxt[1])
            new.add(c)
    for x, y in old - new:
        grid[y][x] = "0"
    for x, y in new - old:
        if grid[y][x] in FIELD or grid[y][x] in THICKET:  # never over anything fixed
            grid[y][x] = "."


def build_farm(number, stem):
    grid = read_map(os.path.join(BASE, stem + ".base"))
    crater(grid, number)
    bend_tracks(grid, number)
    near = protected_mask(grid, number)
    clear_lone_clumps(grid, near)
    texture(grid, number)
    # The tower yard stays open ground (whoever falls there must get out): its
    # fields have margins of grass instead of hedges.
    hedgerows(grid, number, near, margins_only=(number == 82))
    add_places(grid, number, near, walk_only=(number == 82))
    add_finds(grid, number, 25)
    rick_yard(grid, number)
    return grid


# Fenced hay stores turned rick yards (map: inside corners), and the ricks in each
# (top left corners of two by two stacks), clear of the pickups and the gate's track.
RICK_YARDS = {82: ((86, 49, 99, 57), [(88, 49), (92, 50), (96, 49), (87, 55), (91, 54), (95, 55)])}


def rick_yard(grid, number):
    if number not in RICK_YARDS:
        return
    (x0, y0, x1, y1), ricks = RICK_YARDS[number]
    for y in range(y0, y1 + 1):
        for x in range(x0, x1 + 1):
            if grid[y][x] in FIELD:
                grid[y][x] = "7" if mix(number, x, y, 45) % 7 == 0 else "0"
    for rx, ry in ricks:
        for y in (ry, ry + 1):
            for x in (rx, rx + 1):
                if grid[y][x] in FIELD:
                    grid[y][x] = WHEAT


def breathe(grid, number):
    """Widens the ways through the thicket: the edge of every way swells and narrows,
    and glades open beside it, so the approach reads as woodland with walks through
    it rather than corridors cut through a block. Only thicket next to plain ground
    opens; nothing within two cells of rock, water, the halls, a door or a sign, nor
    near a map edge (the edges meet the neighbour map cell for cell)."""
    keep = [[False] * COLS for _ in range(ROWS)]
    for y in range(ROWS):
        for x in range(COLS):
            c = grid[y][x]
            if x < 3 or y < 3 or x >= COLS - 3 or y >= ROWS - 3:
                keep[y][x] = True
            elif c not in THICKET and c not in ("0", "4"):
                for ny in range(max(0, y - 2), min(ROWS, y + 3)):
                    for nx in range(max(0, x - 2), min(COLS, x + 3)):
                        keep[ny][nx] = True
    for x, y in CREATURES.get(number, []):
        for ny in range(y - 4, y + 5):
            for nx in range(x - 4, x + 5):
                if 0 <= nx < COLS and 0 <= ny < ROWS:
                    keep[ny][nx] = True
    # Side walks that wind off the main ways through the wood and come back to them.
    for points in SIDE_WALKS.get(number, []):
        for (ax, ay), (bx, by) in zip(points, points[1:]):
            steps = max(abs(bx - ax), abs(by - ay))
            for i in range(steps + 1):
                t = i / steps
                # A gentle sideways wander, so no stretch runs ruler-straight.
                wob = 3 * (noise(number * 13 + 7, ax + bx, i, 6) - 0.5)
                cx = ax + (bx - ax) * t + (wob if ay != by else 0)
                cy = ay + (by - ay) * t + (wob if ax != bx else 0)
                r = 1.2 + 2.2 * noise(number * 13 + 8, int(cx), int(cy), 5)
                for y in range(int(cy - r) - 1, int(cy + r) + 2):
                    for x in range(int(cx - r) - 1, int(cx + r) + 2):
                        if not (0 <= x < COLS and 0 <= y < ROWS) or keep[y][x] or grid[y][x] not in THICKET:
                            continue
                        if (x - cx) ** 2 + (y - cy) ** 2 <= r * r:
                            grid[y][x] = "0"
        # Each walk ends in a glade of its own (its pool is dug later).
        ex, ey = points[-1]
        for y in range(ey - 5, ey + 6):
            for x in range(ex - 6, ex + 7):
                reach_here = 3.2 + 1.6 * noise(number * 13 + 9, x, y, 3)
                if 0 <= x < COLS and 0 <= y < ROWS and not keep[y][x] and grid[y][x] in THICKET \
                        and ((x - ex) / 1.3) ** 2 + (y - ey) ** 2 <= reach_here ** 2:
                    grid[y][x] = "0"
    # How far along the way each open cell lies, counted from the door: the new
    # ground may only join cells a few steps apart, so no glade makes a short cut
    # past the watchers' halls.
    far = 1 << 20
    along = [[far] * COLS for _ in range(ROWS)]
    start = [(x, y) for y in range(ROWS) for x in range(COLS) if grid[y][x] == " "]
    for x, y in start:
        along[y][x] = 0
    while start:
        nxt = []
        for x, y in start:
            for nx, ny in ((x + 1, y), (x - 1, y), (x, y + 1), (x, y - 1)):
                if 0 <= nx < COLS and 0 <= ny < ROWS and along[ny][nx] == far and not solid(grid[ny][nx]):
                    along[ny][nx] = along[y][x] + 1
                    nxt.append((nx, ny))
        start = nxt
    # Steps from the nearest way through thicket, each cell with the mark of the way
    # cell it grew from.
    dist = [[far] * COLS for _ in range(ROWS)]
    frontier = [(x, y) for y in range(ROWS) for x in range(COLS) if along[y][x] < far]
    for x, y in frontier:
        dist[y][x] = 0
    d = 0
    while frontier and d < 14:
        d += 1
        nxt = []
        for x, y in frontier:
            for nx, ny in ((x + 1, y), (x - 1, y), (x, y + 1), (x, y - 1)):
                if 0 <= nx < COLS and 0 <= ny < ROWS and dist[ny][nx] == far and grid[ny][nx] in THICKET:
                    dist[ny][nx] = d
                    along[ny][nx] = along[y][x]
                    nxt.append((nx, ny))
        frontier = nxt
    swell, gain = BREATH[number]
    wanted = []
    for y in range(ROWS):
        for x in range(COLS):
            if grid[y][x] not in THICKET or keep[y][x] or dist[y][x] == far:
                continue
            # The verge: a few cells more on either side, in long slow swells.
            verge = swell * noise(number * 13 + 5, x, y, 10) - 1.5
            # Glades: round-ish openings where the second noise peaks, always beside a way.
            glade = noise(number * 13 + 6, x, y, 8)
            reach = verge + (gain * (glade - 0.5) if glade > 0.5 else 0)
            if dist[y][x] <= reach:
                wanted.append((dist[y][x], y, x))
    is_open = [[along[y][x] < far and dist[y][x] == 0 for x in range(COLS)] for y in range(ROWS)]
    for _, y, x in sorted(wanted):
        mark = along[y][x]
        # Only beside ground already open, so every glade hangs off the way.
        if not any(is_open[ny][nx] for nx, ny in ((x + 1, y), (x - 1, y), (x, y + 1), (x, y - 1))):
            continue
        if any(
            is_open[ny][nx] and abs(along[ny][nx] - mark) > 12
            for ny in range(max(0, y - 2), min(ROWS, y + 3))
            for nx in range(max(0, x - 2), min(COLS, x + 3))
        ):
            continue
        is_open[y][x] = True
        grid[y][x] = "4" if mix(number, x, y, 9) % 7 == 0 else "0"

# The side walks of each shrine map, as corner points from a way into the wood: on
# the approach they lead from the west corridor, the door's glade and the north way
# to glades of their own, and end there.
SIDE_WALKS = {
    103: [
        [(38, 62), (27, 60), (20, 50), (18, 40)],
        [(65, 79), (80, 80), (92, 72)],
        [(56, 12), (44, 14), (34, 20)],
    ],
    # On the shrine itself: from the meadow north into the wood, and from the
    # altars' meadow down into the south-east wood.
    104: [
        [(40, 33), (36, 22), (44, 13)],
        [(100, 62), (96, 72), (104, 80)],
        [(9, 47), (12, 36), (20, 26), (28, 22)],
    ],
}

# How far the ways of each shrine map swell, and how deep its glades reach. The
# approach has the narrowest ways, so it opens most.
BREATH = {103: (9, 30), 104: (5, 12)}


def is_point(cell):
    """Something a player meets: a sign, pickup, door or any cell with a rule of its own."""
    c = cell[0]
    return c in "?! <>;{|}UVWOPQRSTopq^XYZzvwxy[\\]()*/+-" or 18 <= ord(c) <= 31


def add_finds(grid, number, value):
    """Points in every open screen with nothing in it, where the ground is widest
    (the middle of a glade or a meadow), away from the fixed cells and the edges."""
    movers = CREATURES.get(number, []) + PATHS.get(number, [])
    for by in range(3):
        for bx in range(3):
            cells = [(x, y) for y in range(by * 30, by * 30 + 30) for x in range(bx * 40, bx * 40 + 40)]
            if sum(1 for x, y in cells if not solid(grid[y][x])) < 180:
                continue
            if any(is_point(grid[y][x]) for x, y in cells) or any((x, y) in cells for x, y in movers):
                continue
            best = None
            for x, y in cells:
                if grid[y][x] not in ("0", "4", "7", "9") or not (4 <= x < COLS - 4 and 4 <= y < ROWS - 4):
                    continue
                room = 0
                while room < 8 and all(
                    not solid(grid[ny][nx]) and not is_point(grid[ny][nx])
                    for ny in range(y - room - 1, y + room + 2)
                    for nx in range(x - room - 1, x + room + 2)
                    if 0 <= nx < COLS and 0 <= ny < ROWS
                ):
                    room += 1
                key = (room, -abs(x - bx * 40 - 20) - abs(y - by * 30 - 15))
                if best is None or key > best[0]:
                    best = (key, x, y)
            if best:
                grid[best[2]][best[1]] = "!" + str(value)


def vary_floors(grid, number, rows):
    """Flowers strewn on the plain floors of the given rows, so the halls' long
    regular sides do not repeat block for block."""
    for y in rows:
        for x in range(COLS):
            if grid[y][x] == "0" and mix(number, x, y, 21) % 4 == 0:
                grid[y][x] = "4"


# The rows of the halls' floors on the approach.
HALL_FLOORS = {103: [52, 53, 70, 71]}


def swirl(seed, x, y, scale):
    """Noise on turned axes, two octaves: patches with no straight sides along the rows."""
    u, v = 0.8 * x + 0.6 * y + 1000, -0.6 * x + 0.8 * y + 1000
    return 0.65 * noise(seed, u, v, scale) + 0.35 * noise(seed + 1, v, u, scale * 0.45)


def shrine_wood(grid, number):
    """The shrine's wood: a dark yew wood ("#") behind a ragged fringe of round trees
    ('"') along every walk and glade, and a few copses of them deeper in, so the
    walks are lined with trees and the mass behind reads as one deep wood."""
    far = 99
    dist = [[far] * COLS for _ in range(ROWS)]
    frontier = [(x, y) for y in range(ROWS) for x in range(COLS) if grid[y][x] not in THICKET]
    for x, y in frontier:
        dist[y][x] = 0
    for d in range(1, 5):
        nxt = []
        for x, y in frontier:
            for nx, ny in ((x + 1, y), (x - 1, y), (x, y + 1), (x, y - 1)):
                if 0 <= nx < COLS and 0 <= ny < ROWS and dist[ny][nx] == far:
                    dist[ny][nx] = d
                    nxt.append((nx, ny))
        frontier = nxt
    for y in range(ROWS):
        for x in range(COLS):
            if grid[y][x] not in THICKET:
                continue
            # How deep the fringe of round trees reaches here: one to four cells.
            fringe = 1 + 3.2 * swirl(number * 17 + 2, x, y, 7)
            copse = swirl(number * 17 + 4, x, y, 9) > 0.68
            grid[y][x] = '"' if dist[y][x] <= fringe or copse else "#"


def shrine_pools(grid, number):
    """Woodland pools at the glades: water cut into the wood beside open ground, in
    outlines that wander. A pool only takes wood, and only where the open cells it
    touches lie close together along the way, so a raft makes no short cut."""
    far = 1 << 20
    along = [[far] * COLS for _ in range(ROWS)]
    start = [(x, y) for y in range(ROWS) for x in range(COLS) if grid[y][x] == " "]
    for x, y in start:
        along[y][x] = 0
    while start:
        nxt = []
        for x, y in start:
            for nx, ny in ((x + 1, y), (x - 1, y), (x, y + 1), (x, y - 1)):
                if 0 <= nx < COLS and 0 <= ny < ROWS and along[ny][nx] == far and not solid(grid[ny][nx]):
                    along[ny][nx] = along[y][x] + 1
                    nxt.append((nx, ny))
        start = nxt
    for cx, cy, rx, ry in POOLS.get(number, []):
        cells = []
        for y in range(cy - ry - 2, cy + ry + 3):
            for x in range(cx - rx - 2, cx + rx + 3):
                if not (3 <= x < COLS - 3 and 3 <= y < ROWS - 3) or grid[y][x] not in THICKET:
                    continue
                # Two lobes, the second pushed off to one side, so no pool is an oval.
                side = 1 if mix(number, cx, cy, 26) % 2 else -1
                d1 = ((x - cx) / (rx + 0.5)) ** 2 + ((y - cy) / (ry + 0.5)) ** 2
                d2 = ((x - cx - side * rx * 0.8) / (rx * 0.6 + 0.5)) ** 2 + ((y - cy - ry * 0.7) / (ry * 0.7 + 0.5)) ** 2
                if min(d1, d2) <= 1 + 1.2 * (swirl(number * 17 + 6, x, y, 2.5) - 0.5):
                    cells.append((x, y))
        touched = [along[ny][nx] for x, y in cells for nx, ny in ((x + 1, y), (x - 1, y), (x, y + 1), (x, y - 1))
                   if along[ny][nx] < far]
        if touched and max(touched) - min(touched) > 12:
            continue
        for x, y in cells:
            grid[y][x] = "2"


def glade_floors(grid, number):
    """Tall grass at the feet of the trees and white flowers in drifts on the glades;
    the middle of each glade stays quiet turf."""
    for y in range(ROWS):
        for x in range(COLS):
            if grid[y][x] not in ("0", "4"):
                continue
            by_trees = any(
                0 <= nx < COLS and 0 <= ny < ROWS and grid[ny][nx] in THICKET
                for nx, ny in ((x + 1, y), (x - 1, y), (x, y + 1), (x, y - 1))
            )
            if by_trees and mix(number, x, y, 23) % 3:
                grid[y][x] = "4"
            elif swirl(number * 17 + 8, x, y, 5) > 0.7 and mix(number, x, y, 24) % 3:
                grid[y][x] = "~"
            elif grid[y][x] == "4" and mix(number, x, y, 25) % 2:
                grid[y][x] = "0"


def build_shrine(number, stem):
    grid = read_map(os.path.join(BASE, stem + ".base"))
    breathe(grid, number)
    vary_floors(grid, number, HALL_FLOORS.get(number, []))
    add_finds(grid, number, 25)
    shrine_wood(grid, number)
    shrine_pools(grid, number)
    glade_floors(grid, number)
    for x0, y0, x1, y1 in PAVING[number]:
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                if grid[y][x] in ("0", "4", "~"):
                    grid[y][x] = "8"
    for x, y in STANDING_STONES.get(number, []):
        if grid[y][x] in ("0", "4", "~"):
            grid[y][x] = "1"
    shrine_halls(grid, number)
    pilgrims_road(grid, number)
    canal_bank(grid, number)
    return grid


# The shrine's woodland pools (map: middle, half width, half height), each beside a glade.
POOLS = {
    103: [(24, 38, 4, 3), (96, 76, 4, 3), (30, 16, 3, 2)],
    104: [(110, 80, 4, 3), (50, 10, 4, 3), (30, 16, 3, 3)],
}


# The flagstones of the shrine: the pilgrims' way up the middle of each approach.
PAVING = {
    103: [(59, 0, 61, 27), (59, 70, 61, 84)],
    104: [(6, 51, 39, 53), (59, 57, 61, 89)],
}


# Standing stones in pairs along the shrine's paved ways (map 104 only: no creature
# there throws a wave that a stone would stop).
STANDING_STONES = {
    104: [(x, y) for y in range(60, 86, 6) for x in (57, 63)]
    + [(x, y) for x in range(9, 40, 6) for y in (49, 55)],
}


# The shrine's halls on map 104 (inside corners, the gaps in their walls): the SFlag
# altar's hall round its twelve flag cells, and the season altar's round its four.
HALLS = {
    104: [((37, 62, 57, 77), {(x, 62) for x in range(45, 50)} | {(57, y) for y in range(68, 73)}),
          ((89, 37, 108, 49), {(89, y) for y in range(42, 45)} | {(x, 49) for x in range(97, 100)})],
}
# Its paved forecourt and the roads that join the ways to the halls' doors, and the
# season hall's south door to the walk down to the pool (rectangles of flagstones,
# laid only on open ground).
FORECOURTS = {
    104: [(40, 54, 58, 61), (59, 50, 61, 56), (40, 50, 58, 53), (62, 50, 86, 52), (84, 42, 88, 49),
          (97, 50, 99, 61)],
}
WALL_LETTER = {"t": "A", "l": "B", "b": "C", "r": "D", "tl": "E", "tr": "F", "lb": "I", "br": "J"}


def shrine_halls(grid, number):
    """Walls round the altars, so each is a hall the pilgrim enters by its doors, a
    flagstone forecourt before the SFlag hall and paved roads from the ways to the
    doors. Walls go only on plain ground; the flag cells and doors stay as they are."""
    paved = {(x, y) for x0, y0, x1, y1 in FORECOURTS.get(number, [])
             for y in range(y0, y1 + 1) for x in range(x0, x1 + 1)}
    for x, y in sorted(paved):
        # A worn, uneven edge: the outer cells are paved only here and there.
        rim = any(n not in paved for n in ((x + 1, y), (x - 1, y), (x, y + 1), (x, y - 1)))
        if grid[y][x] in ("0", "4", "~") and (not rim or mix(number, x, y, 31) % 3):
            grid[y][x] = "8"
    for (x0, y0, x1, y1), gaps in HALLS.get(number, []):
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                if grid[y][x] in ("0", "4", "~") and not (x0 < x < x1 and y0 < y < y1):
                    sides = ("t" if y == y0 else "") + ("l" if x == x0 else "") + ("b" if y == y1 else "") + \
                        ("r" if x == x1 else "")
                    if (x, y) not in gaps:
                        grid[y][x] = WALL_LETTER[sides]
                        continue
                if grid[y][x] in ("0", "4", "~"):
                    grid[y][x] = "8"
        # Pillars in the hall's corners.
        for x, y in ((x0 + 2, y0 + 2), (x1 - 2, y0 + 2), (x0 + 2, y1 - 2), (x1 - 2, y1 - 2)):
            if grid[y][x] == "8":
                grid[y][x] = "1"


# The pilgrims' way across the approach's meadow (map: corner points): from where the
# paving of the north way ends, over the meadow and down the east walk to the halls.
ROADS = {103: [(60, 26), (64, 31), (78, 32), (90, 35), (97, 40), (97, 51)]}
# The canal between the watchers' halls (map: its columns and its north row): its
# north bank is drawn in bays and spits, the water never narrower than two rows.
CANALS = {103: (42, 99, 54)}


def pilgrims_road(grid, number):
    for (ax, ay), (bx, by) in zip(ROADS.get(number, []), ROADS.get(number, [])[1:]):
        steps = max(abs(bx - ax), abs(by - ay))
        for i in range(steps + 1):
            cx, cy = ax + (bx - ax) * i / steps, ay + (by - ay) * i / steps
            for y in range(round(cy) - 1, round(cy) + 2):
                for x in range(round(cx) - 1, round(cx) + 2):
                    if grid[y][x] in ("0", "4", "~") and (x - cx) ** 2 + (y - cy) ** 2 <= 1.6:
                        grid[y][x] = "8"


def canal_bank(grid, number):
    if number not in CANALS:
        return
    x0, x1, top = CANALS[number]
    for x in range(x0, x1 + 1):
        bank = int(2.6 * noise(number * 19 + 3, x, 0, 5))
        for y in range(top, top + bank):
            if grid[y][x] == "2" and grid[y - 1][x] in ("0", "4", "~"):
                grid[y][x] = "4" if mix(number, x, y, 33) % 3 else "0"


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else DATA
    for number, stem in FARMS.items():
        write_map(os.path.join(out, stem + ".tvm"), build_farm(number, stem))
    for number, stem in SHRINE.items():
        write_map(os.path.join(out, stem + ".tvm"), build_shrine(number, stem))


if __name__ == "__main__":
    main()
