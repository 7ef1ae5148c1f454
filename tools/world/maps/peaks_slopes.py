"""The mountain between the Peaks' valleys, for both Peaks scripts: the solid mass is
drawn again by how high it stands above the nearest valley, so it reads as slopes
and ridges instead of one grey field.

- At the valley's side the wall takes turns along the valley: bare crag cliffs,
  fans of scree boulders spilling down, and stands of pine and juniper.
- The woods climb from the valley up the slopes, as far as a tree line that rises
  and falls; above them lie boulder fields (talus) under the crags.
- Ridges: long crests of crag wind through the talus, branching where two meet,
  and the deepest rock rises into bare massifs.

What keeps the ways as they were: only plain solid cells (crag, boulders, pines,
junipers) that the caller allows are drawn again, and each as one of those four.
A boulder can be frozen away and a wood burnt, so every joined field of boulders
and woods touches the open ground of one stretch at most: where it would touch a
second stretch, a door, the water or anything with a rule of its own, the cells
beside it become crag, which nothing opens.
Python 3 standard library only.
"""
from maplib import COLS, ROWS, mix

ROCK, BOULDER, PINE, JUNIPER = "3", "1", '"', "#"
PLAIN_SOLID = {ROCK, BOULDER, PINE, JUNIPER}
OPENABLE = {BOULDER, PINE, JUNIPER}
BURNS = {PINE, JUNIPER}
# First characters no step enters (src/rules/world/tile_alphabet.h).
SOLID_FIRST = set('123+,()*PRT/vwxy?"#_`5')
DX4 = ((1, 0), (-1, 0), (0, 1), (0, -1))


def inside(x, y):
    return 0 <= x < COLS and 0 <= y < ROWS


def walkable(c):
    return c[0] not in SOLID_FIRST


def height(grid):
    """Steps from the nearest cell one can stand on, for every cell."""
    dist = [[0 if walkable(grid[y][x]) else 99 for x in range(COLS)] for y in range(ROWS)]
    todo = [(x, y) for y in range(ROWS) for x in range(COLS) if dist[y][x] == 0]
    d = 0
    while todo:
        d += 1
        nxt = []
        for x, y in todo:
            for dx, dy in DX4:
                nx, ny = x + dx, y + dy
                if inside(nx, ny) and dist[ny][nx] > d:
                    dist[ny][nx] = d
                    nxt.append((nx, ny))
        todo = nxt
    return dist


def smooth(seed, x, y, scale):
    """Value noise in [0, 1), patches about `scale` cells across; its corners are
    hashed one coordinate after the other, so it has no stripes, and two grids
    turned against each other are averaged, so its patches have no corners."""

    def grid_noise(s, gx, gy):
        x0, y0 = int(gx // 1), int(gy // 1)
        fx, fy = gx - x0, gy - y0
        fx, fy = fx * fx * (3 - 2 * fx), fy * fy * (3 - 2 * fy)

        def corner(cx, cy):
            return (mix(mix(s, cx & 0xFFFF), (cy & 0xFFFF) * 7919) >> 8 & 0xFFFF) / 65536.0

        top = corner(x0, y0) * (1 - fx) + corner(x0 + 1, y0) * fx
        bottom = corner(x0, y0 + 1) * (1 - fx) + corner(x0 + 1, y0 + 1) * fx
        return top * (1 - fy) + bottom * fy

    a = grid_noise(seed, x / scale + 50, y / scale + 50)
    b = grid_noise(seed + 1, (0.6 * x + 0.8 * y) / scale + 90, (0.8 * x - 0.6 * y) / scale + 90)
    return (a + b) / 2


def dress_mountains(grid, m, may_redraw, plain_floor, tree_ok=lambda x, y, d: True, boulder_ok=lambda x, y: True):
    """Draws every plain solid cell that may_redraw allows as cliff, scree, wood,
    talus or crag. plain_floor(c): open ground without a rule of its own;
    tree_ok(x, y, height): a new tree may stand there (where fire is met, only away
    from the ground it burns on); boulder_ok(x, y): a boulder may stand there."""
    h = height(grid)
    seed = mix(m, 7717)
    mine = set()
    for y in range(ROWS):
        for x in range(COLS):
            if grid[y][x] not in PLAIN_SOLID or not may_redraw(x, y):
                continue
            d = h[y][x]
            # Along the valley the foot of the mountain takes turns: bare cliff, a fan
            # of scree, or the wood coming down to the snow.
            foot = smooth(seed + 3, x, y, 7)
            # The tree line rises and falls along the slopes; spurs of bare rock run
            # down through the woods where the gaps are.
            tree_line = int(13 * smooth(seed + 6, x, y, 10) ** 1.3)
            gap = smooth(seed + 4, x, y, 13)
            talus = 1 + int(4 * smooth(seed + 7, x, y, 6))
            wooded = gap > 0.42 and d <= tree_line and tree_ok(x, y, d)
            if d == 1 and foot < 0.3:
                cell = ROCK  # a cliff over the valley
            elif d <= 2 and foot > 0.7:
                cell = BOULDER  # a scree fan at the cliff's foot
            elif wooded:
                # Pines, with twisted junipers at the tree line and in thickets.
                scrub = d == tree_line or smooth(seed + 9, x, y, 5) > 0.64
                cell = JUNIPER if scrub else PINE
            elif d <= tree_line + talus and smooth(seed + 10, x, y, 5) > 0.4:
                cell = BOULDER  # talus under the crags
            elif smooth(seed + 11, x, y, 7) > 0.7:
                cell = BOULDER  # a boulder field high among the crags
            else:
                cell = ROCK
            if cell == BOULDER and not boulder_ok(x, y):
                cell = ROCK
            grid[y][x] = cell
            mine.add((x, y))
    keep_fields_apart(grid, mine, plain_floor)
    return mine


def stretch_keys(grid, plain_floor):
    """A key for every cell one can stand on: its joined stretch of plain floor, or a
    key of its own for anything else (a door, a hole, water, a wall)."""
    key = {}
    n = 0
    for y in range(ROWS):
        for x in range(COLS):
            if (x, y) in key:
                continue
            c = grid[y][x]
            if not plain_floor(c):
                if walkable(c) or c[0] in "2vwxy":
                    key[(x, y)] = ("own", x, y)
                continue
            todo = [(x, y)]
            key[(x, y)] = n
            while todo:
                cx, cy = todo.pop()
                for dx, dy in DX4:
                    p = (cx + dx, cy + dy)
                    if inside(*p) and p not in key and plain_floor(grid[p[1]][p[0]]):
                        key[p] = n
                        todo.append(p)
            n += 1
    return key


def keep_fields_apart(grid, mine, plain_floor):
    key = stretch_keys(grid, plain_floor)
    for _ in range(60):
        changed = False
        seen = set()
        for start in sorted(mine):
            if start in seen or grid[start[1]][start[0]] not in OPENABLE:
                continue
            field, todo = [], [start]
            seen.add(start)
            touch = {}
            while todo:
                x, y = todo.pop()
                field.append((x, y))
                for dx, dy in DX4:
                    p = (x + dx, y + dy)
                    if not inside(*p):
                        continue
                    c = grid[p[1]][p[0]]
                    if c in OPENABLE:
                        if p not in seen:
                            seen.add(p)
                            todo.append(p)
                    elif p in key:
                        touch.setdefault(key[p], []).append((x, y))
            if len(touch) <= 1:
                continue
            main = max(sorted(touch, key=str), key=lambda k: (isinstance(k, int), len(touch[k])))
            for k, cells in touch.items():
                if k == main:
                    continue
                for p in cells:
                    if p in mine:
                        grid[p[1]][p[0]] = ROCK
                        changed = True
                    else:  # an old boulder or tree: cut the field off it
                        for dx, dy in DX4:
                            q = (p[0] + dx, p[1] + dy)
                            if q in mine and grid[q[1]][q[0]] in OPENABLE:
                                grid[q[1]][q[0]] = ROCK
                                changed = True
        if not changed:
            return
