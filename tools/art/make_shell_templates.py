#!/usr/bin/env python3
"""Writes the templates of the game's shell (formats in docs/ASSETS.md) over the pictures that
make_shell_art.py and make_arena_art.py draw: the first scene with the game's root, the tutorial's fade and
hint and the one event system; the loader screen; the level result; the settings; the information,
loader, blocker and personal-data panels; the two cloud-progress prompts; the intro
story with its skeleton; and, in the arena resource, the menu scene's controller and the transition's cover.
Screens are 1080 x 1920 canvases (scaled with the screen), dialogs a dimmed backdrop and a cream panel that
slides in from below. Run it from the repository root after make_arena_templates.py. Plain Python."""

import json
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).parent))
from make_arena_templates import (ASSETS, curve, hexc, image, node, rect, ref, slide,  # noqa: E402
                                  template, write)

INK = hexc("#2B2438")
WHITE = [1, 1, 1, 1]
CLEAR_BLACK = [0, 0, 0, 0]
DIM = [0.06, 0.04, 0.12, 0.62]
GOLD = hexc("#F6C445")
FILL = ((0, 0), (1, 1))


def label(value, size, color=WHITE, align="MiddleCenter", bold=True, key=None, wrap=False):
    comps = [{"$type": "Engine.Text", "text": value, "fontSize": size, "fontStyle": "Bold" if bold else "Normal",
              "alignment": align, "color": list(color), "raycastTarget": False,
              "horizontalOverflow": "Wrap" if wrap else "Overflow"}]
    if key:
        comps.append({"$type": "Modules.General.TextLocalizator", "key": key})
    return comps


def canvas_root(name, order, components, children, active=True):
    root = template(name, components=[
        {"$type": "Engine.RectTransform"},
        {"$type": "Engine.Canvas", "renderMode": "ScreenSpaceOverlay", "sortingOrder": order},
        {"$type": "Engine.CanvasScaler", "uiScaleMode": "ScaleWithScreenSize", "referenceResolution": [1080, 1920],
         "matchWidthOrHeight": 0.5},
        {"$type": "Engine.GraphicRaycaster"}, *components], children=children, active=active)
    return root


def backdrop(begin=CLEAR_BLACK, end=DIM, blocks=True):
    return rect("Backdrop", *FILL, (0, 0), (0, 0), components=[
        image("Shell/Pixel", begin, raycast=blocks),
        {"$type": "Game.TweenImageColor", "Begin": list(begin), "End": list(end), "Duration": 0.25}])


def button(name, anchor, position, size, sprite, caption=None, key=None, icon=None, caption_size=54,
           children=(), active=True, text_color=WHITE, text_offset=(0, 4)):
    kids = []
    if icon:
        kids.append(rect("Icon", (0, 0.5), (0, 0.5), (size[1] * 0.55, 4), (size[1] * 0.62, size[1] * 0.62),
                         components=[image(icon, preserveAspect=True)]))
    if caption is not None:
        left = size[1] * 0.9 if icon else 0
        kids.append(rect("Text", (0, 0), (1, 1), (left / 2 + text_offset[0], text_offset[1]), (-left - 24, 0),
                         components=label(caption, caption_size, text_color, key=key)))
    kids.extend(children)
    return rect(name, anchor, anchor, position, size, active=active, components=[
        image(sprite, kind="Sliced", raycast=True),
        {"$type": "Engine.Button", "targetGraphic": ref("", "Engine.Image")},
        {"$type": "Game.ButtonEffect"}], children=kids)


def fix_button_refs(node_, path=""):
    """Points every button's target graphic at its own image (refs are from the template's root)."""
    here = path + ("/" if path else "") + node_["name"] if path is not None else node_["name"]
    for c in node_.get("components", []):
        if c.get("$type") == "Engine.Button" and c.get("targetGraphic", {}).get("ref") == "":
            c["targetGraphic"] = ref(here, "Engine.Image")
    for child in node_.get("children", []):
        fix_button_refs(child, here)


def finish(root):
    for child in root.get("children", []):
        fix_button_refs(child, "")
    return root


def dialog_panel(size, children, offset=(0, -1500), y=0):
    """The sliding cream panel of a dialog (the first pair of slides of its screen)."""
    return rect("Panel", (0.5, 0.5), (0.5, 0.5), (0, y), size,
                components=[image("Shell/Panel", kind="Sliced", raycast=True), *slide("Panel", offset)],
                children=children)


def ribbon(key, fallback, width=620):
    return rect("Ribbon", (0.5, 1), (0.5, 1), (0, 6), (width, 120), components=[image("Shell/Ribbon", kind="Sliced")],
                children=[rect("Text", *FILL, (0, 4), (0, 0), components=label(fallback, 60, key=key))])


# ---------------------------------------------------------------------------------------------- first scene

def make_main():
    tutorial = rect("Tutorial", *FILL, components=[
        {"$type": "Engine.Canvas", "renderMode": "ScreenSpaceOverlay", "sortingOrder": 30},
        {"$type": "Engine.CanvasScaler", "uiScaleMode": "ScaleWithScreenSize", "referenceResolution": [1080, 1920],
         "matchWidthOrHeight": 0.5},
        {"$type": "Game.TutorialManager", "fadeImage": ref("Tutorial/Fade"), "tapImage": ref("Tutorial/TapHint"),
         "shootTutorialDelay": 1.0}], children=[
        rect("Fade", *FILL, components=[
            image("Shell/Pixel", CLEAR_BLACK),
            {"$type": "Game.TweenImageColor", "Begin": CLEAR_BLACK, "End": [0.06, 0.04, 0.12, 0.45], "Duration": 0.3}],
            active=False),
        rect("TapHint", (0.5, 0.5), (0.5, 0.5), (0, -230), (700, 420), active=False, children=[
            rect("Hand", (0.5, 1), (0.5, 1), (40, -150), (210, 210), components=[image("Shell/Hand")]),
            rect("Text", (0, 0), (1, 0), (0, 60), (0, 120), pivot=(0.5, 0),
                 components=label("Tap to shoot!", 78, key="tutorial.tap")),
        ]),
    ])
    write("Game/Game/Main", template("Main", components=[{"$type": "Game.Game"}], children=[
        node("EventSystem", components=[{"$type": "Engine.EventSystem"}]),
        tutorial,
    ]))


def make_loader():
    write("Game/GUI/LoaderScreen", finish(canvas_root("LoaderScreen", 100, [
        {"$type": "Game.LoaderScreen", "loaderImage": ref("Layout/Splash", "Engine.RawImage"),
         "loaderLayoutElement": ref("Layout/Splash", "Engine.LayoutElement"),
         "backImage": ref("Back", "Engine.Image"), "backLayoutElement": ref("Back", "Engine.LayoutElement"),
         "fadeDuration": 0.45, "fadeCurve": curve((0, 0, 0, 0), (1, 1, 2, 0))}], [
        rect("Back", *FILL, components=[image("Shell/Pixel", [0, 0, 0, 1], raycast=True),
                                        {"$type": "Engine.LayoutElement", "ignoreLayout": True}]),
        rect("Layout", *FILL, components=[
            {"$type": "Engine.VerticalLayoutGroup", "childAlignment": "MiddleCenter", "childControlWidth": True,
             "childControlHeight": True, "childForceExpandWidth": False, "childForceExpandHeight": False}],
             children=[rect("Splash", (0.5, 0.5), (0.5, 0.5), (0, 0), (600, 600), components=[
                 {"$type": "Engine.RawImage", "color": WHITE, "raycastTarget": False},
                 {"$type": "Engine.LayoutElement", "preferredWidth": 600, "preferredHeight": 600}])]),
    ])))


# ---------------------------------------------------------------------------------------------- dialogs

def make_info():
    panel = dialog_panel((860, 640), [
        ribbon("ui.dialog.noads.oops", "Oops!"),
        rect("Description", (0, 0), (1, 1), (0, 40), (-120, -300), components=label(
            "Something went wrong.", 50, INK, bold=False, key="ui.dialog.somethingwrong", wrap=True)),
        button("Ok", (0.5, 0), (0, 120), (420, 150), "Shell/ButtonGreen", "OK", key="ui.dialog.ok"),
    ])
    write("Game/GUI/DialogInfo", finish(canvas_root("DialogInfo", 80, [
        {"$type": "Game.UIInfo", "durationShow": 0.3, "durationHide": 0.22,
         "tweens": [ref("Panel", "Game.ShowHideTweens")], "tweenColor": ref("Backdrop", "Game.TweenImageColor"),
         "okButton": ref("Panel/Ok", "Engine.Button"),
         "header": ref("Panel/Ribbon/Text", "Modules.General.TextLocalizator"),
         "description": ref("Panel/Description", "Modules.General.TextLocalizator")}],
        [backdrop(), panel], active=False)))


def make_loader_dialog():
    write("Game/GUI/DialogLoader", finish(canvas_root("DialogLoader", 85, [
        {"$type": "Game.UILoader", "tweenColor": ref("Backdrop", "Game.TweenImageColor"), "loaderDuration": 0.9,
         "loader": ref("Spinner")}], [
        backdrop(end=[0.06, 0.04, 0.12, 0.5]),
        rect("Spinner", (0.5, 0.5), (0.5, 0.5), (0, 0), (200, 200), components=[image("Shell/Spinner")]),
    ], active=False)))


def make_panels():
    write("Game/GUI/DialogUIBlocker", canvas_root("DialogUIBlocker", 35, [{"$type": "Game.UIBlocker"}], [
        rect("Blocker", *FILL, components=[image("Shell/Pixel", CLEAR_BLACK, raycast=True)])], active=False))
    write("Game/GUI/PanelGDPRBack", canvas_root("PanelGDPRBack", 95, [{"$type": "Game.UIGDPRBack"}], [
        rect("Back", *FILL, components=[image("Shell/Pixel", hexc("#1E1B2E"), raycast=True)]),
        rect("Icon", (0.5, 0.5), (0.5, 0.5), (0, 220), (260, 260), components=[image("Shell/IconPrivacy")]),
        rect("Text", (0.5, 0.5), (0.5, 0.5), (0, -80), (880, 300), components=label(
            "Your personal data has been deleted.", 54, key="ui.gdpr.deleted", wrap=True)),
    ], active=False))


def progress_dialog(path, kind, title_key, title, text_key, text, agree_key, agree, disagree_key, disagree):
    body = rect("Body", (0.5, 0.5), (0.5, 0.5), (0, 0), (880, 760), components=[
        image("Shell/Panel", kind="Sliced", raycast=True)], children=[
        ribbon(title_key, title, 700),
        rect("Text", (0, 0), (1, 1), (0, 80), (-120, -380), components=label(text, 48, INK, bold=False, key=text_key,
                                                                            wrap=True)),
        button("Agree", (0.5, 0), (0, 270), (560, 140), "Shell/ButtonGreen", agree, key=agree_key, caption_size=48),
        button("Disagree", (0.5, 0), (0, 110), (560, 120), "Shell/ButtonBlue", disagree, key=disagree_key,
               caption_size=42),
    ])
    write(path, finish(canvas_root(path.split("/")[-1], 75, [
        {"$type": kind, "durationAppear": 0.3, "tweenColor": ref("Backdrop", "Game.TweenImageColor"),
         "agreeButton": ref("Body/Agree", "Engine.Button"), "disagreeButton": ref("Body/Disagree", "Engine.Button"),
         "body": ref("Body")}], [backdrop(), body], active=False)))


def make_progress():
    progress_dialog("Game/GUI/DialogLoadProgress", "Game.UILoadProgress", "ui.cloud.load.title", "Saved progress",
                    "ui.cloud.load.text", "A better saved game was found. Load it?", "ui.cloud.load.agree", "Load",
                    "ui.cloud.load.disagree", "Keep this one")
    progress_dialog("Game/GUI/DialogSaveProgress", "Game.UISaveProgress", "ui.cloud.save.title", "Save progress",
                    "ui.cloud.save.text", "Save this game to the cloud?", "ui.cloud.save.agree", "Save",
                    "ui.cloud.save.disagree", "Stop syncing")


def toggle_row(name, y, icon, key, fallback):
    return button(name, (0.5, 1), (0, y), (720, 128), "Shell/ButtonBlue", fallback, key=key, icon=icon,
                  caption_size=46)


def make_settings():
    panel = dialog_panel((900, 1260), [
        ribbon("ui.settings.title", "Settings"),
        button("Close", (1, 1), (-20, -20), (120, 120), "Shell/Close"),
        toggle_row("Sound", -200, "Shell/IconSound", "ui.settings.soundon", "Sound: on"),
        toggle_row("Music", -350, "Shell/IconMusic", "ui.settings.musicon", "Music: on"),
        toggle_row("Vibration", -500, "Shell/IconVibration", "ui.settings.vibrationon", "Vibration: on"),
        toggle_row("Language", -650, "Shell/IconLanguage", "menu.language", "Language"),
        button("Privacy", (0.5, 0), (-185, 230), (350, 120), "Shell/ButtonOrange", "Privacy", key="ui.settings.privacy",
               icon="Shell/IconPrivacy", caption_size=38),
        button("Terms", (0.5, 0), (185, 230), (350, 120), "Shell/ButtonOrange", "Terms", key="ui.settings.terms",
               icon="Shell/IconTerms", caption_size=38),
        button("Login", (0.5, 0), (0, 80), (500, 110), "Shell/ButtonBlue", "Log in", key="ui.settings.login",
               caption_size=38, active=False),
    ])
    write("Game/GUI/DialogSettings", finish(canvas_root("DialogSettings", 60, [
        {"$type": "Game.UISettings", "durationShow": 0.3, "durationHide": 0.22,
         "tweens": [ref("Panel", "Game.ShowHideTweens")], "tweenColor": ref("Backdrop", "Game.TweenImageColor"),
         "buttonClose": ref("Panel/Close", "Engine.Button"), "buttonSound": ref("Panel/Sound", "Engine.Button"),
         "buttonMusic": ref("Panel/Music", "Engine.Button"), "buttonVibration": ref("Panel/Vibration", "Engine.Button"),
         "buttonLanguage": ref("Panel/Language", "Engine.Button"), "buttonGDPR": ref("Panel/Privacy", "Engine.Button"),
         "buttonTerms": ref("Panel/Terms", "Engine.Button"),
         "buttonSoundText": ref("Panel/Sound/Text", "Modules.General.TextLocalizator"),
         "buttonMusicText": ref("Panel/Music/Text", "Modules.General.TextLocalizator"),
         "buttonVibrationText": ref("Panel/Vibration/Text", "Modules.General.TextLocalizator"),
         "buttonFacebookLogin": ref("Panel/Login", "Engine.Button")}], [backdrop(), panel], active=False)))


def badge(name, text_value, color_sprite, x, active=True):
    return rect(name, (1, 1), (1, 1), (x, 8), (130, 80), active=active, components=[
        image(color_sprite, kind="Sliced")], children=[
        rect("Text", *FILL, (0, 3), (0, 0), components=label(text_value, 44))])


def make_result():
    # The level's coins (with the skill's share beside them when there is one) over the collect buttons: one
    # big button with twice the coins, or a smaller one beside the video offer of four times the coins.
    coin_row = rect("Amount", (0.5, 1), (0.5, 1), (0, -240), (640, 170), components=[
        image("Shell/Slot", kind="Sliced")], children=[
        rect("Coin", (0, 0.5), (0, 0.5), (100, 0), (130, 130), components=[image("Currency/Coin", preserveAspect=True)]),
        rect("Text", *FILL, (60, 2), (-140, 0), components=label("0", 96, hexc("#C98A1B"))),
    ])
    bonus = rect("Bonus", (0.5, 1), (0.5, 1), (0, -380), (640, 80), children=[
        rect("Label", (0, 0), (0.6, 1), (0, 0), (0, 0), components=label("Skill bonus", 42, hexc("#7A6F8C"), "MiddleRight",
                                                                        bold=False, key="ui.result.bonus")),
        rect("Text", (0.6, 0), (1, 1), (16, 0), (-16, 0), components=label("+0", 48, hexc("#9B5CF6"), "MiddleLeft"))])
    one = rect("OneButton", (0.5, 0), (0.5, 0), (0, 150), (620, 190), children=[
        button("CollectBig", (0.5, 0.5), (0, 0), (620, 190), "Shell/ButtonGreen", "0", caption_size=64,
               icon="Currency/Coin", children=[badge("BadgeBig", "x2", "Shell/Ribbon", -10)]),
    ])
    two = rect("TwoButtons", (0.5, 0), (0.5, 0), (0, 150), (900, 190), children=[
        button("Collect", (0, 0.5), (215, 0), (400, 170), "Shell/ButtonGreen", "0", caption_size=54, icon="Currency/Coin",
               children=[badge("BadgeRed", "x2", "Shell/ButtonOrange", -10),
                         badge("BadgeSimple", "x1", "Shell/ButtonOrange", -10, active=False)]),
        button("CollectBonus", (1, 0.5), (-240, 0), (460, 190), "Shell/ButtonPurple", "0", caption_size=58,
               icon="Shell/IconFilm", children=[badge("BadgePurple", "x4", "Shell/Ribbon", -10)]),
    ])
    panel = dialog_panel((960, 860), [ribbon("ui.result.title", "Coins earned", 680), coin_row, bonus, one, two],
                         y=-120)
    text = lambda p: ref(p, "Engine.Text")
    write("Game/GUI/DialogArenaResult", finish(canvas_root("DialogArenaResult", 50, [
        {"$type": "Game.UILevelResult", "durationShow": 0.35, "durationHide": 0.25,
         "tweens": [ref("Panel", "Game.ShowHideTweens")], "showClip": "Sounds/UI/ResultShow",
         "buttonCollectBig": ref("Panel/OneButton/CollectBig", "Engine.Button"),
         "buttonCollect": ref("Panel/TwoButtons/Collect", "Engine.Button"),
         "buttonCollectBonus": ref("Panel/TwoButtons/CollectBonus", "Engine.Button"),
         "oneButtonLayout": ref("Panel/OneButton"),
         "textCoinsBig": text("Panel/OneButton/CollectBig/Text"),
         "textButtonCollect": text("Panel/TwoButtons/Collect/Text"),
         "textButtonCollectBonus": text("Panel/TwoButtons/CollectBonus/Text"),
         "textCoins": text("Panel/Amount/Text"), "textBonusCoins": text("Panel/Bonus/Text"),
         "objectsBonusCoins": [ref("Panel/Bonus")],
         "redSimpleLabel": ref("Panel/TwoButtons/Collect/BadgeSimple"),
         "redBonusLabel": ref("Panel/TwoButtons/Collect/BadgeRed"),
         "purpleBonusLabel": ref("Panel/TwoButtons/CollectBonus/BadgePurple"),
         "purpleBonusLabelBig": ref("Panel/OneButton/CollectBig/BadgeBig")}],
        [rect("Dim", *FILL, components=[image("Shell/Pixel", [0.06, 0.04, 0.12, 0.4], raycast=True)]), panel],
        active=False)))


# ---------------------------------------------------------------------------------------------- story

def anim_keys(kind, keys):
    if kind == "rotate":
        return [{"time": t, "angle": a} for t, a in keys]
    return [{"time": t, "x": x, "y": y} for t, x, y in keys]


def make_story():
    fig = "Game/Art/Figures/Mint"
    hero = "Game/Art/Shooters/Hero"
    # Keys are added to the setup pose (scales multiply it), so the moving bones rest at the origin and their
    # keys are their positions and angles.
    bones = [{"name": "root"},
             {"name": "rope", "parent": "root", "x": 0, "y": 9.8},
             {"name": "figure", "parent": "root", "x": 7.5, "y": 1.0},
             {"name": "sack", "parent": "figure"},
             {"name": "hero", "parent": "root", "x": -7.5, "y": -5.2},
             {"name": "heroHead", "parent": "hero", "y": 1.15},
             {"name": "heroArm", "parent": "hero", "x": 0.15, "y": 0.85},
             {"name": "shell", "parent": "root"},
             {"name": "bang", "parent": "root", "x": 0, "y": 2.4}]
    for i in range(6):
        bones.append({"name": "coin%d" % i, "parent": "root"})
    slots = [{"name": "hill", "bone": "root", "attachment": "hill"},
             {"name": "rope", "bone": "rope"},
             {"name": "sack", "bone": "sack", "attachment": "sack"},
             {"name": "figure", "bone": "figure", "attachment": "figure"},
             {"name": "face", "bone": "figure", "attachment": "face"},
             {"name": "heroLegs", "bone": "hero", "attachment": "legs"},
             {"name": "heroTorso", "bone": "hero", "attachment": "torso"},
             {"name": "heroHead", "bone": "heroHead", "attachment": "head"},
             {"name": "heroArm", "bone": "heroArm", "attachment": "arm"},
             {"name": "shell", "bone": "shell"},
             {"name": "bang", "bone": "bang"}]
    for i in range(6):
        slots.append({"name": "coin%d" % i, "bone": "coin%d" % i})
    skin = {
        "hill": {"hill": {"sprite": "Game/Art/Shell/Hill", "y": -6.9, "width": 14, "height": 5.2}},
        "rope": {"rope": {"sprite": "Game/Art/Shell/Rope", "y": -4.1, "width": 0.22, "height": 8.2}},
        "sack": {"sack": {"sprite": "Game/Art/Shell/Sack", "width": 1.6, "height": 1.7}},
        "figure": {"figure": {"sprite": fig, "width": 3.4, "height": 3.4}},
        "face": {"face": {"sprite": fig + "Face", "width": 3.4, "height": 3.4}},
        "heroLegs": {"legs": {"sprite": hero + "Leg", "x": -0.15, "y": -0.1, "width": 0.45, "height": 1.1}},
        "heroTorso": {"torso": {"sprite": hero + "Torso", "y": 0.6, "width": 1.2, "height": 1.3}},
        "heroHead": {"head": {"sprite": hero + "Head", "y": 0.45, "width": 1.5, "height": 1.5}},
        "heroArm": {"arm": {"sprite": hero + "Arm", "x": 0.36, "width": 1.0, "height": 0.36}},
        "shell": {"shell": {"sprite": "Game/Art/Shells/Pebble", "width": 0.5, "height": 0.5}},
        "bang": {"bang": {"sprite": "Game/Art/Shell/Bang", "width": 3.2, "height": 3.2}},
    }
    for i in range(6):
        skin["coin%d" % i] = {"coin": {"sprite": "Game/Art/Currency/Coin", "width": 0.8, "height": 0.8}}
    # 0-1.6 the figure bounces in with the stolen sack; 1.6-2.6 it leaps to the rope and swings, teasing;
    # 2.6-4.0 the hero walks in and looks up; 4.0-4.6 aims; 4.6-5.2 a shot flies and hits; coins burst out.
    figure_path = [(t, x - 7.5, y - 1.0) for t, x, y in
                   [(0, 7.5, 1.0), (0.4, 5.0, -2.6), (0.8, 2.8, -0.6), (1.2, 1.2, -3.2), (1.6, 0.6, -1.6),
                    (2.1, 0, 2.4), (7.5, 0, 2.4)]]
    anims = {
        "figure": {"translate": anim_keys("translate", figure_path),
                   "rotate": anim_keys("rotate", [(0, 0), (1.6, -10), (2.1, 0), (2.6, 9), (3.1, -7), (3.6, 6),
                                                  (4.1, -4), (4.8, 0), (5.0, 0), (5.2, 14), (5.6, -10), (6.2, 5),
                                                  (7.0, 0)]),
                   "scale": [{"time": 0, "x": 1, "y": 1}, {"time": 4.9, "x": 1, "y": 1}, {"time": 5.0, "x": 1.25, "y": 0.8},
                             {"time": 5.2, "x": 0.9, "y": 1.1}, {"time": 5.4, "x": 1, "y": 1}]},
        "sack": {"translate": anim_keys("translate", [(0, 1.1, -0.6), (4.95, 1.1, -0.6), (5.5, 3.0, -7.0), (7.5, 3.0, -7.0)]),
                 "rotate": anim_keys("rotate", [(0, 0), (4.95, 0), (5.5, 120), (7.5, 120)])},
        "rope": {"scale": [{"time": 0, "x": 1, "y": 0}, {"time": 2.0, "x": 1, "y": 0}, {"time": 2.2, "x": 1, "y": 1}]},
        "hero": {"translate": anim_keys("translate", [(0, 0, 0), (2.6, 0, 0), (4.0, 7.3, 0), (7.5, 7.3, 0)]),
                 "rotate": anim_keys("rotate", [(2.6, 0), (2.8, 4), (3.0, -4), (3.2, 4), (3.4, -4), (3.6, 4),
                                                (3.8, -4), (4.0, 0)])},
        "heroHead": {"rotate": anim_keys("rotate", [(0, 0), (4.0, 0), (4.3, 12), (7.5, 12)])},
        "heroArm": {"rotate": anim_keys("rotate", [(0, -60), (4.0, -60), (4.5, 80), (4.6, 95), (4.75, 60), (7.5, 60)])},
        "shell": {"translate": anim_keys("translate", [(0, 0.3, -3.8), (4.6, 0.3, -3.8), (5.0, 0, 1.4)])},
        "bang": {"scale": [{"time": 0, "x": 0, "y": 0}, {"time": 4.95, "x": 0, "y": 0}, {"time": 5.1, "x": 1.2, "y": 1.2},
                           {"time": 5.5, "x": 0, "y": 0}]},
    }
    slot_anims = {
        "shell": {"attachment": [{"time": 0, "name": ""}, {"time": 4.6, "name": "shell"}, {"time": 5.0, "name": ""}]},
        "bang": {"attachment": [{"time": 0, "name": ""}, {"time": 4.95, "name": "bang"}, {"time": 5.5, "name": ""}]},
        "rope": {"attachment": [{"time": 0, "name": ""}, {"time": 2.0, "name": "rope"}]},
    }
    import math
    for i in range(6):
        a = math.radians(20 + i * 28)
        end = (math.cos(a) * (3.5 + i % 2), -5.8 + (i % 3) * 0.4)
        anims["coin%d" % i] = {"translate": anim_keys("translate", [
            (0, 0, 2.4), (5.0, 0, 2.4), (5.4, end[0] * 0.6, 4.2 + i * 0.2), (6.3, end[0], end[1]), (7.5, end[0], end[1])])}
        slot_anims["coin%d" % i] = {"attachment": [{"time": 0, "name": ""}, {"time": 5.0, "name": "coin"}]}
    write("Skeletons/Story", {"$type": "Sdk.SkeletonData", "bones": bones, "slots": slots,
                              "skins": {"default": skin}, "animations": {"shot": {
                                  "duration": 7.5, "bones": anims, "slots": slot_anims}}})
    story = canvas_root("Story", 40, [
        {"$type": "Game.Story", "shot": ref("Stage", "Sdk.SkeletonAnimation"), "skipButton": ref("Skip", "Engine.Button")}], [
        rect("Sky", *FILL, components=[image("Backs/NoonSky", raycast=True)]),
        rect("Stage", (0.5, 0.5), (0.5, 0.5), (0, 0), (1080, 1920), components=[
            {"$type": "Sdk.SkeletonAnimation", "skeletonData": "Skeletons/Story", "animationName": "shot", "loop": False},
            {"$type": "Sdk.SkeletonGraphic", "raycastTarget": False}]),
        rect("Caption", (0, 1), (1, 1), (0, -330), (-120, 260), components=[
            image("UI/Panel", kind="Sliced")], children=[
            rect("Text", *FILL, (0, 0), (-60, -30), components=label(
                "The Tumblet stole the village's coins! Shoot it down and win them back.", 50, WHITE,
                key="story.caption", wrap=True))]),
        button("Skip", (1, 0), (-190, 140), (300, 120), "Shell/ButtonBlue", "Skip", key="story.skip", caption_size=50,
               active=False),
    ])
    write("Game/Game/Story", finish(story))


# ---------------------------------------------------------------------------------------------- the arena

def add_arena_parts():
    path = ASSETS / "Game/Game/Arena.json"
    arena = json.loads(path.read_text())
    arena["components"][0]["scenePlayer"] = ref("ScenePlayer", "Game.ScenePlayer")
    arena["children"] = [c for c in arena["children"] if c["name"] not in ("EventSystem", "ScenePlayer", "Transition")]
    arena["children"].append(node("ScenePlayer", components=[{"$type": "Game.ScenePlayer"}]))
    cover = rect("Model", (0.5, 0.5), (0.5, 0.5), (0, 0), (2600, 2600), active=False, components=[
        image("Shell/Cover"),
        {"$type": "LegacyUI.TweenScale", "beginScale": [0, 0, 1], "endScale": [1, 1, 1], "duration": 0.5,
         "method": "EaseInOut"},
        {"$type": "LegacyUI.TweenPosition", "beginPosition": [0, -300, 0], "endPosition": [0, 0, 0], "duration": 0.5,
         "method": "EaseInOut"}])
    transition = node("Transition", components=[
        {"$type": "Engine.RectTransform"},
        {"$type": "Engine.Canvas", "renderMode": "ScreenSpaceOverlay", "sortingOrder": 45},
        {"$type": "Engine.CanvasScaler", "uiScaleMode": "ScaleWithScreenSize", "referenceResolution": [1080, 1920],
         "matchWidthOrHeight": 0.5},
        {"$type": "Game.UITransition", "tweenScale": ref("Transition/Model", "LegacyUI.TweenScale"),
         "tweenPosition": ref("Transition/Model", "LegacyUI.TweenPosition"), "model": ref("Transition/Model")}],
        children=[cover])
    arena["children"].append(transition)
    for c in arena["children"]:
        if c["name"] == "SceneArena":
            c["components"][0]["uiTransition"] = ref("Transition", "Game.UITransition")
    path.write_text(json.dumps(arena, indent=1) + "\n")


def main():
    make_main()
    make_loader()
    make_info()
    make_loader_dialog()
    make_panels()
    make_progress()
    make_settings()
    make_result()
    make_story()
    add_arena_parts()


if __name__ == "__main__":
    main()
