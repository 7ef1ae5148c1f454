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
    if data[:2] != b"BM" or len(data) < 34:
        raise MapError(f"{path}: not a BMP file")
    offset = struct.unpack_from("<I", data, 10)[0]
    width, height, _, bits, compression = struct.unpack_from("<iiHHI", data, 18)
    if bits not in (24, 32) or compression not in (0, 3):
        raise MapError(f"{path}: a {bits}-bit BMP; the tile set is 24-bit")
    step = bits // 8
    stride = (width * step + 3) & ~3
    if width <= 0 or height == 0 or offset + stride * abs(height) > len(data):
        raise MapError(f"{path}: a BMP of {width} x {height} pixels whose pixels the file does not hold")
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


def style_images(bmp_path):
    """[(tiles/style-N.png, its PNG bytes)] for every style row of the tile set."""
    width, height, rows = read_bmp(bmp_path)
    if width != TILE_SIZE * TILES_PER_STYLE or height % TILE_SIZE:
        raise MapError(f"{bmp_path}: {width} x {height} pixels; the tile set is 2048 wide, 16 per style")
    return [
        (image_name(style), encode_png(width, rows[style * TILE_SIZE : (style + 1) * TILE_SIZE]))
        for style in range(height // TILE_SIZE)
    ]


def write_style_images(bmp_path, out_dir):
    """Writes out_dir/tiles/style-N.png for every style row; returns how many."""
    images = style_images(bmp_path)
    for name, png in images:
        path = os.path.join(out_dir, name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as f:
            f.write(png)
    return len(images)


def read_png(path):
    """(width, rows of RGBA bytes) of an 8-bit RGB or RGBA PNG, as Tiled's renderer writes them."""
    with open(path, "rb") as f:
        data = f.read()
    width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", data[16:29])
    if depth != 8 or colour not in (2, 6) or interlace:
        raise MapError(f"{path}: a PNG of depth {depth}, colour type {colour}; this reads 8-bit RGB(A)")
    pos, idat = 8, b""
    while pos < len(data):
        (length,) = struct.unpack(">I", data[pos : pos + 4])
        if data[pos + 4 : pos + 8] == b"IDAT":
            idat += data[pos + 8 : pos + 8 + length]
        pos += 12 + length
    raw = zlib.decompress(idat)
    step = 3 if colour == 2 else 4
    stride = width * step
    rows, previous = [], bytearray(stride)
    for r in range(height):
        start = r * (stride + 1)
        row = _unfilter(raw[start], bytearray(raw[start + 1 : start + 1 + stride]), previous, step)
        rows.append(bytes(row) if step == 4 else b"".join(row[i : i + 3] + b"\xff" for i in range(0, stride, 3)))
        previous = row
    return width, rows


def _unfilter(kind, row, above, step):
    for i in range(len(row)):
        left = row[i - step] if i >= step else 0
        up, corner = above[i], above[i - step] if i >= step else 0
        if kind == 1:
            row[i] = (row[i] + left) & 255
        elif kind == 2:
            row[i] = (row[i] + up) & 255
        elif kind == 3:
            row[i] = (row[i] + (left + up) // 2) & 255
        elif kind == 4:
            p = left + up - corner
            pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
            row[i] = (row[i] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 255
    return row
