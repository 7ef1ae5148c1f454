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
            self.assertEqual(main(["to-tiled", "--out", out, os.path.join(work, "back.tvm")]), 2)  # no style


CONVERTER = os.path.join(ROOT, "tools", "tiled", "tolvarin_tiled.py")
CELLS = COLS * ROWS


def run_converter(args, memory_limit=None):
    """(exit status, standard error, peak resident kilobytes) of the converter as a program."""
    import resource
    import subprocess

    def limit():
        if memory_limit:
            resource.setrlimit(resource.RLIMIT_AS, (memory_limit, memory_limit))

    with tempfile.TemporaryFile() as err:
        child = subprocess.Popen(
            [sys.executable, CONVERTER, *args],
            stdout=subprocess.DEVNULL,
            stderr=err,
            preexec_fn=limit,
            env=dict(os.environ, PYTHONDONTWRITEBYTECODE="1"),
        )
        _, status, usage = os.wait4(child.pid, 0)
        child.returncode = os.waitstatus_to_exitcode(status)
        err.seek(0)
        return child.returncode, err.read().decode("utf-8", "replace"), usage.ru_maxrss


def bomb(wbits, size=1 << 30):
    """A zlib (wbits 15) or gzip (31) stream of about 1 MB that unpacks to `size` zero bytes."""
    packer = zlib.compressobj(9, zlib.DEFLATED, wbits)
    chunk = b"\0" * (16 << 20)
    return b"".join([packer.compress(chunk) for _ in range(size // len(chunk))] + [packer.flush()])


class BadTiledFiles(unittest.TestCase):
    """Files no Tiled map is: each refused with a message naming the file (and the layer
    or object), exit status 2, no traceback, and the output file left as it was."""

    def setUp(self):
        data = format_map(fixture_grid())
        self.tmx = map_to_tiled(data, 0, "tmx")
        self.json = map_to_tiled(data, 0, "json")

    def json_with(self, edit):
        doc = json.loads(self.json)
        edit(doc)
        return json.dumps(doc)

    def tmx_layer(self, data_element):
        start, end = self.tmx.index('<data encoding="csv">'), self.tmx.index("</data>") + len("</data>")
        return self.tmx[:start] + data_element + self.tmx[end:]

    def json_layer(self, **fields):
        return self.json_with(lambda doc: doc["layers"][0].update(fields))

    def cases(self):
        """(what, ending, the file's bytes or text, words the message holds)."""
        gids = struct.pack(f"<{CELLS}I", *([49] * CELLS))
        tmx, json_ = self.tmx, self.json

        def packed(compression, raw):
            return self.json_layer(data=base64.b64encode(raw).decode(), encoding="base64", compression=compression)

        def set_in(path, value):
            def edit(doc):
                target = doc
                for key in path[:-1]:
                    target = target[key]
                target[path[-1]] = value

            return self.json_with(edit)

        def tiles(first, count=CELLS):
            return self.tmx_layer(f'<data><tile gid="{first}"/>' + '<tile gid="49"/>' * (count - 1) + "</data>")

        sign, pickup = ["layers", 1, "objects", 0], ["layers", 1, "objects", 1]
        in_layer = "layer 'signs and pickups'"
        return [
            ("non-UTF-8 TMX", ".tmx", tmx.encode().replace(b"Mind", b"M\xffnd"), "not UTF-8 text (byte 330"),
            ("non-UTF-8 JSON", ".json", json_.encode().replace(b"Mind", b"M\xe9nd"), "not UTF-8 text"),
            ("UTF-16 TMX", ".tmx", tmx.replace("UTF-8", "UTF-16").encode("utf-16"), "UTF-16 text"),
            ("UTF-16 JSON", ".json", json_.encode("utf-16"), "UTF-16 text"),
            ("x=nan", ".tmx", tmx.replace('x="48"', 'x="nan"'), f"{in_layer}, object 'Mind <the>"),
            ("x=inf", ".tmx", tmx.replace('x="1904"', 'x="inf"'), "object '150': its x is inf, not a number"),
            ("x of 1e400", ".json", json_.replace('"x": 1904', '"x": 1e400'), "object '150': its x is inf"),
            ("x of text", ".json", set_in(pickup + ["x"], "3"), "object '150': its x is '3'"),
            ("width=abc", ".tmx", tmx.replace('width="16" height="16" />', 'width="abc" height="16" />', 1),
             "its width is 'abc'"),
            ("a name that is a number", ".json", set_in(pickup + ["name"], 150),
             f"{in_layer}, object 2: its name is 150"),
            ("an object's y of null", ".json", set_in(sign + ["y"], None), "its y is None"),
            ("firstgid=abc", ".tmx", tmx.replace('firstgid="1"', 'firstgid="abc"'), "firstgid 'abc' is not"),
            ("firstgid of text", ".json", set_in(["tilesets", 0, "firstgid"], "1"), "firstgid '1' is not"),
            ("firstgid of 1.5", ".json", set_in(["tilesets", 0, "firstgid"], 1.5), "firstgid 1.5 is not"),
            ("tilesets not a list", ".json", set_in(["tilesets"], {"firstgid": 1}), "its tilesets are {"),
            ("bad base64, TMX", ".tmx", self.tmx_layer('<data encoding="base64">abcde</data>'),
             "base64 data is broken"),
            ("bad base64, JSON", ".json", self.json_layer(data="a", encoding="base64"), "base64 data is broken"),
            ("bad zlib data", ".tmx", self.tmx_layer('<data encoding="base64" compression="zlib">AAAA</data>'),
             "zlib data is broken"),
            ("bad gzip data", ".json", packed("gzip", b"\x1f\x8bnot gzip"), "gzip data is broken"),
            ("a zlib stream cut short", ".json", packed("zlib", zlib.compress(gids)[:-100]), "zlib data is cut short"),
            ("gzip with something after it", ".json", packed("gzip", gzip.compress(gids) + b"junk"), "gzip data is"),
            ("compression of a list", ".json", self.json_layer(data="AAAA", encoding="base64", compression=[]),
             "compressed with []"),
            ("JSON tile data of strings", ".json", self.json_layer(data=["49"] * CELLS), "tile number '49' is not"),
            ("JSON tile data of floats", ".json", self.json_layer(data=[49.0] * CELLS), "tile number 49.0 is not"),
            ("JSON tile data of null", ".json", self.json_layer(data=[None] * CELLS), "tile number None is not"),
            ("JSON tile data of true", ".json", self.json_layer(data=[True] * CELLS), "tile number True is not"),
            ("a tile number of 5000 digits", ".json", json_.replace("[\n49,", "[\n" + "9" * 5000 + ",", 1), "digits"),
            ("a tile number past 32 bits", ".tmx", tmx.replace("\n49,", f"\n{1 << 40},", 1), f"number {1 << 40} is"),
            ("a negative tile number", ".tmx", tmx.replace("\n49,", "\n-49,", 1), "layer 'cells', row 0, column 0"),
            ("a tile element's gid=abc", ".tmx", tiles("abc"), "row 0, column 0: the tile number 'abc'"),
            ("10801 tile elements", ".tmx", tiles(49, CELLS + 1), "more than 10800 tiles"),
            ("a CSV of a million tiles", ".tmx", self.tmx_layer('<data encoding="csv">' + "1," * 10**6 + "1</data>"),
             "more than 10800 tiles"),
            ("layers of a string", ".json", set_in(["layers"], "cells"), "the map: its layers are 'cells', not a list"),
            ("layers of numbers", ".json", set_in(["layers"], [1, 2]), "the map, layer 1: 1 is not a JSON object"),
            ("a group's layers of an object", ".json", set_in(["layers"], [{"type": "group", "layers": {}}]),
             "a group of layers: its layers are {}"),
            ("objects of a string", ".json", set_in(["layers", 1, "objects"], "sign"), f"{in_layer}: its objects are"),
            ("objects of numbers", ".json", set_in(["layers", 1, "objects"], [7]), f"{in_layer}, object 1: 7 is not"),
            ("a map that is a list", ".json", "[1, 2]", "not a Tiled map"),
            ("3000 nested groups", ".json", self.nested_json(3000), "nested too deeply"),
        ]

    def nested_json(self, depth):
        doc = json.loads(self.json)
        layers = json.dumps(doc["layers"])
        doc["layers"] = "@layers@"
        return json.dumps(doc).replace('"@layers@"', '[{"type": "group", "layers": ' * depth + layers + "}]" * depth)

    def refuse(self, ending, content, words, memory_limit=None):
        with tempfile.TemporaryDirectory() as work:
            source = os.path.join(work, "bad" + ending)
            with open(source, "wb") as f:
                f.write(content if isinstance(content, bytes) else content.encode("utf-8"))
            out = os.path.join(work, "out.tvm")
            before = b"the player's map, which must stay\r\n"
            with open(out, "wb") as f:
                f.write(before)
            status, err, peak_kb = run_converter(["to-map", "-o", out, source], memory_limit)
            self.assertEqual(status, 2, err)
            self.assertNotIn("Traceback", err)
            self.assertIn(f"error: {source}: ", err)
            self.assertIn(words, err)
            with open(out, "rb") as f:
                self.assertEqual(f.read(), before)
            self.assertEqual(sorted(os.listdir(work)), sorted(["bad" + ending, "out.tvm"]))
            return peak_kb

    def test_groups_nested_deep_are_read_as_far_as_the_format_lets_them(self):
        start, end = self.tmx.index(" <layer"), self.tmx.index("</map>")
        nested = self.tmx[:start] + "<group>" * 3000 + self.tmx[start:end] + "</group>" * 3000 + self.tmx[end:]
        self.assertEqual(tiled_to_map(nested, ".tmx"), format_map(fixture_grid()))
        self.assertEqual(tiled_to_map(self.nested_json(400), ".json"), format_map(fixture_grid()))

    def test_each_bad_file_gets_a_message_and_exit_status_2(self):
        for label, ending, content, words in self.cases():
            with self.subTest(label):
                self.refuse(ending, content, words)

    def test_a_layer_that_unpacks_to_a_gigabyte_is_refused_within_a_small_memory(self):
        for label, wbits in (("zlib", 15), ("gzip", 31)):
            payload = base64.b64encode(bomb(wbits)).decode()
            for ending, content in (
                (".tmx", self.tmx_layer(f'<data encoding="base64" compression="{label}">{payload}</data>')),
                (".json", self.json_layer(data=payload, encoding="base64", compression=label)),
            ):
                with self.subTest(compression=label, format=ending):
                    # The address space is bounded so that a fault shows as a refusal
                    # of another kind, not as a machine out of memory.
                    peak_kb = self.refuse(ending, content, "more than 10800 tiles", memory_limit=1 << 30)
                    self.assertLess(peak_kb, 100 * 1024)

    def test_a_tile_set_picture_that_is_no_bmp_leaves_no_tiled_map(self):
        with tempfile.TemporaryDirectory() as work:
            source = os.path.join(work, "caveA.tvm")
            with open(source, "wb") as f:
                f.write(format_map(fixture_grid()))
            for label, picture in (("short", b"BM\x00"), ("no pixels", b"BM" + b"\0" * 60)):
                with self.subTest(label):
                    bmp = os.path.join(work, "tileset.bmp")
                    with open(bmp, "wb") as f:
                        f.write(picture)
                    out = os.path.join(work, "tiled")
                    status, err, _ = run_converter(["to-tiled", "--tileset", bmp, "--out", out, source])
                    self.assertEqual(status, 2, err)
                    self.assertNotIn("Traceback", err)
                    self.assertIn(f"error: {bmp}: ", err)
                    self.assertFalse(os.path.exists(out))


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
