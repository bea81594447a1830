"""A tiny synthesizer: tones, noise, envelopes and a filter, mixed into sample lists.

Sounds are lists of floats in -1..1 at RATE samples per second. Everything is
deterministic (noise comes from seeded generators), so the WAV files are the same
on every run.
"""

import math
import random
import struct
import wave

RATE = 22050


def samples(seconds):
    return int(round(seconds * RATE))


def silence(seconds):
    return [0.0] * samples(seconds)


def note(name):
    """Frequency of a note such as "C5" or "F#4" (A4 = 440 Hz)."""
    steps = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
    semitone = steps[name[0]]
    rest = name[1:]
    if rest.startswith("#"):
        semitone, rest = semitone + 1, rest[1:]
    elif rest.startswith("b"):
        semitone, rest = semitone - 1, rest[1:]
    return 440.0 * 2 ** ((semitone + 12 * (int(rest) - 4)) / 12)


def tone(freq, seconds, shape="sine", end_freq=None, vibrato=0.0, vibrato_rate=5.0, harmonics=None):
    """An oscillator; `end_freq` glides the pitch, `harmonics` adds (multiple, level) partials."""
    count = samples(seconds)
    out = [0.0] * count
    phase = 0.0
    # Partials above the Nyquist limit would fold back as harsh, off-key tones.
    top = max(freq, end_freq or freq) * (1 + vibrato)
    partials = [(k, level) for k, level in (harmonics or [(1, 1.0)]) if k == 1 or k * top < 0.45 * RATE]
    norm = sum(level for _, level in partials)
    for i in range(count):
        t = i / RATE
        f = freq if end_freq is None else freq * (end_freq / freq) ** (i / max(1, count - 1))
        if vibrato:
            f *= 1 + vibrato * math.sin(2 * math.pi * vibrato_rate * t)
        phase += f / RATE
        p = phase % 1.0
        if shape == "sine":
            value = sum(level * math.sin(2 * math.pi * phase * k) for k, level in partials) / norm
        elif shape == "triangle":
            value = 4 * abs(p - 0.5) - 1
        elif shape == "square":
            value = math.tanh(3 * math.sin(2 * math.pi * phase))  # rounded square, kind to the ears
        else:
            raise ValueError(f"unknown wave shape {shape}")
        out[i] = value
    return out


def noise(seconds, seed):
    generator = random.Random(seed)
    return [generator.uniform(-1, 1) for _ in range(samples(seconds))]


def envelope(sound, attack=0.005, decay=0.1, sustain=0.7, release=0.1, curve=2.0):
    """Attack-decay-sustain-release over the sound's own length."""
    count = len(sound)
    a, d, r = samples(attack), samples(decay), samples(release)
    out = [0.0] * count
    for i, value in enumerate(sound):
        if i < a:
            level = i / max(1, a)
        elif i < a + d:
            level = 1 - (1 - sustain) * ((i - a) / max(1, d)) ** (1 / curve)
        else:
            level = sustain
        if i >= count - r:
            level *= max(0.0, (count - i) / max(1, r)) ** curve
        out[i] = value * level
    return out


def pluck(sound, decay_seconds, attack=0.003):
    """A percussive envelope: quick attack, exponential fall."""
    a = samples(attack)
    out = []
    for i, value in enumerate(sound):
        level = i / a if i < a else math.exp(-(i - a) / (decay_seconds * RATE))
        out.append(value * level)
    return fade_out(out, 0.01)


def fade_out(sound, seconds):
    n = min(len(sound), samples(seconds))
    out = list(sound)
    for k in range(n):
        out[len(out) - n + k] *= 1 - (k + 1) / n
    return out


def low_pass(sound, cutoff):
    """One-pole low-pass filter: softens noise and square waves."""
    k = 1 - math.exp(-2 * math.pi * cutoff / RATE)
    out, y = [], 0.0
    for value in sound:
        y += k * (value - y)
        out.append(y)
    return out


def high_pass(sound, cutoff):
    smooth = low_pass(sound, cutoff)
    return [a - b for a, b in zip(sound, smooth)]


def gain(sound, level):
    return [value * level for value in sound]


def mix(length_seconds, *layers):
    """Adds (start seconds, sound) layers into one sound of the given length."""
    out = [0.0] * samples(length_seconds)
    for start, sound in layers:
        offset = samples(start)
        for i, value in enumerate(sound):
            if 0 <= offset + i < len(out):
                out[offset + i] += value
    return out


def echo(sound, delay, feedback, repeats=4, wrap=False):
    """Adds fading copies; with `wrap` the copies past the end come round to the start (loops)."""
    out = list(sound)
    step = samples(delay)
    for r in range(1, repeats + 1):
        level = feedback ** r
        for i, value in enumerate(sound):
            j = i + step * r
            if j < len(out):
                out[j] += value * level
            elif wrap:
                out[j % len(out)] += value * level
    return out


def normalise(sound, peak=0.89):
    top = max((abs(v) for v in sound), default=0.0)
    return gain(sound, peak / top) if top else sound


def finish(sound, peak=0.89):
    """The last step of every effect: a short fade so nothing ends on a click, then the level."""
    return normalise(fade_out(sound, 0.02), peak)


def write_wav(path, sound):
    path.parent.mkdir(parents=True, exist_ok=True)
    frames = b"".join(struct.pack("<h", int(round(max(-1.0, min(1.0, v)) * 32767))) for v in sound)
    with wave.open(str(path), "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(frames)
