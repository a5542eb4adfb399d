"""Sample buffers: reading, writing and measuring them. Full scale is 1.0."""

import math
import subprocess
from array import array
from itertools import accumulate

RATE = 44100


def frames(seconds):
    return round(seconds * RATE)


def decibels(amplitude):
    return 20 * math.log10(max(amplitude, 1e-9))


def amplitude(level):
    return 10 ** (level / 20)


def peak(samples):
    return max(max(samples), -min(samples))


def rms(samples):
    return math.sqrt(sum(s * s for s in samples) / len(samples))


def loudest_rms(samples):
    """RMS of the loudest tenth of a second of a mono clip: how loud a short sound seems."""
    window = frames(0.1)
    energy = [0.0, *accumulate(s * s for s in [*samples, *[0.0] * window])]
    return math.sqrt(max(b - a for a, b in zip(energy, energy[window:])) / window)


def raw_format(channels):
    return ["-t", "f32", "-r", str(RATE), "-c", str(channels)]


def read(path, channels, effects=()):
    """Decodes a file into interleaved samples, through the given SoX effects."""
    command = ["sox", "-V1", path, *raw_format(channels), "-", *effects]
    return array("f", subprocess.run(command, check=True, stdout=subprocess.PIPE).stdout)


def write_ogg(path, samples, channels):
    command = ["sox", "-R", *raw_format(channels), "-", "-C", "5", "--comment", "", path]
    subprocess.run(command, check=True, input=array("f", samples).tobytes())
