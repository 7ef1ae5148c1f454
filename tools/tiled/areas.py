"""The tile style each shipped map is drawn with, by its file name (as the game's
area table says: src/rules/world/area_table.cpp)."""
import os

# (stem, the letters of its maps, tile style)
_AREAS = [
    ("null3", "AB", 0),
    ("jusk", "ABCDEFGH", 0),
    ("grier", "ABCDEF", 1),
    ("grier", "GH", 2),
    ("walls", "ABCD", 2),
    ("noja", "ABCDEFGHIJ", 1),
    ("hexa", "ABCDEFGH", 3),
    ("coin", "ABCDEFGHI", 0),
    ("dbout", "ABCDEFGHIJKLMNO", 1),
    ("bun", "ABCDEFG", 4),
    ("hia", "ABCDEF", 3),
    ("cont", "ABCDEF", 0),
    ("nic", "ABCDEFGHIJKL", 4),
    ("cave", "ABCDEFGH", 2),
    ("sfg", "AB", 0),
]
MAP_COUNT = sum(len(letters) for _, letters, _ in _AREAS)


def style_for(path):
    """The tile style of the map file at path, or None for a name no shipped map has."""
    stem = os.path.splitext(os.path.basename(path))[0]
    for area, letters, style in _AREAS:
        if stem[:-1] == area and stem[-1:] in letters:
            return style
    return None
