"""The towers' shafts given a shape: a great field of holes on a layout is broken into
wells of a hundred cells or fewer, with masonry piers between them and galleries
that run out from the floor round them, so a storey reads as a built place, not as a
stripe of holes.

The rules it keeps: a gallery belongs to the floor it runs out from and never comes
within two cells of another floor (no walk and no jump joins what the layout keeps
apart); the cells a ride, a spirit or a map event needs stay holes; a hole that the
boots jump between two floors stays; no pier stands where a fall from the storey
above would land on it (the storeys are shaped from the bottom up, and a hole above
a pier of the storey below becomes a pier too)."""
from maplib import mix, noise
from towers_walk import COLS, ROWS, STEP, STOPS, can_step, inside, regions

HOLES = set(";{|}")
LIMIT = 110          # the most cells a well may hold (the world's rule is 120)
WELL = 70            # the cells a well is planned with
REACH = 16           # how far a gallery runs out from its floor
PIER = "3"
# The boulders the player breaks a way through count as a part of the storey of their
# own: no gallery comes near them, so none shortens the way through.
BOULDERS = -2


def is_hole(c):
    return c in HOLES


def fields(grid):
    """The 4-joined fields of holes, each a list of cells."""
    seen = [[False] * COLS for _ in range(ROWS)]
    out = []
    for sy in range(ROWS):
        for sx in range(COLS):
            if seen[sy][sx] or not is_hole(grid[sy][sx]):
                continue
            seen[sy][sx] = True
            todo, cells = [(sx, sy)], []
            while todo:
                x, y = todo.pop()
                cells.append((x, y))
                for dx, dy in STEP:
                    nx, ny = x + dx, y + dy
                    if inside(nx, ny) and not seen[ny][nx] and is_hole(grid[ny][nx]):
                        seen[ny][nx] = True
                        todo.append((nx, ny))
            out.append(cells)
    return out


def jump_joins(grid, label):
    """Pairs of walk regions that a jump over one hole joins."""
    pairs = set()
    for y in range(ROWS):
        for x in range(COLS):
            a = label[y][x]
            if a < 0:
                continue
            for d, (dx, dy) in enumerate(STEP):
                hx, hy, lx, ly = x + dx, y + dy, x + 2 * dx, y + 2 * dy
                if inside(lx, ly) and is_hole(grid[hy][hx]) and label[ly][lx] >= 0 and \
                        label[ly][lx] != a and can_step(grid[y][x], grid[ly][lx], d):
                    pairs.add((min(a, label[ly][lx]), max(a, label[ly][lx])))
    return pairs


def joined(grid):
    """Each walkable cell's part of the storey, walking and jumping (-1 elsewhere)."""
    label = regions(grid)
    parent = {}

    def find(a):
        while parent.get(a, a) != a:
            a = parent[a]
        return a

    for a, b in jump_joins(grid, label):
        ra, rb = find(a), find(b)
        if ra != rb:
            parent[max(ra, rb)] = min(ra, rb)
    return [[find(v) if v >= 0 else -1 for v in row] for row in label]


def ledges(grid, fset, rest, seed):
    """Landings along the rim: the floor runs out into the shaft in straight-edged steps
    of their own depth, a few cells long each, so the rim is built, not ragged."""
    out = set()
    for x, y in rest:
        for dx, dy in STEP:
            fx, fy = x - dx, y - dy
            if not inside(fx, fy) or (fx, fy) in fset or grid[fy][fx][0] in STOPS:
                continue
            # The floor lies at (fx, fy); the ledge runs from it in (dx, dy).
            along, at = (x, y) if dy else (y, x)
            length = 5 + mix(seed, at, dx, dy) % 5
            seg = (along + mix(seed, at, 3) % length) // length
            depth = mix(seed, seg, at, dx, dy) % 7
            depth = 0 if depth < 3 else depth - 2          # most of the rim is plain
            for j in range(depth):
                c = (x + j * dx, y + j * dy)
                if c in rest:
                    out.add(c)
    return out


def beams(rest, cut, target, seed):
    """Straight beams across the field, each cutting the box it crosses the longer way,
    at an uneven place, until every well is small: wells of their own sizes between
    masonry that runs true, as a builder spans a shaft."""
    free = set(rest) - cut
    out = set()

    def split(x0, x1, y0, y1, depth):
        cells = [(x, y) for x, y in free if x0 <= x <= x1 and y0 <= y <= y1 and (x, y) not in out]
        n = len(cells)
        if n <= target or (n <= LIMIT - 15 and mix(seed, x0, y0, depth) % 3 == 0):
            return
        xs, ys = [x for x, y in cells], [y for x, y in cells]
        x0, x1, y0, y1 = min(xs), max(xs), min(ys), max(ys)
        w, h = x1 - x0 + 1, y1 - y0 + 1
        vertical = w * 4 >= h * 3
        first, size = (x0, w) if vertical else (y0, h)
        if size < 5:
            vertical = not vertical
            first, size = (x0, w) if vertical else (y0, h)
        lo, hi = first + size * 3 // 10, first + size * 7 // 10
        at = lo + mix(seed, depth, x0, y0, 5) % max(1, hi - lo + 1)
        thick = 2 if size > 36 and depth < 2 else 1
        for x, y in cells:
            if at <= (x if vertical else y) < at + thick:
                out.add((x, y))
        if vertical:
            split(x0, at - 1, y0, y1, depth + 1)
            split(at + thick, x1, y0, y1, depth + 1)
        else:
            split(x0, x1, y0, at - 1, depth + 1)
            split(x0, x1, at + thick, y1, depth + 1)

    xs, ys = [x for x, y in free], [y for x, y in free]
    if free:
        split(min(xs), max(xs), min(ys), max(ys), 0)
    return out


def plan_field(grid, field, keep, seed, target):
    """Which cells of the field stay holes and which become floor or masonry. Only what
    must stay a hole does (a ride's path, a jump, a fall from above onto a path); round
    it and elsewhere the shaft stays open in wells of their own outlines, as the vaults
    fell, and the rest is galleries and piers."""
    fset = set(field)
    lanes = {c for c in field if c in keep}

    def near_lane(x, y):
        return min((abs(x - lx) + abs(y - ly) for lx, ly in lanes), default=99)

    value = {}
    for x, y in field:
        if (x, y) in lanes:
            continue
        v = noise(seed, x, y, 7.0) * 0.75 + noise(seed + 1, x, y, 3.0) * 0.25
        d = near_lane(x, y) if lanes else 99
        # A ride crosses open shaft, not a slot: the holes widen round its path.
        v += 0.6 if d <= 1 else 0.3 if d <= 3 else 0.1 if d <= 5 else 0.0
        value[(x, y)] = v
    ranked = sorted(value, key=lambda c: (-value[c], c))
    holes = set(ranked[:len(ranked) * 4 // 10]) | lanes
    # Wells that have grown too big lose their lowest cells till they part.
    while True:
        big = [f for f in fields_of(holes) if len(f) > target]
        if not big:
            break
        for f in big:
            loose = sorted((c for c in f if c not in lanes), key=lambda c: (value[c], c))
            if not loose:
                return fset - holes
            for c in loose[:max(1, len(f) // 12)]:
                holes.discard(c)
    return fset - holes


def fields_of(cells):
    """The 4-joined parts of a set of cells."""
    left, out = set(cells), []
    while left:
        todo = [left.pop()]
        part = list(todo)
        while todo:
            x, y = todo.pop()
            for dx, dy in STEP:
                n = (x + dx, y + dy)
                if n in left:
                    left.discard(n)
                    todo.append(n)
                    part.append(n)
        out.append(part)
    return out


def wells_fit(grid, field, cut):
    holes = set(field) - cut
    trial = [row[:] for row in grid]
    for x, y in field:
        trial[y][x] = "}" if (x, y) in holes else PIER
    return all(len(f) <= LIMIT for f in fields(trial) if set(f) <= holes)


def resolve(grid, field, cut, label, no_pier):
    """Cut cells become gallery floor that belongs to one part of the storey, or piers;
    where no pier may stand and no gallery can, the cell stays a hole."""
    owner = {}
    todo = []
    for x, y in cut:
        for dx, dy in STEP:
            nx, ny = x + dx, y + dy
            if inside(nx, ny) and (nx, ny) not in cut:
                part = BOULDERS if grid[ny][nx] == "1" else label[ny][nx]
                if part != -1:
                    owner.setdefault((x, y), set()).add(part)
    depth = {}
    for c, labels in owner.items():
        depth[c] = 1
        todo.append(c)
    head = 0
    while head < len(todo):
        x, y = todo[head]
        head += 1
        for dx, dy in STEP:
            n = (x + dx, y + dy)
            if n in cut and n not in depth and depth[(x, y)] < REACH:
                depth[n] = depth[(x, y)] + 1
                owner[n] = set(owner[(x, y)])
                todo.append(n)
            elif n in cut and depth.get(n) == depth[(x, y)] + 1:
                owner[n] |= owner[(x, y)]
    floor_of = {}
    for c, labels in owner.items():
        if len(labels) == 1 and min(labels) >= 0:
            floor_of[c] = next(iter(labels))
    # A gallery keeps three cells from any other part's floor (no step, no jump).
    others = {}
    for y in range(ROWS):
        for x in range(COLS):
            if label[y][x] >= 0:
                others[(x, y)] = label[y][x]
            elif grid[y][x] == "1":
                others[(x, y)] = BOULDERS
    changed = True
    while changed:
        changed = False
        for c, a in list(floor_of.items()):
            x, y = c
            for dx in range(-3, 4):
                for dy in range(-3, 4):
                    n = (x + dx, y + dy)
                    b = floor_of.get(n, others.get(n))
                    if b is not None and b != a:
                        del floor_of[c]
                        changed = True
                        break
                else:
                    continue
                break
    out = {}
    for c in cut:
        if c in floor_of:
            out[c] = "."
        elif c not in no_pier:
            out[c] = PIER
    return out


def open_piers(grid, field, seed):
    """Masonry that no floor touches opens back into the shaft while the well it joins
    stays small: the shaft then runs on between the galleries of its two sides, in
    wells of their own widths, and only a pier here and there spans it."""
    grid = [row[:] for row in grid]
    size, label = {}, {}
    for n, f in enumerate(fields(grid)):
        for c in f:
            label[c] = n
        size[n] = len(f)
    order = sorted((c for c in field if grid[c[1]][c[0]] == PIER),
                   key=lambda c: (-noise(seed + 5, c[0], c[1], 5.0), c))
    for x, y in order:
        around = [(x + dx, y + dy) for dx in (-1, 0, 1) for dy in (-1, 0, 1)]
        if any(inside(*n) and grid[n[1]][n[0]][0] not in HOLES and grid[n[1]][n[0]] != PIER for n in around):
            continue  # the rim of a floor
        joins = {label[n] for n in ((x + dx, y + dy) for dx, dy in STEP) if n in label}
        if sum(size[j] for j in joins) + 1 > LIMIT - 10:
            continue
        new = min(joins) if joins else max(size) + 1
        for j in joins - {new}:
            for c, v in list(label.items()):
                if v == j:
                    label[c] = new
            size[new] = size.get(new, 0) + size.pop(j)
        label[(x, y)] = new
        size[new] = size.get(new, 0) + 1
        grid[y][x] = "}"
    return grid


def shape(m, grid, keep, no_pier, seed):
    """The layout with its great fields of holes broken into wells."""
    grid = [row[:] for row in grid]
    label = regions(grid)
    # Holes that the boots jump from one floor to another stay as they are.
    keep = set(keep)
    for y in range(ROWS):
        for x in range(COLS):
            if not is_hole(grid[y][x]):
                continue
            for dx, dy in STEP[:2]:
                a, b = (x - dx, y - dy), (x + dx, y + dy)
                if inside(*a) and inside(*b) and label[a[1]][a[0]] >= 0 and label[b[1]][b[0]] >= 0:
                    keep.add((x, y))
    # Under a path of the storey above no pier may stand: plan those cells as holes.
    keep |= {c for c in no_pier if is_hole(grid[c[1]][c[0]])}
    for n, field in enumerate(fields(grid)):
        if len(field) <= LIMIT:
            continue
        target = WELL
        for attempt in range(8):
            cut = plan_field(grid, field, keep, mix(seed, n, attempt), target)
            change = resolve(grid, field, cut, label, no_pier)
            trial = [row[:] for row in grid]
            for (x, y), c in change.items():
                trial[y][x] = c
            here = set(field)
            if all(len(f) <= LIMIT for f in fields(trial) if f[0] in here):
                break
            target = target * 4 // 5
        else:
            raise SystemExit(f"map {m}: the field of {len(field)} holes at {field[0]} cannot be broken into wells")
        grid = open_piers(trial, field, seed)
    # The wells are dark; the ringed picture is kept for the paths a ride takes over them.
    dark = [(x, y) for y in range(ROWS) for x in range(COLS) if grid[y][x] == "}" and (x, y) not in keep]
    for x, y in dark:
        grid[y][x] = "{"
    return grid
