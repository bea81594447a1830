"""Which pictures exist, where they go and how the manifest lists them.

The manifest mirrors the game's picture databases: one list per database, each
entry keyed by race and sex (clothes: by sex) exactly as the lookups search them.
"""

from dataclasses import dataclass

import figure
import heads
import outfits
import palette
from svg import document


@dataclass(frozen=True)
class Picture:
    path: str
    width: int
    height: int
    svg: str


SCHEME = "art:"


def _name(*parts):
    return "_".join(str(part).lower() for part in parts)


class Collector:
    def __init__(self):
        self.pictures = []

    def add(self, path, width, height, content, gradients=None):
        self.pictures.append(Picture(path, width, height, document(width, height, content, gradients)))
        return SCHEME + path


def _people():
    return [(race, sex) for race in palette.RACES for sex in palette.SEXES]


def _heads(out):
    entries = []
    for race, sex in _people():
        sprites = [{"age": age, "mood": mood,
                    "picture": out.add(f"heads/{_name(race, sex, age, mood)}", heads.SIZE, heads.SIZE,
                                       heads.head(race, sex, age, mood))}
                   for age in palette.AGES for mood in palette.MOODS]
        entries.append({"race": race, "sex": sex, "sprites": sprites})
    return entries


def _bodies(out):
    return [{"race": race, "sex": sex,
             "body": out.add(f"bodies/{_name(race, sex, 'body')}", figure.WIDTH, figure.HEIGHT,
                             figure.body(race, sex)),
             "hand": out.add(f"bodies/{_name(race, sex, 'hand')}", figure.WIDTH, figure.HEIGHT,
                             figure.hands(race))}
            for race, sex in _people()]


def clothes_file(sex, index, premium):
    """Base 0..10 are the catalogue's clothes 01..11, premium 0..1 its premium 1..2."""
    if premium:
        return f"clothes/{_name(sex, 'premium')}{index + 1}"
    if index == -1:
        return f"clothes/{_name(sex, 'none')}"
    return f"clothes/{_name(sex, 'cloth')}{index + 1:02d}"


def _clothes(out):
    entries = []
    for sex in palette.SEXES:
        base, premium = outfits.wardrobe(sex)
        entries.append({
            "sex": sex,
            "base": [{"index": i, "picture": out.add(clothes_file(sex, i, False), figure.WIDTH, figure.HEIGHT, base[i]())}
                     for i in outfits.BASE_INDEXES],
            "premium": [{"index": i, "picture": out.add(clothes_file(sex, i, True), figure.WIDTH, figure.HEIGHT,
                                                        premium[i]())}
                        for i in outfits.PREMIUM_INDEXES],
        })
    return entries


def build():
    out = Collector()
    manifest = {
        "pictureNames": "art:<path under assets/art without .png>",
        "figure": {
            "width": figure.WIDTH, "height": figure.HEIGHT,
            "head": {"x": figure.HEAD_X, "y": figure.HEAD_Y, "width": heads.SIZE, "height": heads.SIZE},
            "drawOrder": ["body", "clothes", "hand", "head"],
        },
        "heads": _heads(out),
        "bodies": _bodies(out),
        "clothes": _clothes(out),
    }
    return out.pictures, manifest



