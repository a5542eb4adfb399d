"""The sound effects, all in C major like the music."""

from functools import partial

from score import (CELESTA, CLARINET, FLUTE, GLOCKENSPIEL, HARP, HORN, KALIMBA, MARIMBA, PIZZICATO,
                   STRINGS, VIBRAPHONE, XYLOPHONE, hertz)
from synth import (boom, bubble, creaking, drop, knock, mew, mix, noise, play, shaped, spring, struck,
                   tone, whoosh)

# Loudness in dBFS (RMS of the loudest tenth of a second). The oftener a sound is heard, the softer.
POP, LIGHT, NORMAL, FEATURED = -27, -25, -21, -18

WHEEL_SECONDS = 4


def series(sound, notes, step):
    """A sound on each note in turn, each a little softer than the one before."""
    return mix(*[(i * step, 0.85 ** i, sound(note)) for i, note in enumerate(notes.split())])


def pop(note):
    return mix((0, 1, bubble(note)), (0, 0.15, struck(noise(0.025, [2600, 1800]), 0.001)))


def combo_step(note):
    return mix((0, 1, pop(note)), (0.01, 0.7, play(CELESTA, note, hold=0.15, ring=0.5)))


def glide(seconds, notes):
    whistle = tone(seconds, [hertz(note) for note in notes.split()], (1, 0.15))
    return shaped(whistle, [0, 1, 0.7, 0.35, 0])


def black_hole():
    swirl = tone(0.9, [hertz(n) for n in "G5 C5 G4 C4 C3".split()], (1, 0.3), 0.1, 12)
    return mix((0, 1, shaped(swirl, [0.2, 1, 1, 0.8, 0.5, 0])),
               (0, 0.5, whoosh(0.9, [2200, 700, 200])), (0.8, 0.8, bubble("C4", 0.2)))


def fuse():
    sparks = [(start, 0.3, struck(noise(0.015, [3000 + 3000 * start]), 0.001))
              for start in (0, 0.07, 0.11, 0.2, 0.27, 0.31, 0.42)]
    return mix((0, 0.7, whoosh(0.6, [1800, 3800, 4400])), (0, 0.8, glide(0.45, "C5 G5 C6")), *sparks)


def lucky_wheel():
    """A push, then pegs flicking past the pointer as the wheel eases in and out of its spin."""
    def pegs_passed(milliseconds):
        t = milliseconds / 1000 / WHEEL_SECONDS
        return int(44 * t ** 3 * (t * (6 * t - 15) + 10) + 0.9)

    pegs = [knock(note, 0.07) for note in ("C5", "E5", "G5", "E5")]
    ticks = [(ms / 1000, 1, pegs[pegs_passed(ms) % len(pegs)]) for ms in range(WHEEL_SECONDS * 1000)
             if pegs_passed(ms + 1) > pegs_passed(ms)]
    return mix((0, 1, play(HARP, "C4 G4 C5 E5 G5")), *ticks)


def game_win():
    tune = "G4 C5 E5 G5 - E5 G5 - C6"
    return mix((0, 1, play(MARIMBA, tune, 0.11, ring=1.2)),
               (0, 0.5, play(FLUTE, tune[:-2], 0.11, 0.1)),
               (0.88, 0.8, play(HORN, "C4+G4+C5+E5", hold=0.7, ring=1.6)),
               (0.88, 0.5, play(CELESTA, "C6 E6 G6 C7", ring=1.4)))


def level_complete():
    return mix((0, 0.8, play(HARP, "F3 C4 F4 A4 C5 F5 G3 D4 G4 B4 D5 G5", 0.06)),
               (0, 0.9, play(CELESTA, "A5 - C6 B5 - D6 C6+E6", 0.12, 0.5, 1.6)),
               (0.72, 0.8, play(PIZZICATO, "C3+G3+E4")),
               (0.66, 0.6, play(STRINGS, "C4+G4+C5+E5", hold=0.9, ring=1.9)))


def game_over():
    return mix((0, 1, play(CLARINET, "E5 D5 C5 B4", 0.26, 0.23)),
               (1.04, 1, play(CLARINET, "A4", hold=0.7, ring=1.4)),
               (0, 0.8, play(HARP, "F3+A3+C4 E3+G3+B3 A2+E3+C4", 0.52, 0.8, 1.5)))


# Clip name: (loudness, recipe).
EFFECTS = {
    # Menus
    "button": (LIGHT, lambda: mix((0, 1, bubble("G5", 0.08)), (0, 0.6, knock("C5")))),
    "close": (LIGHT, lambda: series(bubble, "G5 C5", 0.07)),
    "play": (NORMAL, lambda: mix((0, 1, play(MARIMBA, "C5 E5 G5 C6", 0.055, ring=0.6)),
                                 (0.165, 0.5, play(CELESTA, "E6", ring=0.6)))),
    "walk": (LIGHT, lambda: series(knock, "C4 G4 D4 G4", 0.16)),
    "handShake": (LIGHT, lambda: mix((0, 1, play(KALIMBA, "G5 A5 G5 A5 C6", 0.085, 0.12, 0.5)),
                                     *[(i * 0.17, 0.2, whoosh(0.08, [4200])) for i in range(3)])),

    # Rewards
    "coin": (NORMAL, lambda: mix((0, 1, play(CELESTA, "G6 C7", ring=0.5)),
                                 (0, 0.4, play(GLOCKENSPIEL, "G5 C6", ring=0.5)))),
    "star": (NORMAL, lambda: play(CELESTA, "E6 G6 D7", 0.04, ring=0.7)),
    "starWin": (FEATURED, lambda: mix((0, 1, play(CELESTA, "C6+G6 E6 C7", 0.05)),
                                      (0, 0.8, play(MARIMBA, "C4+G4+C5")))),
    "gift": (NORMAL, lambda: mix((0, 1, bubble("C5")), (0.04, 1, play(VIBRAPHONE, "G5 C6+E6", 0.09)))),
    "dailyReward": (FEATURED, lambda: mix((0, 0.8, play(HARP, "C4 E4 G4 A4 C5 E5 G5 A5", 0.045)),
                                          (0.36, 1, play(CELESTA, "C6+E6 - G6 E6+C7", 0.09, ring=1.2)))),
    "boxCover": (NORMAL, lambda: mix((0, 0.7, creaking(0.26, [60, 120])), (0.24, 1, knock("G3", 0.2)),
                                     (0.28, 0.7, play(CELESTA, "G5 C6 E6")))),
    "boxPopupOpen": (NORMAL, lambda: mix((0, 0.4, whoosh(0.25, [500, 2000])),
                                         (0, 1, play(HARP, "G4 C5 D5 G5 C6", 0.05)))),
    "chestBreak": (FEATURED, lambda: mix((0, 0.8, boom(0.3)), (0, 1, series(knock, "C4 G4 E4 A4", 0.04)),
                                         (0.15, 0.8, play(CELESTA, "C6 G6 E6 A6 G6 C7", 0.06)))),
    "luckyWheel": (LIGHT, lucky_wheel),
    "magic": (NORMAL, lambda: mix((0, 1, play(CELESTA, "C5 D5 E5 G5 A5 C6 D6 E6 G6", 0.04)),
                                  (0, 0.2, whoosh(0.7, [1500, 5000])))),
    "magic2": (NORMAL, lambda: mix((0, 1, play(HARP, "A6 G6 E6 D6 C6 A5 G5", 0.04)),
                                   (0.28, 0.9, play(VIBRAPHONE, "C5+G5+D6", hold=0.5, ring=1.1)))),

    # The launcher
    "ballComes": (LIGHT, lambda: series(bubble, "C4 G4", 0.06)),
    "ballThrow": (LIGHT, lambda: mix((0, 1, whoosh(0.2, [700, 2400])), (0, 0.8, drop("G4")))),
    "changeBall": (LIGHT, lambda: mix((0, 1, series(bubble, "E5 A5", 0.08)),
                                      (0, 0.4, whoosh(0.18, [900, 1900, 900])))),
    "extraBall": (NORMAL, lambda: mix((0, 1, series(bubble, "C5 D5 E5 G5 A5", 0.06)),
                                      (0.3, 0.8, play(CELESTA, "C6", ring=0.6)))),
    "launching": (LIGHT, lambda: mix((0, 1, struck(tone(0.22, [196, 392, 523, 523], (1, 0.4, 0.15)))),
                                     (0, 0.5, whoosh(0.22, [600, 2000])))),
    "launchingBooster": (NORMAL, lambda: mix((0, 0.8, whoosh(0.45, [400, 3200])),
                                             (0, 1, glide(0.35, "C4 C5 C6")),
                                             (0.1, 0.6, play(CELESTA, "G5 C6 G6", ring=0.5)))),
    "gameBorder": (LIGHT, lambda: mix((0, 1, bubble("G4", 0.1)), (0, 0.5, knock("G4", 0.07)))),

    # The field
    "bubbleSingle": (POP, partial(pop, "G5")),
    "bubbleExplosion": (NORMAL, lambda: series(pop, "C5 G5 E5 A5 D6 C6", 0.04)),
    "fallPoint": (LIGHT, lambda: mix((0, 1, drop("E4")), (0.07, 0.45, drop("C5")),
                                     (0, 0.25, struck(noise(0.25, [1100, 2600]), 0.01)))),
    "creak": (LIGHT, lambda: creaking(0.45, [55, 98, 82, 65])),
    "wood": (NORMAL, lambda: series(knock, "G4 C4", 0.05)),
    "wood2": (NORMAL, lambda: mix((0, 1, series(knock, "C4 A4 E4 D5 G4", 0.05)),
                                  (0, 0.6, struck(noise(0.2, [2000, 700]))))),
    "iceBreak": (NORMAL, lambda: mix((0, 0.7, struck(noise(0.14, [4500, 2800]))),
                                     (0, 1, series(partial(knock, seconds=0.25), "A6 E6 C7 G6 D7", 0.035)))),
    "lineBall": (NORMAL, lambda: mix((0, 0.8, whoosh(0.5, [600, 3600, 1500])),
                                     (0, 1, play(XYLOPHONE, "C5 D5 E5 G5 A5 C6", 0.04, ring=0.4)))),
    "blackHole": (NORMAL, black_hole),
    "dynamiteAlight": (LIGHT, fuse),
    "dynamiteExplosion": (FEATURED, lambda: mix((0, 1, boom(1.0)),
                                                (0.12, 0.25, series(pop, "G4 C5 A4 E5", 0.07)))),

    # The characters
    "comboJump": (NORMAL, lambda: spring("C4", "G4")),
    "comboJump2": (NORMAL, lambda: mix((0, 1, spring("E4", "C5")),
                                       (0.12, 0.5, play(CELESTA, "G6 C7", ring=0.5)))),
    "meow": (NORMAL, lambda: mew(0.6, "D5 G5 A5 G5 E5 C5")),

    # The end of a level
    "gameWin": (FEATURED, game_win),
    "gameWin2": (FEATURED, level_complete),
    "outOfMoves": (NORMAL, lambda: mix((0, 1, play(VIBRAPHONE, "A5 F5 B4+D5", 0.2, 0.35)),
                                       (0, 0.7, play(PIZZICATO, "F3 D3 G2", 0.2)))),
    "gameOver": (NORMAL, game_over),

    # The combo list climbs the pentatonic scale. Its second entry is the pop of every ball,
    # so that one is dry, short and soft: many sound at once.
    "combo0": (NORMAL, partial(combo_step, "C5")),
    "combo1": (POP, partial(pop, "D5")),
    **{f"combo{step}": (NORMAL, partial(combo_step, note))
       for step, note in enumerate("E5 G5 A5 C6 D6 E6".split(), 2)},
}
