#!/usr/bin/env python3
"""Writes the game's synthesised sounds: assets/Sounds/**/*.json, one clip each (the format is in
platform/engine/audio/AudioClip.h). Every sound is made of tone and noise layers with envelopes; the two
music loops are composed note by note here. Run it from anywhere; it rewrites the files it owns and leaves
others alone. A recorded .wav or .ogg dropped beside a clip replaces it without code changes.

    python3 tools/sounds/make_sounds.py
"""

import json
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "Sounds")
RATE = 22050

NOTE_INDEX = {"C": 0, "C#": 1, "D": 2, "D#": 3, "E": 4, "F": 5, "F#": 6, "G": 7, "G#": 8, "A": 9, "A#": 10,
              "B": 11}


def hz(name):
    """'A4' -> 440.0; sharps as 'C#5'."""
    pitch, octave = name[:-1], int(name[-1])
    semitone = NOTE_INDEX[pitch] + 12 * (octave + 1)
    return round(440.0 * 2.0 ** ((semitone - 69) / 12.0), 3)


def env(attack=0.005, decay=0.1, sustain=0.0, release=0.02):
    return {"attack": attack, "decay": decay, "sustain": sustain, "release": release}


def tone(freq, start=0.0, length=None, volume=0.5, wave="sine", end=None, envelope=None):
    layer = {"kind": "tone", "wave": wave, "frequency": freq}
    if end is not None:
        layer["frequencyEnd"] = end
    layer["volume"] = volume
    layer["start"] = round(start, 4)
    if length is not None:
        layer["length"] = round(length, 4)
    if envelope is not None:
        layer["envelope"] = envelope
    return layer


def noise(start=0.0, length=None, volume=0.2, seed=1, envelope=None):
    layer = {"kind": "noise", "volume": volume, "seed": seed, "start": round(start, 4)}
    if length is not None:
        layer["length"] = round(length, 4)
    if envelope is not None:
        layer["envelope"] = envelope
    return layer


def bell(freq, start, length, volume, decay=None):
    """A soft bell: the note, a quieter octave and a faint twelfth, all ringing out."""
    d = decay if decay is not None else length
    return [tone(freq, start, length, volume, envelope=env(0.004, d, 0.0, 0.01)),
            tone(freq * 2, start, length * 0.7, volume * 0.35, envelope=env(0.003, d * 0.6, 0.0, 0.01)),
            tone(freq * 3, start, length * 0.4, volume * 0.12, envelope=env(0.002, d * 0.35, 0.0, 0.01))]


def write(path, duration, layers, volume=0.9):
    clip = {"$type": "Engine.AudioClip", "sampleRate": RATE, "duration": round(duration, 4), "volume": volume,
            "layers": layers}
    file = os.path.join(ROOT, path + ".json")
    os.makedirs(os.path.dirname(file), exist_ok=True)
    text = "{\n"
    for key in ("$type", "sampleRate", "duration", "volume"):
        text += "  " + json.dumps(key) + ": " + json.dumps(clip[key]) + ",\n"
    text += '  "layers": [\n'
    text += ",\n".join("    " + json.dumps(layer) for layer in layers)
    text += "\n  ]\n}\n"
    with open(file, "w", encoding="utf-8") as out:
        out.write(text)


# ---- The figure ---------------------------------------------------------------------------------------------

def figure():
    # Hits: a short, round pop falling in pitch, three voices so a volley does not sound like one sample.
    for i, base in enumerate((620, 540, 470), start=1):
        write("Figure/Hit%d" % i, 0.12, [
            tone(base, 0, 0.11, 0.7, end=base * 0.45, envelope=env(0.002, 0.1, 0.0, 0.01)),
            tone(base * 1.5, 0, 0.05, 0.18, wave="triangle", end=base * 0.8, envelope=env(0.001, 0.05)),
            noise(0, 0.012, 0.12, seed=10 + i, envelope=env(0.0005, 0.011)),
        ])
    # The figure drops onto its rope: a rising whoop and a bounce.
    write("Figure/Appear", 0.45, [
        tone(260, 0, 0.28, 0.5, end=720, envelope=env(0.02, 0.26, 0.0, 0.02)),
        tone(390, 0, 0.28, 0.15, wave="triangle", end=1080, envelope=env(0.02, 0.26, 0.0, 0.02)),
        tone(520, 0.28, 0.16, 0.4, end=440, envelope=env(0.003, 0.15, 0.0, 0.01)),
    ])
    # Waiting for the first hit: a gentle beating hum that loops without a seam (whole cycles in 2 s).
    write("Figure/AppearLoop", 2.0, [
        tone(220, 0, 2.0, 0.22),
        tone(221, 0, 2.0, 0.18),
        tone(330, 0, 2.0, 0.07, wave="triangle"),
        tone(440.5, 0, 2.0, 0.04),
    ], volume=0.45)
    # The figure cracks before it breaks.
    write("Figure/PreDestroy", 0.3, [
        noise(0, 0.07, 0.35, seed=21, envelope=env(0.001, 0.06)),
        tone(240, 0, 0.25, 0.35, wave="triangle", end=90, envelope=env(0.002, 0.24, 0.0, 0.01)),
        tone(1200, 0.02, 0.08, 0.12, end=700, envelope=env(0.001, 0.07)),
    ])
    # The break: a thump, a burst and a sparkle of falling coins.
    layers = [
        tone(130, 0, 0.4, 0.6, end=40, envelope=env(0.002, 0.38, 0.0, 0.02)),
        noise(0, 0.35, 0.3, seed=31, envelope=env(0.002, 0.33, 0.0, 0.02)),
        tone(330, 0, 0.18, 0.2, wave="triangle", end=110, envelope=env(0.002, 0.17)),
    ]
    for i, n in enumerate(("E6", "G6", "B6", "E7")):
        layers += bell(hz(n), 0.12 + i * 0.06, 0.35, 0.12)
    write("Figure/Destroy", 0.8, layers, volume=0.8)
    # The figure escapes: a slide whistle falling away.
    write("Figure/Leave", 0.55, [
        tone(880, 0, 0.5, 0.4, end=220, envelope=env(0.02, 0.1, 0.8, 0.2)),
        tone(1320, 0, 0.5, 0.08, wave="triangle", end=330, envelope=env(0.02, 0.1, 0.8, 0.2)),
    ])


# ---- Weapons ------------------------------------------------------------------------------------------------

def weapons():
    # One shot per aim kind, each with its own character.
    write("Weapons/ShotThrow", 0.14, [
        noise(0, 0.05, 0.18, seed=41, envelope=env(0.002, 0.045)),
        tone(320, 0, 0.12, 0.45, end=150, envelope=env(0.004, 0.11)),
    ])
    write("Weapons/ShotHands", 0.12, [
        tone(900, 0, 0.09, 0.22, wave="square", end=280, envelope=env(0.001, 0.08)),
        tone(450, 0, 0.1, 0.35, end=180, envelope=env(0.001, 0.09)),
        noise(0, 0.015, 0.15, seed=42, envelope=env(0.0005, 0.014)),
    ])
    write("Weapons/ShotHip", 0.09, [
        tone(720, 0, 0.07, 0.4, wave="triangle", end=360, envelope=env(0.001, 0.065)),
        noise(0, 0.02, 0.14, seed=43, envelope=env(0.0005, 0.018)),
    ])
    write("Weapons/ShotRocket", 0.45, [
        noise(0, 0.4, 0.22, seed=44, envelope=env(0.01, 0.38, 0.0, 0.02)),
        tone(140, 0, 0.4, 0.25, wave="saw", end=420, envelope=env(0.01, 0.38, 0.0, 0.02)),
        tone(70, 0, 0.2, 0.4, end=45, envelope=env(0.002, 0.19)),
    ], volume=0.8)
    # A burst leaves the magazine: a short mechanical tick.
    write("Weapons/Magazine", 0.07, [
        tone(1800, 0, 0.02, 0.25, wave="square", end=1400, envelope=env(0.0005, 0.019)),
        tone(600, 0.01, 0.05, 0.25, end=400, envelope=env(0.001, 0.045)),
    ])
    # Out of shells: click, clack.
    write("Weapons/Reload", 0.3, [
        tone(1500, 0, 0.03, 0.3, wave="triangle", end=1100, envelope=env(0.0005, 0.028)),
        noise(0, 0.01, 0.1, seed=45, envelope=env(0.0005, 0.009)),
        tone(900, 0.14, 0.06, 0.35, wave="triangle", end=620, envelope=env(0.0005, 0.055)),
        noise(0.14, 0.015, 0.12, seed=46, envelope=env(0.0005, 0.014)),
    ])
    # Held weapon: a very soft, warm hum (whole cycles in 2 s, so it loops without a seam).
    write("Weapons/Passive", 2.0, [
        tone(110, 0, 2.0, 0.25),
        tone(165, 0, 2.0, 0.1),
        tone(110.5, 0, 2.0, 0.12, wave="triangle"),
    ], volume=0.5)
    # A shell ends on the figure or an obstacle.
    write("Weapons/ShellHit", 0.06, [
        tone(950, 0, 0.05, 0.35, end=520, envelope=env(0.0008, 0.048)),
        noise(0, 0.008, 0.08, seed=47, envelope=env(0.0005, 0.007)),
    ])


# ---- Field, obstacles and offers ------------------------------------------------------------------------------

def field():
    # Coins: the soft two-note chime of a coin.
    write("Currency/Coin", 0.38, bell(hz("B5"), 0, 0.09, 0.3, 0.08) + bell(hz("E6"), 0.07, 0.3, 0.32, 0.3))
    # Gems: a quick sparkling run up.
    layers = []
    for i, n in enumerate(("E6", "G#6", "B6", "E7")):
        layers += bell(hz(n), i * 0.045, 0.22, 0.2, 0.2)
    write("Currency/Gem", 0.4, layers)
    # An obstacle is hit: a hollow wooden knock.
    write("Obstacles/Hit", 0.14, [
        tone(260, 0, 0.12, 0.5, wave="triangle", end=180, envelope=env(0.001, 0.11)),
        tone(520, 0, 0.05, 0.15, end=400, envelope=env(0.001, 0.045)),
        noise(0, 0.015, 0.15, seed=51, envelope=env(0.0005, 0.014)),
    ])
    # An offer's reward is taken: a bright, cheerful arpeggio.
    layers = []
    for i, n in enumerate(("C6", "E6", "G6", "C7")):
        layers += bell(hz(n), i * 0.07, 0.4, 0.2, 0.35)
    write("Offers/Claimed", 0.7, layers)


# ---- Announcers --------------------------------------------------------------------------------------------

def announcers():
    # A critical hit: a brighter ping than a hit, with a fifth above.
    write("Announcers/Crit", 0.35, [
        tone(hz("E6"), 0, 0.3, 0.35, end=hz("E6") * 1.03, envelope=env(0.002, 0.29)),
        tone(hz("B6"), 0, 0.25, 0.18, end=hz("B6") * 1.03, envelope=env(0.002, 0.24)),
        tone(hz("E7"), 0, 0.12, 0.08, envelope=env(0.001, 0.11)),
        noise(0, 0.01, 0.08, seed=61, envelope=env(0.0005, 0.009)),
    ])
    # The finish pop-ups sound one after another, climbing.
    for i, n in enumerate(("G5", "C6", "E6"), start=1):
        layers = bell(hz(n), 0, 0.35, 0.3, 0.3)
        layers.append(tone(hz(n) / 2, 0, 0.2, 0.2, wave="triangle", envelope=env(0.003, 0.19)))
        write("Announcers/Finish%d" % i, 0.4, layers)
    # A boss level: a low brass swell and a hit.
    write("Announcers/Boss", 1.2, [
        tone(hz("A2"), 0, 1.1, 0.3, wave="saw", envelope=env(0.25, 0.4, 0.6, 0.35)),
        tone(hz("E3"), 0, 1.1, 0.2, wave="saw", envelope=env(0.25, 0.4, 0.6, 0.35)),
        tone(hz("A3"), 0, 1.1, 0.12, wave="triangle", envelope=env(0.25, 0.4, 0.6, 0.35)),
        tone(90, 0.55, 0.5, 0.5, end=40, envelope=env(0.002, 0.48)),
        noise(0.55, 0.3, 0.18, seed=62, envelope=env(0.002, 0.28)),
    ], volume=0.8)


# ---- Screens ------------------------------------------------------------------------------------------------

def screens():
    # Every press: a short, soft click.
    write("UI/Button", 0.06, [
        tone(1500, 0, 0.04, 0.3, end=1100, envelope=env(0.0008, 0.038)),
        tone(750, 0, 0.05, 0.2, wave="triangle", end=600, envelope=env(0.001, 0.048)),
    ])
    # A dialog opens: a soft rising swish and a chime.
    write("UI/DialogShow", 0.45, [
        noise(0, 0.18, 0.06, seed=71, envelope=env(0.08, 0.1, 0.0, 0.0)),
        tone(400, 0, 0.18, 0.18, end=800, envelope=env(0.05, 0.13)),
    ] + bell(hz("A5"), 0.15, 0.3, 0.25, 0.28))
    # The level result: a short fanfare.
    layers = []
    for i, n in enumerate(("C5", "E5", "G5")):
        layers += bell(hz(n), i * 0.09, 0.3, 0.2, 0.25)
    for n in ("C5", "E5", "G5", "C6"):
        layers.append(tone(hz(n), 0.3, 0.55, 0.12, wave="triangle", envelope=env(0.01, 0.2, 0.5, 0.2)))
    write("UI/ResultShow", 0.9, layers)
    # A reward dialog (daily gift, offline income): a twinkle over a warm chord.
    layers = [tone(hz(n), 0, 0.7, 0.1, wave="triangle", envelope=env(0.05, 0.3, 0.4, 0.3))
              for n in ("F4", "A4", "C5")]
    for i, n in enumerate(("C6", "A5", "F6")):
        layers += bell(hz(n), 0.05 + i * 0.12, 0.35, 0.18, 0.3)
    write("UI/RewardShow", 0.8, layers)
    # An upgrade: an upward sweep that lands on a ding.
    write("UI/Upgrade", 0.5, [
        tone(300, 0, 0.18, 0.25, wave="triangle", end=900, envelope=env(0.01, 0.17)),
    ] + bell(hz("E6"), 0.16, 0.32, 0.3, 0.3))
    # A purchase: two coins into the till.
    write("UI/Buy", 0.5, bell(hz("G5"), 0, 0.2, 0.28, 0.15) + bell(hz("D6"), 0.1, 0.38, 0.3, 0.35))
    # Short of coins, the mini bank opens: a round, friendly pop.
    write("UI/MiniBank", 0.25, [
        tone(300, 0, 0.2, 0.45, end=620, envelope=env(0.003, 0.19)),
        tone(600, 0.02, 0.15, 0.12, wave="triangle", end=1240, envelope=env(0.003, 0.14)),
    ])
    # A refused press: two low, soft boops going down.
    write("UI/Refused", 0.3, [
        tone(hz("E4"), 0, 0.12, 0.3, wave="triangle", envelope=env(0.003, 0.1, 0.3, 0.02)),
        tone(hz("C4"), 0.14, 0.14, 0.3, wave="triangle", envelope=env(0.003, 0.12, 0.3, 0.02)),
    ])
    # A skill or prestige unlock: a shimmer climbing to a bell.
    layers = []
    for i, n in enumerate(("C5", "G5", "C6", "E6", "G6")):
        layers.append(tone(hz(n), i * 0.04, 0.15, 0.12, envelope=env(0.002, 0.14)))
    layers += bell(hz("C7"), 0.22, 0.45, 0.2, 0.4)
    write("UI/Unlock", 0.7, layers)
    # A new character: a little fanfare with a held chord.
    layers = []
    for i, n in enumerate(("G4", "C5", "E5", "G5")):
        layers.append(tone(hz(n), i * 0.1, 0.12, 0.22, wave="triangle", envelope=env(0.005, 0.1, 0.4, 0.02)))
    for n in ("C5", "E5", "G5", "C6"):
        layers.append(tone(hz(n), 0.42, 0.7, 0.1, wave="triangle", envelope=env(0.01, 0.25, 0.5, 0.3)))
    layers += bell(hz("C7"), 0.42, 0.5, 0.12, 0.45)
    write("UI/Celebration", 1.2, layers)


# ---- Music --------------------------------------------------------------------------------------------------

CHORDS = {
    "C": ("C", "E", "G"), "Am": ("A", "C", "E"), "F": ("F", "A", "C"), "G": ("G", "B", "D"),
    "Em": ("E", "G", "B"), "Dm": ("D", "F", "A"),
}


def chord_notes(chord, octave):
    """The chord's three notes from `octave` up, each above the last."""
    notes, last = [], -1
    for pitch in CHORDS[chord]:
        o = octave
        while NOTE_INDEX[pitch] + 12 * o <= last:
            o += 1
        last = NOTE_INDEX[pitch] + 12 * o
        notes.append(pitch + str(o))
    return notes


def menu_music():
    """Calm: 84 beats a minute, eight bars of a soft pad, a rippling arpeggio, a round bass and a few
    melody notes; every note ends inside the loop, so it repeats without a seam."""
    beat = 60.0 / 84.0
    bars = ["C", "Am", "F", "G", "C", "Am", "Dm", "G"]
    melody = [  # (bar, beat in bar, note, beats)
        (0, 0, "E5", 1.5), (0, 2, "G5", 1.5), (1, 0, "A5", 2), (1, 2, "E5", 1.5),
        (2, 0, "F5", 1.5), (2, 2, "A5", 1.5), (3, 0, "G5", 3),
        (4, 0, "E5", 1.5), (4, 2, "C5", 1.5), (5, 0, "E5", 2), (5, 2, "A4", 1.5),
        (6, 0, "D5", 1.5), (6, 2, "F5", 1.5), (7, 0, "D5", 2.5),
    ]
    layers = []
    for bar, chord in enumerate(bars):
        t0 = bar * 4 * beat
        for n in chord_notes(chord, 3):
            layers.append(tone(hz(n), t0, 4 * beat - 0.02, 0.07, wave="triangle",
                               envelope=env(0.4, 0.8, 0.7, 0.6)))
        arp = chord_notes(chord, 4)
        for step in range(8):
            n = arp[(0, 1, 2, 1, 0, 1, 2, 1)[step]]
            layers.append(tone(hz(n), t0 + step * beat / 2, beat / 2 + 0.15, 0.08,
                               envelope=env(0.01, 0.3, 0.2, 0.15)))
        root = CHORDS[chord][0] + "2"
        for b in (0, 2):
            layers.append(tone(hz(root), t0 + b * beat, 1.8 * beat, 0.2, envelope=env(0.01, 0.9, 0.4, 0.3)))
    for bar, b, n, beats in melody:
        layers.append(tone(hz(n), (bar * 4 + b) * beat, beats * beat, 0.12, wave="triangle",
                           envelope=env(0.03, 0.3, 0.6, 0.3)))
        layers.append(tone(hz(n) * 2, (bar * 4 + b) * beat, beats * beat * 0.6, 0.025,
                           envelope=env(0.03, 0.3, 0.4, 0.2)))
    write("Music/Menu", 32 * beat, layers, volume=0.75)


def level_music():
    """Lively: 124 beats a minute, eight bars with a bouncing bass, a running arpeggio, a light kit and a
    hook on top; every note ends inside the loop."""
    beat = 60.0 / 124.0
    bars = ["Am", "F", "C", "G", "Am", "F", "C", "G"]
    hook = [  # (bar, eighth in bar, note, eighths)
        (0, 0, "A5", 2), (0, 3, "C6", 1), (0, 4, "B5", 2), (0, 6, "G5", 2),
        (1, 0, "A5", 3), (1, 4, "F5", 3),
        (2, 0, "E5", 2), (2, 2, "G5", 2), (2, 4, "C6", 2), (2, 6, "B5", 1), (2, 7, "A5", 1),
        (3, 0, "G5", 4), (3, 4, "D5", 3),
        (4, 0, "A5", 2), (4, 3, "C6", 1), (4, 4, "E6", 2), (4, 6, "D6", 2),
        (5, 0, "C6", 3), (5, 4, "A5", 3),
        (6, 0, "G5", 2), (6, 2, "E5", 2), (6, 4, "G5", 2), (6, 6, "C6", 2),
        (7, 0, "B5", 4), (7, 4, "G5", 2), (7, 6, "B5", 1),
    ]
    layers = []
    seed = 100
    for bar, chord in enumerate(bars):
        t0 = bar * 4 * beat
        root = CHORDS[chord][0]
        for step in range(8):  # bass on eighths, octave bounce
            n = root + ("2" if step % 2 == 0 else "3")
            layers.append(tone(hz(n), t0 + step * beat / 2, beat / 2 - 0.03, 0.16, wave="triangle",
                               envelope=env(0.005, 0.15, 0.5, 0.04)))
        arp = chord_notes(chord, 4)
        for step in range(16):  # sixteenths
            n = arp[(0, 1, 2, 1)[step % 4]]
            if step % 8 == 6:
                n = n[:-1] + str(int(n[-1]) + 1)
            layers.append(tone(hz(n), t0 + step * beat / 4, beat / 4, 0.045,
                               envelope=env(0.003, 0.09, 0.15, 0.02)))
        for b in range(4):  # kick on every beat
            layers.append(tone(120, t0 + b * beat, 0.16, 0.4, end=42, envelope=env(0.001, 0.15)))
        for b in (1, 3):  # snare
            seed += 1
            layers.append(noise(t0 + b * beat, 0.1, 0.09, seed=seed, envelope=env(0.001, 0.095)))
            layers.append(tone(210, t0 + b * beat, 0.08, 0.12, wave="triangle", end=160,
                               envelope=env(0.001, 0.075)))
        for step in range(8):  # hats on the off-eighths
            if step % 2 == 1:
                seed += 1
                layers.append(noise(t0 + step * beat / 2, 0.035, 0.05, seed=seed, envelope=env(0.0005, 0.033)))
    for bar, eighth, n, eighths in hook:
        start = (bar * 4 + eighth * 0.5) * beat
        length = eighths * beat / 2 - 0.02
        layers.append(tone(hz(n), start, length, 0.1, wave="triangle", envelope=env(0.01, 0.12, 0.6, 0.06)))
        layers.append(tone(hz(n) * 2, start, length, 0.02, wave="square", envelope=env(0.01, 0.1, 0.3, 0.05)))
    write("Music/Level", 32 * beat, layers, volume=0.75)


def main():
    figure()
    weapons()
    field()
    announcers()
    screens()
    menu_music()
    level_music()


if __name__ == "__main__":
    main()
