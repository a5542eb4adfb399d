"""Synthesised sounds, as lists of mono samples.

A contour is a list of values spread evenly over a sound's length.
"""

import math
import random

from audio import RATE, frames, loudest_rms, peak
from score import Score, hertz, key


def along(contour, position):
    scaled = position * (len(contour) - 1)
    index = int(scaled)
    following = contour[min(index + 1, len(contour) - 1)]
    return contour[index] + (following - contour[index]) * (scaled - index)


def struck(samples, attack=0.002):
    """A quick rise, then a decay to nothing."""
    count, rise = len(samples), frames(attack)
    return [s * min(1, i / rise) * math.exp(-4 * i / count) * (1 - i / count)
            for i, s in enumerate(samples)]


def shaped(samples, contour):
    return [s * along(contour, i / len(samples)) for i, s in enumerate(samples)]


def tone(seconds, pitches, harmonics=(1,), vibrato=0.0, vibrato_rate=7):
    """A tone that follows a contour in hertz."""
    count, phase, samples = frames(seconds), 0.0, []
    for i in range(count):
        wobble = 1 + vibrato * math.sin(math.tau * vibrato_rate * i / RATE)
        phase += math.tau * along(pitches, i / count) * wobble / RATE
        samples.append(sum(h * math.sin(n * phase) for n, h in enumerate(harmonics, 1)))
    return samples


def resonate(samples, centres, sharpness):
    """A band-pass filter whose centre follows a contour in hertz (below 6000)."""
    low = band = 0.0
    filtered = []
    for i, sample in enumerate(samples):
        step = 2 * math.sin(math.pi * along(centres, i / len(samples)) / RATE)
        low += step * band
        band += step * (sample - low - band / sharpness)
        filtered.append(band)
    return filtered


def noise(seconds, centres, sharpness=1.5):
    dice = random.Random(frames(seconds))
    white = [dice.uniform(-1, 1) for _ in range(frames(seconds))]
    return resonate(resonate(white, centres, sharpness), centres, 1.2)


def mix(*layers):
    """Adds layers of (start in seconds, loudness relative to the others, samples)."""
    mixed = [0.0] * max(frames(start) + len(samples) for start, _, samples in layers)
    for start, loudness, samples in layers:
        gain = loudness / loudest_rms(samples)
        for i, sample in enumerate(samples, frames(start)):
            mixed[i] += gain * sample
    return mixed


def trimmed(samples):
    """Without the silence before the sound and the inaudible part of its tail."""
    top = peak(samples)
    first = next(i for i, s in enumerate(samples) if abs(s) > top * 0.01)
    last = max(i for i, s in enumerate(samples) if abs(s) > top * 0.006)
    kept = samples[max(0, first - frames(0.001)):last]
    rise, fall = frames(0.001), len(kept) / 4
    return [s * min(1, i / rise, (len(kept) - i) / fall) for i, s in enumerate(kept)]


def play(program, notes, step=0.07, hold=0.3, ring=0.9):
    """Notes `step` seconds apart ("+" joins a chord, "-" rests), silent `ring` after the last."""
    score = Score()
    part = score.part(program, reverb=40)
    chords = notes.split()
    for index, chord in enumerate(chords):
        if chord != "-":
            for name in chord.split("+"):
                part.note(index * step, hold, key(name), 88)
    samples = score.render(channels=1, tail=ring)
    return trimmed(samples[:frames((len(chords) - 1) * step + ring)])


def bubble(note, seconds=0.11):
    """A bursting bubble: a sine that leaps up to its note."""
    pitch = hertz(note)
    return struck(tone(seconds, [pitch * 0.55, pitch * 0.92, *[pitch] * 8], (1, 0.1)))


def drop(note):
    """A drop falling into liquid: the pitch rises all the way."""
    return struck(tone(0.13, [hertz(note) * r for r in (0.75, 1, 1.5, 2)]), attack=0.004)


def knock(note, seconds=0.12):
    """A wooden bar, with its unharmonic overtones."""
    modes = ((1, 1, 1), (2.76, 0.4, 0.5), (5.4, 0.12, 0.25))
    return mix(*[(0, loudness, struck(tone(seconds * life, [hertz(note) * ratio]), 0.001))
                 for ratio, loudness, life in modes])


def whoosh(seconds, centres):
    return shaped(noise(seconds, centres, 2.5), [0.1, 1, 0.7, 0.25, 0])


def boom(seconds):
    """A round blast, with enough above the bass to carry on a small speaker."""
    return mix((0, 1, struck(tone(seconds, [165, 80, 65, 55, 49], (1, 0.5, 0.25)), 0.004)),
               (0, 0.9, struck(noise(seconds, [1300, 450, 250, 160], 1), 0.004)))


def spring(low, high):
    pitches = [hertz(low), *[hertz(high)] * 3]
    return struck(tone(0.5, pitches, (1, 0.3, 0.1), vibrato=0.06, vibrato_rate=19), 0.008)


def creaking(seconds, rates):
    """Wood that sticks and slips: slow pulses ringing in two resonances."""
    pulses = tone(seconds, rates, [1] * 30, vibrato=0.08, vibrato_rate=13)
    body = mix((0, 1, resonate(pulses, [520, 660], 9)), (0, 0.5, resonate(pulses, [1180, 1320], 9)))
    return shaped(body, [0, 1, 0.7, 1, 0.6, 0])


def mew(seconds, notes):
    """A kitten: a bright voice through a mouth that opens and closes."""
    voice = tone(seconds, [hertz(n) for n in notes.split()], [n ** -1.2 for n in range(1, 10)], 0.012)
    mouth = mix((0, 1, resonate(voice, [600, 1100, 1700, 1500, 1000, 700], 3)),
                (0, 0.35, resonate(voice, [3600, 3400, 2700, 2200, 1700], 5)))
    return shaped(mouth, [0, 0.6, 1, 1, 0.85, 0.6, 0.25, 0])
