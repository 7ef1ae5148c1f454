"""Glades cut into solid woods, for the hills and the harbour's scripts.

A glade is a clearing with a ragged edge deep inside a mass of trees, reached by
one winding path from one cell of open ground. Nothing else touches it, side by
side, so it is a dead end: no way round a gate, a ledge or a ride's crossing can
open through it, and a walk between two places outside it never gets shorter.
"""
import heapq

from maplib import noise

COLS, ROWS = 120, 90
SIDES = ((1, 0), (-1, 0), (0, 1), (0, -1))


def depth_of(grid, solid, limit=8):
    """Steps (side by side) from each cell to the nearest cell that is not `solid`."""
    depth = [[0 if grid[y][x] not in solid else limit for x in range(COLS)] for y in range(ROWS)]
    frontier = [(x, y) for y in range(ROWS) for x in range(COLS) if depth[y][x] == 0]
    d = 0
    while frontier and d < limit:
        d += 1
        nxt = []
        for x, y in frontier:
            for dx, dy in SIDES:
                nx, ny = x + dx, y + dy
                if 0 <= nx < COLS and 0 <= ny < ROWS and depth[ny][nx] > d:
                    depth[ny][nx] = d
                    nxt.append((nx, ny))
        frontier = nxt
    return depth


def inside(x, y, margin=3):
    return margin <= x < COLS - margin and margin <= y < ROWS - margin


def connected(cells, start):
    seen, todo = {start}, [start]
    while todo:
        x, y = todo.pop()
        for dx, dy in SIDES:
            p = (x + dx, y + dy)
            if p in cells and p not in seen:
                seen.add(p)
                todo.append(p)
    return seen


def carve(grid, solid, attach, block, salt, keep_out=(), size=(7, 5), min_cells=24):
    """Finds room for one glade in the 40 x 30 `block` (column, row) and returns
    (glade cells, path cells from the glade to the entry, the entry's open cell),
    or None. Nothing is written into the grid."""
    bx, by = block
    depth = depth_of(grid, solid)
    banned = set(keep_out)
    centres = sorted(
        ((-depth[y][x], abs(x - bx * 40 - 20) + abs(y - by * 30 - 15), x, y)
         for y in range(by * 30 + 3, by * 30 + 27)
         for x in range(bx * 40 + 3, bx * 40 + 37)
         if depth[y][x] >= 4 and inside(x, y) and (x, y) not in banned),
    )
    tried = []
    for _, _, cx, cy in centres:
        if any(abs(cx - tx) + abs(cy - ty) < 8 for tx, ty in tried) or len(tried) > 6:
            continue
        tried.append((cx, cy))
        rx, ry = size
        cells = set()
        for y in range(cy - ry - 2, cy + ry + 3):
            for x in range(cx - rx - 2, cx + rx + 3):
                if not inside(x, y) or depth[y][x] < 3 or (x, y) in banned:
                    continue
                d = ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2
                if d < 1 + 0.6 * (noise(salt, x, y, 3) - 0.5):
                    cells.add((x, y))
        if (cx, cy) not in cells:
            continue
        cells = connected(cells, (cx, cy))
        if len(cells) < min_cells:
            continue
        way = path_out(grid, depth, cells, solid, attach, banned, salt)
        if way:
            return cells, way[0], way[1]
    return None


def path_out(grid, depth, glade, solid, attach, banned, salt, longest=30):
    """The cheapest wandering path from the glade's edge to a solid cell that has
    exactly one open neighbour, of the `attach` kinds: the glade's only entry."""
    costs = {p: 0.0 for p in glade}
    came = {}
    todo = [(0.0, p) for p in sorted(glade)]
    heapq.heapify(todo)
    while todo:
        cost, (x, y) = heapq.heappop(todo)
        if cost > costs.get((x, y), 1e9):
            continue
        for dx, dy in SIDES:
            nx, ny = x + dx, y + dy
            p = (nx, ny)
            if p in glade or p in banned or not inside(nx, ny, 2) or grid[ny][nx] not in solid:
                continue
            step = 1.0 + 1.5 * noise(salt + 5, nx, ny, 4)
            if costs.get(p, 1e9) <= cost + step or cost + step > longest:
                continue
            if depth[ny][nx] == 1:
                opens = [(nx + ex, ny + ey) for ex, ey in SIDES if grid[ny + ey][nx + ex] not in solid]
                if len(opens) == 1 and grid[opens[0][1]][opens[0][0]][0] in attach:
                    came[p] = (x, y)
                    way = [p]
                    while way[-1] in came:
                        way.append(came[way[-1]])
                    return [c for c in way if c not in glade], opens[0]
                continue
            if depth[ny][nx] >= 2:
                costs[p] = cost + step
                came[p] = (x, y)
                heapq.heappush(todo, (cost + step, p))
    return None


def farthest(cells, start):
    """The glade cell the most steps from `start`, and the steps to every cell."""
    steps, todo = {start: 0}, [start]
    for x, y in todo:
        for dx, dy in SIDES:
            p = (x + dx, y + dy)
            if p in cells and p not in steps:
                steps[p] = steps[(x, y)] + 1
                todo.append(p)
    return max(sorted(steps), key=lambda p: steps[p]), steps


def can_fill(floor, start, taken):
    """Whether the glade's floor stays one piece, reachable from `start`, without `taken`."""
    rest = floor - set(taken)
    return start in rest and len(connected(rest, start)) == len(rest)
