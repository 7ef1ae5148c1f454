"""What a Tiled map of ours holds, whichever file format carries it.

One tile layer with a tile per cell: tile number = character code in the tile set
of the map's tile style. One object layer with an object on every sign and pickup
cell, named by its text: the cell's text is the tile's character followed by the
name of the object on it.
"""
from dataclasses import dataclass, field

from map_file import COLS, ROWS, SIGN_CHARS, MapError, check_cell_char, check_text

TILE_SIZE = 16
TILES_PER_STYLE = 128
CELL_LAYER = "cells"
TEXT_LAYER = "signs and pickups"
OBJECT_KINDS = {"?": "sign", "!": "pickup"}
# Tiled keeps flips and rotations in the top bits of a tile number; a cell has none.
FLIP_BITS = 0xF0000000


@dataclass
class TextObject:
    x: float
    y: float
    width: float
    height: float
    name: str
    kind: str = ""
    anchored_below: bool = False  # a tile object: Tiled places it by its bottom edge


@dataclass
class TiledMap:
    gids: list  # ROWS * COLS tile numbers, row by row
    objects: list
    firstgids: list = field(default_factory=lambda: [1])
    style: int = 0
    image: str = ""


def tileset_name(style):
    return f"tile style {style}"


def image_name(style):
    return f"tiles/style-{style}.png"


def from_cells(grid, style):
    gids, objects = [], []
    for y, row in enumerate(grid):
        for x, cell in enumerate(row):
            gids.append(1 + ord(cell[0]))
            if cell[0] in SIGN_CHARS:
                objects.append(
                    TextObject(x * TILE_SIZE, y * TILE_SIZE, TILE_SIZE, TILE_SIZE, cell[1:], OBJECT_KINDS[cell[0]])
                )
    return TiledMap(gids, objects, [1], style, image_name(style))


def to_cells(tiled, name="map"):
    if len(tiled.gids) != ROWS * COLS:
        raise MapError(f"{name}: the cell layer has {len(tiled.gids)} tiles; a map has {COLS} x {ROWS}")
    firstgids = sorted(tiled.firstgids)
    grid = [[_cell_char(tiled.gids[y * COLS + x], firstgids, x, y, name) for x in range(COLS)] for y in range(ROWS)]
    texts = {}
    for obj in tiled.objects:
        x, y = _object_cell(obj)
        if not (0 <= x < COLS and 0 <= y < ROWS):
            raise MapError(f"{name}: the object {obj.name!r} lies outside the map")
        if (x, y) in texts:
            raise MapError(f"{name}: row {y}, column {x}: two objects, {texts[(x, y)]!r} and {obj.name!r}")
        if grid[y][x] not in SIGN_CHARS:
            raise MapError(
                f"{name}: row {y}, column {x}: the object {obj.name!r} lies on tile {ord(grid[y][x])}, "
                'which is neither a sign ("?", tile 63) nor a pickup ("!", tile 33)'
            )
        check_text(obj.name, x, y, name)
        texts[(x, y)] = obj.name
    for y, row in enumerate(grid):
        for x, c in enumerate(row):
            if c in SIGN_CHARS:
                if (x, y) not in texts:
                    raise MapError(f"{name}: row {y}, column {x}: a {OBJECT_KINDS[c]} tile with no object for its text")
                row[x] = c + texts[(x, y)]
    return grid


def _cell_char(gid, firstgids, x, y, name):
    if gid & FLIP_BITS:
        raise MapError(f"{name}: row {y}, column {x}: a flipped or rotated tile; cells are drawn as they are")
    first = max((f for f in firstgids if f <= gid), default=None)
    if gid == 0 or first is None:
        raise MapError(f"{name}: row {y}, column {x}: no tile; every cell needs one")
    code = gid - first
    if code >= TILES_PER_STYLE:
        raise MapError(f"{name}: row {y}, column {x}: tile {code}; a tile set has {TILES_PER_STYLE}")
    c = chr(code)
    check_cell_char(c, x, y, name)
    return c


def _object_cell(obj):
    # The cell under the object's middle, so an object nudged in the editor keeps its cell.
    top = obj.y - obj.height if obj.anchored_below else obj.y
    return int((obj.x + obj.width / 2) // TILE_SIZE), int((top + obj.height / 2) // TILE_SIZE)
