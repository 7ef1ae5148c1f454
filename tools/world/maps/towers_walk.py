"""The towers' check: every fixed cell that could be reached from another on a floor's
layout still can once the floor is built. Walking follows the game's step rule (the
entry and exit sets of the tile alphabet); holes, water and stairs stop a walk."""
import sys

COLS, ROWS = 120, 90
ENTRY = ["1235DFHJKMNdfhjkmnt+,()*PRT/vwxy?\"#_`", "1235CGIJLMNcgijlmnu+,()*PRT/vwxy?\"#_`",
         "1235BEHIKLMbehiklmr+,()*PRT/vwxy?\"#_`", "123AEFGKLNaefgklns+,()*PRT/vwxy?\"#_`"]
EXIT = ["BEHIKLMbehiklm", "AEFGKLNaefgkln", "DFHJKMNdfhjkmn", "CGIJLMNcgijlmn"]
STEP = [(-1, 0), (0, -1), (1, 0), (0, 1)]
# Cells a walk does not go through: solid ones, holes, water, and those that do something.
STOPS = set("3\"#,1?{};|2<> o\x13!")


def inside(x, y):
    return 0 <= x < COLS and 0 <= y < ROWS


def can_step(here, there, d):
    if there[0] in STOPS:
        return False
    if len(here) == 1 and here in EXIT[d]:
        return False
    return there[0] not in ENTRY[d] or (there[0] == "5" and d == 3)


def regions(grid):
    """A number for every cell one can walk on; cells that share it are joined."""
    label = [[-1] * COLS for _ in range(ROWS)]
    n = 0
    for sy in range(ROWS):
        for sx in range(COLS):
            if label[sy][sx] >= 0 or grid[sy][sx][0] in STOPS:
                continue
            label[sy][sx] = n
            todo = [(sx, sy)]
            while todo:
                x, y = todo.pop()
                for d, (dx, dy) in enumerate(STEP):
                    nx, ny = x + dx, y + dy
                    if inside(nx, ny) and label[ny][nx] < 0 and can_step(grid[y][x], grid[ny][nx], d):
                        label[ny][nx] = n
                        todo.append((nx, ny))
            n += 1
    return label


def check(m, base, built, fixed, extra_points):
    """Stops with a message when two fixed cells that the layout joins are cut apart."""
    before, after = regions(base), regions(built)
    points = list(extra_points)
    for y in range(ROWS):
        for x in range(COLS):
            if base[y][x][0] in fixed:
                points += [(x + dx, y + dy) for dx, dy in STEP]
    seen = {}
    for x, y in points:
        if not inside(x, y) or before[y][x] < 0:
            continue
        b, a = before[y][x], after[y][x]
        if a < 0:
            sys.exit(f"map {m}: ({x}, {y}) can no longer be walked on")
        if b in seen and seen[b][0] != a:
            px, py = seen[b][1]
            sys.exit(f"map {m}: ({x}, {y}) and ({px}, {py}) are no longer joined")
        seen.setdefault(b, (a, (x, y)))
