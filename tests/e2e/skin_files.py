"""Skin files for the tests of theme switching: Aqua written by the skin
tool in the uncompressed filter, with another name and every bitmap's
colours inverted, so that each part of the window it draws differs from
Aqua's, greys included. Pixels of the key colours (magenta and 0x7F007F,
and those the reader takes for them) stay, so what is transparent stays
transparent."""
import os
import struct
import subprocess
import tempfile

from updater_session import ROOT, WIN_BUILD, wine_env

SKIN_TOOL = os.path.join(WIN_BUILD, "tools", "skin-tool", "skin-tool.exe")
AQUA_ITEM = os.path.join(ROOT, "resources", "aqua.theme")
SIGNATURE = b"_UCT\0"


def _string(data, at):
    (n,) = struct.unpack_from("<I", data, at)
    return data[at + 4:at + 4 + n], at + 4 + n


def _pack_string(text):
    return struct.pack("<I", len(text)) + text


KEYS = ((255, 0, 255), (127, 0, 127))


def _inverted(pixels):
    out = bytearray(pixels)
    for i in range(0, len(out), 4):
        b, g, r = out[i], out[i + 1], out[i + 2]
        if any(abs(b - kb) < 6 and abs(g - kg) < 6 and abs(r - kr) < 6 for kr, kg, kb in KEYS):
            continue
        out[i], out[i + 1], out[i + 2] = 255 - b, 255 - g, 255 - r
    return bytes(out)


def inverted_skin(path, name=b"Negative"):
    """Writes Aqua with its bitmaps' colours inverted, named name, to path."""
    with tempfile.TemporaryDirectory(prefix="orva-skin-") as folder:
        plain = os.path.join(folder, "aqua.uskn")
        subprocess.run(["wine", SKIN_TOOL, "convert", AQUA_ITEM, plain], env=wine_env(), check=True,
                       stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=120)
        with open(plain, "rb") as f:
            data = f.read()
    assert data.startswith(SIGNATURE), "the skin tool wrote no uncompressed skin"
    at = len(SIGNATURE)
    _, at = _string(data, at)  # the name, replaced
    header = [_pack_string(name)]
    for _ in range(4):  # version, author, e-mail, address
        text, at = _string(data, at)
        header.append(_pack_string(text))
    (count,) = struct.unpack_from("<I", data, at)
    at += 4
    bitmaps = [struct.pack("<I", count)]
    for _ in range(count):
        bitmap_name, at = _string(data, at)
        width, height = struct.unpack_from("<ii", data, at)
        at += 8
        pixels = _inverted(data[at:at + width * height * 4])
        at += width * height * 4
        bitmaps.append(_pack_string(bitmap_name) + struct.pack("<ii", width, height) + pixels)
    with open(path, "wb") as f:
        f.write(SIGNATURE + b"".join(header) + b"".join(bitmaps) + data[at:])
