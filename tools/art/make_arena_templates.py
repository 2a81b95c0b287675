#!/usr/bin/env python3
"""Writes the arena's templates and skeletons (formats in docs/ASSETS.md) over the pictures that
make_arena_art.py draws: the arena resource with its camera, walls, tap zone, rope and shooter; the level
backgrounds and figures the level tables name; the helper shooter; shells, trails and their gradients; the
field currency; the effects; the shooters' body and leg skeletons of every skin; and the arena display.
World layout (units): the field between the walls at x = -6.21 and 6.21, the floor at y = -6.51, the
figure's anchor at y = 7.8 and its rest place at y = 2.2; the camera shows a half width of 6.75. Run it from the
repository root. Plain Python."""

import json
from pathlib import Path

ASSETS = Path("assets")
ART = "Game/Art/"

FLOOR_Y = -6.51
WALL_X = 6.21
ANCHOR_Y = 7.2
PLACE_Y = 1.8
SHELL_LAYER = 8
TAP_LAYER = 9

FIGURES = ["Mint", "Berry", "Lemon", "Sky", "Plum", "Peach"]
BOSSES = ["BossBerry", "BossPlum", "BossMint", "BossPeach"]
THEMES = ["Dawn", "Noon", "Dusk", "Night", "Boss"]
SKINS = ["Hero", "Ninja", "Robot", "Pirate", "Wizard", "Cowboy", "Knight", "Alien"]


def write(resource, data):
    path = ASSETS / (resource + ".json")
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(json.dumps(data, indent=1) + "\n")


def node(name, components=(), children=(), position=(0, 0, 0), scale=None, rotation=None, layer=None,
         active=True, tag=None):
    n = {"name": name, "transform": {"position": list(position)}, "components": list(components),
         "children": list(children)}
    if scale is not None:
        n["transform"]["scale"] = list(scale)
    if rotation is not None:
        n["transform"]["rotation"] = rotation
    if layer is not None:
        n["layer"] = layer
    if not active:
        n["active"] = False
    if tag:
        n["tag"] = tag
    return n


def template(name, **kwargs):
    t = node(name, **kwargs)
    t["$type"] = "Engine.GameObject"
    return t


def ref(path, component=None):
    r = {"ref": path}
    if component:
        r["component"] = component
    return r


def sprite(path, layer="Default", order=0, color=None):
    c = {"$type": "Engine.SpriteRenderer", "sprite": ART + path, "sortingLayerName": layer, "sortingOrder": order}
    if color:
        c["color"] = color
    return c


def curve(*keys):
    return {"keys": [{"time": k[0], "value": k[1], "inTangent": k[2] if len(k) > 2 else 0,
                      "outTangent": k[3] if len(k) > 3 else (k[2] if len(k) > 2 else 0)} for k in keys]}


def gradient(colors, alphas):
    return {"colorKeys": [{"color": c, "time": t} for t, c in colors],
            "alphaKeys": [{"alpha": a, "time": t} for t, a in alphas]}


def hexc(text, alpha=1.0):
    text = text.lstrip("#")
    return [round(int(text[i:i + 2], 16) / 255.0, 4) for i in (0, 2, 4)] + [alpha]


# ---------------------------------------------------------------------------------------------- effects

def particles(duration, lifetime, speed, size, color, color_max=None, count=20, gravity=0.0, radius=0.1,
              sprite_path="Effects/Spark", play_on_awake=False, rate=0.0, layer="Foreground", order=40):
    main = {"duration": duration, "looping": False, "startLifetime": {"min": lifetime[0], "max": lifetime[1]},
            "startSpeed": {"min": speed[0], "max": speed[1]}, "startSize": {"min": size[0], "max": size[1]},
            "startColor": color, "gravityModifier": gravity, "simulationSpace": "World",
            "playOnAwake": play_on_awake, "maxParticles": 300}
    if color_max:
        main["startColorMax"] = color_max
    return {"$type": "Engine.ParticleSystem", "main": main,
            "emission": {"enabled": True, "rateOverTime": rate, "bursts": [{"time": 0, "count": count}] if count else []},
            "shape": {"enabled": True, "radius": radius, "arc": 360}, "sprite": ART + sprite_path,
            "useAutoRandomSeed": True, "sortingLayerName": layer, "sortingOrder": order}


def effect(name, system):
    write("Game/Game/Effects/" + name, template(name, components=[
        {"$type": "Game.ParticleEffect", "effect": ref(".", "Engine.ParticleSystem")}, system]))


def make_effects():
    gold, gold2 = hexc("#F6C445"), hexc("#FFF1B8")
    effect("FigureHit", particles(0.5, (0.2, 0.4), (3, 6), (0.12, 0.25), [1, 1, 1, 1], gold2, count=10))
    effect("FigureSpark", particles(0.4, (0.15, 0.3), (1.5, 3.5), (0.15, 0.3), gold, gold2, count=6,
                                    sprite_path="Effects/Star"))
    effect("ShellPop", particles(0.3, (0.1, 0.25), (1, 3), (0.08, 0.16), [1, 0.9, 0.6, 1], count=6))
    effect("Muzzle", particles(0.2, (0.05, 0.12), (1, 2.5), (0.12, 0.22), [1, 0.95, 0.7, 1], count=5))
    effect("CoinPickup", particles(0.4, (0.2, 0.35), (1.5, 3), (0.1, 0.2), gold, gold2, count=8,
                                   sprite_path="Effects/Star", order=45))
    effect("GemPickup", particles(0.4, (0.2, 0.35), (1.5, 3), (0.1, 0.2), hexc("#9B5CF6"), hexc("#E1CCFF"),
                                  count=8, sprite_path="Effects/Star", order=45))
    effect("FigureBurst", particles(1.2, (0.5, 1.0), (4, 10), (0.2, 0.45), [1, 1, 1, 1], gold, count=60,
                                    gravity=0.8, radius=0.5, sprite_path="Effects/Piece"))
    # The break: its duration times the death shower and the camera shake.
    write("Game/Game/Effects/FigureBreak", template("FigureBreak", components=[
        {"$type": "Game.ParticleEffect", "effect": ref(".", "Engine.ParticleSystem")},
        particles(1.0, (0.3, 0.6), (1.5, 4), (0.15, 0.3), gold2, gold, count=0, rate=45, radius=0.6,
                  play_on_awake=True, sprite_path="Effects/Star")]))


# ---------------------------------------------------------------------------------------------- shells

SHELLS = {
    # picture, speed, acceleration, force, spin, radius
    "Pebble": ("Shells/Pebble", 12, 16, 1.0, 1.6, 0.14),
    "Knife": ("Shells/Knife", 15, 14, 1.1, 2.4, 0.12),
    "Bullet": ("Shells/Bullet", 18, 20, 0.9, 0, 0.1),
    "Pellet": ("Shells/Pellet", 17, 14, 0.6, 0, 0.09),
    "Rocket": ("Shells/Rocket", 7, 26, 2.2, 0, 0.16),
}


def make_shells():
    write("Game/Game/Shells/TrailGradients", {"$type": "Game.ArrayGradients", "Gradients": [
        gradient([(0, hexc("#FFF1B8")), (1, hexc("#F6C445"))], [(0, 0.9), (1, 0)]),
        gradient([(0, hexc("#FFD38A")), (1, hexc("#FF7A3C"))], [(0, 0.9), (1, 0)]),
        gradient([(0, hexc("#FFB0A0")), (1, hexc("#E94B3C"))], [(0, 0.9), (1, 0)]),
        gradient([(0, hexc("#FFFFFF")), (1, hexc("#FF9FD8"))], [(0, 0.9), (1, 0)]),
    ]})
    write("Game/Game/Shells/Trail", template("Trail", components=[
        {"$type": "Game.TrailEffect", "trail": ref(".", "Engine.TrailRenderer"), "delayAfterShellDestroy": 0.25},
        {"$type": "Engine.TrailRenderer", "time": 0.22, "minVertexDistance": 0.05, "widthMultiplier": 0.22,
         "widthCurve": curve((0, 1), (1, 0)), "sortingLayerName": "Default", "sortingOrder": 29,
         "colorGradient": gradient([(0, [1, 1, 1, 1]), (1, [1, 1, 1, 1])], [(0, 1), (1, 0)])}]))
    for name, (picture, speed, acceleration, force, spin, radius) in SHELLS.items():
        write("Game/Game/Shells/" + name, template(name, layer=SHELL_LAYER, components=[
            {"$type": "Game.Shell", "speed": speed, "force": force, "rotationsPerSecond": spin,
             "acceleration": acceleration, "sprite": ref("Sprite"), "trailGradients": "Game/Game/Shells/TrailGradients",
             "trailEffect": "Game/Game/Shells/Trail", "destroyEffect": "Game/Game/Effects/ShellPop",
             "tumbletEffect": "Game/Game/Effects/FigureSpark", "destroyVibrationType": "None",
             "hit": "Sounds/Weapons/ShellHit"},
            {"$type": "Engine.Rigidbody2D", "bodyType": "Kinematic"},
            {"$type": "Engine.CircleCollider2D", "isTrigger": True, "radius": radius}],
            children=[node("Sprite", layer=SHELL_LAYER, components=[sprite(picture, order=30)])]))


# ---------------------------------------------------------------------------------------------- currency

def make_currency():
    write("Game/Game/IngameCurrency/IngameCurrencySystem", template("IngameCurrencySystem", components=[
        {"$type": "Game.IngameCurrencySystem", "cooldownsHandlersSettings": [
            {"currencyType": "Coin", "textCooldown": 0.15, "soundsCooldown": 0.05, "vibrationCooldown": 0.12},
            {"currencyType": "Gem", "textCooldown": 0.15, "soundsCooldown": 0.05, "vibrationCooldown": 0.12}]}]))
    write("Game/Game/IngameCurrency/CollectText", template("CollectText", components=[
        {"$type": "Game.IngameCurrencyCollectText", "lifeTime": 0.8, "finishPositionY": -3.2,
         "startColor": hexc("#FFF1B8"), "finishColor": hexc("#F6C445", 0.0), "text": ref(".", "Engine.TextMesh")},
        {"$type": "Engine.TextMesh", "text": "+0", "fontSize": 56, "fontStyle": "Bold", "anchor": "MiddleCenter",
         "alignment": "Center", "color": hexc("#FFF1B8"), "sortingLayerName": "Foreground", "sortingOrder": 60}]))
    for kind, picture, effect_name, clip, vibration, life in (
            ("Coin", "Currency/Coin", "CoinPickup", "Sounds/Currency/Coin", "Selection", 4.0),
            ("Gem", "Currency/Gem", "GemPickup", "Sounds/Currency/Gem", "LightImpact", 6.0)):
        write("Game/Game/IngameCurrency/" + kind, template(kind, components=[
            {"$type": "Game.IngameCurrency", "currencyType": kind, "rotationsPerSecond": 1.1, "lifeTime": life,
             "size": [0.5, 0.5], "minScale": 0.85, "maxScale": 1.1, "bounciness": 0.45, "friction": 0.08,
             "destroyEffect": "Game/Game/Effects/" + effect_name,
             "currencyTextTemplate": "Game/Game/IngameCurrency/CollectText", "collectClip": clip,
             "collectVolume": 0.6, "destroyVibrationType": vibration},
            sprite(picture, layer="Foreground", order=20)]))


# ---------------------------------------------------------------------------------------------- figures

def figure(name, boss=False):
    base = name.replace("Boss", "")
    scale = [1.3, 1.3, 1] if boss else None
    hit_clips = ["Sounds/Figure/Hit1", "Sounds/Figure/Hit2", "Sounds/Figure/Hit3"]
    # The face's skeleton and emotions (make_effects_templates.py writes the skeletons they name).
    from make_effects_templates import figure_emotions
    emotions, face_parts = figure_emotions(name, boss)
    components = [
        {"$type": "Game.Tumblet", "terget": ref("Target"), "coinsSpawnTime": 0.7, "coinsPerSecond": 12,
         "velocityBorder": 7, "dragCoefficient": 0.2, "impulseVector": [0.55, 0.35], "minImpulseMultiplier": 0.5,
         "maxImpulseMultiplier": 2.2, "appearTween": ref(".", "LegacyUI.TweenPosition"),
         "tweenScale": ref("Visual", "LegacyUI.TweenScale"), "partsTransform": [ref("Visual/ArmL"), ref("Visual/ArmR")],
         "partsCurve": curve((0, 0, 0, 5), (0.3, 1, 0, 0), (1, 0, -1.5, 0)), "squashCooldown": 0.12,
         "hitEffect": "Game/Game/Effects/FigureHit", "destroyEffect": "Game/Game/Effects/FigureBurst",
         "preDestroyEffect": "Game/Game/Effects/FigureBreak", "magnitudeShakeDestroy": 0.22,
         "curveShakeBeforeDestroy": curve((0, 0.3), (1, 1)), "curveShakeAfterDestroy": curve((0, 1), (1, 0)),
         "durationShakeAfterDestroy": 0.45, "hitVibrationType": "LightImpact", "destroyVibrationType": "HeavyImpact",
         "leaveVibrationType": "Warning", "hitClips": hit_clips, "hitClipCooldown": 0.08,
         "destroyClip": "Sounds/Figure/Destroy", "preDestroyClip": "Sounds/Figure/PreDestroy",
         "leaveClip": "Sounds/Figure/Leave", "leaveClipDelay": 0.2, "appearClip": "Sounds/Figure/Appear",
         "appearLoopClip": "Sounds/Figure/AppearLoop", "tumbletEmotions": ref(".", "Game.TumbletEmotions"),
         "coinSpawner": ref(".", "Game.IngameCurrencySpawner"), "body": ref(".", "Engine.Rigidbody2D"),
         "spring": ref(".", "Engine.SpringJoint2D")},
        {"$type": "LegacyUI.TweenPosition", "beginPosition": [0, 6, 0], "endPosition": [0, PLACE_Y - ANCHOR_Y, 0],
         "duration": 1.1, "method": "EaseOut", "useAbsolutePosValues": True, "ignoreTimeScale": False},
        {"$type": "Engine.Rigidbody2D", "bodyType": "Dynamic", "mass": 1.0, "drag": 0.6, "angularDrag": 2.0,
         "gravityScale": 1.0},
        {"$type": "Engine.CircleCollider2D", "isTrigger": True, "radius": 0.72},
        {"$type": "Engine.SpringJoint2D", "$enabled": False, "autoConfigureDistance": False, "distance": 0,
         "autoConfigureConnectedAnchor": False, "frequency": 1.4, "dampingRatio": 0.35},
        {"$type": "Game.IngameCurrencySpawner", "ingameCurrencyTemplate": "Game/Game/IngameCurrency/Coin",
         "minSpawnAngle": 55, "maxSpawnAngle": -55, "spawnImpulse": 8,
         "spawnRect": {"x": -0.4, "y": -0.3, "width": 0.8, "height": 0.6}},
        emotions,
    ]
    children = [
        node("Target"),
        node("Visual", components=[
            {"$type": "LegacyUI.TweenScale", "beginScale": [1.14, 0.86, 1], "endScale": [1, 1, 1],
             "duration": 0.22, "method": "EaseOut", "ignoreTimeScale": False}], children=[
            node("ArmL", position=(-0.72, -0.1, 0), scale=(-1, 1, 1), components=[sprite("Figures/%sArm" % base, order=9)]),
            node("ArmR", position=(0.72, -0.1, 0), components=[sprite("Figures/%sArm" % base, order=9)]),
            node("Body", components=[sprite("Figures/" + name, order=10)]),
            node("Face", components=[sprite("Figures/%sFace" % name, order=12)]),
            *face_parts,
        ]),
    ]
    write("Game/Game/Levels/Tumblets/" + name, template(name, components=components, children=children, scale=scale))


# ---------------------------------------------------------------------------------------------- backgrounds

def background(theme):
    night = theme == "Night"
    clouds = [node("Cloud%d" % i, position=p, scale=(s, s, 1),
                   components=[sprite("Backs/%sCloud" % theme, "Background", 2, [1, 1, 1, 0.85 if not night else 0.35])])
              for i, (p, s) in enumerate([((-3.6, 6.4, 0), 1.0), ((3.2, 4.1, 0), 0.8), ((-1.0, 9.3, 0), 0.7)])]
    children = [
        node("Sky", scale=(200, 11, 1), components=[sprite("Backs/%sSky" % theme, "Background", 0),
                                                   {"$type": "Game.ParallaxAdapteTop"}]),
        node("Sun", position=(3.4, 8.2, 0), scale=(1.3, 1.3, 1), components=[sprite("Backs/%sSun" % theme, "Background", 1)]),
    ]
    if night:
        children.append(node("Stars", position=(0, 4, 0),
                             components=[sprite("Backs/Stars", "Background", 1)]))
    children += [
        node("Clouds", children=clouds),
        node("Far", children=[node("Hills", position=(0, FLOOR_Y + 0.4, 0), components=[
            sprite("Backs/%sHills1" % theme, "Background", 3)])]),
        node("Near", children=[node("Hills", position=(0, FLOOR_Y - 0.1, 0), components=[
            sprite("Backs/%sHills2" % theme, "Background", 4)])]),
        node("Ground", position=(0, FLOOR_Y, 0), components=[sprite("Backs/Ground", "Background", 6)]),
        node("Deep", scale=(18, 4, 1), components=[sprite("Backs/Dirt", "Background", 5),
                                                  {"$type": "Game.ParallaxAdapteBottom", "maxTopValue": -12.0}]),
    ]
    write("Game/Game/Levels/Backs/" + theme, template(theme, components=[
        {"$type": "Game.ParallaxBack", "layers": [
            {"Offset": 0.25, "Body": ref("Far")}, {"Offset": 0.55, "Body": ref("Near")},
            {"Offset": -0.4, "Body": ref("Clouds")}]}], children=children))


# ---------------------------------------------------------------------------------------------- shooters

def anim_rotate(bone, keys):
    return {bone: {"rotate": [{"time": t, "angle": a} for t, a in keys]}}


def make_skeletons():
    for skin in SKINS:
        art = "Game/Art/Shooters/" + skin
        body = {
            "$type": "Sdk.SkeletonData",
            "bones": [{"name": "root"}, {"name": "torso", "parent": "root"},
                      {"name": "head", "parent": "torso", "y": 0.5},
                      {"name": "armBack", "parent": "torso", "x": -0.1, "y": 0.4, "rotation": 80},
                      {"name": "armFront", "parent": "torso", "x": 0.06, "y": 0.4, "rotation": 90}],
            "slots": [{"name": "armBack", "bone": "armBack", "attachment": "arm", "color": [0.8, 0.8, 0.85, 1]},
                      {"name": "torso", "bone": "torso", "attachment": "torso"},
                      {"name": "head", "bone": "head", "attachment": "head"},
                      {"name": "armFront", "bone": "armFront", "attachment": "arm"}],
            "skins": {"default": {
                "armBack": {"arm": {"sprite": art + "Arm", "x": 0.18, "width": 0.5, "height": 0.18}},
                "torso": {"torso": {"sprite": art + "Torso", "y": 0.26, "width": 0.6, "height": 0.65}},
                "head": {"head": {"sprite": art + "Head", "y": 0.24, "width": 0.75, "height": 0.75}},
                "armFront": {"arm": {"sprite": art + "Arm", "x": 0.18, "width": 0.5, "height": 0.18}}}},
            "mix": {"default": 0.05},
            "animations": {
                "walk": {"duration": 0.5, "bones": {
                    "torso": {"translate": [{"time": 0, "y": 0}, {"time": 0.25, "y": 0.035}, {"time": 0.5, "y": 0}]},
                    "head": {"rotate": [{"time": 0, "angle": 0}, {"time": 0.25, "angle": 3}, {"time": 0.5, "angle": 0}]}}},
                "aim_arm": {"duration": 1, "bones": {**anim_rotate("armFront", [(0, 0), (1, -90)]),
                                                     **anim_rotate("armBack", [(0, 0), (1, -70)])}},
                "aim_shoulder": {"duration": 1, "bones": {**anim_rotate("armFront", [(0, -10), (1, -100)]),
                                                          **anim_rotate("armBack", [(0, -20), (1, -90)])}},
                "aim_head": {"duration": 1, "bones": {**anim_rotate("armFront", [(0, 20), (1, -50)]),
                                                      **anim_rotate("armBack", [(0, 10), (1, -40)])}},
                "aim_rocket": {"duration": 1, "bones": {**anim_rotate("armFront", [(0, -5), (1, -95)]),
                                                        **anim_rotate("armBack", [(0, 0), (1, -80)])}},
                "shot_throwing": {"duration": 0.22, "bones": anim_rotate("armFront", [(0, 40), (0.1, -60), (0.22, -20)])},
                "shot_firearms": {"duration": 0.12, "bones": {
                    "torso": {"translate": [{"time": 0, "x": 0}, {"time": 0.04, "x": -0.05}, {"time": 0.12, "x": 0}]}}},
                # The character-unlock dialog: a hop in with a wave, a breathing idle, a hop out.
                "appear": {"duration": 0.8, "bones": {
                    "torso": {"translate": [{"time": 0, "y": -0.3}, {"time": 0.35, "y": 0.12}, {"time": 0.6, "y": 0},
                                            {"time": 0.8, "y": 0}]},
                    **anim_rotate("armFront", [(0, -160), (0.3, -40), (0.55, -110), (0.8, -160)]),
                    **anim_rotate("armBack", [(0, -150), (0.8, -150)]),
                    **anim_rotate("head", [(0, 0), (0.35, 8), (0.8, 0)])}},
                "idle": {"duration": 1.2, "bones": {
                    "torso": {"translate": [{"time": 0, "y": 0}, {"time": 0.6, "y": 0.025}, {"time": 1.2, "y": 0}]},
                    **anim_rotate("armFront", [(0, -160), (0.6, -150), (1.2, -160)]),
                    **anim_rotate("armBack", [(0, -150), (0.6, -158), (1.2, -150)]),
                    **anim_rotate("head", [(0, 0), (0.6, -4), (1.2, 0)])}},
                "disappear": {"duration": 0.5, "bones": {
                    "torso": {"translate": [{"time": 0, "y": 0}, {"time": 0.15, "y": 0.12}, {"time": 0.5, "y": -0.5}]},
                    **anim_rotate("armFront", [(0, -160), (0.2, -40), (0.5, -40)]),
                    **anim_rotate("armBack", [(0, -150), (0.5, -150)])}},
            },
        }
        write("Skeletons/Shooter/%sBody" % skin, body)
        legs = {
            "$type": "Sdk.SkeletonData",
            "bones": [{"name": "root"}, {"name": "legBack", "parent": "root", "x": -0.08},
                      {"name": "legFront", "parent": "root", "x": 0.08}],
            "slots": [{"name": "legBack", "bone": "legBack", "attachment": "leg", "color": [0.8, 0.8, 0.85, 1]},
                      {"name": "legFront", "bone": "legFront", "attachment": "leg"}],
            "skins": {"default": {
                "legBack": {"leg": {"sprite": art + "Leg", "y": -0.2, "width": 0.22, "height": 0.55}},
                "legFront": {"leg": {"sprite": art + "Leg", "y": -0.2, "width": 0.22, "height": 0.55}}}},
            "mix": {"default": 0.08},
            "animations": {
                "walk_forward": {"duration": 0.5, "bones": {
                    **anim_rotate("legFront", [(0, 28), (0.25, -28), (0.5, 28)]),
                    **anim_rotate("legBack", [(0, -28), (0.25, 28), (0.5, -28)])}},
                "walk_back": {"duration": 0.5, "bones": {
                    **anim_rotate("legFront", [(0, -22), (0.25, 22), (0.5, -22)]),
                    **anim_rotate("legBack", [(0, 22), (0.25, -22), (0.5, 22)])}},
                "appear": {"duration": 0.8, "bones": {
                    **anim_rotate("legFront", [(0, 0), (0.2, 24), (0.4, -18), (0.6, 8), (0.8, 0)]),
                    **anim_rotate("legBack", [(0, 0), (0.2, -24), (0.4, 18), (0.6, -8), (0.8, 0)])}},
                "idle": {"duration": 1.2, "bones": {
                    **anim_rotate("legFront", [(0, 0), (0.6, 3), (1.2, 0)]),
                    **anim_rotate("legBack", [(0, 0), (0.6, -3), (1.2, 0)])}},
                "disappear": {"duration": 0.5, "bones": {
                    **anim_rotate("legFront", [(0, 0), (0.25, 30), (0.5, 30)]),
                    **anim_rotate("legBack", [(0, 0), (0.25, -30), (0.5, -30)])}},
            },
        }
        write("Skeletons/Shooter/%sLegs" % skin, legs)


def prefixed(value, prefix):
    """Template references are paths from the template's root: a part placed under `prefix` gets it prepended."""
    if isinstance(value, dict):
        if "ref" in value and isinstance(value["ref"], str) and prefix:
            path = value["ref"]
            return {**value, "ref": prefix if path in ("", ".") else prefix + "/" + path}
        return {k: prefixed(v, prefix) for k, v in value.items()}
    if isinstance(value, list):
        return [prefixed(v, prefix) for v in value]
    return value


def shooter_node(name, prefix, main=True):
    """A shooter whose references are written from the template root at `prefix` (empty: it is the root)."""
    mounts = [node("Hip", position=(0.06, 0.82, 0)), node("Hands", position=(0.06, 0.86, 0)),
              node("Throwing", position=(0.06, 0.9, 0))]
    body = node("Body", position=(0, 0.44, 0), components=[
        {"$type": "Game.ShooterBody", "shooter": ref(".", "Game.Shooter"), "body": ref("Body", "Sdk.SkeletonAnimation"),
         "hip": ref("Hip"), "hands": ref("Hands"), "throwing": ref("Throwing"),
         "viewWeapon": ref("WeaponView", "Engine.SpriteRenderer")},
        {"$type": "Sdk.SkeletonAnimation", "skeletonData": "Skeletons/Shooter/HeroBody", "animationName": "walk",
         "loop": True},
        {"$type": "Sdk.SkeletonRenderer", "sortingLayerName": "Default", "sortingOrder": 0}])
    view = node("WeaponView", components=[{"$type": "Engine.SpriteRenderer", "sortingOrder": 1}], children=[
        node("Hand", components=[sprite("Shooters/Hand", order=2)])])
    legs = node("Legs", position=(0, 0.46, 0), components=[
        {"$type": "Sdk.SkeletonAnimation", "skeletonData": "Skeletons/Shooter/HeroLegs",
         "animationName": "walk_forward", "loop": True},
        {"$type": "Sdk.SkeletonRenderer", "sortingLayerName": "Default", "sortingOrder": 0}])
    # The mounts and the weapon picture sit beside the body, at the front shoulder.
    children = [legs, body, *mounts, view, node("CollectText", position=(0, 1.6, 0))]
    components = [
        {"$type": "Game.Shooter", "shooterBody": ref("Body", "Game.ShooterBody"),
         "shooterLegs": ref(".", "Game.ShooterLegs"), "collectIngameCurrencyTransform": ref("CollectText"),
         "size": [1.6, 1.6], "Offset": [0, 0.7, 0],
         "bodyRenderers": [ref("Body", "Sdk.SkeletonRenderer"), ref("Legs", "Sdk.SkeletonRenderer")],
         "weaponRenderer": ref("WeaponView", "Engine.SpriteRenderer"),
         "handsRenderer": ref("WeaponView/Hand", "Engine.SpriteRenderer")},
        {"$type": "Game.ShooterLegs", "border": 4.6, "shooter": ref(".", "Game.Shooter"),
         "legs": ref("Legs", "Sdk.SkeletonAnimation"), "WALK_FORWARD": "walk_forward", "WALK_BACK": "walk_back"},
    ]
    if main:
        children.append(node("Dust", position=(0, 0.05, 0), components=[particles(
            1.0, (0.3, 0.5), (0.3, 0.8), (0.12, 0.22), [0.85, 0.75, 0.6, 0.6], count=0, rate=6, radius=0.2,
            play_on_awake=True, layer="Default", order=-1)]))
        components[0]["dustEffect"] = ref("Dust", "Engine.ParticleSystem")
    return prefixed(node(name, position=(0, FLOOR_Y, 0), components=components, children=children), prefix)


# ---------------------------------------------------------------------------------------------- the arena

def make_arena():
    write("Game/Game/Arena/RopeSegment", template("RopeSegment", components=[
        {"$type": "Engine.Rigidbody2D", "bodyType": "Dynamic", "mass": 0.06, "drag": 0.8, "angularDrag": 1.0},
        {"$type": "Engine.HingeJoint2D", "autoConfigureConnectedAnchor": False},
        {"$type": "Game.RopeSegment", "joint": ref(".", "Engine.HingeJoint2D")}]))
    write("Game/Game/Shooter/Shadow", template("Shadow", **{k: v for k, v in shooter_node("Shadow", "", main=False).items()
                                                             if k in ("components", "children")}))
    at = "SceneArena/Arena"
    arena = node("Arena", components=[
        {"$type": "Game.Arena", "rope": ref(at + "/Rope", "Game.Rope"), "anchor": ref(at + "/Anchor"),
         "placeTumblet": ref(at + "/PlaceTumblet"), "finishDelay": 1.6,
         "shooterShadowTemplate": "Game/Game/Shooter/Shadow", "shadowsTransformParent": ref(at + "/Shadows")}],
        children=[
            node("Anchor", position=(0, ANCHOR_Y, 0)),
            node("PlaceTumblet", position=(0, PLACE_Y, 0)),
            node("Hook", position=(0, ANCHOR_Y, 0), components=[
                {"$type": "Engine.Rigidbody2D", "bodyType": "Kinematic"},
                {"$type": "Engine.HingeJoint2D", "autoConfigureConnectedAnchor": False}],
                children=[node("Picture", position=(0, -0.42, 0), scale=(1.2, 1.6, 1),
                               components=[sprite("Arena/Hook", order=11)])]),
            node("Rope", components=[
                {"$type": "Game.Rope", "hook": ref(at + "/Hook", "Engine.Rigidbody2D"),
                 "ropeSegmentTemplate": "Game/Game/Arena/RopeSegment", "segmentsNumber": 10},
                {"$type": "Engine.LineRenderer", "useWorldSpace": True, "widthMultiplier": 0.09,
                 "colorGradient": gradient([(0, hexc("#8B5A2B")), (1, hexc("#6E4320"))], [(0, 1), (1, 1)]),
                 "sortingLayerName": "Default", "sortingOrder": 8},
                {"$type": "Game.CurvedLineRenderer", "points": 100}]),
            node("WallLeft", position=(-WALL_X - 0.5, 0, 0), components=[{"$type": "Engine.BoxCollider2D", "size": [1, 40]}]),
            node("WallRight", position=(WALL_X + 0.5, 0, 0), components=[{"$type": "Engine.BoxCollider2D", "size": [1, 40]}]),
            node("Ceiling", position=(0, 12.8, 0), components=[{"$type": "Engine.BoxCollider2D", "size": [20, 1]}]),
            node("Floor", position=(0, FLOOR_Y - 2.5, 0), components=[{"$type": "Engine.BoxCollider2D", "size": [20, 1]}]),
            node("TapZone", position=(0, 0, 5), layer=TAP_LAYER, components=[
                {"$type": "Engine.BoxCollider2D", "size": [14, 26]}, {"$type": "Game.TapZone"}]),
            node("Shadows"),
            shooter_node("Shooter", at + "/Shooter"),
        ])
    write("Game/Game/Arena", template("Arena", components=[
        {"$type": "Game.ArenaResource", "sceneArena": ref("SceneArena", "Game.SceneArena")}], children=[
        node("CameraRig", position=(0, 0, -1000), children=[node("MainCamera", tag="MainCamera", components=[
            {"$type": "Engine.Camera", "orthographicSize": 12, "backgroundColor": hexc("#8FD0F5")},
            {"$type": "Game.CameraScale", "width": 6.75, "anchor": "Center"}])]),
        node("EventSystem", components=[{"$type": "Engine.EventSystem"}]),
        node("SceneArena", components=[{"$type": "Game.SceneArena"}], children=[arena]),
    ]))


# ---------------------------------------------------------------------------------------------- the display

def rect(name, anchor_min, anchor_max, position=(0, 0), size=(100, 100), pivot=(0.5, 0.5), components=(),
         children=(), active=True):
    n = node(name, components=[{"$type": "Engine.RectTransform", "anchorMin": list(anchor_min),
                                "anchorMax": list(anchor_max), "pivot": list(pivot),
                                "anchoredPosition": list(position), "sizeDelta": list(size)}, *components],
             children=children, active=active)
    return n


def image(path, color=(1, 1, 1, 1), kind="Simple", raycast=False, **extra):
    c = {"$type": "Engine.Image", "sprite": ART + path if path else None, "color": list(color), "type": kind,
         "raycastTarget": raycast}
    c.update(extra)
    return c


def text(value, size, color=(1, 1, 1, 1), align="MiddleCenter"):
    return {"$type": "Engine.Text", "text": value, "fontSize": size, "fontStyle": "Bold", "alignment": align,
            "color": list(color), "raycastTarget": False, "horizontalOverflow": "Overflow"}


def slide(path, offset):
    """A pair of slides for the part at `path`: in from `offset` when shown, back out to it when hidden (the
    pair takes its object's first and second slide)."""
    return [{"$type": "Game.TweenAnchorPosition", "begin": list(offset), "end": [0, 0],
             "curve": curve((0, 0, 0, 2), (1, 1, 0, 0))},
            {"$type": "Game.TweenAnchorPosition", "begin": [0, 0], "end": list(offset),
             "curve": curve((0, 0, 0, 0), (1, 1, 2, 0))},
            {"$type": "Game.ShowHideTweens"}]


def badge(name, x, icon):
    scale_in = {"$type": "LegacyUI.TweenScale", "beginScale": [0, 0, 1], "endScale": [1, 1, 1], "duration": 0.25,
                "method": "EaseOut", "ignoreTimeScale": False, "shouldSetBeginStateAtStart": True}
    control = lambda path: {"$type": "LegacyUI.GUIControl", "tweensData": [{"tween": ref(path, "LegacyUI.TweenScale")}]}
    base = "Body/Slide/" + name
    return rect(name, (0.5, 1), (0.5, 1), (x, -345), (130, 130), children=[
        rect("Second", (0.5, 0.5), (0.5, 0.5), (0, 0), (170, 170),
             components=[image("UI/Glow", (1, 0.95, 0.6, 0.9)), dict(scale_in), control(base + "/Second")]),
        rect("Main", (0.5, 0.5), (0.5, 0.5), (0, 0), (130, 130), components=[dict(scale_in), control(base + "/Main")],
             children=[
                 rect("Icon", (0.5, 0.5), (0.5, 0.5), (0, 0), (110, 110), components=[image(icon)]),
                 rect("Ring", (0.5, 0.5), (0.5, 0.5), (0, 0), (150, 150), components=[
                     image("UI/Ring", (1, 1, 1, 0.95), "Filled", fillMethod="Radial360", fillOrigin=2,
                           fillClockwise=False)],
                     children=[rect("Head", (0.5, 0.5), (0.5, 0.5), (0, 70.5), (30, 30), components=[image("UI/RingHead")])]),
             ]),
    ])


def make_panel():
    dark = (0.117, 0.105, 0.18, 1)
    body = rect("Body", (0, 0.72), (1, 1), (0, 0), (0, 0), children=[
        rect("Slide", (0, 0), (1, 1), (0, 0), (0, 0), components=slide("Body/Slide", (0, 420)), children=[
            rect("HealthBack", (0.5, 1), (0.5, 1), (0, -120), (560, 60), components=[image("UI/BarBack", kind="Sliced")],
                 children=[rect("HealthFill", (0, 0), (1, 1), (0, 0), (-12, -12), components=[
                     image("UI/BarFill", kind="Filled", fillMethod="Horizontal", fillOrigin=0, fillAmount=0)])]),
            rect("Level", (0.5, 1), (0.5, 1), (-370, -120), (130, 130), components=[image("UI/LevelBadge")],
                 children=[rect("Text", (0, 0), (1, 1), (0, 0), (0, 0), components=[text("1", 60, dark)])]),
            rect("NextGlow", (0.5, 1), (0.5, 1), (370, -120), (210, 210),
                 components=[dict(image("UI/Glow"), **{"$enabled": False})]),
            rect("NextLevel", (0.5, 1), (0.5, 1), (370, -120), (130, 130), components=[image("UI/LevelBadge")],
                 children=[rect("Text", (0, 0), (1, 1), (0, 0), (0, 0), components=[text("2", 60, dark)])]),
            rect("Coins", (0.5, 1), (0.5, 1), (0, -235), (320, 86), components=[image("UI/Panel", kind="Sliced")],
                 children=[rect("Icon", (0, 0.5), (0, 0.5), (48, 0), (68, 68), components=[image("Currency/Coin")]),
                           rect("Text", (0, 0), (1, 1), (34, 0), (-80, 0), components=[text("0", 54)])]),
            badge("CoinsBooster", -100, "UI/BoosterCoins"),
            badge("ShooterBooster", 100, "UI/BoosterShooter"),
            rect("Settings", (1, 1), (1, 1), (-80, -80), (112, 112), components=[
                image("UI/Gear", raycast=True), {"$type": "Engine.Button", "targetGraphic": ref(
                    "Body/Slide/Settings", "Engine.Image")}]),
        ]),
    ])
    bottom = rect("Bottom", (0, 0), (1, 0), (0, 0), (0, 260), pivot=(0.5, 0), children=[
        rect("Slide", (0, 0), (1, 1), (0, 0), (0, 0), components=slide("Bottom/Slide", (0, -320)), children=[
            rect("Ammo", (0.5, 0), (0.5, 0), (0, 150), (250, 90), components=[image("UI/Panel", kind="Sliced")],
                 children=[rect("Icon", (0, 0.5), (0, 0.5), (44, 0), (44, 66), components=[image("UI/Ammo")]),
                           rect("Text", (0, 0), (1, 1), (30, 0), (-70, 0), components=[text("0", 54)])]),
        ]),
    ])
    level = {"$type": "Game.UILevel", "durationShow": 0.3, "durationHide": 0.25,
             "tweens": [ref("Body/Slide", "Game.ShowHideTweens"), ref("Bottom/Slide", "Game.ShowHideTweens")],
             "body": ref("Body", "Engine.RectTransform"), "imageHealth": ref("Body/Slide/HealthBack/HealthFill", "Engine.Image"),
             "textAmmo": ref("Bottom/Slide/Ammo/Text", "Engine.Text"),
             "textCoins": ref("Body/Slide/Coins/Text", "Engine.Text"),
             "textLevel": ref("Body/Slide/Level/Text", "Engine.Text"),
             "textNextLevel": ref("Body/Slide/NextLevel/Text", "Engine.Text"),
             "backNextLevel": ref("Body/Slide/NextGlow", "Engine.Image"),
             "progressBarRadius": 70.5, "settingsButton": ref("Body/Slide/Settings", "Engine.Button"),
             "bannerContent": ref("Body", "Engine.RectTransform")}
    for field, name in (("x2Coins", "CoinsBooster"), ("x2Booster", "ShooterBooster")):
        base = "Body/Slide/" + name
        level[field] = {"horizontalContol": ref(base + "/Main", "LegacyUI.GUIControl"),
                        "verticalContol": ref(base + "/Second", "LegacyUI.GUIControl"),
                        "progressBarImage": ref(base + "/Main/Ring", "Engine.Image"),
                        "progressBarHeadImage": ref(base + "/Main/Ring/Head", "Engine.RectTransform")}
    write("Game/GUI/PanelArena", template("PanelArena", components=[
        {"$type": "Engine.Canvas", "renderMode": "ScreenSpaceOverlay", "sortingOrder": 10},
        {"$type": "Engine.CanvasScaler", "uiScaleMode": "ScaleWithScreenSize", "referenceResolution": [1080, 1920],
         "matchWidthOrHeight": 0.5},
        {"$type": "Engine.GraphicRaycaster"}, level], children=[body, bottom]))


def main():
    make_effects()
    make_shells()
    make_currency()
    for name in FIGURES:
        figure(name)
    for name in BOSSES:
        figure(name, boss=True)
    for theme in THEMES:
        background(theme)
    make_skeletons()
    make_arena()
    make_panel()


if __name__ == "__main__":
    main()
