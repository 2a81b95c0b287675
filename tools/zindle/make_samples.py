#!/usr/bin/env python3
"""Writes the toolkit's sample assets under assets/Zindle/: a sprite collection with its atlas and a digits
bitmap font with its atlas (formats in docs/ASSETS.md). Run from the repository root; plain Python, no
image library."""

import json
import struct
import zlib
from pathlib import Path

ROOT = Path("assets/Zindle")


def write_png(path, width, height, pixels):
    """pixels: rows from the top, each a list of (r, g, b, a)."""
    raw = b"".join(b"\x00" + bytes(c for px in row for c in px) for row in pixels)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
    path.write_bytes(png)


def blank(width, height):
    return [[(0, 0, 0, 0) for _ in range(width)] for _ in range(height)]


def quad(name, x, y, w, h, atlas_w, atlas_h):
    """A sprite of the atlas rectangle (x, y, w, h), texels from the bottom left, centred on its origin."""
    u0, v0, u1, v1 = x / atlas_w, y / atlas_h, (x + w) / atlas_w, (y + h) / atlas_h
    hw, hh = w / 2, h / 2
    return {
        "name": name,
        "positions": [[-hw, -hh, 0], [hw, -hh, 0], [-hw, hh, 0], [hw, hh, 0]],
        "uvs": [[u0, v0], [u1, v0], [u0, v1], [u1, v1]],
        "indices": [0, 3, 1, 2, 3, 0],
        "boundsData": [[0, 0, 0], [w, h, 0]],
        "untrimmedBoundsData": [[0, 0, 0], [w, h, 0]],
        "materialId": 0,
    }


def sprite_collection():
    w, h = 64, 32
    img = blank(w, h)

    def fill(x0, y0, x1, y1, colour, border):
        for y in range(y0, y1):
            for x in range(x0, x1):
                edge = x in (x0, x1 - 1) or y in (y0, y1 - 1)
                img[h - 1 - y][x] = border if edge else colour

    fill(0, 0, 32, 16, (90, 170, 255, 255), (20, 60, 140, 255))   # button
    fill(32, 0, 64, 16, (50, 120, 210, 255), (20, 60, 140, 255))  # button_pressed
    for y in range(16, 32):                                       # dot: a white disc
        for x in range(0, 16):
            if (x - 7.5) ** 2 + (y - 23.5) ** 2 <= 7.5 ** 2:
                img[h - 1 - y][x] = (255, 255, 255, 255)
    write_png(ROOT / "UiAtlas.png", w, h, img)
    data = {
        "$type": "LegacyUI.zindleSpriteCollectionData",
        "version": 3,
        "materials": [{"texture": "Zindle/UiAtlas"}],
        "spriteDefinitions": [
            quad("button", 0, 0, 32, 16, w, h),
            quad("button_pressed", 32, 0, 32, 16, w, h),
            quad("dot", 0, 16, 16, 16, w, h),
        ],
    }
    (ROOT / "UiSprites.json").write_text(json.dumps(data, indent=1) + "\n")


GLYPHS = {
    0: "11111 10001 10001 10001 10001 10001 11111",
    ord("0"): "01110 10001 10011 10101 11001 10001 01110",
    ord("1"): "00100 01100 00100 00100 00100 00100 01110",
    ord("2"): "01110 10001 00001 00010 00100 01000 11111",
    ord("3"): "11110 00001 00001 01110 00001 00001 11110",
    ord("4"): "00010 00110 01010 10010 11111 00010 00010",
    ord("5"): "11111 10000 11110 00001 00001 10001 01110",
    ord("6"): "00110 01000 10000 11110 10001 10001 01110",
    ord("7"): "11111 00001 00010 00100 01000 01000 01000",
    ord("8"): "01110 10001 10001 01110 10001 10001 01110",
    ord("9"): "01110 10001 10001 01111 00001 00010 01100",
    ord(" "): "00000 00000 00000 00000 00000 00000 00000",
    ord("."): "00000 00000 00000 00000 00000 01100 01100",
    ord(","): "00000 00000 00000 00000 01100 00100 01000",
    ord("+"): "00000 00100 00100 11111 00100 00100 00000",
    ord("-"): "00000 00000 00000 11111 00000 00000 00000",
    ord(":"): "00000 01100 01100 00000 01100 01100 00000",
    ord("%"): "11000 11001 00010 00100 01000 10011 00011",
    ord("K"): "10001 10010 10100 11000 10100 10010 10001",
    ord("M"): "10001 11011 10101 10101 10001 10001 10001",
    ord("B"): "11110 10001 10001 11110 10001 10001 11110",
}


def digits_font():
    pixel, cell_w, cell_h, per_row = 2, 12, 16, 8
    w, h = 128, 64
    img = blank(w, h)
    keys, values = [], []
    for i, (code, rows) in enumerate(GLYPHS.items()):
        cx, cy = (i % per_row) * cell_w + 1, h - ((i // per_row) + 1) * cell_h + 1  # bottom-left texel
        for r, bits in enumerate(rows.split()):
            for c, bit in enumerate(bits):
                if bit != "1":
                    continue
                for dy in range(pixel):
                    for dx in range(pixel):
                        x, y = cx + c * pixel + dx, cy + (6 - r) * pixel + dy
                        img[h - 1 - y][x] = (255, 255, 255, 255)
        gw, gh = 5 * pixel, 7 * pixel
        keys.append(code)
        values.append({"p0": [0, 0, 0], "p1": [gw, gh, 0],
                       "uv0": [cx / w, cy / h, 0], "uv1": [(cx + gw) / w, (cy + gh) / h, 0],
                       "advance": gw + 2})
    write_png(ROOT / "DigitsAtlas.png", w, h, img)
    data = {
        "$type": "LegacyUI.zindleFontData",
        "version": 2,
        "lineHeight": 18,
        "texelSize": [1, 1],
        "texture": "Zindle/DigitsAtlas",
        "useDictionary": True,
        "charDictKeys": keys,
        "charDictValues": values,
    }
    (ROOT / "DigitsFont.json").write_text(json.dumps(data, indent=1) + "\n")


if __name__ == "__main__":
    ROOT.mkdir(parents=True, exist_ok=True)
    sprite_collection()
    digits_font()
