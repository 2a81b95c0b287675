#!/usr/bin/env python3
"""Writes the templates of the reward dialogs and the social and rate prompts (formats in docs/ASSETS.md)
over the pictures that make_dialog_art.py, make_shell_art.py and make_arena_art.py draw: the offline reward,
the daily gift with one day card per day of the cycle in Game/DailyGifts.json, the prestige offer, the rate
prompt and the social prompt. Each is a 1080 x 1920 canvas (scaled with the screen) with a dimmed backdrop
and a cream panel that slides in from below (the daily gift appears at once), a ribbon title, its content,
one main button and, where the dialog can be refused, a close button; a rewarded-video button carries the
film icon and the multiplied amount. Run it from the repository root after make_shell_templates.py. Plain
Python."""

import json
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).parent))
from make_arena_templates import ASSETS, hexc, image, rect, ref, write  # noqa: E402
from make_shell_templates import (FILL, INK, WHITE, backdrop, badge, button, canvas_root, dialog_panel,  # noqa: E402
                                  finish, label, ribbon)

GOLD_DARK = hexc("#C98A1B")
VIOLET = hexc("#9B5CF6")
MUTED = hexc("#7A6F8C")


def picture(name, sprite, position, size, rays=True):
    kids = []
    if rays:
        kids.append(rect("Rays", (0.5, 0.5), (0.5, 0.5), (0, 0), (size[0] * 1.5, size[0] * 1.5),
                         components=[image("Shell/Rays", (1, 1, 1, 0.7))]))
    kids.append(rect("Image", *FILL, (0, 0), (0, 0), components=[image(sprite, preserveAspect=True)]))
    return rect(name, (0.5, 1), (0.5, 1), position, size, children=kids)


def amount_text(name, value, size, color, anchor=(0.5, 1), position=(0, 0), box=(600, 120)):
    return rect(name, anchor, anchor, position, box, components=label(value, size, color))


def close_button():
    return button("Close", (1, 1), (-30, -30), (120, 120), "Shell/Close")


def tweened(kind, extra, panel, name, order=70, dim=None):
    fields = {"$type": kind, "durationShow": 0.3, "durationHide": 0.22,
              "tweens": [ref("Panel", "Game.ShowHideTweens")], "tweenColor": ref("Backdrop", "Game.TweenImageColor")}
    fields.update(extra)
    return finish(canvas_root(name, order, [fields], [backdrop(end=dim) if dim else backdrop(), panel], active=False))


# ---------------------------------------------------------------------------------------------- offline

def make_offline_reward():
    buttons = rect("Buttons", (0.5, 0), (0.5, 0), (0, 130), (880, 200), children=[
        button("Collect", (0, 0.5), (200, 0), (360, 160), "Shell/ButtonGreen", "0", caption_size=54, icon="Currency/Coin",
               children=[badge("BadgeSimple", "X2", "Shell/ButtonOrange", -10)]),
        button("CollectBonus", (1, 0.5), (-245, 0), (470, 190), "Shell/ButtonPurple", "0", caption_size=60,
               icon="Shell/IconFilm", children=[
                   rect("BadgeBonus", (1, 1), (1, 1), (-10, 8), (150, 80), components=[image("Shell/Ribbon", kind="Sliced")],
                        children=[rect("Text", *FILL, (0, 3), (0, 0), components=label("X20", 44))])]),
    ])
    panel = dialog_panel((940, 1180), [
        ribbon("ui.offline.title", "Welcome back!", 700),
        rect("Description", (0.5, 1), (0.5, 1), (0, -190), (800, 130), components=label(
            "Your shooters earned coins while you were away.", 46, INK, bold=False, key="ui.offline.text", wrap=True)),
        picture("Picture", "Shell/OfflineCoins", (0, -470), (420, 360)),
        rect("Or", (0.5, 0), (0.5, 0), (0, 350), (800, 70), components=label(
            "Watch a video to take much more!", 40, VIOLET, bold=False, key="ui.offline.video", wrap=True)),
        buttons,
    ], y=-40)
    write("Game/GUI/DialogOfflineReward", tweened("Game.UIOfflineReward", {
        "showClip": "Sounds/UI/RewardShow",
        "buttonCollect": ref("Panel/Buttons/Collect", "Engine.Button"),
        "textButtonCollect": ref("Panel/Buttons/Collect/Text", "Engine.Text"),
        "buttonCollectBonus": ref("Panel/Buttons/CollectBonus", "Engine.Button"),
        "textButtonCollectBonus": ref("Panel/Buttons/CollectBonus/Text", "Engine.Text"),
        "redSimpleLabel": ref("Panel/Buttons/Collect/BadgeSimple"),
        "purpleBonusLabel": ref("Panel/Buttons/CollectBonus/BadgeBonus"),
        "coinsMultiplierForAdsText": ref("Panel/Buttons/CollectBonus/BadgeBonus/Text", "Engine.Text")},
        panel, "DialogOfflineReward", order=72))


# ---------------------------------------------------------------------------------------------- daily gift

def gift_days():
    gifts = json.loads((ASSETS / "Game/DailyGifts.json").read_text())
    return len(gifts["rewards"])


def gift_image(name, **extra):
    """An image of a daily-gift sprite (they live beside the gift's data, not with the art)."""
    c = image(None, **extra)
    c["sprite"] = "Game/GUI/DailyGift/" + name
    return c


def day_cell(index, position):
    path = "Panel/Cells/Day%d" % (index + 1)
    return rect("Day%d" % (index + 1), (0.5, 1), (0.5, 1), position, (200, 240), pivot=(0.5, 1), components=[
        gift_image("Back", kind="Sliced"),
        {"$type": "Game.UIDailyGiftCell", "back": ref(path, "Engine.Image"), "coins": ref(path + "/Coins", "Engine.Image"),
         "info": ref(path + "/Info", "Engine.Text"), "label": ref(path + "/Label"),
         "labelText": ref(path + "/Label/Text", "Engine.Text")}], children=[
        rect("Info", (0, 1), (1, 1), (0, -34), (-16, 56), components=label("Day %d" % (index + 1), 36,
                                                                           key="ui.dialog.daylower")),
        rect("Coins", (0.5, 0.5), (0.5, 0.5), (0, -6), (150, 130), components=[
            gift_image("CoinsSmallFuture", preserveAspect=True)]),
        rect("Label", (0.5, 0), (0.5, 0), (0, 34), (170, 52), components=[image("Shell/Pill", kind="Sliced")], children=[
            rect("Text", *FILL, (0, 2), (0, 0), components=label("0", 34))]),
    ])


def make_daily_gift():
    days = gift_days()
    per_row = 4
    cells = []
    for i in range(days):
        row, col = divmod(i, per_row)
        in_row = min(per_row, days - row * per_row)
        cells.append(day_cell(i, ((col - (in_row - 1) / 2) * 212, -row * 258)))
    header = rect("Header", (0, 0.86), (1, 1), (0, 0), (0, 0), children=[
        ribbon("ui.dailygift.title", "Daily gift", 720),
        rect("Date", (0, 0), (1, 1), (0, -50), (0, -140), components=label("Day 1", 56, INK, key="ui.dialog.day")),
    ])
    panel = rect("Panel", (0.5, 0.5), (0.5, 0.5), (0, 0), (980, 1620), components=[
        image("Shell/Panel", kind="Sliced", raycast=True)], children=[
        header,
        rect("Picture", (0.5, 1), (0.5, 1), (0, -330), (360, 280), children=[
            rect("Rays", (0.5, 0.5), (0.5, 0.5), (0, 0), (540, 540), components=[image("Shell/Rays", (1, 1, 1, 0.7))]),
            rect("Image", (0.5, 0.5), (0.5, 0.5), (0, 0), (360, 280), components=[gift_image("BigCoinsSmall")])]),
        rect("Reward", (0.5, 1), (0.5, 1), (0, -640), (520, 110), components=[image("Shell/Slot", kind="Sliced")],
             children=[rect("Coin", (0, 0.5), (0, 0.5), (70, 0), (90, 90), components=[image("Currency/Coin", preserveAspect=True)]),
                       rect("Text", *FILL, (40, 2), (-100, 0), components=label("0", 76, GOLD_DARK))]),
        rect("Cells", (0.5, 1), (0.5, 1), (0, -790), (900, 520), pivot=(0.5, 1), children=cells),
        button("Collect", (0.5, 0), (0, 130), (560, 170), "Shell/ButtonGreen", "Collect", key="ui.dialog.collect",
               caption_size=64),
    ])
    root = canvas_root("DialogDailyGift", 74, [
        {"$type": "Game.UIDailyGift", "headerPanel": ref("Panel/Header", "Engine.RectTransform"),
         "buttonCollect": ref("Panel/Collect", "Engine.Button"),
         "todayDate": ref("Panel/Header/Date", "Modules.General.TextLocalizator"),
         "todayReward": ref("Panel/Reward/Text", "Engine.Text"),
         "bigImage": ref("Panel/Picture/Image", "Engine.Image"),
         "dayCells": [ref("Panel/Cells/Day%d" % (i + 1), "Game.UIDailyGiftCell") for i in range(days)]}],
        [rect("Backdrop", *FILL, (0, 0), (0, 0), components=[image("Shell/Pixel", [0.06, 0.04, 0.12, 0.7], raycast=True)]),
         panel], active=False)
    write("Game/GUI/DialogDailyGift", finish(root))


# ---------------------------------------------------------------------------------------------- prestige

def make_prestige():
    panel = dialog_panel((920, 1220), [
        ribbon("ui.prestige.title", "Prestige", 640),
        close_button(),
        picture("Picture", "Shell/Crown", (0, -330), (320, 260)),
        rect("Description", (0.5, 1), (0.5, 1), (0, -560), (800, 150), components=label(
            "Start again from level 1 and take gems with you. Your skins and gems stay yours.", 42, INK, bold=False,
            key="ui.prestige.text", wrap=True)),
        rect("Level", (0.5, 1), (0.5, 1), (0, -730), (760, 100), components=[image("Shell/Slot", kind="Sliced")], children=[
            rect("Label", (0, 0), (0.62, 1), (0, 0), (0, 0), components=label("Level reached", 40, MUTED, "MiddleRight",
                                                                            bold=False, key="ui.prestige.level")),
            rect("Text", (0.62, 0), (1, 1), (16, 0), (-16, 0), components=label("1", 56, INK, "MiddleLeft"))]),
        rect("Gems", (0.5, 1), (0.5, 1), (0, -860), (520, 120), components=[image("Shell/Slot", kind="Sliced")], children=[
            rect("Gem", (0, 0.5), (0, 0.5), (70, 0), (96, 96), components=[image("Currency/Gem", preserveAspect=True)]),
            rect("Text", *FILL, (40, 2), (-100, 0), components=label("0", 72, VIOLET))]),
        button("Reset", (0.5, 0), (0, 130), (600, 170), "Shell/ButtonPurple", "Reset", key="ui.prestige.reset",
               caption_size=62),
    ], y=-40)
    write("Game/GUI/DialogPrestige", tweened("Game.UIPrestige", {
        "closeButton": ref("Panel/Close", "Engine.Button"), "resetButton": ref("Panel/Reset", "Engine.Button"),
        "levelText": ref("Panel/Level/Text", "Engine.Text"), "gemsText": ref("Panel/Gems/Text", "Engine.Text")},
        panel, "DialogPrestige", order=66))


# ---------------------------------------------------------------------------------------------- rate

def make_rate():
    stars = rect("Stars", (0.5, 1), (0.5, 1), (0, -760), (700, 130), children=[
        rect("Star%d" % (i + 1), (0.5, 0.5), (0.5, 0.5), ((i - 2) * 135, 0), (120, 120),
             components=[image("Shell/Star", preserveAspect=True)]) for i in range(5)])
    panel = dialog_panel((900, 1160), [
        ribbon("ui.rate.title", "Enjoying the game?", 720),
        close_button(),
        picture("Picture", "Shell/StarFace", (0, -340), (360, 300)),
        rect("Description", (0.5, 1), (0.5, 1), (0, -590), (780, 150), components=label(
            "Tell us with a rating in the store. It helps us a lot!", 44, INK, bold=False, key="ui.rate.text",
            wrap=True)),
        stars,
        button("Rate", (0.5, 0), (0, 130), (560, 170), "Shell/ButtonGreen", "Rate", key="ui.rate.rate",
               caption_size=64),
    ], y=-40)
    write("Game/GUI/DialogRateUs", tweened("Game.UIRateUs", {
        "buttonRate": ref("Panel/Rate", "Engine.Button"), "buttonClose": ref("Panel/Close", "Engine.Button")},
        panel, "DialogRateUs", order=68))


# ---------------------------------------------------------------------------------------------- social

def make_social():
    like = rect("Like", *FILL, (0, 0), (0, 0), children=[
        picture("Picture", "Shell/Heart", (0, -330), (280, 260)),
        rect("Description", (0.5, 1), (0.5, 1), (0, -580), (800, 160), components=[
            {"$type": "Engine.Text", "text": "Like our page and take the coins!", "fontSize": 46, "fontStyle": "Normal",
             "alignment": "MiddleCenter", "color": list(INK), "raycastTarget": False, "horizontalOverflow": "Wrap",
             "supportRichText": True, "sprites": ["Game/Art/Shell/HeartSmall"]},
            {"$type": "Modules.General.RichTextLocalizator", "key": "ui.social.like.desc"}]),
        button("ButtonLike", (0.5, 0), (0, 130), (560, 170), "Shell/ButtonOrange", "Like", key="ui.social.like",
               caption_size=60),
    ])
    subscribe = rect("Subscribe", *FILL, (0, 0), (0, 0), children=[
        picture("Picture", "Shell/Bell", (0, -330), (300, 280)),
        rect("Description", (0.5, 1), (0.5, 1), (0, -580), (800, 160), components=label(
            "Subscribe to our channel and take the coins!", 46, INK, bold=False, key="ui.social.subscribe.desc",
            wrap=True)),
        button("ButtonSubscribe", (0.5, 0), (0, 130), (560, 170), "Shell/ButtonBlue", "Subscribe",
               key="ui.social.subscribe", caption_size=56),
    ])
    reward = rect("Reward", (0.5, 0), (0.5, 0), (0, 370), (460, 110), components=[image("Shell/Slot", kind="Sliced")],
                  children=[rect("Coin", (0, 0.5), (0, 0.5), (66, 0), (86, 86), components=[image("Currency/Coin", preserveAspect=True)]),
                            rect("Text", *FILL, (40, 2), (-100, 0), components=label("+0", 70, GOLD_DARK))])
    panel = dialog_panel((900, 1180), [
        ribbon("ui.social.title", "Join us!", 600),
        close_button(),
        like, subscribe, reward,
    ], y=-40)
    write("Game/GUI/DialogSocial", tweened("Game.UISocialPopUp", {
        "like": [ref("Panel/Like")], "subscribe": [ref("Panel/Subscribe")],
        "buttonLike": ref("Panel/Like/ButtonLike", "Engine.Button"),
        "buttonSubscribe": ref("Panel/Subscribe/ButtonSubscribe", "Engine.Button"),
        "closeBottun": ref("Panel/Close", "Engine.Button"), "textCoins": ref("Panel/Reward/Text", "Engine.Text"),
        "textLikeDesc": ref("Panel/Like/Description", "Modules.General.RichTextLocalizator")},
        panel, "DialogSocial", order=68))


def main():
    make_offline_reward()
    make_daily_gift()
    make_prestige()
    make_rate()
    make_social()


if __name__ == "__main__":
    main()
