#!/usr/bin/env python3
"""Synthesises every sound and music loop the game plays and writes them as WAV files under
assets/Sound/ (16-bit mono, 22050 Hz).

    python3 scripts/make-sounds.py [ASSETS_DIR]

Only the standard library: oscillators (sine, triangle, square, noise), envelopes, one-pole
filters and pitch sweeps, mixed in floats and written with the wave module. The same run always
writes the same files (the noise comes from a seeded generator). The music loops are rendered
around a ring buffer, so a note that rings past the loop's end sounds again at its start and the
loop has no seam.
"""

import math
import os
import random
import struct
import sys
import wave

RATE = 22050
TAU = 2.0 * math.pi

NAMES = ("button", "summon", "merge", "hit", "death", "win", "loss", "coins", "levelup",
         "window", "music_ready", "music_fight")


def note(name):
    """Frequency of a note such as 'A4' or 'C#5'."""
    steps = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
    base = steps[name[0]]
    rest = name[1:]
    if rest.startswith("#"):
        base += 1
        rest = rest[1:]
    elif rest.startswith("b"):
        base -= 1
        rest = rest[1:]
    octave = int(rest)
    return 440.0 * 2.0 ** ((base + (octave - 4) * 12) / 12.0)


class Track:
    """A float buffer; `ring` makes writes past the end wrap to the start (music loops)."""

    def __init__(self, seconds, ring=False):
        self.n = int(seconds * RATE)
        self.buf = [0.0] * self.n
        self.ring = ring

    def add(self, start, samples, gain=1.0):
        i0 = int(start * RATE)
        for k, v in enumerate(samples):
            i = i0 + k
            if i >= self.n:
                if not self.ring:
                    break
                i %= self.n
            self.buf[i] += v * gain

    def normalised(self, peak=0.89):
        top = max(1e-9, max(abs(v) for v in self.buf))
        k = peak / top
        return [v * k for v in self.buf]


def env(i, n, attack, release, curve=1.0):
    """Attack-release envelope over n samples (attack and release in samples)."""
    if i < attack:
        return i / attack
    left = n - i
    if left < release:
        return max(0.0, left / release) ** curve
    return 1.0


def tone(freq, seconds, wave_kind="sine", attack=0.005, decay=None, release=0.05, sweep=1.0,
         vibrato=0.0):
    """One note: `decay` (seconds) makes it fade exponentially, `sweep` is the frequency ratio
    reached at its end."""
    n = int(seconds * RATE)
    a, r = max(1, int(attack * RATE)), max(1, int(release * RATE))
    out = []
    phase = 0.0
    for i in range(n):
        t = i / RATE
        f = freq * (sweep ** (i / n)) * (1.0 + vibrato * math.sin(TAU * 5.5 * t))
        phase += f / RATE
        p = phase % 1.0
        if wave_kind == "sine":
            v = math.sin(TAU * p)
        elif wave_kind == "triangle":
            v = 4.0 * abs(p - 0.5) - 1.0
        elif wave_kind == "square":
            v = 1.0 if p < 0.5 else -1.0
            v *= 0.5
        else:  # a soft saw: the first harmonics only
            v = math.sin(TAU * p) + 0.5 * math.sin(2 * TAU * p) + 0.25 * math.sin(3 * TAU * p)
            v *= 0.55
        g = env(i, n, a, r)
        if decay:
            g *= math.exp(-t / decay)
        out.append(v * g)
    return out


def noise(seconds, rng, cutoff_start=8000.0, cutoff_end=None, decay=None, attack=0.002):
    """White noise through a one-pole low-pass whose cut-off sweeps from start to end."""
    n = int(seconds * RATE)
    cutoff_end = cutoff_end or cutoff_start
    out, y = [], 0.0
    a = max(1, int(attack * RATE))
    for i in range(n):
        c = cutoff_start * (cutoff_end / cutoff_start) ** (i / n)
        k = 1.0 - math.exp(-TAU * c / RATE)
        y += k * (rng.uniform(-1.0, 1.0) - y)
        g = env(i, n, a, max(1, n // 8))
        if decay:
            g *= math.exp(-(i / RATE) / decay)
        out.append(y * g)
    return out


def mix(*parts):
    n = max(len(p) for p, _ in parts)
    out = [0.0] * n
    for samples, gain in parts:
        for i, v in enumerate(samples):
            out[i] += v * gain
    return out


def seq(events, seconds):
    t = Track(seconds)
    for start, samples, gain in events:
        t.add(start, samples, gain)
    return t


# ---- Effects ----

def button(rng):
    return seq([(0, tone(1300, 0.05, "sine", decay=0.012, sweep=0.7), 0.8),
                (0, noise(0.02, rng, 6000, 2000, decay=0.004), 0.3)], 0.07)


def summon(rng):
    ev = []
    for i, name in enumerate(("C5", "E5", "G5", "C6", "E6")):
        ev.append((i * 0.06, tone(note(name), 0.3, "triangle", decay=0.12), 0.5))
    ev.append((0, noise(0.5, rng, 1500, 9000, decay=0.25), 0.15))
    return seq(ev, 0.65)


def merge(rng):
    ev = [(0, noise(0.3, rng, 400, 5000, decay=0.2), 0.35),
          (0.0, tone(note("C5"), 0.25, "sine", sweep=1.5), 0.3),
          (0.0, tone(note("G5"), 0.25, "sine", sweep=0.67), 0.3)]
    for name in ("C5", "E5", "G5", "C6"):
        ev.append((0.24, tone(note(name), 0.55, "triangle", decay=0.2), 0.35))
    return seq(ev, 0.85)


def hit(rng):
    return seq([(0, noise(0.12, rng, 3000, 300, decay=0.035), 0.9),
                (0, tone(180, 0.12, "sine", decay=0.04, sweep=0.45), 0.9)], 0.14)


def death(rng):
    return seq([(0, noise(0.45, rng, 5000, 200, decay=0.15), 0.6),
                (0, tone(520, 0.4, "triangle", decay=0.15, sweep=0.3), 0.5)], 0.5)


def win(rng):
    ev = []
    for i, name in enumerate(("C5", "E5", "G5")):
        ev.append((i * 0.14, tone(note(name), 0.2, "square", decay=0.15), 0.35))
    for name in ("C5", "E5", "G5", "C6"):
        ev.append((0.44, tone(note(name), 0.9, "triangle", decay=0.5, vibrato=0.004), 0.3))
    ev.append((0.44, noise(0.6, rng, 8000, 3000, decay=0.15), 0.08))
    return seq(ev, 1.4)


def loss(rng):
    ev = []
    for i, name in enumerate(("G4", "F#4", "F4")):
        ev.append((i * 0.25, tone(note(name), 0.3, "square", decay=0.25), 0.3))
    ev.append((0.75, tone(note("E4"), 0.9, "triangle", decay=0.5, vibrato=0.01, sweep=0.97), 0.45))
    return seq(ev, 1.7)


def coins(rng):
    return seq([(0, tone(note("B5"), 0.12, "square", decay=0.05), 0.3),
                (0.07, tone(note("E6"), 0.3, "square", decay=0.1), 0.3),
                (0.07, tone(note("E7"), 0.2, "sine", decay=0.05), 0.15)], 0.4)


def levelup(rng):
    ev = []
    for i, name in enumerate(("C5", "D5", "E5", "G5", "A5", "C6")):
        ev.append((i * 0.07, tone(note(name), 0.22, "triangle", decay=0.12), 0.4))
    for name in ("C6", "E6", "G6"):
        ev.append((0.45, tone(note(name), 0.7, "sine", decay=0.3, vibrato=0.006), 0.25))
    ev.append((0.42, noise(0.5, rng, 9000, 4000, decay=0.12), 0.08))
    return seq(ev, 1.2)


def window(rng):
    return seq([(0, noise(0.22, rng, 600, 4500, decay=0.09), 0.6),
                (0.02, tone(660, 0.12, "sine", decay=0.05, sweep=1.3), 0.25)], 0.26)


# ---- Music loops ----

def chord(root, minor=False):
    third = 3 if minor else 4
    return [root, root * 2 ** (third / 12), root * 2 ** (7 / 12)]


def music_ready(rng):
    bpm, beats = 96, 16
    beat = 60.0 / bpm
    t = Track(beat * beats, ring=True)
    prog = [("C3", False), ("A2", True), ("F2", False), ("G2", False)]
    melody = ["E5", "G5", "A5", "G5", "E5", "D5", "C5", "D5",
              "C5", "A4", "C5", "D5", "E5", "D5", "B4", "D5"]
    for bar, (root, minor) in enumerate(prog):
        r = note(root)
        for f in chord(r * 2, minor):
            t.add(bar * 4 * beat, tone(f, 4 * beat, "triangle", attack=0.4, release=0.6), 0.12)
        for b in range(4):
            t.add((bar * 4 + b) * beat, tone(r, beat * 0.9, "sine", decay=0.35), 0.35)
    for i, name in enumerate(melody):
        t.add(i * beat, tone(note(name), beat * 0.9, "sine", decay=0.25, vibrato=0.003), 0.18)
        t.add(i * beat + beat * 0.5, tone(note(name) * 2, beat * 0.4, "sine", decay=0.08), 0.05)
    for i in range(beats * 2):
        t.add(i * beat * 0.5, noise(0.04, rng, 7000, 5000, decay=0.01), 0.04)
    return t


def music_fight(rng):
    bpm, beats = 138, 16
    beat = 60.0 / bpm
    t = Track(beat * beats, ring=True)
    prog = [("A2", True), ("F2", False), ("G2", False), ("E2", False)]
    for bar, (root, minor) in enumerate(prog):
        r = note(root)
        for e in range(8):
            t.add((bar * 4 + e * 0.5) * beat, tone(r if e % 4 else r / 2 * 2, beat * 0.45, "saw", decay=0.12), 0.32)
        for f in chord(r * 2, minor):
            t.add(bar * 4 * beat, tone(f, 4 * beat, "square", attack=0.05, release=0.3, decay=1.2), 0.05)
    riff = ["A4", "C5", "E5", "C5", "A4", "C5", "F5", "E5",
            "D5", "B4", "G4", "B4", "E5", "G#4", "B4", "E5"]
    for i, name in enumerate(riff):
        t.add(i * beat, tone(note(name), beat * 0.7, "square", decay=0.15), 0.12)
    for b in range(beats):
        t.add(b * beat, tone(110, 0.18, "sine", decay=0.06, sweep=0.35), 0.7)  # kick
        if b % 2 == 1:
            t.add(b * beat, noise(0.15, rng, 6000, 1500, decay=0.05), 0.35)  # snare
        for h in (0.5,):
            t.add((b + h) * beat, noise(0.03, rng, 9000, 8000, decay=0.008), 0.12)  # hat
    return t


def write(path, samples):
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        frames = bytearray()
        for v in samples:
            frames += struct.pack("<h", int(max(-1.0, min(1.0, v)) * 32767))
        w.writeframes(bytes(frames))


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "assets")
    out = os.path.join(root, "Sound")
    os.makedirs(out, exist_ok=True)
    makers = globals()
    for name in NAMES:
        rng = random.Random(name)  # a fixed seed per sound: the same files every run
        track = makers[name](rng)
        peak = 0.7 if name.startswith("music") else 0.89
        write(os.path.join(out, name + ".wav"), track.normalised(peak))
        print("make-sounds: wrote Sound/%s.wav" % name)


if __name__ == "__main__":
    main()
