#!/usr/bin/env python3
"""Remakes assets/sounds: every clip, or those named on the command line."""

import sys
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

import audio
from effects import EFFECTS
from music import MUSIC
from synth import trimmed

FOLDER = Path(__file__).resolve().parents[2] / "assets" / "sounds"
CEILING = audio.amplitude(-6)


def levelled(samples, measured, level):
    gain = min(audio.amplitude(level) / measured, CEILING / audio.peak(samples))
    return [s * gain for s in samples]


def looped(piece):
    """Stereo samples of one round, with what rings on after its end folded onto its start."""
    samples = piece.score.render(channels=2, tail=5)
    length = 2 * audio.frames(piece.seconds())
    for i, sample in enumerate(samples[length:]):
        samples[i] += sample
    return samples[:length]


def make(name):
    path = FOLDER / f"{name}.ogg"
    if name in MUSIC:
        level, compose = MUSIC[name]
        samples = looped(compose())
        audio.write_ogg(path, levelled(samples, audio.rms(samples), level), channels=2)
    else:
        level, recipe = EFFECTS[name]
        samples = trimmed(recipe())
        audio.write_ogg(path, levelled(samples, audio.loudest_rms(samples), level), channels=1)


if __name__ == "__main__":
    FOLDER.mkdir(parents=True, exist_ok=True)
    with ProcessPoolExecutor(max_workers=4) as pool:
        list(pool.map(make, sys.argv[1:] or [*MUSIC, *EFFECTS]))
