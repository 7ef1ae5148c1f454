#!/usr/bin/env python3
"""Converts the game's map files to Tiled maps (JSON or TMX) and back.

  python3 tools/tiled/tolvarin_tiled.py to-tiled [--format tmx|json] --out DIR MAP...
  python3 tools/tiled/tolvarin_tiled.py to-map (--out DIR | -o FILE) TILED...

to-tiled writes DIR/<name>.tmx (or .json) for each map file and the tile pictures
DIR/tiles/style-N.png cut from the build's tileset.bmp. to-map reads Tiled's maps
(.tmx or .json, by their ending) and writes the game's map files. Every input is
read and converted before any file is written, and each file is written whole or
not at all, so a refused input leaves the output as it was. Exit status 0, or 2
with a message naming the file when an input cannot be converted. Python 3
standard library only.
"""
import argparse
import os
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import tiled_map  # noqa: E402
from areas import style_for  # noqa: E402
from map_file import MapError, format_map, parse_map  # noqa: E402
from tile_images import style_images  # noqa: E402
from tiled_json import read_json, write_json  # noqa: E402
from tiled_tmx import read_tmx, write_tmx  # noqa: E402

DEFAULT_TILESET = os.path.normpath(os.path.join(HERE, "..", "..", "build", "data", "tileset.bmp"))
WRITERS = {"json": write_json, "tmx": write_tmx}
READERS = {".json": read_json, ".tmx": read_tmx}
# The game reads no larger map file; a Tiled map of one, every cell a sign, stays far
# below the second limit.
MAX_MAP_BYTES = 1 << 20
MAX_TILED_BYTES = 16 << 20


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


def read_bytes(path, limit):
    with open(path, "rb") as f:
        data = f.read(limit + 1)
    if len(data) > limit:
        raise MapError(f"{path}: larger than {limit >> 20} MB; no map is that large")
    return data


def tiled_text(data, path):
    """The text of a Tiled map file, which Tiled writes in UTF-8."""
    if data[:2] in (b"\xff\xfe", b"\xfe\xff") or b"\0" in data[:2]:
        raise MapError(f"{path}: UTF-16 text; Tiled writes its maps in UTF-8, save it as that")
    try:
        return data.decode("utf-8-sig")
    except UnicodeDecodeError as e:
        raise MapError(f"{path}: not UTF-8 text (byte {e.start}: {e.reason}); Tiled writes its maps in UTF-8") from None


def converted(path, convert):
    """convert(), with a fault of this program still reported against its file."""
    try:
        return convert()
    except (MapError, OSError):
        raise
    except Exception as e:  # noqa: BLE001 - the last line: a message, not a traceback
        raise MapError(f"{path}: cannot be converted ({type(e).__name__}: {e})") from e


def write_whole(path, data):
    """Writes data to path through a file beside it, so that path holds the old bytes
    or the new ones, never a part."""
    folder = os.path.dirname(path) or "."
    os.makedirs(folder, exist_ok=True)
    handle, temporary = tempfile.mkstemp(dir=folder, prefix="." + os.path.basename(path) + ".")
    try:
        # The mode a plain open() would give, or the one the old file has.
        umask = os.umask(0)
        os.umask(umask)
        mode = os.stat(path).st_mode & 0o7777 if os.path.exists(path) else 0o666 & ~umask
        os.chmod(temporary, mode)
        with os.fdopen(handle, "wb") as f:
            f.write(data)
        os.replace(temporary, path)
    except BaseException:
        os.unlink(temporary)
        raise


def to_tiled(args):
    outputs = []
    for path in args.maps:
        style = args.style if args.style is not None else style_for(path)
        if style is None:
            raise MapError(f"{path}: no shipped map has this name; say its tile style with --style")
        text = converted(path, lambda: map_to_tiled(read_bytes(path, MAX_MAP_BYTES), style, args.format, path))
        out = os.path.join(args.out, os.path.splitext(os.path.basename(path))[0] + "." + args.format)
        outputs.append((out, text.encode("utf-8")))
    if os.path.isfile(args.tileset):
        images = converted(args.tileset, lambda: style_images(args.tileset))
    else:
        images = []
        print(f"warning: {args.tileset} is missing (build the game first): Tiled will show no tile pictures",
              file=sys.stderr)
    for image, data in images:
        write_whole(os.path.join(args.out, image), data)
    for out, data in outputs:
        write_whole(out, data)


def to_map(args):
    if args.output and len(args.maps) != 1:
        raise MapError("-o names one map file; give --out DIR for several")
    outputs = []
    for path in args.maps:
        ending = os.path.splitext(path)[1]
        data = converted(path, lambda: tiled_to_map(tiled_text(read_bytes(path, MAX_TILED_BYTES), path), ending, path))
        out = args.output or os.path.join(args.out, os.path.splitext(os.path.basename(path))[0] + ".tvm")
        outputs.append((out, data))
    for out, data in outputs:
        write_whole(out, data)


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
            to_tiled(args)
        else:
            to_map(args)
    except (MapError, OSError) as e:
        print(f"error: {e}", file=sys.stderr)
        return 2
    except Exception as e:  # noqa: BLE001 - a fault of this program, said in a line
        print(f"error: {type(e).__name__}: {e}", file=sys.stderr)
        return 2
    return 0


if __name__ == "__main__":
    sys.exit(main())
