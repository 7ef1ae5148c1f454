"""The swamp's own look, over what the reshape made: ponds with bays and reed beds,
black pools deep in the thickets, and the opened ground dressed in hummocks of
grass, reed beds and mud instead of one dark marsh.

None of it changes where anyone can go: the ponds grow and the pools sink only into
thicket that touches nothing but thicket and water, so the player (on foot or on the
Raft) reaches no cell they could not reach before. Nothing the spirit's or a
doorway's fire could reach stops burning, and a creature's wave passes water as it
passed the thicket.
"""
from maplib import COLS, ROWS, mix, neighbours, noise

FLAMMABLE = set('06794ABCDEFGHIJKLMNOQS=abcdefghijklmn#",.-')
THICKET = set('"#')
REEDS, MUD = "\x15", "\x16"
DRESSED = {"%", "$", REEDS, MUD}  # what the reshape left on opened marsh


def burnable(grid):
    """Cells a fire of the map can spread to: joined to a "^" through flammable cells."""
    reach = set()
    stack = [(x, y) for y in range(ROWS) for x in range(COLS) if grid[y][x] == "^"]
    reach.update(stack)
    while stack:
        x, y = stack.pop()
        for nx, ny in neighbours(x, y, diagonal=False):
            if (nx, ny) not in reach and grid[ny][nx] in FLAMMABLE:
                reach.add((nx, ny))
                stack.append((nx, ny))
    return reach


def _inner(x, y):
    return 3 <= x < COLS - 3 and 3 <= y < ROWS - 3


def _only_thicket_or(grid, x, y, allowed):
    return all(grid[ny][nx] in THICKET or (nx, ny) in allowed for nx, ny in neighbours(x, y))


def _water_marks(grid):
    mark = {}
    for y in range(ROWS):
        for x in range(COLS):
            if grid[y][x] != "2" or (x, y) in mark:
                continue
            mark[(x, y)] = n = len(mark)
            stack = [(x, y)]
            while stack:
                cx, cy = stack.pop()
                for nx, ny in neighbours(cx, cy):
                    if grid[ny][nx] == "2" and (nx, ny) not in mark:
                        mark[(nx, ny)] = n
                        stack.append((nx, ny))
    return mark


def grow_ponds(grid, m, keep):
    """Bays and coves off the skeleton's oval ponds, so no two ponds share an outline.
    A bay cell touches nothing but thicket and the water of one pond, so no two waters
    join and no raft finds a new way."""
    mark = _water_marks(grid)
    seed = m * 211 + 7
    grown = set()
    for step in range(1, 6):
        edge = sorted({(nx, ny) for x, y in mark for nx, ny in neighbours(x, y, diagonal=False)
                       if grid[ny][nx] in THICKET})
        added = []
        for x, y in edge:
            if not _inner(x, y) or (x, y) in keep:
                continue
            # Lobes: the noise decides how far the water reaches here, up to five cells.
            reach = 5.5 * noise(seed, x, y, 7.0) ** 1.6
            if step > reach or not _only_thicket_or(grid, x, y, mark):
                continue
            ponds = {mark[(nx, ny)] for nx, ny in neighbours(x, y) if (nx, ny) in mark}
            if len(ponds) != 1:
                continue
            added.append((x, y, ponds.pop()))
        for x, y, pond in added:
            if all(grid[ny][nx] in THICKET or mark.get((nx, ny), pond) == pond for nx, ny in neighbours(x, y)):
                grid[y][x] = "2"
                mark[(x, y)] = pond
                grown.add((x, y))
    return grown


def reed_rims(grid, m, new_water, keep):
    """Reed beds and mud banks where the new water meets the thicket: a rim that touches
    only thicket and the water of one pond, so it leads nowhere."""
    mark = _water_marks(grid)
    seed = m * 223 + 3
    rim = {}
    for x, y in sorted(new_water):
        for nx, ny in neighbours(x, y, diagonal=False):
            if (nx, ny) in rim or not _inner(nx, ny) or (nx, ny) in keep or grid[ny][nx] not in THICKET:
                continue
            if noise(seed, nx, ny, 5.0) < 0.45:
                continue
            around = list(neighbours(nx, ny))
            if not all(grid[qy][qx] in THICKET or grid[qy][qx] == "2" for qx, qy in around):
                continue
            if any(grid[qy][qx] == "2" and (qx, qy) not in new_water for qx, qy in around):
                continue  # the skeleton's own water keeps its shore as it was
            ponds = {mark[q] for q in around if q in mark} | {rim[q] for q in around if q in rim}
            if len(ponds) == 1:
                rim[(nx, ny)] = ponds.pop()
    for x, y in rim:
        grid[y][x] = MUD if noise(seed + 1, x, y, 3.0) > 0.62 else REEDS
    return set(rim)


def sink_pools(grid, m, depth, keep):
    """Black pools deep in the thickets, of a shape each, where the woods are thickest."""
    seed = m * 227 + 11
    pools = set()
    for y in range(ROWS):
        for x in range(COLS):
            if not _inner(x, y):
                continue
            if depth[y][x] >= 4 and (x, y) not in keep and grid[y][x] in THICKET and \
                    noise(seed, x, y, 8.0) * 0.8 + noise(seed + 1, x, y, 3.0) * 0.2 > 0.68:
                pools.add((x, y))
            # The skeleton's slabs of rock deep in the woods read as paving, not as a swamp:
            # their hearts sink into pools too (neither burns, both stop a creature).
            if grid[y][x] == "3" and depth[y][x] >= 2 and (x, y) not in keep:
                pools.add((x, y))
    for x, y in pools:
        grid[y][x] = "2"
    return pools


def dress_opened(grid, m, opened, keep, grass):
    """The ground the walkways and clearings opened: reed beds in the hollows and by the
    water, a rim of mud round them, and between them grass hummocks where the ground
    may burn (it was thicket in the skeleton, so it burned there too) or the dark
    marsh where it must not."""
    seed = m * 229 + 5
    for x, y in sorted(opened):
        if grid[y][x] not in DRESSED or (x, y) in keep:
            continue
        if any(grid[ny][nx] == "8" for nx, ny in neighbours(x, y)):
            continue  # a sunken hut's floor stays marsh
        wet = noise(seed, x, y, 7.0) * 0.7 + noise(seed + 1, x, y, 2.5) * 0.3
        if any(grid[ny][nx] == "2" for nx, ny in neighbours(x, y)):
            wet += 0.2
        if wet > 0.64:
            cell = REEDS
        elif wet > 0.59:
            cell = MUD
        elif not grass:
            cell = "$" if mix(seed + 3, x, y) % 41 == 0 else "%"
        elif wet < 0.3 and mix(seed + 3, x, y) % 3 == 0:
            cell = "4"
        else:
            cell = "0"
        grid[y][x] = cell
