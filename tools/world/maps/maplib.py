"""What the area scripts share: reading and writing map files, and the hashes and
noise they draw their shapes with, the same on every run and every Python."""
import sys

COLS, ROWS = 120, 90


def mix(*values):
    """A small integer hash, the same on every run and every Python."""
    h = 2166136261
    for v in values:
        h ^= v & 0xFFFFFFFF
        h = (h * 16777619) & 0xFFFFFFFF
        h ^= h >> 13
    return h


def noise(seed, x, y, scale):
    """Smooth value noise in [0, 1): patches about `scale` cells across."""
    gx, gy = x / scale, y / scale
    x0, y0 = int(gx), int(gy)
    fx, fy = gx - x0, gy - y0
    fx, fy = fx * fx * (3 - 2 * fx), fy * fy * (3 - 2 * fy)

    def corner(cx, cy):
        return (mix(seed, cx, cy) & 0xFFFF) / 65536.0

    top = corner(x0, y0) * (1 - fx) + corner(x0 + 1, y0) * fx
    bottom = corner(x0, y0 + 1) * (1 - fx) + corner(x0 + 1, y0 + 1) * fx
    return top * (1 - fy) + bottom * fy


def read_map(path):
    rows = []
    with open(path, "rb") as f:
        lines = f.read().split(b"\r\n")
    for line in lines[:ROWS]:
        s = line.decode("latin-1")
        cells, i = [], 0
        while i < len(s) and len(cells) < COLS:
            if s[i] in "?!":
                end = s.index("@", i + 1)
                cells.append(s[i:end])
                i = end + 1
            else:
                cells.append(s[i])
                i += 1
        if len(cells) != COLS:
            sys.exit(f"{path}: a row of {len(cells)} cells")
        rows.append(cells)
    return rows


def write_map(path, grid):
    out = ["".join(c if len(c) == 1 else c + "@" for c in row) for row in grid]
    with open(path, "wb") as f:
        f.write(("\r\n".join(out) + "\r\n").encode("latin-1"))


def neighbours(x, y, diagonal=True):
    for dy in (-1, 0, 1):
        for dx in (-1, 0, 1):
            if (dx or dy) and (diagonal or not (dx and dy)):
                nx, ny = x + dx, y + dy
                if 0 <= nx < COLS and 0 <= ny < ROWS:
                    yield nx, ny


def simple_point(walk, x, y):
    """True when the walkable cells round (x, y) stay joined (side by side) if the
    cell itself is filled: `walk(x, y)` says whether a cell can be walked on."""
    ring = [(-1, -1), (0, -1), (1, -1), (1, 0), (1, 1), (0, 1), (-1, 1), (-1, 0)]
    cells = [walk(x + dx, y + dy) for dx, dy in ring]
    sides = [i for i in (1, 3, 5, 7) if cells[i]]
    if not sides:
        return False
    comp = list(range(8))

    def find(i):
        while comp[i] != i:
            i = comp[i]
        return i

    for i in range(8):
        j = (i + 1) % 8
        # Two ring cells are side by side when one of them is a side cell.
        if cells[i] and cells[j]:
            comp[find(i)] = find(j)
    return len({find(i) for i in sides}) == 1


def open_the_mass(grid, is_floor, is_rock, keep, reach, wall=2, margin=4):
    """Opens solid rock next to the open ground into more open ground, in broad
    shapes, without ever joining two pieces of ground that were apart.

    Each piece of plain floor (side by side, by `is_floor`) claims the rock nearest
    to it; a rock cell opens when it lies within `reach(x, y)` steps of its piece,
    every cell within `wall` of it is rock of the same claim or floor of the same
    piece (so ridges at least `wall` thick stay between pieces, and nothing with a
    rule of its own, which is neither floor nor rock, gets new ground beside it),
    `keep(x, y)` is false and it is `margin` cells from the map's edge. Opened cells
    that do not reach their piece are closed again. Returns the opened cells; the
    caller draws them."""
    lab = [[-1] * COLS for _ in range(ROWS)]
    n = 0
    for y in range(ROWS):
        for x in range(COLS):
            if lab[y][x] >= 0 or not is_floor(grid[y][x]):
                continue
            lab[y][x], todo = n, [(x, y)]
            while todo:
                cx, cy = todo.pop()
                for nx, ny in neighbours(cx, cy, diagonal=False):
                    if lab[ny][nx] < 0 and is_floor(grid[ny][nx]):
                        lab[ny][nx] = n
                        todo.append((nx, ny))
            n += 1
    owner = [row[:] for row in lab]
    dist = [[0 if lab[y][x] >= 0 else -1 for x in range(COLS)] for y in range(ROWS)]
    frontier = [(x, y) for y in range(ROWS) for x in range(COLS) if lab[y][x] >= 0]
    d = 0
    while frontier:
        d += 1
        nxt = []
        for x, y in frontier:
            for nx, ny in neighbours(x, y, diagonal=False):
                if dist[ny][nx] < 0 and is_rock(grid[ny][nx]):
                    dist[ny][nx], owner[ny][nx] = d, owner[y][x]
                    nxt.append((nx, ny))
        frontier = nxt
    opened = set()
    for y in range(margin, ROWS - margin):
        for x in range(margin, COLS - margin):
            o = owner[y][x]
            if lab[y][x] >= 0 or o < 0 or dist[y][x] > reach(x, y) or keep(x, y):
                continue
            ok = True
            for yy in range(y - wall, y + wall + 1):
                for xx in range(x - wall, x + wall + 1):
                    c = grid[yy][xx]
                    if is_floor(c) or is_rock(c):
                        if owner[yy][xx] not in (o, -1):
                            ok = False
                    else:
                        ok = False
            if ok:
                opened.add((x, y))
    # Keep only what joins its own piece.
    reached, todo = set(), []
    for x, y in opened:
        if any(lab[ny][nx] == owner[y][x] for nx, ny in neighbours(x, y, diagonal=False)):
            reached.add((x, y))
            todo.append((x, y))
    while todo:
        x, y = todo.pop()
        for nx, ny in neighbours(x, y, diagonal=False):
            if (nx, ny) in opened and (nx, ny) not in reached:
                reached.add((nx, ny))
                todo.append((nx, ny))
    return reached


def stand_in(grid, cells, walk, pick):
    """Puts solid things (boulders, trees, heaps) on some of `cells` in an order that
    never parts the ground: `pick(x, y)` names what stands there, or None; a cell is
    filled only when the walkable ground round it stays joined without it."""
    placed = []
    for x, y in sorted(cells, key=lambda c: (c[1], c[0])):
        what = pick(x, y)
        if what is None or not simple_point(walk, x, y):
            continue
        grid[y][x] = what
        placed.append((x, y))
    return placed
