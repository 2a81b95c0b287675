#!/usr/bin/env python3
"""Draws the arena's pictures as PNG files under assets/Game/Art/ (with a JSON beside each that gives its
pivot and pixels per unit): the skies and grounds of the five level themes, the figures of the level table with
their faces and bulging parts, the shooters' body and leg parts of every skin, the shells, coins and gems, the
particles of the effects and the arena display's pieces, all in the palette of docs/GAME-LOOK.md. Run it from
the repository root; make_arena_templates.py writes the templates that use them. Plain Python."""

import json
import math
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).parent))
from raster import (Image, hex_color, mix, sd_box, sd_capsule, sd_circle, sd_ellipse, sd_polygon,  # noqa: E402
                    sd_superellipse, shade, smooth_union, subtract, with_alpha)

ART = Path("assets/Game/Art")
OUTLINE_PX = 4
WHITE = (1.0, 1.0, 1.0, 1.0)
INK = hex_color("#2B2438")


def save(image, name, ppu=100, pivot=(0.5, 0.5), filter_mode=None):
    path = ART / (name + ".png")
    image.write(path)
    meta = {"pixelsPerUnit": ppu, "pivot": list(pivot)}
    if filter_mode:
        meta["filterMode"] = filter_mode
    (ART / (name + ".json")).write_text(json.dumps(meta) + "\n")


def blob(img, sdf, color, outline_factor=0.55, highlight=None, bounds=None):
    """A flat shape with a darker outline and one soft highlight up and to the left."""
    img.shape(sdf, color, shade(color, outline_factor), OUTLINE_PX, bounds=bounds)
    if highlight:
        hx, hy, rx, ry = highlight
        img.shape(sd_ellipse(hx, hy, rx, ry, -0.5), with_alpha(WHITE, 0.35), clip=lambda x, y: sdf(x, y) + OUTLINE_PX)


# ---------------------------------------------------------------------------------------------- skies

THEMES = {
    # top, middle, horizon, far hills, near hills, sun or moon
    "Dawn": ("#F7B7A3", "#F4C9A8", "#FCE3C1", "#C98DA6", "#A86C8E", ("sun", "#FFE29A")),
    "Noon": ("#5DB7F0", "#8FD0F5", "#D6F1FB", "#7FC8A9", "#5BAE7E", ("sun", "#FFF4B0")),
    "Dusk": ("#5B4B8A", "#C86B85", "#F5A25D", "#7D4E7A", "#5E3A64", ("sun", "#FFB36B")),
    "Night": ("#0E1A3A", "#1D2F5E", "#34497A", "#26355F", "#1B2647", ("moon", "#F2F0DC")),
    "Boss": ("#3A0B16", "#7A1727", "#C0392B", "#5A1420", "#3F0E18", ("sun", "#FF7A59")),
}


def draw_sky(name, top, middle, horizon):
    img = Image(8, 256)
    img.gradient(None, None, [(0.0, hex_color(top)), (0.55, hex_color(middle)), (1.0, hex_color(horizon))])
    save(img, "Backs/%sSky" % name, ppu=100, pivot=(0.5, 1.0), filter_mode="Bilinear")


def draw_hills(name, color, seed, height_px, width=512, height=160, bumps=3):
    img = Image(width, height)
    c = hex_color(color)

    def surface(x):
        t = x / width * math.pi * 2
        return height - height_px * (0.55 + 0.25 * math.sin(t * bumps / 2 + seed) + 0.2 * math.sin(t * bumps + seed * 2.3))

    def sdf(x, y):
        return surface(x) - y

    img.shape(sdf, c, shade(c, 0.8), 3)
    save(img, "Backs/%sHills%d" % (name, seed), ppu=32, pivot=(0.5, 0.0))


def draw_sun(name, kind, color):
    size = 256
    img = Image(size, size)
    c = hex_color(color)
    img.glow(128, 128, 126, with_alpha(c, 0.35))
    img.shape(sd_circle(128, 128, 58), c, shade(c, 0.85), 3)
    if kind == "moon":
        img.shape(sd_circle(110, 118, 12), shade(c, 0.85))
        img.shape(sd_circle(148, 150, 8), shade(c, 0.85))
    save(img, "Backs/%sSun" % name, ppu=100)


def draw_cloud(name, color):
    img = Image(256, 128)
    c = hex_color(color)
    sdf = smooth_union(14, sd_circle(80, 80, 36), sd_circle(128, 58, 46), sd_circle(180, 82, 34),
                       sd_box(128, 96, 90, 18, 18))
    img.shape(sdf, c, shade(c, 0.9), 3)
    img.shape(sd_ellipse(118, 50, 30, 12, -0.2), with_alpha(WHITE, 0.5), clip=sdf)
    save(img, "Backs/%sCloud" % name, ppu=64)


def draw_stars():
    img = Image(512, 640)
    import random
    rnd = random.Random(7)
    for _ in range(70):
        x, y, r = rnd.uniform(8, 504), rnd.uniform(8, 632), rnd.uniform(1.0, 2.6)
        img.glow(x, y, r * 3, with_alpha(WHITE, 0.45))
        img.shape(sd_circle(x, y, r), WHITE)
    save(img, "Backs/Stars", ppu=40)


def draw_ground():
    width, height = 512, 200
    img = Image(width, height)
    grass, grass_dark = hex_color("#6BBF59"), hex_color("#3F8A3A")
    dirt, dirt_dark = hex_color("#8A5A3B"), hex_color("#5E3B26")
    top = 24  # grass edge; the floor line lies here

    def grass_edge(x):
        return top + 6 * math.sin(x / 17.0) + 3 * math.sin(x / 5.3)

    img.shape(lambda x, y: top + 40 - y if y < top + 40 else -(y - top - 40) - 0.0001, dirt)
    img.shape(lambda x, y: grass_edge(x) - y, dirt)
    img.shape(lambda x, y: max(grass_edge(x) - y, y - (top + 34 + 6 * math.sin(x / 11.0))), grass, grass_dark, 3)
    import random
    rnd = random.Random(3)
    for _ in range(60):
        x, y = rnd.uniform(0, width), rnd.uniform(top + 60, height - 6)
        img.shape(sd_ellipse(x, y, rnd.uniform(4, 10), rnd.uniform(3, 6)), dirt_dark)
    save(img, "Backs/Ground", ppu=32, pivot=(0.5, 1.0 - top / height))
    filler = Image(16, 16)
    filler.gradient(dirt, dirt)
    save(filler, "Backs/Dirt", ppu=16, pivot=(0.5, 0.0))


# ---------------------------------------------------------------------------------------------- figures

FIGURE_PX = 360  # 200 pixels a unit: 1.8 units square
FIGURES = {
    # colour, silhouette, parts
    "Mint": ("#3CCFB4", "round", "arms"),
    "Berry": ("#E8557F", "pear", "ears"),
    "Lemon": ("#F2D14B", "squircle", "arms"),
    "Sky": ("#5AA9F2", "bean", "antennae"),
    "Plum": ("#B05CC9", "star", "arms"),
    "Peach": ("#F59A6B", "tall", "ears"),
}


def figure_sdf(shape, s=1.0):
    c = FIGURE_PX / 2
    r = 150 * s
    if shape == "round":
        return sd_circle(c, c + 6, r * 0.9)
    if shape == "pear":
        return smooth_union(40 * s, sd_circle(c, c + 40 * s, r * 0.85), sd_circle(c, c - 60 * s, r * 0.55))
    if shape == "squircle":
        return sd_superellipse(c, c + 6, r * 0.85, r * 0.8, 4.0)
    if shape == "bean":
        return sd_ellipse(c, c + 6, r * 0.95, r * 0.75)
    if shape == "star":
        bumps = [sd_circle(c + math.sin(a) * r * 0.55, c + 10 - math.cos(a) * r * 0.55, r * 0.42)
                 for a in [i * 2 * math.pi / 5 for i in range(5)]]
        return smooth_union(30 * s, sd_circle(c, c + 10, r * 0.6), *bumps)
    if shape == "tall":
        return sd_box(c, c + 6, r * 0.7, r * 0.9, r * 0.6)
    raise ValueError(shape)


def draw_figure(name, color, shape, parts, boss=False):
    c = hex_color(color)
    img = Image(FIGURE_PX, FIGURE_PX)
    sdf = figure_sdf(shape)
    if parts == "ears":
        for side in (-1, 1):
            ear = sd_ellipse(FIGURE_PX / 2 + side * 70, 60, 26, 52, side * 0.35)
            img.shape(ear, c, shade(c, 0.55), OUTLINE_PX)
            img.shape(sd_ellipse(FIGURE_PX / 2 + side * 70, 66, 12, 32, side * 0.35), shade(c, 1.35))
    if parts == "antennae":
        for side in (-1, 1):
            img.shape(sd_capsule(180 + side * 30, 90, 180 + side * 60, 28, 5), shade(c, 0.55))
            img.shape(sd_circle(180 + side * 60, 26, 15), shade(c, 1.25), shade(c, 0.55), 3)
    if boss:
        crown = sd_polygon([(110, 70), (130, 20), (155, 55), (180, 10), (205, 55), (230, 20), (250, 70)])
        img.shape(crown, hex_color("#F6C445"), hex_color("#C98A1B"), OUTLINE_PX)
    blob(img, sdf, c, highlight=(120, 110, 46, 22))
    img.shape(sd_ellipse(180, 250, 80, 52), shade(c, 1.22), clip=lambda x, y: sdf(x, y) + OUTLINE_PX)
    save(img, "Figures/%s" % name, ppu=200)

    face = Image(FIGURE_PX, FIGURE_PX)
    ey = 165
    for side in (-1, 1):
        ex = 180 + side * 42
        face.shape(sd_ellipse(ex, ey, 27, 33), WHITE, INK, 4)
        face.shape(sd_circle(ex + 6, ey + 6, 14), INK)
        face.shape(sd_circle(ex + 1, ey - 2, 5), WHITE)
        face.shape(sd_ellipse(ex + side * 14, ey + 44, 14, 9), with_alpha(hex_color("#FF6F91"), 0.45))
        if boss:
            face.shape(sd_capsule(ex - side * 26, ey - 48, ex + side * 18, ey - 34, 6), INK)
    mouth = subtract(sd_ellipse(180, 210, 30, 22), sd_ellipse(180, 196, 36, 20))
    face.shape(mouth, INK)
    save(face, "Figures/%sFace" % name, ppu=200)

    arm = Image(120, 90)
    blob(arm, sd_ellipse(60, 45, 44, 30), c, highlight=(48, 34, 16, 8))
    save(arm, "Figures/%sArm" % name, ppu=200)


# ---------------------------------------------------------------------------------------------- shooters

SKINS = {
    # shirt, trousers, skin, head style, head colour
    "Hero": ("#F39C12", "#2C3E8F", "#F6C9A0", "cape", "#C0392B"),
    "Ninja": ("#34495E", "#22303D", "#F1C6A0", "mask", "#1B2631"),
    "Robot": ("#95A5A6", "#5D6D7E", "#BFC9CA", "robot", "#7F8C8D"),
    "Pirate": ("#C0392B", "#3B2F2F", "#E8B58A", "bandana", "#E74C3C"),
    "Wizard": ("#8E44AD", "#4A235A", "#F3D3B0", "hat", "#5B2C6F"),
    "Cowboy": ("#D35400", "#3E5F8A", "#E9B48C", "stetson", "#8B5A2B"),
    "Knight": ("#7F8C8D", "#515A5A", "#D5DBDB", "helmet", "#AAB7B8"),
    "Alien": ("#27AE60", "#1E5631", "#7DDE92", "alien", "#2ECC71"),
}


def draw_skin(name, shirt, trousers, skin, style, head_color):
    shirt, trousers, skin_c, hc = hex_color(shirt), hex_color(trousers), hex_color(skin), hex_color(head_color)
    torso = Image(120, 130)
    blob(torso, sd_box(60, 70, 42, 52, 22), shirt, highlight=(42, 40, 14, 10))
    torso.shape(sd_box(60, 112, 40, 8, 4), shade(trousers, 0.9))
    save(torso, "Shooters/%sTorso" % name, ppu=200, pivot=(0.5, 0.1))

    head = Image(150, 150)
    if style == "cape":
        head.shape(sd_ellipse(75, 60, 52, 44), hc, shade(hc, 0.6), 3)
    if style == "alien":
        for side in (-1, 1):
            head.shape(sd_capsule(75 + side * 20, 40, 75 + side * 40, 10, 4), shade(hc, 0.6))
            head.shape(sd_circle(75 + side * 40, 10, 9), hc, shade(hc, 0.6), 3)
    base = skin_c if style not in ("robot", "alien", "helmet") else hc
    shape = sd_box(75, 82, 44, 44, 14) if style in ("robot", "helmet") else sd_circle(75, 82, 46)
    blob(head, shape, base, highlight=(60, 60, 14, 9))
    if style == "mask":
        head.shape(sd_box(75, 74, 46, 12, 6), hc, clip=shape)
    if style == "bandana":
        head.shape(sd_box(75, 50, 48, 16, 10), hc, shade(hc, 0.6), 3, clip=lambda x, y: shape(x, y) - 6)
        head.shape(sd_circle(62, 82, 9), INK)
    if style == "hat":
        head.shape(sd_polygon([(20, 52), (130, 52), (88, 2), (70, 6)]), hc, shade(hc, 0.6), 4)
        head.shape(sd_circle(80, 22, 6), hex_color("#F6C445"))
    if style == "stetson":
        head.shape(sd_ellipse(75, 46, 66, 10), hc, shade(hc, 0.6), 3)
        head.shape(sd_box(75, 32, 32, 18, 10), hc, shade(hc, 0.6), 3)
    if style == "helmet":
        head.shape(sd_box(86, 80, 24, 6, 3), INK)
    if style == "robot":
        head.shape(sd_capsule(75, 36, 75, 14, 3), shade(hc, 0.6))
        head.shape(sd_circle(75, 12, 7), hex_color("#E94B3C"))
    # the face looks to the right: the way the shooter walks at scale 1
    eye = WHITE if style in ("robot", "alien") else INK
    head.shape(sd_circle(92, 78, 7 if style != "alien" else 10), eye)
    if style in ("robot", "alien"):
        head.shape(sd_circle(94, 78, 4), INK)
    if style not in ("mask", "helmet", "robot"):
        head.shape(sd_capsule(84, 100, 100, 98, 3), INK)
    save(head, "Shooters/%sHead" % name, ppu=200, pivot=(0.5, 0.18))

    arm = Image(100, 36)
    blob(arm, sd_capsule(14, 18, 78, 18, 12), shirt)
    arm.shape(sd_circle(84, 18, 12), skin_c, shade(skin_c, 0.6), 3)
    save(arm, "Shooters/%sArm" % name, ppu=200, pivot=(0.14, 0.5))

    leg = Image(44, 110)
    blob(leg, sd_capsule(22, 14, 22, 84, 15), trousers)
    leg.shape(sd_box(28, 96, 20, 10, 8), INK)
    save(leg, "Shooters/%sLeg" % name, ppu=200, pivot=(0.5, 0.87))


def draw_hand():
    img = Image(40, 40)
    img.shape(sd_circle(20, 20, 14), hex_color("#F1C6A0"), shade(hex_color("#F1C6A0"), 0.6), 3)
    save(img, "Shooters/Hand", ppu=200, pivot=(-1.4, 0.5))


# ---------------------------------------------------------------------------------------------- shells, coins

def draw_shells():
    pebble = Image(48, 48)
    blob(pebble, sd_polygon([(10, 24), (20, 8), (38, 10), (44, 28), (30, 42), (12, 38)]), hex_color("#B8B2A7"),
         highlight=(20, 18, 6, 4))
    save(pebble, "Shells/Pebble", ppu=160)
    knife = Image(32, 80)
    knife.shape(sd_polygon([(16, 4), (26, 40), (6, 40)]), hex_color("#D9E2EC"), hex_color("#5B6B7A"), 3)
    knife.shape(sd_box(16, 58, 6, 18, 4), hex_color("#8B5A2B"), hex_color("#4A2E1E"), 3)
    save(knife, "Shells/Knife", ppu=160)
    bullet = Image(28, 64)
    blob(bullet, sd_capsule(14, 14, 14, 50, 10), hex_color("#F6C445"), 0.6, highlight=(10, 18, 3, 7))
    save(bullet, "Shells/Bullet", ppu=200)
    pellet = Image(32, 32)
    blob(pellet, sd_circle(16, 16, 12), hex_color("#FF9F43"), 0.6, highlight=(12, 12, 4, 3))
    save(pellet, "Shells/Pellet", ppu=200)
    rocket = Image(48, 112)
    rocket.shape(sd_polygon([(6, 100), (24, 70), (42, 100)]), hex_color("#5E7D3A"), hex_color("#2F401C"), 3)
    blob(rocket, sd_capsule(24, 22, 24, 86, 14), hex_color("#E94B3C"), 0.6, highlight=(18, 36, 4, 10))
    rocket.shape(sd_ellipse(24, 18, 12, 14), hex_color("#F6C445"))
    save(rocket, "Shells/Rocket", ppu=200)


def draw_currency():
    coin = Image(120, 120)
    gold, gold_dark = hex_color("#F6C445"), hex_color("#C98A1B")
    coin.shape(sd_circle(60, 60, 56), gold, gold_dark, 6)
    coin.shape(sd_circle(60, 60, 38), shade(gold, 1.12), gold_dark, 4)
    coin.shape(sd_box(60, 60, 7, 20, 3), gold_dark)
    coin.shape(sd_ellipse(42, 38, 15, 7, -0.6), with_alpha(WHITE, 0.5))
    save(coin, "Currency/Coin", ppu=200)
    gem = Image(96, 96)
    violet = hex_color("#9B5CF6")
    outline = sd_polygon([(48, 6), (86, 34), (48, 90), (10, 34)])
    gem.shape(outline, violet, shade(violet, 0.55), 5)
    gem.shape(sd_polygon([(48, 10), (70, 34), (48, 40), (26, 34)]), shade(violet, 1.3), clip=outline)
    gem.shape(sd_polygon([(48, 40), (70, 34), (48, 86)]), shade(violet, 0.8), clip=outline)
    gem.shape(sd_ellipse(36, 26, 8, 4, -0.6), with_alpha(WHITE, 0.7))
    save(gem, "Currency/Gem", ppu=200)


def draw_particles():
    spark = Image(32, 32)
    spark.glow(16, 16, 15, WHITE)
    spark.shape(sd_circle(16, 16, 5), WHITE)
    save(spark, "Effects/Spark", ppu=100)
    star = Image(48, 48)
    pts = []
    for i in range(10):
        a = i * math.pi / 5 - math.pi / 2
        r = 22 if i % 2 == 0 else 9
        pts.append((24 + math.cos(a) * r, 24 + math.sin(a) * r))
    star.shape(sd_polygon(pts), WHITE)
    save(star, "Effects/Star", ppu=100)
    ring = Image(64, 64)
    ring.shape(subtract(sd_circle(32, 32, 28), sd_circle(32, 32, 20)), WHITE)
    save(ring, "Effects/Ring", ppu=100)
    piece = Image(24, 24)
    piece.shape(sd_box(12, 12, 8, 8, 3, 0.4), WHITE)
    save(piece, "Effects/Piece", ppu=100)
    hook = Image(64, 96)
    steel = hex_color("#A3ADB8")
    hook.shape(subtract(sd_circle(32, 22, 18), sd_circle(32, 22, 10)), steel, shade(steel, 0.55), 3)
    hook.shape(sd_box(32, 60, 8, 22, 4), steel, shade(steel, 0.55), 3)
    save(hook, "Arena/Hook", ppu=100, pivot=(0.5, 0.25))


# ---------------------------------------------------------------------------------------------- the display

def draw_ui():
    def rounded(name, w, h, r, color, outline=None, ow=0, border=None):
        img = Image(w, h)
        img.shape(sd_box(w / 2, h / 2, w / 2 - 1, h / 2 - 1, r), color, outline, ow)
        path = ART / ("UI/" + name + ".png")
        img.write(path)
        meta = {"pixelsPerUnit": 100, "pivot": [0.5, 0.5]}
        if border:
            meta["border"] = border
        (ART / ("UI/" + name + ".json")).write_text(json.dumps(meta) + "\n")

    rounded("Panel", 64, 64, 22, with_alpha(hex_color("#1E1B2E"), 0.72), border=[24, 24, 24, 24])
    rounded("BarBack", 64, 48, 22, hex_color("#5BC85B"), hex_color("#1E1B2E"), 5, border=[24, 20, 24, 20])
    rounded("BarFill", 64, 48, 22, hex_color("#E94B3C"), border=[24, 20, 24, 20])
    circle = Image(128, 128)
    circle.shape(sd_circle(64, 64, 60), hex_color("#FFFFFF"), hex_color("#1E1B2E"), 7)
    save(circle, "UI/LevelBadge", ppu=100)
    glow = Image(160, 160)
    glow.glow(80, 80, 78, hex_color("#FFE29A"))
    save(glow, "UI/Glow", ppu=100)
    ring = Image(160, 160)
    ring.shape(subtract(sd_circle(80, 80, 74), sd_circle(80, 80, 58)), WHITE)
    save(ring, "UI/Ring", ppu=100)
    dot = Image(32, 32)
    dot.shape(sd_circle(16, 16, 13), WHITE, INK, 3)
    save(dot, "UI/RingHead", ppu=100)
    gear = Image(112, 112)
    teeth = [sd_box(56 + math.cos(a) * 40, 56 + math.sin(a) * 40, 10, 12, 3, a) for a in
             [i * math.pi / 4 for i in range(8)]]
    body = smooth_union(2, sd_circle(56, 56, 36), *teeth)
    gear.shape(subtract(body, sd_circle(56, 56, 14)), hex_color("#ECEFF4"), hex_color("#1E1B2E"), 5)
    save(gear, "UI/Gear", ppu=100)
    ammo = Image(64, 96)
    ammo.shape(sd_capsule(32, 26, 32, 70, 18), hex_color("#F6C445"), hex_color("#8A5A1B"), 5)
    ammo.shape(sd_box(32, 80, 20, 10, 3), hex_color("#C98A1B"), hex_color("#8A5A1B"), 4)
    save(ammo, "UI/Ammo", ppu=100)
    x2 = Image(128, 128)
    x2.shape(sd_circle(64, 64, 58), hex_color("#F6C445"), hex_color("#C98A1B"), 7)
    save(x2, "UI/BoosterCoins", ppu=100)
    bolt = Image(128, 128)
    bolt.shape(sd_circle(64, 64, 58), hex_color("#5AA9F2"), hex_color("#1E5F9A"), 7)
    bolt.shape(sd_polygon([(70, 18), (36, 72), (60, 72), (52, 110), (92, 52), (66, 52)]), WHITE, INK, 3)
    save(bolt, "UI/BoosterShooter", ppu=100)


def main():
    for name, (top, middle, horizon, far, near, (kind, sun)) in THEMES.items():
        draw_sky(name, top, middle, horizon)
        draw_hills(name, far, 1, 110)
        draw_hills(name, near, 2, 70)
        draw_sun(name, kind, sun)
        draw_cloud(name, "#FFFFFF" if name in ("Noon", "Dawn") else shade(hex_color(horizon), 1.15) and "#F3E5F5")
    draw_stars()
    draw_ground()
    for name, (color, shape, parts) in FIGURES.items():
        draw_figure(name, color, shape, parts)
        if name in ("Berry", "Plum", "Mint", "Peach"):
            draw_figure("Boss" + name, shade(hex_color(color), 0.85) and color, shape, parts, boss=True)
    for name, values in SKINS.items():
        draw_skin(name, *values)
    draw_hand()
    draw_shells()
    draw_currency()
    draw_particles()
    draw_ui()


if __name__ == "__main__":
    main()
