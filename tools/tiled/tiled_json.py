"""Tiled's JSON map format for our maps."""
import json

import tiled_map as tm
from layer_data import csv_rows, decode_base64
from map_file import COLS, ROWS, MapError

TILED_VERSION = "1.8.2"
FORMAT_VERSION = "1.8"
_DATA_MARK = "@cell data@"


def write_json(tiled):
    objects = [
        {
            "id": i + 1,
            "name": o.name,
            "type": o.kind,
            "x": o.x,
            "y": o.y,
            "width": o.width,
            "height": o.height,
            "rotation": 0,
            "visible": True,
        }
        for i, o in enumerate(tiled.objects)
    ]
    doc = {
        "type": "map",
        "version": FORMAT_VERSION,
        "tiledversion": TILED_VERSION,
        "orientation": "orthogonal",
        "renderorder": "right-down",
        "infinite": False,
        "width": COLS,
        "height": ROWS,
        "tilewidth": tm.TILE_SIZE,
        "tileheight": tm.TILE_SIZE,
        "compressionlevel": -1,
        "nextlayerid": 3,
        "nextobjectid": len(objects) + 1,
        "tilesets": [_tileset(tiled)],
        "layers": [
            {
                "id": 1,
                "name": tm.CELL_LAYER,
                "type": "tilelayer",
                "x": 0,
                "y": 0,
                "width": COLS,
                "height": ROWS,
                "opacity": 1,
                "visible": True,
                "data": _DATA_MARK,
            },
            {
                "id": 2,
                "name": tm.TEXT_LAYER,
                "type": "objectgroup",
                "draworder": "topdown",
                "x": 0,
                "y": 0,
                "opacity": 1,
                "visible": True,
                "objects": objects,
            },
        ],
    }
    # The cells a line per row, as in the map file, so a change shows as one line.
    text = json.dumps(doc, indent=1, ensure_ascii=False)
    return text.replace(json.dumps(_DATA_MARK), "[\n" + csv_rows(tiled.gids, COLS) + "]") + "\n"


def _tileset(tiled):
    return {
        "firstgid": 1,
        "name": tm.tileset_name(tiled.style),
        "image": tiled.image,
        "imagewidth": tm.TILE_SIZE * tm.TILES_PER_STYLE,
        "imageheight": tm.TILE_SIZE,
        "tilewidth": tm.TILE_SIZE,
        "tileheight": tm.TILE_SIZE,
        "tilecount": tm.TILES_PER_STYLE,
        "columns": tm.TILES_PER_STYLE,
        "margin": 0,
        "spacing": 0,
    }


def read_json(text, name="map"):
    try:
        doc = json.loads(text)
    except RecursionError:
        raise MapError(f"{name}: nested too deeply to read; Tiled nests groups of layers a few deep") from None
    except ValueError as e:  # also numbers of thousands of digits
        raise MapError(f"{name}: not JSON ({e})") from None
    _check_shape(doc, name)
    layers = list(_all_layers(doc.get("layers", []), name))
    tile_layers = [layer for layer in layers if layer.get("type") == "tilelayer"]
    if len(tile_layers) != 1:
        raise MapError(f"{name}: {len(tile_layers)} tile layers; the map has one, {tm.CELL_LAYER!r}")
    objects = [
        tm.TextObject(
            o.get("x", 0),
            o.get("y", 0),
            o.get("width", 0),
            o.get("height", 0),
            o.get("name", ""),
            o.get("type", ""),
            "gid" in o,
            layer.get("name", ""),
            i,
        )
        for layer in layers
        if layer.get("type") == "objectgroup"
        for i, o in enumerate(_list_of(dict, layer.get("objects", []), f"layer {tm.shown(layer.get('name'))}",
                                       "objects", name), 1)
    ]
    tilesets = _list_of(dict, doc.get("tilesets", []), "the map", "tilesets", name)
    firstgids = [ts.get("firstgid", 1) for ts in tilesets] or [1]
    cells = tile_layers[0]
    return tm.TiledMap(_gids(cells, name), objects, firstgids, layer=cells.get("name", ""))


def _check_shape(doc, name):
    if not isinstance(doc, dict) or doc.get("type", "map") != "map":
        raise MapError(f"{name}: not a Tiled map")
    if doc.get("infinite"):
        raise MapError(f"{name}: an infinite map; ours are {COLS} x {ROWS}")
    if (doc.get("width"), doc.get("height")) != (COLS, ROWS):
        raise MapError(
            f"{name}: {tm.shown(doc.get('width'))} x {tm.shown(doc.get('height'))} tiles; a map is {COLS} x {ROWS}"
        )


def _list_of(kind, value, owner, what, name):
    """value, a list of `kind` as the owner's `what` (a plural) must be; else a
    message naming the owner and the item."""
    if not isinstance(value, list):
        raise MapError(f"{name}: {owner}: its {what} are {tm.shown(value)}, not a list")
    for i, item in enumerate(value, 1):
        if not isinstance(item, kind):
            raise MapError(f"{name}: {owner}, {what[:-1]} {i}: {tm.shown(item)} is not a JSON object")
    return value


def _all_layers(layers, name):
    """Every layer, those in groups too, in the file's order; without recursion, so
    that no depth of groups is too deep."""
    stack = [iter(_list_of(dict, layers, "the map", "layers", name))]
    while stack:
        layer = next(stack[-1], None)
        if layer is None:
            stack.pop()
            continue
        yield layer
        if layer.get("type") == "group":
            group = layer.get("name")
            owner = f"group {tm.shown(group)}" if isinstance(group, str) and group else "a group of layers"
            stack.append(iter(_list_of(dict, layer.get("layers", []), owner, "layers", name)))


def _gids(layer, name):
    data = layer.get("data")
    if isinstance(data, list):
        return data
    if isinstance(data, str) and layer.get("encoding") == "base64":
        return decode_base64(data, layer.get("compression", ""), name)
    raise MapError(f"{name}: the cell layer holds no tile data Tiled writes (CSV or base64)")
