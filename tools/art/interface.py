"""Interface pictures: the app icon, the menu background, status and tab icons.

Icons are drawn on a 128 x 128 canvas with the same fills and soft outlines as the
characters, so they sit well beside the emoji of the item cards.
"""

import math

import palette as p
from heads import bumpy_ellipse
from scenes import heart, star
from svg import Gradients, circle, ellipse, group, path, rect, shade, stroke, text

ICON = 128
LOGO = 512
BACKGROUND = (1080, 1920)


# --- status icons ---------------------------------------------------------------

def health():
    return heart(64, 22, 48, p.RED) + ellipse(40, 40, 10, 6, "#ffffff", outline=False, opacity=0.5)


def mood():
    face = circle(64, 64, 52, p.SUN)
    eyes = stroke("M38 56 Q46 44 54 56 M74 56 Q82 44 90 56", p.EYE, 7)
    smile = path("M36 72 Q64 72 92 72 Q88 106 64 106 Q40 106 36 72 Z", p.MOUTH, width=3)
    cheeks = ellipse(30, 76, 8, 5, p.CHEEK, outline=False, opacity=0.6) + ellipse(98, 76, 8, 5, p.CHEEK, outline=False,
                                                                                 opacity=0.6)
    return face + cheeks + eyes + smile


def money():
    coin = circle(64, 64, 52, p.GOLD) + circle(64, 64, 40, shade(p.GOLD, 1.2), width=3)
    sign = text(64, 86, "$", 60, p.GOLD_DEEP)
    shine = path("M34 40 Q44 26 60 22", "#ffffff", outline=False) + stroke("M32 46 Q42 28 62 22", "#ffffff", 6, 0.7)
    return coin + sign + shine


def potion():
    flask = path("M50 18 L78 18 L78 44 Q110 62 106 92 Q102 118 64 118 Q26 118 22 92 Q18 62 50 44 Z", "#e7f4ff")
    liquid = path("M26 84 Q44 74 64 84 Q84 94 102 84 Q104 116 64 114 Q24 116 26 84 Z", p.PINK, width=3)
    cork = rect(46, 8, 36, 16, p.BROWN, radius=5)
    bubbles = circle(54, 96, 6, "#ffffff", outline=False, opacity=0.7) + circle(76, 102, 4, "#ffffff", outline=False,
                                                                               opacity=0.7)
    return flask + liquid + cork + bubbles + heart(64, 56, 14, p.RED)


def clock():
    face = circle(64, 64, 52, "#ffffff", outline=False)
    rim = f'<circle cx="64" cy="64" r="50" fill="none" stroke="{p.BLUE}" stroke-width="10"/>'
    ticks = "".join(stroke(f"M{64 + 34 * math.cos(a):.1f} {64 + 34 * math.sin(a):.1f} "
                           f"L{64 + 40 * math.cos(a):.1f} {64 + 40 * math.sin(a):.1f}", p.NAVY, 5)
                    for a in (i * math.pi / 2 for i in range(4)))
    hands = stroke("M64 64 L64 34 M64 64 L86 74", p.NAVY, 7)
    return face + rim + ticks + hands + circle(64, 64, 6, p.CORAL, width=2.5)


# --- tab icons -------------------------------------------------------------------

def work():
    handle = f'<rect x="44" y="22" width="40" height="24" rx="9" fill="none" stroke="{shade(p.BROWN, 0.62)}" stroke-width="8"/>'
    case = rect(14, 42, 100, 70, p.BROWN, radius=14)
    band = rect(14, 66, 100, 12, shade(p.BROWN, 0.85), outline=False)
    clasp = rect(54, 60, 20, 22, p.GOLD, radius=4, width=3)
    return handle + case + band + clasp


def study():
    board = path("M64 22 L124 50 L64 78 L4 50 Z", p.NAVY)
    cap = path("M30 64 L30 92 Q64 112 98 92 L98 64 L64 80 Z", shade(p.NAVY, 1.2))
    tassel = stroke("M64 50 L104 62 L104 92", p.GOLD, 5) + circle(104, 96, 7, p.GOLD, width=2.5)
    return cap + board + tassel


def items():
    house = path("M20 62 L64 24 L108 62 L108 110 L20 110 Z", p.CORAL)
    roof = path("M10 64 L64 16 L118 64 L106 72 L64 34 L22 72 Z", shade(p.CORAL, 0.8))
    door = rect(52, 74, 24, 36, p.BROWN, radius=4, width=3)
    window = rect(30, 70, 16, 16, "#bfe6ff", radius=3, width=2.5) + rect(82, 70, 16, 16, "#bfe6ff", radius=3, width=2.5)
    return house + roof + door + window


def phone():
    body = rect(34, 10, 60, 108, "#3a4050", radius=14)
    screen = rect(40, 22, 48, 80, "#8fd3ff", radius=6, width=2.5)
    bubble = rect(46, 34, 30, 16, "#ffffff", radius=7, outline=False) + rect(54, 58, 28, 16, "#b8f0c8", radius=7,
                                                                             outline=False)
    button = circle(64, 110, 4, "#9aa3b2", outline=False)
    return body + screen + bubble + button


def shop():
    gem = path("M24 46 L44 20 L84 20 L104 46 L64 112 Z", "#6fd3ff")
    facets = stroke("M24 46 L104 46 M44 20 L54 46 L64 112 M84 20 L74 46 L64 112 M54 46 L64 20 L74 46",
                    shade("#6fd3ff", 0.7), 3)
    shine = path("M38 42 L48 26 L56 26 L46 42 Z", "#ffffff", outline=False, opacity=0.7)
    return gem + facets + shine + star(104, 100, 14, p.GOLD, width=2.5)


def casino():
    chip = circle(46, 76, 38, p.RED) + circle(46, 76, 26, "#ffffff", width=3) + circle(46, 76, 18, p.RED, outline=False)
    notches = "".join(rect(46 - 5 + 32 * math.cos(a), 76 - 5 + 32 * math.sin(a), 10, 10, "#ffffff", radius=2,
                           outline=False) for a in (i * math.pi / 3 for i in range(6)))
    die = group(rect(-26, -26, 52, 52, "#ffffff", radius=12)
                + "".join(circle(x, y, 5, p.NAVY, outline=False) for x, y in ((-12, -12), (12, 12), (0, 0), (12, -12),
                                                                                (-12, 12))),
                transform="translate(90 44) rotate(14)")
    return chip + notches + die


SLOT_MACHINE = (320, 256)


def slot_machine():
    """The games page's card: the slot machine with its four reels, as the card's text says."""
    cabinet = rect(40, 40, 232, 200, p.VIOLET, radius=22)
    crown = rect(60, 14, 192, 40, p.GOLD, radius=14) + "".join(circle(x, 34, 6, "#fff3b0", width=2)
                                                                 for x in range(84, 240, 28))
    window = rect(58, 74, 196, 96, "#2a0e3f", radius=12)
    reels = "".join(rect(66 + i * 47, 82, 39, 80, "#ffffff", radius=8, width=3)
                    + text(66 + i * 47 + 19.5, 138, "7", 48, p.RED, outline=p.GOLD_DEEP, outline_width=2)
                    for i in range(4))
    tray = rect(90, 196, 132, 24, shade(p.VIOLET, 0.7), radius=10)
    button = circle(156, 182, 10, p.RED, width=3)
    lever = stroke("M272 150 L300 150 L300 70", "#9aa3b3", 10) + circle(300, 62, 14, p.RED)
    return cabinet + crown + window + reels + tray + button + lever


STATUS_ICONS = {"health": health, "mood": mood, "money": money, "potion": potion, "workTime": clock}
TAB_ICONS = {"work": work, "study": study, "items": items, "phone": phone, "shop": shop, "casino": casino}


# --- app icon and menu background ---------------------------------------------

def _ladder(x, y, height, rungs, colour):
    rails = stroke(f"M{x - 40} {y} L{x - 28} {y - height} M{x + 40} {y} L{x + 28} {y - height}", colour, 16)
    steps = "".join(stroke(f"M{x - 38 + 12 * i / rungs} {y - 20 - i * (height - 30) / (rungs - 1)} "
                           f"L{x + 38 - 12 * i / rungs} {y - 20 - i * (height - 30) / (rungs - 1)}", colour, 12)
                    for i in range(rungs))
    return rails + steps


def logo():
    gradients = Gradients()
    fill = gradients.linear("logo", [(0, "#7fd8ff"), (1, "#6b7bff")])
    tile = f'<rect x="16" y="16" width="480" height="480" rx="110" fill="{fill}" stroke="#4a56c9" stroke-width="8"/>'
    sun = circle(380, 130, 56, p.SUN) + ellipse(360, 110, 20, 12, "#ffffff", outline=False, opacity=0.5)
    hills = path("M16 380 Q140 300 260 360 Q380 300 496 360 L496 386 Q496 496 386 496 L126 496 Q16 496 16 386 Z",
                 p.GRASS, width=6)
    ladder = _ladder(200, 390, 290, 6, "#ffffff")
    shadow = _ladder(206, 396, 290, 6, "#3b46a8")
    stars = star(200, 84, 34) + star(104, 160, 14, "#fff4c2") + star(300, 200, 12, "#fff4c2")
    title = (text(256, 446, "Life Ladder", 76, "#ffffff", outline="#4a56c9", outline_width=14))
    return tile + sun + hills + group(shadow, opacity=0.35) + ladder + stars + title, gradients


def _cloud(x, y, scale):
    shape = bumpy_ellipse(0, 0, 120, 40, 8, 26)
    return group(f'<path d="{shape}" fill="#ffffff" stroke="#cfe2f5" stroke-width="6" stroke-linejoin="round"/>',
                 transform=f"translate({x} {y}) scale({scale})", opacity=0.95)


def menu_background():
    """The sky behind the menu. The middle column stays calm (the logo, the subtitle
    and the character stand there) and the top corners stay free for the buttons, so
    the sun and clouds keep to the sides."""
    width, height = BACKGROUND
    gradients = Gradients()
    sky = gradients.linear("sky", [(0, "#7cc8ff"), (0.55, "#bfe6ff"), (1, "#fff2d6")])
    art = f'<rect width="{width}" height="{height}" fill="{sky}"/>'
    art += circle(96, 370, 130, p.SUN, outline=False, opacity=0.22) + circle(96, 370, 84, p.SUN, width=6)
    art += _cloud(940, 470, 0.8) + _cloud(130, 720, 0.75) + _cloud(990, 980, 0.6)
    towers = ((20, 260), (150, 380), (280, 300), (410, 440), (560, 320), (690, 400), (820, 280), (950, 360))
    city = ""
    for i, (x, tall) in enumerate(towers):
        colour = ("#9fb6e6", "#b7a8ea", "#8fcbe0")[i % 3]
        top = height - 420 - tall
        city += rect(x, top, 120, tall + 430, colour, radius=16, width=5)
        city += "".join(rect(x + 22 + 46 * (k % 2), top + 40 + 70 * (k // 2), 30, 34, "#fff3c4", radius=6,
                             outline=False, opacity=0.9) for k in range(2 * (tall // 70)))
    art += group(city, opacity=0.75)
    art += path(f"M0 {height - 360} Q270 {height - 470} 540 {height - 380} Q810 {height - 300} {width} {height - 400} "
                f"L{width} {height} L0 {height} Z", p.GRASS, width=6)
    art += path(f"M0 {height - 200} Q360 {height - 300} 720 {height - 220} Q900 {height - 180} {width} {height - 240} "
                f"L{width} {height} L0 {height} Z", shade(p.GRASS, 0.9), width=6)
    art += "".join(heart(x, y, 20, p.PINK) for x, y in ((160, 1500), (900, 1560)))
    art += "".join(star(x, y, r, "#ffffff") for x, y, r in ((300, 90, 14), (980, 300, 12), (60, 420, 10)))
    return art, gradients


# --- possessions the catalogue has no picture for ----------------------------------

SLIDER = (256, 40)


def no_home():
    """Home0: where a character without a home sleeps, a cardboard box."""
    box = path("M14 62 L64 48 L114 62 L114 112 L14 112 Z", "#d9a066")
    flap_left = path("M14 62 L64 48 L44 30 L4 44 Z", shade("#d9a066", 1.15))
    flap_right = path("M114 62 L64 48 L84 30 L124 44 Z", shade("#d9a066", 0.9))
    opening = path("M36 112 L36 80 Q64 64 92 80 L92 112 Z", "#6b4a2e", width=3)
    blanket = path("M40 112 Q48 92 64 96 Q80 92 88 112 Z", p.CORAL, width=3)
    tape = stroke("M64 50 L64 76", "#f1d9a8", 8, 0.9)
    return box + flap_left + flap_right + tape + opening + blanket


def slider(colour):
    """A fill bar for the progress sliders; the widget stretches it to its length."""
    width, height = SLIDER
    gradients = Gradients()
    fill = gradients.linear(f"bar{colour[1:]}", [(0, shade(colour, 1.25)), (1, colour)])
    bar = (f'<rect x="3" y="3" width="{width - 6}" height="{height - 6}" rx="{(height - 6) / 2}" fill="{fill}" '
           f'stroke="{shade(colour, 0.7)}" stroke-width="3"/>')
    shine = rect(16, 8, width - 32, 8, "#ffffff", radius=4, outline=False, opacity=0.35)
    return bar + shine, gradients


SLIDERS = {"sliderInactive": "#c9d0dc", "sliderActive": p.GREEN, "sliderCoffee": "#b0703f"}


def cup():
    mug = path("M22 44 L94 44 L88 104 Q86 116 74 116 L42 116 Q30 116 28 104 Z", "#ffffff")
    coffee = ellipse(58, 46, 34, 8, "#7a4a2a", width=3)
    handle = f'<path d="M92 58 Q118 58 114 80 Q110 98 88 96" fill="none" stroke="{shade("#ffffff", 0.62)}" stroke-width="14"/>' \
        + '<path d="M92 58 Q118 58 114 80 Q110 98 88 96" fill="none" stroke="#ffffff" stroke-width="7"/>'
    steam = stroke("M46 30 q8 -10 0 -20 M66 30 q8 -10 0 -20", "#c7cbd4", 5, 0.8)
    heart_mark = heart(58, 66, 14, p.CORAL)
    return steam + handle + mug + coffee + heart_mark
