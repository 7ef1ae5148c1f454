#!/usr/bin/env python3
"""Builds the Initializa Plains: data/null3A.tvm (map 0) and data/null3B.tvm (map 1).

Run from the repository root:  python3 tools/world/maps/plains.py
It rewrites both map files (deterministically, CR LF line ends) and prints a short
report: the largest one-character share of each map and any screen-sized block that
has ground to walk but nothing to find. Python 3 standard library only.

What the game's tables fix, and this script keeps:
  map 0  the start (10, 80); ride A over the river on row 87 (path columns 55-66,
         landings on the jetties at (54, 87) and (67, 87)); the stone thrower at
         (61, 79) on its island, throwing west along row 79; the top edge open at
         columns 86-92 only, into map 1.
  map 1  the bottom edge open at columns 86-92; the portal (60, 20) to the Jusk
         Hills; the hedge maze (copied cell for cell from the old map, with SFlag 1
         at (26, 58)); the Autumn Flag at (106, 16).
The plains' own decoration characters (pictures in tools/art/plains.cpp) are the
river banks (codes 4, 5, 6, 7, 8, 11, 12, 14), wheat (15), tilled soil (16), the
farmyard's flagstones (17), wildflowers ("~") and the old tower's mossy paving (127).
"""

import math
import os
import sys

W, H = 120, 90
ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", ".."))

BANK = {"N": "\x04", "S": "\x05", "W": "\x06", "E": "\x07",
        "NW": "\x08", "NE": "\x0b", "SW": "\x0c", "SE": "\x0e"}
WHEAT, TILLED, YARD, FLOWERS, PAVING = "\x0f", "\x10", "\x11", "~", "\x7f"
TREE, BUSH, BOULDER, WATER, CLIFF, LOGS = '"', "#", "1", "2", "3", ","
SOLID = set('1235+,()*PRT/vwxy?"#_`')
# Ground that may be dressed as a river bank or textured.
MEADOW = set("046~7")


def hash01(x, y, salt):
    """A fixed integer hash in [0, 1): the same on every machine and run."""
    h = (x * 374761393 + y * 668265263 + salt * 2147483647) & 0xFFFFFFFF
    h = ((h ^ (h >> 13)) * 1274126177) & 0xFFFFFFFF
    h ^= h >> 16
    return h / 4294967296.0


def noise(x, y, scale, salt):
    """Smooth value noise: blobs about `scale` cells across."""
    fx, fy = x / scale, y / scale
    x0, y0 = int(math.floor(fx)), int(math.floor(fy))
    tx, ty = fx - x0, fy - y0
    tx, ty = tx * tx * (3 - 2 * tx), ty * ty * (3 - 2 * ty)
    a = hash01(x0, y0, salt) + (hash01(x0 + 1, y0, salt) - hash01(x0, y0, salt)) * tx
    b = hash01(x0, y0 + 1, salt) + (hash01(x0 + 1, y0 + 1, salt) - hash01(x0, y0 + 1, salt)) * tx
    return a + (b - a) * ty


def smooth_curve(points, y):
    """Cosine interpolation through (y, value) control points."""
    for (y0, v0), (y1, v1) in zip(points, points[1:]):
        if y0 <= y <= y1:
            t = (y - y0) / (y1 - y0)
            t = (1 - math.cos(t * math.pi)) / 2
            return v0 + (v1 - v0) * t
    return points[-1][1]


# Wall cells by the sides their walls stand on.
WALLS = {"N": "A", "S": "C", "W": "B", "E": "D", "NW": "E", "NE": "F", "SW": "I", "SE": "J",
         "WE": "H", "NS": "G", "NWE": "K", "NSW": "L", "SWE": "M", "NSE": "N"}


class Map:
    def __init__(self, number):
        self.number = number
        self.cells = [["0"] * W for _ in range(H)]
        self.fixed = set()  # cells later passes must not dress

    def get(self, x, y):
        return self.cells[y][x] if 0 <= x < W and 0 <= y < H else CLIFF

    def put(self, x, y, text, fix=False):
        if 0 <= x < W and 0 <= y < H:
            self.cells[y][x] = text
            if fix:
                self.fixed.add((x, y))

    def rect(self, x0, y0, x1, y1, text, fix=False):
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                self.put(x, y, text, fix)

    def blob(self, cx, cy, rx, ry, text, salt, rough=0.35, only=None):
        """A ragged ellipse: groves, ponds, patches of flowers."""
        for y in range(int(cy - ry - 3), int(cy + ry + 4)):
            for x in range(int(cx - rx - 3), int(cx + rx + 4)):
                d = ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2
                if d < 1 + rough * (noise(x, y, 3, salt) - 0.5) * 2:
                    if only is None or self.get(x, y) in only:
                        if (x, y) not in self.fixed:
                            self.put(x, y, text)

    def path(self, points, text=".", width=1):
        """A track through the given corners, straight runs between them."""
        for (x0, y0), (x1, y1) in zip(points, points[1:]):
            steps = max(abs(x1 - x0), abs(y1 - y0))
            for k in range(steps + 1):
                x = round(x0 + (x1 - x0) * k / steps)
                y = round(y0 + (y1 - y0) * k / steps)
                for dx in range(width):
                    for dy in range(width):
                        if (x + dx, y + dy) not in self.fixed:
                            self.put(x + dx, y + dy, text)

    def house(self, x0, y0, x1, y1, door, floor="=", upper=True, wings=()):
        """A building of wall cells: walls on the outer sides, a gap for the door.
        Each wing is another (x0, y0, x1, y1) joined on, so a house can be an L or a T."""
        cells = set()
        for (a0, b0, a1, b1) in [(x0, y0, x1, y1)] + list(wings):
            cells |= {(x, y) for x in range(a0, a1 + 1) for y in range(b0, b1 + 1)}
        for (x, y) in sorted(cells):
            # A cell's walls are its sides that face out of the building.
            sides = "".join(k for k, (dx, dy) in zip("NSWE", ((0, -1), (0, 1), (-1, 0), (1, 0)))
                            if (x + dx, y + dy) not in cells)
            c = WALLS[sides] if sides else floor
            self.put(x, y, c if upper else c.lower() if sides else c, fix=True)
        for (x, y) in door:
            self.put(x, y, floor, fix=True)

    def sign(self, x, y, text):
        self.put(x, y, "?" + text + "@", fix=True)

    def pickup(self, x, y, what):
        self.put(x, y, "!" + what + "@", fix=True)

    def write(self, name):
        rows = ["".join(row) for row in self.cells]
        data = "".join(r + "\r\n" for r in rows).encode("latin-1")
        with open(os.path.join(ROOT, "data", name), "wb") as f:
            f.write(data)


def border_forest(m, openings, salt):
    """A ragged belt of trees, bushes and rocks round the map; `openings` stay clear."""
    for y in range(H):
        for x in range(W):
            edge = min(x, y, W - 1 - x, H - 1 - y)
            depth = 2 + 5 * noise(x, y, 7, salt)
            if edge < depth and (x, y) not in openings:
                kind = noise(x, y, 5, salt + 1)
                if kind < 0.28:
                    c = BUSH
                elif kind > 0.8:
                    c = BOULDER if hash01(x, y, salt + 2) < 0.5 else CLIFF
                else:
                    c = TREE
                m.put(x, y, c)


def texture_meadow(m, salt):
    """Patches of tufts, blossoms and wildflowers on the grass, in shapes not speckle."""
    for y in range(H):
        for x in range(W):
            if m.get(x, y) != "0" or (x, y) in m.fixed:
                continue
            if noise(x, y, 6, salt) > 0.7:
                m.put(x, y, "4" if hash01(x, y, salt) < 0.7 else "0")
            elif noise(x, y, 5, salt + 3) > 0.74:
                m.put(x, y, FLOWERS if hash01(x, y, salt + 4) < 0.8 else "6")


def grove(m, cx, cy, rx, ry, salt):
    """Trees with a fringe of bushes: a main clump with a lobe or two grown out of it,
    so that no two groves share an outline."""
    parts = [(cx, cy, rx, ry)]
    for k in range(1 + int(2.99 * hash01(cx, cy, salt + 5))):
        a = 2 * math.pi * hash01(k, cx, salt + 6)
        r = 0.45 + 0.35 * hash01(k, cy, salt + 7)
        parts.append((cx + math.cos(a) * rx * 0.95, cy + math.sin(a) * ry * 0.95, max(1.0, rx * r), max(1.0, ry * r)))
    for k, (x, y, a, b) in enumerate(parts):
        fringe = 0.5 + 1.3 * hash01(k, salt, 8)
        m.blob(x, y, a + fringe, b + fringe, BUSH, salt + 10 * k, rough=0.5, only=MEADOW)
    for k, (x, y, a, b) in enumerate(parts):
        m.blob(x, y, a, b, TREE, salt + 10 * k + 1, rough=0.5, only=MEADOW | {BUSH})


def copses(m, centres, salt):
    """Small stands of trees and bushes, a lone tree or two beside each."""
    for k, (cx, cy) in enumerate(centres):
        r = 1 + 1.5 * hash01(cx, cy, salt)
        grove(m, cx, cy, r, r * (0.7 + hash01(cy, cx, salt) * 0.6), salt + k)
        for j in range(2):
            tx = cx + int(6 * hash01(k, j, salt + 1)) - 3 + (4 if j else -4)
            ty = cy + int(6 * hash01(j, k, salt + 2)) - 3
            if m.get(tx, ty) in MEADOW and (tx, ty) not in m.fixed:
                m.put(tx, ty, TREE if j else BUSH)


def field(m, x0, y0, x1, y1, crops):
    """Fields in rows: the crops alternate row by row."""
    for y in range(y0, y1 + 1):
        for x in range(x0, x1 + 1):
            if (x, y) not in m.fixed:
                m.put(x, y, crops[(y - y0) % len(crops)])


def dress_banks(m):
    """Meadow cells beside water become banks, drawn with the water's side."""
    for y in range(1, H - 1):
        for x in range(1, W - 1):
            if m.get(x, y) not in MEADOW or (x, y) in m.fixed:
                continue
            n, s = m.get(x, y - 1) == WATER, m.get(x, y + 1) == WATER
            w, e = m.get(x - 1, y) == WATER, m.get(x + 1, y) == WATER
            key = ("N" if n else "S" if s else "") + ("W" if w else "E" if e else "")
            if key:
                m.put(x, y, BANK[key])


def close_edges(m, openings):
    """Every edge cell is solid except the openings, which stay walkable two cells deep."""
    for y in range(H):
        for x in range(W):
            if x in (0, W - 1) or y in (0, H - 1):
                if (x, y) not in openings and m.get(x, y)[0] not in SOLID:
                    m.put(x, y, TREE)


# ---------------------------------------------------------------- map 0

def build_map0():
    m = Map(0)
    top_gap = {(x, y) for x in range(86, 93) for y in range(0, 3)}
    border_forest(m, top_gap, 10)
    # A rocky rise in the north-west, under the old watchtower.
    m.blob(9, 7, 8, 6, CLIFF, 11, only=MEADOW)
    m.blob(27, 5, 7, 3, BOULDER, 12, only=MEADOW)
    texture_meadow(m, 13)

    # The river, top to bottom; rocks close it where it meets the map's edges.
    centre = [(0, 59), (14, 63), (30, 57), (46, 62), (62, 58), (79, 61), (87, 60.5), (89, 60.5)]
    half = [(0, 6.5), (20, 7.5), (40, 6.5), (60, 7), (70, 9.5), (79, 10.5), (84, 9), (86, 6.5), (89, 6.5)]
    for y in range(H):
        c, w = smooth_curve(centre, y), smooth_curve(half, y)
        for x in range(W):
            if abs(x + 0.5 - c - 0.5) < w + 0.6 * (noise(x, y, 4, 14) - 0.5):
                m.put(x, y, WATER)
    # Stones stand in the river here and there, well clear of the thrower's row and
    # the ferry, so that no stretch of it is the same as another.
    for (x, y) in [(58, 5), (60, 6), (56, 24), (57, 31), (60, 45), (59, 46), (57, 58), (62, 68)]:
        if all(m.get(x + dx, y + dy) == WATER for dx in (-2, 0, 2) for dy in (-2, 0, 2)):
            m.put(x, y, BOULDER, fix=True)
    # The ferry pool: wide water round the two jetties, the ride's lane on row 87.
    m.blob(60.5, 86.5, 12.5, 3.2, WATER, 15, rough=0.15)
    m.rect(55, 85, 66, 88, WATER, fix=True)
    for x in list(range(50, 55)) + list(range(67, 72)):
        m.put(x, 87, "=", fix=True)
    for x in (49, 72):
        m.put(x, 87, ".", fix=True)
    for y in (0, 89):
        for x in range(40, 82):
            if m.get(x, y) == WATER:
                m.put(x, y, CLIFF, fix=True)
    # The thrower's island, and the cairn that keeps its stones off the west bank.
    m.blob(61, 79, 3.6, 3.0, "0", 16, rough=0.2)
    for (x, y) in [(59, 78), (63, 80), (60, 81)]:
        m.put(x, y, "4")
    m.put(62, 77, BOULDER)
    m.put(61, 79, "0", fix=True)
    # The thrower turns to face the player, so both banks get a cairn on its row.
    west = next(x for x in range(40, 61) if m.get(x, 79) == WATER)
    east = next(x for x in range(80, 61, -1) if m.get(x, 79) == WATER)
    for (x, y) in [(west - 1, 79), (west - 1, 78), (west - 2, 80), (east + 1, 79), (east + 1, 80), (east + 2, 78)]:
        m.put(x, y, BOULDER, fix=True)

    # The farmstead the journey starts from: the house, its yard and the fields.
    m.rect(4, 66, 20, 84, "0")
    m.rect(5, 74, 14, 81, YARD)
    m.house(4, 67, 12, 73, door=[(9, 73), (10, 73)], wings=[(4, 73, 7, 76)])  # the kitchen's lean-to
    m.pickup(6, 69, "20")
    m.put(10, 80, YARD, fix=True)
    m.sign(12, 79, "Welcome to Initializa Plains! Fetch the Jump Boots up north, then take the ferry east.")
    m.house(14, 68, 19, 72, door=[(16, 72), (17, 72)], floor=YARD)  # the barn
    for (x, y) in [(14, 74), (15, 74), (16, 74)]:
        m.put(x, y, LOGS, fix=True)
    field(m, 22, 74, 40, 84, [WHEAT, WHEAT, TILLED])
    m.path([(10, 80), (20, 80)])
    m.path([(20, 82), (21, 85), (44, 85), (48, 87), (49, 87)])
    m.sign(44, 83, "The ferry crosses the river from the jetty. Step on when it lies beside you.")

    # The way north along the west: past the well and the sheepfold to the tower.
    # The way north leaves the yard by the alley between the house and the barn.
    m.path([(13, 74), (13, 66), (14, 60), (12, 50), (12, 40), (16, 30), (18, 19)])
    m.path([(14, 60), (24, 60), (39, 62), (44, 70), (47, 80), (48, 86)])
    # The well at the crossroads.
    m.rect(9, 38, 15, 42, PAVING, fix=True)
    m.rect(11, 39, 13, 41, BOULDER, fix=True)
    m.put(12, 40, WATER, fix=True)

    # The sheepfold with the Jump Boots: a hedge round it, holes along its south side.
    m.rect(19, 44, 37, 57, "0")
    m.rect(20, 45, 36, 55, FLOWERS)
    for x in range(20, 37):
        m.put(x, 45, BUSH, fix=True)
    for y in range(45, 57):
        m.put(20, y, BUSH, fix=True)
        m.put(36, y, BUSH, fix=True)
    for x in range(21, 36):
        m.put(x, 56, ";", fix=True)
    for x in (27, 28, 29):
        m.put(x, 45, "0", fix=True)
    m.rect(22, 47, 34, 54, "0")
    m.pickup(28, 51, "Jump Boots")
    m.sign(25, 47, "With the boots on you jump over a single hole, never two.")
    m.sign(28, 59, "The Jump Boots lie past the holes. Walk round to the gap in the north hedge.")
    m.path([(28, 44), (28, 41), (16, 40)])
    grove(m, 44, 48, 3, 5, 17)
    grove(m, 6, 52, 2, 4, 18)

    # The ruined watchtower on the rise, its stones fallen round it.
    m.rect(13, 9, 25, 20, "0")
    m.house(15, 11, 22, 18, door=[(18, 18), (19, 18)], floor=PAVING)
    for (x, y) in [(17, 11), (18, 11), (22, 14), (22, 15), (15, 16)]:
        m.put(x, y, PAVING, fix=True)
    for (x, y) in [(14, 10), (17, 10), (23, 13), (24, 15), (13, 17), (21, 20), (14, 19)]:
        m.put(x, y, "8", fix=True)
    for (x, y) in [(23, 11), (13, 13), (25, 18)]:
        m.put(x, y, BOULDER, fix=True)
    m.pickup(18, 13, "50")
    m.sign(20, 19, "The old watchtower. From up here the keepers watched the ferry.")

    # The mill on the west bank, its race running down to the river.
    m.rect(38, 8, 51, 22, "0")
    m.house(40, 10, 47, 16, door=[(43, 16), (44, 16)], wings=[(37, 12, 40, 15)])  # the miller's store
    m.pickup(45, 12, "50")
    m.rect(40, 17, 48, 19, YARD, fix=True)
    for x in range(48, 56):
        m.put(x, 14, "=", fix=True)
        m.put(x, 13, WATER, fix=True)
    m.put(48, 13, WATER, fix=True)
    m.sign(42, 20, "The mill. The river is too deep to wade: cross it on the ferry to the south.")
    m.path([(18, 19), (30, 22), (43, 19)])
    m.path([(43, 20), (46, 30), (48, 42), (47, 55), (44, 62)])
    # A fishing pier on the west bank, with a rest on it.
    for x in range(47, 55):
        m.put(x, 44, "=", fix=True)
    m.sign(46, 43, "Fish bite here, but the river runs too deep to swim. Only the ferry crosses.")

    # East bank: from the jetty north along the river to the way out.
    m.path([(72, 87), (78, 84), (84, 76), (86, 64), (84, 50), (88, 36), (89, 20), (89, 0)], width=2)
    m.sign(75, 84, "East bank. Follow the track north to the meadows and the portal.")
    m.path([(84, 76), (100, 72), (104, 77)])
    # The shepherd's cottage and its garden.
    m.house(99, 73, 105, 78, door=[(103, 73), (104, 73)], wings=[(103, 76, 109, 80)])
    m.pickup(106, 77, "50")
    field(m, 92, 80, 112, 84, [TILLED, "0"])
    grove(m, 112, 66, 3, 4, 19)
    # The pond with its little jetty.
    m.blob(104, 46, 8, 5, WATER, 20, rough=0.25)
    for y in range(44, 49):
        m.put(94 + (y - 44) // 3, y, "0")
    for x in range(93, 99):
        m.put(x, 46, "=", fix=True)
    m.pickup(99, 46, "50")
    m.path([(86, 46), (92, 46)])
    grove(m, 75, 30, 2, 4, 21)
    grove(m, 108, 30, 4, 3, 22)
    # The wheat on the east bank, and the signpost at the way north.
    field(m, 96, 8, 112, 18, [WHEAT, WHEAT, TILLED])
    m.path([(90, 22), (104, 22), (106, 25)])
    m.pickup(106, 25, "50")
    m.sign(92, 8, "North: the orchard, the hedge maze and the portal to the Jusk Hills.")
    m.house(80, 4, 85, 8, door=[(85, 6)], floor=YARD)  # the toll hut
    m.put(80, 8, "C", fix=True)
    grove(m, 72, 60, 2, 3, 23)

    copses(m, [(30, 30), (36, 66), (8, 60), (26, 38), (70, 44), (80, 16), (98, 60), (110, 88 - 30),
               (76, 70), (32, 14), (92, 30), (102, 36)], 24)
    dress_banks(m)
    close_edges(m, top_gap)
    for (x, y) in top_gap:
        m.put(x, y, "." if x in (88, 89, 90) else "0")
    return m


# ---------------------------------------------------------------- map 1

def old_maze():
    """The hedge maze of the old map 1, cell for cell (columns 9-43, rows 41-75)."""
    with open(os.path.join(ROOT, "data", "null3B.tvm"), "rb") as f:
        lines = f.read().decode("latin-1").split("\r\n")
    maze = {}
    for y in range(41, 76):
        line, x, i = lines[y], 0, 0
        while i < len(line):
            if line[i] in "?!":
                j = line.index("@", i)
                text, i = line[i:j + 1], j + 1
            else:
                text, i = line[i], i + 1
            if 9 <= x <= 43:
                maze[(x, y)] = text
            x += 1
    return maze


MAZE_FILE = os.path.join(ROOT, "tools", "world", "maps", "plains_maze.txt")


def load_maze():
    """The maze is kept beside this script, so rebuilding never depends on the old map."""
    maze = {}
    with open(MAZE_FILE, encoding="latin-1") as f:
        rows = [r.rstrip("\n") for r in f][1:]  # after the header line
    for dy, row in enumerate(rows):
        x, i = 9, 0
        while i < len(row):
            if row[i] in "?!":
                j = row.index("@", i)
                text, i = row[i:j + 1], j + 1
            else:
                text, i = row[i], i + 1
            maze[(x, 41 + dy)] = text
            x += 1
    return maze


def build_map1():
    m = Map(1)
    bottom_gap = {(x, y) for x in range(86, 93) for y in range(87, 90)}
    border_forest(m, bottom_gap, 30)
    texture_meadow(m, 31)

    # The hedge maze, the plains' set piece.
    for (x, y), text in load_maze().items():
        m.put(x, y, text, fix=True)
    m.rect(5, 38, 47, 40, "0")
    m.path([(24, 76), (24, 82), (46, 82), (60, 82), (86, 82), (89, 86), (89, 89)])
    m.sign(26, 77, "The hedge maze. At its heart lies the first SFlag.")

    # The stone ring of the portal.
    m.rect(51, 11, 69, 29, "0")
    for x in range(55, 66):
        m.put(x, 15, BOULDER, fix=True)
    for y in range(15, 26):
        m.put(55, y, BOULDER, fix=True)
        m.put(65, y, BOULDER, fix=True)
    for x in list(range(55, 59)) + list(range(62, 66)):
        m.put(x, 25, BOULDER, fix=True)
    m.rect(56, 16, 64, 24, PAVING, fix=True)
    m.put(60, 20, " ", fix=True)
    m.rect(59, 25, 61, 25, PAVING, fix=True)
    m.sign(63, 27, "The portal to the Jusk Hills. Take what the plains offer before you step in.")

    # The old orchard in the north-east: fruit trees in rows that follow the slope
    # of the ground, bending as they go, with gaps where old trees have fallen.
    for y in range(6, 44):
        for x in range(76, 114):
            if m.get(x, y) == "0" and noise(x, y, 4, 32) > 0.62:
                m.put(x, y, "7")
    # The rows run along the slope, falling to the south-east and swinging round with
    # it; the planters spaced them by eye, and old gaps run across several rows.
    y_row = 4.0
    for row in range(11):
        y_row += 3.2 + 1.6 * hash01(row, 0, 38)
        x = 74.0 + 3 * hash01(row, 1, 38)
        while x < 114:
            t = (x - 74) / 40.0
            bend = 3.2 * math.sin(t * 3.0 + 0.4) + 1.2 * math.sin(t * 7.0 + row * 0.7) + 4.5 * t
            tx, ty = round(x), round(y_row + bend)
            if 6 <= ty < 44 and tx < 114 and noise(tx, ty, 6, 37) > 0.3:
                m.put(tx, ty, TREE)
            x += 2.6 + 2.0 * hash01(round(x), row, 39)
    # A few old trees from an earlier planting stand out of line.
    for k in range(9):
        tx, ty = 78 + int(34 * hash01(k, 2, 40)), 8 + int(34 * hash01(k, 3, 40))
        if all(m.get(tx + dx, ty + dy) != TREE for dx in (-1, 0, 1) for dy in (-1, 0, 1)):
            m.put(tx, ty, TREE)
    m.rect(104, 14, 108, 17, "0")
    m.put(106, 14, TREE, fix=True)
    m.pickup(106, 16, "Autumn Flag")
    # The track to the orchard runs through the hut, in at the south door, out at the north.
    m.house(96, 45, 104, 50, door=[(100, 45), (101, 45), (100, 50), (101, 50)])
    m.pickup(98, 48, "50")
    m.sign(102, 52, "The old orchard. Its keeper left the Autumn Flag under the last tree, far north.")
    # The keepers' track winds between the rows; a fork leads to the last tree.
    m.path([(89, 82), (89, 60), (94, 54), (100, 53), (100, 44), (96, 40), (92, 33), (93, 27), (96, 21),
            (95, 14), (94, 8)])
    m.path([(95, 24), (99, 22), (103, 19), (106, 18)])

    # The fishers' pond in the north-west, with a broken plank on its jetty.
    m.blob(21, 15, 10, 7, WATER, 33, rough=0.2)
    for x in range(10, 19):
        m.put(x, 15, "=", fix=True)
    m.put(16, 15, ";", fix=True)
    m.pickup(19, 15, "50")
    m.sign(9, 13, "A broken plank! With the Jump Boots a single hole is one hop.")
    m.path([(9, 16), (8, 30), (20, 36), (44, 36), (52, 30), (58, 27), (60, 26)])
    grove(m, 36, 27, 3, 3, 34)
    grove(m, 42, 8, 4, 3, 35)

    # The hamlet on the green, with its well.
    m.rect(46, 32, 78, 58, "0")
    # Three houses of their own: an L round a corner, a long low house with its shed,
    # and a cottage with a wing at the back.
    m.house(48, 34, 55, 38, door=[(51, 38), (52, 38)], wings=[(48, 34, 51, 42)])
    m.house(67, 35, 77, 38, door=[(71, 38), (72, 38)], floor=YARD)
    m.house(74, 40, 77, 42, door=[(74, 41)])
    m.house(49, 51, 56, 55, door=[(52, 51), (53, 51)], wings=[(47, 53, 51, 57)])
    m.pickup(50, 54, "50")
    m.rect(58, 42, 66, 48, YARD, fix=True)
    m.rect(61, 44, 63, 46, BOULDER, fix=True)
    m.put(62, 45, WATER, fix=True)
    m.sign(60, 49, "Initializa hamlet. The portal lies north, the orchard east, the maze west.")
    m.path([(60, 26), (60, 30), (62, 41)])
    m.path([(62, 49), (62, 60), (70, 64), (86, 64), (89, 64)])
    m.path([(44, 36), (44, 46), (57, 45)])
    m.path([(67, 45), (80, 44), (94, 40)])
    grove(m, 72, 53, 3, 2, 36)

    # The fields in the south with the scarecrow's barn.
    field(m, 48, 66, 80, 78, [WHEAT, WHEAT, TILLED, TILLED])
    m.house(66, 68, 73, 73, door=[(69, 73), (70, 73)], floor=YARD)
    m.pickup(71, 70, "50")
    m.path([(69, 74), (69, 82)])
    m.sign(58, 80, "The hamlet's fields. The barn keeps a little something for the harvest.")

    # The way in from the south, and its sign.
    m.sign(92, 84, "Initializa Plains, north. The portal stands in a ring of stones to the north-west.")
    grove(m, 108, 70, 4, 5, 37)
    grove(m, 82, 74, 2, 3, 38)
    m.blob(106, 58, 4, 3, FLOWERS, 39, only=MEADOW)
    m.house(104, 77, 110, 81, door=[(107, 77)], floor=PAVING, upper=False)  # the wayside shrine
    m.pickup(107, 79, "20")
    grove(m, 40, 60, 2, 5, 40)

    copses(m, [(30, 4 + 28), (50, 6), (70, 8), (82, 52), (112, 50), (44, 88 - 10), (6, 80), (100, 64),
               (76, 28), (30, 84 - 2)], 41)
    dress_banks(m)
    close_edges(m, bottom_gap)
    for (x, y) in bottom_gap:
        m.put(x, y, "." if x in (88, 89, 90) else "0")
    return m


# ---------------------------------------------------------------- report

# The game's step rule (src/rules/world/tile_alphabet.h): cells refused when entered moving
# left, up, right, down, and cells that cannot be left that way.
ENTRY = ['1235DFHJKMNdfhjkmnt+,()*PRT/vwxy?"#_`', '1235CGIJLMNcgijlmnu+,()*PRT/vwxy?"#_`',
         '1235BEHIKLMbehiklmr+,()*PRT/vwxy?"#_`', '123AEFGKLNaefgklns+,()*PRT/vwxy?"#_`']
EXIT = ["BEHIKLMbehiklm", "AEFGKLNaefgkln", "DFHJKMNdfhjkmn", "CGIJLMNcgijlmn"]
STEPS = [(-1, 0), (0, -1), (1, 0), (0, 1)]


def reachable(m, start):
    """Cells a player without gear walks to from start, never over a hole or an edge."""
    seen, todo = {start}, [start]
    while todo:
        x, y = todo.pop()
        for d, (dx, dy) in enumerate(STEPS):
            nx, ny = x + dx, y + dy
            if not (0 < nx < W - 1 and 0 < ny < H - 1) or (nx, ny) in seen:
                continue
            here, there = m.cells[y][x], m.cells[ny][nx]
            if (len(here) == 1 and here in EXIT[d]) or there[0] in ENTRY[d] or there[0] in ";{|}":
                continue
            seen.add((nx, ny))
            todo.append((nx, ny))
    return seen


def check_ways(maps):
    """The journey's promises: what must be reachable, and what only the ferry reaches."""
    west = reachable(maps[0], (10, 80))
    east = reachable(maps[0], (67, 87))
    north = reachable(maps[1], (89, 87))
    musts = [(west, (28, 52), "the sheepfold"), (west, (54, 87), "the west jetty"),
             (east, (88, 1), "map 0's way north"), (north, (106, 16), "the Autumn Flag"),
             (north, (26, 58), "SFlag 1"), (north, (60, 21), "the portal")]
    for ways, cell, what in musts:
        if cell not in ways:
            sys.exit("plains.py: %s at %s cannot be reached" % (what, cell))
    if (67, 87) in west:
        sys.exit("plains.py: the east bank can be reached without the ferry")

def report(m):
    counts = {}
    for row in m.cells:
        for text in row:
            counts[text[0]] = counts.get(text[0], 0) + 1
    top = max(counts, key=counts.get)
    share = counts[top] / (W * H)
    empty = []
    for by in range(3):
        for bx in range(3):
            cells = [m.cells[y][x] for y in range(by * 30, by * 30 + 30) for x in range(bx * 40, bx * 40 + 40)]
            walk = sum(1 for c in cells if c[0] not in SOLID or c[0] == "?")
            poi = sum(1 for c in cells if c[0] in "?!; " or c[0] in "<>")
            if walk >= 0.15 * len(cells) and poi == 0:
                empty.append((bx, by))
    print("map %d: largest share %r %.1f %%, empty blocks %s" % (m.number, top, 100 * share, empty or "none"))


def main():
    if len(sys.argv) > 1 and sys.argv[1] == "--save-maze":
        with open(MAZE_FILE, "w", encoding="latin-1") as f:
            f.write("# The hedge maze of map 1, columns 9-43 and rows 41-75 (read by plains.py).\n")
            maze = old_maze()
            for y in range(41, 76):
                f.write("".join(maze[(x, y)] for x in range(9, 44)) + "\n")
        return
    maps = [build_map0(), build_map1()]
    check_ways(maps)
    maps[0].write("null3A.tvm")
    maps[1].write("null3B.tvm")
    for m in maps:
        report(m)


if __name__ == "__main__":
    main()
