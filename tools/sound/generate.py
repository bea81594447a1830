#!/usr/bin/env python3
"""Synthesizes every sound clip of the game and writes its manifest.

    python3 tools/sound/generate.py [--assets DIR]

Writes 16-bit mono WAV files to DIR/sounds and DIR/data/sounds.json, which maps
each clip name the game's sound players use to its file (relative to DIR) and the
clip's own volume. The output only depends on this code.
"""

import argparse
import json
import os
import pathlib
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import effects  # noqa: E402
import music  # noqa: E402
from synth import RATE, write_wav  # noqa: E402

REPOSITORY = pathlib.Path(__file__).resolve().parents[2]

# Clip name -> (file name, recipe, volume). Grouped by the object that plays them.
SETTINGS_CLIPS = {
    "music1": ("music_calm_loop", music.loop, 0.55),
    "clipBack": ("tap", effects.tap, 1.0),
    "clipNoReward": ("reward_none", effects.no_reward, 0.9),
    "clipSmallReward": ("reward_small", effects.small_reward, 0.9),
    "clipMediumReward": ("reward_medium", effects.medium_reward, 0.9),
    "clipBigReward": ("reward_big", effects.big_reward, 1.0),
    "MoneySpendClip": ("money_spend", effects.money_spend, 0.9),
    "ChipClip": ("chip", effects.chip, 1.0),
    "ApplauseClip": ("applause", effects.applause, 0.9),
    "BadClip": ("bad", effects.bad, 0.8),
    "GoodClip": ("good", effects.good, 0.9),
    "OpenPointClip": ("open_point", effects.open_point, 0.9),
    "RouletteRotateClip": ("roulette_rotate", effects.roulette_rotate, 0.9),
    "RouletteStopClip": ("roulette_stop", effects.roulette_stop, 1.0),
}
PARROT_CLIPS = [(f"parrot_{i + 1}", lambda i=i: effects.parrot(i), 0.9) for i in range(3)]
PHONE_CLIPS = {"ICQ": ("phone_message", effects.message, 0.9)}
SLOT_CLIPS = {
    "clipRotate": ("slot_rotate", effects.slot_rotate, 0.8),
    "clipStop": ("slot_stop", effects.slot_stop, 1.0),
}


def _write(assets, file_name, recipe, volume):
    relative = f"sounds/{file_name}.wav"
    sound = recipe()
    write_wav(assets / relative, sound)
    return {"file": relative, "volume": volume, "seconds": round(len(sound) / RATE, 3)}


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--assets", type=pathlib.Path, default=REPOSITORY / "assets")
    assets = parser.parse_args().assets

    def table(clips):
        return {name: _write(assets, *spec) for name, spec in clips.items()}

    settings = table(SETTINGS_CLIPS)
    settings["ParrotClips"] = [_write(assets, *spec) for spec in PARROT_CLIPS]
    manifest = {
        "sampleRate": RATE,
        "settings": settings,
        "phone": table(PHONE_CLIPS),
        "slots": table(SLOT_CLIPS),
    }
    path = assets / "data" / "sounds.json"
    path.write_text(json.dumps(manifest, indent=1) + "\n", encoding="utf-8")
    print(f"sounds in {assets / 'sounds'}, manifest {path}")


if __name__ == "__main__":
    main()
