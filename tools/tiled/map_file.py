"""The game's map files: 90 lines of 120 cells, each line ending in CR LF.

A cell is one character, or a sign ("?") or pickup ("!") followed by its text and
"@". The text is kept as Latin-1, one character per byte, so a file read and
written again is the same bytes.
"""

COLS, ROWS = 120, 90
SIGN_CHARS = "?!"
# No cell may hold these: code 3 marks the fire's spread, CR and LF end lines.
FORBIDDEN_CELLS = {3: "code 3 is reserved", 10: "a line feed ends a line", 13: "a carriage return ends a line"}


class MapError(Exception):
    """A map that the game would not load, or that a map file cannot hold."""


def parse_map(data, name="map"):
    """The cells of a map file's bytes, row by row: a list of 90 lists of 120 strings."""
    text = data.decode("latin-1")
    if not text.endswith("\r\n"):
        raise MapError(f"{name}: the last line does not end in CR LF")
    lines = text[:-2].split("\r\n")
    if len(lines) != ROWS:
        raise MapError(f"{name}: {len(lines)} lines; a map has {ROWS}")
    return [_parse_row(line, y, name) for y, line in enumerate(lines)]


def _parse_row(line, y, name):
    cells, i = [], 0
    while i < len(line):
        c = line[i]
        if c in SIGN_CHARS:
            end = line.find("@", i + 1)
            if end < 0:
                raise MapError(f"{name}: row {y}, column {len(cells)}: the sign has no closing \"@\"")
            cells.append(line[i:end])
            i = end + 1
        else:
            check_cell_char(c, len(cells), y, name)
            cells.append(c)
            i += 1
    if len(cells) != COLS:
        raise MapError(f"{name}: row {y} has {len(cells)} cells; a row has {COLS}")
    return cells


def check_cell_char(c, x, y, name):
    code = ord(c)
    if code >= 128:
        raise MapError(f"{name}: row {y}, column {x}: code {code}, which no tile has")
    if code in FORBIDDEN_CELLS:
        raise MapError(f"{name}: row {y}, column {x}: {FORBIDDEN_CELLS[code]}")


def check_text(text, x, y, name):
    """A sign's or pickup's text as the file can hold it: one line, no "@", Latin-1."""
    for c in text:
        if c == "@" or c in "\r\n":
            raise MapError(f"{name}: row {y}, column {x}: the text {text!r} holds {c!r}, which ends it")
        if ord(c) > 255:
            raise MapError(f"{name}: row {y}, column {x}: the text {text!r} holds {c!r}, which is not Latin-1")


def format_map(grid):
    """The bytes of a map file for the cells of parse_map."""
    rows = ("".join(c if len(c) == 1 and c not in SIGN_CHARS else c + "@" for c in row) for row in grid)
    return "".join(row + "\r\n" for row in rows).encode("latin-1")
