#!/usr/bin/env python3
"""Draws the in-level offers' pictures as PNG files under assets/Game/Art/Offers/ (with a JSON beside each
giving its pivot and pixels per unit), in the palette of docs/GAME-LOOK.md: the bird's parts (body, wing, eye
and closed eye, beak, crest, tail, feet), the boxes it carries in one colour per offer with their lids, bow,
strings and front icons, the offer dialog's panel, buttons, rays and reward pictures, and the first-shot
tutorial's pointing hand. Run it from the repository root after make_arena_art.py (it shares its helpers);
make_offer_templates.py writes the skeletons and templates that use them. Plain Python."""

import math
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).parent))
from make_arena_art import INK, OUTLINE_PX, WHITE, blob, save  # noqa: E402
from raster import (Image, hex_color, sd_box, sd_capsule, sd_circle, sd_ellipse, sd_polygon,  # noqa: E402
                    shade, smooth_union, subtract, with_alpha)

GOLD, GOLD_DARK = hex_color("#F6C445"), hex_color("#C98A1B")
VIOLET = hex_color("#9B5CF6")
BIRD = hex_color("#4DA6FF")
BELLY = hex_color("#D4EEFF")
ORANGE = hex_color("#FF9F1C")
# The boxes: one colour per offer, with the ribbon that crosses it.
BOXES = {
    "Red": ("#E94B3C", "#F6C445"),
    "Gold": ("#F6C445", "#E94B3C"),
    "Green": ("#4CC36B", "#F6C445"),
    "Violet": ("#9B5CF6", "#F2F0FF"),
    "Blue": ("#5AA9F2", "#F6C445"),
}


def star_points(cx, cy, outer, inner, count=5, turn=-math.pi / 2):
    pts = []
    for i in range(count * 2):
        a = turn + i * math.pi / count
        r = outer if i % 2 == 0 else inner
        pts.append((cx + math.cos(a) * r, cy + math.sin(a) * r))
    return pts


def coin(img, cx, cy, r):
    img.shape(sd_circle(cx, cy, r), GOLD, GOLD_DARK, max(3, r * 0.1))
    img.shape(sd_circle(cx, cy, r * 0.68), shade(GOLD, 1.12), GOLD_DARK, max(2, r * 0.07))
    img.shape(sd_box(cx, cy, r * 0.12, r * 0.36, r * 0.05), GOLD_DARK)
    img.shape(sd_ellipse(cx - r * 0.3, cy - r * 0.34, r * 0.26, r * 0.12, -0.6), with_alpha(WHITE, 0.5))


def gem(img, cx, cy, s):
    outline = sd_polygon([(cx, cy - 42 * s), (cx + 38 * s, cy - 14 * s), (cx, cy + 42 * s), (cx - 38 * s, cy - 14 * s)])
    img.shape(outline, VIOLET, shade(VIOLET, 0.55), max(3, 5 * s))
    img.shape(sd_polygon([(cx, cy - 38 * s), (cx + 22 * s, cy - 14 * s), (cx, cy - 8 * s), (cx - 22 * s, cy - 14 * s)]),
              shade(VIOLET, 1.3), clip=outline)
    img.shape(sd_polygon([(cx, cy - 8 * s), (cx + 22 * s, cy - 14 * s), (cx, cy + 38 * s)]), shade(VIOLET, 0.8),
              clip=outline)
    img.shape(sd_ellipse(cx - 12 * s, cy - 22 * s, 8 * s, 4 * s, -0.6), with_alpha(WHITE, 0.7))


def bolt(img, cx, cy, s, color=WHITE):
    pts = [(6, -46), (-28, 8), (-4, 8), (-12, 46), (28, -10), (4, -10)]
    img.shape(sd_polygon([(cx + x * s, cy + y * s) for x, y in pts]), color, INK, max(3, 4 * s))


# ---------------------------------------------------------------------------------------------- the bird

def draw_bird():
    body = Image(240, 210)
    sdf = smooth_union(18, sd_ellipse(116, 112, 92, 80), sd_circle(150, 84, 56))
    blob(body, sdf, BIRD, highlight=(96, 70, 34, 16))
    body.shape(sd_ellipse(138, 140, 62, 44, -0.25), BELLY, clip=lambda x, y: sdf(x, y) + OUTLINE_PX)
    body.shape(sd_ellipse(176, 122, 14, 9), with_alpha(hex_color("#FF6F91"), 0.55))
    save(body, "Offers/BirdBody", ppu=200)

    wing = Image(140, 96)
    wsdf = smooth_union(10, sd_ellipse(66, 44, 56, 32, 0.25), sd_ellipse(36, 60, 30, 20, 0.6))
    wing.shape(wsdf, shade(BIRD, 0.8), shade(BIRD, 0.45), OUTLINE_PX)
    for i in range(3):
        wing.shape(sd_capsule(40 + i * 22, 62 - i * 4, 58 + i * 22, 74 - i * 6, 3), shade(BIRD, 0.6), clip=wsdf)
    save(wing, "Offers/BirdWing", ppu=200, pivot=(0.72, 0.62))

    eye = Image(64, 64)
    eye.shape(sd_circle(32, 32, 26), WHITE, INK, 4)
    eye.shape(sd_circle(38, 34, 13), INK)
    eye.shape(sd_circle(34, 28, 5), WHITE)
    save(eye, "Offers/BirdEye", ppu=200)
    lid = Image(64, 64)
    lid.shape(sd_circle(32, 32, 27), shade(BIRD, 1.05), shade(BIRD, 0.5), 4)
    lid.shape(subtract(sd_ellipse(32, 36, 18, 9), sd_ellipse(32, 31, 20, 8)), INK)
    save(lid, "Offers/BirdEyelid", ppu=200)

    beak = Image(80, 60)
    beak.shape(sd_polygon([(8, 10), (74, 30), (8, 50)]), ORANGE, shade(ORANGE, 0.6), 4)
    beak.shape(sd_capsule(12, 30, 56, 30, 2), shade(ORANGE, 0.6))
    save(beak, "Offers/BirdBeak", ppu=200, pivot=(0.1, 0.5))

    crest = Image(70, 70)
    for i, a in enumerate((-0.5, 0.0, 0.5)):
        crest.shape(sd_ellipse(35 + math.sin(a) * 14, 34 - math.cos(a) * 10, 9, 22, a), shade(BIRD, 0.75),
                    shade(BIRD, 0.45), 3)
    save(crest, "Offers/BirdCrest", ppu=200, pivot=(0.5, 0.15))

    tail = Image(100, 90)
    for a in (-0.45, 0.0, 0.45):
        cx, cy = 60 - math.cos(a) * 26, 45 + math.sin(a) * 26
        tail.shape(sd_ellipse(cx, cy, 34, 12, a), shade(BIRD, 0.75), shade(BIRD, 0.45), 3)
    save(tail, "Offers/BirdTail", ppu=200, pivot=(0.88, 0.5))

    feet = Image(100, 56)
    for cx in (30, 70):
        feet.shape(sd_capsule(cx, 6, cx, 30, 5), ORANGE, shade(ORANGE, 0.6), 3)
        for dx in (-12, 0, 12):
            feet.shape(sd_capsule(cx, 30, cx + dx, 48, 4), ORANGE, shade(ORANGE, 0.6), 3)
    save(feet, "Offers/BirdFeet", ppu=200, pivot=(0.5, 0.9))


# ---------------------------------------------------------------------------------------------- the boxes

def draw_boxes():
    for name, (color, ribbon) in BOXES.items():
        c, r = hex_color(color), hex_color(ribbon)
        box = Image(180, 150)
        sdf = sd_box(90, 78, 80, 66, 16)
        blob(box, sdf, c, highlight=(50, 38, 22, 10))
        box.shape(sd_box(90, 78, 16, 66, 0), r, shade(r, 0.6), 3, )
        box.shape(sd_box(90, 136, 78, 8, 8), with_alpha(shade(c, 0.7), 0.5), clip=sdf)
        save(box, "Offers/Box" + name, ppu=200)
        lid = Image(200, 64)
        lsdf = sd_box(100, 32, 94, 26, 12)
        blob(lid, lsdf, shade(c, 1.08), highlight=(54, 20, 24, 7))
        lid.shape(sd_box(100, 32, 18, 26, 0), r, shade(r, 0.6), 3)
        save(lid, "Offers/Lid" + name, ppu=200)
        bow = Image(130, 80)
        for side in (-1, 1):
            bow.shape(sd_ellipse(65 + side * 30, 40, 30, 20, side * 0.35), r, shade(r, 0.55), 4)
            bow.shape(sd_ellipse(65 + side * 30, 40, 12, 8, side * 0.35), shade(r, 0.7))
        bow.shape(sd_circle(65, 42, 14), shade(r, 1.1), shade(r, 0.55), 4)
        save(bow, "Offers/Bow" + name, ppu=200, pivot=(0.5, 0.2))
    strings = Image(130, 150)
    rope = hex_color("#8B5A2B")
    for x0, x1 in ((14, 52), (116, 78)):
        strings.shape(sd_capsule(x0, 146, x1, 4, 3.2), rope)
    save(strings, "Offers/Strings", ppu=200, pivot=(0.5, 0.0))

    icon = Image(96, 96)
    coin(icon, 48, 48, 40)
    save(icon, "Offers/IconCoin", ppu=200)
    icon = Image(96, 96)
    gem(icon, 48, 48, 1.0)
    save(icon, "Offers/IconGem", ppu=200)
    icon = Image(96, 96)
    icon.shape(sd_circle(48, 48, 42), hex_color("#1E5F9A"), INK, 4)
    bolt(icon, 48, 48, 0.8)
    save(icon, "Offers/IconBolt", ppu=200)
    icon = Image(110, 96)
    icon.shape(sd_box(55, 48, 50, 38, 18), WHITE, INK, 5)
    x2_glyphs(icon, 55, 48, 0.9, hex_color("#E94B3C"))
    save(icon, "Offers/IconX2", ppu=200)
    icon = Image(120, 96)
    coin(icon, 44, 54, 30)
    coin(icon, 76, 42, 30)
    save(icon, "Offers/IconCoins", ppu=200)


def x2_glyphs(img, cx, cy, s, color):
    """A bold "x2": a cross and a two, as shapes (the art has no fonts)."""
    w = 6 * s
    img.shape(sd_capsule(cx - 36 * s, cy - 14 * s, cx - 12 * s, cy + 18 * s, w), color, INK, 2)
    img.shape(sd_capsule(cx - 12 * s, cy - 14 * s, cx - 36 * s, cy + 18 * s, w), color, INK, 2)
    two = smooth_union(
        2,
        subtract(sd_circle(cx + 18 * s, cy - 10 * s, 17 * s), sd_circle(cx + 18 * s, cy - 10 * s, 7 * s)),
        sd_capsule(cx + 32 * s, cy - 6 * s, cx + 6 * s, cy + 22 * s, w),
        sd_capsule(cx + 6 * s, cy + 22 * s, cx + 36 * s, cy + 22 * s, w))
    cut = sd_box(cx + 8 * s, cy + 2 * s, 12 * s, 10 * s)
    img.shape(subtract(two, cut), color, INK, 2)


# ---------------------------------------------------------------------------------------------- the dialog

def draw_dialog():
    def sliced(name, w, h, r, color, outline, ow, border, lip=None):
        img = Image(w, h)
        sdf = sd_box(w / 2, h / 2, w / 2 - 2, h / 2 - 2, r)
        img.shape(sdf, color, outline, ow)
        if lip:
            img.shape(sd_box(w / 2, h - 12, w / 2 - 2, 10, 8), lip, clip=lambda x, y: sdf(x, y) + ow)
        img.shape(sd_box(w / 2, 16, w / 2 - 18, 5, 5), with_alpha(WHITE, 0.35), clip=sdf)
        save(img, "Offers/UI/" + name, ppu=100)
        meta = Path("assets/Game/Art/Offers/UI/" + name + ".json")
        meta.write_text('{"pixelsPerUnit": 100, "pivot": [0.5, 0.5], "border": [%d, %d, %d, %d]}\n' % border)

    sliced("Panel", 120, 120, 40, hex_color("#FFF6E5"), INK, 6, (48, 48, 48, 48))
    sliced("Header", 120, 96, 30, hex_color("#FF8A3D"), INK, 6, (44, 40, 44, 40), lip=hex_color("#D9642A"))
    sliced("ButtonGreen", 120, 110, 34, hex_color("#4CC36B"), INK, 6, (44, 44, 44, 44), lip=hex_color("#2F9A4E"))
    sliced("Well", 96, 96, 30, hex_color("#F3E3C6"), hex_color("#D9C29A"), 4, (36, 36, 36, 36))

    close = Image(112, 112)
    close.shape(sd_circle(56, 56, 50), hex_color("#E94B3C"), INK, 6)
    for a in (math.pi / 4, -math.pi / 4):
        dx, dy = math.cos(a) * 22, math.sin(a) * 22
        close.shape(sd_capsule(56 - dx, 56 - dy, 56 + dx, 56 + dy, 8), WHITE)
    close.shape(sd_ellipse(38, 32, 14, 7, -0.6), with_alpha(WHITE, 0.35))
    save(close, "Offers/UI/Close", ppu=100)

    film = Image(96, 72)
    film.shape(sd_box(40, 38, 34, 26, 8), WHITE, INK, 4)
    film.shape(sd_polygon([(70, 38), (92, 20), (92, 56)]), WHITE, INK, 4)
    film.shape(sd_circle(28, 30, 7), INK)
    film.shape(sd_circle(50, 30, 7), INK)
    save(film, "Offers/UI/Film", ppu=100)

    rays = Image(320, 320)
    pale = hex_color("#FFE29A")
    rays.glow(160, 160, 158, with_alpha(pale, 0.8))
    for i in range(12):
        a = i * math.pi / 6
        tip = [(160, 160), (160 + math.cos(a - 0.12) * 160, 160 + math.sin(a - 0.12) * 160),
               (160 + math.cos(a + 0.12) * 160, 160 + math.sin(a + 0.12) * 160)]
        rays.shape(sd_polygon(tip), with_alpha(pale, 0.45))
    save(rays, "Offers/UI/Rays", ppu=100)

    pile = Image(360, 280)
    for cx, cy, r in ((90, 200, 56), (180, 210, 60), (270, 200, 56), (130, 150, 56), (230, 150, 56),
                      (180, 96, 60)):
        coin(pile, cx, cy, r)
    save(pile, "Offers/UI/CoinPile", ppu=100)
    heap = Image(360, 280)
    for cx, cy, s in ((100, 190, 1.3), (260, 190, 1.3), (180, 200, 1.5), (180, 100, 1.6)):
        gem(heap, cx, cy, s)
    save(heap, "Offers/UI/GemPile", ppu=100)
    double = Image(300, 300)
    double.shape(sd_circle(150, 150, 130), GOLD, GOLD_DARK, 10)
    double.shape(sd_circle(150, 150, 96), shade(GOLD, 1.12), GOLD_DARK, 6)
    x2_glyphs(double, 150, 150, 2.2, WHITE)
    double.shape(sd_ellipse(92, 80, 34, 14, -0.6), with_alpha(WHITE, 0.5))
    save(double, "Offers/UI/DoubleCoins", ppu=100)
    speed = Image(300, 300)
    blue = hex_color("#5AA9F2")
    speed.shape(sd_circle(150, 150, 130), blue, hex_color("#1E5F9A"), 10)
    speed.shape(sd_circle(150, 150, 100), shade(blue, 1.15), hex_color("#1E5F9A"), 5)
    bolt(speed, 150, 152, 2.2, hex_color("#FFF4B0"))
    speed.shape(sd_ellipse(92, 80, 34, 14, -0.6), with_alpha(WHITE, 0.5))
    save(speed, "Offers/UI/Speed", ppu=100)
    small_gem = Image(80, 80)
    gem(small_gem, 40, 40, 0.85)
    save(small_gem, "Offers/UI/Gem", ppu=100)


# ---------------------------------------------------------------------------------------------- the tutorial

def draw_hand():
    hand = Image(170, 220)
    glove = hex_color("#FFFFFF")
    sdf = smooth_union(
        10,
        sd_capsule(62, 22, 62, 120, 20),            # the pointing finger
        sd_box(92, 150, 58, 50, 26),                # the palm
        sd_capsule(104, 100, 104, 130, 17),
        sd_capsule(132, 108, 132, 136, 16),
        sd_capsule(36, 150, 20, 120, 14))           # the thumb
    hand.shape(sdf, glove, INK, 6)
    hand.shape(sd_box(96, 204, 52, 12, 6), hex_color("#FF8A3D"), INK, 5)
    hand.shape(sd_ellipse(54, 50, 6, 14), with_alpha(hex_color("#D4DCE8"), 0.9), clip=sdf)
    save(hand, "Offers/UI/Hand", ppu=100, pivot=(0.36, 0.92))
    ring = Image(160, 160)
    ring.shape(subtract(sd_circle(80, 80, 70), sd_circle(80, 80, 58)), with_alpha(WHITE, 0.9))
    save(ring, "Offers/UI/TapRing", ppu=100)


def main():
    draw_bird()
    draw_boxes()
    draw_dialog()
    draw_hand()


if __name__ == "__main__":
    main()
