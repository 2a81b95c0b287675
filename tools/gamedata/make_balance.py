#!/usr/bin/env python3
"""Writes the game's balance tables under assets/Game/ (formats and names in docs/ASSETS.md, "Game data"):
the weapon catalogue and its records with their shop and in-hand shape sprites, the easy and normal level
tables, the skins with their skills and portraits, the player configuration and the helper-shooter settings.
This script is their source: change the tables below and run it from the repository root.

The figures' health follows the starting weapon: a plain player who spends every coin a won level credits on
the cheaper upgrade of the starting weapon needs a set share of its shots to hit (TARGET_SHARE; more on boss
levels), so every row is winnable with it and lost when too many shots go astray. Plain Python."""

import json
from pathlib import Path

ROOT = Path("assets")
GAME = ROOT / "Game"

# ---------------------------------------------------------------------------------------------- identifiers

FNV_OFFSET = 0x6C62272E07BB014262B821756295C58D
FNV_PRIME = 0x0000000001000000000000000000013B


def guid(resource_path):
    """The asset identifier of a resource's project path (the build's "guids" map uses the same hash)."""
    h = FNV_OFFSET
    for byte in ("Resources/" + resource_path + ".json").encode():
        h ^= byte
        h = (h * FNV_PRIME) % (1 << 128)
    return format(h, "032x")


def link(resource_path):
    return {"assetGUID": guid(resource_path) if resource_path else ""}


def write(relative, data):
    path = GAME / relative
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(json.dumps(data, indent=2, ensure_ascii=False) + "\n")


def sprite(relative, points, fill, outline, size=256, ppu=100, pivot=None):
    """A polygon sprite; `points` are drawn on a 256-pixel square and scaled to `size`."""
    scaled = [[round(x * size / 256, 1), round(y * size / 256, 1)] for x, y in points]
    data = {"$type": "Engine.Sprite", "shape": "polygon", "width": size, "height": size, "points": scaled,
            "fill": fill, "outline": {"color": outline, "width": 8}, "pixelsPerUnit": ppu}
    if pivot:
        data["pivot"] = pivot
    write(relative + ".json", data)


# ---------------------------------------------------------------------------------------------- weapons

# Silhouettes on a 256-pixel square, bottom-left origin.
SHAPES = {
    "pebble": [[70, 60], [190, 50], [225, 130], [180, 205], [85, 210], [35, 140]],
    "knife": [[20, 110], [150, 110], [236, 128], [150, 146], [20, 146]],
    "pistol": [[30, 140], [200, 140], [200, 180], [30, 180], [30, 160], [70, 150], [60, 70], [100, 70], [110, 140]],
    "smg": [[20, 140], [220, 140], [220, 175], [20, 175], [60, 140], [60, 60], [95, 60], [100, 140], [150, 140],
            [150, 95], [175, 95], [175, 140]],
    "shotgun": [[10, 150], [246, 150], [246, 170], [10, 170], [10, 130], [70, 130], [90, 150]],
    "minigun": [[20, 120], [230, 120], [230, 190], [20, 190], [60, 120], [80, 70], [120, 70], [130, 120]],
    "bazooka": [[10, 130], [200, 130], [246, 150], [200, 170], [10, 170], [80, 130], [90, 80], [120, 80],
                [125, 130]],
    "rockets": [[10, 110], [210, 110], [246, 135], [210, 160], [10, 160], [10, 170], [210, 170], [246, 195],
                [210, 220], [10, 220]],
}

# name, aim, shape, colour, outline, price, ammo (base, per level, first price), damage (base, per level, first
# price), coins (base, per level), shells per shot, seconds between shells, reload, double-shot pause, spray
# (degrees or None), automatic fire (cooldown or None), helper share, helper impulse
WEAPONS = [
    ("Pebbles", "Throw", "pebble", "#B8B2A7", "#6E675C", 0, (20, 2, 25), (5, 1, 35), (2, 1), 1, 0.05, 0.35, 0.15,
     None, None, 0.3, 0.6),
    ("Knives", "Throw", "knife", "#D9E2EC", "#5B6B7A", 400, (24, 2, 40), (9, 2, 55), (3, 1), 2, 0.06, 0.4, 0.0,
     6.0, None, 0.3, 0.7),
    ("Pistol", "Hands", "pistol", "#5A6270", "#2E333B", 1500, (28, 2, 70), (14, 3, 90), (4, 1), 1, 0.05, 0.3, 0.12,
     None, 0.25, 0.25, 0.8),
    ("Uzi", "Hands", "smg", "#3E4A59", "#1F262E", 5000, (30, 2, 140), (22, 4, 170), (8, 2), 4, 0.06, 0.45, 0.1,
     8.0, 0.3, 0.2, 0.8),
    ("Shotgun", "Hip", "shotgun", "#8C5A3C", "#4A2E1E", 12000, (18, 1, 260), (60, 10, 300), (12, 3), 6, 0.01, 0.7,
     0.0, 14.0, None, 0.2, 1.0),
    ("Minigun", "Hip", "minigun", "#6B7B8C", "#323C46", 25000, (30, 2, 420), (55, 9, 480), (16, 4), 8, 0.03, 0.6,
     0.08, 5.0, 0.35, 0.15, 0.9),
    ("Bazooka", "RocketLauncher", "bazooka", "#5E7D3A", "#2F401C", 45000, (12, 1, 700), (220, 35, 800), (10, 3), 1,
     0.05, 0.8, 0.2, None, None, 0.15, 1.4),
    ("TwinRockets", "RocketLauncher", "rockets", "#C0392B", "#6E1F17", 80000, (16, 1, 1100), (300, 50, 1250),
     (16, 4), 2, 0.1, 0.9, 0.15, 4.0, 0.5, 0.1, 1.5),
]


# The arena's templates and sounds of each weapon (tools/art/make_arena_templates.py writes the shells).
ARENA_SHELLS = {"Pebbles": "Pebble", "Knives": "Knife", "Pistol": "Bullet", "Uzi": "Bullet", "Shotgun": "Pellet",
                "Minigun": "Bullet", "Bazooka": "Rocket", "TwinRockets": "Rocket"}
ARENA_SHOT_SOUNDS = {"Throw": "Throw", "Hands": "Hands", "Hip": "Hip", "RocketLauncher": "Rocket"}
ARENA_VIEW_PIVOT = [-0.35, 0.5]


def make_weapons():
    links = []
    for (name, aim, shape, fill, outline, price, ammo, damage, coins, magazine, rate, reload, double, spray, auto,
         share, impulse) in WEAPONS:
        base = "Weapons/Sprites/" + name
        sprite(base, SHAPES[shape], fill, outline)
        sprite(base + "Mask", SHAPES[shape], "#1E1B2E", "#1E1B2E")
        # In the hand: the arena turns the picture about its mount at the shoulder, the weapon held at arm's length.
        sprite(base + "View", SHAPES[shape], fill, outline, ppu=400, pivot=ARENA_VIEW_PIVOT)
        record = {
            "$type": "Game.WeaponConfig",
            "Desc": name,
            "Price": price,
            "Sprite": "Game/" + base,
            "Mask": "Game/" + base + "Mask",
            "UnlockEffect": None,
            "AmmoBase": ammo[0], "AmmoUpgrade": ammo[1], "AmmoUpgradePrice": ammo[2],
            "DamageBase": damage[0], "DamageUpgrade": damage[1], "DamageUpgradePrice": damage[2],
            "CoinsBase": coins[0], "CoinsUpgrate": coins[1],
            "CanAutoShoot": auto is not None,
            "AutoShootCooldown": auto if auto is not None else 0.4,
            "shotsPercents": share,
            "impulseMultiplier": impulse,
            "Parameters": {
                "View": "Game/" + base + "View",
                "Aim": aim,
                "TemplateShell": "Game/Game/Shells/" + ARENA_SHELLS[name],
                "TimeReload": reload,
                "SizeMagazine": magazine,
                "RateOfFire": rate,
                "DoubleShootDelay": double,
                "HasSpray": spray is not None,
                "Spray": spray if spray is not None else 0.0,
                "ShootEffect": "Game/Game/Effects/Muzzle",
                "MagazineVibrationType": "LightImpact",
                "ShellVibrationType": "Selection" if magazine > 2 else "LightImpact",
                "ShotClip": "Sounds/Weapons/Shot" + ARENA_SHOT_SOUNDS[aim], "ShotClipVolume": 0.8,
                "MagazineClip": "Sounds/Weapons/Magazine", "ReloadClip": "Sounds/Weapons/Reload",
                "PassiveClip": "Sounds/Weapons/Passive", "PassiveClipVolume": 0.5,
            },
        }
        write("Weapons/" + name + ".json", record)
        links.append(link("Game/Weapons/" + name))
    write("Arsenal.json", {"$type": "Game.Arsenal", "weaponsAssetLinks": links})


# ---------------------------------------------------------------------------------------------- levels

STARTER = WEAPONS[0]
MORE_COINS_OF_THE_FIRST_SKIN = 1.1  # the starting skin's skill multiplies every level's coins
COLLECT_FACTOR = 2                  # collecting a result credits twice its coins
REGULAR_WIN_SHARE, BOSS_WIN_SHARE = 1.0, 2.0
UPGRADE_BASE = 1.27

THEMES = ["Dawn", "Noon", "Dusk", "Night"]  # one per stage of five levels, the fifth a boss in the red sky
FIGURES = ["Mint", "Berry", "Lemon", "Sky", "Plum", "Peach"]
BOSSES = ["BossBerry", "BossPlum", "BossMint", "BossPeach"]
ARENA_OBSTACLES = ["Bars", "Blocks", "Sweepers"]
ORBIT_OBSTACLES = ["Pair", "Trio"]


def starter_healths(rows, share, boss_share):
    """The figure health of each row: the set share of what the starting weapon, upgraded with every coin the
    rows before paid, can deal in one level."""
    (_, _, _, _, _, _, (a0, a, ap), (d0, d, dp), *_rest) = STARTER
    coins, la, ld, healths = 0.0, 0, 0, []
    for i in range(rows):
        boss = (i + 1) % 5 == 0
        while True:
            prices = sorted([(ap * UPGRADE_BASE ** la, "ammo"), (dp * UPGRADE_BASE ** ld, "damage")])
            price, kind = prices[0]
            if price > coins:
                break
            coins -= price
            if kind == "ammo":
                la += 1
            else:
                ld += 1
        power = (a0 + a * la) * (d0 + d * ld)
        health = max(5, round((boss_share if boss else share) * power / 5) * 5)
        healths.append(health)
        coins += COLLECT_FACTOR * health * (BOSS_WIN_SHARE if boss else REGULAR_WIN_SHARE) * MORE_COINS_OF_THE_FIRST_SKIN
    return healths


def level_table(rows, share, boss_share, obstacles_from, orbit_from, random_rows, gems_per_level):
    healths = starter_healths(rows, share, boss_share)
    configs = []
    for i in range(rows):
        stage, place = divmod(i, 5)
        boss = place == 4
        theme = "Boss" if boss else THEMES[stage % len(THEMES)]
        figure = BOSSES[stage % len(BOSSES)] if boss else FIGURES[(stage * 4 + place) % len(FIGURES)]
        arena = ARENA_OBSTACLES[(i // 2) % len(ARENA_OBSTACLES)] if i >= obstacles_from and i % 2 == 1 else None
        orbit = ORBIT_OBSTACLES[stage % len(ORBIT_OBSTACLES)] if boss and i >= orbit_from else None
        configs.append({
            "AssetBack": link("Game/Game/Levels/Backs/" + theme),
            "AssetTumblet": link("Game/Game/Levels/Tumblets/" + figure),
            "HealthTumblet": healths[i],
            "WinCoinsPersentHealthTumblet": BOSS_WIN_SHARE if boss else REGULAR_WIN_SHARE,
            "UseCustomHealth": bool(arena or orbit),
            "LevelObstacleHealth": 0.2 if arena else 0.0,
            "AssetLevelObstacles": link("Game/Game/Levels/Obstacles/Arena" + arena if arena else ""),
            "TumbletObstacleHealth": 0.15 if orbit else 0.0,
            "AssetTumbletObstacles": link("Game/Game/Levels/Obstacles/Orbit" + orbit if orbit else ""),
            "GemsForReset": round(3 + gems_per_level * i, 1),
        })
    return {"$type": "Game.Levels", "configs": configs, "coinsBase": 10, "coinsUpgrate": 1, "factorAround": 0.3,
            "factorSlower": 0.3, "partTumbletHealth": 0.0, "healthMultiplier": 1.2,
            "minRandomLevelsIndex": random_rows[0], "maxRandomLevelsIndex": random_rows[1]}


def make_levels():
    write("Levels/Normal.json", level_table(50, 0.6, 0.78, 7, 9, (20, 50), 0.5))
    write("Levels/Easy.json", level_table(45, 0.45, 0.6, 14, 19, (15, 45), 0.4))
    write("SelectorLevels.json",
          {"$type": "Game.SelectorLevels", "easy": "Game/Levels/Easy", "normal": "Game/Levels/Normal"})


# ---------------------------------------------------------------------------------------------- skins

UPGRADES = [5, 8, 12, 18, 25, 35, 45, 60, 80, 100]

# name key, colour, skill: type, gem price, start, per level, when not owned, levels, description format
SKINS = [
    ("skin.hero", "#F39C12", ("MoreCoins", 0, 1.1, 0.05, 1.0, 10, "x{0:0.00}")),
    ("skin.ninja", "#34495E", ("CritChance", 15, 0.08, 0.01, 0.02, 10, "{0:0}%")),
    ("skin.robot", "#95A5A6", ("ObstaclesDamage", 25, 1.5, 0.1, 1.0, 10, "x{0:0.0}")),
    ("skin.pirate", "#C0392B", ("ObstaclesCoins", 40, 0.3, 0.05, 0.1, 10, "{0:0}%")),
    ("skin.wizard", "#8E44AD", ("WeaponUpgradePrice", 60, 0.05, 0.02, 0.0, 10, "{0:0}%")),
    ("skin.cowboy", "#D35400", ("DoubleShoot", 80, 10, -1, 0, 6, "{0:0}")),
    ("skin.knight", "#7F8C8D", ("CritChance", 100, 0.1, 0.01, 0.02, 10, "{0:0}%")),
    ("skin.alien", "#27AE60", ("MoreCoins", 120, 1.2, 0.05, 1.0, 10, "x{0:0.00}")),
]

HEAD = [[128, 240], [180, 220], [200, 170], [180, 125], [128, 105], [76, 125], [56, 170], [76, 220]]
BODY = [[128, 250], [185, 228], [205, 178], [190, 130], [215, 20], [41, 20], [66, 130], [51, 178], [71, 228]]


def make_skins():
    skins = []
    for key, colour, (kind, price, start, increment, default, levels, fmt) in SKINS:
        name = key.split(".")[1].capitalize()
        skill = "Skins/Skills/" + name
        write(skill + ".json", {
            "$type": "Game.Skill", "Type": kind, "BuyPrice": price, "UpgradePrice": UPGRADES[:levels],
            "StartValue": start, "Increment": increment, "DefaultValue": default,
            "SkillDescKey": "skill." + kind.lower() + ".desc", "SkillDescFormat": fmt, "MaxUpgradeLevel": levels})
        sprite("Skins/Sprites/" + name, BODY, colour, "#2C2C3A")
        sprite("Skins/Sprites/" + name + "Shadow", HEAD, "#3B3552", "#1E1B2E", size=128)
        skins.append({"Sprite": "Game/Skins/Sprites/" + name, "ShadowSprite": "Game/Skins/Sprites/" + name + "Shadow",
                      "NameKey": key + ".name", "body": "Skeletons/Shooter/%sBody" % name,
                      "legs": "Skeletons/Shooter/%sLegs" % name, "skill": "Game/" + skill})
    write("Skins.json", {"$type": "Game.Skins", "skins": skins})


# ---------------------------------------------------------------------------------------------- the rest

def make_configs():
    write("PlayerConfig.json", {"$type": "Game.PlayerConfig", "minLevelForReset": 25, "speed": 4, "speedMax": 16,
                                "speedUpgradePrice": 55, "offlineRewardUpgrade": 0.02,
                                "offlineRewardUpgradePrice": 55, "bonusCoinsUpgrade": 0.04,
                                "bonusCoinsUpgradePrice": 55})
    write("ShooterShadowsConfig.json", {
        "$type": "Game.ShooterShadowsConfig", "firstShadowMoveDelay": 0.4, "shadowsMoveDelay": 0.3,
        "minShadowShotDelay": 0.08, "maxShadowShotDelay": 0.3, "shadowAnimationShader": "Sprites/Shadow",
        "shadowSpriteShader": "Sprites/Shadow", "shooterAnimationShader": "Sprites/Default",
        "shadowColorLight": [0.62, 0.55, 0.85, 1], "shadowColorMiddle": [0.38, 0.32, 0.6, 1],
        "shadowColorDark": [0.2, 0.17, 0.34, 1]})


if __name__ == "__main__":
    make_weapons()
    make_levels()
    make_skins()
    make_configs()
