"""Heads: one face drawn on a 256 x 256 canvas for a race, sex, age group and mood.

The face sits in the middle with its chin at y = 222, so a head placed at the top
of a body canvas covers the top of the neck. Two extras serve the scenes only: the
age group "Child" (family pictures) and the mood "Worried" (bankruptcy).
"""

import math

import palette
from svg import circle, ellipse, group, outline_of, path, shade, stroke

SIZE = 256
CENTRE = 128
EYE_Y = 142
EYE_DX = 28


def _face_outline(sex, age):
    if age == "Child":
        return ("M52 128 C52 58 204 58 204 128 C204 170 186 214 128 216 "
                "C70 214 52 170 52 128 Z")
    jaw_x, jaw_y, chin_y = (64, 178, 222) if sex == "Male" else (68, 176, 218)
    if age == "Old":
        jaw_x -= 2
    right = 256 - jaw_x
    return (f"M56 122 C56 52 200 52 200 122 C202 150 {right + 4} {jaw_y - 12} {right} {jaw_y} "
            f"C{right - 14} {chin_y - 10} {CENTRE + 22} {chin_y} {CENTRE} {chin_y} "
            f"C{CENTRE - 22} {chin_y} {jaw_x + 14} {chin_y - 10} {jaw_x} {jaw_y} "
            f"C{jaw_x - 4} {jaw_y - 12} 54 150 56 122 Z")


def bumpy_ellipse(cx, cy, rx, ry, bumps, depth, start=0.0, end=2 * math.pi, closed=True):
    """A cloud-like outline for curly hair: `bumps` arcs pushed out by `depth`."""
    points = []
    for i in range(bumps + 1):
        a = start + (end - start) * i / bumps
        points.append((cx + rx * math.cos(a), cy + ry * math.sin(a)))
    d = f"M{points[0][0]:.1f} {points[0][1]:.1f}"
    for i in range(bumps):
        (x0, y0), (x1, y1) = points[i], points[i + 1]
        mid = start + (end - start) * (i + 0.5) / bumps
        qx = cx + (rx + depth) * math.cos(mid)
        qy = cy + (ry + depth) * math.sin(mid)
        d += f" Q{qx:.1f} {qy:.1f} {x1:.1f} {y1:.1f}"
    return d + (" Z" if closed else "")


# --- hair -----------------------------------------------------------------
# Each style gives (back, front): back is drawn behind the face, front over it.

def _male_hair(race, age, colour):
    if age == "Old":
        sides = (path("M50 150 C42 112 56 92 74 90 C70 110 68 128 70 150 C62 154 54 154 50 150 Z", colour)
                 + path("M206 150 C214 112 200 92 182 90 C186 110 188 128 186 150 C194 154 202 154 206 150 Z", colour))
        tuft = path("M108 64 C116 52 140 52 150 62 C140 60 120 62 108 64 Z", colour) if race != "Black" else \
            path(bumpy_ellipse(128, 74, 54, 14, 9, 5, math.pi, 2 * math.pi, closed=False) + " Q128 84 74 74 Z", colour)
        return "", sides + tuft
    if race == "Black":
        cap = bumpy_ellipse(128, 86, 80, 40, 14, 6, math.pi * 0.98, math.pi * 2.02, closed=False)
        front = path(cap + " C204 104 198 110 192 112 C168 98 88 98 64 112 C58 110 52 104 48 94 Z", colour)
        return "", front
    if race == "Asian":
        fringe = ("M46 132 C38 62 84 30 128 30 C174 30 218 62 210 132 C204 118 200 106 196 98 "
                  "L184 112 L176 94 L160 110 L150 92 L134 108 L122 92 L108 108 L98 92 L84 110 L76 96 "
                  "C66 106 56 118 46 132 Z")
        if age == "Adult":
            fringe = ("M46 132 C38 62 84 30 128 30 C174 30 218 62 210 132 C204 112 198 100 188 92 "
                      "C160 104 120 80 96 96 C82 104 72 100 66 98 C58 108 52 118 46 132 Z")
        return "", path(fringe, colour)
    if age == "Adult":
        part = ("M48 132 C40 60 86 32 128 32 C172 32 216 60 208 132 C202 114 198 102 190 94 "
                "C168 104 122 102 96 84 C88 96 76 100 66 100 C58 110 52 120 48 132 Z")
        return "", path(part, colour) + stroke("M96 84 C104 66 112 52 122 42", shade(colour, 0.8), 3)
    quiff = ("M48 132 C40 70 70 40 100 36 C104 20 150 14 170 30 C196 40 216 70 208 132 "
             "C202 114 196 100 188 92 C176 100 156 100 140 92 C128 100 100 102 84 94 "
             "C72 102 60 112 48 132 Z")
    return "", path(quiff, colour) + stroke("M112 40 C126 34 146 36 160 46", shade(colour, 1.25), 5, 0.7)


def _female_hair(race, age, colour):
    if age == "Old":
        bun = circle(128, 42, 28, colour)
        if race == "Black":
            curls = path(bumpy_ellipse(128, 92, 86, 56, 16, 9, math.pi * 0.92, math.pi * 2.08, closed=False)
                         + " C206 110 196 104 186 100 C160 88 96 88 70 100 C60 104 52 110 46 116 Z", colour)
            return "", curls
        front = path("M50 136 C40 66 86 40 128 40 C170 40 216 66 206 136 C200 116 194 102 184 94 "
                     "C160 80 140 78 128 92 C116 78 96 80 72 94 C62 102 56 116 50 136 Z", colour)
        return bun, front + stroke("M128 92 C126 74 124 60 128 50", shade(colour, 0.8), 3)
    if race == "Black":
        if age == "Young":
            back = path(bumpy_ellipse(128, 112, 110, 104, 22, 10), colour)
            front = path(bumpy_ellipse(128, 84, 82, 44, 14, 8, math.pi * 0.95, math.pi * 2.05, closed=False)
                         + " C200 100 190 96 182 94 C160 86 96 86 74 94 C66 96 56 100 50 106 Z", colour)
            band = stroke("M62 88 C96 70 160 70 194 88", palette.CORAL, 10)
            return back, front + band
        back = path(bumpy_ellipse(128, 128, 98, 90, 20, 8), colour)
        puff = path(bumpy_ellipse(128, 40, 34, 26, 10, 6), colour)
        front = path(bumpy_ellipse(128, 88, 80, 40, 14, 6, math.pi * 0.95, math.pi * 2.05, closed=False)
                     + " C200 102 190 98 182 96 C160 90 96 90 74 96 C66 98 56 102 50 108 Z", colour)
        return back + puff, front
    bottom = 240 if age == "Young" else 196
    back = path(f"M40 140 C30 60 80 22 128 22 C176 22 226 60 216 140 C214 176 226 {bottom - 44} 222 {bottom - 14} "
                f"C220 {bottom + 4} 196 {bottom + 6} 186 {bottom - 8} C150 {bottom - 2} 106 {bottom - 2} 70 {bottom - 8} "
                f"C60 {bottom + 6} 36 {bottom + 4} 34 {bottom - 14} C30 {bottom - 44} 42 176 40 140 Z", colour)
    if race == "Asian":
        fringe = ("M44 150 C36 66 80 34 128 34 C176 34 220 66 212 150 C206 130 200 110 194 104 "
                  "L62 104 C56 112 50 128 44 150 Z")
        return back, path(fringe, colour) + stroke("M92 50 C112 42 146 42 166 50", shade(colour, 1.35), 5, 0.6)
    sweep = ("M44 150 C34 64 84 30 128 30 C176 30 222 64 212 150 C206 120 200 104 188 92 "
             "C164 112 120 110 92 84 C84 100 70 108 62 110 C54 120 48 134 44 150 Z")
    return back, path(sweep, colour) + stroke("M100 46 C120 38 150 40 170 52", shade(colour, 1.3), 5, 0.6)


def _child_hair(sex, race, colour):
    if sex == "Male":
        if race == "Black":
            return "", path(bumpy_ellipse(128, 90, 78, 38, 14, 6, math.pi * 0.98, math.pi * 2.02, closed=False)
                            + " C200 106 190 108 182 108 C160 96 96 96 74 108 C66 108 56 106 50 98 Z", colour)
        return "", path("M50 128 C44 66 84 40 128 40 C172 40 212 66 206 128 C200 110 194 102 186 96 "
                        "L170 106 L158 92 L140 104 L128 90 L112 104 L98 92 L84 104 L72 96 C62 104 56 114 50 128 Z",
                        colour)
    tails = circle(40, 116, 24, colour) + circle(216, 116, 24, colour)
    if race == "Black":
        tails = path(bumpy_ellipse(40, 110, 22, 22, 8, 5), colour) + path(bumpy_ellipse(216, 110, 22, 22, 8, 5), colour)
    front = path("M50 132 C42 66 84 38 128 38 C172 38 214 66 206 132 C200 112 194 100 184 94 "
                 "C160 104 100 104 72 94 C62 102 56 114 50 132 Z", colour)
    bows = circle(44, 96, 9, palette.PINK) + circle(212, 96, 9, palette.PINK)
    return tails, front + bows


def hair_parts(race, sex, age, colour):
    if age == "Child":
        return _child_hair(sex, race, colour)
    if sex == "Male":
        return _male_hair(race, age, colour)
    return _female_hair(race, age, colour)


# --- features -------------------------------------------------------------

def _eye_open(x, race, size=1.0):
    ry = (10.5 if race == "Asian" else 12.5) * size
    rx = 9.5 * size
    eye = ellipse(x, EYE_Y, rx, ry, palette.EYE, outline=False)
    eye += circle(x + 3 * size, EYE_Y - 4 * size, 3.6 * size, "#ffffff", outline=False)
    eye += circle(x - 3 * size, EYE_Y + 5 * size, 1.6 * size, "#ffffff", outline=False, opacity=0.7)
    return eye


def _eyelids(x, skin_colour, depth):
    """A heavy lid over the top of an open eye (tired or grumpy)."""
    top = EYE_Y - 14
    return (path(f"M{x - 13} {top} L{x + 13} {top} L{x + 13} {EYE_Y - 13 + depth} "
                 f"Q{x} {EYE_Y - 9 + depth} {x - 13} {EYE_Y - 13 + depth} Z", skin_colour, outline=False)
            + stroke(f"M{x - 12} {EYE_Y - 13 + depth} Q{x} {EYE_Y - 9 + depth} {x + 12} {EYE_Y - 13 + depth}",
                     palette.EYE, 3.5))


def _eyes(mood, race, skin_colour, age):
    size = 1.2 if age == "Child" else 1.0
    left, right = CENTRE - EYE_DX, CENTRE + EYE_DX
    if mood == "Happy":
        return "".join(stroke(f"M{x - 12} {EYE_Y + 4} Q{x} {EYE_Y - 12} {x + 12} {EYE_Y + 4}", palette.EYE, 6)
                       for x in (left, right))
    eyes = _eye_open(left, race, size) + _eye_open(right, race, size)
    if mood == "Moody":
        eyes += _eyelids(left, skin_colour, 8) + _eyelids(right, skin_colour, 8)
    if mood == "SickOk":
        eyes += _eyelids(left, skin_colour, 11) + _eyelids(right, skin_colour, 11)
    if mood in ("SickSad", "Worried"):
        if mood == "SickSad":
            eyes += _eyelids(left, skin_colour, 6) + _eyelids(right, skin_colour, 6)
        eyes += path(f"M{right + 8} {EYE_Y + 12} C{right + 2} {EYE_Y + 24} {right + 4} {EYE_Y + 32} "
                     f"{right + 10} {EYE_Y + 32} C{right + 16} {EYE_Y + 32} {right + 16} {EYE_Y + 22} "
                     f"{right + 8} {EYE_Y + 12} Z", "#8fd0ff", width=2.5)
    return eyes


def _brows(mood, colour, age):
    width = 6 if age != "Child" else 5
    y = EYE_Y - 28
    left, right = CENTRE - EYE_DX, CENTRE + EYE_DX
    shapes = {
        "Happy": (f"M{left - 13} {y + 2} Q{left} {y - 8} {left + 13} {y}", f"M{right - 13} {y} Q{right} {y - 8} {right + 13} {y + 2}"),
        "Default": (f"M{left - 13} {y + 2} Q{left} {y - 5} {left + 13} {y + 1}", f"M{right - 13} {y + 1} Q{right} {y - 5} {right + 13} {y + 2}"),
        "Neutral": (f"M{left - 13} {y + 1} L{left + 13} {y + 1}", f"M{right - 13} {y + 1} L{right + 13} {y + 1}"),
        "Moody": (f"M{left - 13} {y - 2} L{left + 13} {y + 7}", f"M{right - 13} {y + 7} L{right + 13} {y - 2}"),
        "SickOk": (f"M{left - 13} {y + 4} Q{left} {y - 2} {left + 13} {y}", f"M{right - 13} {y} Q{right} {y - 2} {right + 13} {y + 4}"),
        "SickSad": (f"M{left - 13} {y + 6} L{left + 13} {y - 3}", f"M{right - 13} {y - 3} L{right + 13} {y + 6}"),
        "Worried": (f"M{left - 13} {y + 6} L{left + 13} {y - 5}", f"M{right - 13} {y - 5} L{right + 13} {y + 6}"),
    }
    brow_colour = shade(colour, 0.85)
    return "".join(stroke(d, brow_colour, width) for d in shapes[mood])


def _mouth(mood, age):
    y = 184 if age != "Child" else 178
    if mood == "Happy":
        d = f"M98 {y - 6} Q128 {y - 2} 158 {y - 6} Q154 {y + 34} 128 {y + 34} Q102 {y + 34} 98 {y - 6} Z"
        tongue = f"M110 {y + 22} Q128 {y + 10} 146 {y + 22} Q140 {y + 33} 128 {y + 33} Q116 {y + 33} 110 {y + 22} Z"
        teeth = f"M104 {y - 4} Q128 {y} 152 {y - 4} L150 {y + 4} Q128 {y + 8} 106 {y + 4} Z"
        return path(d, palette.MOUTH, width=3.5) + path(tongue, palette.TONGUE, outline=False) + \
            path(teeth, palette.TEETH, outline=False)
    if mood == "Default":
        return stroke(f"M104 {y} Q128 {y + 20} 152 {y}", palette.MOUTH, 6)
    if mood == "Neutral":
        return stroke(f"M110 {y + 6} L146 {y + 6}", palette.MOUTH, 6)
    if mood == "Moody":
        return stroke(f"M106 {y + 16} Q128 {y - 2} 150 {y + 16}", palette.MOUTH, 6)
    if mood == "SickOk":
        return stroke(f"M112 {y + 6} Q128 {y + 14} 144 {y + 4}", palette.MOUTH, 5)
    return stroke(f"M104 {y + 12} Q112 {y + 4} 120 {y + 10} Q128 {y + 16} 136 {y + 10} Q144 {y + 4} 152 {y + 12}",
                  palette.MOUTH, 5)


def _sick_props(mood):
    if mood == "SickOk":
        plaster = group(path("M0 -9 L34 -9 Q40 -9 40 -3 L40 3 Q40 9 34 9 L0 9 Q-6 9 -6 3 L-6 -3 Q-6 -9 0 -9 Z",
                             "#f6c99a", width=2.5)
                        + "".join(circle(14 + 4 * i, (i % 2) * 4 - 2, 1.5, "#d29a6a", outline=False) for i in range(4)),
                        transform="translate(150 104) rotate(-25)")
        drop = path("M196 104 C190 116 190 124 196 124 C202 124 202 116 196 104 Z", "#8fd0ff", width=2.5)
        return plaster + drop
    thermometer = group(path("M0 -5 L54 -5 Q60 -5 60 0 Q60 5 54 5 L0 5 Z", "#ffffff", width=2.5)
                        + circle(58, 0, 8, palette.RED, width=2.5)
                        + stroke("M30 0 L54 0", palette.RED, 4),
                        transform="translate(146 196) rotate(-20)")
    drops = (path("M66 100 C60 112 60 120 66 120 C72 120 72 112 66 100 Z", "#8fd0ff", width=2.5)
             + path("M200 92 C194 104 194 112 200 112 C206 112 206 104 200 92 Z", "#8fd0ff", width=2.5))
    return thermometer + drops


def _age_lines(age, skin_colour, sex):
    line = outline_of(skin_colour)
    lines = ""
    if age in ("Adult", "Old"):
        lines += stroke("M92 176 Q88 186 94 196", line, 3, 0.45) + stroke("M164 176 Q168 186 162 196", line, 3, 0.45)
    if age == "Old":
        lines += stroke("M96 158 Q100 162 110 160", line, 3, 0.55) + stroke("M146 160 Q156 162 160 158", line, 3, 0.55)
        lines += stroke("M70 138 L62 134", line, 3, 0.5) + stroke("M70 146 L62 148", line, 3, 0.5)
        lines += stroke("M186 138 L194 134", line, 3, 0.5) + stroke("M186 146 L194 148", line, 3, 0.5)
        if sex == "Male":
            lines += stroke("M104 86 Q128 80 152 86", line, 3, 0.45) + stroke("M110 96 Q128 91 146 96", line, 3, 0.45)
    return lines


def _glasses():
    frame = "#6d5a4c"
    lens = "".join(circle(x, EYE_Y, 19, "#ffffff", outline=False, opacity=0.18) for x in (CENTRE - EYE_DX, CENTRE + EYE_DX))
    rims = "".join(f'<circle cx="{x}" cy="{EYE_Y}" r="19" fill="none" stroke="{frame}" stroke-width="4"/>'
                   for x in (CENTRE - EYE_DX, CENTRE + EYE_DX))
    return lens + rims + stroke(f"M{CENTRE - 9} {EYE_Y - 4} Q{CENTRE} {EYE_Y - 10} {CENTRE + 9} {EYE_Y - 4}", frame, 4)


def _facial_hair(race, sex, age, colour):
    if sex != "Male":
        return ""
    if age == "Old":
        return path("M98 176 C104 164 122 166 128 172 C134 166 152 164 158 176 C150 182 136 178 128 176 "
                    "C120 178 106 182 98 176 Z", colour, width=3)
    if age == "Adult" and race == "Black":
        return path("M70 170 C76 206 100 226 128 226 C156 226 180 206 186 170 C178 196 160 206 150 200 "
                    "C140 194 116 194 106 200 C96 206 78 196 70 170 Z", colour, width=3)
    if age == "Adult":
        return path("M72 168 C80 204 102 220 128 220 C154 220 176 204 184 168 C176 190 160 200 128 202 "
                    "C96 200 80 190 72 168 Z", colour, outline=False, opacity=0.22)
    return ""


def _grown_up_touches(sex, age):
    """Grey temples for grown men, earrings for grown women: the Adult look."""
    if age != "Adult":
        return ""
    if sex == "Male":
        return stroke("M60 112 L62 128 M196 112 L194 128", palette.GREY_HAIR, 6, 0.85)
    return circle(58, 164, 6, palette.GOLD, width=2.5) + circle(198, 164, 6, palette.GOLD, width=2.5)


def head(race, sex, age, mood, hair_colour=None, with_glasses=None):
    """The SVG group of one head on the 256 x 256 canvas."""
    sick = mood in ("SickOk", "SickSad")
    skin_colour = palette.skin(race, sick)
    colour = hair_colour or palette.hair(race, sex, age if age != "Child" else "Young")
    back, front = hair_parts(race, sex, age, colour)
    ears = ellipse(58, 142, 12, 17, skin_colour) + ellipse(198, 142, 12, 17, skin_colour)
    face = path(_face_outline(sex, age), skin_colour)
    shine = ellipse(96, 96, 26, 14, "#ffffff", outline=False, opacity=0.16)
    cheeks = "".join(ellipse(x, 172, 15, 9, palette.CHEEK, outline=False, opacity=0.55 if mood == "Happy" else 0.3)
                     for x in (86, 170)) if not sick else ""
    nose_colour = outline_of(skin_colour)
    nose = stroke("M121 160 Q128 167 135 160", nose_colour, 4)
    features = _eyes(mood, race, skin_colour, age) + _brows(mood, colour, age) + nose + _mouth(mood, age)
    extras = _age_lines(age, skin_colour, sex) + _facial_hair(race, sex, age, colour)
    touches = _grown_up_touches(sex, age)
    if with_glasses if with_glasses is not None else age == "Old":
        extras += _glasses()
    props = _sick_props(mood) if sick else ""
    return group(back + ears + face + shine + cheeks + front + touches + features + extras + props)

