"""The tile set pictures for Tiled: the game's tileset.bmp (128 columns, one per
character code, by one row per tile style, of 16 x 16 tiles) cut into one PNG per
style, a row of 128 tiles, so that tile number = character code."""
import os
import struct
import zlib

from map_file import MapError
from tiled_map import TILE_SIZE, TILES_PER_STYLE, image_name


def read_bmp(path):
    """(width, height, rows of RGB bytes, top row first) of an uncompressed 24- or 32-bit BMP."""
    with open(path, "rb") as f:
        data = f.read()
    if data[:2] != b"BM":
        raise MapError(f"{path}: not a BMP file")
    offset = struct.unpack_from("<I", data, 10)[0]
    width, height, _, bits, compression = struct.unpack_from("<iiHHI", data, 18)
    if bits not in (24, 32) or compression not in (0, 3):
        raise MapError(f"{path}: a {bits}-bit BMP; the tile set is 24-bit")
    step = bits // 8
    stride = (width * step + 3) & ~3
    rows = []
    for r in range(abs(height)):
        start = offset + r * stride
        pixels = data[start : start + width * step]
        rgb = bytearray()
        for i in range(0, len(pixels), step):
            b, g, red = pixels[i : i + 3]
            rgb += bytes((red, g, b))
        rows.append(bytes(rgb))
    if height > 0:  # bottom-up, as BMP files mostly are
        rows.reverse()
    return width, abs(height), rows


def encode_png(width, rows):
    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))

    header = struct.pack(">IIBBBBB", width, len(rows), 8, 2, 0, 0, 0)  # 8-bit RGB
    raw = b"".join(b"\0" + row for row in rows)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


def write_style_images(bmp_path, out_dir):
    """Writes out_dir/tiles/style-N.png for every style row; returns how many."""
    width, height, rows = read_bmp(bmp_path)
    if width != TILE_SIZE * TILES_PER_STYLE or height % TILE_SIZE:
        raise MapError(f"{bmp_path}: {width} x {height} pixels; the tile set is 2048 wide, 16 per style")
    styles = height // TILE_SIZE
    for style in range(styles):
        path = os.path.join(out_dir, image_name(style))
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as f:
            f.write(encode_png(width, rows[style * TILE_SIZE : (style + 1) * TILE_SIZE]))
    return styles
