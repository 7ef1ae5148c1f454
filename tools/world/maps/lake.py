#!/usr/bin/env python3
"""Reshapes the maps of Hexadiemme Lake (data/hexaA.tvm .. data/hexaH.tvm).

Run from the repository root:  python3 tools/world/maps/lake.py
It reads the lake's way-finding skeletons (tools/world/maps/lake_base/*.base: the
paths, ponds, rides, doors and puzzles the game's tables fix) and writes the eight
map files, the same bytes on every run.

What it does to a skeleton, and why it is safe:
- Deep inside the solid mass (three or more cells from any cell the player can
  enter) it floods the ground into lake basins: open water with a few wooded
  islands, beaches in patches along the banks and reed beds by the land. A basin
  never touches a cell the player can enter, so the ways stay exactly as they were;
  a screen of nothing but basin is a view over the lake, mostly water.
- Three piers (PIERS) run from a way across the bank and the water to an island or
  a head of planks, with points at the far end; the script checks that what a pier
  reaches touches no other way.
- The solid mass that is left becomes banks of trees and boulders in
  patches; a cell keeps whether it stops thrown waves where a wave between the ways
  could tell, so creatures and weapons behave as before.
- Floors beside the ponds the player can raft on get shore pictures.
- Last, the basins' sand is shaped: each sand cell shows the water on its sides
  (round corners where two meet), bars one cell wide grow a second row or turn to
  reeds with the spits, so no beach ends in a square.
- A screen with nothing else gets a built place out in its basin, ringed by
  water: a boathouse on stilts, a sunken wreck, a drowned temple, a lighthouse
  with its pier or a fisher's hut.
- Open water round the same tip of land can repeat a 9 x 9 window; a reed bed by
  the tip makes each its own.
- The signs are rewritten in the world's own words, short enough for the banner.
Python 3 standard library only.
"""
import math
import os
import sys

W, H = 120, 90
HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", "..", ".."))
STEMS = "ABCDEFGH"

# The lake's own decoration (tile style 3); the art tool draws them (tools/art/lake_tiles.cpp).
SAND = "\x04"
SHORE_N, SHORE_E, SHORE_S, SHORE_W = "\x05", "\x06", "\x07", "\x08"  # water on that side
CORNER_NE, CORNER_NW, CORNER_SE, CORNER_SW = "\x0b", "\x0c", "\x0e", "\x0f"  # water on two sides
DEEP = "\x10"
REEDS = "\x11"
FLAGSTONE = "\x15"
BEACON = "\x16"
ROOF = "\x1a"  # a boathouse's or fisher's hut's thatch, seen from above
WRECK = "\x7f"  # the ribs of a sunken boat under the water
JETTY = "="
RUBBLE = "8"

SOLID = set('"#,13?_`+()*PRT/')
HOLES = set(";{|}")
SOLID_FILL = set('"#3')  # solid, lets thrown waves over
STOPPING_FILL = set("1,")  # solid, stops thrown waves
FLOORS = set("0.469")
WATERS = set("2vwxy")
# What the world checker counts as something on a screen: these cells, and a
# landmark of LANDMARK_CELLS joined built cells.
POI = set("?! <>;{|}UVWOPQRSTopq^XYZzvwxy[\\]()*/+-\x12\x13\x14\x17\x18\x19\x1b\x1c\x1d\x1e\x1f")
BUILT = set("ABCDEFGHIJKLMNabcdefghijklmn=,8+-()*/OPQRST")
LANDMARK_CELLS = 8
# Maps whose creatures or the way through throw waves: their boulders stay where
# they are, in the water too, so every wave stops where it stopped before.
KEEP_BOULDERS = "CFH"
WAVE_STOPS = "1`,(*)+PRTY^"

# The new sign texts, by map and cell.
SIGNS = {
    "A": {
        (90, 6): "A raft of planks drifts over the chasm. Step on when it comes close.",
        (52, 28): "A ghost walks the causeway north and south. Cross when it is away.",
        (86, 28): "The ghost by the stone wakes when you pass below it. Keep moving!",
        (97, 77): "Hexadiemme Lake! Follow the shore north, then west round the water.",
    },
    "B": {
        (64, 22): "The old tower of Hexadiemme. Two ghosts walk each wall, fast as the wind.",
        (110, 28): "The drowned ruins. Cross the ghost walls quickly, then go on west.",
        (22, 68): "A door from the swamp. The path north is one-way: there is no way back down.",
        (45, 82): "South: the quiet beach. East: the lift over the pit.",
        (91, 86): "The lift rises up the pit now and then. Wait on the ledge beside it.",
    },
    "C": {
        (38, 37): "A lake troll guards its hall and cannot swim. Face it with a Shock Wave (K).",
        (102, 38): "A ghost rests by the stone north of the path. Pass below it and it runs!",
        (58, 43): "Stairs up to the cliff terrace.",
        (4, 48): "West: the isle of the streams.",
        (112, 58): "The stairs on the shore ahead climb to the cliff terrace and an SFlag.",
    },
    "D": {
        (53, 37): "The ledge's raft floats over the rift, waits at each end, then comes back.",
        (87, 40): "A crack in the rock: step in and you drop back to the shore below.",
        (54, 47): "The cliff terrace. The stairs lead back down.",
    },
    "E": {
        (110, 48): "The north stream carries a raft west to the isle; the south one brings it back.",
        (24, 50): "Freeze Beam (I): water turns to ice, currents to slides that carry you on.",
    },
    "F": {
        (30, 36): "A ghost paces the old jetty. Count its steps, then cross.",
        (49, 56): "Freeze these currents (I) to reach the door. The Freeze Beam lies on the isle far west.",
        (43, 57): "Another ghost walks the long pier north and south.",
    },
    "G": {
        (44, 41): "The quiet beach. East: the pier and the swamp door. North: the drowned ruins.",
    },
    "H": {
        (84, 12): "A spitting toad sits in the nook to the west. Pass its row quickly.",
        (76, 48): "West: treasure, guarded by a toad that spits. Strike first with a Shock Wave (K).",
    },
}

# Piers from a way out over the lake, with points at the far end: the way's floor
# cell it starts from, the way it runs and how far, the planks of its head, and the
# spot for its find (on that spot's screen, where the pier lets one walk).
PIERS = {
    "A": [((92, 79), (-1, 0), 7, [], (74, 81))],
    "D": [((75, 32), (0, -1), 21, [], (66, 12))],
    "F": [((103, 8), (-1, 0), 25, [(78, 7), (78, 9)], (78, 8))],
}

# Woods between two ways that would read as a band: pools and glades break them up.
WOOD_POOLS = {
    "E": [(38, 99, 51, 57)],
}

# Cells a creature, ride or hazard starts on or passes over: landmarks keep off them.
MOVERS = {
    "A": [("h", 95, 102, 4), ("v", 55, 23, 35), ("v", 89, 25, 37)],
    "B": [("v", 94, 68, 88), ("box", 18, 28, 94, 53), ("box", 51, 5, 73, 53)],
    "C": [("p", 23, 38), ("v", 98, 34, 44)],
    "D": [("h", 61, 72, 37)],
    "F": [("v", 33, 34, 41), ("v", 46, 44, 74)],
    "H": [("p", 33, 39), ("p", 71, 14)],
}


def parse(path):
    data = open(path, "rb").read().decode("latin-1")
    rows = data.split("\r\n")[:H]
    grid = []
    for line in rows:
        row, i = [], 0
        while i < len(line):
            if line[i] in "?!":
                j = line.index("@", i + 1)
                row.append(line[i:j])
                i = j + 1
            else:
                row.append(line[i])
                i += 1
        assert len(row) == W, (path, len(row))
        grid.append(row)
    assert len(grid) == H
    return grid


def render(grid):
    out = []
    for row in grid:
        out.append("".join(c + "@" if len(c) > 1 or c in "?!" else c for c in row))
    return ("\r\n".join(out) + "\r\n").encode("latin-1")


def hash01(x, y, salt):
    h = (x * 374761393 + y * 668265263 + salt * 2246822519) & 0xFFFFFFFF
    h = ((h ^ (h >> 13)) * 1274126177) & 0xFFFFFFFF
    return ((h ^ (h >> 16)) & 0xFFFF) / 65535.0


def noise(x, y, scale, salt):
    """Smooth value noise in 0..1: patches about `scale` cells across."""
    fx, fy = x / scale, y / scale
    ix, iy = int(math.floor(fx)), int(math.floor(fy))
    tx, ty = fx - ix, fy - iy
    tx, ty = tx * tx * (3 - 2 * tx), ty * ty * (3 - 2 * ty)
    a, b = hash01(ix, iy, salt), hash01(ix + 1, iy, salt)
    c, d = hash01(ix, iy + 1, salt), hash01(ix + 1, iy + 1, salt)
    return (a + (b - a) * tx) * (1 - ty) + (c + (d - c) * tx) * ty


def is_open(cell):
    return cell[0] not in SOLID


def neighbours4(x, y):
    for dx, dy in ((0, -1), (1, 0), (0, 1), (-1, 0)):
        if 0 <= x + dx < W and 0 <= y + dy < H:
            yield x + dx, y + dy


def neighbours8(x, y):
    for dy in (-1, 0, 1):
        for dx in (-1, 0, 1):
            if (dx or dy) and 0 <= x + dx < W and 0 <= y + dy < H:
                yield x + dx, y + dy


def distance_from_open(grid):
    """Chebyshev steps from the nearest enterable cell or the map's frame."""
    inf = 10**6
    dist = [[inf] * W for _ in range(H)]
    queue = []
    for y in range(H):
        for x in range(W):
            if is_open(grid[y][x]) or x == 0 or y == 0 or x == W - 1 or y == H - 1:
                dist[y][x] = 0
                queue.append((x, y))
    head = 0
    while head < len(queue):
        x, y = queue[head]
        head += 1
        for nx, ny in neighbours8(x, y):
            if dist[ny][nx] > dist[y][x] + 1:
                dist[ny][nx] = dist[y][x] + 1
                queue.append((nx, ny))
    return dist


def components(cells):
    seen, result = set(), []
    for start in sorted(cells):
        if start in seen:
            continue
        part, stack = [], [start]
        seen.add(start)
        while stack:
            c = stack.pop()
            part.append(c)
            for n in neighbours4(*c):
                if n in cells and n not in seen:
                    seen.add(n)
                    stack.append(n)
        result.append(part)
    return result


def shore_char(water_sides, spits_in_reeds=False):
    """The picture of a sand cell with water beyond the given sides (north, east,
    south, west). Out in a basin, where nobody walks, a spit of sand with water on
    three sides or a bar between two waters ends in reeds instead of a square tip."""
    n, e, s, w = water_sides
    if spits_in_reeds and (sum(water_sides) >= 3 or (n and s) or (e and w)):
        return REEDS
    if n and e and not s and not w:
        return CORNER_NE
    if n and w and not s and not e:
        return CORNER_NW
    if s and e and not n and not w:
        return CORNER_SE
    if s and w and not n and not e:
        return CORNER_SW
    if sum(water_sides) == 1:
        return SHORE_N if n else SHORE_E if e else SHORE_S if s else SHORE_W
    return SAND


def mover_cells(stem):
    cells = set()
    for m in MOVERS.get(stem, []):
        if m[0] == "h":
            cells.update((x, m[3]) for x in range(m[1], m[2] + 1))
        elif m[0] == "v":
            cells.update((m[1], y) for y in range(m[2], m[3] + 1))
        elif m[0] == "p":
            cells.add((m[1], m[2]))
        else:  # a hazard's circuit round a rectangle
            _, x0, y0, x1, y1 = m
            cells.update((x, y) for x in range(x0, x1 + 1) for y in (y0, y1))
            cells.update((x, y) for y in range(y0, y1 + 1) for x in (x0, x1))
    return cells


def pond_headlands(grid, salt):
    """A big raft pond out in the lake would sit in a ring of trees like a moat round
    nothing. Its wood runs on to the far shore on one side, a different side for each
    pond, so the pond lies in a wooded point and the lake laps only round the rest."""
    pond_cells = set((x, y) for y in range(H) for x in range(W) if grid[y][x] == "2")
    held = set()
    for k, pond in enumerate(components(pond_cells)):
        if len(pond) < 150:
            continue
        cx = sum(x for x, _ in pond) / len(pond)
        cy = sum(y for _, y in pond) / len(pond)
        rx = max(abs(x - cx) for x, _ in pond) + 14
        ry = max(abs(y - cy) for _, y in pond) + 10
        facing = hash01(int(cx), int(cy), salt + 71) * 2 * math.pi
        width = 0.5 + 0.5 * hash01(int(cx), int(cy), salt + 72)
        for y in range(max(0, int(cy - ry)), min(H, int(cy + ry) + 1)):
            for x in range(max(0, int(cx - rx)), min(W, int(cx + rx) + 1)):
                if ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 > 0.55 + 0.9 * noise(x, y, 6.0, salt + 74):
                    continue
                turn = math.atan2((y - cy) / ry, (x - cx) / rx) - facing
                turn = abs((turn + math.pi) % (2 * math.pi) - math.pi)
                if turn < width + 0.6 * (noise(x, y, 5.0, salt + 73) - 0.5):
                    held.add((x, y))
    return held


def flood_basins(grid, salt):
    """The cells that become lake basins: far from every way, with curved shores."""
    dist = distance_from_open(grid)
    held = pond_headlands(grid, salt)
    basin = set()
    for y in range(H):
        for x in range(W):
            if grid[y][x] in SOLID_FILL | STOPPING_FILL:
                # Coves where the water comes to one row of trees from the way, headlands
                # where the wood runs far out: the shore bends instead of following the way.
                bend = 0.65 * noise(x, y, 11.0, salt) + 0.35 * noise(x, y, 4.0, salt + 41)
                reach = 2 + min(7, int(max(0.0, bend - 0.32) * 15.0))
                if (x, y) in held:
                    reach = 99
                # A pier's island stays out in the water it was built for.
                if any(min(sx, fx) - 8 <= x <= max(sx, fx) + 8 and min(sy, fy) - 8 <= y <= max(sy, fy) + 8
                       for (sx, sy), *_, (fx, fy) in PIERS.get(STEM, [])):
                    reach = min(reach, 3)
                for x0, x1, y0, y1 in WOOD_POOLS.get(STEM, []):
                    if x0 <= x <= x1 and y0 <= y <= y1:
                        reach = 2 if noise(x, y, 4.0, salt + 62) > 0.52 else 99
                if dist[y][x] >= reach:
                    basin.add((x, y))
    # Pools in the wood are welcome, specks of water are not.
    for part in components(basin):
        if len(part) < 9:
            basin.difference_update(part)
    return basin, dist


def fill_basin(grid, basin, dist, salt):
    """Open water with a few wooded islands and beaches in patches along the banks.
    Nobody can reach a basin, so it is drawn as the lake it is: water, not sand and
    reeds, with nothing scattered cell by cell."""
    islands = set(
        c for c in basin if dist[c[1]][c[0]] >= 8 and noise(c[0], c[1], 9.0, salt + 7) > 0.64
    )
    for part in components(islands):
        if len(part) < 24:
            islands.difference_update(part)
    water = basin - islands
    rim = set(c for c in water if any(n not in basin for n in neighbours8(*c)))
    beach = set(c for c in rim if noise(c[0], c[1], 7.0, salt + 3) > 0.6)
    # A beach is a strand, not a speck: short runs go back to water.
    for part in components(beach):
        if len(part) < 6:
            beach.difference_update(part)
    water -= beach
    for x, y in islands:
        # Beaches on some sides of an island, its trees down to the water on others.
        shore = any(n in water for n in neighbours8(x, y)) and noise(x, y, 6.0, salt + 21) > 0.42
        grid[y][x] = SAND if shore else '"'
    for x, y in beach:
        sides = [n in water for n in ((x, y - 1), (x + 1, y), (x, y + 1), (x - 1, y))]
        grid[y][x] = shore_char(sides)
    land = islands | beach
    for x, y in water:
        near = any(n in land for n in neighbours8(x, y))
        reedy = noise(x, y, 4.0, salt + 5) > 0.7 or hash01(x, y, salt + 6) < 0.14
        grid[y][x] = REEDS if near and reedy else "2"
    return water


def sees_ground(base, basin, gone, x, y, dx, dy):
    """Whether a wave from (x, y) flying (dx, dy) comes to someone's ground before it
    stops: the skeleton's stopping cells stop it, but for those taken away."""
    cx, cy = x + dx, y + dy
    while 0 <= cx < W and 0 <= cy < H:
        c = base[cy][cx]
        if c[0] in WAVE_STOPS and (cx, cy) not in gone:
            return False
        if c not in SOLID_FILL and c not in STOPPING_FILL and (cx, cy) not in basin:
            return True
        if cx in (0, W - 1) or cy in (0, H - 1):
            return False
        cx, cy = cx + dx, cy + dy
    return False


def wave_can_tell(base, basin, gone, x, y):
    """A stopping cell at (x, y) matters where a wave from someone's ground on one side
    could fly on to someone's ground on the other."""
    return any(sees_ground(base, basin, gone, x, y, dx, dy) and sees_ground(base, basin, gone, x, y, -dx, -dy)
               for dx, dy in ((1, 0), (0, 1)))


def removable_boulders(base, basin):
    """Boulders a thrown wave can never tell from trees. Each one taken away is judged
    with those before it gone, so every wave stops on the same ways as before."""
    gone = set()
    for y in range(1, H - 1):
        for x in range(1, W - 1):
            if base[y][x] in STOPPING_FILL and not wave_can_tell(base, basin, gone, x, y):
                gone.add((x, y))
    return gone


def rock_knolls(grid, base, basin, stem, salt, gone):
    """Tumbles of rock on the islands among the trees; where waves fly, only where no
    wave between the ways could tell."""
    knolls = set()
    for x, y in sorted(basin):
        if grid[y][x] != '"' or noise(x, y, 6.0, salt + 31) <= 0.66 or hash01(x, y, salt + 32) < 0.12:
            continue
        if stem in KEEP_BOULDERS and wave_can_tell(base, basin, gone, x, y):
            continue
        grid[y][x] = "1"
        knolls.add((x, y))
    return knolls


def colour_banks(grid, basin, stem, salt, gone):
    """Groves of trees with tumbles of boulders. In this tile style bushes draw as
    crates and cliffs as roofs, so the lake's banks keep to trees and stones. A
    boulder no wave can tell from a tree (`gone`) joins the tumbles or the grove."""
    for y in range(H):
        for x in range(W):
            if (x, y) in basin:
                continue
            c = grid[y][x]
            tumble = noise(x, y, 8.0, salt + 13) > 0.7 and noise(x, y, 2.5, salt + 17) > 0.35
            if c in SOLID_FILL:
                grid[y][x] = "1" if tumble and stem not in KEEP_BOULDERS else '"'
            elif c in STOPPING_FILL:
                grid[y][x] = "1" if (x, y) not in gone or tumble else '"'


def shore_floors(grid, base):
    """Floors beside the rafting ponds show their shore."""
    for y in range(1, H - 1):
        for x in range(1, W - 1):
            if base[y][x] in FLOORS:
                sides = [base[ny][nx] in WATERS for nx, ny in ((x, y - 1), (x + 1, y), (x, y + 1), (x - 1, y))]
                if any(sides):
                    grid[y][x] = shore_char(sides)


def shape_basin_shores(grid, basin):
    """The last word on the basins' sand: every sand cell out in a basin shows the
    water beyond its sides, whether that water is the basin's own, the pond it
    borders or reeds and deep water, so no beach ends in a square of plain sand.
    Spits and one-cell bars turn to reeds, which may leave a new spit: repeat until
    nothing changes. Only the basins' sand changes, never a cell one can reach."""
    wet = set("2vwxy") | {DEEP, REEDS, WRECK}
    sandy = {SAND, SHORE_N, SHORE_E, SHORE_S, SHORE_W, CORNER_NE, CORNER_NW, CORNER_SE, CORNER_SW}
    # A bar one cell wide first grows a second row where the water beside it is reeds
    # or deep water (plain cells too, like the sand): a bar of two rows shows both shores.
    for y in range(2, H - 2):
        for x in range(2, W - 2):
            if (x, y) not in basin or grid[y][x] not in sandy:
                continue
            for (ax, ay), (bx, by) in (((x, y - 1), (x, y + 1)), ((x - 1, y), (x + 1, y))):
                if grid[ay][ax] in wet and grid[by][bx] in wet:
                    for gx, gy in ((bx, by), (ax, ay)):
                        if (gx, gy) in basin and grid[gy][gx] in (REEDS, DEEP):
                            grid[gy][gx] = SAND
                            break
    changed = True
    while changed:
        changed = False
        for y in range(1, H - 1):
            for x in range(1, W - 1):
                if (x, y) not in basin or grid[y][x] not in sandy:
                    continue
                sides = [grid[ny][nx] in wet for nx, ny in ((x, y - 1), (x + 1, y), (x, y + 1), (x - 1, y))]
                c = shore_char(sides, spits_in_reeds=True)
                if c != grid[y][x]:
                    grid[y][x] = c
                    changed = True


def blocks():
    for by in range(3):
        for bx in range(3):
            yield bx, by, range(bx * 40, bx * 40 + 40), range(by * 30, by * 30 + 30)


def block_has_poi(grid, xs, ys, movers, landmarks=True):
    for y in ys:
        for x in xs:
            if grid[y][x][0] in POI or (x, y) in movers:
                return True
    if not landmarks:
        return False
    built = set((x, y) for y in ys for x in xs if grid[y][x] in BUILT)
    return any(len(part) >= LANDMARK_CELLS for part in components(built))


def walkable_share(grid, xs, ys):
    return sum(is_open(grid[y][x]) for y in ys for x in xs) / 1200.0


def standing_share(grid, xs, ys):
    """The share of a screen one could stand on, water and currents left out, as the
    world checker counts a screen."""
    return sum(is_open(grid[y][x]) and grid[y][x][0] not in WATERS for y in ys for x in xs) / 1200.0


def wall_room(cells, x0, y0, x1, y1, door):
    """A room of thin walls from (x0, y0) to (x1, y1), flagstones inside, a gap for the door."""
    for y in range(y0, y1 + 1):
        for x in range(x0, x1 + 1):
            top, bottom, left, right = y == y0, y == y1, x == x0, x == x1
            sides = (top, left, bottom, right)
            if not any(sides):
                cells[(x, y)] = FLAGSTONE
                continue
            cells[(x, y)] = {
                (True, False, False, False): "A", (False, True, False, False): "B",
                (False, False, True, False): "C", (False, False, False, True): "D",
                (True, True, False, False): "E", (True, False, False, True): "F",
                (False, True, True, False): "I", (False, False, True, True): "J",
            }[sides]
    cells[door] = FLAGSTONE


def islet(cells, reach):
    for dy in range(-reach, reach + 1):
        for dx in range(-reach - 1, reach + 2):
            if abs(dx) * 0.8 + abs(dy) <= reach + 0.3:
                cells[(dx, dy)] = SAND


def shape_boathouse():
    """A boathouse on stilts: its thatch on a deck of planks, a jetty out to the boats."""
    cells = {}
    for y in range(-2, 3):
        for x in range(-3, 4):
            cells[(x, y)] = JETTY if abs(x) == 3 or abs(y) == 2 else ROOF
    for y in range(3, 7):
        cells[(0, y)] = JETTY
    cells[(-1, 6)] = cells[(1, 6)] = JETTY
    return cells


def shape_wreck():
    """A sunken boat: the planks of its gunwale, its ribs under the water, the stern broken off."""
    cells = {}
    for y in range(-3, 4):
        for x in range(-7, 8):
            inside = (x / 6.6) ** 2 + (y / 2.6) ** 2
            if inside <= 1.0:
                edge = any((nx / 6.6) ** 2 + (ny / 2.6) ** 2 > 1.0
                           for nx, ny in ((x + 1, y), (x - 1, y), (x, y + 1), (x, y - 1)))
                cells[(x, y)] = JETTY if edge else WRECK
    for y in range(-3, 4):
        if (6, y) in cells:
            cells[(6, y)] = "2"
    return cells


def shape_temple():
    """A drowned temple on its islet: walls round a flagstone hall, the beacon at its heart."""
    cells = {}
    islet(cells, 5)
    wall_room(cells, -3, -2, 3, 2, (0, 2))
    cells[(0, 0)] = BEACON
    cells[(0, 3)] = cells[(0, 4)] = FLAGSTONE
    for x, y in ((-5, 0), (5, 1), (-2, -4), (3, 4)):
        cells[(x, y)] = RUBBLE
    return cells


def shape_lighthouse():
    """A lighthouse islet with a long pier."""
    cells = {}
    islet(cells, 3)
    for dx, dy in ((0, -1), (-1, 0), (1, 0), (0, 1)):
        cells[(dx, dy)] = FLAGSTONE
    cells[(0, 0)] = BEACON
    for y in range(3, 11):
        cells[(0, y)] = JETTY
    cells[(-1, 10)] = cells[(1, 10)] = JETTY
    cells[(-2, 2)] = cells[(2, -2)] = RUBBLE
    return cells


def shape_fisher():
    """A fisher's hut on a sand bar, its jetty and drying rack of planks."""
    cells = {}
    islet(cells, 3)
    for x in (-1, 0, 1):
        for y in (-2, -1):
            cells[(x, y)] = ROOF
    cells[(0, 0)] = FLAGSTONE
    for x in range(2, 9):
        cells[(x, 1)] = JETTY
    for y in (-1, 0, 2, 3):
        cells[(8, y)] = JETTY
    return cells


def ragged_islet(cells, rx, ry, salt):
    """An islet whose outline wanders: a bay on one side, a point on another."""
    for dy in range(-ry - 2, ry + 3):
        for dx in range(-rx - 2, rx + 3):
            angle = math.atan2(dy, dx)
            wobble = 1.0 + 0.28 * math.sin(3 * angle + salt) + 0.14 * math.cos(5 * angle + 2 * salt)
            if (dx / rx) ** 2 + (dy / ry) ** 2 <= wobble:
                cells[(dx, dy)] = SAND


def shape_ruin():
    """A fallen tower on a ragged isle: two corners of its walls still stand, the rest
    lies about in rubble."""
    cells = {}
    ragged_islet(cells, 6, 4, 1.3)
    for x in range(-3, 4):
        for y in range(-2, 3):
            cells[(x, y)] = FLAGSTONE
    for x, y, c in ((-3, -2, "E"), (-2, -2, "A"), (-1, -2, "A"), (-3, -1, "B"), (-3, 0, "B"),
                    (3, 2, "J"), (2, 2, "C"), (3, 1, "D"), (1, 2, "C")):
        cells[(x, y)] = c
    for x, y in ((1, -2), (3, -1), (-2, 2), (-3, 2), (4, 0), (0, 3), (-5, 1), (2, -3)):
        cells[(x, y)] = RUBBLE
    return cells


def shape_stones():
    """A ring of standing stones on a round green isle, a flagstone at its heart."""
    cells = {}
    ragged_islet(cells, 5, 4, 2.1)
    for dy in range(-3, 4):
        for dx in range(-4, 5):
            if (dx / 4.2) ** 2 + (dy / 3.2) ** 2 <= 1.0:
                cells[(dx, dy)] = "0"
    for k in range(8):
        a = k * math.pi / 4
        cells[(int(round(3.4 * math.cos(a))), int(round(2.6 * math.sin(a))))] = RUBBLE
    cells[(0, 0)] = FLAGSTONE
    return cells


def shape_reed_isle():
    """A crescent of sand round a lagoon of reeds where the herons wade."""
    cells = {}
    for dy in range(-5, 6):
        for dx in range(-7, 8):
            outer = (dx / 7.0) ** 2 + (dy / 5.0) ** 2
            inner = ((dx - 2.0) / 4.6) ** 2 + ((dy + 0.5) / 3.4) ** 2
            if outer <= 1.0 and inner > 1.0:
                cells[(dx, dy)] = SAND
            elif outer <= 1.0:
                cells[(dx, dy)] = REEDS
    for x, y in ((-5, 0), (-4, -2), (-4, 1), (-5, 2), (-3, 3)):
        cells[(x, y)] = '"'
    return cells


def shape_grove():
    """A wooded isle with a beach at one end and a fire ring on the sand."""
    cells = {}
    ragged_islet(cells, 7, 4, 0.4)
    for (dx, dy) in list(cells):
        if dx < 2 and (dx / 5.5) ** 2 + (dy / 3.2) ** 2 <= 1.0:
            cells[(dx, dy)] = '"'
    cells[(5, 0)] = RUBBLE
    return cells


SHAPES = [shape_boathouse, shape_wreck, shape_temple, shape_lighthouse, shape_fisher,
          shape_ruin, shape_stones, shape_reed_isle, shape_grove]
# Each map's built places: its own landmark first, then two more that its neighbours
# do not show in the same turn, so no two maps out on the lake look alike.
MAP_SHAPES = {
    "A": [shape_lighthouse, shape_grove, shape_reed_isle],
    "B": [shape_temple, shape_ruin, shape_grove],
    "C": [shape_ruin, shape_fisher, shape_reed_isle],
    "D": [shape_stones, shape_grove, shape_boathouse],
    "E": [shape_reed_isle, shape_stones, shape_boathouse],
    "F": [shape_wreck, shape_grove, shape_fisher],
    "G": [shape_boathouse, shape_reed_isle, shape_ruin],
    "H": [shape_fisher, shape_stones, shape_wreck],
}


def shore_sand(grid, cells):
    """The stamped islets' sand shows its shore where the water meets it."""
    for (x, y), c in cells.items():
        if c == SAND and grid[y][x] == SAND:
            sides = [grid[ny][nx] in ("2", DEEP, REEDS)
                     for nx, ny in ((x, y - 1), (x + 1, y), (x, y + 1), (x - 1, y))]
            grid[y][x] = shore_char(sides)


def stamp_landmark(grid, basin, xs, ys, movers, used):
    """One built place in this screen's basin, as near its middle as it fits: the
    map's kinds in their order, each once, so the map's own landmark comes first and
    nothing stands twice on a map. A ring of basin round it keeps it clear of every way."""
    mid_x, mid_y = xs.start + 20, ys.start + 15
    spots = sorted(((x - mid_x) ** 2 + (y - mid_y) ** 2, x, y) for y in ys for x in xs)
    for kind in MAP_SHAPES[STEM]:
        if kind in used:
            continue
        shape = kind()
        for _, cx, cy in spots:
            cells = dict(((cx + dx, cy + dy), c) for (dx, dy), c in shape.items())
            if not all(x in xs and y in ys for x, y in cells):
                continue
            if not all(n in basin and n not in movers for x, y in cells for n in neighbours8(x, y)):
                continue
            # Boulders that stop thrown waves stay where they are, inside the place too.
            for (x, y), c in cells.items():
                if grid[y][x] != "1":
                    grid[y][x] = c
            shore_sand(grid, cells)
            used.add(kind)
            return True
    return False


def stamp_shore_jetties(grid, water, salt):
    """Now and then a short jetty from a basin's beach out into the water, never two
    near each other, so they do not stand in rows."""
    made = []
    for y in range(4, H - 4):
        for x in range(4, W - 4):
            if grid[y][x] not in (SHORE_N, SHORE_E, SHORE_S, SHORE_W) or hash01(x, y, salt) > 0.03:
                continue
            if any(abs(x - mx) < 16 and abs(y - my) < 12 for mx, my in made):
                continue
            dx, dy = {SHORE_N: (0, -1), SHORE_E: (1, 0), SHORE_S: (0, 1), SHORE_W: (-1, 0)}[grid[y][x]]
            reach = 3 + int(hash01(x, y, salt + 1) * 3)
            run = [(x + dx * k, y + dy * k) for k in range(1, reach + 1)]
            beyond = [(x + dx * k, y + dy * k) for k in range(reach + 1, reach + 3)]
            if all(c in water for c in run + beyond):
                grid[y][x] = JETTY
                for cx, cy in run:
                    grid[cy][cx] = JETTY
                made.append((x, y))
    return len(made)


def lay_piers(grid, base, basin, stem, gone):
    """A pier from the way across the bank and the water, to an island or a head of
    planks out in the lake. The bank becomes the way's own floor, the water planks,
    sand stays sand. What the pier reaches is checked to touch no other way."""
    laid = set()
    for (x, y), (dx, dy), length, head, find in PIERS.get(stem, []):
        assert base[y][x] in FLOORS, (stem, x, y)
        floor = base[y][x]
        for k in range(1, length + 1):
            cx, cy = x + dx * k, y + dy * k
            assert stem not in KEEP_BOULDERS or base[cy][cx] not in STOPPING_FILL or (cx, cy) in gone, (stem, cx, cy)
            if (cx, cy) not in basin:
                grid[cy][cx] = floor
            elif not can_stand(grid[cy][cx]) or grid[cy][cx] == REEDS:
                grid[cy][cx] = JETTY
            laid.add((cx, cy))
        for hx, hy in head:
            assert (hx, hy) in basin, (stem, hx, hy)
            assert stem not in KEEP_BOULDERS or base[hy][hx] not in STOPPING_FILL or (hx, hy) in gone, (stem, hx, hy)
            grid[hy][hx] = JETTY
            laid.add((hx, hy))
        # The points lie where the pier's island lets one walk, nearest the spot meant,
        # on that spot's screen.
        hx, hy = find
        reach = reached_from(grid, [(x, y)])
        spots = sorted(((cx - hx) ** 2 + (cy - hy) ** 2, cx, cy) for cx, cy in reach
                       if (cx, cy) in basin and cx // 40 == hx // 40 and cy // 30 == hy // 30)
        assert spots, (stem, find)
        grid[spots[0][2]][spots[0][1]] = POINT_FIND
    return laid


def can_stand(cell):
    """Ground one walks on: not solid, not water or a current, not a hole."""
    return is_open(cell) and cell[0] not in WATERS and cell not in HOLES


def reached_from(grid, starts):
    seen, stack = set(starts), list(starts)
    while stack:
        c = stack.pop()
        for n in neighbours4(*c):
            if n not in seen and can_stand(grid[n[1]][n[0]]):
                seen.add(n)
                stack.append(n)
    return seen


def check_ways_kept(base, grid, gone, piers):
    """No new cell may join the ways, but for the piers: every other cell opened is cut
    off from the old open ground, and what a pier reaches touches only its own way."""
    opened = set(
        (x, y) for y in range(H) for x in range(W) if is_open(grid[y][x]) and not is_open(base[y][x])
    )
    pier_land = set()
    if piers:
        pier_land = reached_from(grid, piers) & opened
        ways = components(set((x, y) for y in range(H) for x in range(W) if is_open(base[y][x])))
        way_of = dict((c, i) for i, part in enumerate(ways) for c in part)
        for (x, y), _, _, _, _ in PIERS[STEM]:
            touched = set(way_of[n] for c in pier_land for n in neighbours8(*c) if n in way_of)
            if touched != {way_of[(x, y)]}:
                raise SystemExit("hexa%s: the pier from (%d, %d) joins two ways" % (STEM, x, y))
    for x, y in opened:
        if (x, y) in pier_land:
            if x in (0, W - 1) or y in (0, H - 1):
                raise SystemExit("hexa%s: cell (%d, %d) opens the frame" % (STEM, x, y))
            continue
        for nx, ny in neighbours8(x, y):
            if is_open(base[ny][nx]):
                raise SystemExit("hexa%s: cell (%d, %d) would join a way" % (STEM, x, y))
        if x in (0, W - 1) or y in (0, H - 1):
            raise SystemExit("hexa%s: cell (%d, %d) opens the frame" % (STEM, x, y))
    for y in range(H):
        for x in range(W):
            b, g = base[y][x], grid[y][x]
            if is_open(b) and b not in FLOORS and b != "2" and b[0] not in "?" and g != b:
                raise SystemExit("hexa%s: special cell (%d, %d) changed" % (STEM, x, y))
            if STEM in KEEP_BOULDERS and (x, y) not in gone and (b in STOPPING_FILL) != (g in STOPPING_FILL):
                raise SystemExit("hexa%s: cell (%d, %d) changed how waves pass" % (STEM, x, y))


def shape_rift(base):
    """Map 35's rift under the terrace's raft, a block of holes in the skeleton, becomes a
    crack that narrows and widens: the raft's row stays open from rim to rim, and rock
    ledges come and go above and below it. Rock, not ground, so nobody walks round the
    raft; the crack of the cliff further east is left as it is."""
    row, x0, x1 = 37, 61, 72
    for x in range(x0, x1 + 1):
        up = 1 + int(3.99 * noise(x, 0, 4.0, 351))
        down = 1 + int(3.99 * noise(x, 0, 3.0, 352))
        for y in range(28, 47):
            if base[y][x] in HOLES and not row - up <= y <= row + down:
                base[y][x] = "3"


POINT_FIND = "!25"


def place_finds(grid, base, movers):
    """A screen one can walk in with nothing to meet gets points in the quietest nook of
    its ways: the floor cell with the most solid ground round it, away from the ghosts'
    and rides' paths and from doors, stairs and signs."""
    placed = 0
    for bx, by, xs, ys in blocks():
        if walkable_share(grid, xs, ys) < 0.15 or block_has_poi(grid, xs, ys, movers, landmarks=False):
            continue
        best = None
        for y in ys:
            for x in xs:
                if base[y][x] not in FLOORS or x in (0, W - 1) or y in (0, H - 1):
                    continue
                near = list(neighbours8(x, y))
                if any((nx, ny) in movers or grid[ny][nx][0] in POI for nx, ny in near) or (x, y) in movers:
                    continue
                walls = sum(not is_open(grid[ny][nx]) for nx, ny in neighbours4(x, y))
                score = (walls, hash01(x, y, 77))
                if best is None or score > best[0]:
                    best = (score, x, y)
        if best is None:
            # A view over the lake with nobody's ground in it is fine; a screen one
            # can stand on with nothing in it is not.
            if standing_share(grid, xs, ys) >= 0.15:
                print("hexa%s: no way on screen %d, %d" % (STEM, bx, by))
            continue
        grid[best[2]][best[1]] = POINT_FIND
        placed += 1
    return placed


def thin_reeds(grid, basin, movers):
    """A view over the lake with no way in it stays a view: where its islets and reed
    beds would make it look like ground one walks, reeds go back to open water."""
    for _, _, xs, ys in blocks():
        if block_has_poi(grid, xs, ys, movers, landmarks=False):
            continue
        reeds = sorted((hash01(x, y, 91), x, y) for y in ys for x in xs
                       if (x, y) in basin and grid[y][x] == REEDS)
        while reeds and standing_share(grid, xs, ys) >= 0.15:
            _, x, y = reeds.pop()
            grid[y][x] = "2"


def windows_alike(grid):
    """The 9 x 9 windows of three kinds or more that stand more than three times
    apart, turned or not, as the world checker finds them: lists of their corners."""
    side = 9
    kind = [["0" if c[0] == "6" else c[0] for c in row] for row in grid]
    rough = {}
    for y0 in range(H - side + 1):
        for x0 in range(W - side + 1):
            cells = [kind[y0 + i][x0 + j] for i in range(side) for j in range(side)]
            if len(set(cells)) >= 3:
                rough.setdefault(tuple(sorted(cells)), []).append((x0, y0))
    found = []
    for spots in rough.values():
        if len(spots) <= 3:
            continue
        exact = {}
        for x0, y0 in spots:
            rows = [tuple(kind[y0 + i][x0:x0 + side]) for i in range(side)]
            turns = []
            for _ in range(4):
                turns.append(tuple(rows))
                rows = [tuple(rows[side - 1 - j][i] for j in range(side)) for i in range(side)]
            exact.setdefault(min(turns), []).append((x0, y0))
        for same in exact.values():
            apart = []
            for x0, y0 in same:
                if all(abs(x0 - ax) >= side or abs(y0 - ay) >= side for ax, ay in apart):
                    apart.append((x0, y0))
            if len(apart) > 3:
                found.append(apart)
    return found


def break_alike(grid, basin, keep_off):
    """Open water round the same tip of land can read the same in several places: a
    reed bed by the tip in all but three of them makes each its own."""
    for _ in range(6):
        found = windows_alike(grid)
        if not found:
            return
        for apart in found:
            for x0, y0 in apart[3:]:
                cands = sorted(
                    ((x - x0 - 4) ** 2 + (y - y0 - 4) ** 2, x, y)
                    for y in range(y0, y0 + 9) for x in range(x0, x0 + 9)
                    if (x, y) in basin and (x, y) not in keep_off and grid[y][x] == "2"
                    and any(can_stand(grid[ny][nx]) and (nx, ny) in basin for nx, ny in neighbours8(x, y)))
                if not cands:
                    cands = [(0, x, y) for y in range(y0, y0 + 9) for x in range(x0, x0 + 9)
                             if (x, y) in basin and (x, y) not in keep_off and grid[y][x] == "2"]
                for _, x, y in cands[:2]:
                    grid[y][x] = REEDS


def build(stem):
    global STEM
    STEM = stem
    salt = STEMS.index(stem) + 1
    base = parse(os.path.join(HERE, "lake_base", "hexa%s.base" % stem))
    if stem == "D":
        shape_rift(base)
    grid = [row[:] for row in base]
    movers = mover_cells(stem)
    basin, dist = flood_basins(base, salt)
    water = fill_basin(grid, basin, dist, salt)
    gone = removable_boulders(base, basin) if stem in KEEP_BOULDERS else set()
    piers = lay_piers(grid, base, basin, stem, gone)
    if stem in KEEP_BOULDERS:
        for x, y in basin:
            if base[y][x] in STOPPING_FILL and (x, y) not in gone:
                grid[y][x] = "1"
                water.discard((x, y))
    colour_banks(grid, basin, stem, salt, gone)
    shore_floors(grid, base)
    stamp_shore_jetties(grid, water - piers, salt)
    for (x, y), text in SIGNS.get(stem, {}).items():
        assert base[y][x][0] == "?", (stem, x, y)
        grid[y][x] = "?" + text
    used = set()
    for bx, by, xs, ys in blocks():
        if walkable_share(grid, xs, ys) < 0.15 or block_has_poi(grid, xs, ys, movers):
            continue
        stamp_landmark(grid, basin, xs, ys, movers | piers, used)
    knolls = rock_knolls(grid, base, basin, stem, salt, gone)
    shape_basin_shores(grid, basin)
    thin_reeds(grid, basin, movers)
    place_finds(grid, base, movers)
    break_alike(grid, basin, reached_from(grid, piers) if piers else set())
    check_ways_kept(base, grid, gone | knolls, piers)
    return grid


def main():
    for stem in STEMS:
        grid = build(stem)
        with open(os.path.join(ROOT, "data", "hexa%s.tvm" % stem), "wb") as f:
            f.write(render(grid))
    return 0


if __name__ == "__main__":
    sys.exit(main())
