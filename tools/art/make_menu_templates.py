#!/usr/bin/env python3
"""Writes the main menu's templates (formats in docs/ASSETS.md) over the pictures of make_menu_art.py and
make_shell_art.py: the menu between two levels (the balances and the shop button, the weapon and skin tabs
with their scrolling lists, the three skill tabs of the bottom bar, the play button, the tutorial hands) and
the character-unlock dialog. The menu is a 1080 x 1920 canvas over the arena, which stays visible between
the two bars. Run it from the repository root after make_shell_templates.py. Plain Python."""

import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).parent))
from make_arena_templates import image, rect, ref, slide, write  # noqa: E402
from make_shell_templates import (FILL, WHITE, backdrop, button, canvas_root, finish, hexc, label,  # noqa: E402
                                  ribbon)

MENU = "Menu/"
GREEN_TEXT = hexc("#52E900")
MUTED = hexc("#7A6F8C")
ROW = [0.42, 0.36, 0.62, 1]
ROW_LOCKED = [0.30, 0.27, 0.42, 0.85]


def look(path, normal="Shell/ButtonGreen", disabled=MENU + "ButtonGrey"):
    """The enabled and disabled looks of the button at `path` (its own image)."""
    return {"$type": "Game.MultiImageButton", "multiImage": [
        {"Image": ref(path, "Engine.Image"), "Normal": "Game/Art/" + normal, "NormalColor": WHITE,
         "Disabled": "Game/Art/" + disabled, "DisabledColor": WHITE}]}


def price_button(name, anchor, position, size, path, icon="Currency/Coin", caption="0", caption_size=50,
                 sprite="Shell/ButtonGreen", children=()):
    b = button(name, anchor, position, size, sprite, caption, icon=icon, caption_size=caption_size,
               children=children)
    b["components"].append(look(path, sprite))
    return b


def hand(name, position, anchor=(0.5, 0.5)):
    """A tutorial's pointing hand, hidden until its tutorial shows it."""
    return rect(name, anchor, anchor, position, (170, 170), active=False,
                components=[image("Shell/Hand", preserveAspect=True)])


def text(path):
    return ref(path, "Engine.Text")


# ---------------------------------------------------------------------------------------------- weapon rows

def gun_row(base):
    """The ViewGun row template (kept inactive in the panel; the list copies it once per weapon)."""
    p = base + "/"
    stat = lambda name, y, icon, value: rect(name, (0, 0.5), (0, 0.5), (0, y), (220, 70), children=[
        rect("Icon", (0, 0.5), (0, 0.5), (30, 0), (56, 56), components=[image(icon, preserveAspect=True)]),
        rect("Text", (0, 0), (1, 1), (40, 0), (-70, 0), components=label(value, 46, WHITE, "MiddleLeft"))])
    buy_frame = rect("Buy", (0, 0), (1, 1), (0, 0), (0, 0), children=[
        rect("Stats", (0, 0.5), (0, 0.5), (360, 0), (10, 10), children=[
            stat("Ammo", 40, "UI/Ammo", "0"), stat("Damage", -40, MENU + "IconDamage", "0")]),
        price_button("BuyButton", (1, 0.5), (-170, 0), (300, 150), p + "Buy/BuyButton", caption_size=52,
                     children=[hand("Hand", (90, -90))]),
    ])
    upgrade_frame = rect("Upgrade", (0, 0), (1, 1), (0, 0), (0, 0), children=[
        rect("Ammo", (1, 0.5), (1, 0.5), (-480, 0), (280, 230), children=[
            stat("Stat", 70, "UI/Ammo", "0"),
            price_button("Button", (0.5, 0.5), (0, -40), (270, 120), p + "Upgrade/Ammo/Button", caption_size=44,
                         children=[rect("Plus", (0, 1), (0, 1), (10, -10), (56, 56),
                                        components=[image(MENU + "Plus", preserveAspect=True)]),
                                   hand("Hand", (80, -80))]),
        ]),
        rect("Damage", (1, 0.5), (1, 0.5), (-170, 0), (280, 230), children=[
            stat("Stat", 70, MENU + "IconDamage", "0"),
            price_button("Button", (0.5, 0.5), (0, -40), (270, 120), p + "Upgrade/Damage/Button", caption_size=44,
                         children=[rect("Plus", (0, 1), (0, 1), (10, -10), (56, 56),
                                        components=[image(MENU + "Plus", preserveAspect=True)])]),
        ]),
    ])
    row = rect("ViewGun", (0, 1), (1, 1), (0, 0), (0, 280), pivot=(0.5, 1), active=False, components=[
        image("Shell/Slot", ROW, kind="Sliced"),
        {"$type": "Game.ViewGun",
         "gunImage": ref(p + "Gun/Picture", "Engine.Image"), "maskImage": ref(p + "Gun/Shadow", "Engine.Image"),
         "gunButton": ref(p + "Gun", "Engine.Button"),
         "selectImage": ref(p + "Chosen", "Engine.Image"), "selectSmallImage": ref(p + "Gun/Check", "Engine.Image"),
         "shooterIconImage": ref(p + "Gun/Portrait", "Engine.Image"),
         "selectShadowImage": ref(p + "Helper", "Engine.Image"),
         "selectShadowSmallImage": ref(p + "Gun/HelperMark", "Engine.Image"),
         "buyFrame": ref(p + "Buy"), "buyButton": ref(p + "Buy/BuyButton", "Engine.Button"),
         "buyText": text(p + "Buy/BuyButton/Text"), "buyAmmoText": text(p + "Buy/Stats/Ammo/Text"),
         "buyDamageText": text(p + "Buy/Stats/Damage/Text"), "buyTutorial": ref(p + "Buy/BuyButton/Hand"),
         "upgradeFrame": ref(p + "Upgrade"), "currentAmmoText": text(p + "Upgrade/Ammo/Stat/Text"),
         "upgradeAmmoButton": ref(p + "Upgrade/Ammo/Button", "Engine.Button"),
         "upgradePriceAmmoText": text(p + "Upgrade/Ammo/Button/Text"),
         "currentDamageText": text(p + "Upgrade/Damage/Stat/Text"),
         "upgradeDamageButton": ref(p + "Upgrade/Damage/Button", "Engine.Button"),
         "upgradePriceDamageText": text(p + "Upgrade/Damage/Button/Text"),
         "upgradeTutorial": ref(p + "Upgrade/Ammo/Button/Hand"),
         "unlockEffectAnchor": ref(p + "Gun", "Engine.Transform"),
         "upgradeClip": "Sounds/UI/Upgrade", "buyClip": "Sounds/UI/Buy", "miniBankClip": "Sounds/UI/MiniBank"}],
        children=[
            rect("Chosen", (0, 0), (1, 1), (0, 0), (-6, -6), components=[
                image("Shell/Slot", hexc("#F6C445", 0.55), kind="Sliced")]),
            rect("Helper", (0, 0), (1, 1), (0, 0), (-6, -6), components=[
                image("Shell/Slot", hexc("#9B5CF6", 0.35), kind="Sliced")]),
            rect("Gun", (0, 0.5), (0, 0.5), (170, 0), (300, 250), components=[
                image("Shell/Pixel", [1, 1, 1, 0], raycast=True),
                {"$type": "Engine.Button", "targetGraphic": ref(p + "Gun/Picture", "Engine.Image")}], children=[
                rect("Shadow", (0.5, 0.5), (0.5, 0.5), (8, -8), (256, 256), components=[
                    image(None, [0.1, 0.05, 0.2, 0.35])]),
                rect("Picture", (0.5, 0.5), (0.5, 0.5), (0, 0), (256, 256), components=[image(None)]),
                rect("Portrait", (0, 1), (0, 1), (46, -46), (84, 84), components=[image(None, preserveAspect=True)]),
                rect("Check", (1, 1), (1, 1), (-30, -30), (60, 60), components=[
                    image("Shell/ButtonGreen", kind="Sliced")]),
                rect("HelperMark", (1, 1), (1, 1), (-30, -30), (48, 48), components=[
                    image("Shell/ButtonPurple", kind="Sliced")]),
            ]),
            buy_frame, upgrade_frame,
        ])
    return row


def skin_row(base):
    """The ViewSkin row template: picture, name, passive skill and level, and its buy, upgrade or choose button."""
    p = base + "/"
    gem_button = lambda name, sprite: price_button(name, (1, 0.5), (-170, -30), (300, 140), p + name,
                                                   icon="Currency/Gem", caption_size=50, sprite=sprite)
    choose = button("Choose", (1, 0.5), (-170, -30), (300, 140), "Shell/ButtonBlue", "Choose", key="menu.skin.choose",
                    caption_size=48)
    row = rect("ViewSkin", (0, 1), (1, 1), (0, 0), (0, 300), pivot=(0.5, 1), active=False, components=[
        image("Shell/Slot", ROW, kind="Sliced"),
        {"$type": "Game.ViewSkin", "skinImage": ref(p + "Picture/Image", "Engine.Image"),
         "skinName": text(p + "Name"), "skinDesc": text(p + "Desc"), "select": ref(p + "Chosen", "Engine.Image"),
         "skinButton": ref(p + "Picture", "Engine.Button"), "skinLvl": text(p + "Level"),
         "grayscaleColor": [0.25, 0.22, 0.32, 1], "chooseButton": ref(p + "Choose", "Engine.Button"),
         "buyButton": ref(p + "Buy", "Engine.Button"), "buyText": text(p + "Buy/Text"),
         "upgradeButton": ref(p + "Upgrade", "Engine.Button"), "upgradePrice": text(p + "Upgrade/Text"),
         "buyEffectAnchor": ref(p + "Picture", "Engine.Transform"), "buyTutorialHand": ref(p + "Upgrade/Hand"),
         "upgradeClip": "Sounds/UI/Upgrade", "buyClip": "Sounds/UI/Unlock", "buyClipDelay": 0.2,
         "unactiveClip": "Sounds/UI/Refused"}], children=[
        rect("Chosen", (0, 0), (1, 1), (0, 0), (-6, -6), components=[
            image("Shell/Slot", hexc("#F6C445", 0.55), kind="Sliced")]),
        rect("Picture", (0, 0.5), (0, 0.5), (160, 0), (260, 270), components=[
            image("Shell/Pixel", [1, 1, 1, 0], raycast=True),
            {"$type": "Engine.Button", "targetGraphic": ref(p + "Picture/Image", "Engine.Image")}], children=[
            rect("Image", (0.5, 0.5), (0.5, 0.5), (0, 0), (256, 256), components=[image(None)])]),
        rect("Name", (0, 1), (0, 1), (470, -50), (340, 70), components=label("Hero", 54, WHITE, "MiddleLeft")),
        rect("Level", (1, 1), (1, 1), (-170, -50), (300, 70), components=label("lvl 1", 46, WHITE, "MiddleCenter")),
        rect("Desc", (0, 0.5), (0, 0.5), (470, -30), (300, 160), components=label("", 38, WHITE, "MiddleLeft",
                                                                                 bold=False, wrap=True)),
        gem_button("Buy", "Shell/ButtonPurple"),
        price_button("Upgrade", (1, 0.5), (-170, -30), (300, 140), p + "Upgrade", icon="Currency/Gem",
                     caption_size=50, sprite="Shell/ButtonPurple", children=[hand("Hand", (90, -80))]),
        choose,
    ])
    return row


def prestige_panel(base):
    p = base + "/"
    view = lambda name, active, kids: rect(name, *FILL, (0, 0), (0, 0), active=active, children=kids)
    return rect("Prestige", (0, 1), (1, 1), (0, 0), (0, 300), pivot=(0.5, 1), components=[
        image("Shell/Slot", [0.55, 0.36, 0.85, 1], kind="Sliced"),
        {"$type": "Game.PrestigePanel", "available": ref(p + "Available"), "unAvailable": ref(p + "Locked"),
         "lockDescription": text(p + "Locked/Desc"), "unlockDescription": text(p + "Available/Desc"),
         "gemsText": text(p + "Gems/Text"), "lvlText": text(p + "Available/Level"),
         "prestigeButton": ref(p + "Available/Go", "Engine.Button"), "effectAnchor": ref(p + "Crown", "Engine.Transform"),
         "lockToMove": ref(p + "Locked/Lock", "Engine.Transform"), "lockMoveDuration": 0.6, "lockMoveDelay": 0.4,
         "endLockScale": [1.6, 1.6, 1], "soundUnlock": "Sounds/UI/Unlock", "delaySoundUnlock": 0.3,
         "magnitudeShake": 0.12, "curveShake": {"keys": [{"time": 0, "value": 1, "inTangent": 0, "outTangent": -1},
                                                        {"time": 1, "value": 0, "inTangent": -1, "outTangent": 0}]}}],
        children=[
        rect("Crown", (0, 0.5), (0, 0.5), (130, 20), (170, 170), components=[image(MENU + "IconPrestige", preserveAspect=True)]),
        rect("Gems", (0, 0), (0, 0), (130, 50), (220, 70), children=[
            rect("Icon", (0, 0.5), (0, 0.5), (30, 0), (56, 56), components=[image("Currency/Gem", preserveAspect=True)]),
            rect("Text", *FILL, (30, 0), (-60, 0), components=label("+ 0", 44, WHITE))]),
        view("Locked", True, [
            rect("Desc", (0, 0), (1, 1), (120, 0), (-300, -40), components=label("", 42, WHITE, "MiddleLeft",
                                                                                bold=False, wrap=True)),
            rect("Lock", (1, 0.5), (1, 0.5), (-110, 0), (130, 130), components=[image(MENU + "Lock", preserveAspect=True)])]),
        view("Available", False, [
            rect("Level", (1, 1), (1, 1), (-170, -46), (300, 70), components=label("LVL 1", 48, WHITE)),
            rect("Desc", (0, 0), (1, 1), (120, 0), (-380, -40), components=label("", 40, WHITE, "MiddleLeft",
                                                                                bold=False, wrap=True)),
            button("Go", (1, 0.5), (-170, -40), (300, 130), "Shell/ButtonOrange", "Prestige", key="menu.prestige.go",
                   caption_size=46)]),
    ])


def lock_row(name, caption_key, caption):
    return rect(name, (0, 1), (1, 1), (0, 0), (0, 200), pivot=(0.5, 1), active=False, components=[
        image("Shell/Slot", ROW_LOCKED, kind="Sliced")], children=[
        rect("Lock", (0, 0.5), (0, 0.5), (170, 0), (130, 130), components=[image(MENU + "Lock", preserveAspect=True)]),
        rect("Text", (0, 0), (1, 1), (120, 0), (-300, 0), components=label(caption, 50, MUTED, key=caption_key))])


def separator():
    return rect("Separator", (0, 1), (1, 1), (0, 0), (0, 14), pivot=(0.5, 1), active=False)


def separator_shown():
    s = separator()
    s["active"] = True
    return s


def scroll_list(name, base, panel_component, rows, header=()):
    """A panel of the top bar: a masked vertical list whose content the panel fills from its row templates."""
    p = base + "/" + name
    return rect(name, (0, 0), (1, 1), (0, 0), (-40, -20), components=[
        image("Shell/Bar", kind="Sliced", raycast=True), {"$type": "Engine.Mask", "showMaskGraphic": True},
        {"$type": "Engine.ScrollRect", "content": ref(p + "/Content", "Engine.RectTransform"),
         "viewport": ref(p, "Engine.RectTransform"), "horizontal": False, "vertical": True,
         "movementType": "Clamped", "inertia": True, "decelerationRate": 0.135},
        panel_component(p)], children=[
        rect("Content", (0, 1), (1, 1), (0, 0), (0, 0), pivot=(0.5, 1), components=[
            {"$type": "Engine.VerticalLayoutGroup", "padding": {"left": 18, "right": 18, "top": 18, "bottom": 18},
             "childAlignment": "UpperCenter", "childControlWidth": True, "childControlHeight": False,
             "childForceExpandWidth": True, "childForceExpandHeight": False},
            {"$type": "Engine.ContentSizeFitter", "verticalFit": "PreferredSize"}], children=list(header)),
        rect("Templates", (0, 1), (1, 1), (0, 0), (0, 0), pivot=(0.5, 1), active=False, children=rows),
    ])


# ---------------------------------------------------------------------------------------------- skill tabs

def skill_panel(name, kind, prefix, key, fallback, icon, base, extra=None):
    p = base + "/" + name
    fields = {"$type": kind, "buttonClickVibrationType": "LightImpact",
              "desc" + prefix: ref(p + "/Desc", "Modules.General.TextLocalizator"),
              "button" + prefix: ref(p + "/Upgrade", "Engine.Button"), "price" + prefix: text(p + "/Upgrade/Text")}
    if extra:
        fields.update(extra(p))
    return rect(name, (0, 1), (1, 1), (0, 0), (-40, 200), pivot=(0.5, 1), active=False, components=[
        image("Shell/Bar", kind="Sliced"), fields], children=[
        rect("Icon", (0, 0.5), (0, 0.5), (100, 0), (130, 130), components=[image(icon, preserveAspect=True)]),
        rect("Desc", (0, 0), (1, 1), (-60, 0), (-480, -20), components=label(fallback, 46, WHITE, "MiddleLeft", key=key,
                                                                            wrap=True)),
        price_button("Upgrade", (1, 0.5), (-190, 0), (320, 150), p + "/Upgrade", caption_size=52,
                     children=[hand("Hand", (100, -90))] if extra else ()),
    ])


def skill_tab(name, x, icon, extra=()):
    b = rect(name, (0.5, 0), (0.5, 0), (x, 110), (320, 140), components=[
        image(MENU + "Tab", kind="Sliced", raycast=True), {"$type": "Engine.Button", "targetGraphic": ref("", "Engine.Image")},
        {"$type": "Game.ButtonEffect"}], children=[
        rect("Icon", (0.5, 0.5), (0.5, 0.5), (0, 6), (100, 100), components=[image(icon, preserveAspect=True)]),
        rect("Alert", (1, 1), (1, 1), (-16, -12), (64, 64), active=False, components=[image(MENU + "Alert")]),
        *extra])
    return b


def tab_look(path):
    return look(path, MENU + "Tab", MENU + "TabChosen")


# ---------------------------------------------------------------------------------------------- the menu

def make_menu():
    balance = lambda name, x, icon, extra=(), comps=(): rect(name, (0.5, 1), (0.5, 1), (x, -90), (380, 110), components=[
        image("UI/Panel", kind="Sliced")], children=[
        rect("Icon", (0, 0.5), (0, 0.5), (56, 0), (86, 86), components=[image(icon, preserveAspect=True)]),
        rect("Text", *FILL, (44, 2), (-100, 0), components=label("0", 58, WHITE) + list(comps)), *extra])
    slide_top = "Top/Slide"
    tabs_top = slide_top + "/TabButtons"
    lists = slide_top + "/Lists"
    shop = rect("Shop", (1, 0.5), (1, 0.5), (-10, 0), (96, 96), components=[
        image(MENU + "Plus", raycast=True), {"$type": "Engine.Button", "targetGraphic": ref("", "Engine.Image")},
        {"$type": "Game.ButtonEffect"}])
    top_tab = lambda name, x, key, fallback, extra=(): rect(name, (0.5, 1), (0.5, 1), (x, -215), (420, 120), components=[
        image(MENU + "Tab", kind="Sliced", raycast=True), {"$type": "Engine.Button", "targetGraphic": ref("", "Engine.Image")},
        {"$type": "Game.ButtonEffect"}, tab_look(tabs_top + "/" + name)], children=[
        rect("Text", *FILL, (0, 6), (0, 0), components=label(fallback, 52, WHITE, key=key)),
        rect("Alert", (1, 1), (1, 1), (-14, -10), (64, 64), active=False, components=[image(MENU + "Alert")]),
        *extra])
    weapons = scroll_list("Weapons", lists, lambda p: {
        "$type": "Game.WeaponPanel", "contentAnchor": ref(p + "/Content", "Engine.RectTransform"),
        "templateViewGun": ref(p + "/Templates/ViewGun", "Game.ViewGun"),
        "templateLockGun": ref(p + "/Templates/Locked"), "separator": ref(p + "/Templates/Separator"),
        "lockGunCount": 1}, [gun_row(lists + "/Weapons/Templates/ViewGun"),
                             lock_row("Locked", "menu.weapons.soon", "More weapons soon"), separator()])
    skins = scroll_list("Skins", lists, lambda p: {
        "$type": "Game.SkinsPanel", "prestigePanel": ref(p + "/Content/Prestige", "Game.PrestigePanel"),
        "contentAnchor": ref(p + "/Content", "Engine.RectTransform"),
        "templateView": ref(p + "/Templates/ViewSkin", "Game.ViewSkin"),
        "templateLock": ref(p + "/Templates/Locked"), "separator": ref(p + "/Templates/Separator"), "lockCount": 1},
        [skin_row(lists + "/Skins/Templates/ViewSkin"), lock_row("Locked", "menu.skins.soon", "More characters soon"),
         separator()], header=[prestige_panel(lists + "/Skins/Content/Prestige"), separator_shown()])
    skins["active"] = False
    top = rect("Top", (0, 0.5), (1, 1), (0, 0), (0, 0), pivot=(0.5, 1), components=[
        {"$type": "Game.Tabs", "defaultTapAfterShow": -1, "buttonClickVibrationType": "Selection", "tabs": [
            {"Button": ref(tabs_top + "/Weapons", "Engine.Button"), "Panel": ref(lists + "/Weapons", "Game.WeaponPanel"),
             "Alert": ref(tabs_top + "/Weapons/Alert", "Engine.RectTransform")},
            {"Button": ref(tabs_top + "/Skins", "Engine.Button"), "Panel": ref(lists + "/Skins", "Game.SkinsPanel"),
             "Alert": ref(tabs_top + "/Skins/Alert", "Engine.RectTransform")}]}], children=[
        rect("Slide", *FILL, (0, 0), (0, 0), components=slide(slide_top, (0, 1100)), children=[
            balance("Coins", -220, "Currency/Coin", extra=[shop]),
            balance("Gems", 220, "Currency/Gem", comps=[{"$type": "Game.TextCounterEffect",
                                                        "text": text(slide_top + "/Gems/Text"), "duration": 1.0}]),
            rect("TabButtons", (0, 1), (1, 1), (0, 0), (0, 0), pivot=(0.5, 1), children=[
                top_tab("Weapons", -220, "menu.tab.weapons", "Weapons"),
                top_tab("Skins", 220, "menu.tab.skins", "Characters", [hand("PrestigeHand", (90, -90))])]),
            rect("Lists", (0, 0), (1, 1), (0, 0), (0, -290), pivot=(0.5, 0), children=[weapons, skins]),
        ])])

    slide_bottom = "Bottom/Slide"
    panels = slide_bottom + "/Panels"
    skill_tabs = slide_bottom + "/TabButtons"
    bonus_extra = lambda p: {"tutorialHand": ref(p + "/Upgrade/Hand")}
    bottom = rect("Bottom", (0, 0), (1, 0), (0, 0), (0, 420), pivot=(0.5, 0), components=[
        {"$type": "Game.Tabs", "defaultTapAfterShow": -1, "buttonClickVibrationType": "Selection", "tabs": [
            {"Button": ref(skill_tabs + "/" + n, "Engine.Button"), "Panel": ref(panels + "/" + n, "Game." + n + "Panel"
                                                                               if n != "Offline" else "Game.OfflinerewardPanel"),
             "Alert": ref(skill_tabs + "/" + n + "/Alert", "Engine.RectTransform")}
            for n in ("Speed", "BonusCoins", "Offline")]}], children=[
        rect("Slide", *FILL, (0, 0), (0, 0), components=slide(slide_bottom, (0, -520)), children=[
            rect("Panels", (0, 1), (1, 1), (0, -10), (0, 200), pivot=(0.5, 1), children=[
                skill_panel("Speed", "Game.SpeedPanel", "Speed", "menu.skill.speed", "Speed +{0}%", MENU + "IconSpeed",
                            panels),
                skill_panel("BonusCoins", "Game.BonusCoinsPanel", "BonusCoins", "menu.skill.bonuscoins",
                            "Level coins +{0}%", MENU + "IconBonusCoins", panels, bonus_extra),
                skill_panel("Offline", "Game.OfflinerewardPanel", "OfflineReward", "menu.skill.offline",
                            "Offline income +{0}%", MENU + "IconOffline", panels),
            ]),
            rect("TabButtons", (0, 0), (1, 0), (0, 0), (0, 0), pivot=(0.5, 0), children=[
                skill_tab("Speed", -340, MENU + "IconSpeed"), skill_tab("BonusCoins", 0, MENU + "IconBonusCoins",
                                                                    [hand("CoinsHand", (90, -80))]),
                skill_tab("Offline", 340, MENU + "IconOffline")]),
        ])])
    for t in bottom["children"][0]["children"][1]["children"]:
        t["components"].append(tab_look(skill_tabs + "/" + t["name"]))

    play = rect("Center", (0.5, 0), (0.5, 0), (0, 560), (560, 190), children=[
        rect("Slide", *FILL, (0, 0), (0, 0), components=slide("Center/Slide", (0, -1200)), children=[
            button("Play", (0.5, 0.5), (0, 0), (560, 190), "Shell/ButtonGreen", "Play", key="menu.play", caption_size=84),
        ])])
    hint = rect("TapToStart", (0, 0), (1, 0), (0, 760), (0, 100), pivot=(0.5, 0), active=False,
                components=label("Tap Play to start", 54, WHITE, key="menu.taptostart"))
    write("Game/GUI/MenuPlayer", finish(canvas_root("MenuPlayer", 20, [
        {"$type": "Game.UIPlayerMenu", "durationShow": 0.3, "durationHide": 0.22,
         "tweens": [ref("Center/Slide", "Game.ShowHideTweens"), ref(slide_top, "Game.ShowHideTweens"),
                    ref(slide_bottom, "Game.ShowHideTweens")],
         "tweenColor": ref("Backdrop", "Game.TweenImageColor"), "topPanel": ref("Top", "Game.Tabs"),
         "bottomPanel": ref("Bottom", "Game.Tabs"), "tapToStart": ref("TapToStart", "Engine.RectTransform"),
         "tapToStartShowDelay": 3.0, "buttonClose": ref("Center/Slide/Play", "Engine.Button"),
         "textCoins": text(slide_top + "/Coins/Text"),
         "textGems": ref(slide_top + "/Gems/Text", "Game.TextCounterEffect"),
         "buttonMiniBank": ref(slide_top + "/Coins/Shop", "Engine.Button"),
         "weaponPanel": ref(lists + "/Weapons", "Game.WeaponPanel"),
         "coinsTutorial": {"Button": ref(skill_tabs + "/BonusCoins", "Engine.Button"),
                           "Hand": ref(skill_tabs + "/BonusCoins/CoinsHand", "Engine.RectTransform"),
                           "Panel": ref(panels + "/BonusCoins", "Game.BonusCoinsPanel")},
         "prestigeTutorial": {"Button": ref(tabs_top + "/Skins", "Engine.Button"),
                              "Hand": ref(tabs_top + "/Skins/PrestigeHand", "Engine.RectTransform"),
                              "Panel": ref(lists + "/Skins", "Game.SkinsPanel")},
         "bannerContent": ref("Top", "Engine.RectTransform")}],
        [backdrop(end=[0.06, 0.04, 0.12, 0.25], blocks=False), top, bottom, play, hint], active=False)))


# ---------------------------------------------------------------------------------------------- coin shop

def make_shop():
    def slot(i, y, picture, video):
        p = "Panel/Slot%d" % i
        kids = [
            rect("Picture", (0, 0.5), (0, 0.5), (110, 0), (170, 170), components=[image(MENU + picture, preserveAspect=True)]),
            rect("Coins", (0, 0.5), (0, 0.5), (340, 22), (260, 90), components=label("0", 64, hexc("#C98A1B"), "MiddleLeft")),
            rect("Bonus", (0, 0.5), (0, 0.5), (340, -42), (300, 60), components=label(
                "+{0} free", 40, hexc("#5BC85B"), "MiddleLeft", key="shop.bonus")),
        ]
        buy_kids = [rect("Price", *FILL, (0, 4), (-30, 0), components=label("$0.99", 50, WHITE))]
        if video:
            buy_kids.append(rect("Video", *FILL, (0, 4), (-40, -40), components=[
                image("Shell/IconFilm", preserveAspect=True)]))
        kids.append(rect("Buy", (1, 0.5), (1, 0.5), (-170, 0), (280, 140), components=[
            image("Shell/ButtonPurple" if video else "Shell/ButtonGreen", kind="Sliced", raycast=True),
            {"$type": "Engine.Button", "targetGraphic": ref(p + "/Buy", "Engine.Image")},
            {"$type": "Game.ButtonEffect"}], children=buy_kids))
        node = rect("Slot%d" % i, (0.5, 1), (0.5, 1), (0, y), (860, 220), components=[
            image("Shell/Slot", kind="Sliced")], children=kids)
        fields = {"coins": ref(p + "/Coins", "Engine.Text"),
                  "freeCoins": ref(p + "/Bonus", "Modules.General.TextLocalizator"),
                  "price": ref(p + "/Buy/Price", "Engine.Text"), "buttonBuy": ref(p + "/Buy", "Engine.Button")}
        if video:
            fields["videoImage"] = ref(p + "/Buy/Video", "Engine.Image")
        return node, fields

    made = [slot(0, -250, "CoinsSmall", True), slot(1, -490, "CoinsMedium", False),
            slot(2, -730, "CoinsLarge", False)]
    panel = rect("Panel", (0.5, 0.5), (0.5, 0.5), (0, 0), (960, 900), components=[
        image("Shell/Panel", kind="Sliced", raycast=True),
        {"$type": "LegacyUI.TweenScale", "beginScale": [0, 0, 1], "endScale": [1, 1, 1], "duration": 0.3,
         "method": "EaseInOut"}], children=[
        ribbon("shop.title", "Coin shop", 640),
        button("Close", (1, 1), (-20, -20), (120, 120), "Shell/Close"),
        *[n for n, _ in made]])
    write("Game/GUI/DialogShop", finish(canvas_root("DialogShop", 70, [
        {"$type": "Game.UIMiniBank", "tweenScale": ref("Panel", "LegacyUI.TweenScale"),
         "tweenColor": ref("Backdrop", "Game.TweenImageColor"), "closeButton": ref("Panel/Close", "Engine.Button"),
         "slots": [f for _, f in made]}], [backdrop(), panel], active=False)))


# ---------------------------------------------------------------------------------------------- unlock dialog

def make_unlock():
    def skeleton(name, data):
        return rect(name, (0.5, 0.5), (0.5, 0.5), (0, -40), (600, 700), components=[
            {"$type": "Sdk.SkeletonAnimation", "skeletonData": data, "animationName": "idle", "loop": True},
            {"$type": "Sdk.SkeletonGraphic", "raycastTarget": False, "referenceScale": 4.0}])
    stage = rect("Stage", (0.5, 0.5), (0.5, 0.5), (0, 0), (900, 1000), children=[
        rect("Glow", (0.5, 0.5), (0.5, 0.5), (0, 60), (900, 900), components=[
            image("UI/Glow", [1, 0.86, 0.45, 0.9], preserveAspect=True)]),
        skeleton("Legs", "Skeletons/Shooter/HeroLegs"), skeleton("Body", "Skeletons/Shooter/HeroBody")])
    title = ribbon("menu.unlock.title", "New character!", 720)
    title["components"][0]["anchoredPosition"] = [0, -330]
    write("Game/GUI/DialogCharacterUnlock", finish(canvas_root("DialogCharacterUnlock", 75, [
        {"$type": "Game.UICharacterUnlock", "tweenColor": ref("Backdrop", "Game.TweenImageColor"),
         "closeButton": ref("Close", "Engine.Button"), "timeForSkipAvailable": 1.2, "appearAnim": "appear",
         "idleAnim": "idle", "disappearAnim": "disappear", "body": ref("Stage/Body", "Sdk.SkeletonAnimation"),
         "legs": ref("Stage/Legs", "Sdk.SkeletonAnimation"), "scaleDuration": 0.4, "sound": "Sounds/UI/Celebration",
         "delaySound": 0.1}], [
        backdrop(end=[0.06, 0.04, 0.12, 0.8]), stage, title,
        button("Close", (0.5, 0), (0, 260), (520, 170), "Shell/ButtonGreen", "Great!", key="menu.unlock.close",
               caption_size=66, active=False),
    ], active=False)))


def main():
    make_menu()
    make_shop()
    make_unlock()


if __name__ == "__main__":
    main()
