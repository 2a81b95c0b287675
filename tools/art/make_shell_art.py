#!/usr/bin/env python3
"""Draws the pictures of the game's shell as PNG files under assets/Game/Art/Shell/ (with a JSON beside each
that gives its pivot, pixels per unit and, for the stretchable ones, the slice border): dialog panels and
ribbons, the buttons in four colours, the close button, the icons of the settings and the result, the
loader's spinner, the transition's cover, the story's sack and rope, and the platform's splash picture
(assets/res/drawable/splash.png), all in the palette of docs/GAME-LOOK.md. Run it from the repository root;
make_shell_templates.py writes the screens that use them. Plain Python."""

import json
import math
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).parent))
from raster import (Image, hex_color, mix, sd_box, sd_capsule, sd_circle, sd_ellipse, sd_polygon,  # noqa: E402
                    shade, smooth_union, subtract, with_alpha)

ART = Path("assets/Game/Art/Shell")
INK = hex_color("#2B2438")
WHITE = (1.0, 1.0, 1.0, 1.0)
CREAM = hex_color("#FFF7E8")


def save(image, name, ppu=100, pivot=(0.5, 0.5), border=None):
    image.write(ART / (name + ".png"))
    meta = {"pixelsPerUnit": ppu, "pivot": list(pivot)}
    if border:
        meta["border"] = border
    (ART / (name + ".json")).write_text(json.dumps(meta) + "\n")


def panel(name, w, h, r, color, outline, ow, border, highlight=True):
    img = Image(w, h)
    img.shape(sd_box(w / 2, h / 2, w / 2 - 1, h / 2 - 1, r), color, outline, ow)
    if highlight:
        img.shape(sd_box(w / 2, h * 0.3, w / 2 - ow - 6, h * 0.12, r * 0.5), with_alpha(WHITE, 0.18))
    save(img, name, border=border)


def button(name, face, lip):
    w, h, r = 128, 120, 38
    img = Image(w, h)
    img.shape(sd_box(w / 2, h / 2 + 6, w / 2 - 2, h / 2 - 8, r), hex_color(lip), INK, 5)
    img.shape(sd_box(w / 2, h / 2 - 4, w / 2 - 2, h / 2 - 8, r), hex_color(face), INK, 5)
    img.shape(sd_box(w / 2, 30, w / 2 - 18, 10, 8), with_alpha(WHITE, 0.28))
    save(img, name, border=[44, 48, 44, 44])


def icon_sound(img, muted=False):
    img.shape(sd_polygon([(18, 38), (34, 38), (56, 18), (56, 78), (34, 58), (18, 58)]), WHITE, INK, 4)
    for k, rad in enumerate((16, 28)):
        arc = subtract(sd_circle(58, 48, rad + 4), sd_circle(58, 48, rad - 2))
        img.shape(lambda x, y, a=arc: max(a(x, y), 58 - x), WHITE, INK, 3)


def draw_icons():
    sound = Image(96, 96)
    icon_sound(sound)
    save(sound, "IconSound")
    music = Image(96, 96)
    music.shape(sd_box(58, 32, 6, 26, 2), WHITE, INK, 3)
    music.shape(sd_polygon([(58, 8), (84, 16), (84, 30), (58, 22)]), WHITE, INK, 3)
    music.shape(sd_ellipse(44, 64, 18, 14, -0.4), WHITE, INK, 4)
    save(music, "IconMusic")
    vib = Image(96, 96)
    vib.shape(sd_box(48, 48, 18, 32, 7), WHITE, INK, 4)
    vib.shape(sd_box(48, 48, 10, 22, 3), hex_color("#7FD3FF"))
    for side in (-1, 1):
        for k in range(2):
            x = 48 + side * (30 + k * 10)
            vib.shape(sd_capsule(x, 34, x, 62, 3), WHITE, INK, 2)
    save(vib, "IconVibration")
    globe = Image(96, 96)
    globe.shape(sd_circle(48, 48, 36), hex_color("#4BA3F0"), INK, 4)
    globe.shape(subtract(sd_ellipse(48, 48, 16, 34), sd_ellipse(48, 48, 11, 30)), WHITE)
    globe.shape(sd_box(48, 48, 34, 2.5, 1), WHITE)
    globe.shape(sd_box(48, 32, 28, 2, 1), WHITE)
    globe.shape(sd_box(48, 64, 28, 2, 1), WHITE)
    save(globe, "IconLanguage")
    shield = Image(96, 96)
    shield.shape(sd_polygon([(48, 10), (82, 22), (78, 58), (48, 88), (18, 58), (14, 22)]), hex_color("#5BC85B"), INK, 4)
    shield.shape(sd_polygon([(34, 48), (44, 60), (64, 36), (68, 42), (44, 70), (28, 54)]), WHITE)
    save(shield, "IconPrivacy")
    doc = Image(96, 96)
    doc.shape(sd_box(48, 48, 28, 36, 6), WHITE, INK, 4)
    for k in range(4):
        doc.shape(sd_box(48, 28 + k * 13, 16, 2.5, 1), hex_color("#9AA0B4"))
    save(doc, "IconTerms")
    film = Image(96, 80)
    film.shape(sd_box(48, 46, 36, 26, 6), WHITE, INK, 4)
    film.shape(sd_polygon([(14, 22), (80, 8), (84, 20), (18, 34)]), WHITE, INK, 4)
    film.shape(sd_polygon([(40, 34), (40, 58), (60, 46)]), hex_color("#9B5CF6"))
    save(film, "IconFilm")
    close = Image(96, 96)
    close.shape(sd_circle(48, 50, 40), hex_color("#B83227"), INK, 5)
    close.shape(sd_circle(48, 44, 40), hex_color("#E94B3C"), INK, 5)
    for a in (math.pi / 4, -math.pi / 4):
        dx, dy = math.cos(a) * 18, math.sin(a) * 18
        close.shape(sd_capsule(48 - dx, 44 - dy, 48 + dx, 44 + dy, 7), WHITE)
    save(close, "Close")
    hand = Image(128, 128)
    finger = sd_capsule(56, 20, 56, 70, 13)
    palm = sd_box(66, 88, 30, 28, 16)
    hand.shape(smooth_union(6, finger, palm), hex_color("#FFE0C2"), INK, 5)
    hand.shape(sd_box(70, 110, 26, 8, 4), hex_color("#4BA3F0"), INK, 4)
    save(hand, "Hand", pivot=(0.44, 0.9))


def draw_spinner():
    img = Image(128, 128)
    ring = subtract(sd_circle(64, 64, 54), sd_circle(64, 64, 38))

    def arc(x, y):
        a = math.atan2(y - 64, x - 64)
        return ring(x, y) if a > -math.pi * 0.25 else 1e9
    img.shape(ring, with_alpha(WHITE, 0.22))
    img.shape(arc, hex_color("#F6C445"))
    img.shape(sd_circle(64 + math.cos(-math.pi * 0.25) * 46, 64 + math.sin(-math.pi * 0.25) * 46, 8),
              hex_color("#F6C445"))
    save(img, "Spinner")


def draw_cover():
    """The transition's round cover: a deep violet disc with rings and coins around a star."""
    size = 512
    c = size / 2
    img = Image(size, size)
    img.shape(sd_circle(c, c, c - 2), hex_color("#3B2A6B"))
    for k, r in enumerate((230, 180, 130)):
        img.shape(subtract(sd_circle(c, c, r), sd_circle(c, c, r - 10)), with_alpha(WHITE, 0.06 + 0.03 * k))
    for i in range(10):
        a = i * 2 * math.pi / 10
        x, y = c + math.cos(a) * 200, c + math.sin(a) * 200
        img.shape(sd_circle(x, y, 16), hex_color("#F6C445"), hex_color("#C98A1B"), 4)
    star = [(c + math.cos(-math.pi / 2 + i * math.pi / 5) * (80 if i % 2 == 0 else 34),
             c + math.sin(-math.pi / 2 + i * math.pi / 5) * (80 if i % 2 == 0 else 34)) for i in range(10)]
    img.shape(sd_polygon(star), hex_color("#F6C445"), hex_color("#C98A1B"), 6)
    save(img, "Cover")


def draw_story_parts():
    sack = Image(160, 170)
    body = smooth_union(10, sd_ellipse(80, 110, 62, 54), sd_box(80, 46, 26, 22, 10))
    sack.shape(body, hex_color("#B07A45"), shade(hex_color("#B07A45"), 0.55), 5)
    sack.shape(sd_box(80, 62, 34, 6, 3), hex_color("#6E4320"))
    sack.shape(sd_circle(80, 116, 26), hex_color("#F6C445"), hex_color("#C98A1B"), 5)
    sack.shape(sd_box(80, 116, 5, 14, 2), hex_color("#C98A1B"))
    save(sack, "Sack", ppu=200)
    rope = Image(16, 64)
    rope.shape(sd_box(8, 32, 5, 32, 2), hex_color("#8B5A2B"), hex_color("#6E4320"), 2)
    save(rope, "Rope", ppu=100, pivot=(0.5, 1.0))
    bang = Image(200, 200)
    pts = [(100 + math.cos(i * math.pi / 8) * (92 if i % 2 == 0 else 52),
            100 + math.sin(i * math.pi / 8) * (92 if i % 2 == 0 else 52)) for i in range(16)]
    bang.shape(sd_polygon(pts), hex_color("#FFF1B8"), hex_color("#F39C12"), 6)
    save(bang, "Bang", ppu=200)
    hill = Image(512, 220)

    def ground(x, y):
        top = 70 + 24 * math.sin(x / 512 * math.pi * 2 + 0.6) + 12 * math.sin(x / 512 * math.pi * 5)
        return top - y
    hill.shape(ground, hex_color("#5BAE7E"), hex_color("#3E8A5E"), 6)
    save(hill, "Hill", ppu=100, pivot=(0.5, 0.0))


def draw_splash():
    """The platform's start-up picture: the figure on its rope over the sky, the shooter below."""
    size = 600
    img = Image(size, size)
    img.shape(sd_box(300, 300, 290, 290, 90), lambda x, y: mix(hex_color("#5DB7F0"), hex_color("#D6F1FB"), y / size),
              INK, 8)
    img.shape(sd_box(300, 60, 6, 90, 3), hex_color("#8B5A2B"))
    figure = sd_circle(300, 250, 120)
    img.shape(figure, hex_color("#6BD1A5"), shade(hex_color("#6BD1A5"), 0.55), 8)
    img.shape(sd_ellipse(250, 190, 40, 20, -0.5), with_alpha(WHITE, 0.35))
    for side in (-1, 1):
        ex = 300 + side * 40
        img.shape(sd_ellipse(ex, 240, 24, 30), WHITE, INK, 4)
        img.shape(sd_circle(ex + 5, 246, 12), INK)
    img.shape(subtract(sd_ellipse(300, 292, 28, 20), sd_ellipse(300, 278, 34, 18)), INK)
    img.shape(lambda x, y: max(sd_box(300, 520, 282, 62, 70)(x, y), 470 - y), hex_color("#5BAE7E"))
    img.shape(sd_box(300, 455, 26, 34, 12), hex_color("#F39C12"), INK, 5)
    img.shape(sd_circle(300, 405, 26), hex_color("#F6C9A0"), INK, 5)
    for k in range(3):
        x = 200 + k * 100
        img.shape(sd_circle(x, 540, 18), hex_color("#F6C445"), hex_color("#C98A1B"), 4)
    path = Path("assets/res/drawable/splash.png")
    img.write(path)


def main():
    panel("Panel", 96, 96, 34, CREAM, INK, 6, [40, 40, 40, 40])
    panel("Ribbon", 96, 80, 28, hex_color("#7C5CFF"), INK, 5, [36, 36, 36, 36])
    panel("Bar", 96, 96, 30, with_alpha(hex_color("#1E1B2E"), 0.82), None, 0, [36, 36, 36, 36], highlight=False)
    panel("Slot", 96, 96, 30, hex_color("#F2E6CF"), hex_color("#D9C7A5"), 4, [36, 36, 36, 36], highlight=False)
    pixel = Image(8, 8)
    pixel.shape(lambda x, y: -1, WHITE)
    save(pixel, "Pixel")
    button("ButtonGreen", "#5BC85B", "#3E9440")
    button("ButtonPurple", "#9B5CF6", "#6B3BC4")
    button("ButtonBlue", "#4BA3F0", "#2E6FB0")
    button("ButtonOrange", "#F6A623", "#B86E0A")
    draw_icons()
    draw_spinner()
    draw_cover()
    draw_story_parts()
    draw_splash()


if __name__ == "__main__":
    main()
