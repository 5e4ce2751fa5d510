#!/usr/bin/env python3
"""Writes the gallery's pictures: resources/gallery_images.bmp, the strip of
16 x 16 pictures its image list holds (magenta where they are transparent),
and resources/gallery_glyph.bmp, a glyph of three cells (normal, disabled,
pressed) on a teal ground that the button takes as transparent from its
bottom-left pixel. One character a pixel: 'r' red, 'g' green, 'b' blue,
'y' yellow, 'k' black, 'w' white, 'd' grey, 'n' navy.

    tools/button-pictures/make_gallery_pictures.py resources
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "form-pictures"))
from make_form_pictures import bitmap  # noqa: E402  (the 16-colour writer)

INDEX = {".": 13, "t": 6, "k": 0, "g": 2, "n": 4, "d": 8, "r": 9, "y": 11, "b": 12, "w": 15}


def square(fill):
    """A framed square of one colour."""
    rows = ["." * 16, "." * 16]
    rows += [".." + "k" * 12 + ".."]
    rows += [".." + "k" + fill * 10 + "k" + ".." for _ in range(10)]
    rows += [".." + "k" * 12 + ".."]
    rows += ["." * 16, "." * 16]
    return rows


# Red, green, blue and yellow squares, then a black and white diamond: the
# layouts show the first four, the grey button and the action the last.
DIAMOND = [
    "................",
    ".......kk.......",
    "......kwwk......",
    ".....kwwwwk.....",
    "....kwwrrwwk....",
    "...kwwrrrrwwk...",
    "..kwwrrrrrrwwk..",
    ".kwwrrrrrrrrwwk.",
    ".kwwrrrrrrrrwwk.",
    "..kwwrrrrrrwwk..",
    "...kwwrrrrwwk...",
    "....kwwrrwwk....",
    ".....kwwwwk.....",
    "......kwwk......",
    ".......kk.......",
    "................",
]
STRIP = [square("r"), square("g"), square("b"), square("y"), DIAMOND]


def glyph_cells():
    """Normal: a yellow star-like cross; disabled: grey; pressed: navy."""
    shape = [
        "................",
        ".......xx.......",
        ".......xx.......",
        ".......xx.......",
        "...x...xx...x...",
        "....x..xx..x....",
        ".....x.xx.x.....",
        ".xxxxxxxxxxxxxx.",
        ".xxxxxxxxxxxxxx.",
        ".....x.xx.x.....",
        "....x..xx..x....",
        "...x...xx...x...",
        ".......xx.......",
        ".......xx.......",
        ".......xx.......",
        "................",
    ]
    cells = [[row.replace("x", colour).replace(".", "t") for row in shape] for colour in ("y", "d", "n")]
    return ["".join(parts) for parts in zip(*cells)]


def main(folder):
    strip = ["".join(parts) for parts in zip(*STRIP)]
    with open(os.path.join(folder, "gallery_images.bmp"), "wb") as f:
        f.write(bitmap(strip, INDEX))
    with open(os.path.join(folder, "gallery_glyph.bmp"), "wb") as f:
        f.write(bitmap(glyph_cells(), INDEX))


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "resources")
