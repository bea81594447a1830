"""How the character's partner looks at each stage of the family.

The phone's darling avatar for family index i and the partner in family picture i
are the same person, so both read their looks from here. Partners grow older with
the family: the first two stages show a young couple.
"""

from dataclasses import dataclass

import palette


@dataclass(frozen=True)
class Look:
    age: str
    mood: str
    shirt: str
    background: str
    hair: str = None


_LOOKS = (
    ("Young", "Happy", palette.CORAL, "#ffe3d6"),
    ("Young", "Default", palette.VIOLET, "#ece4ff"),
    ("Adult", "Happy", palette.PINK, "#ffe1ee"),
    ("Adult", "Default", palette.BLUE, "#dcecff"),
    ("Adult", "Happy", palette.GOLD, "#fff1c9"),
)
STAGES = len(_LOOKS)


def partner(race, stage):
    """The partner's look at family `stage`; the same person throughout, only older."""
    age, mood, shirt, background = _LOOKS[stage]
    return Look(age, mood, shirt, background, palette.PARTNER_HAIR.get(race))
