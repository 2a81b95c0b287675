#!/usr/bin/env python3
"""Draws the pictures of the figures' emotions, the obstacles, the effects' particles and the announcers as PNG
files under assets/Game/Art/ (each with a JSON beside it giving its pivot, pixels per unit and slice border):
the faces the figures' skeletons switch between (hit, ouch, blink, sad, scared; the bosses' with brows), the
bars and orbiters with their crack patterns and crack masks, the ball of the figure that carries one, the
particles (chips, tears, puffs), and the announcers' bold words, stage and boss banners, the ten digits and
the "completed" ribbon, in the palette of docs/GAME-LOOK.md. The words are set in DejaVu Sans Bold through
SDL_ttf (libsdl2-ttf and fonts-dejavu-core, both in tools/deps.sh). Run it from the repository root after
make_arena_art.py; make_effects_templates.py writes what uses them. Plain Python."""

import ctypes
import ctypes.util
import json
import math
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).parent))
from raster import (Image, hex_color, mix, sd_box, sd_capsule, sd_circle, sd_ellipse, sd_polygon,  # noqa: E402
                    shade, smooth_union, subtract, with_alpha)

ART = Path("assets/Game/Art")
OUTLINE_PX = 4
WHITE = (1.0, 1.0, 1.0, 1.0)
INK = hex_color("#2B2438")
BLUSH = with_alpha(hex_color("#FF6F91"), 0.45)
FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"


def save(image, name, ppu=100, pivot=(0.5, 0.5), border=None):
    path = ART / (name + ".png")
    image.write(path)
    meta = {"pixelsPerUnit": ppu, "pivot": list(pivot)}
    if border:
        meta["border"] = list(border)
    (ART / (name + ".json")).write_text(json.dumps(meta) + "\n")


def blob(img, sdf, color, outline_factor=0.55, highlight=None):
    img.shape(sdf, color, shade(color, outline_factor), OUTLINE_PX)
    if highlight:
        hx, hy, rx, ry = highlight
        img.shape(sd_ellipse(hx, hy, rx, ry, -0.5), with_alpha(WHITE, 0.35), clip=lambda x, y: sdf(x, y) + OUTLINE_PX)


# ---------------------------------------------------------------------------------------------- faces

# The faces sit on the figures' 360 px canvas (200 pixels a unit), eyes and mouth where the still face has them.
FACE_PX = 360
EYE_Y, EYE_DX, MOUTH_Y = 165, 42, 210


def brows(face, angry):
    for side in (-1, 1):
        ex = 180 + side * EYE_DX
        if angry:
            face.shape(sd_capsule(ex - side * 26, EYE_Y - 50, ex + side * 16, EYE_Y - 32, 6), INK)
        else:
            face.shape(sd_capsule(ex - side * 22, EYE_Y - 34, ex + side * 18, EYE_Y - 48, 6), INK)


def blush(face):
    for side in (-1, 1):
        face.shape(sd_ellipse(180 + side * (EYE_DX + 14), EYE_Y + 44, 14, 9), BLUSH)


def draw_face(kind, boss):
    face = Image(FACE_PX, FACE_PX)
    if kind == "Hit":  # squeezed shut, mouth open in an "oof"
        for side in (-1, 1):
            ex = 180 + side * EYE_DX
            face.shape(sd_capsule(ex + side * 18, EYE_Y - 16, ex - side * 12, EYE_Y, 6), INK)
            face.shape(sd_capsule(ex - side * 12, EYE_Y, ex + side * 18, EYE_Y + 16, 6), INK)
        face.shape(sd_ellipse(180, MOUTH_Y + 6, 20, 24), INK)
        face.shape(sd_ellipse(180, MOUTH_Y + 18, 12, 9), hex_color("#E94B6A"))
        blush(face)
        if boss:
            brows(face, True)
    elif kind == "Ouch":  # one eye open, a wobbly mouth
        face.shape(sd_capsule(180 - EYE_DX - 20, EYE_Y + 2, 180 - EYE_DX + 20, EYE_Y + 2, 6), INK)
        ex = 180 + EYE_DX
        face.shape(sd_ellipse(ex, EYE_Y, 24, 28), WHITE, INK, 4)
        face.shape(sd_circle(ex - 4, EYE_Y + 4, 11), INK)
        for i in range(4):
            x0 = 150 + i * 15
            face.shape(sd_capsule(x0, MOUTH_Y + (4 if i % 2 else -4), x0 + 15, MOUTH_Y + (-4 if i % 2 else 4), 4), INK)
        blush(face)
        if boss:
            brows(face, True)
    elif kind == "Blink":  # closed, smiling
        for side in (-1, 1):
            ex = 180 + side * EYE_DX
            face.shape(subtract(sd_ellipse(ex, EYE_Y + 6, 24, 18), sd_ellipse(ex, EYE_Y - 2, 28, 18)), INK)
        face.shape(subtract(sd_ellipse(180, MOUTH_Y, 30, 22), sd_ellipse(180, MOUTH_Y - 14, 36, 20)), INK)
        blush(face)
        if boss:
            brows(face, True)
    elif kind == "Sad":  # drooping lids, a frown, a tear waiting
        for side in (-1, 1):
            ex = 180 + side * EYE_DX
            face.shape(sd_ellipse(ex, EYE_Y + 4, 25, 28), WHITE, INK, 4)
            face.shape(sd_circle(ex, EYE_Y + 14, 12), INK)
            face.shape(sd_circle(ex - 3, EYE_Y + 9, 4), WHITE)
            lid = sd_polygon([(ex - 32, EYE_Y - 30), (ex + 32, EYE_Y - 30), (ex + 32, EYE_Y - 8 + side * 10),
                              (ex - 32, EYE_Y - 8 - side * 10)])
            face.shape(lid, INK, clip=sd_ellipse(ex, EYE_Y + 4, 25, 28))
        brows(face, False)
        face.shape(subtract(sd_ellipse(180, MOUTH_Y + 26, 28, 20), sd_ellipse(180, MOUTH_Y + 40, 34, 20)), INK)
        face.shape(sd_ellipse(180 + EYE_DX + 6, EYE_Y + 40, 7, 10), hex_color("#7FD3FF"), hex_color("#2E7CB8"), 2)
    elif kind == "Scared":  # wide eyes, tiny pupils, a wavy open mouth, a sweat drop
        for side in (-1, 1):
            ex = 180 + side * EYE_DX
            face.shape(sd_ellipse(ex, EYE_Y - 4, 29, 36), WHITE, INK, 4)
            face.shape(sd_circle(ex, EYE_Y - 2, 6), INK)
        face.shape(sd_ellipse(180, MOUTH_Y + 10, 26, 16), INK)
        face.shape(sd_ellipse(180, MOUTH_Y + 16, 16, 7), hex_color("#E94B6A"))
        face.shape(sd_polygon([(258, 96), (270, 122), (246, 122)]), hex_color("#7FD3FF"))
        face.shape(sd_circle(258, 124, 12), hex_color("#7FD3FF"), hex_color("#2E7CB8"), 2)
        brows(face, False)
    else:
        raise ValueError(kind)
    save(face, "Figures/Faces/%s%s" % ("Boss" if boss else "", kind), ppu=200)


# ---------------------------------------------------------------------------------------------- obstacles

# A bar is drawn sliced: its rounded ends keep their size while its middle stretches to the bar's width.
BARS = {
    # picture, fill, grain
    "Plank": ("#C68A4E", "#8B5A2B"),
    "Stone": ("#8FA3B8", "#5D6D7E"),
    "Steel": ("#4FB3A9", "#2C7A73"),
}


def draw_bar(name, fill, grain):
    w, h = 128, 64
    img = Image(w, h)
    c = hex_color(fill)
    body = sd_box(w / 2, h / 2, w / 2 - 2, h / 2 - 3, 18)
    img.shape(body, c, shade(c, 0.5), OUTLINE_PX)
    img.shape(sd_box(w / 2, 16, w / 2 - 18, 5, 4), with_alpha(WHITE, 0.3), clip=lambda x, y: body(x, y) + 4)
    if name == "Plank":
        for y in (30, 42):
            img.shape(sd_capsule(22, y, w - 22, y, 1.6), with_alpha(hex_color(grain), 0.55))
    elif name == "Stone":
        for cx, cy, r in ((40, 38, 6), (86, 30, 4), (100, 44, 5)):
            img.shape(sd_circle(cx, cy, r), with_alpha(hex_color(grain), 0.5))
    else:
        for x in (24, w - 24):
            img.shape(sd_circle(x, h / 2 + 2, 6), shade(c, 1.3), shade(c, 0.5), 2)
    save(img, "Obstacles/%s" % name, ppu=100, border=(30, 0, 30, 0))


def crack_lines(img, seed, w, h, color, inside, width=3.6):
    """A web of cracks over the picture, inside the distance function `inside`: jagged lines from points
    scattered evenly (a jittered grid), so every part of it can crack."""
    rnd = seed

    def r():
        nonlocal rnd
        rnd = (rnd * 1103515245 + 12345) & 0x7FFFFFFF
        return rnd / 0x7FFFFFFF
    cell = 16
    for gy in range(0, h, cell):
        for gx in range(0, w, cell):
            x, y = gx + r() * cell, gy + r() * cell
            if inside(x, y) > -6:
                continue
            angle = r() * math.pi * 2
            for _ in range(3):
                length = 7 + r() * 11
                nx, ny = x + math.cos(angle) * length, y + math.sin(angle) * length
                img.shape(sd_capsule(x, y, nx, ny, width * 0.5), color, clip=lambda px, py: inside(px, py) + 5,
                          bounds=(min(x, nx) - 4, min(y, ny) - 4, max(x, nx) + 4, max(y, ny) + 4))
                x, y = nx, ny
                angle += (r() - 0.5) * 1.6


def draw_cracks():
    dark = with_alpha(hex_color("#2B2438"), 0.85)
    tile = Image(128, 64)
    # Tiled along a bar: the cracks keep off its outline at the top and bottom.
    crack_lines(tile, 7, 128, 64, dark, lambda x, y: max(8 - y, y - 56))
    save(tile, "Obstacles/Cracks", ppu=100)
    round_cracks = Image(120, 120)
    crack_lines(round_cracks, 11, 120, 120, dark, sd_circle(60, 60, 40))
    save(round_cracks, "Obstacles/OrbiterCracks", ppu=110)
    mask = Image(96, 96)
    mask.shape(sd_circle(48, 48, 44), WHITE)
    save(mask, "Obstacles/CrackMask", ppu=100)


def draw_orbiter():
    img = Image(120, 120)
    c = hex_color("#7D6BA8")
    spikes = [sd_polygon([(60 + math.cos(a - 0.22) * 40, 60 + math.sin(a - 0.22) * 40),
                          (60 + math.cos(a) * 58, 60 + math.sin(a) * 58),
                          (60 + math.cos(a + 0.22) * 40, 60 + math.sin(a + 0.22) * 40)])
              for a in [i * math.pi / 4 for i in range(8)]]
    body = smooth_union(3, sd_circle(60, 60, 42), *spikes)
    blob(img, body, c, 0.5, highlight=(46, 44, 14, 8))
    img.shape(sd_circle(60, 60, 20), shade(c, 1.25), shade(c, 0.5), 3)
    save(img, "Obstacles/Orbiter", ppu=110)


def draw_ball():
    img = Image(72, 72)
    c = hex_color("#E94B3C")
    blob(img, sd_circle(36, 36, 32), c, highlight=(26, 24, 9, 5))
    img.shape(subtract(sd_circle(36, 36, 33), sd_circle(36, 36, 27)), with_alpha(WHITE, 0.0))
    img.shape(sd_capsule(8, 40, 64, 32, 4), with_alpha(WHITE, 0.85), clip=sd_circle(36, 36, 28))
    save(img, "Figures/Ball", ppu=200)


def draw_particles():
    chip = Image(24, 20)
    chip.shape(sd_polygon([(2, 14), (9, 2), (22, 6), (18, 18)]), WHITE)
    save(chip, "Effects/Chip", ppu=100)
    tear = Image(24, 32)
    tear.shape(smooth_union(4, sd_circle(12, 21, 9), sd_polygon([(12, 2), (20, 18), (4, 18)])), WHITE)
    save(tear, "Effects/Tear", ppu=100)
    puff = Image(64, 64)
    puff.glow(32, 32, 31, with_alpha(WHITE, 0.9))
    puff.shape(sd_circle(32, 32, 14), with_alpha(WHITE, 0.8))
    save(puff, "Effects/Puff", ppu=100)


# ---------------------------------------------------------------------------------------------- words

class Surface(ctypes.Structure):
    _fields_ = [("flags", ctypes.c_uint32), ("format", ctypes.c_void_p), ("w", ctypes.c_int), ("h", ctypes.c_int),
                ("pitch", ctypes.c_int), ("pixels", ctypes.c_void_p)]


class Color(ctypes.Structure):
    _fields_ = [("r", ctypes.c_uint8), ("g", ctypes.c_uint8), ("b", ctypes.c_uint8), ("a", ctypes.c_uint8)]


def load_ttf():
    ttf = ctypes.CDLL(ctypes.util.find_library("SDL2_ttf") or "libSDL2_ttf-2.0.so.0")
    sdl = ctypes.CDLL(ctypes.util.find_library("SDL2") or "libSDL2-2.0.so.0")
    ttf.TTF_OpenFont.restype = ctypes.c_void_p
    ttf.TTF_OpenFont.argtypes = [ctypes.c_char_p, ctypes.c_int]
    ttf.TTF_SetFontOutline.argtypes = [ctypes.c_void_p, ctypes.c_int]
    ttf.TTF_RenderUTF8_Blended.restype = ctypes.POINTER(Surface)
    ttf.TTF_RenderUTF8_Blended.argtypes = [ctypes.c_void_p, ctypes.c_char_p, Color]
    ttf.TTF_CloseFont.argtypes = [ctypes.c_void_p]
    sdl.SDL_FreeSurface.argtypes = [ctypes.POINTER(Surface)]
    if ttf.TTF_Init() != 0:
        raise RuntimeError("SDL_ttf did not start")
    return ttf, sdl


TTF = None


def coverage(text, size, outline):
    """The text's coverage (0..1 per pixel, rows top first) at `size` points, grown by `outline` pixels."""
    global TTF
    if TTF is None:
        TTF = load_ttf()
    ttf, sdl = TTF
    font = ttf.TTF_OpenFont(FONT.encode(), size)
    if not font:
        raise RuntimeError("cannot open " + FONT)
    ttf.TTF_SetFontOutline(font, outline)
    surface = ttf.TTF_RenderUTF8_Blended(font, text.encode(), Color(255, 255, 255, 255))
    s = surface.contents
    raw = ctypes.string_at(s.pixels, s.pitch * s.h)
    # Blended text is 32-bit ARGB: the alpha byte is the coverage.
    rows = [[raw[y * s.pitch + x * 4 + 3] / 255.0 for x in range(s.w)] for y in range(s.h)]
    sdl.SDL_FreeSurface(surface)
    ttf.TTF_CloseFont(font)
    return rows


def paste(img, rows, ox, oy, color_at):
    for y, row in enumerate(rows):
        py = oy + y
        if py < 0 or py >= img.height:
            continue
        for x, a in enumerate(row):
            px = ox + x
            if a <= 0.0 or px < 0 or px >= img.width:
                continue
            img._over(py * img.width + px, color_at(x, y), a)


def word(name, text, size, fill, outline_color=INK, outline=9, backdrop=None, tilt_highlight=True):
    """A bold word: a dark outline and drop shadow, a flat fill with one soft highlight across its top."""
    inner = coverage(text, size, 0)
    outer = coverage(text, size, outline)
    pad = 24
    w, h = len(outer[0]) + pad * 2, len(outer) + pad * 2
    img = Image(w, h)
    if backdrop:
        backdrop(img)
    shadow = with_alpha(INK, 0.35)
    paste(img, outer, pad + 5, pad + 8, lambda x, y: shadow)
    paste(img, outer, pad, pad, lambda x, y: outline_color)
    top, bottom = next(y for y, r in enumerate(inner) if any(r)), max(y for y, r in enumerate(inner) if any(r))
    light = shade(fill, 1.45)

    def fill_at(x, y):
        t = (y - top) / max(1, bottom - top)
        return mix(light, fill, min(1.0, t / 0.45)) if tilt_highlight and t < 0.45 else fill
    paste(img, inner, pad + outline, pad + outline, fill_at)
    save(img, "Announcers/" + name, ppu=100)
    return img


def starburst(color):
    def draw(img):
        cx, cy = img.width / 2, img.height / 2
        r_out, r_in = min(img.width, img.height * 1.9) / 2 - 4, min(img.width, img.height * 1.9) / 2 * 0.62
        pts = []
        for i in range(28):
            a = i * math.pi / 14
            r = r_out if i % 2 == 0 else r_in
            pts.append((cx + math.cos(a) * r, cy + math.sin(a) * r * 0.52))
        img.shape(sd_polygon(pts), color, shade(color, 0.6), OUTLINE_PX)
    return draw


def ribbon(img):
    w, h = img.width, img.height
    red = hex_color("#E94B3C")
    for side in (-1, 1):
        tail = sd_polygon([(w / 2 + side * (w / 2 - 60), h / 2 - 20), (w / 2 + side * (w / 2 - 4), h / 2 - 20),
                           (w / 2 + side * (w / 2 - 34), h / 2 + 14), (w / 2 + side * (w / 2 - 4), h / 2 + 48),
                           (w / 2 + side * (w / 2 - 60), h / 2 + 48)])
        img.shape(tail, shade(red, 0.75), shade(red, 0.45), OUTLINE_PX)
    band = sd_box(w / 2, h / 2 + 6, w / 2 - 56, 46, 10)
    img.shape(band, red, shade(red, 0.5), OUTLINE_PX)
    img.shape(sd_box(w / 2, h / 2 - 26, w / 2 - 76, 6, 3), with_alpha(WHITE, 0.3), clip=band)


HIT_WORDS = [("Nice", "NICE!", "#FFD84A"), ("Good", "GOOD!", "#7BE07B"), ("Cool", "COOL!", "#5FD4FF"),
             ("Great", "GREAT!", "#FFB347"), ("Wow", "WOW!", "#FF8FD8")]
CRIT_WORDS = [("Crit", "CRIT!", "#FF6B3D"), ("Critical", "CRITICAL!", "#FF4F5E"), ("Boom", "BOOM!", "#FF8A3D")]
FINISH_WORDS = [("Awesome", "AWESOME!", "#5BD16E"), ("Perfect", "PERFECT!", "#9B7BFF"),
                ("Amazing", "AMAZING!", "#4AB8FF"), ("Superb", "SUPERB!", "#FF8FD8"), ("Bravo", "BRAVO!", "#FFD84A")]


def draw_words():
    for name, text, color in HIT_WORDS:
        word("Hit" + name, text, 86, hex_color(color))
    for name, text, color in CRIT_WORDS:
        word("Crit" + name, text, 92, hex_color(color), backdrop=starburst(hex_color("#FFE066")))
    for name, text, color in FINISH_WORDS:
        word("Finish" + name, text, 88, hex_color(color))
    word("Stage", "STAGE", 120, WHITE)
    word("Boss", "BOSS!", 150, hex_color("#FF5A4E"), backdrop=starburst(hex_color("#3A0B16")))
    for d in range(10):
        word("Digit%d" % d, str(d), 170, hex_color("#F6C445"), outline_color=hex_color("#6B3E0A"), outline=10)
    word("Completed", "COMPLETED!", 84, WHITE, outline=7)
    banner = Image(760, 150)
    ribbon(banner)
    save(banner, "Announcers/Ribbon", ppu=100)
    star = Image(96, 96)
    pts = [(48 + math.cos(i * math.pi / 5 - math.pi / 2) * (44 if i % 2 == 0 else 19),
            48 + math.sin(i * math.pi / 5 - math.pi / 2) * (44 if i % 2 == 0 else 19)) for i in range(10)]
    blob(star, sd_polygon(pts), hex_color("#F6C445"), 0.6, highlight=(40, 36, 8, 5))
    save(star, "Announcers/Star", ppu=100)


def draw_faces():
    for kind in ("Hit", "Ouch", "Blink", "Sad", "Scared"):
        draw_face(kind, False)
        draw_face(kind, True)


def draw_obstacles():
    for name, (fill, grain) in BARS.items():
        draw_bar(name, fill, grain)
    draw_cracks()
    draw_orbiter()
    draw_ball()


PARTS = {"faces": draw_faces, "obstacles": draw_obstacles, "particles": draw_particles, "words": draw_words}


def main():
    # Every part, or only those named: faces, obstacles, particles, words.
    for name in sys.argv[1:] or PARTS:
        PARTS[name]()


if __name__ == "__main__":
    main()
