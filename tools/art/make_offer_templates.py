#!/usr/bin/env python3
"""Writes the in-level offers' data (formats in docs/ASSETS.md) over the pictures that make_offer_art.py draws:
the bird and box skeletons with every animation name the bird's component plays, one offer template per
offer type (the bird carrying its own box, the reward, the spawner and the claim effect), the offers' settings
with their weights, the flight, the explosion, the offer dialog with its contents, and the first-shot
tutorial's canvas with its fade and hint. Run it from the repository root. Plain Python."""

import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).parent))
from make_arena_templates import TAP_LAYER, curve, hexc, image, node, particles, rect, ref, slide, template, text, write  # noqa: E402,E501

ART = "Game/Art/Offers/"
OFFERS = "Game/Game/Offers/"
BOX_DROP = 1.5  # the box hangs this far below the bird: the claim effect's explosion plays there
UNBOXING = 1.0  # seconds: longer than the explosion's delay and its burst, and than every reward's burst

# name: offer type, reward component, settings class, box colour, icon, weight, negative weights, value
OFFER_KINDS = {
    "FreeCoins": ("FreeCoins", "Game.IngameOfferFreeGoldReward", "Game.IngameOfferReactiveSettings", "red",
                  "IconCoin", 3.0, [1.5, 0.75], 0),
    "DoubleCoins": ("X2CoinBonus", "Game.IngameOfferGoldBusterReward", "Game.IngameOfferGoldBusterSettings", "gold",
                    "IconX2", 2.0, [1.0, 0.5], 0.5),
    "VideoCoins": ("CoinBonus", "Game.IngameOfferGoldReward", "Game.IngameOfferReactiveSettings", "green",
                   "IconCoins", 2.0, [1.0, 0.5], 0),
    "Gems": ("GemsBonus", "Game.IngameOfferGemReward", "Game.IngameOfferGemSettings", "violet", "IconGem", 1.5,
             [0.75, 0.4], 5),
    "Speed": ("SpeedBonus", "Game.IngameOfferDamageBusterReward", "Game.IngameOfferSpeedBusterSettings", "blue",
              "IconBolt", 2.0, [1.0, 0.5], 0),
}
BOX_COLOURS = {"red": "Red", "gold": "Gold", "green": "Green", "violet": "Violet", "blue": "Blue"}


def at(name, w, h, x=0.0, y=0.0, rotation=0.0):
    a = {"sprite": ART + name, "x": x, "y": y, "width": w, "height": h}
    if rotation:
        a["rotation"] = rotation
    return a


def keys(kind, *values):
    """Timeline keys: rotate (time, angle), translate or scale (time, x, y), color (time, [r, g, b, a])."""
    if kind == "rotate":
        return [{"time": t, "angle": a} for t, a in values]
    if kind == "color":
        return [{"time": t, "color": c} for t, c in values]
    return [{"time": t, "x": x, "y": y} for t, x, y in values]


# ---------------------------------------------------------------------------------------------- skeletons

def flap(period, times=1, wide=1.0):
    ks = []
    for i in range(times):
        t0 = i * period
        ks += [(t0, 25 * wide), (t0 + period / 2, -38 * wide)]
    ks.append((times * period, 25 * wide))
    return keys("rotate", *ks)


def bird_animation(face, duration, wing, extra=None):
    bones = {"root": {"scale": face}, "wing": {"rotate": wing}}
    if extra:
        for bone, timelines in extra.items():
            bones.setdefault(bone, {}).update(timelines)
    return {"duration": duration, "bones": bones}


def make_bird():
    right, left = keys("scale", (0, 1, 1)), keys("scale", (0, -1, 1))
    bob = {"body": {"translate": keys("translate", (0, 0, 0), (0.25, 0, 0.05), (0.5, 0, 0))},
           "tail": {"rotate": keys("rotate", (0, 0), (0.25, 8), (0.5, 0))}}
    jump = {"body": {"translate": keys("translate", (0, 0, 0), (0.3, 0, 0.16), (0.6, 0, 0.04), (1.0, 0, 0))},
            "tail": {"rotate": keys("rotate", (0, 0), (0.3, 16), (1.0, 0))},
            "crest": {"rotate": keys("rotate", (0, 0), (0.3, -14), (0.6, 6), (1.0, 0))}}
    turn = lambda a, b: keys("scale", (0, a, 1), (0.14, 0.1 * (1 if b > 0 else -1), 1.08), (0.3, b, 1))
    data = {
        "$type": "Sdk.SkeletonData",
        "bones": [{"name": "root"}, {"name": "body", "parent": "root"},
                  {"name": "tail", "parent": "body", "x": -0.42, "y": 0.02},
                  {"name": "feet", "parent": "body", "y": -0.4},
                  {"name": "crest", "parent": "body", "x": 0.14, "y": 0.36},
                  {"name": "eye", "parent": "body", "x": 0.25, "y": 0.15},
                  {"name": "beak", "parent": "body", "x": 0.4, "y": 0.07},
                  {"name": "wing", "parent": "body", "x": 0.06, "y": 0.02}],
        "slots": [{"name": "tail", "bone": "tail", "attachment": "tail"},
                  {"name": "crest", "bone": "crest", "attachment": "crest"},
                  {"name": "feet", "bone": "feet", "attachment": "feet"},
                  {"name": "body", "bone": "body", "attachment": "body"},
                  {"name": "eye", "bone": "eye", "attachment": "eye"},
                  {"name": "eyelid", "bone": "eye"},
                  {"name": "beak", "bone": "beak", "attachment": "beak"},
                  {"name": "wing", "bone": "wing", "attachment": "wing"}],
        "skins": {"default": {
            "tail": {"tail": at("BirdTail", 0.5, 0.45, -0.18)},
            "crest": {"crest": at("BirdCrest", 0.35, 0.35, 0, 0.12)},
            "feet": {"feet": at("BirdFeet", 0.5, 0.28, 0, -0.1)},
            "body": {"body": at("BirdBody", 1.2, 1.05)},
            "eye": {"eye": at("BirdEye", 0.24, 0.24)},
            "eyelid": {"eyelid": at("BirdEyelid", 0.25, 0.25)},
            "beak": {"beak": at("BirdBeak", 0.4, 0.3, 0.16)},
            "wing": {"wing": at("BirdWing", 0.7, 0.48, -0.22, -0.04)}}},
        "mix": {"default": 0.08},
        "animations": {
            "fly": bird_animation(right, 0.5, flap(0.5), bob),
            "fly_right": bird_animation(left, 0.5, flap(0.5), bob),
            "turn_left": bird_animation(turn(-1, 1), 0.3, flap(0.3)),
            "turn_right": bird_animation(turn(1, -1), 0.3, flap(0.3)),
            "unboxing": bird_animation(right, UNBOXING, flap(UNBOXING / 5, 5, 1.2), jump),
            "unboxing_right": bird_animation(left, UNBOXING, flap(UNBOXING / 5, 5, 1.2), jump),
            "blinking": {"duration": 0.16, "slots": {"eyelid": {"attachment": [
                {"time": 0, "name": "eyelid"}, {"time": 0.16, "name": ""}]}}},
        },
    }
    write("Skeletons/Offers/Bird", data)


def make_box():
    clear = lambda t, c=(1, 1, 1): (t, [c[0], c[1], c[2], 0])
    opaque = lambda t: (t, [1, 1, 1, 1])
    unboxing = {
        "duration": UNBOXING,
        "bones": {
            "body": {"scale": keys("scale", (0, 1, 1), (0.12, 1.14, 0.86), (0.26, 0.9, 1.12), (0.34, 1.16, 1.16),
                                   (0.7, 0.2, 0.2), (UNBOXING, 0.2, 0.2))},
            "lid": {"translate": keys("translate", (0, 0, 0), (0.26, 0, 0.04), (0.6, 0.3, 1.0)),
                    "rotate": keys("rotate", (0, 0), (0.26, 0), (0.6, -38))},
            "icon": {"translate": keys("translate", (0, 0, 0), (0.3, 0, 0), (0.75, 0, 0.9)),
                     "scale": keys("scale", (0, 1, 1), (0.3, 1, 1), (0.75, 1.7, 1.7))},
        },
        "slots": {
            "strings": {"color": keys("color", opaque(0), clear(0.3))},
            "lid": {"color": keys("color", opaque(0), opaque(0.35), clear(0.62))},
            "bow": {"color": keys("color", opaque(0), opaque(0.35), clear(0.62))},
            "body": {"color": keys("color", opaque(0), opaque(0.36), clear(0.7))},
            "icon": {"color": keys("color", opaque(0), opaque(0.6), clear(0.95))},
        },
    }
    skins = {"default": {"strings": {"strings": at("Strings", 0.65, 0.75, 0, -0.375)}}}
    for skin, colour in BOX_COLOURS.items():
        skins[skin] = {
            "body": {"body": at("Box" + colour, 0.9, 0.75)},
            "lid": {"lid": at("Lid" + colour, 1.0, 0.32)},
            "bow": {"bow": at("Bow" + colour, 0.65, 0.4, 0, 0.08)},
        }
    sizes = {"IconX2": (0.56, 0.48), "IconCoins": (0.6, 0.48)}
    for name, (_, _, _, skin, icon, *_rest) in OFFER_KINDS.items():
        skins[skin]["icon"] = {"icon": at(icon, *sizes.get(icon, (0.48, 0.48)))}
    data = {
        "$type": "Sdk.SkeletonData",
        # The swing bone sits at the bird's feet: the box swings from there.
        "bones": [{"name": "root"}, {"name": "swing", "parent": "root", "y": BOX_DROP - 0.42},
                  {"name": "body", "parent": "swing", "y": -(BOX_DROP - 0.42)},
                  {"name": "lid", "parent": "body", "y": 0.36},
                  {"name": "icon", "parent": "body", "y": -0.04}],
        "slots": [{"name": "strings", "bone": "swing", "attachment": "strings"},
                  {"name": "body", "bone": "body", "attachment": "body"},
                  {"name": "icon", "bone": "icon", "attachment": "icon"},
                  {"name": "lid", "bone": "lid", "attachment": "lid"},
                  {"name": "bow", "bone": "lid", "attachment": "bow"}],
        "skins": skins,
        "mix": {"default": 0.08},
        "animations": {
            "fly": {"duration": 1.4, "bones": {"swing": {"rotate": keys(
                "rotate", (0, 0), (0.35, 5), (0.7, 0), (1.05, -5), (1.4, 0))}}},
            "unboxing": unboxing,
            "unboxing_right": unboxing,
        },
    }
    write("Skeletons/Offers/Box", data)


# ---------------------------------------------------------------------------------------------- offers

def make_explosion():
    gold, cream = hexc("#F6C445"), hexc("#FFF1B8")
    system = particles(0.5, (0.35, 0.7), (3, 7), (0.14, 0.3), gold, cream, count=36, gravity=0.7, radius=0.35,
                       sprite_path="Effects/Star", order=45)
    confetti = particles(0.5, (0.5, 0.9), (2, 5), (0.1, 0.2), hexc("#E94B3C"), hexc("#5AA9F2"), count=24,
                         gravity=1.0, radius=0.3, sprite_path="Effects/Piece", order=44)
    write(OFFERS + "_Common/Explosion", template("Explosion", components=[
        {"$type": "Game.ParticleEffect", "effect": ref(".", "Engine.ParticleSystem")}, system],
        children=[node("Confetti", components=[confetti])]))


def offer_template(name, kind):
    offer_type, reward_class, _, skin, *_rest = OFFER_KINDS[name]
    reward = {"$type": reward_class, "explodeVFX": ref("Explode", "Game.IngameOfferExplodeVFX")}
    spawner = None
    if reward_class == "Game.IngameOfferFreeGoldReward":
        reward.update({"rewardDelay": 0.3, "claimedOfferSound": "Sounds/Offers/Claimed", "spawnedCoinsCount": 12,
                       "coinsSpawner": ref("Spawner", "Game.IngameCurrencySpawner")})
        spawner = "Coin"
    elif reward_class == "Game.IngameOfferGoldReward":
        reward.update({"rewardDelay": 0.3, "spawnedCoinsCount": 25,
                       "coinsSpawner": ref("Spawner", "Game.IngameCurrencySpawner")})
        spawner = "Coin"
    elif reward_class == "Game.IngameOfferGemReward":
        reward.update({"rewardDelay": 0.3, "spawnedGemsCount": 10,
                       "gemsSpawner": ref("Spawner", "Game.IngameCurrencySpawner")})
        spawner = "Gem"
    children = [
        node("Content", components=[
            {"$type": "Game.IngameOfferBirdAnimation", "birdSkeletonAnimation": ref("Content/Bird", "Sdk.SkeletonAnimation"),
             "boxSkeletonAnimation": ref("Content/Box", "Sdk.SkeletonAnimation")}], children=[
            node("Box", position=(0, -BOX_DROP, 0), components=[
                {"$type": "Sdk.SkeletonAnimation", "skeletonData": "Skeletons/Offers/Box", "initialSkinName": skin},
                {"$type": "Sdk.SkeletonRenderer", "sortingLayerName": "Foreground", "sortingOrder": 30}]),
            node("Bird", components=[
                {"$type": "Sdk.SkeletonAnimation", "skeletonData": "Skeletons/Offers/Bird"},
                {"$type": "Sdk.SkeletonRenderer", "sortingLayerName": "Foreground", "sortingOrder": 31}]),
        ]),
        node("Explode", components=[
            {"$type": "Game.IngameOfferExplodeVFX", "explodeVFX": OFFERS + "_Common/Explosion",
             "ingameOfferAnimation": ref("Content", "Game.IngameOfferBirdAnimation")}]),
    ]
    if spawner:
        children.append(node("Spawner", position=(0, -BOX_DROP, 0), components=[
            {"$type": "Game.IngameCurrencySpawner", "ingameCurrencyTemplate": "Game/Game/IngameCurrency/" + spawner,
             "minSpawnAngle": 70, "maxSpawnAngle": -70, "spawnImpulse": 7,
             "spawnRect": {"x": -0.3, "y": -0.25, "width": 0.6, "height": 0.5}}]))
    write(OFFERS + name + "/Offer", template("Offer" + name, layer=TAP_LAYER, components=[
        {"$type": "Game.IngameOffer", "offerReward": ref(".", reward_class),
         "animationComponent": ref(".", "Game.IngameOfferFlyAnimation"),
         "offerCollider": ref(".", "Engine.BoxCollider2D"), "isAnimatedDestoy": True},
        {"$type": "Game.InteractionReporter", "interactionHandler": ref(".", "Game.IngameOffer")},
        # Presses only: the layer collides with nothing. The box and the bird are both the target.
        {"$type": "Engine.BoxCollider2D", "isTrigger": True, "offset": [0, -0.65], "size": [1.8, 2.6]},
        {"$type": "Game.IngameOfferFlyAnimation", "contentAnimation": ref("Content", "Game.IngameOfferBirdAnimation")},
        reward], children=children))


def make_offers():
    make_explosion()
    paths = []
    for name, (offer_type, _, settings_class, _, _, weight, negative, value) in OFFER_KINDS.items():
        offer_template(name, offer_type)
        write(OFFERS + name + "/Reward", {"$type": "Game.IngameOfferRewardSettings", "value": value,
                                          "offerType": offer_type})
        write(OFFERS + name + "/Settings", {"$type": settings_class, "ingameOffer": OFFERS + name + "/Offer",
                                            "rewardSettings": OFFERS + name + "/Reward", "weight": weight,
                                            "negativeWeights": negative})
        paths.append(OFFERS + name + "/Settings")
    # The legs swing around the middle of the sky between the display's top bar and the figure; the entry and
    # the exit dip in from outside the view.
    write(OFFERS + "_Common/FlyAnimation", {
        "$type": "Game.IngameOfferFlyAnimationSettings", "moveSpeed": 2.4, "amplitude": 0.7,
        "upperWayCurve": curve((-0.4, -0.6, 1.5), (0, 0, 2.2), (0.5, 1, 0), (1, 0, -2.2), (1.4, -0.6, -1.5)),
        "downWayCurve": curve((-0.4, 0.6, -1.5), (0, 0, -2.2), (0.5, -1, 0), (1, 0, 2.2), (1.4, 0.6, 1.5)),
        "flyingCenterY": 5.7, "leftFlyingBorderPositionX": -4.0, "rightFlyingBorderPositionX": 4.0,
        "leftBorderPositionX": -8.6, "rightBorderPositionX": 8.6})
    # The timings are left to the A/B record (unlock level 3, 2 s, 15 s, 50 s and 90 s by default).
    write(OFFERS + "_Common/IngameOffersSettings", {
        "$type": "Game.IngameOffersSettings", "ingameOffers": paths,
        "animationSettings": OFFERS + "_Common/FlyAnimation", "levelForUnlockOffers": None,
        "delayBeforeSpawn": None, "lifetime": None, "positiveCooldown": None, "negativeCooldown": None})
    write(OFFERS + "_Common/IngameOffersController", template("IngameOffersController", components=[
        {"$type": "Game.IngameOffersController", "offersSettings": OFFERS + "_Common/IngameOffersSettings"}]))


# ---------------------------------------------------------------------------------------------- the dialog

INK = [0.169, 0.141, 0.22, 1]


def localised(key, style="None"):
    return {"$type": "Modules.General.TextLocalizator", "key": key, "style": style}


def stretch(name, components=(), children=(), inset=0):
    return rect(name, (0, 0), (1, 1), (0, 0), (-2 * inset, -2 * inset), components=components, children=children)


def content(name, picture, key, size=(430, 340)):
    write("Game/GUI/Offers/Contents/" + name, template(name, components=[
        {"$type": "Engine.RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
        {"$type": "Game.UIOfferContentDialog"}], children=[
        rect("Picture", (0.5, 1), (0.5, 1), (0, -200), size, components=[image("Offers/UI/" + picture)]),
        rect("Description", (0, 0), (1, 0), (0, 70), (-40, 110), components=[
            dict(text("", 46, INK), horizontalOverflow="Wrap"), localised(key)]),
    ]))


def button_part(name, icon=None, key=None, icon_size=(80, 80)):
    """One entry's part of the get button: a currency icon and the value, or a word."""
    children = []
    if icon:
        children.append(rect("Icon", (0.5, 0.5), (0.5, 0.5), (-10, 0), icon_size, components=[image(icon)]))
        children.append(rect("Value", (0.5, 0.5), (0.5, 0.5), (120, 0), (200, 100), components=[
            text("+0", 64, (1, 1, 1, 1), "MiddleLeft")]))
    if key:
        children.append(rect("Word", (0.5, 0.5), (0.5, 0.5), (60, 0), (360, 100), components=[
            text("", 60, (1, 1, 1, 1)), localised(key, "ToUpper")]))
    return rect(name, (0, 0), (1, 1), (0, 0), (0, 0), children=children, active=False)


def make_dialog():
    content("DoubleCoins", "DoubleCoins", "offer.x2coins.desc", (340, 340))
    content("VideoCoins", "CoinPile", "offer.coins.desc")
    content("Gems", "GemPile", "offer.gems.desc")
    content("Speed", "Speed", "offer.speed.desc", (340, 340))
    window = "Window"
    parts = [
        ("DoubleCoins", button_part("DoubleCoins", key="offer.button.activate"), False),
        ("VideoCoins", button_part("VideoCoins", icon="Currency/Coin"), True),
        ("Gems", button_part("Gems", icon="Offers/UI/Gem"), True),
        ("Speed", button_part("Speed", key="offer.button.activate"), False),
    ]
    get_path = window + "/Get"
    entries = []
    for name, part, has_value in parts:
        entry = {"contentRewardSettings": OFFERS + name + "/Reward",
                 "contentTemplate": "Game/GUI/Offers/Contents/" + name,
                 "buttonContent": ref(get_path + "/" + name),
                 "rewardText": ref(get_path + "/" + name + "/Value", "Engine.Text") if has_value else None}
        entries.append(entry)
    get = rect("Get", (0.5, 0), (0.5, 0), (0, 150), (640, 170), components=[
        image("Offers/UI/ButtonGreen", kind="Sliced", raycast=True),
        {"$type": "Engine.Button", "targetGraphic": ref(get_path, "Engine.Image")},
        {"$type": "Game.ButtonEffect"}], children=[
        rect("Film", (0, 0.5), (0, 0.5), (90, 4), (96, 72), components=[image("Offers/UI/Film")]),
        *[p for _, p, _ in parts]])
    close_path = window + "/Close"
    body = rect(window, (0.5, 0.5), (0.5, 0.5), (0, -20), (900, 1180), components=slide(window, (0, -1500)),
                children=[
                    stretch("Panel", components=[image("Offers/UI/Panel", kind="Sliced")]),
                    rect("Well", (0.5, 1), (0.5, 1), (0, -480), (780, 600), components=[
                        image("Offers/UI/Well", kind="Sliced")]),
                    rect("Rays", (0.5, 1), (0.5, 1), (0, -400), (680, 680), components=[image("Offers/UI/Rays")]),
                    rect("ContentRoot", (0.5, 1), (0.5, 1), (0, -500), (760, 640)),
                    rect("Header", (0.5, 1), (0.5, 1), (0, 0), (720, 140), components=[
                        image("Offers/UI/Header", kind="Sliced")], children=[
                        stretch("Title", components=[text("", 66), localised("offer.dialog.title", "ToUpper")])]),
                    rect("Close", (1, 1), (1, 1), (-30, -30), (128, 128), components=[
                        image("Offers/UI/Close", raycast=True),
                        {"$type": "Engine.Button", "targetGraphic": ref(close_path, "Engine.Image")},
                        {"$type": "Game.ButtonEffect"}]),
                    get,
                ])
    dialog = {"$type": "Game.UIOfferDialog", "durationShow": 0.3, "durationHide": 0.25,
              "tweens": [ref(window, "Game.ShowHideTweens")],
              "tweenColor": ref("Backdrop", "Game.TweenImageColor"),
              "contentRoot": ref(window + "/ContentRoot", "Engine.RectTransform"), "contentsByType": entries,
              "buttonGet": ref(get_path, "Engine.Button"), "buttonClose": ref(close_path, "Engine.Button")}
    root = template("OfferDialog", active=False, components=[
        {"$type": "Engine.Canvas", "renderMode": "ScreenSpaceOverlay", "sortingOrder": 30},
        {"$type": "Engine.CanvasScaler", "uiScaleMode": "ScaleWithScreenSize", "referenceResolution": [1080, 1920],
         "matchWidthOrHeight": 0.5},
        {"$type": "Engine.GraphicRaycaster"}, dialog,
        # While the dialog is up the offers neither age nor take presses.
        {"$type": "Game.IngameOffersBlocker", "blockingType": "All"}], children=[
        stretch("Backdrop", components=[
            image(None, (0, 0, 0, 0), raycast=True),
            {"$type": "Game.TweenImageColor", "Begin": [0, 0, 0, 0], "End": [0.05, 0.03, 0.1, 0.66], "Duration": 0.3}]),
        body])
    write("Game/GUI/Offers/OfferDialog", root)


# ---------------------------------------------------------------------------------------------- the tutorial

def make_tutorial():
    hint = rect("Hint", (0.5, 0.4), (0.5, 0.4), (0, 0), (600, 600), active=False, children=[
        rect("Words", (0.5, 0.5), (0.5, 0.5), (0, 230), (900, 120), components=[
            text("", 72), localised("tutorial.tap", "ToUpper")]),
        rect("Ring", (0.5, 0.5), (0.5, 0.5), (0, 30), (200, 200), components=[image("Offers/UI/TapRing")]),
        rect("Hand", (0.5, 0.5), (0.5, 0.5), (14, 20), (150, 194), pivot=(0.36, 0.92), components=[
            image("Offers/UI/Hand")]),
    ])
    write("Game/Game/Tutorial/TutorialManager", template("TutorialManager", components=[
        {"$type": "Engine.Canvas", "renderMode": "ScreenSpaceOverlay", "sortingOrder": 20},
        {"$type": "Engine.CanvasScaler", "uiScaleMode": "ScaleWithScreenSize", "referenceResolution": [1080, 1920],
         "matchWidthOrHeight": 0.5},
        {"$type": "Game.TutorialManager", "fadeImage": ref("Fade"), "tapImage": ref("Hint"),
         "shootTutorialDelay": 1.0}],
        children=[
            # Not a press target: the press that ends the tutorial goes through to the tap zone.
            rect("Fade", (0, 0), (1, 1), (0, 0), (0, 0), active=False, components=[
                image(None, (0, 0, 0, 0)),
                {"$type": "Game.TweenImageColor", "Begin": [0, 0, 0, 0], "End": [0.05, 0.03, 0.1, 0.5],
                 "Duration": 0.3}]),
            hint]))


def main():
    make_bird()
    make_box()
    make_offers()
    make_dialog()
    make_tutorial()


if __name__ == "__main__":
    main()
