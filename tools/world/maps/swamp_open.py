"""Room to walk in the swamp: walkways that swell and narrow, and clearings off them.

The swamp's skeletons are thin paths through solid thicket. This opens thicket into
marsh beside the ways, and never lets an opened cell join two ways that were apart:
every open cell carries the mark of the way it was opened from, and a cell that would
touch a way of another mark (or a pond, a pit, a fire, a door, anything but thicket,
boulders, cliffs and plain ground) stays thicket. So no new way round a gate, a pit or
a fire appears, and the ponds the skeleton keeps apart stay apart.
"""
import heapq
import math

from maplib import COLS, ROWS, mix, neighbours, noise

THICKET = set('"#')
KEEP = set("13")  # boulders and cliffs: stay, and may stand beside an opened cell
OPENED = "%"  # dark marsh: walkable and, unlike turf, it does not burn


def _component_marks(grid, is_floor):
    """A mark for each floor or water cell, the same for cells joined by steps."""
    mark = [[-1] * COLS for _ in range(ROWS)]
    n = 0
    for y in range(ROWS):
        for x in range(COLS):
            if mark[y][x] >= 0 or not (is_floor(grid[y][x]) or grid[y][x] == "2"):
                continue
            mark[y][x] = n
            stack = [(x, y)]
            while stack:
                cx, cy = stack.pop()
                for nx, ny in neighbours(cx, cy, diagonal=False):
                    c = grid[ny][nx]
                    if mark[ny][nx] < 0 and (is_floor(c) or c == "2"):
                        mark[ny][nx] = n
                        stack.append((nx, ny))
            n += 1
    return mark


class Opener:
    def __init__(self, grid, m, is_floor, protected):
        self.grid, self.m, self.is_floor = grid, m, is_floor
        self.protected = protected
        self.mark = _component_marks(grid, is_floor)
        self.opened = set()
        # Ponds and pockets of ground that touch nothing but thicket: joining one of them
        # to a way opens no way round anything, so a trail may lead down to its shore.
        bad = set()
        for y in range(ROWS):
            for x in range(COLS):
                mk = self.mark[y][x]
                if mk >= 0 and any(not self.neutral(grid[ny][nx]) for nx, ny in neighbours(x, y)):
                    bad.add(mk)
                if mk >= 0 and is_floor(grid[y][x]):
                    bad.add(mk)  # a pocket of ground is a way already
        self.lone = {self.mark[y][x] for y in range(ROWS) for x in range(COLS) if self.mark[y][x] >= 0} - bad

    def neutral(self, cell):
        return cell in THICKET or cell in KEEP or self.is_floor(cell) or cell[0] == "?" or cell == "2"

    def can_open(self, x, y):
        if (x, y) in self.protected or self.grid[y][x] not in THICKET:
            return None
        for nx, ny in neighbours(x, y):
            if not self.neutral(self.grid[ny][nx]):
                return None
        marks = {self.mark[ny][nx] for nx, ny in neighbours(x, y, diagonal=False) if self.mark[ny][nx] >= 0}
        if len(marks) == 2 and len(marks & self.lone) == 1:
            return (marks - self.lone).pop()
        if len(marks) != 1:
            return None
        return marks.pop()

    def open(self, x, y, cell=OPENED):
        mk = self.can_open(x, y)
        if mk is None:
            return False
        joined = {self.mark[ny][nx] for nx, ny in neighbours(x, y, diagonal=False)} & self.lone
        self.grid[y][x] = cell
        self.mark[y][x] = mk
        self.opened.add((x, y))
        for pond in joined - {mk}:
            self.lone.discard(pond)
            for row in self.mark:
                for i, v in enumerate(row):
                    if v == pond:
                        row[i] = mk
        return True

    def trail(self, tx, ty, salt, pond=None):
        """A winding trail two or three cells wide from the nearest way to (tx, ty), or
        to the shore of the pond of that mark. Returns True when it got there."""
        start = [(0, x, y) for y in range(ROWS) for x in range(COLS)
                 if self.is_floor(self.grid[y][x]) and self.mark[y][x] not in self.lone]
        cost = {(x, y): 0 for _, x, y in start}
        came = {}
        heapq.heapify(start)
        goal = None
        while start:
            d, x, y = heapq.heappop(start)
            if d > cost[(x, y)]:
                continue
            at_shore = pond is not None and any(
                self.mark[qy][qx] == pond for qx, qy in neighbours(x, y, diagonal=False))
            if (pond is None and abs(x - tx) <= 2 and abs(y - ty) <= 2) or at_shore:
                goal = (x, y)
                break
            for nx, ny in neighbours(x, y, diagonal=False):
                if self.grid[ny][nx] not in THICKET or (nx, ny) in self.protected:
                    continue
                if any(not self.neutral(self.grid[qy][qx]) for qx, qy in neighbours(nx, ny)):
                    continue
                nd = d + 1 + 3 * noise(self.m * 17 + salt, nx, ny, 6.0)
                if nd < cost.get((nx, ny), 1e9):
                    cost[(nx, ny)] = nd
                    came[(nx, ny)] = (x, y)
                    heapq.heappush(start, (nd, nx, ny))
        if goal is None:
            return False
        path = [goal]
        while path[-1] in came:
            path.append(came[path[-1]])
        path.reverse()
        for i, (x, y) in enumerate(path):
            if self.grid[y][x] in THICKET and not self.open(x, y):
                return False
            # A second row beside it, and a third where the trail swells.
            for dx, dy in ((1, 0), (0, 1)) if noise(self.m + salt, x, y, 5.0) > 0.5 else ((-1, 0), (0, -1)):
                self.open(x + dx, y + dy)
            if noise(self.m * 3 + salt, x, y, 7.0) > 0.62:
                self.open(x - dx, y - dy)
        return True

    def widen(self, most, scale, salt):
        """Walkways: open thicket up to `most` steps from the ways, by a width that swells
        and narrows along them."""
        frontier = [(x, y) for y in range(ROWS) for x in range(COLS) if self.is_floor(self.grid[y][x])]
        seen = set(frontier)
        for step in range(1, most + 1):
            nxt = []
            for x, y in frontier:
                for nx, ny in neighbours(x, y, diagonal=False):
                    if (nx, ny) in seen or self.grid[ny][nx] not in THICKET:
                        continue
                    seen.add((nx, ny))
                    width = most * noise(self.m * 31 + salt, nx, ny, scale) ** 1.3 + 0.6
                    if step <= width and self.open(nx, ny):
                        nxt.append((nx, ny))
            frontier = nxt

    def clearing(self, xs, ys, radius, salt, turf=None):
        """A round clearing with a ragged rim, bulging off a way into the thicket of the
        block, with a heart of `turf` when given. Returns its middle, or None when the
        block has no room for one."""
        best = None
        for y in range(ys.start + 3, ys.stop - 3, 2):
            for x in range(xs.start + 3, xs.stop - 3, 2):
                if self.grid[y][x] not in THICKET or (x, y) in self.protected:
                    continue
                room = sum(
                    1
                    for dy in range(-radius, radius + 1)
                    for dx in range(-radius, radius + 1)
                    if dx * dx + dy * dy <= radius * radius
                    and 0 <= x + dx < COLS and 0 <= y + dy < ROWS
                    and self.grid[y + dy][x + dx] in THICKET
                    and (x + dx, y + dy) not in self.protected
                )
                near_way = any(
                    self.is_floor(self.grid[y + dy][x + dx])
                    for dy in range(-radius - 2, radius + 3)
                    for dx in range(-radius - 2, radius + 3)
                    if 0 <= x + dx < COLS and 0 <= y + dy < ROWS and dx * dx + dy * dy <= (radius + 2) ** 2
                )
                if not near_way:
                    continue
                score = (room, mix(self.m, salt, x, y) & 0xFF)
                if best is None or score > best[0]:
                    best = (score, x, y)
        if best is None:
            return None
        _, cx, cy = best

        # Long and leaning, each its own way: round glades side by side read as stamps.
        lean = (mix(self.m, salt, cx, cy) % 180) * math.pi / 180
        stretch = 1.25 + (mix(self.m, salt, cy, cx) % 50) / 100.0

        def inside(x, y):
            angle = math.atan2(y - cy, x - cx)
            rim = radius * (0.75 + 0.5 * noise(self.m * 7 + salt, int(angle * 3 + 10), 0, 2.0))
            rim += 1.2 * noise(self.m * 13 + salt, x, y, 3.0) - 0.6
            u = (x - cx) * math.cos(lean) + (y - cy) * math.sin(lean)
            v = -(x - cx) * math.sin(lean) + (y - cy) * math.cos(lean)
            return (u / stretch) ** 2 + (v * stretch / 1.1) ** 2 <= rim * rim

        # Grow from the ways and the walkways beside the clearing, so every opened cell
        # is reached from one way.
        changed = True
        while changed:
            changed = False
            for y in range(cy - radius - 2, cy + radius + 3):
                for x in range(cx - radius - 2, cx + radius + 3):
                    if not (0 <= x < COLS and 0 <= y < ROWS) or not inside(x, y):
                        continue
                    heart = turf is not None and (x - cx) ** 2 + (y - cy) ** 2 <= (radius * 0.55) ** 2
                    if self.grid[y][x] in THICKET and self.open(x, y, turf if heart else OPENED):
                        changed = True
        return (cx, cy) if (cx, cy) in self.opened else None


def walkable_share(grid, xs, ys, is_walkable):
    return sum(is_walkable(grid[y][x]) for y in ys for x in xs) / float(len(xs) * len(ys))
