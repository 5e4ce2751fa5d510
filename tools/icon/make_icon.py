#!/usr/bin/env python3
"""Draws the window icon: a 32 x 32, 16-colour phone with a down arrow.
Run once; the .ico it writes is kept in resources/."""
import struct
import sys

PALETTE = [(0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0), (0, 0, 128), (128, 0, 128),
           (0, 128, 128), (192, 192, 192), (128, 128, 128), (255, 0, 0), (0, 255, 0),
           (255, 255, 0), (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255)]
BLACK, NAVY, GRAY, SILVER, LIME, BLUE, CYAN, WHITE = 0, 4, 8, 7, 10, 12, 14, 15
TRANSPARENT = None


def picture():
    px = [[TRANSPARENT] * 32 for _ in range(32)]
    for y in range(2, 30):            # phone body with a dark outline
        for x in range(8, 24):
            edge = y in (2, 29) or x in (8, 23)
            px[y][x] = BLACK if edge else GRAY
    for y in range(5, 17):            # screen
        for x in range(11, 21):
            px[y][x] = CYAN if y in (5, 16) or x in (11, 20) else NAVY
    for y in range(19, 28, 3):        # keypad
        for x in range(11, 21, 3):
            px[y][x] = px[y][x + 1] = WHITE
    for y in range(7, 13):            # download arrow on the screen
        px[y][15] = px[y][16] = LIME
    for i, y in enumerate(range(12, 15)):
        for x in range(13 + i, 19 - i):
            px[y][x] = LIME
    return px


def ico(px):
    xor = bytearray()
    and_mask = bytearray()
    for y in range(31, -1, -1):       # bottom-up rows
        row = px[y]
        for x in range(0, 32, 2):
            a = row[x] if row[x] is not None else 0
            b = row[x + 1] if row[x + 1] is not None else 0
            xor.append(a << 4 | b)
        bits = 0
        for x in range(32):
            bits = bits << 1 | (1 if row[x] is None else 0)
        and_mask += struct.pack(">I", bits)
    header = struct.pack("<IiiHHIIiiII", 40, 32, 64, 1, 4, 0, len(xor) + len(and_mask), 0, 0, 16, 0)
    palette = b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in PALETTE)
    image = header + palette + bytes(xor) + bytes(and_mask)
    directory = struct.pack("<HHH", 0, 1, 1) + struct.pack("<BBBBHHII", 32, 32, 16, 0, 1, 4, len(image), 22)
    return directory + image


if __name__ == "__main__":
    with open(sys.argv[1], "wb") as f:
        f.write(ico(picture()))
