"""Pictures with the character in a little scene: family, victory, bankruptcy, work.

Scenes sit on a soft rounded card so they read well on the game's light panels.
"""

import math

import palette as p
import partners
from bust import HEIGHT as BUST_HEIGHT, bust, placed
from heads import bumpy_ellipse
from svg import Gradients, circle, ellipse, group, path, rect, shade, stroke

FAMILY_SIZE = (512, 384)
FAMILY_COUNT = partners.STAGES
TROPHY_SIZE = (512, 512)
WORK_SIZE = (512, 384)



def _keys(section, first, last, side=0):
    return [f"{section}{side}{n}" for n in range(first, last + 1)]


# Sections of the career s1..s7 with the keys of their jobs (main jobs, then side jobs):
# job "Work101" has the key "101".
SECTIONS = {
    "s1": _keys(1, 1, 6) + _keys(1, 1, 4, side=1),
    "s2": _keys(2, 1, 5),
    "s3": _keys(3, 1, 5),
    "s4": _keys(4, 1, 8),
    "s5": _keys(5, 1, 8) + _keys(5, 1, 5, side=1),
    "s6": _keys(6, 1, 4) + _keys(6, 1, 8, side=1),
    "s7": _keys(7, 1, 9),
}


def heart(x, y, size, colour=p.RED):
    s = size / 24
    return path(f"M{x} {y + 8 * s} C{x - 2 * s} {y - 6 * s} {x - 22 * s} {y - 6 * s} {x - 22 * s} {y + 8 * s} "
                f"C{x - 22 * s} {y + 20 * s} {x - 6 * s} {y + 28 * s} {x} {y + 36 * s} C{x + 6 * s} {y + 28 * s} "
                f"{x + 22 * s} {y + 20 * s} {x + 22 * s} {y + 8 * s} C{x + 22 * s} {y - 6 * s} {x + 2 * s} {y - 6 * s} "
                f"{x} {y + 8 * s} Z", colour, width=3)


def star(x, y, r, colour=p.GOLD, points=5, inner=0.45, width=3):
    d = []
    for i in range(points * 2):
        radius = r if i % 2 == 0 else r * inner
        a = -math.pi / 2 + i * math.pi / points
        d.append(f"{x + radius * math.cos(a):.1f} {y + radius * math.sin(a):.1f}")
    return path("M" + " L".join(d) + " Z", colour, width=width)


def framed(width, height, colour, name, content, gradients):
    """`content` on a rounded card of `colour`, clipped to it, the border drawn on top."""
    fill = gradients.linear(name, [(0, shade(colour, 1.35)), (1, colour)])
    shape = f'x="6" y="6" width="{width - 12}" height="{height - 12}" rx="36"'
    clip = gradients.clip(f"{name}-card", f"<rect {shape}/>")
    return (f'<rect {shape} fill="{fill}"/>' + group(content, clip=clip)
            + f'<rect {shape} fill="none" stroke="{shade(colour, 0.8)}" stroke-width="4"/>')


def _person(race, sex, age, mood, shirt, x, bottom, height, collar="round", hair=None):
    """A bust whose shoulders rest on `bottom`, centred on `x`."""
    width = height * 256 / BUST_HEIGHT
    return placed(bust(race, sex, age, mood, shirt, collar, hair), x - width / 2, bottom - height, height)


# --- family -----------------------------------------------------------------

def _baby(race, x, y):
    blanket = path(f"M{x - 46} {y + 10} Q{x - 50} {y + 70} {x} {y + 74} Q{x + 50} {y + 70} {x + 46} {y + 10} "
                   f"Q{x} {y - 10} {x - 46} {y + 10} Z", "#bfe3ff")
    face = circle(x, y + 8, 30, p.skin(race))
    eyes = stroke(f"M{x - 14} {y + 6} q6 -6 12 0 M{x + 2} {y + 6} q6 -6 12 0", p.EYE, 3.5)
    mouth = stroke(f"M{x - 6} {y + 20} Q{x} {y + 26} {x + 6} {y + 20}", p.MOUTH, 3)
    cap = path(f"M{x - 32} {y + 2} Q{x - 30} {y - 30} {x} {y - 32} Q{x + 30} {y - 30} {x + 32} {y + 2} "
               f"Q{x} {y - 10} {x - 32} {y + 2} Z", "#ffd1e0")
    cheeks = ellipse(x - 18, y + 16, 6, 4, p.CHEEK, outline=False, opacity=0.6) + \
        ellipse(x + 18, y + 16, 6, 4, p.CHEEK, outline=False, opacity=0.6)
    return blanket + face + cap + eyes + mouth + cheeks


def family(race, sex, index):
    """Stage `index` of the family: a couple, then a baby, then up to three children."""
    width, height = FAMILY_SIZE
    gradients = Gradients()
    partner = p.other_sex(sex)
    ground = ellipse(256, 370, 230, 26, "#ffffff", outline=False, opacity=0.5)
    hearts = heart(256, 30, 26) + heart(196, 60, 14, p.PINK) + heart(316, 56, 16, p.PINK)
    kids = {0: [], 1: [], 2: [("Male", 256)], 3: [("Female", 206), ("Male", 306)],
            4: [("Female", 166), ("Male", 256), ("Female", 346)]}[index]
    spread = (92, 92, 120, 140, 150)[index]
    look = partners.partner(race, index)
    adults = (_person(race, sex, look.age, "Happy", p.TEAL, 256 - spread, 384, 270)
              + _person(race, partner, look.age, "Happy", look.shirt, 256 + spread, 384, 270, "vee", look.hair))
    children = "".join(_person(race, kid_sex, "Child", "Happy", (p.SUN if kid_sex == "Male" else p.VIOLET), x, 384, 170)
                       for kid_sex, x in kids)
    baby = _baby(race, 256, 270) if index == 1 else ""
    return framed(width, height, "#ffd9e4", f"family{index}", ground + hearts + adults + children + baby,
                  gradients), gradients


# --- victory and bankruptcy -------------------------------------------------------

def _rays(cx, cy, colour, count=16, length=300):
    d = ""
    for i in range(count):
        a0 = 2 * math.pi * i / count
        a1 = a0 + math.pi / count
        d += (f"M{cx} {cy} L{cx + length * math.cos(a0):.1f} {cy + length * math.sin(a0):.1f} "
              f"L{cx + length * math.cos(a1):.1f} {cy + length * math.sin(a1):.1f} Z ")
    return path(d, colour, outline=False, opacity=0.55)


def _confetti(seed_points):
    colours = (p.CORAL, p.TEAL, p.VIOLET, p.BLUE, p.PINK, p.GREEN)
    return "".join(group(rect(-7, -4, 14, 8, colours[i % len(colours)], radius=2, width=2),
                         transform=f"translate({x} {y}) rotate({(i * 47) % 180})")
                   for i, (x, y) in enumerate(seed_points))


def trophy(x, y, scale=1.0):
    cup = path("M-60 -90 L60 -90 Q60 10 0 20 Q-60 10 -60 -90 Z", p.GOLD)
    handles = stroke("M-58 -70 Q-100 -70 -88 -30 Q-80 -10 -44 -10", p.GOLD_DEEP, 10) + \
        stroke("M58 -70 Q100 -70 88 -30 Q80 -10 44 -10", p.GOLD_DEEP, 10)
    stem = path("M-12 18 L12 18 L18 60 L-18 60 Z", p.GOLD_DEEP)
    base = rect(-46, 58, 92, 26, "#8a5a3c", radius=8)
    plate = rect(-22, 64, 44, 12, p.GOLD, radius=3, width=2)
    shine = path("M-40 -80 Q-42 -20 -14 6 Q-34 -30 -28 -80 Z", "#ffffff", outline=False, opacity=0.45)
    return group(handles + cup + shine + stem + base + plate + star(0, -44, 20, "#fff4c2", width=2.5),
                 transform=f"translate({x} {y}) scale({scale})")


def victory(race, sex):
    width, height = TROPHY_SIZE
    gradients = Gradients()
    art = _rays(256, 230, "#fff6c8")
    art += _person(race, sex, "Adult", "Happy", p.VIOLET, 190, 500, 380, "tie")
    crown = path("M150 70 L166 30 L190 58 L212 22 L234 58 L258 30 L274 70 Z", p.GOLD, width=3.5)
    art += group(crown, transform="translate(-22 98) rotate(-6 212 50)")
    art += trophy(382, 380, 1.25)
    art += _confetti([(60, 80), (110, 150), (430, 90), (470, 170), (70, 300), (460, 260), (330, 60), (250, 120)])
    art += star(440, 60, 22) + star(70, 200, 14) + star(330, 150, 12)
    return framed(width, height, "#ffe58a", "victory", art, gradients), gradients


def _piggy(x, y):
    pink = "#ff9fb8"
    body = ellipse(x, y, 74, 56, pink)
    snout = ellipse(x + 70, y + 6, 18, 20, shade(pink, 0.9)) + circle(x + 66, y + 2, 3.5, "#a3475e", outline=False) + \
        circle(x + 76, y + 10, 3.5, "#a3475e", outline=False)
    legs = "".join(rect(lx, y + 40, 18, 26, pink, radius=6) for lx in (x - 50, x - 20, x + 16, x + 42))
    ear = path(f"M{x + 20} {y - 50} L{x + 44} {y - 78} L{x + 50} {y - 44} Z", pink)
    eye = stroke(f"M{x + 30} {y - 18} l10 8 m0 -8 l-10 8", "#6d2f40", 3.5)
    slot = rect(x - 20, y - 56, 44, 8, "#6d2f40", radius=4, outline=False)
    crack = stroke(f"M{x - 30} {y - 50} L{x - 16} {y - 20} L{x - 34} {y + 2} L{x - 18} {y + 30}", "#6d2f40", 4)
    return legs + body + snout + ear + eye + slot + crack


def _rain_cloud(x, y):
    cloud = path(bumpy_ellipse(x, y, 110, 42, 9, 18), "#9aa7bd")
    drops = "".join(path(f"M{dx} {dy} C{dx - 8} {dy + 14} {dx - 8} {dy + 22} {dx} {dy + 22} "
                         f"C{dx + 8} {dy + 22} {dx + 8} {dy + 14} {dx} {dy} Z", "#7cc4ff", width=2.5)
                    for dx, dy in ((x - 70, y + 64), (x - 20, y + 86), (x + 34, y + 62), (x + 80, y + 90), (x + 4, y + 130)))
    return cloud + drops


def bankrupt(race, sex):
    width, height = TROPHY_SIZE
    gradients = Gradients()
    art = _person(race, sex, "Adult", "Worried", "#9aa0a8", 206, 500, 360)
    art += group(rect(-10, -10, 34, 30, "#c9b48a", radius=4, width=3)
                 + stroke("M-4 -2 L18 12 M18 -2 L-4 12", "#8d7a55", 2.5), transform="translate(150 440) rotate(-12)")
    art += _rain_cloud(210, 70)
    art += _piggy(386, 430)
    art += "".join(ellipse(cx, 488, 16, 6, "#c0c6d2", outline=False) for cx in (330, 420))
    return framed(width, height, "#c9d3e6", "bankrupt", art, gradients), gradients


# --- work ---------------------------------------------------------------------

def _hard_hat(colour):
    return (path("M44 96 Q44 20 128 18 Q212 20 212 96 Z", colour)
            + rect(28, 88, 200, 20, shade(colour, 0.92), radius=10)
            + stroke("M128 22 L128 90", shade(colour, 0.8), 8))


def _cap(colour):
    return path("M52 92 Q52 28 128 26 Q204 28 204 92 Z", colour) + \
        path("M128 84 L230 84 Q240 96 226 104 L128 100 Z", shade(colour, 0.85))


def _vest(colour, stripe="#f1f4f7"):
    """A high-visibility vest over the shoulders of a bust."""
    return (path("M30 320 C30 270 50 244 90 236 L110 320 Z M226 320 C226 270 206 244 166 236 L146 320 Z", colour)
            + stroke("M36 292 L104 292 M152 292 L220 292", stripe, 10))


def _broom(x, y):
    return (stroke(f"M{x} {y} L{x + 40} {y + 230}", "#b07a46", 12)
            + path(f"M{x + 10} {y + 220} L{x + 74} {y + 208} L{x + 92} {y + 280} L{x + 14} {y + 296} Z", p.SUN))


def _tray(x, y):
    return (ellipse(x, y, 70, 14, "#c9ced8") + path(f"M{x - 26} {y - 10} L{x - 20} {y - 56} L{x + 20} {y - 56} "
                                                   f"L{x + 26} {y - 10} Z", "#ffffff")
            + stroke(f"M{x + 22} {y - 46} q18 4 0 22", "#ffffff", 6) + path(
                f"M{x - 12} {y - 80} q10 -14 0 -24 M{x + 6} {y - 78} q10 -14 0 -24", "#ffffff", outline=False)
            + stroke(f"M{x - 12} {y - 72} q10 -14 0 -24 M{x + 6} {y - 70} q10 -14 0 -24", "#c7cbd4", 4))


def _wrench(x, y):
    steel = "#a3acbb"
    jaw = path("M-11 -30.9 A33 33 0 1 0 11 -30.9 L11 -6 L-11 -6 Z", steel)
    handle = path("M-11 26 L11 26 L13 150 Q0 162 -13 150 Z", steel) + circle(0, 138, 6, shade(steel, 0.7), width=2)
    return group(handle + jaw, transform=f"translate({x} {y}) rotate(30)")


def _laptop(x, y):
    return (rect(x - 90, y - 110, 180, 116, "#4b5566", radius=10)
            + rect(x - 78, y - 98, 156, 92, "#9fd6ff", radius=4, width=3)
            + path(f"M{x - 110} {y + 6} L{x + 110} {y + 6} L{x + 96} {y + 24} L{x - 96} {y + 24} Z", "#6b7585")
            + stroke(f"M{x - 60} {y - 70} L{x + 20} {y - 70} M{x - 60} {y - 48} L{x + 40} {y - 48} "
                     f"M{x - 60} {y - 26} L{x} {y - 26}", "#ffffff", 6))


def _clipboard(x, y):
    return (rect(x - 56, y - 80, 112, 150, "#b5784a", radius=10)
            + rect(x - 44, y - 64, 88, 124, "#ffffff", radius=4, width=3)
            + rect(x - 22, y - 90, 44, 22, "#9aa3b2", radius=6, width=3)
            + "".join(stroke(f"M{x - 30} {yy} L{x + 30} {yy}", "#9aa3b2", 5) for yy in (y - 34, y - 10, y + 14))
            + path(f"M{x - 12} {y + 28} h24 v10 h10 v24 h-10 v10 h-24 v-10 h-10 v-24 h10 Z", p.RED, width=2.5))


def _chart(x, y):
    board = rect(x - 84, y - 110, 168, 140, "#ffffff", radius=12)
    bars = "".join(rect(x - 64 + i * 34, y + 10 - hgt, 24, hgt, c, radius=4, width=3)
                   for i, (hgt, c) in enumerate(((30, p.BLUE), (52, p.TEAL), (74, p.GREEN), (98, p.ORANGE))))
    arrow = stroke(f"M{x - 60} {y - 30} L{x - 20} {y - 56} L{x + 10} {y - 44} L{x + 60} {y - 94}", p.RED, 7) + \
        path(f"M{x + 66} {y - 100} L{x + 40} {y - 96} L{x + 62} {y - 74} Z", p.RED, width=3)
    stand = stroke(f"M{x} {y + 30} L{x} {y + 90} M{x - 40} {y + 96} L{x + 40} {y + 96}", "#7a808c", 8)
    return stand + board + bars + arrow


def _skyline(colour):
    towers = ((40, 150), (96, 210), (160, 120), (360, 190), (420, 140), (470, 230))
    return "".join(rect(x, 384 - hgt - 20, 50, hgt + 20, colour, radius=6, width=3)
                   + "".join(rect(x + 10 + 18 * (k % 2), 384 - hgt + 12 + 26 * (k // 2), 10, 12, "#ffe8a3",
                                  radius=2, outline=False) for k in range(2 * (hgt // 40)))
                   for x, hgt in towers)


def _coins(x, y):
    return "".join(ellipse(x, y - 14 * i, 40, 12, p.GOLD) for i in range(5)) + \
        stroke(f"M{x - 10} {y - 58} L{x + 10} {y - 58}", p.GOLD_DEEP, 4)


_SECTION_LOOKS = {
    # background colour, shirt, collar, bust extras over the shoulders, hat, prop
    "s1": ("#cdeeff", "#3d7bd9", "round", lambda: _vest("#ff8a3d"), lambda: _cap("#ff8a3d"), lambda: _broom(360, 70)),
    "s2": ("#ffe9cf", "#ffffff", "vee",
           lambda: path("M70 320 L80 262 L176 262 L186 320 Z", "#d65a4a") + stroke("M92 262 L110 236 M164 262 L146 236",
                                                                                "#d65a4a", 8),
           lambda: "", lambda: _tray(390, 270)),
    "s3": ("#ffe7a8", "#5a8fd6", "round", lambda: _vest("#ffd21f", "#ff8a3d"), lambda: _hard_hat("#ffc21a"),
           lambda: _wrench(380, 160)),
    "s4": ("#dcecff", "#a9d6ff", "tie", lambda: "", lambda: "", lambda: _laptop(380, 300)),
    "s5": ("#d7f5ea", "#ffffff", "vee",
           lambda: stroke("M86 246 Q80 300 110 310 Q128 314 128 290", "#5b6b7f", 6) + circle(128, 292, 9, "#9aa3b2"),
           lambda: "", lambda: _clipboard(388, 230)),
    "s6": ("#ece4ff", "#34495e", "tie", lambda: "", lambda: "", lambda: _chart(388, 220)),
    "s7": ("#ffd9a8", "#23252c", "tie", lambda: "", lambda: "", lambda: _coins(400, 330)),
}


def work(race, sex, section):
    width, height = WORK_SIZE
    gradients = Gradients()
    colour, shirt, collar, extra, hat, prop = _SECTION_LOOKS[section]
    art = ""
    if section == "s7":
        art += _skyline(shade(colour, 0.75)) + star(80, 70, 18, "#fff4c2") + star(440, 50, 12, "#fff4c2")
    if section == "s4":
        art += rect(300, 40, 170, 130, "#ffffff", radius=12, opacity=0.7) + stroke("M385 40 L385 170 M300 105 L470 105",
                                                                                  "#c9d8ee", 6)
    person = bust(race, sex, "Adult", "Default", shirt, collar, hat=hat()) + extra()
    art += placed(person, 40, 40, 344)
    art += prop()
    return framed(width, height, colour, f"work{section}", art, gradients), gradients
