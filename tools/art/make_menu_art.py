#!/usr/bin/env python3
"""Draws the pictures of the main menu and its coin shop as PNG files under assets/Game/Art/Menu/ (a JSON
beside each with pivot, pixels per unit and the slice border of the stretchable ones): the grey look of a
button that cannot be afforded, the tab faces, the alert badge, the lock of a row still to come, the plus
of the shop button, the skill icons (speed, bonus coins, offline income), the damage icon and the coin
stacks of the shop's packs, in the palette of docs/GAME-LOOK.md. Run it from the repository root;
make_menu_templates.py writes the screens that use them. Plain Python."""

import json
import math
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).parent))
from raster import Image, hex_color, sd_box, sd_capsule, sd_circle, sd_polygon, subtract, with_alpha  # noqa: E402

ART = Path("assets/Game/Art/Menu")
INK = hex_color("#2B2438")
WHITE = (1.0, 1.0, 1.0, 1.0)
GOLD = hex_color("#F6C445")
GOLD_EDGE = hex_color("#C98A1B")


def save(image, name, ppu=100, pivot=(0.5, 0.5), border=None):
    ART.mkdir(parents=True, exist_ok=True)
    image.write(ART / (name + ".png"))
    meta = {"pixelsPerUnit": ppu, "pivot": list(pivot)}
    if border:
        meta["border"] = border
    (ART / (name + ".json")).write_text(json.dumps(meta) + "\n")


def button(name, face, lip, outline=INK):
    w, h, r = 128, 120, 38
    img = Image(w, h)
    img.shape(sd_box(w / 2, h / 2 + 6, w / 2 - 2, h / 2 - 8, r), hex_color(lip), outline, 5)
    img.shape(sd_box(w / 2, h / 2 - 4, w / 2 - 2, h / 2 - 8, r), hex_color(face), outline, 5)
    img.shape(sd_box(w / 2, 30, w / 2 - 18, 10, 8), with_alpha(WHITE, 0.22))
    save(img, name, border=[44, 48, 44, 44])


def tab(name, face, top):
    w, h = 128, 112
    img = Image(w, h)
    img.shape(sd_box(w / 2, h / 2 + 10, w / 2 - 3, h / 2 - 4, 34), hex_color(face), INK, 5)
    img.shape(sd_box(w / 2, 28, w / 2 - 20, 8, 6), with_alpha(WHITE, 0.25 if top else 0.12))
    save(img, name, border=[44, 44, 44, 40])


def coin(img, x, y, r):
    img.shape(sd_circle(x, y, r), GOLD, GOLD_EDGE, max(3, r * 0.14))
    img.shape(sd_circle(x, y, r * 0.55), hex_color("#FFD970"), GOLD_EDGE, max(2, r * 0.08))


def draw_icons():
    alert = Image(72, 72)
    alert.shape(sd_circle(36, 36, 31), hex_color("#E94B3C"), INK, 5)
    alert.shape(sd_capsule(36, 18, 36, 40, 6), WHITE)
    alert.shape(sd_circle(36, 53, 6), WHITE)
    save(alert, "Alert")

    lock = Image(128, 128)
    lock.shape(subtract(sd_box(64, 44, 30, 34, 28), sd_box(64, 48, 16, 24, 14)), hex_color("#C9C2D6"), INK, 5)
    lock.shape(sd_box(64, 84, 40, 32, 12), hex_color("#8E86A0"), INK, 5)
    lock.shape(sd_circle(64, 80, 9), INK)
    lock.shape(sd_capsule(64, 82, 64, 98, 4), INK)
    save(lock, "Lock")

    plus = Image(96, 96)
    plus.shape(sd_circle(48, 48, 42), hex_color("#5BC85B"), INK, 5)
    plus.shape(sd_capsule(48, 26, 48, 70, 8), WHITE)
    plus.shape(sd_capsule(26, 48, 70, 48, 8), WHITE)
    save(plus, "Plus")

    speed = Image(128, 128)
    speed.shape(sd_polygon([(30, 30), (80, 30), (104, 64), (80, 98), (30, 98), (54, 64)]), hex_color("#4BA3F0"),
                INK, 5)
    for k, y in enumerate((46, 64, 82)):
        speed.shape(sd_capsule(8 + k * 4, y, 28, y, 4), WHITE, INK, 2)
    save(speed, "IconSpeed")

    bonus = Image(128, 128)
    for k, (x, y) in enumerate(((46, 84), (82, 84), (64, 56))):
        coin(bonus, x, y, 26)
    bonus.shape(sd_capsule(64, 6, 64, 34, 6), WHITE, INK, 3)
    bonus.shape(sd_capsule(50, 20, 78, 20, 6), WHITE, INK, 3)
    save(bonus, "IconBonusCoins")

    moon = Image(128, 128)
    moon.shape(subtract(sd_circle(60, 66, 44), sd_circle(84, 50, 36)), hex_color("#9B5CF6"), INK, 5)
    coin(moon, 92, 94, 22)
    save(moon, "IconOffline")

    damage = Image(96, 96)
    points = []
    for k in range(16):
        a = math.pi * 2 * k / 16 - math.pi / 2
        r = 44 if k % 2 == 0 else 22
        points.append((48 + math.cos(a) * r, 48 + math.sin(a) * r))
    damage.shape(sd_polygon(points), hex_color("#E94B3C"), INK, 4)
    save(damage, "IconDamage")

    crown = Image(128, 128)
    crown.shape(sd_polygon([(14, 100), (20, 36), (46, 64), (64, 22), (82, 64), (108, 36), (114, 100)]), GOLD,
                GOLD_EDGE, 6)
    crown.shape(sd_circle(64, 78, 10), hex_color("#9B5CF6"), INK, 3)
    save(crown, "IconPrestige")

    for name, count in (("CoinsSmall", 1), ("CoinsMedium", 3), ("CoinsLarge", 6)):
        img = Image(200, 200)
        spots = [(100, 120), (64, 132), (136, 132), (82, 92), (118, 92), (100, 62)][:count]
        for x, y in spots:
            coin(img, x, y, 46 if count == 1 else 36)
        save(img, name)


def main():
    button("ButtonGrey", "#A9A3B5", "#7D7790")
    tab("Tab", "#4BA3F0", True)
    tab("TabChosen", "#F6A623", True)
    draw_icons()


if __name__ == "__main__":
    main()
