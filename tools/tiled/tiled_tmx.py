"""Tiled's TMX (XML) map format for our maps."""
import xml.etree.ElementTree as ET

import tiled_map as tm
from layer_data import CELLS, csv_rows, decode_base64, decode_csv, too_many
from map_file import COLS, ROWS, MapError
from tiled_json import FORMAT_VERSION, TILED_VERSION


def write_tmx(tiled):
    root = ET.Element(
        "map",
        version=FORMAT_VERSION,
        tiledversion=TILED_VERSION,
        orientation="orthogonal",
        renderorder="right-down",
        width=str(COLS),
        height=str(ROWS),
        tilewidth=str(tm.TILE_SIZE),
        tileheight=str(tm.TILE_SIZE),
        infinite="0",
        nextlayerid="3",
        nextobjectid=str(len(tiled.objects) + 1),
    )
    tileset = ET.SubElement(
        root,
        "tileset",
        firstgid="1",
        name=tm.tileset_name(tiled.style),
        tilewidth=str(tm.TILE_SIZE),
        tileheight=str(tm.TILE_SIZE),
        tilecount=str(tm.TILES_PER_STYLE),
        columns=str(tm.TILES_PER_STYLE),
    )
    ET.SubElement(
        tileset,
        "image",
        source=tiled.image,
        width=str(tm.TILE_SIZE * tm.TILES_PER_STYLE),
        height=str(tm.TILE_SIZE),
    )
    layer = ET.SubElement(root, "layer", id="1", name=tm.CELL_LAYER, width=str(COLS), height=str(ROWS))
    ET.SubElement(layer, "data", encoding="csv").text = "\n" + csv_rows(tiled.gids, COLS) + "\n"
    group = ET.SubElement(root, "objectgroup", id="2", name=tm.TEXT_LAYER)
    for i, o in enumerate(tiled.objects):
        # XML 1.0 cannot carry control characters, not even as references.
        if any(ord(c) < 32 for c in o.name):
            raise MapError(f"the text {o.name!r} holds a control character, which TMX cannot carry")
        ET.SubElement(
            group,
            "object",
            id=str(i + 1),
            name=o.name,
            type=o.kind,
            x=_number(o.x),
            y=_number(o.y),
            width=_number(o.width),
            height=_number(o.height),
        )
    ET.indent(root, space=" ")
    return '<?xml version="1.0" encoding="UTF-8"?>\n' + ET.tostring(root, encoding="unicode") + "\n"


def _number(v):
    return str(int(v)) if float(v).is_integer() else str(v)


def read_tmx(text, name="map"):
    try:
        root = ET.fromstring(text)
    except (ET.ParseError, ValueError) as e:
        raise MapError(f"{name}: not XML ({e})") from None
    if root.tag != "map":
        raise MapError(f"{name}: not a Tiled map")
    if root.get("infinite", "0") != "0":
        raise MapError(f"{name}: an infinite map; ours are {COLS} x {ROWS}")
    if (root.get("width"), root.get("height")) != (str(COLS), str(ROWS)):
        raise MapError(
            f"{name}: {tm.shown(root.get('width'))} x {tm.shown(root.get('height'))} tiles; a map is {COLS} x {ROWS}"
        )
    layers = list(root.iter("layer"))
    if len(layers) != 1:
        raise MapError(f"{name}: {len(layers)} tile layers; the map has one, {tm.CELL_LAYER!r}")
    objects = [
        tm.TextObject(
            _read_number(o.get("x", "0")),
            _read_number(o.get("y", "0")),
            _read_number(o.get("width", "0")),
            _read_number(o.get("height", "0")),
            o.get("name", ""),
            o.get("type", o.get("class", "")),
            o.get("gid") is not None,
            group.get("name", ""),
            i,
        )
        for group in root.iter("objectgroup")
        for i, o in enumerate(group.iter("object"), 1)
    ]
    firstgids = [_whole(ts.get("firstgid", "1")) for ts in root.iter("tileset")] or [1]
    return tm.TiledMap(_gids(layers[0], name), objects, firstgids, layer=layers[0].get("name", ""))


# An attribute's number, or its text as it stands for the map's checks to refuse.
def _read_number(text):
    try:
        return float(text)
    except ValueError:
        return text


def _whole(text):
    try:
        return int(text)
    except ValueError:
        return text


def _gids(layer, name):
    data = layer.find("data")
    if data is None:
        raise MapError(f"{name}: the cell layer holds no data")
    encoding = data.get("encoding")
    if encoding == "csv":
        return decode_csv(data.text or "", name)
    if encoding == "base64":
        return decode_base64(data.text or "", data.get("compression", ""), name)
    if encoding is None:
        gids = []
        for tile in data.iter("tile"):
            if len(gids) == CELLS:
                raise too_many(name)
            gids.append(_whole(tile.get("gid", "0")))
        return gids
    raise MapError(f"{name}: the cell layer is encoded as {tm.shown(encoding)}")
