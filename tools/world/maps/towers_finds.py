"""Something to find on every screen of the towers: where a screen's worth of a storey
(40 x 30 cells) holds nothing to meet, a sign that tells of the storey or a few
coins that somebody dropped, on open floor that the storey's stairs reach."""
from maplib import mix
from towers_walk import COLS, ROWS, regions

BLOCK_W, BLOCK_H = 40, 30
# The first part of a cell that is something to meet (the world checker's list).
MEET = set("?! <>;{|}UVWOPQRSTopq^XYZzvwxy[\\]()*/+-")
SOLID_FIRST = set("123\"#,?_`")

# What each storey's own signs tell, in the order the empty screens take them.
STORIES = {
    83: ["The gatehouse stores. The guards left in a hurry and never came back."],
    84: ["The dormitories. Pilgrims slept here before the long climb.",
         "Sand has drifted over the beds since the last sleeper left."],
    85: ["The library. Its scrolls have crumbled to dust in the dry air.",
         "The readers' benches are empty. Only the wind turns the pages now."],
    86: ["The barracks. The tower guard drilled in these halls.",
         "An old roll of the guard hangs here. Every name has faded.",
         "The armourer's racks stand bare. The guard took its spears along."],
    87: ["The vaults of this floor fell long ago. Sand pours in where they gave way.",
         "The rubble is old and still. Only the crack in the floor is a danger."],
    88: ["The priests of the plates kept their watch in these rooms.",
         "The sanctum's lamps are cold. Their oil was spent long ago.",
         "The priests passed through the walls on their glowing plates."],
    89: ["The granary. Grain was hauled up the shaft by rope.",
         "The grain bins are empty. The mice went hungry long ago."],
    90: ["The summer palace. Its lords came up here to escape the heat.",
         "The palace halls once rang with music. Now the wind plays alone.",
         "The lords walked to the garden in the cool of the evening."],
    91: ["The cisterns. Rain from the roof was kept in these tanks."],
    92: ["The workshops. Masons cut the tower's stone in these rooms.",
         "Chisels lie where the masons dropped them, worn thin by the sand.",
         "Masons' marks are cut into every stone of these walls."],
    93: ["The observatory. The roof is one floor up.",
         "The astronomers charted the stars from these rooms.",
         "A star chart is carved in the floor, half buried in sand."],
    94: ["The roof of the towers. The whole desert island lies below.",
         "The parapet is warm from the sun. The sea glitters beyond the sand.",
         "Wind-blown sand piles against the parapets of the roof."],
}
COINS = [10, 20, 25, 15]


def meets(c):
    o = ord(c[0])
    return 18 <= o <= 20 or 23 <= o <= 25 or 27 <= o <= 31 or c[0] in MEET


def walkable(c):
    return c[0] not in SOLID_FIRST


def place(m, grid, movers, lanes, landings, attempt=0):
    """Adds a find to every screen that has room to walk and nothing to meet, never
    where a fall from above lands; gives the count of points added."""
    label = regions(grid)
    # The storey's own floor: the parts beside its stairs, doors and plates.
    main = set()
    for y in range(ROWS):
        for x in range(COLS):
            if grid[y][x] in ("<", ">", " ", "o", "\x13"):
                for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
                    if 0 <= x + dx < COLS and 0 <= y + dy < ROWS and label[y + dy][x + dx] >= 0:
                        main.add(label[y + dy][x + dx])
    if not main:
        # The roof has no stairs of its own: one comes up onto its widest floor.
        sizes = {}
        for row in label:
            for v in row:
                sizes[v] = sizes.get(v, 0) + (v >= 0)
        main.add(max(sizes, key=sizes.get))
    stories = list(STORIES.get(m, []))
    points, n = 0, 0
    for by in range(ROWS // BLOCK_H):
        for bx in range(COLS // BLOCK_W):
            cells = [(x, y) for y in range(by * BLOCK_H, (by + 1) * BLOCK_H)
                     for x in range(bx * BLOCK_W, (bx + 1) * BLOCK_W)]
            if sum(walkable(grid[y][x]) for x, y in cells) * 100 < 15 * len(cells):
                continue
            if any(meets(grid[y][x]) or (x, y) in movers for x, y in cells):
                continue
            tx = bx * BLOCK_W + 12 + mix(m, bx, by, 1, attempt) % 17
            ty = by * BLOCK_H + 9 + mix(m, bx, by, 2, attempt) % 13
            spot = None
            for reach in (4, 3):
                best = None
                for x, y in cells:
                    if label[y][x] not in main or (x, y) in landings or not clear(grid, lanes, x, y, reach):
                        continue
                    d = (x - tx) ** 2 + (y - ty) ** 2
                    if best is None or d < best[0]:
                        best = (d, x, y)
                if best:
                    spot = best[1:]
                    break
            if spot is None:
                raise SystemExit(f"map {m}: no room for a find in the screen at ({bx}, {by})")
            x, y = spot
            if stories:
                grid[y][x] = "?" + stories.pop(0)
            else:
                value = COINS[mix(m, x, y) % len(COINS)]
                grid[y][x] = f"!{value}"
                points += value
            n += 1
    return points


def clear(grid, lanes, x, y, reach):
    """Open floor all round, so the kit keeps its walls and furniture off."""
    for cy in range(y - reach, y + reach + 1):
        for cx in range(x - reach, x + reach + 1):
            if not (0 <= cx < COLS and 0 <= cy < ROWS) or grid[cy][cx] != "." or (cx, cy) in lanes:
                return False
    return True
