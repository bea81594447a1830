"""The wardrobe: base clothes -1..10 and premium clothes 0..1 for each sex.

Base index -1 is what a character wears when it owns no clothes; 0..10 follow the
catalogue's clothes 01..11 from cheap to smart, and the two premium outfits are the
fanciest of all. Each entry returns the SVG of the garments on the figure canvas.
"""

import palette as p
from figure import (CENTRE, belt, bow_tie, buttons, chain, hood, lapels, mantle, patch, pocket, shirt_front,
                    shoes, shorts, skirt, sleeves, stripes, tie, top, trousers)
from svg import circle, path, shade, stroke

DENIM = "#5b8fd6"
GREY = "#b9bfca"
WORN = "#a7a091"
BLACK = "#3a3d46"
BEIGE = "#d9bf8f"
SPARKLE = "#fff3b0"
WHITE_SHOE = "#f7f7fb"


def _sparkles(points, colour=SPARKLE):
    return "".join(path(f"M{x} {y - 9} L{x + 3} {y - 3} L{x + 9} {y} L{x + 3} {y + 3} L{x} {y + 9} "
                        f"L{x - 3} {y + 3} L{x - 9} {y} L{x - 3} {y - 3} Z", colour, width=2) for x, y in points)


def _flip_flops():
    return stroke("M116 748 L178 748", "#5ab0d6", 10) + stroke("M206 748 L268 748", "#5ab0d6", 10)


def _tracksuit(sex, colour, stripe="#ffffff"):
    """Matching zip top and trousers with a stripe down each side."""
    legs = trousers(colour) + stroke("M136 506 L134 712 M248 506 L250 712", stripe, 6)
    zip_line = stroke(f"M{CENTRE} 270 L{CENTRE} 500", shade(colour, 0.6), 4)
    arms = sleeves(colour, 1.0) + stroke("M120 300 L106 460 M264 300 L278 460", stripe, 5)
    return legs + shoes(WHITE_SHOE) + arms + top(sex, colour, "collar", 505) + zip_line


def _overalls(sex, colour="#4f7fc2", tee="#f3f3f3"):
    """Bib-and-brace work overalls over a T-shirt."""
    bib = path(f"M{CENTRE - 52} 330 L{CENTRE + 52} 330 L{CENTRE + 60} 500 L{CENTRE - 60} 500 Z", colour)
    straps = stroke(f"M{CENTRE - 46} 334 L{CENTRE - 58} 258 M{CENTRE + 46} 334 L{CENTRE + 58} 258", colour, 14)
    clasps = circle(CENTRE - 46, 338, 6, p.GOLD, width=2) + circle(CENTRE + 46, 338, 6, p.GOLD, width=2)
    front = pocket(CENTRE, 380, p.ORANGE)
    return (trousers(colour) + shoes(p.BROWN) + sleeves(tee, 0.35) + top(sex, tee, "round", 500)
            + bib + straps + clasps + front)


def _monogram(ys=(330, 390, 450), xs=(CENTRE - 50, CENTRE - 25, CENTRE + 25, CENTRE + 50)):
    return "".join(circle(x, y, 4, p.GOLD, outline=False) for x in xs for y in ys)


def _jacket(sex, colour, shirt, length=520, accessory=""):
    return (sleeves(colour, 1.0) + top(sex, colour, "deep", length, spread=8)
            + shirt_front(shirt) + accessory + lapels(shade(colour, 0.85))
            + buttons(shade(colour, 0.6), ys=(410, 450)))


# --- men ---------------------------------------------------------------------

def _male():
    s = "Male"
    outfits = {
        -1: lambda: shorts(WORN) + _flip_flops() + sleeves(GREY, 0.0) + top(s, GREY, "round", 500)
        + patch(222, 330, "#c9b48a") + patch(166, 560, "#8d8474"),
        0: lambda: trousers(GREY) + shoes(WHITE_SHOE) + sleeves("#eef1f5", 0.35) + top(s, "#eef1f5"),
        1: lambda: _tracksuit(s, p.TEAL),
        2: lambda: trousers(DENIM) + shoes(WHITE_SHOE) + sleeves(p.ORANGE, 1.0) + hood(shade(p.ORANGE, 0.9))
        + top(s, p.ORANGE, "high", 520) + pocket(CENTRE, 440, shade(p.ORANGE, 0.9))
        + stroke(f"M{CENTRE - 14} 262 L{CENTRE - 16} 320 M{CENTRE + 14} 262 L{CENTRE + 16} 320", "#ffffff", 4),
        3: lambda: _overalls(s),
        4: lambda: trousers(p.NAVY) + shoes(BLACK) + sleeves("#a9d6ff", 1.0) + top(s, "#a9d6ff", "collar")
        + tie("#2f4f8f") + belt(BLACK),
        5: lambda: trousers(DENIM) + shoes(p.BROWN) + _jacket(s, "#b5784a", "#ffffff"),
        6: lambda: trousers(p.NAVY) + shoes(BLACK) + _jacket(s, p.NAVY, "#ffffff", accessory=tie(p.RED)),
        7: lambda: trousers(p.CHARCOAL) + shoes(BLACK)
        + _jacket(s, p.CHARCOAL, "#ffffff", accessory=tie("#a5283a"))
        + path(f"M{CENTRE + 38} 334 L{CENTRE + 62} 334 L{CENTRE + 58} 346 L{CENTRE + 42} 346 Z", p.RED, width=2),
        8: lambda: trousers("#5a616d") + shoes(BLACK)
        + _jacket(s, "#5a616d", "#ffffff", accessory=shirt_front("#6d7480", 400) + tie("#3a3d46")),
        9: lambda: trousers(BEIGE) + shoes(p.BROWN) + _jacket(s, "#7a2840", "#f4e7d0", accessory=_monogram()),
        10: lambda: trousers(BLACK) + shoes(BLACK) + _jacket(s, "#23252c", "#ffffff", accessory=bow_tie(BLACK))
        + circle(CENTRE, 330, 4, BLACK, width=2),
    }
    premium = {
        0: lambda: trousers("#2b2b33") + shoes(p.GOLD) + _jacket(s, p.GOLD, "#2b2b33", accessory=chain("#ffffff"))
        + _sparkles(((120, 300), (262, 420), (150, 620))),
        1: lambda: trousers("#5d2a86") + shoes(p.GOLD) + sleeves("#c23b4b", 1.0) + top(s, "#c23b4b", "collar", 520)
        + belt(p.GOLD, p.RED) + chain(p.GOLD) + mantle("#7a3cc0", "#fbf6ee") + _sparkles(((96, 640), (292, 640))),
    }
    return outfits, premium


# --- women -------------------------------------------------------------------

def _female():
    s = "Female"
    outfits = {
        -1: lambda: _flip_flops() + sleeves(GREY, 0.0) + top(s, GREY, "round", 600, spread=10)
        + patch(220, 340, "#c9b48a") + patch(168, 560, "#8d8474"),
        0: lambda: trousers("#4a4f63") + shoes(WHITE_SHOE) + sleeves("#f4eef5", 0.35) + top(s, "#f4eef5"),
        1: lambda: _tracksuit(s, p.VIOLET),
        2: lambda: trousers(DENIM) + shoes(WHITE_SHOE) + sleeves(p.PINK, 1.0) + hood(shade(p.PINK, 0.9))
        + top(s, p.PINK, "high", 520) + pocket(CENTRE, 440, shade(p.PINK, 0.9)),
        3: lambda: _overalls(s),
        4: lambda: shoes(BLACK) + skirt(p.NAVY, 630, 80) + sleeves("#ffffff", 1.0) + top(s, "#ffffff", "collar", 480)
        + tie(p.NAVY),
        5: lambda: trousers(DENIM) + shoes(p.BROWN) + _jacket(s, "#3cae9a", "#ffffff", 510),
        6: lambda: shoes(BLACK, heel=True) + skirt(p.NAVY, 650, 76) + _jacket(s, p.NAVY, "#ffffff", 500),
        7: lambda: shoes(BLACK, heel=True) + skirt(BLACK, 640, 70) + _jacket(s, "#e0494f", "#ffffff", 500),
        8: lambda: trousers(p.NAVY) + shoes(BLACK, heel=True) + _jacket(s, p.NAVY, "#f3e9ff", 520),
        9: lambda: shoes(p.BROWN, heel=True) + skirt("#7a2840", 650, 90) + _jacket(s, "#7a2840", "#f4e7d0", 500,
                                                                                   accessory=_monogram()),
        10: lambda: shoes(p.RED, heel=True) + skirt("#d6304a", 750, 120) + top(s, "#d6304a", "vee", 490)
        + belt("#d6304a", p.GOLD, 474),
    }
    premium = {
        0: lambda: shoes(p.GOLD, heel=True) + skirt("#2b2b33", 650, 80) + _jacket(s, p.GOLD, "#2b2b33", 500)
        + chain("#ffffff") + _sparkles(((150, 560), (240, 620), (120, 420), (260, 520))),
        1: lambda: shoes(p.GOLD, heel=True) + skirt("#c23b4b", 750, 130) + top(s, "#c23b4b", "collar", 490)
        + belt(p.GOLD, p.RED, 474) + chain(p.GOLD) + mantle("#7a3cc0", "#fbf6ee")
        + _sparkles(((190, 620), (150, 700), (236, 700))),
    }
    return outfits, premium


BASE_INDEXES = tuple(range(-1, 11))
PREMIUM_INDEXES = (0, 1)


def wardrobe(sex):
    """(base, premium): dictionaries from index to a function drawing that outfit."""
    return _male() if sex == "Male" else _female()
