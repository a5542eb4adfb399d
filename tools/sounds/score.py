"""Notes for General MIDI instruments, and their rendering with FluidSynth."""

import struct
import subprocess
import tempfile
from pathlib import Path

import audio

SOUNDFONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"

# General MIDI programs, counted from 0.
ELECTRIC_PIANO, CELESTA, GLOCKENSPIEL, VIBRAPHONE, MARIMBA, XYLOPHONE = 4, 8, 9, 11, 12, 13
GUITAR, BASS, PIZZICATO, HARP, STRINGS = 24, 32, 45, 46, 49
HORN, CLARINET, FLUTE, KALIMBA = 60, 71, 73, 108
DRUMS = None

# Keys of the drum kit.
KICK, SIDE_STICK, HIGH_CONGA, LOW_CONGA, TRIANGLE, SHAKER = 36, 37, 63, 64, 81, 82

DRUM_CHANNEL = 9
TICKS_PER_SECOND = 2000
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def key(name):
    """The MIDI key of a note name such as "C4". Everything is in C major: no accidentals."""
    return SEMITONES[name[0]] + 12 * (int(name[1:]) + 1)


def hertz(name):
    return 440 * 2 ** ((key(name) - 69) / 12)


def variable_length(value):
    encoded = [value & 0x7F]
    while value := value >> 7:
        encoded.insert(0, value & 0x7F | 0x80)
    return bytes(encoded)


class Part:
    """One instrument of a score. Times are in seconds."""

    def __init__(self, events, channel):
        self.events = events
        self.channel = channel

    def note(self, start, length, pitch, velocity):
        self.events.append((start, bytes([0x90 | self.channel, pitch, velocity])))
        self.events.append((start + length, bytes([0x80 | self.channel, pitch, 0])))


class Score:
    def __init__(self):
        self.events = []
        self.free_channels = [c for c in range(16) if c != DRUM_CHANNEL]

    def part(self, program, volume=100, pan=64, reverb=50):
        channel = DRUM_CHANNEL if program is DRUMS else self.free_channels.pop(0)
        self.events.append((0, bytes([0xC0 | channel, program or 0])))
        for controller, value in ((7, volume), (10, pan), (91, reverb)):
            self.events.append((0, bytes([0xB0 | channel, controller, value])))
        return Part(self.events, channel)

    def midi(self, seconds):
        """A standard MIDI file of the given length, at the format's default of 120 beats a minute."""
        end_of_track = (seconds, b"\xff\x2f\x00")
        track, now = bytearray(), 0
        for time, message in sorted([*self.events, end_of_track], key=lambda event: event[0]):
            tick = round(time * TICKS_PER_SECOND)
            track += variable_length(tick - now) + message
            now = tick
        header = struct.pack(">4sIHHH", b"MThd", 6, 0, 1, TICKS_PER_SECOND // 2)
        return header + struct.pack(">4sI", b"MTrk", len(track)) + track

    def render(self, channels, tail):
        """Interleaved samples, running on for at least `tail` seconds after the last note."""
        settings = ["synth.dynamic-sample-loading=1", "synth.chorus.active=0",
                    "synth.reverb.room-size=0.6", "synth.reverb.damp=0.4", "synth.reverb.level=0.7"]
        with tempfile.TemporaryDirectory() as folder:
            notes, wave = Path(folder, "score.mid"), Path(folder, "score.wav")
            notes.write_bytes(self.midi(max(time for time, _ in self.events) + tail))
            command = ["fluidsynth", "-niq", "-g", "0.3", "-r", str(audio.RATE), "-O", "float"]
            command += [word for setting in settings for word in ("-o", setting)]
            subprocess.run([*command, "-F", wave, SOUNDFONT, notes], check=True)
            return audio.read(wave, channels, ["highpass", "45", "treble", "-3", "7000"])
