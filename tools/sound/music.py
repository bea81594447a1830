"""The calm background loop: soft pad chords, a plucked arpeggio, a bass and a few bells.

Notes that ring past the end of the loop wrap round to its start, so the music
repeats without a click or a gap.
"""

from synth import envelope, gain, low_pass, normalise, note, pluck, samples, tone

TEMPO = 96
BEAT = 60 / TEMPO
BARS_PER_CHORD = 2
PROGRESSION = (("C", "E", "G"), ("A", "C", "E"), ("F", "A", "C"), ("G", "B", "D"),
               ("C", "E", "G"), ("E", "G", "B"), ("F", "A", "C"), ("G", "B", "D"))
# Chord tones, as positions in the chord across octaves, for the eight eighths of a bar.
ARPEGGIO = (0, 1, 2, 3, 4, 3, 2, 1)
# Bells of the tune: (beat within the two bars of a chord, position in the chord, octave).
TUNE = ((0, 2, 5), (3, 1, 5), (4, 0, 5), (6, 1, 5))

PLUCK = [(1, 1.0), (2, 0.35), (3, 0.12)]
BELL = [(1, 1.0), (2, 0.4), (4, 0.08)]


def _pitch(chord, position, octave):
    """Frequency of chord tone `position` (0 = root) counted upward from `octave`."""
    letter = chord[position % 3]
    octave += position // 3
    # Tones below the root's letter in the scale sit in the next octave up.
    if "CDEFGAB".index(letter) < "CDEFGAB".index(chord[0]):
        octave += 1
    return note(f"{letter}{octave}")


def _add_wrapped(out, start, sound):
    offset = samples(start)
    size = len(out)
    for i, value in enumerate(sound):
        out[(offset + i) % size] += value


def loop():
    bar = 4 * BEAT
    length = len(PROGRESSION) * BARS_PER_CHORD * bar
    out = [0.0] * samples(length)
    for index, chord in enumerate(PROGRESSION):
        start = index * BARS_PER_CHORD * bar
        span = BARS_PER_CHORD * bar
        for position in range(3):
            pad = tone(_pitch(chord, position, 3), span + 0.8, "triangle", vibrato=0.003, vibrato_rate=0.7 + position * 0.2)
            _add_wrapped(out, start, gain(envelope(low_pass(pad, 900), 0.7, 0.5, 0.8, 1.1), 0.09))
        bass = tone(_pitch(chord, 0, 2), span, harmonics=[(1, 1.0), (2, 0.25)])
        _add_wrapped(out, start, gain(envelope(bass, 0.02, 0.6, 0.55, 0.5), 0.22))
        for b in range(BARS_PER_CHORD):
            for eighth, position in enumerate(ARPEGGIO):
                t = start + b * bar + eighth * BEAT / 2
                plucked = pluck(tone(_pitch(chord, position, 4), 0.9, harmonics=PLUCK), 0.22)
                _add_wrapped(out, t, gain(plucked, 0.16 if eighth % 2 == 0 else 0.11))
        for beat, position, octave in TUNE:
            bell = pluck(tone(_pitch(chord, position, octave), 2.0, harmonics=BELL, vibrato=0.002), 0.6)
            _add_wrapped(out, start + beat * BEAT, gain(bell, 0.1))
    # A light echo, wrapped as well, gives the plucks some room.
    step = samples(BEAT * 0.75)
    dry = list(out)
    for repeat, level in ((1, 0.28), (2, 0.1)):
        for i, value in enumerate(dry):
            out[(i + step * repeat) % len(out)] += value * level
    return normalise(low_pass(out, 6000), 0.8)


def seconds():
    return len(PROGRESSION) * BARS_PER_CHORD * 4 * BEAT


