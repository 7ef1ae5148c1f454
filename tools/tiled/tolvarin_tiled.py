#!/usr/bin/env python3
"""Converts the game's map files to Tiled maps (JSON or TMX) and back.

  python3 tools/tiled/tolvarin_tiled.py to-tiled [--format tmx|json] --out DIR MAP...
  python3 tools/tiled/tolvarin_tiled.py to-map (--out DIR | -o FILE) TILED...

to-tiled writes DIR/<name>.tmx (or .json) for each map file and the tile pictures
DIR/tiles/style-N.png cut from the build's tileset.bmp. to-map reads Tiled's maps
(.tmx or .json, by their ending) and writes the game's map files. Python 3
standard library only.
"""
import argparse
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import tiled_map  # noqa: E402
from areas import style_for  # noqa: E402
from map_file import MapError, format_map, parse_map  # noqa: E402
from tile_images import write_style_images  # noqa: E402
from tiled_json import read_json, write_json  # noqa: E402
from tiled_tmx import read_tmx, write_tmx  # noqa: E402

DEFAULT_TILESET = os.path.normpath(os.path.join(HERE, "..", "..", "build", "data", "tileset.bmp"))
WRITERS = {"json": write_json, "tmx": write_tmx}
READERS = {".json": read_json, ".tmx": read_tmx}


def map_to_tiled(data, style, fmt, name="map"):
    """The text of a Tiled map for a map file's bytes."""
    tiled = tiled_map.from_cells(parse_map(data, name), style)
    try:
        return WRITERS[fmt](tiled)
    except MapError as e:
        raise MapError(f"{name}: {e}") from None


def tiled_to_map(text, ending, name="map"):
    """The bytes of a map file for a Tiled map's text; ending is ".json" or ".tmx"."""
    if ending not in READERS:
        raise MapError(f"{name}: a Tiled map ends in .tmx or .json")
    return format_map(tiled_map.to_cells(READERS[ending](text, name), name))


def to_tiled(args):
    if os.path.isfile(args.tileset):
        write_style_images(args.tileset, args.out)
    else:
        print(f"warning: {args.tileset} is missing (build the game first): Tiled will show no tile pictures",
              file=sys.stderr)
    for path in args.maps:
        style = args.style if args.style is not None else style_for(path)
        if style is None:
            raise MapError(f"{path}: no shipped map has this name; say its tile style with --style")
        with open(path, "rb") as f:
            text = map_to_tiled(f.read(), style, args.format, path)
        out = os.path.join(args.out, os.path.splitext(os.path.basename(path))[0] + "." + args.format)
        with open(out, "w", encoding="utf-8", newline="\n") as f:
            f.write(text)


def to_map(args):
    if args.output and len(args.maps) != 1:
        raise MapError("-o names one map file; give --out DIR for several")
    for path in args.maps:
        with open(path, encoding="utf-8") as f:
            data = tiled_to_map(f.read(), os.path.splitext(path)[1], path)
        out = args.output or os.path.join(args.out, os.path.splitext(os.path.basename(path))[0] + ".tvm")
        with open(out, "wb") as f:
            f.write(data)


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    commands = parser.add_subparsers(dest="command", required=True)
    there = commands.add_parser("to-tiled", help="map files to Tiled maps")
    there.add_argument("maps", nargs="+", metavar="MAP")
    there.add_argument("--out", required=True, metavar="DIR")
    there.add_argument("--format", choices=sorted(WRITERS), default="tmx")
    there.add_argument("--tileset", default=DEFAULT_TILESET, metavar="BMP", help="the build's tileset.bmp")
    there.add_argument("--style", type=int, metavar="N", help="tile style, for a map no shipped file names")
    back = commands.add_parser("to-map", help="Tiled maps to map files")
    back.add_argument("maps", nargs="+", metavar="TILED")
    where = back.add_mutually_exclusive_group(required=True)
    where.add_argument("--out", metavar="DIR")
    where.add_argument("-o", dest="output", metavar="FILE")
    args = parser.parse_args(argv)
    try:
        if args.command == "to-tiled":
            os.makedirs(args.out, exist_ok=True)
            to_tiled(args)
        else:
            if args.out:
                os.makedirs(args.out, exist_ok=True)
            to_map(args)
    except (MapError, OSError) as e:
        print(f"error: {e}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
