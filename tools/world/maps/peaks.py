#!/usr/bin/env python3
"""Shapes the lower half of D'boutit Peaks (data/dboutA.tvm ... dboutH.tvm, maps 49-56).

Run from the repository root:  python3 tools/world/maps/peaks.py
It reads the Peaks' first layouts (tools/world/maps/peaks_base/dbout?.tvm: the ways,
tarns, crevasse, flames, lodge and signs the game's tables fix) and writes the eight
map files, CR LF line ends, the same bytes on every run. Rebuild so build/data gets
them. The upper half (maps 57-63) has a script of its own.

What it does, and why the ways stay as they were:
- Valleys. Every stretch of open ground (the cells joined to each other without
  passing a door, hole, boulder, flame, sign or pickup) is widened into the rock by
  a ragged width that swells and narrows along it. A widened cell never comes within
  two cells of another stretch, nor beside a door, pickup or any other working cell,
  so no new way opens between places a gate keeps apart; the script checks this at
  the end and stops if it fails. The map's edges and a border of three cells stay.
- Slopes. The rock that is left is drawn by its height above the valleys
  (peaks_slopes.py): cliffs, scree fans and woods at the valleys' sides, the woods
  climbing to a tree line, talus and bare crags above. A field of boulders or
  woods (freezing or fire opens them) touches one valley at most. Where fire is
  met nothing new that burns comes near the ground, and no boulder stands on the
  rows and columns the throwers throw along (boulders stop what they throw; crags
  do not).
- Tarns. Water hemmed in by rock, far from any shore one stands on, fills with
  crag and boulders: the square tarns get rounded ends, bays and spurs. Taking
  water away opens nothing.
- Floors. The new ground is snow with scree "\x15" under the crags, wind drifts
  "\x16" and hard neve "$" in the hollows, and frozen pools of ice ":" ringed with
  shingle out in the widest of them. Where flames burn or fire is thrown the new
  ground is only of kinds that do not burn (neve, scree, drifts; ice in the ash
  valley). Old ground keeps its character, but for lone cells of ice dotted along
  the old ways, which become neve (neither burns).
- Places. Every screen (40 x 30 cells) with room to walk and nothing in it gets a
  place, in turns: a wardens' hut of the Peaks' dry-stone walls "a"-"n" with its
  door gap, a few points and (the first hut of a map) the wardens' notice on where
  the way goes; a herders' pen round its feed stone; a ring of fallen stones "8"
  round a cairn. Each is set where a ring of open ground stays all round it, so it
  never closes a way.
- Switchbacks. Where an old trail ran straight down a valley that is now wide, it
  winds down in traverses and hairpins instead (trail and snow swap; not on the
  maps with fire, where they burn differently).
- Buildings. The warden's lodge (map 53) and the wardens' storehouse in the niche
  (map 49), rooms of the first layouts, get dry-stone walls on every side that
  faced the rock, so they stand as houses in the cleared valley with the doorways
  they always had.
Python 3 standard library only.
"""
import os
import sys

from maplib import COLS, ROWS, mix, noise, read_map, write_map
from peaks_floors import calm_floors
from peaks_ribs import raise_ribs
from peaks_slopes import dress_mountains
from peaks_valleys import break_repeats, screen_holds_something, side_valleys

LETTERS = "ABCDEFGH"
FIRST_MAP = 49

ROCK, BOULDER, PINE, JUNIPER = "3", "1", '"', "#"
SNOW, ICE, PEBBLES = "0", ":", "7"
SCREE, DRIFT, TRAIL, CAIRN, NEVE = "\x15", "\x16", "\x1a", "\x7f", "$"
RUBBLE = "8"
# Plain open ground: walking on it does nothing.
FLOORS = set("06794:") | {SCREE, DRIFT, TRAIL, CAIRN, NEVE}
BURNS = set("06794")
# Solid ground a valley may be cut into.
CARVABLE = {ROCK, BOULDER, PINE}
# Solid cells that do nothing: a valley may run beside them.
INERT = {ROCK, BOULDER, PINE, JUNIPER}
WATER = set("2vwxy")
HOLES = set(";{|}")
# Burning cells on 52, fire throwers on 56: nothing new may burn there.
FIRE_MAPS = {52, 56}
# Stone throwers on 54, fire throwers on 56: boulders would stop what they throw.
THROWER_MAPS = {54, 56}
MARGIN = 3

# Which sides of a cell the wall letters close (top, left, bottom, right).
WALL_SIDES = {
    "a": "t", "b": "l", "c": "b", "d": "r", "e": "tl", "f": "tr", "g": "tb",
    "h": "lr", "i": "bl", "j": "br", "k": "tlr", "l": "tlb", "m": "lbr", "n": "trb",
}
LETTER_FOR = {frozenset(v): k for k, v in WALL_SIDES.items()}
SOLID = set('123+,()*PRT/vwxy?"#_`')
DIRS = ((-1, 0, "l", "r"), (1, 0, "r", "l"), (0, -1, "t", "b"), (0, 1, "b", "t"))


def first(cell):
    return cell[0]


def inside(x, y):
    return 0 <= x < COLS and 0 <= y < ROWS


def step_ok(grid, x, y, dx, dy, out_side, in_side):
    """The game's step rule for the cells these maps use: solid cells refuse entry,
    wall letters refuse crossing their walled sides."""
    nx, ny = x + dx, y + dy
    if not inside(nx, ny):
        return False
    a, b = first(grid[y][x]), first(grid[ny][nx])
    if b in SOLID:
        return False
    if out_side in WALL_SIDES.get(a, ""):
        return False
    return in_side not in WALL_SIDES.get(b, "")


def components(grid, is_open):
    """Labels the 4-joined stretches of cells for which is_open holds."""
    label = [[-1] * COLS for _ in range(ROWS)]
    count = 0
    for y in range(ROWS):
        for x in range(COLS):
            if label[y][x] >= 0 or not is_open(x, y):
                continue
            label[y][x] = count
            todo = [(x, y)]
            while todo:
                cx, cy = todo.pop()
                for dx, dy, out_side, in_side in DIRS:
                    nx, ny = cx + dx, cy + dy
                    if inside(nx, ny) and label[ny][nx] < 0 and is_open(nx, ny):
                        if step_ok(grid, cx, cy, dx, dy, out_side, in_side):
                            label[ny][nx] = count
                            todo.append((nx, ny))
            count += 1
    return label, count


def near(x, y, r):
    for dy in range(-r, r + 1):
        for dx in range(-r, r + 1):
            if inside(x + dx, y + dy):
                yield x + dx, y + dy


def carve_valleys(grid, m, base):
    """Widens every stretch of open ground into the rock; returns the new cells."""
    label, _ = components(grid, lambda x, y: grid[y][x] in FLOORS)
    water, _ = components(grid, lambda x, y: first(grid[y][x]) in WATER or grid[y][x] in HOLES)
    touches = set()  # (stretch, water body or crevasse) pairs already side by side
    for y in range(ROWS):
        for x in range(COLS):
            if label[y][x] >= 0:
                for nx, ny in near(x, y, 1):
                    if water[ny][nx] >= 0:
                        touches.add((label[y][x], water[ny][nx]))
    owner = [row[:] for row in label]
    carved = set()
    frontier = [(x, y) for y in range(ROWS) for x in range(COLS) if owner[y][x] >= 0]
    for depth in range(1, 15):
        grown = []
        for x, y in frontier:
            k = owner[y][x]
            for dx, dy, _, _ in DIRS:
                nx, ny = x + dx, y + dy
                if not (MARGIN <= nx < COLS - MARGIN and MARGIN <= ny < ROWS - MARGIN):
                    continue
                if owner[ny][nx] >= 0 or grid[ny][nx] not in CARVABLE or base[ny][nx] not in CARVABLE:
                    continue
                if m in THROWER_MAPS and grid[ny][nx] == BOULDER:
                    continue  # boulders stop what the throwers throw: they may shield the way
                width = 3 + int(11 * noise(m * 11 + 3, nx, ny, 10))
                if depth > width:
                    continue
                if all(owner[py][px] in (-1, k) for px, py in near(nx, ny, 2)):  # no other stretch near
                    if all(beside_allows(grid, water, touches, k, px, py) for px, py in near(nx, ny, 1)):
                        owner[ny][nx] = k
                        grown.append((nx, ny))
        for x, y in grown:
            carved.add((x, y))
        frontier = grown
    return carved


def beside_allows(grid, water, touches, k, x, y):
    """Beside a new cell: only inert rock, open ground, or water the stretch already
    reaches (more shore to launch a raft from, nothing new across it)."""
    cell = grid[y][x]
    if cell in FLOORS or cell in INERT:
        return True
    if water[y][x] >= 0:
        return (k, water[y][x]) in touches
    return False


def round_tarns(grid, m):
    """Rounds the square tarns: water hemmed in by rock on most sides,
    far from any ground one stands on, becomes crag or boulders. Taking water away
    opens nothing, and the shores where a raft is launched or landed stay."""
    for _ in range(5):
        gone = []
        for y in range(1, ROWS - 1):
            for x in range(1, COLS - 1):
                if grid[y][x] != "2":
                    continue
                if any(first(grid[py][px]) not in SOLID and first(grid[py][px]) not in WATER for px, py in near(x, y, 2)):
                    continue
                rock = sum(1 for px, py in near(x, y, 1) if grid[py][px] in INERT)
                # Corners go first; where the noise is high a straight shore gives
                # way too, into bays and spurs.
                n = noise(m * 19 + 1, x, y, 4)
                if rock >= (5 if n < 0.45 else 4 if n < 0.7 else 3):
                    gone.append((x, y))
        for x, y in gone:
            grid[y][x] = BOULDER if noise(m * 19 + 2, x, y, 3) > 0.55 else ROCK


def dress_new_ground(grid, m, carved):
    fire = m in FIRE_MAPS
    ice_floor = m == 56
    for x, y in sorted(carved, key=lambda c: (c[1], c[0])):
        above = grid[y - 1][x] in CARVABLE
        beside = any(grid[y][x + d] in CARVABLE for d in (-1, 1))
        n1 = noise(m * 13 + 1, x, y, 4)
        n2 = noise(m * 13 + 2, x, y, 7)
        n3 = noise(m * 13 + 5, x, y, 11)
        if (above and n1 > 0.3) or (beside and n1 > 0.62):
            cell = SCREE
        elif n2 > 0.64:
            cell = DRIFT
        elif n3 > 0.66 or fire and not ice_floor:
            cell = NEVE
        elif not fire and n1 < 0.16:
            cell = PEBBLES
        else:
            cell = ICE if ice_floor else SNOW
        grid[y][x] = cell


def tidy_ice_speckle(grid):
    """Lone cells of ice dotted along the old ways become hard neve: it burns no more
    than the ice did, and the pools read as pools."""
    lone = [
        (x, y)
        for y in range(1, ROWS - 1)
        for x in range(1, COLS - 1)
        if grid[y][x] == ICE and not any(grid[y + dy][x + dx] == ICE for dx, dy, _, _ in DIRS)
    ]
    for x, y in lone:
        grid[y][x] = NEVE


def switchbacks(grid, m):
    """Where an old trail runs straight down a valley that is now wide, it is drawn
    again as switchbacks: short traverses across the slope joined by hairpins. Only
    plain ground changes (trail for snow and back), so nothing walks differently;
    not where fire is met, where snow and trail burn differently."""
    if m in FIRE_MAPS:
        return
    for x in range(MARGIN + 3, COLS - MARGIN - 3):
        y = MARGIN
        while y < ROWS - MARGIN:
            if grid[y][x] != TRAIL:
                y += 1
                continue
            end = y
            while end < ROWS - MARGIN and grid[end][x] == TRAIL:
                end += 1
            if end - y >= 14:
                lay_switchbacks(grid, x, y + 2, end - 2)
            y = end + 1


def lay_switchbacks(grid, x, top, bottom):
    def open_ground(cx, cy):
        return grid[cy][cx] in FLOORS

    wide = all(open_ground(x + dx, cy) for cy in range(top, bottom) for dx in (-3, -2, -1, 1, 2, 3))
    if not wide:
        return
    for cy in range(top, bottom):
        grid[cy][x] = SNOW
    # Legs three rows apart, each crossing from one side of the old line to the other.
    side, cy = -2, top
    grid[cy][x] = TRAIL
    while cy + 3 < bottom:
        for dx in range(min(0, side), max(0, side) + 1):
            grid[cy][x + dx] = TRAIL
        for dy in range(1, 4):
            grid[cy + dy][x + side] = TRAIL
        for dx in range(min(0, side), max(0, side) + 1):
            grid[cy + 3][x + dx] = TRAIL
        cy += 3
        side = -side
    for yy in range(cy, bottom):
        grid[yy][x] = TRAIL


def frozen_pools(grid, m, carved):
    """Frozen pools out in the widest hollows, ringed with shingle: ice walks like the
    snow and burns no more than scree does, so a pool closes and opens nothing."""
    dist = [[0] * COLS for _ in range(ROWS)]
    todo = [(x, y) for y in range(ROWS) for x in range(COLS) if first(grid[y][x]) in SOLID]
    seen = set(todo)
    d = 0
    while todo:
        d += 1
        nxt = []
        for x, y in todo:
            for dx, dy, _, _ in DIRS:
                nx, ny = x + dx, y + dy
                if inside(nx, ny) and (nx, ny) not in seen:
                    seen.add((nx, ny))
                    dist[ny][nx] = d
                    nxt.append((nx, ny))
        todo = nxt
    pool = {
        (x, y) for x, y in carved if dist[y][x] >= 4 and patch(m * 23 + 1, x, y, 5) > 0.56 and grid[y][x] != TRAIL
    }
    for x, y in sorted(pool, key=lambda c: (c[1], c[0])):
        grid[y][x] = ICE
    for x, y in sorted(carved, key=lambda c: (c[1], c[0])):
        if (x, y) not in pool and any((px, py) in pool for px, py in near(x, y, 1)) and mix(m, x, y, 5) % 3:
            grid[y][x] = SCREE


# Frozen tarns out in the old hollows, where a wide field had nothing to show:
# middle and half width and height. Ice walks like the snow round it.
TARNS = {54: [(54, 45, 6, 4), (64, 56, 4, 3)]}


def frozen_tarns(grid, m, fixed):
    """A tarn of ice with a wobbling shore and a rim of shingle, drawn only on the
    plain snow of the field (trails, cairns and the creatures' cells keep theirs)."""
    for cx, cy, rx, ry in TARNS.get(m, ()):
        for y in range(cy - ry - 3, cy + ry + 4):
            for x in range(cx - rx - 3, cx + rx + 4):
                if grid[y][x] not in (SNOW, NEVE, DRIFT) or (x, y) in fixed:
                    continue
                wobble = 0.75 + 0.5 * noise(m * 29 + 3, x, y, 3)
                r = ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2
                if r < wobble:
                    grid[y][x] = ICE
                elif r < wobble * 1.6 and mix(m, x, y, 11) % 4:
                    grid[y][x] = SCREE


def patch(seed, x, y, scale):
    """Value noise averaged with its mirror across the diagonal, so patches come out
    round rather than in the stripes the plain noise leaves at large scales."""
    return (noise(seed, x, y, scale) + noise(seed + 7919, y + 31, x + 17, scale)) / 2


def throw_lines(m):
    """The columns and rows the throwers' stones and fire fly along: boulders there
    would stop them."""
    cells = fixed_cells(m)
    return {x for x, _ in cells}, {y for _, y in cells}


# --- places -----------------------------------------------------------------------

# What makes a screen hold something to meet (docs/map-format.md).
POINT_CELLS = set("?! UVWOPQRST^<>;{|}XYZz+-()*/") | set("\x12\x13\x14\x17\x18\x19\x1b\x1c\x1d\x1e\x1f")


def block_has_point(grid, bx, by, fixed_points):
    x0, y0 = bx * 40, by * 30
    for y in range(y0, y0 + 30):
        for x in range(x0, x0 + 40):
            if first(grid[y][x]) in POINT_CELLS or grid[y][x] == " " or (x, y) in fixed_points:
                return True
    return False  # walls and fences alone are nothing to meet


def counted(grid, bx, by):
    open_cells = sum(
        1 for y in range(by * 30, by * 30 + 30) for x in range(bx * 40, bx * 40 + 40) if first(grid[y][x]) not in SOLID
    )
    return open_cells * 100 >= 15 * 1200


def walls_of(w, h, door):
    """A ring of wall letters w by h; door is the side ('t', 'b', 'l', 'r') whose middle
    cell is left open."""
    cells = {}
    for j in range(h):
        for i in range(w):
            sides = set()
            if j == 0:
                sides.add("t")
            if j == h - 1:
                sides.add("b")
            if i == 0:
                sides.add("l")
            if i == w - 1:
                sides.add("r")
            if not sides:
                continue
            middle = (door in "tb" and i == w // 2) or (door in "lr" and j == h // 2)
            if middle and door in sides:
                sides.discard(door)
            cells[(i, j)] = LETTER_FOR[frozenset(sides)] if sides else None
    return cells


def shelter(door):
    """A wardens' hut, five by four, its door on one side; the wardens left a few
    points on the far side of the room."""
    far = {"b": (2, 1), "t": (2, 2), "l": (3, 1), "r": (1, 1)}[door]
    return {k: v for k, v in walls_of(5, 4, door).items() if v}, {far: "!20"}


def pen(door):
    """A herders' pen, seven by five, with a cairn-like feed stone in the middle and
    what a herder dropped in its corner."""
    return {k: v for k, v in walls_of(7, 5, door).items() if v}, {(3, 2): RUBBLE, (1, 1): "!10"}


def stone_ring(_door):
    """A ring of fallen stones round an old beacon, an offering left in its hearth."""
    cells = {(i, j): RUBBLE for j in range(3) for i in range(3) if (i, j) != (1, 1)}
    cells[(1, 1)] = "!10"
    return cells, {}


PLACES = (shelter, pen, stone_ring)

# The notice in the first wardens' hut of each map: where the way goes, what it needs.
HUT_SIGNS = {
    49: "A wardens' shelter. The old road runs west from the gate, then down the cut to the snow.",
    50: "Tarn wardens' hut. Beyond the black water the road climbs east to the ridge.",
    51: "From here the wardens watched the crevasse. Past it the road drops south.",
    52: "The road runs south from here, then west to where the spirit flames burn.",
    53: "South of the warden's lodge the road drops into the throwers' canyon.",
    54: "The throwers' stones fly straight out along their lines. Cross those lines quickly.",
    55: "The raft carries you over the frozen lake to the islet where the first flag rests.",
    56: "The ash valley road goes east, up to the high peaks and the second warden's flag.",
}


def empty_blocks(grid, fixed_points):
    return {(bx, by) for by in range(3) for bx in range(3)
            if counted(grid, bx, by) and not block_has_point(grid, bx, by, fixed_points)}


def place_landmarks(grid, m, fixed_points, blocks):
    """A place on each of the given screens (those the ways alone left empty)."""
    placed, placed_sign = [], False
    for by in range(3):
        for bx in range(3):
            if (bx, by) not in blocks:
                continue
            spot = find_spot(grid, m, bx, by, fixed_points, len(placed))
            if spot is None:
                print(f"map {m}: no room for a place in block {bx},{by}", file=sys.stderr)
                continue
            x0, y0, cells = spot
            for (i, j), c in cells.items():
                grid[y0 + j][x0 + i] = c
            if "!20" in cells.values() and not placed_sign:
                # The room's other far corner holds the wardens' notice.
                i, j = next(k for k, v in cells.items() if v == "!20")
                grid[y0 + j][x0 + (i + 1 if i < 2 else i - 1)] = "?" + HUT_SIGNS[m]
                placed_sign = True
            placed.append((bx, by, x0, y0))
    return placed


def find_spot(grid, m, bx, by, fixed_points, turn):
    """The open place nearest the block's middle where a landmark fits with a ring of
    open ground all round it; the kinds take turns, a hut first."""
    order = [PLACES[(turn + k) % len(PLACES)] for k in range(len(PLACES))]
    cx, cy = bx * 40 + 20, by * 30 + 15
    for make in order:
        for door in door_order(m, bx, by):
            cells, extra = make(door)
            cells = dict(cells)
            cells.update(extra)
            w = max(i for i, _ in cells) + 1
            h = max(j for _, j in cells) + 1
            best = None
            for y0 in range(by * 30, by * 30 + 30 - h + 1):
                for x0 in range(bx * 40, bx * 40 + 40 - w + 1):
                    if not fits(grid, x0, y0, w, h, fixed_points):
                        continue
                    score = abs(x0 + w // 2 - cx) + abs(y0 + h // 2 - cy)
                    if best is None or score < best[0]:
                        best = (score, x0, y0)
            if best is not None:
                return best[1], best[2], cells
    return None


def door_order(m, bx, by):
    sides = ["b", "r", "l", "t"]
    k = mix(m, bx, by, 7) % 4
    return sides[k:] + sides[:k]


def fits(grid, x0, y0, w, h, fixed_points):
    for y in range(y0 - 1, y0 + h + 1):
        for x in range(x0 - 1, x0 + w + 1):
            if not (MARGIN <= x < COLS - MARGIN and MARGIN <= y < ROWS - MARGIN):
                return False
            if grid[y][x] not in FLOORS or grid[y][x] == TRAIL or (x, y) in fixed_points:
                return False
    return True


# The rooms of the first layouts that are buildings: the warden's lodge behind its
# door (map 53) and the wardens' storehouse in the niche (map 49), as (left, top,
# right, bottom) of their floors.
BUILDINGS = {49: (37, 54, 43, 58), 53: (80, 60, 86, 66)}


def raise_buildings(base, grid, m):
    """Gives a room of the first layout its walls: every side of its floor that faced
    the rock gets a dry-stone wall, so the valley cut round it leaves the room
    standing as a house with the doorway it always had. A wall goes only where the
    rock was, so no step is refused that the rock did not refuse, and a sign beside
    the room is still read from inside it."""
    if m not in BUILDINGS:
        return
    x0, y0, x1, y1 = BUILDINGS[m]
    for y in range(y0, y1 + 1):
        for x in range(x0, x1 + 1):
            if base[y][x] not in FLOORS:
                continue
            sides = frozenset(
                side for dx, dy, side, _ in DIRS if base[y + dy][x + dx] in CARVABLE or base[y + dy][x + dx] in INERT
            )
            if sides and len(sides) < 4:
                grid[y][x] = LETTER_FOR[sides]


# --- checks -----------------------------------------------------------------------


def check_ways(base, grid, m):
    """Every stretch of the finished map holds open ground of at most one stretch of
    the first layout, and every stretch of the first layout stays in one piece."""
    old, _ = components(base, lambda x, y: base[y][x] in FLOORS)
    new_open = lambda x, y: grid[y][x] in FLOORS or first(grid[y][x]) in WALL_SIDES or grid[y][x] == RUBBLE
    new, _ = components(grid, new_open)
    held = {}
    pieces = {}
    for y in range(ROWS):
        for x in range(COLS):
            if new[y][x] >= 0 and old[y][x] >= 0:
                held.setdefault(new[y][x], set()).add(old[y][x])
                pieces.setdefault(old[y][x], set()).add(new[y][x])
    for k, olds in held.items():
        if len(olds) > 1:
            sys.exit(f"map {m}: stretches {sorted(olds)} of the first layout were joined")
    for k, news in pieces.items():
        if len(news) > 1:
            sys.exit(f"map {m}: a stretch of the first layout was cut in two")
    for y in range(ROWS):
        for x in range(COLS):
            b, g = base[y][x], grid[y][x]
            if b not in FLOORS and b not in CARVABLE and b != g and not (b == "2" and g in INERT):
                sys.exit(f"map {m}: a working cell changed at ({x}, {y}): {b!r} to {g!r}")
            edge = x in (0, 1, COLS - 2, COLS - 1) or y in (0, 1, ROWS - 2, ROWS - 1)
            if edge and (first(b) in SOLID) != (first(g) in SOLID):
                sys.exit(f"map {m}: an edge cell opened or closed")


def fixed_cells(m):
    """The creatures' starting cells (src/rules/world/creature_placement.cpp)."""
    return {54: {(58, 51), (59, 36), (60, 42)}, 56: {(29, 77), (73, 79)}}.get(m, set())


def shape(base, m):
    grid = [row[:] for row in base]
    fixed = fixed_cells(m)
    round_tarns(grid, m)
    carved = carve_valleys(grid, m, base)
    for x, y in carved:
        grid[y][x] = SNOW  # open first, so the slopes see the valleys

    def may_carve(x, y):
        if not (MARGIN <= x < COLS - MARGIN and MARGIN <= y < ROWS - MARGIN):
            return False
        if base[y][x] not in CARVABLE or grid[y][x] not in CARVABLE:
            return False
        return not (m in THROWER_MAPS and grid[y][x] == BOULDER)

    bare = empty_blocks(grid, fixed)
    side, clearings = side_valleys(
        grid, m, lambda c: c in FLOORS, lambda c: c in INERT, may_carve, COLS * ROWS * 36 // 100, SNOW
    )
    carved |= side
    if m != 56:
        tidy_ice_speckle(grid)
    dress_new_ground(grid, m, carved)
    switchbacks(grid, m)
    if m != 56:  # the ash valley's floor is ice already
        frozen_pools(grid, m, carved)
    lines = throw_lines(m)

    def boulder_ok(x, y):
        return x not in lines[0] and y not in lines[1]

    dress_mountains(
        grid,
        m,
        lambda x, y: boulder_ok(x, y) or grid[y][x] != BOULDER,
        lambda c: c in FLOORS or c == RUBBLE or c[0] == "!",
        (lambda x, y, d: d >= 3) if m in FIRE_MAPS else (lambda x, y, d: True),
        boulder_ok,
    )
    for x, y in clearings:
        if not screen_holds_something(grid, x, y):
            grid[y][x] = "!10"  # what a climber left at the clearing's cairn
        grid[y - 1][x] = CAIRN
    raise_buildings(base, grid, m)
    place_landmarks(grid, m, fixed, bare)
    # After the places, so the huts and pens stand where they always stood.
    calm_floors(grid, m in FIRE_MAPS, False, keep=lambda x, y: (x, y) in fixed)
    frozen_tarns(grid, m, fixed)
    raise_ribs(grid, m, lambda x, y: x in lines[0] or y in lines[1], pines=m not in FIRE_MAPS)
    check_ways(base, grid, m)
    return grid


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    root = os.path.join(here, "..", "..", "..")
    for i, letter in enumerate(LETTERS):
        base = read_map(os.path.join(here, "peaks_base", f"dbout{letter}.tvm"))
        grid = shape(base, FIRST_MAP + i)
        write_map(os.path.join(root, "data", f"dbout{letter}.tvm"), grid)


if __name__ == "__main__":
    main()
