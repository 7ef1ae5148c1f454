#!/usr/bin/env python3
"""Reshapes the maps of the Wallway Mines (data/wallsA.tvm .. data/wallsD.tvm, maps 18-21).

Run from the repository root:  python3 tools/world/maps/mines.py
It reads the mines' skeletons (tools/world/maps/mines_base/*.base: the galleries,
shafts, pits, rides, doors, items and creatures' rooms the game's tables fix) and
writes the four map files, the same bytes on every run (CR LF line ends).

What it does to a skeleton, and why it is safe:
- It digs the side chambers listed in FEATURES into the solid rock: the collapsed
  north shaft, the miners' camp, ore faces, the cart depot, the winding house, the
  flooded stope. Each joins a gallery by a short drift, so the ways the game's
  tables fix stay as they were; the chambers only add places to go.
- The rock is redrawn in shapes: the face next to any floor is boulders and timber
  lining (both stop thrown waves, so a wave never leaves its gallery), the rock
  behind it strata of cliff and boulder in broad patches, fungus where it is damp.
- The floors get the mine's own pictures (tools/art/mine_tiles.cpp, tile style 2):
  rails where the old tracks ran, ore carts, lamps along the walls, ore veins at
  the faces, timber sets across the shafts, shallows round the flooded stope.
- The signs say where to go and what each gate needs, in the world's words.
Python 3 standard library only.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from maplib import open_the_mass, stand_in  # noqa: E402

W, H = 120, 90
HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", "..", ".."))
STEMS = "ABCD"

# The mines' own decoration (tile style 2).
RAIL_EW = "\x04"
RAIL_NS = "\x05"
CART = "\x06"
LAMP = "\x07"
ORE = "\x08"
SHALLOWS = "\x0b"
TIMBER_SET = "\x0c"
# Pictures of the style that the mines use as they are.
BOULDER, CLIFF, FUNGUS, CRATE, TIMBER, RUBBLE = "1", "3", '"', "#", ",", "8"
FLOOR, WORN, DUST, PEBBLES, WATER, PLANKS = "0", ".", "%", "7", "2", "="

# The step rules' entry sets (src/rules/world/tile_alphabet.h): a cell in all four is solid.
ENTRY = (
    "1235DFHJKMNdfhjkmnt+,()*PRT/vwxy?\"#_`",
    "1235CGIJLMNcgijlmnu+,()*PRT/vwxy?\"#_`",
    "1235BEHIKLMbehiklmr+,()*PRT/vwxy?\"#_`",
    "123AEFGKLNaefgklns+,()*PRT/vwxy?\"#_`",
)


def solid(cell):
    return all(cell[0] in s for s in ENTRY)


def hash3(a, b, c):
    h = (a * 374761393 + b * 668265263 + c * 2147483647) & 0xFFFFFFFF
    h = ((h ^ (h >> 13)) * 1274126177) & 0xFFFFFFFF
    return h ^ (h >> 16)


def noise(x, y, scale, seed):
    """Smooth value noise in 0..1: broad patches, not speckle."""
    fx, fy = x / scale, y / scale
    x0, y0 = int(math.floor(fx)), int(math.floor(fy))
    tx, ty = fx - x0, fy - y0
    tx, ty = tx * tx * (3 - 2 * tx), ty * ty * (3 - 2 * ty)

    def corner(i, j):
        return (hash3(x0 + i, y0 + j, seed) % 1000) / 999.0

    top = corner(0, 0) * (1 - tx) + corner(1, 0) * tx
    bottom = corner(0, 1) * (1 - tx) + corner(1, 1) * tx
    return top * (1 - ty) + bottom * ty


def read_map(path):
    text = open(path, "rb").read().decode("latin-1")
    grid = []
    for line in text.split("\r\n")[:H]:
        cells, i = [], 0
        while i < len(line):
            if line[i] in "?!":
                j = line.index("@", i)
                cells.append(line[i : j + 1])
                i = j + 1
            else:
                cells.append(line[i])
                i += 1
        assert len(cells) == W, path
        grid.append(cells)
    assert len(grid) == H, path
    return grid


def write_map(path, grid):
    lines = ["".join(row) for row in grid]
    with open(path, "wb") as f:
        f.write(("\r\n".join(lines) + "\r\n").encode("latin-1"))


# --- Digging ---------------------------------------------------------------


def dig_chamber(g, cx, cy, rx, ry, seed):
    """A chamber with a ragged outline, never nearer than two cells to the map's edge."""
    for y in range(max(2, cy - ry - 2), min(H - 2, cy + ry + 3)):
        for x in range(max(2, cx - rx - 2), min(W - 2, cx + rx + 3)):
            d = ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2
            if d + 0.35 * (noise(x, y, 3.0, seed) - 0.5) < 1.0 and solid(g[y][x]) and g[y][x] in "13":
                g[y][x] = FLOOR


def dig_drift(g, points, width=1):
    """A drift along straight legs between points, `width` cells wide."""
    for (x0, y0), (x1, y1) in zip(points, points[1:]):
        steps = max(abs(x1 - x0), abs(y1 - y0))
        for k in range(steps + 1):
            x = x0 + (x1 - x0) * k // max(1, steps)
            y = y0 + (y1 - y0) * k // max(1, steps)
            for dy in range(width):
                for dx in range(width):
                    cx, cy = (x, y + dy) if x0 != x1 else (x + dx, y)
                    if g[cy][cx] in "13":
                        g[cy][cx] = FLOOR


def put(g, x, y, cell):
    g[y][x] = cell


def fill(g, x0, y0, x1, y1, cell):
    for y in range(y0, y1 + 1):
        for x in range(x0, x1 + 1):
            g[y][x] = cell


def ring(g, x0, y0, x1, y1, cell):
    for x in range(x0, x1 + 1):
        g[y0][x] = g[y1][x] = cell
    for y in range(y0, y1 + 1):
        g[y][x0] = g[y][x1] = cell


def sign_beside(g, x, y, text):
    """A sign in the rock face at (x, y), read from the floor beside it."""
    assert len(text) <= 88, text
    assert solid(g[y][x]) or g[y][x][0] == "?", (x, y)
    g[y][x] = "?" + text + "@"


def sign_near(g, x, y, text):
    """A sign in the nearest rock face to (x, y) that a floor cell looks at."""
    for r in range(0, 8):
        for cy in range(y - r, y + r + 1):
            for cx in range(x - r, x + r + 1):
                if max(abs(cx - x), abs(cy - y)) != r or g[cy][cx] not in "13":
                    continue
                if any(g[cy + dy][cx + dx] in "0.6" for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1))):
                    sign_beside(g, cx, cy, text)
                    return
    raise AssertionError((x, y, text))


def rails(g, x0, y0, x1, y1):
    if y0 == y1:
        for x in range(min(x0, x1), max(x0, x1) + 1):
            if not solid(g[y0][x]):
                g[y0][x] = RAIL_EW
    else:
        for y in range(min(y0, y1), max(y0, y1) + 1):
            if not solid(g[y][x0]):
                g[y][x0] = RAIL_NS


def flooded_stope(g, cx, cy, rx, ry, seed):
    """Deep water in the middle of a chamber, shallows round it."""
    for y in range(cy - ry, cy + ry + 1):
        for x in range(cx - rx, cx + rx + 1):
            d = ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 + 0.4 * (noise(x, y, 2.5, seed) - 0.5)
            if g[y][x] == FLOOR and d < 1.0:
                g[y][x] = WATER if d < 0.55 else SHALLOWS


def dig_room(g, busy, cx, cy, rx, ry, seed):
    """A chamber dug like dig_chamber, but never within two cells of anything the
    game's tables place (pits, rides, doors, signs) nor within four of the map's edge."""
    for y in range(max(4, cy - ry - 2), min(H - 4, cy + ry + 3)):
        for x in range(max(4, cx - rx - 2), min(W - 4, cx + rx + 3)):
            d = ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2
            if d + 0.35 * (noise(x, y, 3.0, seed) - 0.5) < 1.0 and g[y][x] in "13" and (x, y) not in busy:
                g[y][x] = FLOOR


def busy_cells(g):
    near = set()
    for y in range(H):
        for x in range(W):
            if g[y][x] not in "013.%7649":
                for dy in range(-2, 3):
                    for dx in range(-2, 3):
                        near.add((x + dx, y + dy))
    return near


def find_near(g, x, y, cell):
    """`cell` on the floor nearest (x, y) with floor all round it."""
    for r in range(6):
        for cy in range(y - r, y + r + 1):
            for cx in range(x - r, x + r + 1):
                if max(abs(cx - x), abs(cy - y)) == r and g[cy][cx] == FLOOR and \
                        all(not solid(g[cy + dy][cx + dx]) for dx in (-1, 0, 1) for dy in (-1, 0, 1)):
                    g[cy][cx] = cell
                    return
    raise AssertionError((x, y, cell))


def workings(g, rooms):
    """Old workings off the galleries: per room its drift (corner points, dug two
    wide), its chamber (centre and reach) and what lies in it."""
    busy = busy_cells(g)
    for drift, (cx, cy, rx, ry), find in rooms:
        for (x0, y0), (x1, y1) in zip(drift, drift[1:]):
            steps = max(abs(x1 - x0), abs(y1 - y0))
            for k in range(steps + 1):
                x, y = x0 + (x1 - x0) * k // steps, y0 + (y1 - y0) * k // steps
                for dx, dy in ((0, 0), (1, 0), (0, 1), (1, 1)):
                    if g[y + dy][x + dx] in "13" and (x + dx, y + dy) not in busy:
                        g[y + dy][x + dx] = FLOOR
        dig_room(g, busy, cx, cy, rx, ry, cx * 31 + cy)
        if find.startswith("?"):
            sign_near(g, cx, cy - ry, find[1:])
        else:
            find_near(g, cx, cy, find + "@")


def pieces(g):
    """Labels of the ground a player can walk between (side by side), -1 for solid."""
    lab = [[-1] * W for _ in range(H)]
    n = 0
    for y in range(H):
        for x in range(W):
            if lab[y][x] >= 0 or solid(g[y][x]):
                continue
            lab[y][x], todo = n, [(x, y)]
            while todo:
                cx, cy = todo.pop()
                for nx, ny in ((cx + 1, cy), (cx - 1, cy), (cx, cy + 1), (cx, cy - 1)):
                    if 0 <= nx < W and 0 <= ny < H and lab[ny][nx] < 0 and not solid(g[ny][nx]):
                        lab[ny][nx] = n
                        todo.append((nx, ny))
            n += 1
    return lab


def check_joins(stem, base, g):
    """The new chambers join no two ways that were apart, and none stands cut off."""
    before, after, joined = pieces(base), pieces(g), {}
    for y in range(H):
        for x in range(W):
            if after[y][x] >= 0:
                olds = joined.setdefault(after[y][x], set())
                if before[y][x] >= 0:
                    olds.add(before[y][x])
    # A fenced pit, or a strip of floor behind the depot's buffers, is no way anywhere.
    size = {}
    for y in range(H):
        for x in range(W):
            if after[y][x] >= 0 and g[y][x] not in ";{|}":
                size[after[y][x]] = size.get(after[y][x], 0) + 1
    for piece, olds in joined.items():
        if len(olds) > 1 or (not olds and size.get(piece, 0) > 20):
            cell = next((x, y) for y in range(H) for x in range(W) if after[y][x] == piece)
            raise SystemExit("mines.py: walls%s: the ground round %s %s" % (
                stem, cell, "joins ways that were apart" if olds else "stands cut off"))


# --- Each map's chambers -----------------------------------------------------


def features_18(g):
    # The entry sign, short enough for the banner.
    sign_beside(g, 24, 13, "Wallway Mines. The north shaft fell in: take the galleries down, then east to the lift.")
    g[32][8] = "!50@"
    # The collapsed north shaft, east of the entry hall: a fenced pit in a field of rubble.
    dig_drift(g, [(28, 19), (57, 19)], 2)
    dig_chamber(g, 57, 16, 13, 8, 181)
    ring(g, 54, 12, 60, 18, TIMBER)
    fill(g, 55, 13, 59, 17, "{")
    for x, y in ((50, 11), (51, 12), (49, 12), (62, 20), (63, 19), (64, 20), (52, 21), (53, 20), (61, 11), (62, 12)):
        if g[y][x] == FLOOR:
            g[y][x] = RUBBLE
    sign_near(g, 50, 19, "The old north shaft. It fell in when the guild dug too deep.")
    g[20][67] = "!50@"
    # The miners' camp east of the upper gallery: bunkhouse boards, crates, a woodpile.
    dig_drift(g, [(41, 38), (60, 38), (60, 45)], 2)
    dig_chamber(g, 60, 45, 13, 9, 182)
    fill(g, 53, 41, 60, 44, PLANKS)
    fill(g, 53, 41, 60, 41, TIMBER)
    for x in (64, 65):
        for y in (40, 41):
            g[y][x] = CRATE
    fill(g, 55, 50, 62, 51, TIMBER)
    sign_near(g, 52, 37, "The miners' camp. They left when the guild's watchmen came.")
    g[47][69] = "!50@"
    # An ore face beside the lift shaft.
    dig_drift(g, [(93, 45), (106, 45)], 2)
    dig_chamber(g, 106, 44, 9, 8, 183)
    rails(g, 94, 45, 112, 45)
    g[45][108] = CART
    g[39][106] = "!50@"
    # The cart depot at the foot of the lift shaft.
    dig_drift(g, [(93, 83), (106, 83), (106, 76)], 2)
    dig_chamber(g, 106, 76, 9, 8, 184)
    for y in (72, 76, 80):
        rails(g, 98, y, 113, y)
    rails(g, 98, 72, 98, 83)
    rails(g, 94, 83, 98, 83)
    g[72][110] = g[76][106] = g[80][111] = CART
    fill(g, 114, 71, 114, 81, TIMBER)  # the buffers at the end of the sidings
    g[76][101] = "!50@"
    # The winding house at the top of the shaft: the broken winch in its timber frame.
    dig_drift(g, [(93, 16), (106, 16)], 2)
    dig_chamber(g, 106, 12, 8, 6, 185)
    ring(g, 103, 9, 109, 14, TIMBER)
    fill(g, 104, 10, 108, 13, CRATE)
    sign_near(g, 95, 16, "The winding house. The lift is broken: climb the shaft to the next level.")


def features_19(g):
    sign_beside(g, 93, 85, "The lift is out: ride the bucket up the pit.")
    # The guard post has no way in: its sign faces the gallery below it.
    g[12][93] = BOULDER
    sign_beside(g, 86, 14, "The guild's guard post. Its watchmen throw along every line they can see.")
    # The ferry over the second pit needs a word too.
    sign_beside(g, 92, 56, "A cradle crosses the pit to the east. Step on when it is beside you.")
    # A flooded stope west of the shaft.
    dig_drift(g, [(22, 14), (10, 14)], 2)
    dig_chamber(g, 10, 15, 7, 8, 191)
    flooded_stope(g, 9, 16, 5, 6, 192)
    g[8][13] = "!50@"
    sign_beside(g, 22, 12, "A flooded stope. The pumps stopped when the guild came.")
    # The tool store west of the upper gallery.
    dig_drift(g, [(57, 16), (44, 16)], 2)
    dig_chamber(g, 44, 16, 7, 6, 193)
    fill(g, 40, 12, 43, 13, CRATE)
    fill(g, 46, 20, 50, 21, TIMBER)
    fill(g, 46, 19, 50, 19, TIMBER)
    g[14][46] = "!50@"
    workings(g, [
        ([(16, 51), (18, 62)], (20, 69, 12, 7), "?The old west stope. The guild worked it out long ago."),
        ([(86, 64), (76, 64)], (68, 64, 8, 6), "!50"),
    ])
    # An ore face south-east of the dust gallery.
    dig_drift(g, [(61, 42), (72, 42), (72, 48)], 2)
    dig_chamber(g, 72, 48, 8, 7, 194)
    rails(g, 61, 42, 68, 42)
    rails(g, 68, 42, 68, 50)
    g[46][68] = CART
    g[52][75] = "!50@"


def features_20(g):
    sign_beside(g, 18, 83, "A bucket rises and falls in the shaft to the west. Step on when it rests.")
    sign_beside(g, 94, 24, "The guild's vault. The green door opens for the green key: face it and press O.")
    sign_beside(g, 90, 42, "A bucket climbs the short shaft above. Step on when it rests.")
    # The pump room south of the first gallery.
    g[57][18] = "!50@"
    sign_beside(g, 21, 56, "The pump room. Beyond it the long gallery leads east to the vault.")
    # The sorting floor above the long gallery.
    dig_drift(g, [(50, 38), (50, 22)], 2)
    dig_chamber(g, 50, 22, 11, 8, 201)
    fill(g, 43, 18, 50, 19, TIMBER)
    fill(g, 54, 25, 56, 26, CRATE)
    rails(g, 51, 30, 51, 24)
    g[26][51] = CART
    g[21][57] = "!50@"
    # Beside the bucket's shaft, the miners' old way down before the bucket ran:
    # a timbered gallery that bends down the west side and ends in a worked face.
    dig_drift(g, [(11, 61), (7, 64), (7, 68), (9, 72), (9, 80)], 2)
    dig_chamber(g, 7, 82, 3, 3, 202)
    rails(g, 9, 72, 9, 80)
    g[79][9] = CART
    sign_near(g, 11, 76, "The old way down. The miners climbed here on ladders before the bucket ran.")
    workings(g, [
        ([(15, 41), (18, 34)], (20, 28, 10, 6), "?The old workings. The first miners dug here by lamplight."),
        ([(18, 59), (28, 58)], (34, 57, 9, 6), "!50"),
        ([(62, 41), (66, 52)], (70, 60, 14, 8), "?A collapsed stope. Its roof came down in the great frost."),
        ([(100, 47), (100, 62)], (100, 70, 10, 7), "!50"),
        ([(61, 22), (68, 21)], (76, 20, 9, 6), "!25"),
    ])


def features_21(g):
    sign_beside(g, 63, 7, "The lift up to Nojabroq Mountain.")
    sign_beside(g, 61, 26, "Frozen blocks seal the lift passage. Face them and fire the Shock Wave (K).")
    sign_beside(g, 88, 53, "Guards roam the gallery ahead. They cannot climb the gantry: hurry across!")
    sign_beside(g, 94, 67, "The guild's armoury. The Shock Wave (K) breaks frozen blocks, and guards.")
    # The powder store west of the frozen passage.
    dig_drift(g, [(59, 29), (43, 29)], 2)
    dig_chamber(g, 43, 27, 8, 6, 211)
    fill(g, 38, 23, 41, 24, CRATE)
    fill(g, 44, 24, 49, 25, TIMBER)
    g[30][40] = "!50@"
    workings(g, [
        ([(40, 32), (34, 44)], (30, 50, 13, 8), "?The deep stope. Frost has crept in from the mountain above."),
        ([(30, 57), (27, 67)], (26, 74, 11, 7), "!50"),
        ([(34, 76), (48, 80)], (56, 80, 10, 6), "?An old drainage sump. Its pumps went to the lower levels."),
        ([(89, 64), (76, 64)], (66, 64, 10, 7), "?The guild's ore store, long since emptied."),
        ([(91, 82), (98, 82)], (104, 80, 8, 5), "!25"),
    ])


# The ore faces: where the veins crowd the walls (centre and reach of each).
ORE_FACES = {
    "A": [(106, 44, 10)],
    "B": [(72, 48, 9)],
    "C": [(50, 22, 6)],
    "D": [],
}


def ore_seams(g, faces, seed):
    for cx, cy, r in faces:
        for y in range(cy - r, cy + r + 1):
            for x in range(cx - r, cx + r + 1):
                if g[y][x] not in (FLOOR, WORN, DUST, PEBBLES, "6"):
                    continue
                at_face = any(solid(g[y + dy][x + dx]) for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)))
                if at_face and hash3(x, y, seed + 9) % 100 < 45:
                    g[y][x] = ORE


# Ground the stopes must not reach: the guard post, which has no way in.
SEALED = {"B": [(77, 7, 93, 13)]}
MINE_FLOOR = set("0.%7649") | {RAIL_EW, RAIL_NS, LAMP, ORE}


def stopes(stem, g, seed):
    """Worked-out stopes off the galleries: the rock beside a gallery was mined away
    in broad rooms, leaving pillars of rock to hold the roof, spoil heaps where the
    miners dumped their waste and stacks of pit props. Each stope belongs to its own
    gallery; ridges of rock stay between galleries that were apart."""
    sealed = SEALED.get(stem, [])

    def keep(x, y):
        return any(x0 - 3 <= x <= x1 + 3 and y0 - 3 <= y <= y1 + 3 for x0, y0, x1, y1 in sealed)

    def reach(x, y):
        return 1 + 11 * noise(x, y, 10.0, seed + 40) ** 1.6

    opened = open_the_mass(g, lambda c: c in MINE_FLOOR, lambda c: c in "13", keep, reach)
    for x, y in opened:
        g[y][x] = FLOOR

    def pick(x, y):
        if any((x + dx, y + dy) not in opened for dx in (-1, 0, 1) for dy in (-1, 0, 1)):
            return None
        pillar = noise(x, y, 4.0, seed + 41) + 0.3 * noise(x, y, 1.7, seed + 42)
        if pillar > 1.0:
            return BOULDER
        spoil = noise(x, y, 5.0, seed + 43)
        if spoil > 0.72 and hash3(x, y, seed + 44) % 100 < 60:
            return RUBBLE
        if spoil < 0.12 and hash3(x, y, seed + 45) % 100 < 35:
            return TIMBER if hash3(x, y, seed + 46) % 3 else CRATE
        return None

    stand_in(g, opened, lambda x, y: 0 <= x < W and 0 <= y < H and not solid(g[y][x]), pick)
    for x, y, find in STOPE_FINDS.get(stem, []):
        find_near(g, x, y, find + "@")


# Signs in the stopes (placed on the floor nearest each point).
STOPE_FINDS = {"C": [(62, 72, "?The south stope. The miners left its pillars thick, for the roof here is soft.")]}


FEATURES = {"A": features_18, "B": features_19, "C": features_20, "D": features_21}


# --- Redrawing ---------------------------------------------------------------


def near_floor(g, x, y, r):
    for dy in range(-r, r + 1):
        for dx in range(-r, r + 1):
            nx, ny = x + dx, y + dy
            if 0 <= nx < W and 0 <= ny < H and not solid(g[ny][nx]):
                return True
    return False


def redraw_rock(g, seed):
    damp = [[False] * W for _ in range(H)]
    for y in range(H):
        for x in range(W):
            if g[y][x] in (WATER, SHALLOWS):
                for dy in range(-4, 5):
                    for dx in range(-4, 5):
                        if 0 <= x + dx < W and 0 <= y + dy < H:
                            damp[y + dy][x + dx] = True
    out = [row[:] for row in g]
    for y in range(H):
        for x in range(W):
            if g[y][x] not in "13":
                continue
            if near_floor(g, x, y, 1):
                out[y][x] = BOULDER  # the face: boulders stop thrown waves
            elif damp[y][x] and noise(x, y, 2.0, seed + 7) > 0.45:
                out[y][x] = FUNGUS
            else:
                strata = noise(x, y * 2, 7.0, seed) + 0.25 * noise(x, y, 2.0, seed + 1)
                out[y][x] = CLIFF if strata > 0.72 else BOULDER
    g[:] = out


def line_timber(g, seed):
    """Timber lining along the galleries: runs of logs in the face above a floor."""
    for y in range(1, H - 1):
        run = []
        for x in range(W):
            ok = g[y][x] == BOULDER and not solid(g[y + 1][x]) and solid(g[y - 1][x])
            if ok:
                run.append(x)
                continue
            _line_run(g, y, run, seed)
            run = []
        _line_run(g, y, run, seed)


def _line_run(g, y, run, seed):
    # Every other stretch of ten along a long face is lined.
    for x in run:
        if len(run) >= 10 and (x // 10 + hash3(y, 0, seed)) % 3 == 0:
            g[y][x] = TIMBER


def worn_patches(g, seed):
    """Where the floor is worn smooth or lies in drifts of dust: the noise is
    averaged over each cell's neighbours first, so the patches have rounded,
    lobed outlines, and patches too small to read as one are dropped."""
    def wear(x, y):
        u, v = 0.8 * x + 0.6 * y, 0.8 * y - 0.6 * x + 60
        return 0.7 * noise(u, v, 6.0, seed + 4) + 0.3 * noise(v, u, 2.6, seed + 5)

    raw = {(x, y): wear(x, y) for y in range(H) for x in range(W)}
    kind = {}
    for y in range(1, H - 1):
        for x in range(1, W - 1):
            w = sum(raw[(x + dx, y + dy)] * (2 if dx == dy == 0 else 1) for dx in (-1, 0, 1) for dy in (-1, 0, 1)) / 10
            if w > 0.64:
                kind[(x, y)] = WORN
            elif w < 0.26:
                kind[(x, y)] = DUST
    # Drop the crumbs: pieces of fewer than eight cells.
    seen = set()
    for start, k in list(kind.items()):
        if start in seen:
            continue
        piece, todo = [start], [start]
        seen.add(start)
        while todo:
            cx, cy = todo.pop()
            for n in ((cx + 1, cy), (cx - 1, cy), (cx, cy + 1), (cx, cy - 1)):
                if n not in seen and kind.get(n) == k:
                    seen.add(n)
                    piece.append(n)
                    todo.append(n)
        if len(piece) < 8:
            for c in piece:
                del kind[c]
    return kind


def decorate_floors(g, seed):
    patches = worn_patches(g, seed)
    out = [row[:] for row in g]
    for y in range(1, H - 1):
        for x in range(1, W - 1):
            c = g[y][x]
            if c == "9":  # the old track
                horizontal = g[y][x - 1] == "9" or g[y][x + 1] == "9"
                out[y][x] = RAIL_EW if horizontal else RAIL_NS
                continue
            if c in "47":  # the old scattered tufts and stones: pebbles in heaps only
                c = out[y][x] = FLOOR
            if c not in "06.":
                continue
            faces = [solid(g[y + dy][x + dx]) for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1))]
            if any(faces):
                h = hash3(x, y, seed) % 100
                if h < 5 and noise(x, y, 6.0, seed + 3) > 0.5:
                    out[y][x] = ORE
                elif (x * 7 + y * 3) % 23 == 0:
                    out[y][x] = LAMP
                elif h < 12:
                    out[y][x] = PEBBLES
                continue
            # (Turned coordinates, so that the patches do not line up with the galleries.)
            if (x, y) in patches:
                out[y][x] = patches[(x, y)]
    g[:] = out


def timber_sets(g):
    """Timber sets across the narrow shafts, one every seven rows."""
    for y in range(3, H - 3, 7):
        x = 0
        while x < W:
            if not solid(g[y][x]) and g[y][x] in (FLOOR, WORN, DUST, PEBBLES, "6"):
                x1 = x
                while x1 < W and not solid(g[y][x1]):
                    x1 += 1
                width = x1 - x
                walled = all(solid(g[y - 1][k]) == False and solid(g[y + 1][k]) == False for k in range(x, x1))
                if width <= 3 and walled and solid(g[y][x - 1]) and solid(g[y][x1 % W]):
                    for k in range(x, x1):
                        if g[y][k] in (FLOOR, WORN, DUST, PEBBLES, "6"):
                            g[y][k] = TIMBER_SET
                x = x1
            x += 1


def build(stem, index):
    g = read_map(os.path.join(HERE, "mines_base", "walls%s.base" % stem))
    seed = 180 + index
    base = [row[:] for row in g]
    FEATURES[stem](g)
    stopes(stem, g, seed)
    check_joins(stem, base, g)
    redraw_rock(g, seed)
    line_timber(g, seed)
    decorate_floors(g, seed)
    ore_seams(g, ORE_FACES[stem], seed)
    timber_sets(g)
    write_map(os.path.join(ROOT, "data", "walls%s.tvm" % stem), g)


def main():
    for index, stem in enumerate(STEMS):
        build(stem, index)


if __name__ == "__main__":
    main()
