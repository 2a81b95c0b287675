#!/usr/bin/env python3
"""Writes the figures' face skeletons and emotions, the obstacle groups the level tables name, the effects of
obstacle hits, tears and puffs, and the announcer panel with its "completed" skeleton (formats in
docs/ASSETS.md), over the pictures that make_effects_art.py and make_arena_art.py draw.

make_arena_templates.py calls figure_emotions() for every figure it writes, so run that script after this one
changes (both from the repository root): this one writes the skeletons, groups, effects and panel, that one
the figures. Plain Python."""

import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).parent))
import make_arena_templates as arena  # noqa: E402
from make_arena_templates import (curve, gradient, hexc, image, node, particles, rect, ref, template,  # noqa: E402
                                  write)

ART = "Game/Art/"
FACE_UNITS = 1.8  # the figures' pictures: 360 pixels at 200 a unit

# The figure that balances a ball on its head (its face drops it when it fails).
BALL_FIGURE = "Lemon"
# Bosses animate their face only, and break with their hit face.
HEAD_ONLY = set(arena.BOSSES)


# ---------------------------------------------------------------------------------------------- skeletons

def keys(kind, *frames):
    """Bone keys: rotate frames (time, angle), translate and scale frames (time, x, y)."""
    if kind == "rotate":
        return [{"time": t, "angle": a} for t, a in frames]
    return [{"time": t, "x": x, "y": y} for t, x, y in frames]


def faces(*frames):
    return {"face": {"attachment": [{"time": t, "name": n} for t, n in frames]}}


def figure_skeleton(name):
    boss = name.startswith("Boss")
    base = name.replace("Boss", "")
    expression = "Figures/Faces/" + ("Boss" if boss else "")
    head_only = name in HEAD_ONLY

    def attachment(picture):
        return {"sprite": ART + picture, "width": FACE_UNITS, "height": FACE_UNITS}

    face_skin = {"face": attachment("Figures/%sFace" % name)}
    for kind in ("Hit", "Ouch", "Blink", "Sad", "Scared"):
        face_skin[kind.lower()] = attachment(expression + kind)
    bones = [{"name": "root"}, {"name": "body", "parent": "root"}, {"name": "face", "parent": "body"}]
    slots = [{"name": "face", "bone": "face", "attachment": "face"}]
    skin = {"face": face_skin}
    if not head_only:
        slots.insert(0, {"name": "body", "bone": "body", "attachment": "body"})
        skin["body"] = {"body": attachment("Figures/" + base if not boss else "Figures/" + name)}

    def hit_frames(extra):
        # During a hit the still body shows under the animated face: the skeleton draws no body of its own.
        slots_keys = dict(extra)
        if not head_only:
            slots_keys["body"] = {"attachment": [{"time": 0}]}
        return slots_keys

    breathe = {"scale": keys("scale", (0, 1, 1), (0.8, 1.025, 0.975), (1.6, 1, 1))}
    animations = {
        "appear": {"duration": 1.6, "bones": {
            "body": breathe,
            "face": {"translate": keys("translate", (0, 0, 0), (0.8, 0, 0.03), (1.6, 0, 0))}},
            "slots": faces((0, "face"), (1.1, "blink"), (1.22, "face"))},
        "hit_start": {"duration": 0.25, "bones": {
            "face": {"scale": keys("scale", (0, 1, 1), (0.08, 1.16, 0.88), (0.25, 1.04, 0.98)),
                     "translate": keys("translate", (0, 0, 0), (0.08, 0, -0.05), (0.25, 0, 0))}},
            "slots": hit_frames(faces((0, "hit")))},
        "hit_finish": {"duration": 0.4, "bones": {
            "face": {"rotate": keys("rotate", (0, 0), (0.1, 6), (0.2, -5), (0.3, 2), (0.4, 0))}},
            "slots": hit_frames(faces((0, "ouch"), (0.3, "face")))},
        "idle": {"duration": 2.4, "bones": {
            "body": {"scale": keys("scale", (0, 1, 1), (1.2, 1.02, 0.98), (2.4, 1, 1))},
            "face": {"translate": keys("translate", (0, 0, 0), (0.5, -0.05, 0.01), (1.1, -0.05, 0.01),
                                       (1.5, 0.05, 0.01), (2.0, 0.05, 0.01), (2.4, 0, 0))}},
            "slots": faces((0, "face"), (1.8, "blink"), (1.92, "face"))},
        "fail": {"duration": 1.3, "bones": {
            "body": {"scale": keys("scale", (0, 1, 1), (0.25, 1.08, 0.9), (1.3, 1.05, 0.93))},
            "face": {"translate": keys("translate", (0, 0, 0), (0.25, 0, -0.12), (1.3, 0, -0.1)),
                     "rotate": keys("rotate", (0, 0), (0.5, -4), (0.9, 4), (1.3, 0))}},
            "slots": faces((0, "sad")),
            "events": [{"time": 0.05, "name": "puff"}, {"time": 0.3, "name": "tears"},
                       {"time": 0.8, "name": "tears"}]},
        "escape": {"duration": 1.0, "bones": {
            "body": {"rotate": keys("rotate", (0, 0), (0.08, 7), (0.16, -7), (0.24, 5), (0.32, -5), (0.4, 0)),
                     "scale": keys("scale", (0, 1, 1), (0.2, 0.94, 1.08), (1.0, 0.97, 1.04))}},
            "slots": faces((0, "scared"))},
    }
    if head_only:
        for animation in animations.values():
            animation["bones"].pop("body", None)
    write("Skeletons/Figures/" + name, {
        "$type": "Sdk.SkeletonData", "bones": bones, "slots": slots, "skins": {"default": skin},
        "events": {"tears": {}, "puff": {}}, "mix": {"default": 0.06}, "animations": animations})


def figure_emotions(name, boss):
    """The emotions component of a figure and the children its face needs under "Visual"."""
    head_only = name in HEAD_ONLY
    still_body = "Visual/Face" if head_only else "Visual/Body"
    emotions = {
        "$type": "Game.BriselEmotions" if name == BALL_FIGURE else "Game.TumbletEmotions",
        "tumbletBody": ref(still_body), "tumbletHead": ref("Visual/Face"),
        "tumbletSkeleton": ref("Visual/Skeleton", "Sdk.SkeletonAnimation"),
        "APPEAR": "appear", "IDLE": "idle", "FAIL": "fail", "ESCAPE": "escape",
        "HIT_EMOTION_START": "hit_start", "HIT_EMOTION_FINISH": "" if name == BALL_FIGURE else "hit_finish",
        "isOnlyHeadAnimated": head_only, "needIdleAnimation": True, "idleAnimationDelay": 2.5,
        "effects": [
            {"Name": "tears", "Transform": ref("Visual/TearLeft"), "ParticleEffect": "Game/Game/Effects/Tears"},
            {"Name": "tears", "Transform": ref("Visual/TearRight"), "ParticleEffect": "Game/Game/Effects/Tears"},
            {"Name": "puff", "Transform": ref("Visual/Feet"), "ParticleEffect": "Game/Game/Effects/FailPuff"}],
    }
    children = [
        node("Skeleton", active=False, components=[
            {"$type": "Sdk.SkeletonAnimation", "skeletonData": "Skeletons/Figures/" + name},
            {"$type": "Sdk.SkeletonRenderer", "sortingLayerName": "Default", "sortingOrder": 13}]),
        node("TearLeft", position=(-0.3, 0.0, 0)),
        node("TearRight", position=(0.3, 0.0, 0)),
        node("Feet", position=(0, -0.7, 0)),
    ]
    if name == BALL_FIGURE:
        children.append(node("Ball", position=(0.05, 0.98, 0), components=[arena.sprite("Figures/Ball", order=11)]))
        emotions["ball"] = ref("Visual/Ball")
    return emotions, children


# ---------------------------------------------------------------------------------------------- effects

def make_effects():
    write("Game/Game/Effects/ObstacleHit", template("ObstacleHit", components=[
        {"$type": "Game.ObstacleEffect", "effect": ref(".", "Engine.ParticleSystem"),
         "partsEffect": ref("Parts", "Engine.ParticleSystem"),
         "hitCurve": curve((0, 3, 14), (0.5, 10, 14), (1, 18, 14))},
        particles(0.5, (0.12, 0.25), (2, 5), (0.1, 0.2), [1, 1, 1, 1], hexc("#FFF1B8"), count=6)],
        children=[node("Parts", components=[particles(
            0.9, (0.45, 0.8), (2.5, 6), (0.12, 0.24), hexc("#E8D5B5"), hexc("#9C7A5B"), count=30, gravity=1.3,
            radius=0.2, sprite_path="Effects/Chip", order=41)])]))
    write("Game/Game/Effects/Tears", template("Tears", components=[
        {"$type": "Game.ParticleEffect", "effect": ref(".", "Engine.ParticleSystem")},
        particles(0.7, (0.4, 0.6), (1.0, 2.2), (0.1, 0.16), hexc("#7FD3FF"), hexc("#BFEAFF"), count=4, gravity=0.9,
                  radius=0.05, sprite_path="Effects/Tear", order=14)]))
    write("Game/Game/Effects/FailPuff", template("FailPuff", components=[
        {"$type": "Game.ParticleEffect", "effect": ref(".", "Engine.ParticleSystem")},
        particles(0.6, (0.3, 0.5), (0.8, 1.8), (0.3, 0.55), [1, 1, 1, 0.7], [0.85, 0.85, 0.9, 0.5], count=8,
                  radius=0.4, sprite_path="Effects/Puff", order=8)]))
    # Played by the obstacle groups as they appear (AutoplayEffect): a puff of sparkles where each one grows.
    write("Game/Game/Effects/ObstaclePuff", template("ObstaclePuff", components=[
        particles(0.6, (0.3, 0.55), (1.0, 2.4), (0.14, 0.3), [1, 1, 1, 0.9], hexc("#FFE29A"), count=12, radius=0.5,
                  sprite_path="Effects/Star", order=42)]))


# ---------------------------------------------------------------------------------------------- obstacles

OBSTACLE_BASE = {
    "appearCurve": curve((0, 0, 0, 3), (0.7, 1.12, 0, 0), (1, 1, 0, 0)), "appearDuration": 0.45,
    "hitClip": "Sounds/Obstacles/Hit", "hitClipCooldown": 0.08,
    "obstacleEffect": "Game/Game/Effects/ObstacleHit",
}
PULSE = {"$type": "LegacyUI.TweenScale", "beginScale": [1.1, 0.86, 1], "endScale": [1, 1, 1], "duration": 0.16,
         "method": "EaseOut", "ignoreTimeScale": False}


def spawner(spread=50):
    return {"$type": "Game.IngameCurrencySpawner", "ingameCurrencyTemplate": "Game/Game/IngameCurrency/Coin",
            "minSpawnAngle": spread, "maxSpawnAngle": -spread, "spawnImpulse": 6}


def bar(name, picture, width, position, delay, end=None, stop=None, move=2.2, waits=(0.3, 0.3), slower=True,
        masks=4):
    """A bar of the level: still, moving between its place and `end`, or with `stop` seconds of pause per leg."""
    obstacle = {"$type": "Game.ArenaObstacle", **OBSTACLE_BASE, "appearDelay": delay, "width": width,
                "spriteRenderer": ref(name, "Engine.SpriteRenderer"), "boxCollider2D": ref(name, "Engine.BoxCollider2D"),
                "damageMasks": [ref("%s/Mask%d" % (name, i), "Engine.SpriteMask") for i in range(masks)]}
    if end is not None:
        obstacle.update({"canMove": True, "end": ref(name + "End"), "moveDuration": move, "delayStart": waits[0],
                         "delayFinish": waits[1], "isSlowerSpeedShooter": slower})
    if stop is not None:
        obstacle.update({"canStop": True, "stopDuration": stop})
    step = width / masks
    children = [node("Cracks", components=[{
        "$type": "Engine.SpriteRenderer", "sprite": ART + "Obstacles/Cracks", "drawMode": "Tiled",
        "size": [width, 0.64], "maskInteraction": "VisibleInsideMask", "sortingLayerName": "Default",
        "sortingOrder": 16}])]
    children += [node("Mask%d" % i, position=(-width / 2 + step * (i + 0.5), 0, 0), components=[
        {"$type": "Engine.SpriteMask", "$enabled": False, "sprite": ART + "Obstacles/CrackMask"}])
        for i in range(masks)]
    nodes = [node(name, position=position, components=[
        obstacle,
        {"$type": "Engine.SpriteRenderer", "sprite": ART + "Obstacles/" + picture, "drawMode": "Sliced",
         "size": [width, 0.64], "sortingLayerName": "Default", "sortingOrder": 15},
        {"$type": "Engine.BoxCollider2D", "size": [width, 0.64]}, spawner(), dict(PULSE)], children=children),
        node(name + "Puff", position=position, components=[
            {"$type": "Game.AutoplayEffect", "effect": "Game/Game/Effects/ObstaclePuff"}])]
    if end is not None:
        nodes.append(node(name + "End", position=end))
    return nodes


def orbiter(name, angle, radius, speed, delay):
    return node(name, position=(0, 30, 0), scale=(0, 0, 1), components=[
        {"$type": "Game.TumbletObstacle", **OBSTACLE_BASE, "appearDelay": delay, "startPosAngle": angle,
         "circleRadius": radius, "rotateSpeed": speed, "trai": ref(name, "Engine.TrailRenderer"),
         "damageMasks": [ref("%s/Mask%d" % (name, i), "Engine.SpriteMask") for i in range(3)]},
        arena.sprite("Obstacles/Orbiter", order=15),
        {"$type": "Engine.TrailRenderer", "$enabled": False, "time": 0.3, "minVertexDistance": 0.05,
         "widthMultiplier": 0.45, "widthCurve": curve((0, 1), (1, 0)), "sortingLayerName": "Default",
         "sortingOrder": 14,
         "colorGradient": gradient([(0, hexc("#FFFFFF")), (1, hexc("#E1D8FF"))], [(0, 0.55), (1, 0)])},
        spawner(70), dict(PULSE)], children=[
        node("Cracks", components=[{"$type": "Engine.SpriteRenderer", "sprite": ART + "Obstacles/OrbiterCracks",
                                    "maskInteraction": "VisibleInsideMask", "sortingLayerName": "Default",
                                    "sortingOrder": 16}]),
        *[node("Mask%d" % i, position=(0.28 * (i - 1), 0.16 * (1 - abs(i - 1)), 0), scale=(0.8, 0.8, 1),
               components=[{"$type": "Engine.SpriteMask", "$enabled": False, "sprite": ART + "Obstacles/CrackMask"}])
          for i in range(3)]])


def make_obstacles():
    groups = {
        # Moving bars, slowed when in step with the shooter's walk.
        "ArenaBars": bar("BarHigh", "Plank", 2.4, (-3.4, -1.0, 0), 0.2, end=(3.4, -1.0, 0), move=2.3) +
                     bar("BarLow", "Plank", 2.0, (3.6, -3.1, 0), 0.45, end=(-3.6, -3.1, 0), move=2.7, waits=(0.2, 0.2)),
        # Two blocks standing still and a steel bar that stops once per leg.
        "ArenaBlocks": bar("BlockLeft", "Stone", 1.6, (-3.3, -0.6, 0), 0.2, masks=3) +
                       bar("BlockRight", "Stone", 1.6, (3.3, -0.6, 0), 0.3, masks=3) +
                       bar("Stopper", "Steel", 2.0, (-3.4, -3.0, 0), 0.5, end=(3.4, -3.0, 0), stop=0.6, move=2.0),
        # Sweepers that stop and turn, one against the other.
        "ArenaSweepers": bar("SweeperHigh", "Steel", 2.8, (-3.0, -1.5, 0), 0.2, end=(3.0, -1.5, 0), stop=0.5,
                             move=2.4) +
                         bar("SweeperLow", "Steel", 2.8, (3.0, -3.4, 0), 0.4, end=(-3.0, -3.4, 0), stop=0.5, move=2.4),
    }
    for name, children in groups.items():
        write("Game/Game/Levels/Obstacles/" + name, template(name, children=children))
    write("Game/Game/Levels/Obstacles/OrbitPair", template("OrbitPair", children=[
        orbiter("OrbiterA", 0, 1.95, 1.1, 0.9), orbiter("OrbiterB", 180, 1.95, 1.1, 1.1)]))
    write("Game/Game/Levels/Obstacles/OrbitTrio", template("OrbitTrio", children=[
        orbiter("OrbiterA", 0, 2.05, -0.9, 0.9), orbiter("OrbiterB", 120, 2.05, -0.9, 1.05),
        orbiter("OrbiterC", 240, 2.05, -0.9, 1.2)]))


# ---------------------------------------------------------------------------------------------- announcers

def completed_skeleton():
    def pop(start, peak=1.15):
        return keys("scale", (0, 0, 0), (start, 0, 0), (start + 0.16, peak, peak), (start + 0.26, 1, 1),
                    (1.2, 1, 1), (1.45, 0, 0))
    stars = [("starLeft", -3.2, 0.55, 0.3), ("starMiddle", 0, 1.05, 0.4), ("starRight", 3.2, 0.55, 0.5)]
    write("Skeletons/Announcers/Completed", {
        "$type": "Sdk.SkeletonData",
        "bones": [{"name": "root"}, {"name": "ribbon", "parent": "root"}, {"name": "word", "parent": "ribbon", "y": 0.12},
                  *[{"name": n, "parent": "root", "x": x, "y": y} for n, x, y, _ in stars]],
        "slots": [{"name": "ribbon", "bone": "ribbon", "attachment": "ribbon"},
                  {"name": "word", "bone": "word", "attachment": "word"},
                  *[{"name": n, "bone": n, "attachment": "star"} for n, _, _, _ in stars]],
        "skins": {"default": {
            "ribbon": {"ribbon": {"sprite": ART + "Announcers/Ribbon", "width": 7.6, "height": 1.5}},
            "word": {"word": {"sprite": ART + "Announcers/Completed", "width": 6.1, "height": 1.58}},
            **{n: {"star": {"sprite": ART + "Announcers/Star", "width": 0.96, "height": 0.96}} for n, _, _, _ in stars}}},
        "animations": {"complete": {"duration": 1.45, "bones": {
            "ribbon": {"scale": pop(0.0, 1.08)},
            "word": {"scale": pop(0.08, 1.2), "rotate": keys("rotate", (0, -6), (0.3, 3), (0.5, 0))},
            **{n: {"scale": pop(start, 1.4), "rotate": keys("rotate", (0, 0), (start, 0), (start + 0.5, 72))}
               for n, _, _, start in stars}}}}})


def centred(name, x, y, w, h, components=(), children=(), active=True, scale=None):
    n = rect(name, (0.5, 0.5), (0.5, 0.5), (x, y), (w, h), components=components, children=children, active=active)
    if scale:
        n["transform"]["scale"] = list(scale)
    return n


def make_panel():
    hold = curve((0, 0, 0, 0), (0.22, 0.5, 0, 0), (0.78, 0.5, 0, 0), (1, 1, 0, 0))
    hold_late = curve((0, 0, 0, 0), (0.28, 0.5, 0, 0), (0.8, 0.5, 0, 0), (1, 1, 0, 0))
    grow = curve((0, 0, 0, 6), (0.16, 1.12, 0, 0), (0.24, 1, 0, 0), (1, 1, 0, 0))
    appear = curve((0, 0, 0, 3), (0.65, 1.15, 0, 0), (1, 1, 0, 0))
    shrink = curve((0, 0, 0, 0), (1, 1, 2, 0))

    def kind(sprites, lifetime, move, angle, delay=0.0, sound=None, volume=1.0, scale=0.2):
        k = {"Sprites": [ART + "Announcers/" + s for s in sprites], "ApearScaleCurve": appear,
             "DisapearScaleCurve": shrink, "ScaleDuration": scale, "LifeTime": lifetime, "Delay": delay,
             "Angle": angle, "MoveTime": move, "Volume": volume, "DelaySound": 0.0}
        if sound:
            k["Sound"] = sound
        return k

    from make_effects_art import CRIT_WORDS, FINISH_WORDS, HIT_WORDS  # the words drawn
    places = [(-230, 430), (230, 430), (0, 620)]
    announcers = {
        "$type": "Game.UIAnnouncers", "perfectAnnounerTemplate": ref("PopUp"), "perfectAnnouncerParent": ref("PopUps"),
        "hitAnnouncer": kind(["Hit" + w[0] for w in HIT_WORDS], 0.75, 0.35, 9, delay=0.05),
        "hitAnnouncerCooldown": 0.9, "centerPosition": [0, 120, 0], "rightPosition": [250, 0, 0],
        "leftPosition": [-250, 0, 0],
        "critAnnouncer": kind(["Crit" + w[0] for w in CRIT_WORDS], 0.7, 0.3, -8, sound="Sounds/Announcers/Crit",
                              volume=0.8),
        "isAlphaDisapearCritAnnouncer": True, "alphaDisapearCritAnnouncerTime": 0.95,
        "alphaDisapearCritAnnouncerCurve": curve((0, 0), (0.6, 0.1, 0, 2), (1, 1, 2, 0)),
        "leftCritTarget": ref("CritLeft", "Engine.RectTransform"), "rightCritTarget": ref("CritRight", "Engine.RectTransform"),
        "maxRandomCritShiftY": 70,
        "finishAnnouncer": kind(["Finish" + w[0] for w in FINISH_WORDS], 1.0, 0.4, 7, volume=0.9, scale=0.25),
        "finishAnnouncerCooldown": 0.16, "isFinishAnnouncersFromShooter": True,
        "finishAnnouncersStartPositions": [ref("FinishStart%d" % i, "Engine.RectTransform") for i in range(3)],
        "finishAnnouncersEndPositions": [ref("FinishEnd%d" % i, "Engine.RectTransform") for i in range(3)],
        "finishAnnouncersSounds": ["Sounds/Announcers/Finish%d" % (i + 1) for i in range(3)],
        "delayFinishAnnouncersSounds": [0.05, 0.05, 0.05],
        "completedAnnouncer": ref("Completed", "Sdk.SkeletonAnimation"), "COMPLETE": "complete",
        "completeAnnouncerDelay": 0.9,
        "bossImage": ref("Boss", "Engine.Image"), "stageImage": ref("Stage", "Engine.Image"),
        "numImageFirst": ref("Nums/First", "Engine.Image"), "numImageSecond": ref("Nums/Second", "Engine.Image"),
        "numImageThird": ref("Nums/Third", "Engine.Image"),
        "numSprites": [ART + "Announcers/Digit%d" % d for d in range(10)],
        "boss": ref("Boss", "Engine.RectTransform"), "stage": ref("Stage", "Engine.RectTransform"),
        "nums": ref("Nums", "Engine.RectTransform"),
        "isBossScaleAppear": True, "bossAppearDuration": 1.9,
        "bossAppearScaleCurve": curve((0, 0, 0, 8), (0.14, 1.15, 0, 0), (0.22, 1, 0, 0), (0.8, 1, 0, 0), (1, 0, 0, 0)),
        "bossPositionCurve": hold, "bossScaleCurve": grow,
        "soundBoss": "Sounds/Announcers/Boss", "delaySoundBoss": 0.1,
        "stagePositionCurve": hold, "stageScaleCurve": grow, "numPositionCurve": hold_late, "numScaleCurve": grow,
        "tweensDuration": 1.9, "startTweenPosition": -1500, "finishTweenPosition": 1500,
    }
    digits = [centred(n, 0, 0, 186, 266, components=[image("Announcers/Digit0")]) for n in ("First", "Second", "Third")]
    children = [
        rect("PopUps", (0, 0), (1, 1), (0, 0), (0, 0)),
        centred("PopUp", 0, 0, 100, 100, components=[image(None)], active=False),
        centred("Stage", -1500, -40, 508, 206, components=[image("Announcers/Stage")]),
        centred("Nums", 1500, -230, 560, 266, components=[
            {"$type": "Engine.HorizontalLayoutGroup", "spacing": -34, "childAlignment": "MiddleCenter",
             "childControlWidth": False, "childControlHeight": False, "childForceExpandWidth": False,
             "childForceExpandHeight": False}], children=digits),
        centred("Boss", 0, -40, 592, 241, components=[image("Announcers/Boss")], scale=(0, 0, 1)),
        centred("CritLeft", -250, 400, 10, 10), centred("CritRight", 250, 400, 10, 10),
        *[centred("FinishStart%d" % i, 0, -700, 10, 10) for i in range(3)],
        *[centred("FinishEnd%d" % i, x, y, 10, 10) for i, (x, y) in enumerate(places)],
        centred("Completed", 0, -60, 760, 200, active=False, components=[
            {"$type": "Sdk.SkeletonAnimation", "skeletonData": "Skeletons/Announcers/Completed"},
            {"$type": "Sdk.SkeletonGraphic", "raycastTarget": False}]),
    ]
    write("Game/GUI/PanelAnnouncers", template("PanelAnnouncers", components=[
        {"$type": "Engine.Canvas", "renderMode": "ScreenSpaceCamera", "planeDistance": 5, "sortingLayerName": "UI",
         "sortingOrder": 5},
        {"$type": "Engine.CanvasScaler", "uiScaleMode": "ScaleWithScreenSize", "referenceResolution": [1080, 1920],
         "matchWidthOrHeight": 0.5},
        announcers], children=children))


def main():
    for name in arena.FIGURES + arena.BOSSES:
        figure_skeleton(name)
    make_effects()
    make_obstacles()
    completed_skeleton()
    make_panel()


if __name__ == "__main__":
    main()
