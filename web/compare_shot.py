#!/usr/bin/env python3
"""Compares a canvas the page kept (640 x 480 RGBA) with a headless shot (BMP).

Usage: web/compare_shot.py CANVAS.rgba SHOT.bmp
Prints how many pixels differ; exits 1 when any does.
"""
import struct
import sys

WIDTH, HEIGHT = 640, 480


def bmp_pixels(path):
    """The BMP's pixels as (r, g, b) rows from the top; 24- or 32-bit, uncompressed."""
    data = open(path, "rb").read()
    offset = struct.unpack_from("<I", data, 10)[0]
    width, height = struct.unpack_from("<ii", data, 18)
    bits = struct.unpack_from("<H", data, 28)[0]
    if (width, abs(height)) != (WIDTH, HEIGHT) or bits not in (24, 32):
        raise SystemExit(f"{path}: not a {WIDTH} x {HEIGHT} picture of 24 or 32 bits")
    step = bits // 8
    stride = (width * step + 3) & ~3
    rows = []
    for y in range(HEIGHT):
        stored = HEIGHT - 1 - y if height > 0 else y
        base = offset + stored * stride
        rows.append([tuple(data[base + x * step + 2 - c] for c in range(3)) for x in range(WIDTH)])
    return rows


def main():
    canvas_path, shot_path = sys.argv[1:3]
    canvas = open(canvas_path, "rb").read()
    if len(canvas) != WIDTH * HEIGHT * 4:
        raise SystemExit(f"{canvas_path}: not {WIDTH} x {HEIGHT} RGBA")
    shot = bmp_pixels(shot_path)
    differ = 0
    for y in range(HEIGHT):
        for x in range(WIDTH):
            i = (y * WIDTH + x) * 4
            if tuple(canvas[i : i + 3]) != shot[y][x]:
                differ += 1
    print(f"{differ} of {WIDTH * HEIGHT} pixels differ")
    sys.exit(1 if differ else 0)


if __name__ == "__main__":
    main()
