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
        1: lambda: trousers(DENIM) + shoes("#f05a5a") + sleeves(p.TEAL, 0.35) + top(s, p.TEAL)
        + stripes("#ffffff", (360, 400)),
        2: lambda: trousers(DENIM) + shoes(WHITE_SHOE) + sleeves(p.ORANGE, 1.0) + hood(shade(p.ORANGE, 0.9))
        + top(s, p.ORANGE, "high", 520) + pocket(CENTRE, 440, shade(p.ORANGE, 0.9))
        + stroke(f"M{CENTRE - 14} 262 L{CENTRE - 16} 320 M{CENTRE + 14} 262 L{CENTRE + 16} 320", "#ffffff", 4),
        3: lambda: trousers(DENIM) + shoes(p.BROWN) + sleeves("#d84c4c", 1.0) + top(s, "#d84c4c", "vee")
        + stripes("#9b2f2f", (300, 340, 380, 420, 460), width=5)
        + shirt_front("#f3f3f3", 300) + buttons("#ffffff", ys=(340, 390, 440)),
        4: lambda: trousers(BEIGE) + shoes(p.BROWN) + sleeves(p.NAVY, 0.35) + top(s, p.NAVY, "collar")
        + path(f"M{CENTRE - 34} 250 L{CENTRE} 270 L{CENTRE - 10} 290 Z M{CENTRE + 34} 250 L{CENTRE} 270 "
               f"L{CENTRE + 10} 290 Z", "#ffffff", width=3) + buttons("#ffffff", ys=(300, 326)),
        5: lambda: trousers(BLACK) + shoes(p.BROWN) + sleeves(p.GREEN, 1.0) + top(s, p.GREEN, "vee", 515)
        + shirt_front("#ffffff", 300) + stripes(shade(p.GREEN, 0.85), (480, 496), width=6),
        6: lambda: trousers(p.NAVY) + shoes(BLACK) + sleeves("#a9d6ff", 1.0) + top(s, "#a9d6ff", "collar")
        + tie("#2f4f8f") + belt(BLACK),
        7: lambda: trousers(DENIM) + shoes(p.BROWN) + _jacket(s, "#b5784a", "#ffffff"),
        8: lambda: trousers(p.NAVY) + shoes(BLACK) + _jacket(s, p.NAVY, "#ffffff", accessory=tie(p.RED)),
        9: lambda: trousers(p.CHARCOAL) + shoes(BLACK)
        + _jacket(s, p.CHARCOAL, "#ffffff", accessory=tie("#a5283a"))
        + path(f"M{CENTRE + 38} 334 L{CENTRE + 62} 334 L{CENTRE + 58} 346 L{CENTRE + 42} 346 Z", p.RED, width=2),
        10: lambda: trousers(BLACK) + shoes(BLACK) + _jacket(s, "#23252c", "#ffffff", accessory=bow_tie(BLACK))
        + circle(CENTRE, 330, 4, BLACK, width=2),
    }
    premium = {
        0: lambda: trousers("#f8f4ea") + shoes(p.GOLD) + _jacket(s, "#f8f4ea", "#2b2b33", accessory=chain(p.GOLD))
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
        1: lambda: trousers(DENIM) + shoes("#f0a0c0") + sleeves("#ffffff", 0.4) + top(s, "#ffffff")
        + stripes(p.BLUE, (320, 360, 400, 440, 480), width=8),
        2: lambda: trousers(DENIM) + shoes(WHITE_SHOE) + sleeves(p.PINK, 1.0) + hood(shade(p.PINK, 0.9))
        + top(s, p.PINK, "high", 520) + pocket(CENTRE, 440, shade(p.PINK, 0.9)),
        3: lambda: shoes(p.ORANGE) + skirt(p.SUN, 640, 104) + top(s, p.SUN, "vee", 490)
        + "".join(circle(x, y, 6, "#ffffff", outline=False) for x, y in ((160, 360), (220, 420), (170, 560), (230, 600))),
        4: lambda: shoes(BLACK) + skirt(p.NAVY, 630, 80) + sleeves("#ffffff", 1.0) + top(s, "#ffffff", "collar", 480)
        + buttons("#c9c9d6", ys=(310, 350, 390, 430)),
        5: lambda: trousers(DENIM) + shoes(p.BROWN) + sleeves("#8fe0c8", 1.0) + top(s, "#8fe0c8", "deep", 520)
        + shirt_front("#ffffff") + buttons(shade("#8fe0c8", 0.6), xs=(CENTRE - 30,), ys=(400, 440, 480)),
        6: lambda: shoes(BLACK, heel=True) + skirt(p.TEAL, 650, 76) + top(s, p.TEAL, "round", 490)
        + sleeves(p.TEAL, 0.5) + belt(shade(p.TEAL, 0.6), "#ffffff", 476),
        7: lambda: shoes(BLACK, heel=True) + skirt(BLACK, 640, 70) + _jacket(s, "#e0494f", "#ffffff", 500),
        8: lambda: trousers(p.NAVY) + shoes(BLACK, heel=True) + _jacket(s, p.NAVY, "#f3e9ff", 520),
        9: lambda: shoes(p.VIOLET, heel=True) + skirt(p.VIOLET, 650, 98) + top(s, p.VIOLET, "vee", 490)
        + _sparkles(((160, 560), (236, 600), (200, 420))),
        10: lambda: shoes(p.RED, heel=True) + skirt("#d6304a", 750, 120) + top(s, "#d6304a", "vee", 490)
        + belt("#d6304a", p.GOLD, 474),
    }
    premium = {
        0: lambda: shoes(p.GOLD, heel=True) + skirt(p.GOLD, 750, 130) + top(s, p.GOLD, "vee", 490)
        + chain("#ffffff") + _sparkles(((150, 560), (240, 620), (200, 700), (120, 690), (260, 520))),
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
