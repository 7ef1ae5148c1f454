#!/usr/bin/env python3
"""The Tiled converter: every shipped map comes back byte for byte through JSON and
TMX, edits made in Tiled reach the map file, and maps the game could not load are
refused with the cell named.

  python3 tests/tiled/tiled_round_trip_test.py [DATA_DIR]
"""
import base64
import glob
import gzip
import json
import os
import struct
import sys
import tempfile
import unittest
import zlib

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
sys.path.insert(0, os.path.join(ROOT, "tools", "tiled"))
import tiled_map  # noqa: E402
from areas import MAP_COUNT, style_for  # noqa: E402
from map_file import COLS, ROWS, MapError, format_map, parse_map  # noqa: E402
from tile_images import read_png, write_style_images  # noqa: E402
from tolvarin_tiled import main, map_to_tiled, tiled_to_map  # noqa: E402

DATA_DIR = os.path.join(ROOT, "data")
FORMATS = {"json": ".json", "tmx": ".tmx"}


def fixture_grid():
    """A plain map with a sign, a pickup and a few control-code cells."""
    grid = [["0"] * COLS for _ in range(ROWS)]
    grid[2][3] = '?Mind <the> "gap" & Nøjabroq  '
    grid[5][119] = "!150"
    grid[89][0] = "?"
    grid[10][10] = chr(27)
    grid[10][11] = chr(127)
    grid[10][12] = "@"
    return grid


def through(fmt, data, edit=None):
    """The map file's bytes after a trip through a Tiled map of fmt, edited on the way."""
    text = map_to_tiled(data, 0, fmt)
    if edit:
        text = edit(text)
    return tiled_to_map(text, FORMATS[fmt])


class ShippedMaps(unittest.TestCase):
    def test_every_map_comes_back_byte_for_byte(self):
        maps = sorted(glob.glob(os.path.join(DATA_DIR, "*.tvm")))
        self.assertEqual(len(maps), MAP_COUNT)
        for path in maps:
            style = style_for(path)
            self.assertIsNotNone(style, path)
            with open(path, "rb") as f:
                data = f.read()
            for fmt, ending in FORMATS.items():
                with self.subTest(map=os.path.basename(path), format=fmt):
                    self.assertEqual(tiled_to_map(map_to_tiled(data, style, fmt), ending), data)


class EditsInTiled(unittest.TestCase):
    def setUp(self):
        self.data = format_map(fixture_grid())

    def test_texts_and_odd_cells_survive_both_formats(self):
        for fmt in FORMATS:
            with self.subTest(format=fmt):
                self.assertEqual(through(fmt, self.data), self.data)

    def test_moved_object_renamed_text_and_painted_tile_reach_the_map(self):
        def edit_json(text):
            doc = json.loads(text)
            cells, texts = doc["layers"]
            cells["data"][7 * COLS + 8] = 1 + ord("A")
            sign = next(o for o in texts["objects"] if o["x"] == 3 * 16)
            sign["name"], sign["x"], sign["y"] = "Turn back.", sign["x"] + 7, sign["y"] - 7  # still over its cell
            return json.dumps(doc)

        grid = parse_map(through("json", self.data, edit_json))
        self.assertEqual(grid[2][3], "?Turn back.")
        self.assertEqual(grid[7][8], "A")

    def test_a_tile_object_belongs_to_the_cell_above_its_bottom_edge(self):
        def edit_tmx(text):
            # The pickup at row 5 as a tile object: Tiled gives its bottom edge as y.
            return text.replace('type="pickup" x="1904" y="80"', 'type="pickup" gid="34" x="1904" y="96"')

        self.assertIn('gid="34"', edit_tmx(map_to_tiled(self.data, 0, "tmx")))
        self.assertEqual(through("tmx", self.data, edit_tmx), self.data)

    def test_layer_encodings_and_tileset_numbering_that_tiled_may_save(self):
        gids = [1 + ord(c[0]) for row in fixture_grid() for c in row]
        raw = struct.pack(f"<{len(gids)}I", *gids)
        shifted = struct.pack(f"<{len(gids)}I", *(g + 4 for g in gids))
        encodings = {
            "base64": (base64.b64encode(raw).decode(), ""),
            "zlib": (base64.b64encode(zlib.compress(raw)).decode(), "zlib"),
            "gzip": (base64.b64encode(gzip.compress(raw)).decode(), "gzip"),
        }
        for label, (payload, compression) in encodings.items():
            with self.subTest(json=label):

                def edit(text):
                    doc = json.loads(text)
                    doc["layers"][0].update(data=payload, encoding="base64", compression=compression)
                    return json.dumps(doc)

                self.assertEqual(through("json", self.data, edit), self.data)
            with self.subTest(tmx=label):

                def edit(text):
                    start, end = text.index('<data encoding="csv">'), text.index("</data>")
                    data = f'<data encoding="base64" compression="{compression}">{payload}'
                    return text[:start] + data + text[end:]

                self.assertEqual(through("tmx", self.data, edit), self.data)
        with self.subTest(tmx="tile elements, external tile set from tile number 5"):

            def edit(text):
                start, end = text.index("<tileset"), text.index("</tileset>") + len("</tileset>")
                text = text[:start] + '<tileset firstgid="5" source="style-0.tsx"/>' + text[end:]
                start, end = text.index('<data encoding="csv">'), text.index("</data>")
                tiles = "".join(f'<tile gid="{g}"/>' for g in struct.unpack(f"<{len(gids)}I", shifted))
                return text[:start] + "<data>" + tiles + text[end:]

            self.assertEqual(through("tmx", self.data, edit), self.data)


class RefusedMaps(unittest.TestCase):
    def test_maps_the_game_could_not_load(self):
        def gid(y, x, value):
            def edit(doc):
                doc["layers"][0]["data"][y * COLS + x] = value

            return edit

        def text_of_sign(name):
            def edit(doc):
                doc["layers"][1]["objects"][0]["name"] = name

            return edit

        def drop_objects(doc):
            doc["layers"][1]["objects"] = []

        def second_object(doc):
            doc["layers"][1]["objects"].append(dict(doc["layers"][1]["objects"][0], name="again"))

        def second_layer(doc):
            doc["layers"].append(dict(doc["layers"][0], id=3, name="more cells"))

        def wider(doc):
            doc["width"] = 121

        cases = [
            ("an object on a plain cell", gid(2, 3, 1 + ord("0")), "row 2, column 3: the object"),
            ("a sign tile with no object", drop_objects, "a sign tile with no object"),
            ("a text with @", text_of_sign("a@b"), "which ends it"),
            ("a text beyond Latin-1", text_of_sign("ключ"), "not Latin-1"),
            ("two objects on one cell", second_object, "two objects"),
            ("a flipped tile", gid(0, 0, 0x80000001), "flipped"),
            ("an empty cell", gid(0, 1, 0), "row 0, column 1: no tile"),
            ("the reserved code 3", gid(0, 2, 4), "code 3 is reserved"),
            ("a tile past the tile set", gid(0, 3, 129), "tile 128"),
            ("a second tile layer", second_layer, "2 tile layers"),
            ("a map of another size", wider, "121 x 90"),
        ]
        grid = fixture_grid()
        for label, edit, message in cases:
            with self.subTest(label):
                doc = json.loads(map_to_tiled(format_map(grid), 0, "json"))
                edit(doc)
                with self.assertRaises(MapError) as caught:
                    tiled_to_map(json.dumps(doc), ".json")
                self.assertIn(message, str(caught.exception))

    def test_text_tmx_cannot_carry_and_files_that_are_no_map(self):
        grid = fixture_grid()
        grid[2][3] = "?bell\x07"
        with self.assertRaisesRegex(MapError, "control character"):
            map_to_tiled(format_map(grid), 0, "tmx")
        cases = [
            (b"0" * COLS + b"\n", "does not end in CR LF"),
            ((b"0" * COLS + b"\r\n") * 89, "89 lines"),
            ((b"0" * 119 + b"\r\n") * ROWS, "row 0 has 119 cells"),
            (b"?open" + b"0" * 119 + b"\r\n" + (b"0" * COLS + b"\r\n") * 89, "row 0, column 0: the sign has no closing"),
        ]
        for data, message in cases:
            with self.subTest(message):
                with self.assertRaisesRegex(MapError, message):
                    map_to_tiled(data, 0, "json")


class CommandLine(unittest.TestCase):
    def test_to_tiled_and_back_with_tile_pictures(self):
        with tempfile.TemporaryDirectory() as work:
            bmp = os.path.join(work, "tileset.bmp")
            write_bmp(bmp, 2048, 32, lambda x, y: (x % 256, y * 8, (x // 16) % 256))
            source = os.path.join(DATA_DIR, "caveA.tvm")
            out = os.path.join(work, "tiled")
            self.assertEqual(main(["to-tiled", "--tileset", bmp, "--out", out, source]), 0)
            self.assertEqual(main(["to-map", "-o", os.path.join(work, "back.tvm"), os.path.join(out, "caveA.tmx")]), 0)
            with open(source, "rb") as a, open(os.path.join(work, "back.tvm"), "rb") as b:
                self.assertEqual(a.read(), b.read())
            with open(os.path.join(out, "caveA.tmx"), encoding="utf-8") as f:
                self.assertIn('source="tiles/style-2.png"', f.read())
            # Style 1's picture is the BMP's second row of tiles: pixel (x, y) there is (x, 128 + 8 y, x / 16).
            width, rows = read_png(os.path.join(out, "tiles", "style-1.png"))
            self.assertEqual((width, len(rows)), (2048, 16))
            self.assertEqual(rows[3][4 * 100 : 4 * 101], bytes((100, (16 + 3) * 8, 6, 255)))
            self.assertEqual(main(["to-tiled", "--out", out, os.path.join(work, "back.tvm")]), 1)  # no style


def write_bmp(path, width, height, colour):
    stride = (width * 3 + 3) & ~3
    rows = []
    for y in reversed(range(height)):
        row = b"".join(bytes(reversed(colour(x, y))) for x in range(width))
        rows.append(row + b"\0" * (stride - len(row)))
    body = b"".join(rows)
    header = struct.pack("<2sIHHI", b"BM", 54 + len(body), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(body), 2835, 2835, 0, 0)
    with open(path, "wb") as f:
        f.write(header + info + body)


if __name__ == "__main__":
    if len(sys.argv) > 1 and not sys.argv[1].startswith("-"):
        DATA_DIR = sys.argv.pop(1)
    unittest.main()
