"""The two pieces of music.

A section is a chord for each bar and a tune. In a tune "|" parts the bars, "E5:2" is a note of two
beats (one if not given) and "-" a rest.
"""

import random
from collections import namedtuple

from score import (BASS, CELESTA, CLARINET, DRUMS, ELECTRIC_PIANO, FLUTE, GUITAR, HARP, HIGH_CONGA,
                   KICK, LOW_CONGA, MARIMBA, PIZZICATO, SHAKER, SIDE_STICK, STRINGS, TRIANGLE,
                   VIBRAPHONE, Score, key)

Section = namedtuple("Section", "chords tune")

# Root and fifth for the bass, then a close voicing for the accompaniment.
CHORDS = {
    "C": "C2 G2 G3 C4 E4",
    "Dm": "D2 A2 A3 D4 F4",
    "Em": "E2 B2 G3 B3 E4",
    "F": "F2 C3 A3 C4 F4",
    "G": "G2 D2 G3 B3 D4",
    "G7": "G2 D2 G3 B3 F4",
    "Gsus": "G2 D2 G3 C4 D4",
    "Am": "A2 E2 A3 C4 E4",
}


class Piece:
    """A score counted in beats, played with a slightly uneven touch."""

    def __init__(self, tempo, beats_per_bar, swing=0.0):
        self.score = Score()
        self.tempo = tempo
        self.beats_per_bar = beats_per_bar
        self.swing = swing
        self.section_start = 0
        self.dice = random.Random(tempo)

    def seconds(self, beat=0):
        """The time of a beat of the current section; after the last one, the piece's length."""
        delay = self.swing if beat % 1 == 0.5 else 0
        return (self.section_start + beat + delay) * 60 / self.tempo

    def note(self, part, beat, beats, pitch, velocity):
        start = self.seconds(beat)
        length = (self.seconds(beat + beats) - start) * 0.95
        part.note(start, length, pitch, velocity + self.dice.randint(-4, 4))

    def tune(self, part, tune, velocity, octave=0):
        for number, bar in enumerate(tune.split("|")):
            beat = number * self.beats_per_bar
            for word in bar.split():
                name, _, length = word.partition(":")
                beats = float(length or 1)
                if name != "-":
                    accent = 6 if beat % self.beats_per_bar == 0 else 0
                    self.note(part, beat, beats, key(name) + 12 * octave, velocity + accent)
                beat += beats
            if beat != (number + 1) * self.beats_per_bar:
                raise ValueError(f"bar of the wrong length: {bar}")

    def accompany(self, part, section, pattern, octave=0):
        """Plays a pattern of (beat, length, indices into the chord, velocity) in every bar."""
        for number, chord in enumerate(section.chords.split()):
            pitches = [key(name) + 12 * octave for name in CHORDS[chord].split()]
            for beat, beats, indices, velocity in pattern:
                for index in indices:
                    self.note(part, number * self.beats_per_bar + beat, beats, pitches[index], velocity)

    def drum(self, part, section, pattern, every=1):
        """Plays a pattern of (beat, drum, velocity) once in `every` bars."""
        for number in range(0, len(section.chords.split()), every):
            for beat, drum, velocity in pattern:
                self.note(part, number * self.beats_per_bar + beat, 0.5, drum, velocity)

    def end_section(self, section):
        self.section_start += len(section.chords.split()) * self.beats_per_bar


ROOT, FIFTH, LOW, MIDDLE, HIGH, TRIAD = [0], [1], [2], [3], [4], [2, 3, 4]

MAP_A = Section("C Em F C Dm G7 C G  C Em F Am Dm G C C", """
    E5:1.5 G5:.5 C6 | B5:2 G5 | A5:1.5 G5:.5 F5 | G5:2 E5 |
    F5:1.5 E5:.5 D5 | D5 G5 F5 | E5:1.5 D5:.5 C5 | D5:2 - |
    E5:1.5 G5:.5 C6 | B5 D6 B5 | A5:1.5 B5:.5 C6 | E6:2 C6 |
    D6:1.5 A5:.5 F5 | G5 A5 B5 | C6:3 | -:3""")
MAP_B = Section("Am Em F C Dm Am Dm G  F G Em Am Dm F Gsus G7", """
    C5:2 B4:.5 A4:.5 | B4:2 G4 | A4 C5 F5 | E5:3 |
    F5:2 E5:.5 D5:.5 | E5:2 C5 | A4 D5 C5 | B4:2 - |
    A4:.5 B4:.5 C5 F5 | B4:.5 C5:.5 D5 G5 | G5:1.5 F5:.5 E5 | C5:2 E5 |
    F5:1.5 E5:.5 D5 | C5 A4 C5 | D5:3 | B4:2 -""")
MAP_COUNTER_TUNE = """
    G4:3 | G4 E4 G4 | C5:2 A4 | E4 G4 C5 | A4:3 | B4:3 | G4:2 E4 | G4 A4 B4 |
    C5:2 G4 | G4:3 | F4 A4 F4 | A4:2 E4 | F4:2 A4 | B4 C5 D5 | E5:2 G4 | E4:2 -"""


def map_music():
    """A strolling waltz: A on the flute, B on the clarinet, then A as a duet."""
    piece = Piece(tempo=126, beats_per_bar=3)
    part = piece.score.part
    flute, clarinet = part(FLUTE, 92, 58, 70), part(CLARINET, 84, 76, 65)
    celesta, harp = part(CELESTA, 84, 84, 80), part(HARP, 92, 40, 70)
    pizzicato, strings = part(PIZZICATO, 80, 46), part(STRINGS, 66, 74, 85)
    bass, drums = part(BASS, 92, reverb=15), part(DRUMS, 127)
    ripple = [(i / 2, 0.5, voice, 66 - 2 * i)
              for i, voice in enumerate((LOW, MIDDLE, HIGH, MIDDLE, HIGH, MIDDLE))]
    waltz = [(1, 0.5, TRIAD, 60), (2, 0.5, TRIAD, 52)]
    held = [(0, 3, TRIAD, 54)]

    def finish(section):
        piece.accompany(bass, section, [(0, 2, ROOT, 82), (2, 1, FIFTH, 58)])
        piece.drum(drums, section, [(1, SHAKER, 50), (2, SHAKER, 44), (2.5, SHAKER, 32)])
        piece.drum(drums, section, [(0, TRIANGLE, 40)], every=4)
        piece.end_section(section)

    piece.tune(flute, MAP_A.tune, 76)
    piece.accompany(pizzicato, MAP_A, waltz)
    piece.accompany(harp, MAP_A, [(0, 3, TRIAD, 54)])
    finish(MAP_A)

    piece.tune(clarinet, MAP_B.tune, 76)
    piece.accompany(harp, MAP_B, ripple)
    piece.accompany(strings, MAP_B, held)
    finish(MAP_B)

    piece.tune(flute, MAP_A.tune, 72)
    piece.tune(celesta, MAP_A.tune, 66)
    piece.tune(clarinet, MAP_COUNTER_TUNE, 56)
    piece.accompany(pizzicato, MAP_A, waltz)
    piece.accompany(harp, MAP_A, ripple)
    finish(MAP_A)
    return piece


LEVEL_OPENING = """
    E5:.5 G5:.5 -:.5 E5:.5 D5:.5 C5 D5:.5 | E5 C5:.5 A4:1.5 - |
    A4:.5 C5:.5 -:.5 F5:.5 E5:.5 C5 A4:.5 | D5:1.5 B4:.5 G4 - |
    E5:.5 G5:.5 -:.5 E5:.5 D5:.5 C5 G5:.5 | A5 G5:.5 E5:1.5 - |"""
LEVEL_A = Section("C Am F G C Am Dm G", LEVEL_OPENING + """
    F5:.5 E5:.5 D5:.5 A4 C5:.5 D5:.5 E5:.5 | D5:2 -:2""")
LEVEL_A_CLOSED = Section("C Am F G C Am G7 C", LEVEL_OPENING + """
    G5:.5 F5:.5 D5:.5 B4 G4:.5 A4:.5 B4:.5 | C5:2 -:2""")
LEVEL_B = Section("F G Em Am Dm Em F G", """
    A5:1.5 G5:.5 A5 C6 | B5:1.5 A5:.5 G5 D5 | G5:1.5 E5:.5 G5 B5 | A5:3 - |
    F5:1.5 E5:.5 F5 A5 | G5:1.5 E5:.5 B4 E5 | C5 F5 A5 C6 | B5 A5:.5 G5:1.5 -""")
LEVEL_INTERLUDE = Section("Am F C G Am F Gsus G7", """
    E5:1.5 A5:1.5 - | - C6:.5 A5:.5 F5:2 | E5:1.5 G5:1.5 - | - B5:.5 G5:.5 D5:2 |
    E5:1.5 A5:1.5 B5 | C6:1.5 A5:1.5 F5 | G5:2 D5:2 | F5 D5 B4 -""")


def level_music():
    """An easy swing that leaves room for the effects: A, A, B, a quiet interlude, A."""
    piece = Piece(tempo=108, beats_per_bar=4, swing=0.09)
    part = piece.score.part
    marimba, vibraphone = part(MARIMBA, 102, 58), part(VIBRAPHONE, 127, 72, 70)
    flute, celesta = part(FLUTE, 88, 70, 70), part(CELESTA, 72, 88, 80)
    guitar, piano = part(GUITAR, 84, 38, 40), part(ELECTRIC_PIANO, 70, 84, 60)
    strings, bass, drums = part(STRINGS, 60, 64, 85), part(BASS, 90, reverb=10), part(DRUMS, 112, reverb=30)
    held = [(0, 4, TRIAD, 52)]
    shaker = [(i / 2, SHAKER, 34 if i % 2 else 46) for i in range(8)]
    beat = [(0, KICK, 50), (1, SIDE_STICK, 40), (2, KICK, 42), (3, SIDE_STICK, 42)]

    def groove(section):
        piece.accompany(guitar, section, [(0, 1, LOW, 58), (1, 0.5, TRIAD, 60), (2.5, 0.5, TRIAD, 54),
                                          (3, 0.5, TRIAD, 48)])
        piece.accompany(bass, section, [(0, 1.5, ROOT, 84), (1.5, 0.5, ROOT, 60), (2, 1.5, FIFTH, 74)])
        piece.drum(drums, section, shaker + beat)
        piece.drum(drums, section, [(14.5, HIGH_CONGA, 48), (15.5, LOW_CONGA, 52)], every=4)
        piece.end_section(section)

    piece.tune(marimba, LEVEL_A.tune, 84)
    groove(LEVEL_A)

    piece.tune(marimba, LEVEL_A_CLOSED.tune, 84)
    piece.accompany(piano, LEVEL_A_CLOSED, held)
    groove(LEVEL_A_CLOSED)

    piece.tune(flute, LEVEL_B.tune, 72)
    piece.accompany(marimba, LEVEL_B, [(0.5, 0.5, LOW, 50), (1.5, 0.5, MIDDLE, 50), (2.5, 0.5, HIGH, 52)])
    piece.accompany(strings, LEVEL_B, held)
    groove(LEVEL_B)

    piece.tune(vibraphone, LEVEL_INTERLUDE.tune, 88)
    piece.accompany(guitar, LEVEL_INTERLUDE, [(i, 1, voice, 62)
                                              for i, voice in enumerate((LOW, MIDDLE, HIGH, MIDDLE))])
    piece.accompany(piano, LEVEL_INTERLUDE, held)
    piece.accompany(bass, LEVEL_INTERLUDE, [(0, 3, ROOT, 78), (3, 1, FIFTH, 60)])
    piece.drum(drums, LEVEL_INTERLUDE, shaker)
    piece.end_section(LEVEL_INTERLUDE)

    piece.tune(marimba, LEVEL_A_CLOSED.tune, 84)
    piece.tune(celesta, LEVEL_A_CLOSED.tune, 58, octave=1)
    piece.accompany(strings, LEVEL_A_CLOSED, held)
    groove(LEVEL_A_CLOSED)
    return piece


# Clip name: (RMS in dBFS, composition).
MUSIC = {"music_map": (-24, map_music), "music_level": (-26, level_music)}
