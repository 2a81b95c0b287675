#!/usr/bin/env python3
"""Draws the pictures of the reward dialogs and the social and rate prompts as PNG files (with a JSON beside
each giving its pivot and pixels per unit): under assets/Game/Art/Shell/ the sleeping moon over a heap of
coins of the offline reward, the crown and gems of the prestige offer, the heart of a "like" link, the bell of
a "subscribe" link, the rate prompt's stars and the light rays behind a dialog's big picture; under
assets/Game/GUI/DailyGift/ the daily gift's day cards and coins (taken, today, to come) and its big pictures
by reward size (the sprites Game/DailyGifts.json names). In the palette of docs/GAME-LOOK.md. Run it from the
repository root; make_dialog_templates.py writes the dialogs that use them. Plain Python."""

import json
import math
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).parent))
from make_shell_art import INK, WHITE, save  # noqa: E402
from raster import (Image, hex_color, sd_box, sd_capsule, sd_circle, sd_ellipse, sd_polygon, shade,  # noqa: E402
                    smooth_union, subtract, with_alpha)

GOLD = hex_color("#F6C445")
GOLD_DARK = hex_color("#C98A1B")
VIOLET = hex_color("#9B5CF6")
RED = hex_color("#E94B3C")


def coin(img, x, y, r):
    img.shape(sd_circle(x, y + r * 0.12, r), GOLD_DARK, INK, 4)
    img.shape(sd_circle(x, y, r), GOLD, GOLD_DARK, 4)
    img.shape(sd_circle(x, y, r * 0.62), shade(GOLD, 0.92))
    img.shape(sd_box(x, y, r * 0.14, r * 0.38, r * 0.1), GOLD_DARK)
    img.shape(sd_ellipse(x - r * 0.35, y - r * 0.4, r * 0.22, r * 0.12, -0.6), with_alpha(WHITE, 0.55))


def star(cx, cy, outer, inner, turn=-math.pi / 2):
    return sd_polygon([(cx + math.cos(turn + i * math.pi / 5) * (outer if i % 2 == 0 else inner),
                        cy + math.sin(turn + i * math.pi / 5) * (outer if i % 2 == 0 else inner)) for i in range(10)])


def draw_offline():
    """A crescent moon asleep over a heap of coins: what the shooters earned while the player was away."""
    img = Image(420, 360)
    img.glow(210, 170, 170, with_alpha(hex_color("#FFF1B8"), 0.55))
    moon = subtract(sd_circle(150, 120, 86), sd_circle(190, 92, 74))
    img.shape(moon, hex_color("#FFE9A8"), hex_color("#D9A93A"), 6)
    img.shape(subtract(sd_ellipse(118, 128, 14, 6), sd_ellipse(118, 122, 16, 6)), INK)
    img.shape(sd_ellipse(104, 150, 10, 6), with_alpha(hex_color("#F39C9C"), 0.8))
    for x, y, s in ((252, 92, 24), (300, 52, 17), (336, 22, 12)):
        w = max(3.0, s * 0.24)
        z = smooth_union(1.5, sd_capsule(x - s, y - s, x + s, y - s, w), sd_capsule(x + s, y - s, x - s, y + s, w),
                         sd_capsule(x - s, y + s, x + s, y + s, w))
        img.shape(z, WHITE, INK, 3)
    for x, y, r in ((120, 300, 44), (300, 300, 44), (210, 308, 48), (165, 262, 42), (255, 262, 42),
                    (210, 222, 40)):
        coin(img, x, y, r)
    save(img, "OfflineCoins", ppu=100)


def draw_crown():
    img = Image(320, 260)
    img.glow(160, 140, 130, with_alpha(hex_color("#E1CCFF"), 0.6))
    body = sd_polygon([(40, 210), (28, 70), (102, 130), (160, 40), (218, 130), (292, 70), (280, 210)])
    img.shape(body, GOLD, GOLD_DARK, 7)
    img.shape(sd_box(160, 212, 124, 22, 10), shade(GOLD, 0.85), GOLD_DARK, 6)
    for x, y, r in ((28, 66, 16), (160, 36, 18), (292, 66, 16)):
        img.shape(sd_circle(x, y, r), GOLD, GOLD_DARK, 5)
    for x, c in ((90, hex_color("#4BA3F0")), (160, VIOLET), (230, RED)):
        img.shape(sd_polygon([(x, 150), (x + 20, 172), (x, 194), (x - 20, 172)]), c, INK, 4)
    img.shape(sd_ellipse(96, 110, 30, 12, -0.7), with_alpha(WHITE, 0.45))
    save(img, "Crown", ppu=100)


def heart_shape(cx, cy, s):
    return smooth_union(4, sd_circle(cx - s * 0.5, cy - s * 0.2, s * 0.56), sd_circle(cx + s * 0.5, cy - s * 0.2, s * 0.56),
                        sd_polygon([(cx - s * 1.02, cy - s * 0.02), (cx + s * 1.02, cy - s * 0.02), (cx, cy + s * 1.08)]))


def draw_heart():
    img = Image(280, 260)
    img.glow(140, 130, 120, with_alpha(hex_color("#FFC2C8"), 0.6))
    img.shape(heart_shape(140, 122, 96), RED, shade(RED, 0.55), 7)
    img.shape(sd_ellipse(98, 86, 26, 14, -0.7), with_alpha(WHITE, 0.5))
    save(img, "Heart", ppu=100)
    small = Image(64, 64)
    small.shape(heart_shape(32, 29, 23), RED, shade(RED, 0.55), 3)
    small.shape(sd_ellipse(22, 20, 6, 3, -0.7), with_alpha(WHITE, 0.5))
    save(small, "HeartSmall", ppu=100)


def draw_bell():
    """The "subscribe" bell over a red play badge."""
    img = Image(300, 280)
    img.glow(150, 140, 130, with_alpha(hex_color("#FFF1B8"), 0.6))
    bell = smooth_union(10, sd_ellipse(150, 118, 72, 82), sd_box(150, 178, 104, 26, 22))
    img.shape(lambda x, y: max(bell(x, y), y - 204), GOLD, GOLD_DARK, 7)
    img.shape(sd_circle(150, 222, 22), GOLD_DARK, INK, 5)
    img.shape(sd_circle(150, 34, 14), GOLD, GOLD_DARK, 5)
    img.shape(sd_ellipse(118, 96, 16, 34, 0.3), with_alpha(WHITE, 0.45))
    img.shape(sd_box(232, 70, 46, 34, 14), RED, INK, 5)
    img.shape(sd_polygon([(222, 52), (222, 88), (250, 70)]), WHITE)
    save(img, "Bell", ppu=100)


def draw_stars():
    full = Image(160, 160)
    full.shape(star(80, 84, 72, 32), GOLD, GOLD_DARK, 6)
    full.shape(sd_ellipse(58, 62, 14, 8, -0.6), with_alpha(WHITE, 0.55))
    save(full, "Star", ppu=100)
    big = Image(360, 300)
    big.glow(180, 150, 150, with_alpha(hex_color("#FFF1B8"), 0.65))
    big.shape(star(180, 150, 130, 58), GOLD, GOLD_DARK, 8)
    big.shape(subtract(sd_ellipse(180, 162, 36, 24), sd_ellipse(180, 150, 42, 22)), INK)
    for side in (-1, 1):
        big.shape(sd_ellipse(180 + side * 32, 128, 10, 16), INK)
        big.shape(sd_circle(180 + side * 32 + 3, 122, 4), WHITE)
    big.shape(sd_ellipse(140, 108, 22, 10, -0.6), with_alpha(WHITE, 0.45))
    save(big, "StarFace", ppu=100)


def draw_gems():
    img = Image(320, 240)
    img.glow(160, 130, 120, with_alpha(hex_color("#E1CCFF"), 0.6))
    for x, y, s in ((96, 150, 54), (224, 150, 54), (160, 112, 70)):
        pts = [(x - s, y - s * 0.3), (x - s * 0.5, y - s * 0.8), (x + s * 0.5, y - s * 0.8), (x + s, y - s * 0.3),
               (x, y + s * 0.9)]
        img.shape(sd_polygon(pts), VIOLET, shade(VIOLET, 0.5), 6)
        img.shape(sd_polygon([(x - s * 0.5, y - s * 0.3), (x + s * 0.5, y - s * 0.3), (x, y + s * 0.75)]),
                  shade(VIOLET, 1.25))
        img.shape(sd_polygon([(x - s * 0.45, y - s * 0.72), (x - s * 0.1, y - s * 0.72), (x - s * 0.32, y - s * 0.36)]),
                  with_alpha(WHITE, 0.6))
    save(img, "Gems", ppu=100)


def draw_rays():
    """Soft light rays behind a dialog's big picture."""
    size = 512
    c = size / 2
    img = Image(size, size)

    def rays(x, y):
        a = math.atan2(y - c, x - c)
        r = math.hypot(x - c, y - c)
        wedge = abs(((a / (2 * math.pi) * 12) % 1.0) - 0.5) - 0.22
        return max(wedge * r * 0.6, r - c + 4)
    img.shape(rays, with_alpha(hex_color("#FFF1B8"), 0.35))
    save(img, "Rays", ppu=100)


def draw_capsule_sprite():
    """A pill for the amount under a day cell."""
    img = Image(96, 56)
    img.shape(sd_capsule(28, 28, 68, 28, 24), with_alpha(hex_color("#1E1B2E"), 0.55))
    save(img, "Pill", ppu=100, border=[28, 24, 28, 24])


GIFT = Path("assets/Game/GUI/DailyGift")
GREY = hex_color("#9AA0B4")
GREY_DARK = hex_color("#6B7085")
GREEN = hex_color("#5BC85B")


def save_gift(image, name, border=None):
    image.write(GIFT / (name + ".png"))
    meta = {"pixelsPerUnit": 100, "pivot": [0.5, 0.5]}
    if border:
        meta["border"] = border
    (GIFT / (name + ".json")).write_text(json.dumps(meta) + "\n")


def gift_coin(img, x, y, r, face, rim):
    img.shape(sd_circle(x, y + r * 0.14, r), rim, INK, 4)
    img.shape(sd_circle(x, y, r), face, rim, 4)
    img.shape(sd_box(x, y, r * 0.14, r * 0.4, r * 0.1), rim)
    img.shape(sd_ellipse(x - r * 0.35, y - r * 0.42, r * 0.22, r * 0.12, -0.6), with_alpha(WHITE, 0.5))


# The coins of a cell by reward size: (x, y, r) in a 150 x 130 picture.
CELL_COINS = {
    "Small": [(75, 68, 40)],
    "Medium": [(52, 80, 32), (98, 80, 32), (75, 50, 32)],
    "Large": [(34, 92, 27), (75, 96, 28), (116, 92, 27), (54, 62, 27), (96, 62, 27), (75, 34, 27)],
}


def draw_gift_cells():
    for name, face, outline, glow in (("Back", hex_color("#3B2F63"), hex_color("#241B42"), False),
                                      ("BackToday", hex_color("#8A4CF0"), GOLD, True)):
        img = Image(200, 240)
        if glow:
            img.shape(sd_box(100, 120, 98, 118, 30), with_alpha(hex_color("#FFF1B8"), 0.5))
        img.shape(sd_box(100, 120, 92, 112, 26), face, outline, 8 if glow else 6)
        img.shape(sd_box(100, 52, 78, 24, 16), with_alpha(WHITE, 0.1))
        save_gift(img, name, border=[40, 40, 40, 40])
    for size, coins in CELL_COINS.items():
        for state in ("Claimed", "Today", "Future"):
            img = Image(150, 130)
            if state == "Today":
                img.glow(75, 65, 75, with_alpha(hex_color("#FFF1B8"), 0.7))
            for x, y, r in coins:
                if state == "Claimed":
                    gift_coin(img, x, y, r, GREY, GREY_DARK)
                else:
                    gift_coin(img, x, y, r, GOLD if state == "Today" else shade(GOLD, 0.9), GOLD_DARK)
            if state == "Claimed":
                img.shape(sd_circle(112, 96, 26), GREEN, INK, 4)
                img.shape(sd_polygon([(98, 96), (108, 108), (128, 84), (132, 90), (108, 118), (94, 102)]), WHITE)
            save_gift(img, "Coins%s%s" % (size, state))


def draw_gift_big():
    """The big picture of today's reward: a few coins, a sack, a chest."""
    img = Image(360, 280)
    img.glow(180, 150, 150, with_alpha(hex_color("#FFF1B8"), 0.6))
    for x, y, r in ((120, 190, 54), (240, 190, 54), (180, 120, 60)):
        coin(img, x, y, r)
    save_gift(img, "BigCoinsSmall")
    img = Image(360, 280)
    img.glow(180, 150, 150, with_alpha(hex_color("#FFF1B8"), 0.6))
    sack = smooth_union(14, sd_ellipse(180, 176, 104, 86), sd_box(180, 78, 40, 30, 14))
    img.shape(sack, hex_color("#B07A45"), shade(hex_color("#B07A45"), 0.55), 7)
    img.shape(sd_box(180, 100, 52, 9, 4), hex_color("#6E4320"))
    img.shape(sd_ellipse(140, 150, 26, 14, -0.5), with_alpha(WHITE, 0.25))
    coin(img, 180, 184, 44)
    for x, y, r in ((74, 246, 30), (286, 246, 30), (112, 254, 26)):
        coin(img, x, y, r)
    save_gift(img, "BigCoinsMedium")
    img = Image(360, 280)
    img.glow(180, 140, 160, with_alpha(hex_color("#FFF1B8"), 0.7))
    for x, y, r in ((110, 96, 30), (160, 80, 32), (210, 84, 30), (252, 100, 28), (134, 112, 28), (230, 116, 28)):
        coin(img, x, y, r)
    wood, wood_dark = hex_color("#A0612E"), hex_color("#6E3F1C")
    img.shape(sd_box(180, 196, 150, 70, 14), wood, INK, 7)
    img.shape(sd_box(180, 136, 158, 22, 10), shade(wood, 1.1), INK, 6)
    for x in (70, 290):
        img.shape(sd_box(x, 190, 12, 74, 4), GOLD, GOLD_DARK, 4)
    img.shape(sd_box(180, 170, 26, 30, 6), GOLD, GOLD_DARK, 5)
    img.shape(sd_circle(180, 168, 7), wood_dark)
    img.shape(sd_box(180, 232, 130, 5, 2), with_alpha(wood_dark, 0.7))
    save_gift(img, "BigCoinsLarge")


def main():
    draw_gift_cells()
    draw_gift_big()
    draw_offline()
    draw_crown()
    draw_heart()
    draw_bell()
    draw_stars()
    draw_gems()
    draw_rays()
    draw_capsule_sprite()


if __name__ == "__main__":
    main()
