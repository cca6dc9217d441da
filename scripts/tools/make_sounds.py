#!/usr/bin/env python3
"""Writes the program's four sound effects into share/sounds (run once; the
files are kept in the repository). Small mono 16-bit WAV files made from
tones and filtered noise."""
import math
import os
import random
import struct
import wave

RATE = 22050


def write(name, samples):
    path = os.path.join(os.path.dirname(__file__), "..", "..", "share", "sounds", name)
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        peak = max(1e-9, max(abs(s) for s in samples))
        out.writeframes(b"".join(struct.pack("<h", int(s / peak * 20000)) for s in samples))


def envelope(i, n, attack=0.02, release=0.3):
    t = i / n
    if t < attack:
        return t / attack
    if t > 1 - release:
        return max(0.0, (1 - t) / release)
    return 1.0


def tone(freqs, seconds, glide=None):
    n = int(RATE * seconds)
    out = []
    phase = 0.0
    for i in range(n):
        f = freqs if glide is None else freqs + (glide - freqs) * i / n
        phase += 2 * math.pi * f / RATE
        out.append(math.sin(phase) * envelope(i, n))
    return out


def water(seconds):
    random.seed(7)
    n = int(RATE * seconds)
    out, low = [], 0.0
    for i in range(n):
        low += 0.08 * (random.uniform(-1, 1) - low)
        swell = math.sin(math.pi * i / n) ** 2
        out.append(low * swell * (0.6 + 0.4 * math.sin(2 * math.pi * 3 * i / RATE)))
    return out


def bubbles():
    out = []
    for f in (500, 700, 950):
        out += tone(f, 0.07, glide=f * 1.6)
    return out


def fanfare():
    out = []
    for f, d in ((523.25, 0.12), (659.25, 0.12), (783.99, 0.12), (1046.5, 0.4)):
        out += tone(f, d)
    return out


write("waterff.wav", water(1.2))
write("boo.wav", tone(220, 0.6, glide=110))
write("Underwater menu popup.wav", bubbles())
write("J0214098.wav", fanfare())
