"""What a Tiled map of ours holds, whichever file format carries it.

One tile layer with a tile per cell: tile number = character code in the tile set
of the map's tile style. One object layer with an object on every sign and pickup
cell, named by its text: the cell's text is the tile's character followed by the
name of the object on it.
"""
import math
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
    layer: str = ""  # the object layer it lies in, and its place there (from 1), for messages
    index: int = 0


@dataclass
class TiledMap:
    gids: list  # ROWS * COLS tile numbers, row by row, as the file gives them
    objects: list
    firstgids: list = field(default_factory=lambda: [1])
    style: int = 0
    image: str = ""
    layer: str = CELL_LAYER  # the tile layer's name, for messages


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


def shown(value):
    """A value of a file, as a message quotes it: not too long."""
    text = repr(value)
    return text if len(text) <= 40 else text[:36] + " ..."


def _whole(value):
    return type(value) is int  # not a float, not True or False


def _describe(obj):
    where = f"layer {shown(obj.layer)}, " if obj.layer else ""
    return where + (f"object {shown(obj.name)}" if isinstance(obj.name, str) else f"object {obj.index}")


def _check_object(obj, name):
    """The readers take an object's values as the file gives them; only a text and
    finite numbers make a cell and its text."""
    if not isinstance(obj.name, str):
        raise MapError(f"{name}: {_describe(obj)}: its name is {shown(obj.name)}, not a text")
    for what in ("x", "y", "width", "height"):
        value = getattr(obj, what)
        if isinstance(value, bool) or not isinstance(value, (int, float)) or not math.isfinite(value):
            raise MapError(f"{name}: {_describe(obj)}: its {what} is {shown(value)}, not a number of pixels")


def to_cells(tiled, name="map"):
    if len(tiled.gids) != ROWS * COLS:
        raise MapError(f"{name}: the cell layer has {len(tiled.gids)} tiles; a map has {COLS} x {ROWS}")
    for first in tiled.firstgids:
        if not _whole(first) or first < 1:
            raise MapError(f"{name}: a tile set's firstgid {shown(first)} is not a whole number from 1 up")
    for i, gid in enumerate(tiled.gids):
        if not _whole(gid) or not 0 <= gid <= 0xFFFFFFFF:
            raise MapError(
                f"{name}: layer {shown(tiled.layer)}, row {i // COLS}, column {i % COLS}: the tile number {shown(gid)} "
                "is not a 32-bit whole number"
            )
    firstgids = sorted(tiled.firstgids)
    grid = [[_cell_char(tiled.gids[y * COLS + x], firstgids, x, y, name) for x in range(COLS)] for y in range(ROWS)]
    texts = {}
    for obj in tiled.objects:
        _check_object(obj, name)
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
