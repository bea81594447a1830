"""The game's short sound effects, each a small recipe of tones and noise."""

import random

from synth import echo, envelope, finish, gain, high_pass, low_pass, mix, noise, note, pluck, tone

BELL = [(1, 1.0), (2, 0.45), (3, 0.2), (4.2, 0.12)]
CHIME = [(1, 1.0), (2, 0.3), (3, 0.12)]


def _bell(name_or_freq, decay, seconds=None, partials=BELL):
    freq = note(name_or_freq) if isinstance(name_or_freq, str) else name_or_freq
    return pluck(tone(freq, seconds or decay * 5, harmonics=partials), decay)


def _sparkle(seed, count, start, spread, low=2400, high=4200):
    generator = random.Random(seed)
    return [(start + generator.uniform(0, spread), gain(_bell(generator.uniform(low, high), 0.06, 0.3, CHIME), 0.25))
            for _ in range(count)]


def tap():
    """The soft tap of every button."""
    body = pluck(tone(880, 0.08, end_freq=560, harmonics=CHIME), 0.018)
    click = gain(pluck(low_pass(high_pass(noise(0.02, 1), 2000), 6000), 0.004), 0.2)
    return finish(mix(0.09, (0, body), (0, click)), 0.7)


def no_reward():
    """Two drooping notes: better luck next time."""
    first = envelope(tone(note("E4"), 0.32, "triangle", end_freq=note("D#4")), 0.01, 0.1, 0.8, 0.12)
    second = envelope(tone(note("C4"), 0.6, "triangle", end_freq=note("B3"), vibrato=0.012), 0.01, 0.1, 0.8, 0.35)
    return finish(low_pass(mix(0.95, (0, first), (0.3, second)), 2500), 0.75)


def small_reward():
    return finish(mix(0.7, (0, _bell("C6", 0.12)), (0.1, _bell("E6", 0.18)), *_sparkle(3, 3, 0.15, 0.3)), 0.8)


def medium_reward():
    notes = [("C5", 0.0), ("E5", 0.09), ("G5", 0.18), ("C6", 0.27)]
    layers = [(start, _bell(name, 0.22)) for name, start in notes]
    return finish(mix(1.1, *layers, *_sparkle(5, 6, 0.3, 0.6)), 0.85)


def big_reward():
    """A little fanfare with a bright chord and a shower of sparkles."""
    arpeggio = [("C5", 0.0), ("E5", 0.08), ("G5", 0.16), ("C6", 0.24), ("E6", 0.32)]
    layers = [(start, _bell(name, 0.2)) for name, start in arpeggio]
    chord = [(0.42, gain(envelope(tone(note(n), 1.3, harmonics=CHIME, vibrato=0.004), 0.02, 0.3, 0.5, 0.7), 0.45))
             for n in ("C5", "E5", "G5", "C6")]
    return finish(echo(mix(2.0, *layers, *chord, *_sparkle(8, 14, 0.4, 1.2)), 0.11, 0.3, 3), 0.9)


def money_spend():
    """A till: the drawer's clack and a two-bell ring."""
    clack = gain(pluck(low_pass(noise(0.05, 11), 3000), 0.012), 0.8)
    ring = mix(0.9, (0.04, _bell(2637, 0.14)), (0.1, _bell(3951, 0.2)))
    return finish(mix(0.9, (0, clack), (0, ring)), 0.85)


def chip():
    """Two casino chips clicking together."""
    def click(seed):
        resonance = pluck(tone(2300 + seed * 140, 0.05), 0.01)
        return mix(0.05, (0, gain(pluck(high_pass(noise(0.03, seed), 1500), 0.005), 0.7)), (0, resonance))
    return finish(mix(0.16, (0, click(21)), (0.06, gain(click(22), 0.7))), 0.8)


def applause():
    """A warm crowd: hundreds of little claps that swell and fade."""
    length = 2.6
    generator = random.Random(31)
    clap_shape = low_pass(high_pass(noise(0.03, 32), 700), 5000)
    layers = []
    for _ in range(420):
        start = generator.uniform(0, length - 0.05)
        swell = min(1.0, start / 0.4) * min(1.0, (length - start) / 1.2)
        layers.append((start, gain(pluck(clap_shape, 0.006), swell * generator.uniform(0.3, 1.0))))
    return finish(low_pass(mix(length, *layers), 6000), 0.8)


def bad():
    """A soft low buzzer."""
    buzz = tone(140, 0.45, "square", end_freq=120)
    buzz = [a + b for a, b in zip(buzz, tone(146, 0.45, "square", end_freq=124))]
    return finish(low_pass(envelope(buzz, 0.01, 0.1, 0.8, 0.15), 900), 0.7)


def good():
    """A happy rising chime."""
    return finish(mix(0.55, (0, _bell("G5", 0.12)), (0.08, _bell("C6", 0.2)), *_sparkle(41, 2, 0.12, 0.2)), 0.8)


def open_point():
    """Something new is open: a rising pop and a glint."""
    pop = pluck(tone(420, 0.18, end_freq=1300, harmonics=CHIME), 0.06)
    return finish(mix(0.45, (0, pop), (0.1, _bell("E6", 0.1)), *_sparkle(51, 3, 0.12, 0.2)), 0.8)


def roulette_rotate():
    """The ball running round the wheel; repeated back to back while the wheel spins."""
    length = 1.0
    rumble = gain(low_pass(noise(length, 61), 300), 2.2)
    ticks_per_second = 14
    ticks = [(k / ticks_per_second, gain(pluck(high_pass(noise(0.02, 62 + k), 2500), 0.004), 0.35))
             for k in range(int(length * ticks_per_second))]
    body = mix(length, (0, rumble), *ticks)
    return finish(envelope(body, 0.02, 0.01, 1.0, 0.0), 0.6)


def roulette_stop():
    """The ball bouncing into its pocket."""
    bounces = [(t, gain(mix(0.06, (0, pluck(high_pass(noise(0.04, 70 + i), 1200), 0.008)),
                            (0, pluck(tone(1800 - 150 * i, 0.05), 0.012))), level))
               for i, (t, level) in enumerate(((0.0, 1.0), (0.14, 0.7), (0.24, 0.5), (0.31, 0.35), (0.36, 0.2)))]
    return finish(mix(0.5, *bounces), 0.75)


def parrot(variant):
    """A short squawk: a warbling nasal chirp, different for each variant."""
    shapes = ((1900, 2800, 0.28), (2400, 1700, 0.34), (2100, 3100, 0.22))
    start, end, length = shapes[variant]
    voice = tone(start, length, end_freq=end, vibrato=0.06, vibrato_rate=28 + 6 * variant,
                 harmonics=[(1, 1.0), (2, 0.6), (3, 0.35)])
    rasp = gain(low_pass(noise(length, 80 + variant), 4000), 0.25)
    squawk = envelope([a + b for a, b in zip(voice, rasp)], 0.01, 0.05, 0.8, 0.08)
    if variant == 2:
        squawk = mix(length * 2 + 0.06, (0, squawk), (length + 0.06, squawk))
    return finish(low_pass(squawk, 5000), 0.75)


def message():
    """A new chat message on the phone: a friendly two-note ping."""
    return finish(echo(mix(0.6, (0, _bell("A5", 0.1)), (0.12, _bell("D6", 0.16))), 0.09, 0.25, 2), 0.8)


def slot_rotate():
    """The reels whirring; repeated back to back while the reels spin."""
    length = 0.6
    clicks = [(k / 24, gain(pluck(tone(1200, 0.02, harmonics=CHIME), 0.004), 0.5)) for k in range(int(length * 24))]
    whir = gain(low_pass(noise(length, 90), 500), 1.6)
    return finish(mix(length, (0, whir), *clicks), 0.6)


def slot_stop():
    """A reel clunking to a stop."""
    thump = pluck(tone(130, 0.25, end_freq=60), 0.07)
    click = gain(pluck(high_pass(noise(0.03, 95), 1500), 0.006), 0.5)
    return finish(mix(0.28, (0, thump), (0, click)), 0.8)
