"""Colours of the characters: skin tones per race and hair per race, sex and age.

The skin tones follow the emoji skin modifiers the item pictures use, so that a
character standing next to an emoji looks like it belongs to the same set.
"""

from svg import mix

RACES = ("White", "Black", "Asian")
SEXES = ("Male", "Female")
AGES = ("Young", "Adult", "Old")
MOODS = ("Happy", "Default", "Neutral", "Moody", "SickOk", "SickSad")

SKIN = {"White": "#f8d9c0", "Black": "#8d5a3c", "Asian": "#efc594"}
CHEEK = "#ff8a8a"
SICK_TINT = "#9ccf78"
EYE = "#3b2a24"
MOUTH = "#b5444b"
TONGUE = "#ff8f8f"
TEETH = "#ffffff"

_HAIR = {
    ("White", "Male"): "#8a5a2e",
    ("White", "Female"): "#e0a948",
    ("Black", "Male"): "#2f221c",
    ("Black", "Female"): "#3a2a22",
    ("Asian", "Male"): "#2a2430",
    ("Asian", "Female"): "#332a38",
}
_GREYING = {"Young": 0.0, "Adult": 0.1, "Old": 0.82}
GREY_HAIR = "#d9dbe3"

# A White partner has auburn hair so that the couple is told apart at a glance.
PARTNER_HAIR = {"White": "#a5532e"}


def hair(race, sex, age):
    return mix(_HAIR[(race, sex)], GREY_HAIR, _GREYING.get(age, 0.0))


def skin(race, sick=False):
    return mix(SKIN[race], SICK_TINT, 0.28) if sick else SKIN[race]


def other_sex(sex):
    return "Female" if sex == "Male" else "Male"


# Bright, friendly colours shared by clothes, backgrounds and icons.
SKY = "#8fd3ff"
SKY_DEEP = "#5aa9f0"
GRASS = "#8fd170"
SUN = "#ffd34d"
GOLD = "#ffc52e"
GOLD_DEEP = "#e09a12"
CREAM = "#fff6e4"
CORAL = "#ff7f6e"
TEAL = "#3cc7b4"
VIOLET = "#9b7bea"
PINK = "#ff9ec7"
NAVY = "#34495e"
CHARCOAL = "#454b57"
WHITE = "#ffffff"
RED = "#f2545b"
GREEN = "#52c47a"
BLUE = "#4f9cf0"
ORANGE = "#ffa24c"
BROWN = "#a8693f"
