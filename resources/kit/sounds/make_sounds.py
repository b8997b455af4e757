#!/usr/bin/env python3
"""Writes the program's two stored sounds (mono WAV).

VornIncorrec: a short falling two-tone buzz for a refused input (16-bit, 22050 Hz).
VornAbout: a rising four-note chime of about two seconds for the About window
(8-bit, 7000 Hz).
Run it in this folder to rebuild the files.
"""
import math
import struct
import wave

RATE = 22050


def tone(freq, seconds, volume, harmonics=(1.0,), decay=6.0, rate=RATE):
    count = int(rate * seconds)
    attack = int(rate * 0.005)
    out = []
    for i in range(count):
        t = i / rate
        envelope = math.exp(-decay * t) * min(1.0, i / attack if attack else 1.0)
        release = min(1.0, (count - i) / (rate * 0.01))
        value = sum(a * math.sin(2 * math.pi * freq * (k + 1) * t) for k, a in enumerate(harmonics))
        out.append(volume * envelope * release * value / sum(harmonics))
    return out


def write(name, samples):
    with wave.open(name, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", int(max(-1.0, min(1.0, s)) * 32767)) for s in samples))


def write8(name, samples, rate):
    # 8-bit WAV samples are unsigned, silence at 128.
    with wave.open(name, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(1)
        w.setframerate(rate)
        w.writeframes(bytes(int(round(128 + 127 * max(-1.0, min(1.0, s)))) for s in samples))


def mix(parts):
    length = max(start + len(p) for start, p in parts)
    out = [0.0] * length
    for start, p in parts:
        for i, s in enumerate(p):
            out[start + i] += s
    return out


buzz = (1.0, 0.0, 0.33, 0.0, 0.2)
write("VornIncorrec.wav", tone(392, 0.14, 0.45, buzz, 4.0) + tone(294, 0.22, 0.45, buzz, 5.0))

ABOUT_RATE = 7000
bell = (1.0, 0.35, 0.12)
step = int(ABOUT_RATE * 0.25)
write8("VornAbout.wav", mix([
    (0, tone(523.25, 1.2, 0.3, bell, 3.0, ABOUT_RATE)),
    (step, tone(659.25, 1.1, 0.3, bell, 3.0, ABOUT_RATE)),
    (2 * step, tone(783.99, 1.0, 0.3, bell, 3.0, ABOUT_RATE)),
    (3 * step, tone(1046.5, 1.25, 0.25, bell, 3.0, ABOUT_RATE)),
]), ABOUT_RATE)
