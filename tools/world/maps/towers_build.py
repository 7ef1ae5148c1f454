"""The towers' building kit: a floor cut into rooms by walls on the cells' sides (the
wall letters), the rooms furnished by their kind, the floors laid. towers.py says what
each storey is built of."""
from maplib import mix, noise

COLS, ROWS = 120, 90

# Floors (plain cells; pictures in tools/art/warm_lands.cpp and tools/art/towers.cpp).
FLAGS, TERRACOTTA, MOSAIC, WALL_BASE, DRIFTED, CRACKED_FLAGS, CHEQUER, DRIFT = (
    "\x0e", "\x0f", "\x10", "\x11", "\x15", "\x16", "\x1a", "\x7f")
CARPET, GRAVEL, GRASS = "&", "~", "\x0b"
# Furniture: solid but for rubble and planks.
PILLAR, CRATES, URN, PALM, SHRUB, RUBBLE, PLANKS, WATER = "3", ",", "1", '"', "#", "8", "=", "2"
SOLID = {PILLAR, CRATES, URN, PALM, SHRUB, WATER}

TOP, LEFT, BOTTOM, RIGHT = 1, 2, 4, 8
LETTER = {TOP: "A", LEFT: "B", BOTTOM: "C", RIGHT: "D", TOP | LEFT: "E", TOP | RIGHT: "F",
          TOP | BOTTOM: "G", LEFT | RIGHT: "H", LEFT | BOTTOM: "I", RIGHT | BOTTOM: "J",
          TOP | LEFT | RIGHT: "K", TOP | LEFT | BOTTOM: "L", LEFT | RIGHT | BOTTOM: "M",
          TOP | RIGHT | BOTTOM: "N"}
TOWARD = {TOP: (0, -1), LEFT: (-1, 0), BOTTOM: (0, 1), RIGHT: (1, 0)}
FACING = {TOP: BOTTOM, BOTTOM: TOP, LEFT: RIGHT, RIGHT: LEFT}
# Cells with a rule of their own, kept clear of walls and furniture two cells round.
FIXED = set("<> !?\x13o;5")
# The worn look of each floor.
WORN = {FLAGS: CRACKED_FLAGS, TERRACOTTA: DRIFTED, MOSAIC: DRIFTED, DRIFTED: DRIFT}
# Rooms floored otherwise than the storey's halls take the other of these two quiet
# floors; a bold floor (the chequer) is for one hall only.
FLOOR_CYCLE = [FLAGS, TERRACOTTA]
ALTAR = "`"


def inside(x, y):
    return 0 <= x < COLS and 0 <= y < ROWS


def box(x0, x1, y0, y1):
    return ((x, y) for y in range(y0, y1 + 1) for x in range(x0, x1 + 1))


class Floor:
    def __init__(self, grid, keep_open, landings):
        """grid: the layout; keep_open: boxes ((x0, x1), (y0, y1)) to leave as they are
        with a cell round them (paths, openings); landings: cells where a fall from the
        floor above comes down, kept free of furniture."""
        self.grid = grid
        self.ground = [[c == "." for c in row] for row in grid]
        self.sides = [[0] * COLS for _ in range(ROWS)]
        self.rail = [[False] * COLS for _ in range(ROWS)]
        self.floor = [[None] * COLS for _ in range(ROWS)]
        self.free = [row[:] for row in self.ground]
        for y in range(ROWS):
            for x in range(COLS):
                c = grid[y][x]
                if c[0] in FIXED or c == "1":
                    reach = 1 if c == "1" else 2
                    self.block(x - reach, x + reach, y - reach, y + reach)
        for (x0, x1), (y0, y1) in keep_open:
            self.block(x0 - 1, x1 + 1, y0 - 1, y1 + 1)
        self.furnishable = [row[:] for row in self.free]
        for x, y in landings:
            self.furnishable[y][x] = False

    def block(self, x0, x1, y0, y1):
        for x, y in box(max(0, x0), min(COLS - 1, x1), max(0, y0), min(ROWS - 1, y1)):
            self.free[y][x] = False

    # --- walls -------------------------------------------------------------------
    def may_wall(self, x, y, side):
        dx, dy = TOWARD[side]
        return (inside(x, y) and inside(x + dx, y + dy) and self.free[y][x] and self.ground[y + dy][x + dx]
                and (self.sides[y][x] | side) in LETTER and self.floor[y][x] not in SOLID)

    def wall(self, x, y, side, rail=False):
        """A thick wall between (x, y) and its neighbour on that side: a band on both
        cells where they may carry one, else on the one that may."""
        dx, dy = TOWARD[side]
        placed = False
        for cx, cy, s in ((x, y, side), (x + dx, y + dy, FACING[side])):
            if self.may_wall(cx, cy, s):
                self.sides[cy][cx] |= s
                self.rail[cy][cx] = self.rail[cy][cx] or rail
                placed = True
        return placed

    def line(self, cells, side, seed, rail=False, door_every=26):
        """A wall along cells, each walled on `side`, with a doorway in every stretch
        (the stretches lie between the cells that must stay open)."""
        dx, dy = TOWARD[side]
        runs, run = [], []
        for x, y in cells:
            if self.ground[y][x] and self.ground[y + dy][x + dx] and (self.free[y][x] or
                                                                      self.free[y + dy][x + dx]):
                run.append((x, y))
            else:
                if run:
                    runs.append(run)
                run = []
        if run:
            runs.append(run)
        for run in runs:
            n = len(run)
            if n < 5:
                continue  # a stub between fixed cells would only be a bump
            # A doorway only where no wall (a stairwell's, say) already bars the way.
            open_at = [i for i, (x, y) in enumerate(run)
                       if not self.sides[y][x] & side and not self.sides[y + dy][x + dx] & FACING[side]]
            doors = set()
            count = 1 + n // door_every
            width = 2 if n < 30 else 3
            for k in range(count):
                lo, hi = n * k // count, n * (k + 1) // count
                at = lo + 1 + mix(seed, k, n) % max(1, hi - lo - width - 1)
                if at not in open_at:
                    choices = [i for i in open_at if lo <= i < hi] or open_at
                    if not choices:
                        break
                    at = min(choices, key=lambda i: abs(i - at))
                doors.update(range(at, min(n, at + width)))
            for i, (x, y) in enumerate(run):
                if i not in doors:
                    self.wall(x, y, side, rail)

    def split(self, x0, x1, y0, y1, seed, leaves, depth=0, rail=False, least=420):
        """Cuts the box into rooms: the longer way across, where the wall crosses the
        fewest cells that must stay open."""
        w, h = x1 - x0 + 1, y1 - y0 + 1
        size = w * h
        stop = depth >= 2 and (size < least or (size < 3 * least and mix(seed, depth, x0, y0) % 3 == 0))
        if (w < 24 and h < 18) or stop or depth > 5:
            leaves.append((x0, x1, y0, y1))
            return
        vertical = w * 3 > h * 4 if (w >= 24 and h >= 18) else w >= 24
        lo, hi = (x0 + 9, x1 - 10) if vertical else (y0 + 7, y1 - 8)
        best, best_cost = lo, None
        for k in range(10):
            at = lo + mix(seed, depth, k, x0 + y0) % max(1, hi - lo + 1)
            cells = [(at, y) for y in range(y0, y1 + 1)] if vertical else [(x, at) for x in range(x0, x1 + 1)]
            cost = 4 * sum(1 for x, y in cells if not self.free[y][x]) + abs(at - (lo + hi) // 2)
            if best_cost is None or cost < best_cost:
                best, best_cost = at, cost
        at = best
        if vertical:
            self.line([(at, y) for y in range(y0, y1 + 1)], RIGHT, mix(seed, at, 1), rail)
            self.split(x0, at, y0, y1, mix(seed, 2), leaves, depth + 1, rail, least)
            self.split(at + 1, x1, y0, y1, mix(seed, 3), leaves, depth + 1, rail, least)
        else:
            self.line([(x, at) for x in range(x0, x1 + 1)], BOTTOM, mix(seed, at, 4), rail)
            self.split(x0, x1, y0, at, mix(seed, 5), leaves, depth + 1, rail, least)
            self.split(x0, x1, at + 1, y1, mix(seed, 6), leaves, depth + 1, rail, least)

    def face_outer_walls(self):
        """Dressed stone on the inner face of the outer walls."""
        for y in range(ROWS):
            for x in range(COLS):
                if self.free[y][x] and self.floor[y][x] not in SOLID:
                    for side, (dx, dy) in TOWARD.items():
                        if inside(x + dx, y + dy) and self.grid[y + dy][x + dx] == "3" and \
                                (self.sides[y][x] | side) in LETTER:
                            self.sides[y][x] |= side

    def balustrade(self):
        """A rail along the shafts' rims, but where a ride or a way comes to them."""
        for y in range(ROWS):
            for x in range(COLS):
                if not self.free[y][x]:
                    continue
                for side, (dx, dy) in TOWARD.items():
                    if inside(x + dx, y + dy) and self.grid[y + dy][x + dx] in ("{", "}") and \
                            (self.sides[y][x] | side) in LETTER:
                        self.sides[y][x] |= side
                        self.rail[y][x] = True

    def stairwell(self, x, y, floor):
        """A balustrade round the stairs three cells out, open towards the middle of the
        floor, on a floor of its own. Call it before the floor is cut into rooms."""
        toward = LEFT if x > COLS // 2 else RIGHT
        for cx, cy in box(x - 2, x + 2, y - 2, y + 2):
            if inside(cx, cy) and self.ground[cy][cx]:
                self.floor[cy][cx] = floor
        for cx, cy in box(x - 3, x + 3, y - 3, y + 3):
            if not inside(cx, cy) or max(abs(cx - x), abs(cy - y)) != 3:
                continue
            sides = []
            if cy == y - 3:
                sides.append(TOP)
            if cy == y + 3:
                sides.append(BOTTOM)
            if cx == x - 3:
                sides.append(LEFT)
            if cx == x + 3:
                sides.append(RIGHT)
            for side in sides:
                if side == toward or (side in (TOP, BOTTOM) and abs(cx - x) <= 1 and toward in (TOP, BOTTOM)):
                    continue
                if self.may_wall(cx, cy, side):
                    self.sides[cy][cx] |= side
                    self.rail[cy][cx] = True
        # A cell of way round it that no other wall or furniture takes.
        self.block(x - 4, x + 4, y - 4, y + 4)
        for cx, cy in box(max(0, x - 4), min(COLS - 1, x + 4), max(0, y - 4), min(ROWS - 1, y + 4)):
            self.furnishable[cy][cx] = False

    # --- furniture -----------------------------------------------------------------
    def put(self, x, y, c):
        """A piece of furniture, where it blocks no way and no landing."""
        if inside(x, y) and self.furnishable[y][x] and self.sides[y][x] == 0 and self.floor[y][x] is None:
            self.floor[y][x] = c

    def lay(self, x, y, c):
        """A floor of its own for the cell, where no wall or furniture stands."""
        if inside(x, y) and self.ground[y][x] and self.floor[y][x] is None and self.sides[y][x] == 0:
            self.floor[y][x] = c

    def furnish(self, leaf, kind, seed):
        x0, x1, y0, y1 = leaf
        w, h = x1 - x0 + 1, y1 - y0 + 1
        cx, cy = (x0 + x1) // 2, (y0 + y1) // 2
        if kind == "hall":
            self.hall(leaf, seed)
        elif kind == "store":
            # Stacks of crates of their own sizes in the corners and one or two against
            # the side walls, jars in a row along the back, a clear aisle down the middle.
            corners = ((x0 + 1, y0 + 1, 1, 1), (x1 - 1, y0 + 1, -1, 1), (x0 + 1, y1 - 1, 1, -1),
                       (x1 - 1, y1 - 1, -1, -1))
            for k, (sx, sy, ux, uy) in enumerate(corners):
                if mix(seed, k, 3) % 5 == 0:
                    continue  # a corner left clear
                sw, sh = 2 + mix(seed, k, 1) % 3, 2 + mix(seed, k, 2) % 2
                for i in range(sw):
                    for j in range(sh):
                        # The stack is stepped, not a block: its outer cell goes first.
                        if i + j < sw + sh - 2 or mix(seed, k, i, j) % 2:
                            self.put(sx + i * ux, sy + j * uy, CRATES)
            if h >= 12:
                for side, sx in ((0, x0 + 1), (1, x1 - 1)):
                    if mix(seed, side, 7) % 3:
                        at = cy - 1 + mix(seed, side, 8) % 3
                        for y in range(at - 1, at + 1 + mix(seed, side, 9) % 2):
                            self.put(sx, y, CRATES)
            if w >= 18 and h >= 16:
                # A big store is racked: rows of stacks across it, each stack its own
                # length, some of jars, with an aisle down the middle and gaps to pass.
                along = w >= h
                a0, a1, b0, b1 = (x0, x1, y0, y1) if along else (y0, y1, x0, x1)
                ca = (a0 + a1) // 2
                b = b0 + 5 + mix(seed, 16) % 2
                while b < b1 - 4:
                    a = a0 + 4 + mix(seed, b, 17) % 3
                    while a < a1 - 4:
                        n = 2 + mix(seed, a, b, 18) % 4
                        piece = URN if mix(seed, a, b, 19) % 4 == 0 else CRATES
                        # Two deep, the back row stepped shorter at one end.
                        cut = mix(seed, a, b, 23) % 3
                        for i in range(n):
                            for j in (0, 1):
                                if abs(a + i - ca) > 1 and a + i < a1 - 3 and (j == 0 or i >= cut):
                                    self.put(*((a + i, b + j) if along else (b + j, a + i)), piece)
                        a += n + 2 + mix(seed, a, b, 20) % 3
                    b += 5 + mix(seed, b, 22) % 2
            jars = [x for x in range(x0 + 5, x1 - 4) if mix(seed, x, 11) % 3]
            for x in jars[:6 + mix(seed, 12) % 4]:
                self.put(x, y0 + 1, URN)
        elif kind == "armoury":
            # Weapon racks along the side walls, the middle clear to drill in.
            for y in range(y0 + 2, y1 - 1):
                if mix(seed, y) % 4:
                    self.put(x0 + 1, y, CRATES)
                if mix(seed, y, 1) % 4:
                    self.put(x1 - 1, y, CRATES)
        elif kind == "court":
            # Open to the sky: gravel walks that cross at a well with a mosaic kerb,
            # sand between them, palms in the corners.
            for x, y in box(x0, x1, y0, y1):
                if abs(x - cx) <= 1 or abs(y - cy) <= 1:
                    if max(abs(x - cx), abs(y - cy)) > 2:
                        self.lay(x, y, GRAVEL)
                else:
                    self.lay(x, y, DRIFT if noise(seed, x, y, 5.0) > 0.7 else DRIFTED)
            for x, y in box(cx - 2, cx + 2, cy - 2, cy + 2):
                self.floor[y][x] = None
                if (x, y) == (cx, cy):
                    self.put(x, y, WATER)
                self.lay(x, y, MOSAIC)
            palms = [(x0 + 2, y0 + 2), (x1 - 2, y0 + 2), (x0 + 2, y1 - 2), (x1 - 2, y1 - 2)]
            if w * h > 800:
                # A big court is lined with palms.
                palms += [(x, y) for x in range(x0 + 8, x1 - 5, 6) for y in (y0 + 2, y1 - 2)]
                palms += [(x, y) for y in range(y0 + 8, y1 - 5, 6) for x in (x0 + 2, x1 - 2)]
            for x, y in palms:
                self.floor[y][x] = None
                self.put(x, y, PALM if mix(seed, x, y) % 3 else SHRUB)
        elif kind == "shrine":
            # A mosaic floor and, at the far end, an altar stone on a dark dais with an
            # urn each side.
            for x, y in box(x0 + 2, x1 - 2, y0 + 1, y1 - 2):
                self.lay(x, y, MOSAIC)
            for x, y in box(cx - 2, cx + 2, y0 + 1, y0 + 2):
                if self.floor[y][x] == MOSAIC:
                    self.floor[y][x] = WALL_BASE
            if self.floor[y0 + 1][cx] == WALL_BASE:
                self.floor[y0 + 1][cx] = None
                self.put(cx, y0 + 1, ALTAR)
            for x in (cx - 3, cx + 3):
                if self.floor[y0 + 1][x] == MOSAIC:
                    self.floor[y0 + 1][x] = None
                self.put(x, y0 + 1, URN)
        elif kind == "bare":
            # Plain paving with a chimney stack (or a light shaft's kerb) standing in it.
            for x, y in box(cx - 1, cx, cy - 1, cy):
                self.put(x, y, ALTAR)
        elif kind == "garden":
            # A roof garden: beds of grass of their own sizes, a palm in some, paths of
            # gravel between.
            def paths(lo, hi, k):
                out, at = set(), lo
                while at <= hi:
                    out.add(at)
                    at += 4 + mix(seed, at, k) % 5
                return out

            cols, rows = paths(x0 + 2, x1 - 2, 1), paths(y0 + 2, y1 - 2, 2)
            for x, y in box(x0 + 2, x1 - 2, y0 + 2, y1 - 2):
                if not self.free[y][x]:
                    continue  # a way that must stay as it is
                if x in cols or y in rows or x in (x1 - 2,) or y in (y1 - 2,):
                    self.lay(x, y, GRAVEL)
                else:
                    if x - 2 in cols and y - 1 in rows and mix(seed, x, y) % 3 == 0:
                        self.put(x, y, PALM)
                    self.lay(x, y, GRASS)
        elif kind == "terrace":
            # Planters of shrubs and palms along the parapets, and a pergola: a gravel
            # walk down the middle between rows of posts.
            for x in range(x0 + 3, x1 - 2, 4):
                for y in (y0 + 1, y1 - 1):
                    self.put(x, y, PALM if mix(seed, x, y) % 3 == 0 else SHRUB)
            for y in range(y0 + 3, y1 - 2, 4):
                for x in (x0 + 1, x1 - 1):
                    self.put(x, y, PALM if mix(seed, x, y) % 3 == 0 else SHRUB)
            if w >= h:
                for x, y in box(x0 + 4, x1 - 4, cy - 1, cy + 1):
                    self.lay(x, y, GRAVEL)
                for x in range(x0 + 5, x1 - 4, 4):
                    self.put(x, cy - 2, PILLAR)
                    self.put(x, cy + 2, PILLAR)
            else:
                for x, y in box(cx - 1, cx + 1, y0 + 4, y1 - 4):
                    self.lay(x, y, GRAVEL)
                for y in range(y0 + 5, y1 - 4, 4):
                    self.put(cx - 2, y, PILLAR)
                    self.put(cx + 2, y, PILLAR)
        elif kind == "library" and h >= 8:
            # Shelves along the walls, broken where a case has gone, a reading table with
            # benches in the middle and, in a long room, a free-standing case or two at one end.
            for x in range(x0 + 1, x1):
                for y in (y0 + 1, y1 - 1):
                    if mix(seed, x // 3, y, 4) % 5:
                        self.put(x, y, CRATES)
            for y in range(y0 + 3, y1 - 2):
                for x in (x0 + 1, x1 - 1):
                    if mix(seed, y // 3, x, 5) % 4:
                        self.put(x, y, CRATES)
            tw = min(7, w // 2 - 3)
            if tw >= 2 and h >= 10:
                for x in range(cx - tw // 2, cx - tw // 2 + tw):
                    self.put(x, cy, CRATES)
                    if h >= 13:
                        self.put(x, cy + 1, CRATES)
                    for by in (cy - 1, cy + 2 if h >= 13 else cy + 1):
                        if x not in (cx - tw // 2, cx - tw // 2 + tw - 1) and mix(seed, x, by) % 4:
                            self.lay(x, by, PLANKS)
            if w >= 26:
                end = x0 + 4 if mix(seed, 6) % 2 else x1 - 4
                for k in range(1 + (h >= 16)):
                    ex = end + (3 * k if end < cx else -3 * k)
                    for y in range(y0 + 4, y1 - 3):
                        if y != cy:
                            self.put(ex, y, CRATES)
        elif kind == "dining":
            # One long table down the room's length, benches both sides, a sideboard of
            # jars on one wall.
            along = w >= h
            n0, n1 = (x0 + 4, x1 - 4) if along else (y0 + 4, y1 - 4)
            for a in range(n0, n1 + 1):
                tx, ty = (a, cy) if along else (cx, a)
                self.put(tx, ty, CRATES)
                for d in (-1, 1):
                    bx, by = (tx, ty + d) if along else (tx + d, ty)
                    # Benches of their own lengths, some pulled away from the table.
                    if a not in (n0, n1) and mix(seed, a, d, 21) % 5:
                        self.lay(bx, by, PLANKS)
            for a in range(n0 + 2, n1 - 1, 2):
                self.put(*((a, y0 + 1) if along else (x0 + 1, a)), URN)
        elif kind == "workshop":
            # Masons' benches against the walls, stone blocks waiting in the middle,
            # chips of stone round them.
            for k in range(3 + mix(seed, 1) % 3):
                along = k % 2 == 0
                bx = x0 + 2 + mix(seed, k, 2) % max(1, w - 7)
                by = y0 + 1 if k % 4 < 2 else y1 - 1
                if not along:
                    bx, by = (x0 + 1 if k % 4 == 1 else x1 - 1), y0 + 3 + mix(seed, k, 3) % max(1, h - 7)
                for i in range(3):
                    self.put(bx + i if along else bx, by if along else by + i, CRATES)
            for k in range(2 + mix(seed, 4) % 2):
                sx, sy = cx - 3 + mix(seed, k, 5) % 7, cy - 2 + mix(seed, k, 6) % 5
                self.put(sx, sy, ALTAR)
                for dx, dy in TOWARD.values():
                    if mix(seed, k, dx, dy) % 2:
                        self.lay(sx + dx, sy + dy, RUBBLE)
        elif kind == "dorm":
            # Plank beds along both long walls, a chest at the foot of some, now and then
            # a bed gone; a table and a jar in the middle of a big room.
            for y in range(y0 + 2, y1 - 1, 4):
                for left in (True, False):
                    if not mix(seed, y, left, 5) % 5:
                        continue
                    reach = 2 + mix(seed, y, left) % 2
                    for i in range(reach):
                        self.lay(x0 + 1 + i if left else x1 - 1 - i, y, PLANKS)
                    if mix(seed, y, left, 6) % 3 == 0:
                        self.put(x0 + 1 + reach if left else x1 - 1 - reach, y, CRATES)
            if w >= 22 and h >= 14:
                # A big dormitory has a row of lockers down its middle with beds both
                # sides of it, broken where the way across the room runs.
                for y in range(y0 + 3, y1 - 2, 3):
                    if mix(seed, y, 13) % 4 == 0:
                        continue  # a gap in the row
                    self.put(cx, y, CRATES)
                    for d in (-1, 1):
                        if mix(seed, y, d, 14) % 5:
                            for i in range(1, 3 + mix(seed, y, d, 15) % 2):
                                self.lay(cx + d * i, y, PLANKS)
            elif w >= 16 and h >= 10:
                for x in range(cx - 1, cx + 2):
                    self.put(x, cy, CRATES)
                self.put(cx + 3, cy, URN)
        elif kind == "cistern":
            # A tank of water with a plank walk round it.
            if w >= 12 and h >= 10:
                # At most 18 by 10, in the middle of the room.
                hw, hh = min(9, w // 2 - 3), min(5, h // 2 - 3)
                tx0, tx1, ty0, ty1 = cx - hw, cx + hw, cy - hh, cy + hh
                if not all(self.furnishable[y][x] and self.sides[y][x] == 0 and self.floor[y][x] is None
                           for x, y in box(tx0, tx1, ty0, ty1)):
                    # Something fixed stands where the tank would be: a store room instead.
                    self.furnish(leaf, "store", seed)
                    return
                # The corners are cut back, each by its own amount, as the masons shaped them.
                cuts = [mix(seed, k, 31) % 5 for k in range(4)]

                def in_tank(x, y):
                    if not (tx0 <= x <= tx1 and ty0 <= y <= ty1):
                        return False
                    for k, (kx, ky) in enumerate(((tx0, ty0), (tx1, ty0), (tx0, ty1), (tx1, ty1))):
                        if abs(x - kx) + abs(y - ky) < cuts[k]:
                            return False
                    return True

                for x, y in box(tx0, tx1, ty0, ty1):
                    if not in_tank(x, y):
                        continue
                    if all(in_tank(x + dx, y + dy) for dx, dy in TOWARD.values()):
                        self.put(x, y, WATER)
                    else:
                        self.lay(x, y, PLANKS)
        elif kind == "ruin":
            # The vault has come down in one corner: a few great stones, rubble thinning
            # out from them, and cracked slabs and blown sand over the rest.
            corner = mix(seed, 77) % 4
            hx = x0 + 3 if corner % 2 == 0 else x1 - 3
            hy = y0 + 3 if corner < 2 else y1 - 3
            reach = max(4, min(w, h) // 3)
            for x, y in box(x0 + 1, x1 - 1, y0 + 1, y1 - 1):
                d = ((x - hx) ** 2 + (y - hy) ** 2) ** 0.5 / reach + 0.6 * noise(seed, x, y, 3.0)
                if d < 0.45 and mix(seed, x, y) % 4 == 0:
                    self.put(x, y, ALTAR)
                elif d < 0.7 or (d < 1.2 and mix(seed, x, y, 2) % 100 < (1.2 - d) * 120):
                    self.lay(x, y, RUBBLE)
                elif noise(seed + 1, x, y, 5.0) > 0.7 and mix(seed, x, y, 3) % 3:
                    self.lay(x, y, DRIFTED)  # sand come in through the gap, its edge ragged
                elif noise(seed + 2, x, y, 3.0) > 0.5 and mix(seed, x, y, 4) % 2:
                    self.lay(x, y, CRACKED_FLAGS)  # slabs split by the fall, here and there

    def hall(self, leaf, seed):
        """Two colonnades along the hall's length, the bays between the pillars of uneven
        width, as the builders found them; down the middle the storey's own piece: a rug
        with a mosaic border, a bold chequer, or a basin of water."""
        x0, x1, y0, y1 = leaf
        w, h = x1 - x0 + 1, y1 - y0 + 1
        cx, cy = (x0 + x1) // 2, (y0 + y1) // 2
        along = w >= h
        a0, a1 = (x0, x1) if along else (y0, y1)
        b0, b1 = (y0, y1) if along else (x0, x1)

        def at(a, b):
            return (a, b) if along else (b, a)

        a = a0 + 4
        while a < a1 - 3:
            for da in (0, 1):
                for b in (b0 + 3, b0 + 4, b1 - 4, b1 - 3):
                    self.put(*at(a + da, b), PILLAR)
            a += 5 + mix(seed, a) % 4
        mid = (b0 + b1) // 2
        if b1 - b0 >= 22:
            # A wide hall has a nave: a second, lighter colonnade of single columns
            # inside the first, with a gap where the cross aisle runs.
            ca = (a0 + a1) // 2
            a = a0 + 6 + mix(seed, 40) % 3
            while a < a1 - 5:
                if abs(a - ca) > 3:
                    for b in (b0 + 9, b1 - 9):
                        self.put(*at(a, b), PILLAR)
                a += 4 + mix(seed, a, 41) % 2
        if a1 - a0 >= 24:
            # A dais at one end, a seat of stone on it and a jar each side.
            end = a1 - 2 if mix(seed, 42) % 2 else a0 + 2
            inward = -1 if end > a0 + 2 else 1
            for pa in (end, end + inward):
                for pb in range(mid - 4, mid + 5):
                    self.lay(*at(pa, pb), WALL_BASE)
            self.floor[at(end, mid)[1]][at(end, mid)[0]] = None
            self.put(*at(end, mid), ALTAR)
            for pb in (mid - 3, mid + 3):
                self.floor[at(end, pb)[1]][at(end, pb)[0]] = None
                self.put(*at(end, pb), URN)
            if self.hall_style == "plain":
                # Benches facing it, an aisle down the middle.
                pa, k = end + 4 * inward, 0
                while abs(pa - (a0 + a1) // 2) > 4 and k < 4:
                    for pb in range(mid - 5, mid + 6):
                        if abs(pb - mid) > 1 and mix(seed, pa, pb, 43) % 7:
                            self.lay(*at(pa, pb), PLANKS)
                    pa += (3 + mix(seed, pa, 44) % 2) * inward
                    k += 1
        if self.hall_style == "carpet":
            # A rug over half the hall's length, five wide, edged in mosaic.
            half = (a1 - a0) // 4
            for pa in range((a0 + a1) // 2 - half, (a0 + a1) // 2 + half + 1):
                for pb in range(mid - 3, mid + 4):
                    edge = pb in (mid - 3, mid + 3) or pa in ((a0 + a1) // 2 - half, (a0 + a1) // 2 + half)
                    self.lay(*at(pa, pb), MOSAIC if edge else CARPET)
        elif self.hall_style == "chequer":
            for pa in range(a0 + 2, a1 - 1):
                for pb in range(b0 + 6, b1 - 5):
                    self.lay(*at(pa, pb), CHEQUER)
        else:
            # A basin in the middle, with a mosaic kerb round it.
            for x, y in box(cx - 2, cx + 2, cy - 2, cy + 2):
                if max(abs(x - cx), abs(y - cy)) <= 1 and all(
                        self.furnishable[yy][xx] for xx, yy in box(cx - 2, cx + 2, cy - 2, cy + 2)):
                    self.put(x, y, WATER)
                else:
                    self.lay(x, y, MOSAIC)

    def lay_rooms(self, leaves, storey, kinds, seed, great="hall", hall_style="plain"):
        """Gives every room a kind (the largest is the storey's great room, a hall unless
        told otherwise, and the one with a door is a hall; one court at most; no two
        rooms in a row alike) and furnishes and floors it."""
        self.hall_style = hall_style
        # The great room is the one with the most floor (a box over a shaft has little).
        largest = max(range(len(leaves)), key=lambda i: sum(self.ground[y][x] for x, y in box(*leaves[i])))
        last, courts = None, 1 if great == "court" else 0
        # A storey has one court at most and few of each room that draws the eye.
        most = {"cistern": 2, "terrace": 4, "garden": 2, "shrine": 3, "ruin": 4}
        count = {}
        # A small room is a store, or on a storey without stores the first kind that fits one.
        small = "store" if "store" in kinds else next((k for k in kinds if k in ("terrace", "ruin", "dorm")), "store")
        for i, leaf in enumerate(leaves):
            x0, x1, y0, y1 = leaf
            size = (x1 - x0 + 1) * (y1 - y0 + 1)
            k = mix(seed, i, 9) % len(kinds)
            kind = kinds[k]
            if kind == last or (kind == "court" and courts):
                kind = kinds[(k + 1) % len(kinds)]
                if kind == "court" and courts:
                    kind = kinds[(k + 2) % len(kinds)]
            if i == largest:
                kind = great
            elif any(self.grid[y][x] == " " for x, y in box(x0, x1, y0, y1)):
                kind = "hall"  # the hall one enters by a door
            elif size < 200 and kind not in ("store", "ruin"):
                kind = small
            if count.get(kind, 0) >= most.get(kind, 99):
                kind = next((k for k in kinds if count.get(k, 0) < most.get(k, 99) and k not in (kind, "court")),
                            "store" if "store" in kinds else "bare")  # bare paving: a rest for the eye
            count[kind] = count.get(kind, 0) + 1
            courts += kind == "court"
            last = kind
            # Only the great room gets the storey's piece; other halls are colonnades.
            self.hall_style = hall_style if i == largest else "plain"
            self.furnish(leaf, kind, mix(seed, i))
            own = room_floor(kind, storey)
            for x, y in box(x0, x1, y0, y1):
                if self.ground[y][x] and self.floor[y][x] is None and self.sides[y][x] == 0:
                    self.floor[y][x] = own

    def weather(self, seed, windy=0.0):
        """Sand blown in against the outer walls in a thin, ragged drift, cracked slabs
        at the shafts' rims; under the open sky (windy) a little more of it."""
        for y in range(ROWS):
            for x in range(COLS):
                c = self.floor[y][x]
                if not self.ground[y][x] or self.sides[y][x] or c not in (FLAGS, TERRACOTTA, MOSAIC):
                    continue
                near = [self.grid[y + dy][x + dx] for dy in (-1, 0, 1) for dx in (-1, 0, 1)
                        if inside(x + dx, y + dy)]
                wall_dist = min(x - 2, COLS - 3 - x, y - 2, ROWS - 3 - y)
                # The drift dies out two or three cells from the wall, its edge broken
                # cell by cell so it reads as sand, not as a painted block.
                drift = noise(seed, x, y, 7.0) * 0.5 + 0.7 - wall_dist * 0.35 + windy * 10
                if any(c in ("{", "}", ";") for c in near):
                    self.floor[y][x] = CRACKED_FLAGS
                elif drift > 0.75 and mix(seed, x, y, 3) % 3:
                    self.floor[y][x] = DRIFT if drift > 1.0 else DRIFTED

    def wear(self, seed):
        """A cracked slab here and there in the flagged rooms, where feet go most, and sand
        swept up against the walls and stacks of the clay and mosaic floors."""
        for y in range(ROWS):
            for x in range(COLS):
                c = self.floor[y][x]
                if not self.ground[y][x] or self.sides[y][x]:
                    continue
                if c in (FLAGS, DRIFTED) and noise(seed, x, y, 2.5) > 0.72 and mix(seed, x, y, 5) % 3 == 0:
                    self.floor[y][x] = CRACKED_FLAGS if c == FLAGS else DRIFT
                elif c in (TERRACOTTA, MOSAIC) and mix(seed, x, y, 6) % 3 == 0 and any(
                        inside(x + dx, y + dy) and (self.sides[y + dy][x + dx] or self.floor[y + dy][x + dx] in SOLID)
                        for dx, dy in TOWARD.values()):
                    self.floor[y][x] = DRIFTED  # sand swept against a wall or a stack

    def cells(self):
        out = [row[:] for row in self.grid]
        for y in range(ROWS):
            for x in range(COLS):
                if self.ground[y][x]:
                    s = self.sides[y][x]
                    if s:
                        out[y][x] = LETTER[s].lower() if self.rail[y][x] else LETTER[s]
                    else:
                        out[y][x] = self.floor[y][x] or FLAGS
        return out


ROOM_FLOORS = {"hall": 0, "store": DRIFTED, "armoury": 1, "court": DRIFTED, "shrine": MOSAIC, "library": 1,
               "dorm": 1, "dining": 0, "workshop": 0, "cistern": 0, "ruin": 0, "terrace": 0, "garden": 0, "bare": 0}


def room_floor(kind, storey):
    own = ROOM_FLOORS[kind]
    if isinstance(own, str):
        return own
    if own == 0:
        return storey
    at = FLOOR_CYCLE.index(storey) if storey in FLOOR_CYCLE else 0
    return FLOOR_CYCLE[(at + own) % len(FLOOR_CYCLE)]
