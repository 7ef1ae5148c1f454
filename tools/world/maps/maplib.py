"""What the area scripts share: reading and writing map files, and the hashes and
noise they draw their shapes with, the same on every run and every Python."""
import sys

COLS, ROWS = 120, 90


def mix(*values):
    """A small integer hash, the same on every run and every Python."""
    h = 2166136261
    for v in values:
        h ^= v & 0xFFFFFFFF
        h = (h * 16777619) & 0xFFFFFFFF
        h ^= h >> 13
    return h


def noise(seed, x, y, scale):
    """Smooth value noise in [0, 1): patches about `scale` cells across."""
    gx, gy = x / scale, y / scale
    x0, y0 = int(gx), int(gy)
    fx, fy = gx - x0, gy - y0
    fx, fy = fx * fx * (3 - 2 * fx), fy * fy * (3 - 2 * fy)

    def corner(cx, cy):
        return (mix(seed, cx, cy) & 0xFFFF) / 65536.0

    top = corner(x0, y0) * (1 - fx) + corner(x0 + 1, y0) * fx
    bottom = corner(x0, y0 + 1) * (1 - fx) + corner(x0 + 1, y0 + 1) * fx
    return top * (1 - fy) + bottom * fy


def read_map(path):
    rows = []
    with open(path, "rb") as f:
        lines = f.read().split(b"\r\n")
    for line in lines[:ROWS]:
        s = line.decode("latin-1")
        cells, i = [], 0
        while i < len(s) and len(cells) < COLS:
            if s[i] in "?!":
                end = s.index("@", i + 1)
                cells.append(s[i:end])
                i = end + 1
            else:
                cells.append(s[i])
                i += 1
        if len(cells) != COLS:
            sys.exit(f"{path}: a row of {len(cells)} cells")
        rows.append(cells)
    return rows


def write_map(path, grid):
    out = ["".join(c if len(c) == 1 else c + "@" for c in row) for row in grid]
    with open(path, "wb") as f:
        f.write(("\r\n".join(out) + "\r\n").encode("latin-1"))


def neighbours(x, y, diagonal=True):
    for dy in (-1, 0, 1):
        for dx in (-1, 0, 1):
            if (dx or dy) and (diagonal or not (dx and dy)):
                nx, ny = x + dx, y + dy
                if 0 <= nx < COLS and 0 <= ny < ROWS:
                    yield nx, ny
