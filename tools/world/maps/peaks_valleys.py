"""What both Peaks scripts share: side valleys cut from the ways into the deep rock,
each ending in a clearing, and the last touch that keeps the rock from repeating.

Side valleys. The rock masses between the ways are broken by valleys that leave a
way, wind into the mass and open into a clearing with something in it. A valley
grows from one stretch of open ground only, and no cell of it comes within two
cells of anything but plain rock or that stretch, so it reaches no other place
and walks round no gate. Its cells are given back; the script dresses them as it
dresses its other new ground.

Rock that repeats. Where the rock and the woods leave the same nine by nine cells
more than three times, a few crags deep in the rock become boulders until none
repeats.
Python 3 standard library only.
"""
import heapq
from math import cos, sin

from maplib import COLS, ROWS, mix, noise

DX4 = ((1, 0), (-1, 0), (0, 1), (0, -1))


def inside(x, y):
    return 0 <= x < COLS and 0 <= y < ROWS


def stretches(grid, is_floor):
    """Each floor cell's 4-joined stretch of floor."""
    label = {}
    n = 0
    for y in range(ROWS):
        for x in range(COLS):
            if (x, y) in label or not is_floor(grid[y][x]):
                continue
            label[(x, y)] = n
            todo = [(x, y)]
            while todo:
                cx, cy = todo.pop()
                for dx, dy in DX4:
                    p = (cx + dx, cy + dy)
                    if inside(*p) and p not in label and is_floor(grid[p[1]][p[0]]):
                        label[p] = n
                        todo.append(p)
            n += 1
    return label


def depth_in_rock(grid, may_carve):
    """Steps from the nearest cell that may not be cut, for every cell."""
    dist = {}
    todo = []
    for y in range(ROWS):
        for x in range(COLS):
            if not may_carve(x, y):
                dist[(x, y)] = 0
                todo.append((x, y))
    d = 0
    while todo:
        d += 1
        nxt = []
        for x, y in todo:
            for dx, dy in DX4:
                p = (x + dx, y + dy)
                if inside(*p) and p not in dist:
                    dist[p] = d
                    nxt.append(p)
        todo = nxt
    return dist


def route_out(grid, seed, start, may_carve, label):
    """A winding way from a clearing's middle through the rock to the nearest floor:
    the cells in order, and the stretch it meets."""
    best = {start: 0.0}
    came = {}
    heap = [(0.0, start)]
    while heap:
        cost, p = heapq.heappop(heap)
        if cost > best[p]:
            continue
        if p in label:
            path = [p]
            while path[-1] in came:
                path.append(came[path[-1]])
            return path[1:], label[p]
        for dx, dy in DX4:
            q = (p[0] + dx, p[1] + dy)
            if not inside(*q):
                continue
            if q not in label and not may_carve(*q):
                continue
            c = cost + 0.25 + 5.0 * noise(seed, q[0], q[1], 7) ** 2
            if c < best.get(q, 1e9):
                best[q] = c
                came[q] = p
                heapq.heappush(heap, (c, q))
    return None, None


def side_valleys(grid, m, is_floor, is_inert, may_carve, want, snow, most=6):
    """Cuts side valleys into the deepest rock until `want` cells of the map can be
    walked (or no room is left). is_floor: plain open ground; is_inert: solid cells
    that do nothing; may_carve(x, y): the rock there may give way. Returns the new
    cells and the clearings' middles."""
    seed = mix(m, 4049)
    carved, middles = set(), []
    walkable = sum(1 for row in grid for c in row if c[0] not in SOLID_FIRST)
    for _ in range(3 * most):
        if walkable >= want or len([p for p in middles if p in carved]) >= most:
            break
        label = stretches(grid, is_floor)
        depth = depth_in_rock(grid, lambda x, y: may_carve(x, y) and (x, y) not in carved)
        spots = [p for p, d in depth.items() if d >= 6 and all(abs(p[0] - a) + abs(p[1] - b) > 24 for a, b in middles)]
        if not spots:
            break
        middle = max(spots, key=lambda p: (depth[p] + 2 * noise(seed + 1, p[0], p[1], 9), p))
        path, k = route_out(grid, seed + 2, middle, may_carve, label)
        middles.append(middle)  # tried: never again, joined or not
        if path is None:
            continue
        wanted = set()
        for i, (x, y) in enumerate(path):
            n = noise(seed + 3, x, y, 6)
            r = 1 if n < 0.4 else 2 if n < 0.75 else 3
            wanted |= {(x + dx, y + dy) for dx in range(-r, r + 1) for dy in range(-r, r + 1) if abs(dx) + abs(dy) <= r + 1}
        mx, my = middle
        size = 3.5 + 2.5 * noise(seed + 4, mx, my, 3)
        # A main hollow and two lobes off it, so no clearing is a plain disc.
        lobes = [(mx, my, size)]
        for j in range(2):
            turn = mix(seed, mx, my, j) % 360 * 3.14159 / 180
            lobes.append((mx + 0.9 * size * cos(turn) * 1.3, my + 0.9 * size * sin(turn), size * 0.65))
        for cx, cy, rad in lobes:
            for dy in range(-9, 10):
                for dx in range(-12, 13):
                    x, y = round(cx) + dx, round(cy) + dy
                    reach = rad * (0.75 + 0.5 * noise(seed + 5, x, y, 3))
                    if ((x - cx) / 1.3) ** 2 + (y - cy) ** 2 <= reach * reach:
                        wanted.add((x, y))
        new = grow(grid, label, k, wanted, is_inert, may_carve, carved)
        for x, y in new:
            grid[y][x] = snow
        carved |= new
        walkable += len(new)
    reached = [p for p in middles if p in carved]
    return carved, reached


# The first characters that no step enters (src/rules/world/tile_alphabet.h).
SOLID_FIRST = set('123+,()*PRT/vwxy?"#_`')


def grow(grid, label, k, wanted, is_inert, may_carve, carved):
    """The wanted cells reached from stretch k, cell by cell, each with nothing but
    plain rock, stretch k or the valley itself within two cells."""
    own = set()
    todo = sorted(p for p in wanted if any(label.get((p[0] + dx, p[1] + dy)) == k for dx, dy in DX4))
    seen = set(todo)
    while todo:
        nxt = []
        for x, y in todo:
            if not may_carve(x, y) or (x, y) in carved:
                continue
            ok = True
            for dy in range(-2, 3):
                for dx in range(-2, 3):
                    q = (x + dx, y + dy)
                    if not inside(*q) or q in own or q in carved or label.get(q) == k:
                        continue
                    if not is_inert(grid[q[1]][q[0]]):
                        ok = False
            if not ok:
                continue
            own.add((x, y))
            for dx, dy in DX4:
                q = (x + dx, y + dy)
                if q in wanted and q not in seen:
                    seen.add(q)
                    nxt.append(q)
        todo = sorted(nxt)
    return own


# --- rock that repeats ------------------------------------------------------------


def window_keys(grid):
    cells = [[("0" if c[0] == "6" else c[0]) if c[0] not in "?!" else c for c in row] for row in grid]
    keys = {}
    for y in range(ROWS - 8):
        for x in range(COLS - 8):
            block = tuple(tuple(cells[y + j][x + i] for i in range(9)) for j in range(9))
            if len({c for row in block for c in row}) < 3:
                continue
            turns = [block]
            for _ in range(3):
                block = tuple(tuple(block[8 - i][j] for i in range(9)) for j in range(9))
                turns.append(block)
            keys.setdefault(min(turns), []).append((x, y))
    return keys


def repeats(grid):
    """The corners of the fourth and later copies of every nine by nine block that
    stands more than three times without overlapping."""
    extra = []
    for places in window_keys(grid).values():
        chosen = []
        for x, y in places:
            if all(abs(x - a) >= 9 or abs(y - b) >= 9 for a, b in chosen):
                chosen.append((x, y))
        if len(chosen) > 3:
            extra.extend(chosen[3:])
    return extra


def break_repeats(grid, m, may_change, rock, boulder):
    """Turns a crag inside each surplus copy into a boulder until nothing repeats."""
    for round_ in range(40):
        extra = repeats(grid)
        if not extra:
            return
        for x0, y0 in extra:
            spots = [(x0 + i, y0 + j) for j in range(9) for i in range(9)
                     if grid[y0 + j][x0 + i] == rock and may_change(x0 + i, y0 + j)]
            if spots:
                x, y = spots[mix(m, x0, y0, round_) % len(spots)]
                grid[y][x] = boulder


# First characters of what a player can touch or meet (tools/world_check: the
# points of interest), for the finds that only a bare screen needs.
MEET_FIRST = set("?! <>;{|}UVWOPQRSTopq^XYZzvwxy[\\]()*/+-") | {chr(c) for c in (18, 19, 20, 23, 24, 25, 27, 28, 29, 30, 31)}


def screen_holds_something(grid, x, y):
    """Whether the 40 x 30 screen around (x, y) already holds something to meet:
    a clearing there then keeps its cairn alone, and the world's few pickup
    places go to the screens that need them."""
    bx, by = x // 40 * 40, y // 30 * 30
    return any(grid[r][c][0] in MEET_FIRST for r in range(by, by + 30) for c in range(bx, bx + 40))
