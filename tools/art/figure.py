"""The standing character: body, hands and clothes on one 384 x 768 canvas.

Pictures are stacked in this order, all at the same origin: body, clothes, hands,
then the 256 x 256 head at (HEAD_X, HEAD_Y). Clothes are drawn per sex only, so
they never contain skin: necklines are cut out of the garment and the body shows
through. Hands are drawn over the sleeves so every outfit ends in the right hands.
"""

import palette
from heads import head
from svg import circle, ellipse, group, limb, path, place, shade, stroke

WIDTH, HEIGHT = 384, 768
HEAD_X, HEAD_Y = 64, 0
CENTRE = WIDTH // 2

# Shoulder, elbow and wrist of the left arm; the right one mirrors it.
ARM = ((136, 282), (116, 380), (104, 470))
HAND = (100, 492)
HIP_Y = 500
LEG = ((164, 500), (160, 720))
FOOT = (150, 738)


def _mirror_points(points):
    return tuple((WIDTH - x, y) for x, y in points)


def _torso_outline(sex, top=256, bottom=510, spread=0):
    """Shoulders to hips; `spread` widens it for garments worn over the body."""
    s = spread
    if sex == "Male":
        shoulder, waist, hip = 76 + s, 60 + s, 64 + s
    else:
        shoulder, waist, hip = 66 + s, 50 + s, 68 + s
    l, r = CENTRE, CENTRE
    return (f"M{l - shoulder + 18} {top} L{r + shoulder - 18} {top} "
            f"Q{r + shoulder} {top} {r + shoulder} {top + 26} "
            f"C{r + shoulder - 2} {top + 90} {r + waist} {top + 140} {r + waist} {top + 170} "
            f"C{r + waist} {bottom - 40} {r + hip} {bottom - 30} {r + hip} {bottom} "
            f"L{l - hip} {bottom} C{l - hip} {bottom - 30} {l - waist} {bottom - 40} {l - waist} {top + 170} "
            f"C{l - waist} {top + 140} {l - shoulder + 2} {top + 90} {l - shoulder} {top + 26} "
            f"Q{l - shoulder} {top} {l - shoulder + 18} {top} Z")


def _hand(x, y, colour, facing=1):
    """A soft mitten hand with its thumb turned toward the body."""
    thumb = ellipse(x + 14 * facing, y - 8, 9, 13, colour)
    palm = path(f"M{x - 20} {y - 14} Q{x - 22} {y + 26} {x} {y + 28} Q{x + 22} {y + 26} {x + 20} {y - 14} "
                f"Q{x} {y - 26} {x - 20} {y - 14} Z", colour)
    knuckles = stroke(f"M{x - 10} {y + 14} L{x - 10} {y + 22} M{x} {y + 16} L{x} {y + 26}",
                      shade(colour, 0.7), 2.5, 0.6)
    return thumb + palm + knuckles


def body(race, sex):
    """Skin, modest underwear and bare feet: what clothes are drawn over."""
    skin = palette.skin(race)
    arms = limb(ARM, skin, 40) + limb(_mirror_points(ARM), skin, 40)
    legs = limb(LEG, skin, 48) + limb(_mirror_points(LEG), skin, 48)
    feet = ellipse(*FOOT, 30, 16, skin) + ellipse(WIDTH - FOOT[0], FOOT[1], 30, 16, skin)
    neck = path(f"M{CENTRE - 24} 190 L{CENTRE + 24} 190 L{CENTRE + 26} 272 L{CENTRE - 26} 272 Z", skin)
    torso = path(_torso_outline(sex), skin)
    underwear = path(f"M{CENTRE - 64} 470 L{CENTRE + 64} 470 L{CENTRE + 66} 540 Q{CENTRE + 30} 548 {CENTRE + 8} 532 "
                     f"L{CENTRE - 8} 532 Q{CENTRE - 30} 548 {CENTRE - 66} 540 Z", "#8ec5e8")
    if sex == "Female":
        underwear += path(f"M{CENTRE - 58} 340 L{CENTRE + 58} 340 L{CENTRE + 56} 384 L{CENTRE - 56} 384 Z", "#8ec5e8")
    return group(legs + feet + arms + neck + torso + underwear)


def hands(race):
    skin = palette.skin(race)
    return _hand(*HAND, skin, 1) + _hand(WIDTH - HAND[0], HAND[1], skin, -1)


def figure(race, sex, age, mood, outfit_markup):
    """Everything stacked: used by the scenes that show the whole character."""
    return (body(race, sex) + outfit_markup + hands(race)
            + place(head(race, sex, age, mood), HEAD_X, HEAD_Y))


# --- garments --------------------------------------------------------------

def sleeves(colour, length):
    """Sleeves from the shoulder down to `length` (0..1 of the arm)."""
    def along(points, t):
        (x0, y0), (x1, y1), (x2, y2) = points
        if t <= 0.5:
            k = t / 0.5
            return [(x0, y0), (x0 + (x1 - x0) * k, y0 + (y1 - y0) * k)]
        k = (t - 0.5) / 0.5
        return [(x0, y0), (x1, y1), (x1 + (x2 - x1) * k, y1 + (y2 - y1) * k)]
    return limb(along(ARM, length), colour, 50) + limb(along(_mirror_points(ARM), length), colour, 50)


def top(sex, colour, neckline="round", length=510, spread=4):
    """The torso of a garment with its neckline cut so the neck shows through."""
    outline = _torso_outline(sex, top=252, bottom=length, spread=spread)
    cut = {
        "round": f"M{CENTRE - 28} 252 Q{CENTRE} 292 {CENTRE + 28} 252 Z",
        "vee": f"M{CENTRE - 30} 252 L{CENTRE} 330 L{CENTRE + 30} 252 Z",
        "deep": f"M{CENTRE - 34} 252 L{CENTRE} 372 L{CENTRE + 34} 252 Z",
        "collar": f"M{CENTRE - 26} 252 L{CENTRE} 290 L{CENTRE + 26} 252 Z",
        "high": f"M{CENTRE - 24} 252 Q{CENTRE} 270 {CENTRE + 24} 252 Z",
    }[neckline]
    return (f'<path d="{outline} {cut}" fill="{colour}" fill-rule="evenodd" stroke="{shade(colour, 0.62)}" '
            f'stroke-width="4" stroke-linejoin="round"/>')


def trousers(colour, length=716):
    legs = limb(((164, 500), (162, length)), colour, 58) + limb(((WIDTH - 164, 500), (WIDTH - 162, length)), colour, 58)
    seat = path(f"M{CENTRE - 72} 480 L{CENTRE + 72} 480 L{CENTRE + 70} 560 L{CENTRE - 70} 560 Z", colour)
    return legs + seat


def shorts(colour):
    return trousers(colour, 586)


def skirt(colour, length=620, flare=92):
    return path(f"M{CENTRE - 68} 470 L{CENTRE + 68} 470 L{CENTRE + flare} {length} "
                f"Q{CENTRE} {length + 18} {CENTRE - flare} {length} Z", colour)


def shoes(colour, heel=False):
    left = path(f"M{FOOT[0] - 34} {FOOT[1] + 6} C{FOOT[0] - 34} {FOOT[1] - 22} {FOOT[0] + 26} {FOOT[1] - 22} "
                f"{FOOT[0] + 30} {FOOT[1] + 8} Q{FOOT[0]} {FOOT[1] + 20} {FOOT[0] - 34} {FOOT[1] + 6} Z", colour)
    shine = ellipse(FOOT[0] - 8, FOOT[1] - 6, 10, 4, "#ffffff", outline=False, opacity=0.35)
    one = left + shine
    if heel:
        one += path(f"M{FOOT[0] - 30} {FOOT[1] + 6} L{FOOT[0] - 26} {FOOT[1] + 24} L{FOOT[0] - 18} {FOOT[1] + 24} "
                    f"L{FOOT[0] - 16} {FOOT[1] + 8} Z", colour)
    return one + group(one, transform=f"translate({WIDTH} 0) scale(-1 1)")


def tie(colour):
    return (path(f"M{CENTRE - 10} 262 L{CENTRE + 10} 262 L{CENTRE + 6} 276 L{CENTRE - 6} 276 Z", colour, width=3)
            + path(f"M{CENTRE - 6} 276 L{CENTRE + 6} 276 L{CENTRE + 14} 360 L{CENTRE} 378 L{CENTRE - 14} 360 Z",
                   colour, width=3))


def bow_tie(colour):
    return (path(f"M{CENTRE} 268 L{CENTRE - 26} 254 L{CENTRE - 26} 284 Z", colour, width=3)
            + path(f"M{CENTRE} 268 L{CENTRE + 26} 254 L{CENTRE + 26} 284 Z", colour, width=3)
            + circle(CENTRE, 268, 7, colour, width=3))


def shirt_front(colour, bottom=380):
    """The shirt seen between the lapels of a jacket."""
    return path(f"M{CENTRE - 30} 252 L{CENTRE + 30} 252 L{CENTRE + 18} {bottom} L{CENTRE - 18} {bottom} Z", colour)


def lapels(colour, depth=380):
    left = path(f"M{CENTRE - 30} 252 L{CENTRE - 4} {depth} L{CENTRE - 40} 320 L{CENTRE - 24} 300 Z", colour, width=3)
    right = path(f"M{CENTRE + 30} 252 L{CENTRE + 4} {depth} L{CENTRE + 40} 320 L{CENTRE + 24} 300 Z", colour, width=3)
    return left + right


def buttons(colour, xs=(CENTRE,), ys=(400, 440, 480), r=5):
    return "".join(circle(x, y, r, colour, width=2.5) for x in xs for y in ys)


def belt(colour, buckle=palette.GOLD, y=496):
    return (path(f"M{CENTRE - 70} {y - 10} L{CENTRE + 70} {y - 10} L{CENTRE + 70} {y + 10} L{CENTRE - 70} {y + 10} Z",
                 colour, width=3)
            + path(f"M{CENTRE - 12} {y - 12} L{CENTRE + 12} {y - 12} L{CENTRE + 12} {y + 12} L{CENTRE - 12} {y + 12} Z",
                   buckle, width=3))


def pocket(x, y, colour):
    return path(f"M{x - 16} {y} L{x + 16} {y} L{x + 14} {y + 26} Q{x} {y + 32} {x - 14} {y + 26} Z", colour, width=3)


def patch(x, y, colour):
    return (path(f"M{x - 14} {y - 12} L{x + 14} {y - 10} L{x + 12} {y + 14} L{x - 12} {y + 12} Z", colour, width=3)
            + stroke(f"M{x - 10} {y - 6} L{x + 8} {y + 8} M{x + 8} {y - 6} L{x - 10} {y + 8}", shade(colour, 0.6), 2))


def stripes(colour, ys, x0=CENTRE - 70, x1=CENTRE + 70, width=10):
    return "".join(stroke(f"M{x0} {y} L{x1} {y}", colour, width, 0.9) for y in ys)


def hood(colour):
    return path(f"M{CENTRE - 78} 262 Q{CENTRE - 70} 226 {CENTRE} 236 Q{CENTRE + 70} 226 {CENTRE + 78} 262 "
                f"Q{CENTRE} 300 {CENTRE - 78} 262 Z", colour)


def mantle(colour, trim):
    """A royal mantle over both shoulders, falling along the outside of the arms."""
    side = (f"M{CENTRE - 60} 254 Q{CENTRE - 120} 262 {CENTRE - 118} 330 Q{CENTRE - 150} 520 {CENTRE - 136} 724 "
            f"L{CENTRE - 96} 724 Q{CENTRE - 104} 520 {CENTRE - 84} 330 Z")
    panel = path(side, colour)
    edge = stroke(f"M{CENTRE - 92} 330 Q{CENTRE - 112} 520 {CENTRE - 100} 722", trim, 12)
    one = panel + edge
    collar = path(f"M{CENTRE - 96} 252 Q{CENTRE} 300 {CENTRE + 96} 252 Q{CENTRE + 104} 276 {CENTRE + 88} 290 "
                  f"Q{CENTRE} 326 {CENTRE - 88} 290 Q{CENTRE - 104} 276 {CENTRE - 96} 252 Z", trim)
    dots = "".join(circle(CENTRE + dx, 300 - abs(dx) * 0.15, 3, "#3b3b3b", outline=False) for dx in (-60, -30, 0, 30, 60))
    return one + group(one, transform=f"translate({WIDTH} 0) scale(-1 1)") + collar + dots


def chain(colour):
    return stroke(f"M{CENTRE - 40} 262 Q{CENTRE} 360 {CENTRE + 40} 262", colour, 6) + \
        circle(CENTRE, 340, 12, colour, width=3)
