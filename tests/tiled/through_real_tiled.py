#!/usr/bin/env python3
"""Every shipped map through the real Tiled (Debian's tiled, on its command line):
our TMX opened by Tiled and exported as JSON, our JSON exported as TMX, and both of
Tiled's files converted back to the shipped bytes. One map of each tile style is
drawn by Tiled's renderer and must show, cell for cell, the tile picture of the
cell's character, which proves Tiled finds and cuts the tile set pictures.

  python3 tests/tiled/through_real_tiled.py DATA_DIR TILESET_BMP
Needs tiled and tmxrasterizer on the PATH; QT_QPA_PLATFORM=offscreen is set here.
"""
import glob
import os
import subprocess
import sys
import tempfile
from concurrent.futures import ProcessPoolExecutor, ThreadPoolExecutor

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
sys.path.insert(0, os.path.join(ROOT, "tools", "tiled"))
from areas import MAP_COUNT, style_for  # noqa: E402
from map_file import COLS, ROWS, parse_map  # noqa: E402
from tile_images import read_png  # noqa: E402
from tiled_map import TILE_SIZE, image_name  # noqa: E402
from tolvarin_tiled import main as convert  # noqa: E402


def run(command):
    done = subprocess.run(command, capture_output=True, text=True)
    return None if done.returncode == 0 else f"{' '.join(command)}: exit {done.returncode}\n{done.stderr}"


def drawn_cells_differ(rendered, tiles_dir, map_path):
    """The cells whose picture in Tiled's rendering is not their tile's picture."""
    width, rows = read_png(rendered)
    if (width, len(rows)) != (COLS * TILE_SIZE, ROWS * TILE_SIZE):
        return [f"a rendering of {width} x {len(rows)} pixels"]
    with open(map_path, "rb") as f:
        grid = parse_map(f.read(), map_path)
    _, tiles = read_png(os.path.join(tiles_dir, image_name(style_for(map_path))))
    wrong = []
    for y in range(ROWS):
        for x in range(COLS):
            code = ord(grid[y][x][0])
            for dy in range(TILE_SIZE):
                got = rows[y * TILE_SIZE + dy][x * TILE_SIZE * 4 : (x + 1) * TILE_SIZE * 4]
                if got != tiles[dy][code * TILE_SIZE * 4 : (code + 1) * TILE_SIZE * 4]:
                    wrong.append(f"row {y}, column {x} (tile {code})")
                    break
    return wrong


def main():
    data_dir, tileset = sys.argv[1], sys.argv[2]
    os.environ["QT_QPA_PLATFORM"] = "offscreen"
    maps = sorted(glob.glob(os.path.join(data_dir, "*.tvm")))
    if len(maps) != MAP_COUNT:
        sys.exit(f"{len(maps)} maps in {data_dir}; the world has {MAP_COUNT}")
    failures = []
    with tempfile.TemporaryDirectory() as work:
        ours, tiled = os.path.join(work, "ours"), os.path.join(work, "tiled")
        os.makedirs(tiled)
        for fmt in ("tmx", "json"):
            if convert(["to-tiled", "--format", fmt, "--tileset", tileset, "--out", ours] + maps):
                sys.exit("the converter failed")
        stems = [os.path.splitext(os.path.basename(m))[0] for m in maps]
        exports = [
            ["tiled", "--export-map", out_fmt, os.path.join(ours, f"{s}.{in_fmt}"), os.path.join(tiled, f"{s}.{out_fmt}")]
            for s in stems
            for in_fmt, out_fmt in (("tmx", "json"), ("json", "tmx"))
        ]
        with ThreadPoolExecutor(max_workers=os.cpu_count()) as pool:
            failures += [f for f in pool.map(run, exports) if f]
        for fmt in ("json", "tmx"):
            back = os.path.join(work, "back-" + fmt)
            if convert(["to-map", "--out", back] + [os.path.join(tiled, f"{s}.{fmt}") for s in stems]):
                failures.append(f"Tiled's {fmt} maps do not convert back")
                continue
            for path, stem in zip(maps, stems):
                with open(path, "rb") as a, open(os.path.join(back, stem + ".tvm"), "rb") as b:
                    if a.read() != b.read():
                        failures.append(f"{stem}: through Tiled's {fmt} it is no longer the same map")

        # One map of each style, drawn by Tiled without the object layer's boxes.
        samples = {}
        for path in maps:
            samples.setdefault(style_for(path), path)
        renders = []
        for style, path in sorted(samples.items()):
            stem = os.path.splitext(os.path.basename(path))[0]
            png = os.path.join(work, stem + ".png")
            problem = run(["tmxrasterizer", "--show-layer", "cells", os.path.join(ours, stem + ".tmx"), png])
            if problem:
                failures.append(problem)
            else:
                renders.append((png, path))
        with ProcessPoolExecutor() as pool:
            checks = pool.map(drawn_cells_differ, [r for r, _ in renders], [ours] * len(renders), [p for _, p in renders])
            for (_, path), wrong in zip(renders, checks):
                if wrong:
                    failures.append(f"{os.path.basename(path)}: Tiled draws {len(wrong)} cells wrong, first {wrong[0]}")
    if failures:
        print("\n".join(failures), file=sys.stderr)
        sys.exit(1)
    print(
        f"Tiled: all {len(maps)} maps through Tiled's JSON and TMX export came back byte for byte; "
        f"Tiled draws {len(renders)} maps (one per tile style: {', '.join(str(s) for s in sorted(samples))}) "
        "with the tile pictures of their cells"
    )


if __name__ == "__main__":
    main()
