"""Tile numbers as Tiled stores them in a layer: CSV, or base64 of little-endian
32-bit numbers, plain, zlib or gzip.

A layer holds at most COLS * ROWS tiles, so no more is ever unpacked or split: a
small layer that would unpack to gigabytes is refused after the first few bytes
past that size.
"""
import base64
import binascii
import struct
import zlib

from map_file import COLS, ROWS, MapError

CELLS = COLS * ROWS
_MAX_BYTES = CELLS * 4
_WBITS = {"zlib": zlib.MAX_WBITS, "gzip": 16 + zlib.MAX_WBITS}


def too_many(name, layer="the cell layer"):
    return MapError(f"{name}: {layer} holds more than {CELLS} tiles; a map is {COLS} x {ROWS}")


def decode_base64(text, compression, name):
    try:
        raw = base64.b64decode(text.strip())
    except (binascii.Error, ValueError) as e:
        raise MapError(f"{name}: the cell layer's base64 data is broken ({e})") from None
    if isinstance(compression, str) and compression in _WBITS:
        raw = _unpack(raw, compression, name)
    elif compression not in ("", None):
        raise MapError(f"{name}: the cell layer is compressed with {compression!r}; save it as CSV, zlib or gzip")
    if len(raw) > _MAX_BYTES:
        raise too_many(name)
    if len(raw) % 4:
        raise MapError(f"{name}: the cell layer's data is not whole 32-bit tile numbers")
    return list(struct.unpack(f"<{len(raw) // 4}I", raw))


def _unpack(raw, compression, name):
    """The bytes of a zlib or gzip stream (gzip: one member or several), no more than
    one byte past what a layer can hold."""
    out = b""
    while True:
        unpacker = zlib.decompressobj(_WBITS[compression])
        try:
            out += unpacker.decompress(raw, _MAX_BYTES + 1 - len(out))
        except zlib.error as e:
            raise MapError(f"{name}: the cell layer's {compression} data is broken ({e})") from None
        if len(out) > _MAX_BYTES:
            raise too_many(name)
        if not unpacker.eof:
            raise MapError(f"{name}: the cell layer's {compression} data is cut short")
        raw = unpacker.unused_data
        # zlib ignores what follows its stream; gzip may hold further members.
        if compression == "zlib" or not raw.strip(b"\0"):
            return out


def decode_csv(text, name):
    # Split no further than one value past a whole layer (a last comma may end it).
    values = text.replace("\n", "").replace("\r", "").split(",", CELLS + 1)
    if len(values) > CELLS + 1:
        raise too_many(name)
    try:
        return [int(v) for v in values if v.strip()]
    except ValueError as e:
        raise MapError(f"{name}: the cell layer's CSV holds something other than tile numbers ({e})") from None


def csv_rows(gids, width):
    """The numbers as CSV, a line per row, as Tiled writes them."""
    rows = [",".join(str(g) for g in gids[i : i + width]) for i in range(0, len(gids), width)]
    return ",\n".join(rows)
