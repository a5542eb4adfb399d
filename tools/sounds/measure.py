#!/usr/bin/env python3
"""Prints the levels of the encoded clips, the seams of the loops and the peaks of bursts of pops."""

from audio import RATE, decibels, frames, loudest_rms, peak, read, rms
from effects import EFFECTS
from make import FOLDER
from music import MUSIC


def report_effect(name):
    samples = read(FOLDER / f"{name}.ogg", 1)
    top = peak(samples)
    onset = next(i for i, s in enumerate(samples) if abs(s) > top * 0.01)
    print(f"{name:18} {len(samples) / RATE:5.2f} s  peak {decibels(top):5.1f}  "
          f"loudest RMS {decibels(loudest_rms(samples)):5.1f}  onset {1000 * onset / RATE:.1f} ms")


def report_music(name):
    samples = read(FOLDER / f"{name}.ogg", 2)
    print(f"{name:18} {len(samples) / 2 / RATE:5.2f} s  peak {decibels(peak(samples)):5.1f}  "
          f"RMS {decibels(rms(samples)):5.1f}")
    for side, channel in (("left", samples[::2]), ("right", samples[1::2])):
        around = channel[-frames(0.05):] + channel[:frames(0.05)]
        steps = [abs(b - a) for a, b in zip(around, around[1:])]
        seam = steps.pop(frames(0.05) - 1)
        print(f"  {side}: step at the seam {seam:.4f}, largest step nearby {max(steps):.4f}")


def report_burst(together):
    """Thirty pops, in groups 50 ms apart as a chain of balls bursts."""
    pop = read(FOLDER / "combo1.ogg", 1)
    mixed = [0.0] * frames(2)
    for number in range(30):
        for i, sample in enumerate(pop, frames(number // together * 0.05)):
            mixed[i] += sample
    print(f"thirty pops, {together} at a time: peak {decibels(peak(mixed)):.1f}")


if __name__ == "__main__":
    for effect in EFFECTS:
        report_effect(effect)
    for piece in MUSIC:
        report_music(piece)
    for group in (1, 3, 6, 30):
        report_burst(group)
