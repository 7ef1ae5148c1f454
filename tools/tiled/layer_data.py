"""Tile numbers as Tiled stores them in a layer: CSV, or base64 of little-endian
32-bit numbers, plain, zlib or gzip."""
import base64
import gzip
import struct
import zlib

from map_file import MapError


def decode_base64(text, compression, name):
    raw = base64.b64decode(text.strip())
    if compression == "zlib":
        raw = zlib.decompress(raw)
    elif compression == "gzip":
        raw = gzip.decompress(raw)
    elif compression not in ("", None):
        raise MapError(f"{name}: the cell layer is compressed with {compression}; save it as CSV, zlib or gzip")
    if len(raw) % 4:
        raise MapError(f"{name}: the cell layer's data is not whole 32-bit tile numbers")
    return list(struct.unpack(f"<{len(raw) // 4}I", raw))


def decode_csv(text, name):
    try:
        return [int(v) for v in text.replace("\n", "").replace("\r", "").split(",") if v.strip()]
    except ValueError as e:
        raise MapError(f"{name}: the cell layer's CSV holds something other than tile numbers ({e})")


def csv_rows(gids, width):
    """The numbers as CSV, a line per row, as Tiled writes them."""
    rows = [",".join(str(g) for g in gids[i : i + width]) for i in range(0, len(gids), width)]
    return ",\n".join(rows)
