"""The swamp's open water: the skeleton peppers its lakes with lone rocks, one clump
like the next, and sets round rock islands in the burning lake. Here the clumps mostly
sink, the rest become reed islets and mud banks of a shape each, and the big rock
islands are drawn again with ragged outlines, reed skirts and beaches.

None of it changes a way, a wave or a fire: a rock ('3') stops neither a thrown wave
nor, like water, lets a creature pass, and what takes its place is water or marsh
that stands two cells clear of any ground, plank, islet or creature. Marsh does not
burn, so the burning lake's fires stay where the spirit sets them. Only the boulders
('1') stop waves: they stay where they are.
"""
from maplib import COLS, ROWS, mix, neighbours, noise

REEDS, MUD, SHORE = "\x15", "\x16", "\x1a"
WATER = "2"
ROCK = "3"
BANKS = {chr(c) for c in (4, 5, 6, 7, 8, 11, 12, 14)}


def _components(grid, pick):
    seen, parts = set(), []
    for y in range(ROWS):
        for x in range(COLS):
            if (x, y) in seen or not pick(x, y):
                continue
            part, stack = [], [(x, y)]
            seen.add((x, y))
            while stack:
                cx, cy = stack.pop()
                part.append((cx, cy))
                for nx, ny in neighbours(cx, cy):
                    if (nx, ny) not in seen and pick(nx, ny):
                        seen.add((nx, ny))
                        stack.append((nx, ny))
            parts.append(sorted(part))
    return parts


def _water_marks(grid):
    mark = {}
    for n, part in enumerate(_components(grid, lambda x, y: grid[y][x] == WATER)):
        for cell in part:
            mark[cell] = n
    return mark


def _rock_in_water(grid, part):
    """A clump of rock with nothing but one lake's water round it."""
    cells = set(part)
    for x, y in part:
        if not (2 <= x < COLS - 2 and 2 <= y < ROWS - 2):
            return False
        for nx, ny in neighbours(x, y):
            if (nx, ny) not in cells and grid[ny][nx] not in (WATER, SHORE):
                return False
    return True


def _clear(grid, x, y, own, away):
    """Water two cells clear of everything but water and the clump it grows from."""
    if not (3 <= x < COLS - 3 and 3 <= y < ROWS - 3) or (x, y) in away:
        return False
    for dy in range(-2, 3):
        for dx in range(-2, 3):
            c = grid[y + dy][x + dx]
            if c != WATER and (x + dx, y + dy) not in own:
                return False
    return True


def _paint(grid, cells, bank_char, seed):
    """Marsh on open water: the bank pictures where the water lies on one side or
    round a corner, reeds on the tips (the wet shore's dark dot reads as a stone out
    in the water), reeds and mud inside."""
    shape = [row[:] for row in grid]
    for x, y in cells:
        shape[y][x] = "%"
    for x, y in sorted(cells):
        sides = sum(shape[ny][nx] == WATER for nx, ny in neighbours(x, y, diagonal=False))
        bank = bank_char(shape, x, y) if sides else SHORE
        # Reeds and mud break the bank here and there, so no two islets share a rim.
        if sides and bank != SHORE and noise(seed + 1, x, y, 2.0) > 0.35:
            grid[y][x] = bank
        elif sides:
            grid[y][x] = MUD if mix(seed, x, y) % 3 == 0 else REEDS
        else:
            grid[y][x] = MUD if noise(seed, x, y, 2.5) > 0.6 else REEDS


def _grow(grid, part, rx, ry, seed, away):
    """An outline of its own round a clump: an oval of radii rx, ry that leans and
    frays with the noise, kept two cells clear of the shore."""
    own = set(part)
    cx = sum(x for x, _ in part) / len(part)
    cy = sum(y for _, y in part) / len(part)
    cells = set(part)
    for y in range(int(cy - ry - 2), int(cy + ry + 3)):
        for x in range(int(cx - rx - 2), int(cx + rx + 3)):
            d = ((x - cx) / (rx + 0.5)) ** 2 + ((y - cy) / (ry + 0.5)) ** 2
            if d <= 0.6 + 0.6 * noise(seed, x, y, 2.5) and _clear(grid, x, y, own, away):
                cells.add((x, y))
    return cells


def dress_lakes(grid, m, creatures, bank_char, fires=(), keep_near_shore=0):
    """Sink most lone rocks, turn the others into reed islets and redraw the big rock
    islands; `creatures` and `fires` are cells nothing new may come near."""
    away = set()
    for fx, fy in creatures:
        away.update((fx + dx, fy + dy) for dx in range(-5, 6) for dy in range(-5, 6))
    # Marsh does not burn: it only keeps off the cells the fires are set on.
    for fx, fy in fires:
        away.update((fx + dx, fy + dy) for dx in range(-1, 2) for dy in range(-1, 2))
    marks = _water_marks(grid)
    # A lone wet-shore cell out in a lake is a dot of the same kind as a rock; the banks
    # the reshape drew round a rock island's beach go with the island.
    dots = {ROCK, SHORE} | BANKS
    clumps = [p for p in _components(grid, lambda x, y: grid[y][x] in dots)
              if _rock_in_water(grid, p) and (any(grid[y][x] == ROCK for x, y in p)
                                              or all(grid[y][x] == SHORE for x, y in p))]
    # Dots within a few cells of a shore stay: they break up the long runs of wall and
    # water that would otherwise repeat block for block.
    in_clump = {c for p in clumps for c in p}
    shore = [(x, y) for y in range(ROWS) for x in range(COLS)
             if grid[y][x] not in (WATER, SHORE) and (x, y) not in in_clump]
    near_shore = {(x + dx, y + dy) for x, y in shore for dx in range(-keep_near_shore, keep_near_shore + 1)
                  for dy in range(-keep_near_shore, keep_near_shore + 1)}
    clumps = [p for p in clumps if not any(c in near_shore for c in p) or sum(grid[y][x] == ROCK for x, y in p) >= 12]
    made = {"sunk": 0, "islets": 0, "islands": 0}
    islets = []  # a few, spread out: a lake full of them is speckle again
    for part in clumps:
        lakes = {marks[(nx, ny)] for x, y in part for nx, ny in neighbours(x, y) if (nx, ny) in marks}
        if len(lakes) != 1:
            continue  # a rock between two waters keeps them apart
        hx, hy = part[0]
        h = mix(m, hx, hy, 4401)
        if sum(grid[y][x] == ROCK for x, y in part) >= 12:
            # The big rock island: a ragged outcrop with a reed skirt on one side.
            for x, y in part:
                grid[y][x] = WATER
            size = len(part) ** 0.5 / 2
            cells = _grow(grid, part, size + h % 3, size + (h >> 3) % 3 - 0.5, m * 7 + h % 97, away)
            cx = sum(x for x, _ in cells) / len(cells)
            cy = sum(y for _, y in cells) / len(cells)
            lean = (h >> 5) % 4
            rock, marsh = set(), set()
            for x, y in cells:
                side = (x - cx, y - cy, cx - x, cy - y)[lean]
                if noise(m * 11 + h % 89, x, y, 3.0) + 0.12 * side > 0.5:
                    rock.add((x, y))
                else:
                    marsh.add((x, y))
            for x, y in rock:
                grid[y][x] = ROCK
            _paint(grid, marsh, bank_char, m * 13 + h % 83)
            made["islands"] += 1
            continue
        crowded = any(abs(hx - ix) < 16 and abs(hy - iy) < 12 for ix, iy in islets)
        if h % 5 < 3 or crowded or any((x, y) in away for x, y in part):
            for x, y in part:
                grid[y][x] = WATER
            made["sunk"] += 1
            continue
        # A reed islet, long or squat as the hash says, or a bare mud bank.
        for x, y in part:
            grid[y][x] = WATER
        rx, ry = (2.0, 1.0) if h & 32 else (1.0, 2.0)
        if h & 64:
            rx, ry = rx + 1, ry + 1
        cells = _grow(grid, part, rx, ry, m * 5 + h % 101, away)
        if len(cells) < 6:
            for x, y in cells:
                grid[y][x] = WATER
            made["sunk"] += 1
            continue
        _paint(grid, cells, bank_char, m * 3 + h % 79)
        if h & 128:
            for x, y in cells:
                if grid[y][x] in (REEDS, SHORE):
                    grid[y][x] = MUD
        islets.append((hx, hy))
        made["islets"] += 1
    return made


def _water_parts(grid):
    return _components(grid, lambda x, y: grid[y][x] == WATER)


def _still_one(grid, part):
    """Whether what is left of a water is still one water, by the Raft's four ways."""
    left = {c for c in part if grid[c[1]][c[0]] == WATER}
    if not left:
        return False
    start = next(iter(left))
    seen, stack = {start}, [start]
    while stack:
        x, y = stack.pop()
        for nx, ny in neighbours(x, y, diagonal=False):
            if (nx, ny) in left and (nx, ny) not in seen:
                seen.add((nx, ny))
                stack.append((nx, ny))
    return len(seen) == len(left)


def _fits(grid, x, y, own):
    """A new reed cell touches nothing but thicket, water and its own bed: nobody on foot
    or on a creature's beat reaches it, and the bank it leaves is as it was."""
    for nx, ny in neighbours(x, y):
        # A lone rock out in the water may stand in a reed bed: nobody walks on it.
        if grid[ny][nx] not in (WATER, ROCK, '"', "#") and (nx, ny) not in own:
            return False
    return True


def break_water(grid, m, away):
    """Reed beds, tussocks and mud banks out in the open water and along the ponds' rims,
    so a pond reads as a swamp's and no two share an outline. Each water stays one water
    for the Raft (or is left as it was), and nothing new comes near a creature or a fire."""
    seed = m * 233 + 17
    made = 0
    for part in _water_parts(grid):
        if len(part) < 40:
            continue
        cells = set(part)
        beds = set()
        for x, y in part:
            if not (3 <= x < COLS - 3 and 3 <= y < ROWS - 3) or (x, y) in away:
                continue
            shore = sum((nx, ny) not in cells for nx, ny in neighbours(x, y))
            # Two fields of noise: broad reed beds in the shallows by the rim, and
            # tussocks of a few cells out in the open.
            rim = noise(seed, x, y, 6.0) + 0.08 * shore
            tuft = noise(seed + 1, x, y, 2.5) * 0.55 + noise(seed + 2, x, y, 8.0) * 0.45
            if (shore and rim > 0.62) or (not shore and tuft > 0.6):
                beds.add((x, y))
        placed = set()
        for x, y in sorted(beds, key=lambda c: mix(seed, c[0], c[1])):
            if _fits(grid, x, y, placed):
                placed.add((x, y))
        for x, y in placed:
            grid[y][x] = "%"
        if not _still_one(grid, part):
            # Try again bed by bed, keeping those that leave the water whole.
            for x, y in placed:
                grid[y][x] = WATER
            kept = set()
            for x, y in sorted(placed):
                grid[y][x] = "%"
                if _still_one(grid, part):
                    kept.add((x, y))
                else:
                    grid[y][x] = WATER
            placed = kept
        for x, y in placed:
            sides = sum(grid[ny][nx] == WATER for nx, ny in neighbours(x, y, diagonal=False))
            if sides >= 3:
                grid[y][x] = REEDS  # a lone tuft
            elif noise(seed + 3, x, y, 2.5) > 0.6:
                grid[y][x] = MUD
            else:
                grid[y][x] = REEDS if mix(seed + 4, x, y) % 4 else "%"
        made += len(placed)
    return made
