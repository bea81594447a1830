"""Head and shoulders: the character as avatars, family members and scenes show it.

A bust lives on a 256 x 320 frame: the 256 x 256 head at the top and the shoulders
below it, so a scene places people with one transform.
"""

import heads
import palette
from svg import group, path, place, shade, stroke

WIDTH, HEIGHT = 256, 320


def shoulders(colour, sex, collar=None, width=1.0):
    half = (104 if sex == "Male" else 92) * width
    c = 128
    body = path(f"M{c - half} 320 C{c - half} 262 {c - half + 24} 238 {c - 40} 232 L{c + 40} 232 "
                f"C{c + half - 24} 238 {c + half} 262 {c + half} 320 Z", colour)
    trim = ""
    if collar == "vee":
        trim = path(f"M{c - 34} 232 L{c} 284 L{c + 34} 232 Z", shade(colour, 1.5))
    elif collar == "tie":
        trim = (path(f"M{c - 30} 232 L{c} 268 L{c + 30} 232 Z", "#ffffff")
                + path(f"M{c - 8} 252 L{c + 8} 252 L{c + 12} 318 L{c - 12} 318 Z", palette.RED, width=3))
    elif collar == "round":
        trim = stroke(f"M{c - 34} 236 Q{c} 262 {c + 34} 236", shade(colour, 0.75), 5)
    return body + trim


def bust(race, sex, age, mood, shirt, collar="round", hair_colour=None, glasses=None, hat=""):
    skin = palette.skin(race, mood in ("SickOk", "SickSad"))
    neck = path("M104 196 L152 196 L154 246 L102 246 Z", skin)
    face = heads.head(race, sex, age, mood, hair_colour=hair_colour, with_glasses=glasses)
    child = 0.86 if age == "Child" else 1.0
    return group(neck + shoulders(shirt, sex, collar, child) + face + hat)


def placed(markup, x, y, height):
    """A bust scaled so that it is `height` tall, its top-left corner at (x, y)."""
    return place(markup, x, y, height / HEIGHT)
