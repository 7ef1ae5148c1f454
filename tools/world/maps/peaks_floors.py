"""Calms the Peaks' valley floors: the snow, ice, neve, scree and drifts the layouts
and the dressing scattered cell by cell are drawn again as patches with smooth
outlines, so a snow field reads as a field with drifts and frozen hollows in it,
not as speckle or a chequer.

Each pass gives every plain floor cell the kind most of its neighbours within two
cells have (a majority filter); a cell keeps its kind on a tie. Only kinds that walk
alike are swapped, and on the maps where it matters only kinds that behave alike:
where fire is met a cell that burns stays one that burns, and where the frost
creatures shoot, a cell their beam leaves alone stays one it leaves alone (the
game's Flammable and FreezeProtected sets). Trails, cairns, cliff feet, tarns and
everything with a rule of its own are never touched nor counted, so the ways and
the shapes drawn round them stay as they were.
Python 3 standard library only.
"""

from maplib import COLS, ROWS

SCREE, DRIFT = "\x15", "\x16"
CALM = set("0679:$4") | {SCREE, DRIFT}
FLAMMABLE = set("06794")
FREEZE_PROTECTED = set(":9")
# The order a tie between two newcomers is broken in: the quietest first.
QUIET_FIRST = "0:$" + DRIFT + SCREE + "6749"


def calm_floors(grid, fire, frost, passes=3, radius=2, keep=lambda x, y: False):
    """Majority-filters the plain floors of grid in place. fire: burning kinds keep
    to their own; frost: kinds the freeze beam leaves alone keep to their own; keep:
    cells that must not change."""

    def key(c):
        return (fire and c in FLAMMABLE, frost and c in FREEZE_PROTECTED)

    cells = [(x, y) for y in range(ROWS) for x in range(COLS) if grid[y][x] in CALM and not keep(x, y)]
    for _ in range(passes):
        changes = []
        for x, y in cells:
            here = grid[y][x]
            k = key(here)
            count = {}
            for dy in range(-radius, radius + 1):
                for dx in range(-radius, radius + 1):
                    nx, ny = x + dx, y + dy
                    if dx * dx + dy * dy <= radius * radius + 1 and 0 <= nx < COLS and 0 <= ny < ROWS:
                        c = grid[ny][nx]
                        if c in CALM and key(c) == k:
                            count[c] = count.get(c, 0) + 1
            best = max(count.values())
            if count.get(here, 0) == best:
                continue
            new = min((c for c, n in count.items() if n == best), key=QUIET_FIRST.index)
            changes.append((x, y, new))
        if not changes:
            break
        for x, y, new in changes:
            grid[y][x] = new
