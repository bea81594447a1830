"""Catalogue pictures the emoji cannot show: each record's own car, home or garment.

Drawn on a 256 x 256 canvas in the characters' style (flat fills, soft outlines),
so a list reads as one set and each card shows what its name says: a limousine is
long and black, an overall has a bib and straps, a park bench is a bench.
"""

import palette as p
from scenes import heart, star
from svg import circle, ellipse, group, path, rect, shade, stroke

SIZE = 256
GROUND = 206


def _shadow(x0, x1, y=GROUND + 6):
    return ellipse((x0 + x1) / 2, y, (x1 - x0) / 2, 8, "#000000", outline=False, opacity=0.12)


# --- cars ---------------------------------------------------------------------
# Side views facing right. A body is its lower box and its cabin; windows follow the cabin.

def _wheel(x, r, rim="#d9dde6", whitewall=False):
    tyre = circle(x, GROUND - r, r, "#2e3038")
    wall = circle(x, GROUND - r, r * 0.72, "#f7f7fb", outline=False) if whitewall else ""
    hub = circle(x, GROUND - r, r * 0.46, rim, width=2.5) + circle(x, GROUND - r, r * 0.14, shade(rim, 0.6),
                                                                   outline=False)
    return tyre + wall + hub


def _body(x0, x1, top, bottom, nose=14, tail=10):
    """The lower box of a car: rounded at both ends, the nose a little lower than the tail."""
    return (f"M{x0 + tail} {bottom} L{x0} {bottom - 6} L{x0} {top + tail} Q{x0} {top} {x0 + tail * 2} {top} "
            f"L{x1 - nose * 2} {top + nose * 0.6} Q{x1} {top + nose * 0.8} {x1} {top + nose * 2} "
            f"L{x1} {bottom - 6} L{x1 - nose} {bottom} Z")


def _cabin(x0, x1, base, roof, back, front):
    """Cabin from the body's top line to the roof: `back` and `front` are how far each pillar leans."""
    return (f"M{x0} {base} L{x0 + back} {roof + 6} Q{x0 + back + 2} {roof} {x0 + back + 12} {roof} "
            f"L{x1 - front - 10} {roof} Q{x1 - front} {roof} {x1 - front + 6} {roof + 8} L{x1} {base} Z")


def _windows(x0, x1, base, roof, back, front, panes, tint="#bfe6ff"):
    """Glass inside the cabin, split into `panes` by pillars of the car's colour."""
    inset = 7
    gx0, gx1 = x0 + inset + back * 0.35, x1 - inset - front * 0.3
    top, bottom = roof + inset, base - 3
    glass = []
    step = (gx1 - gx0) / panes
    for i in range(panes):
        a, b = gx0 + i * step + (3 if i else 0), gx0 + (i + 1) * step - (3 if i < panes - 1 else 0)
        lean_a = back * 0.6 if i == 0 else 0
        lean_b = front * 0.6 if i == panes - 1 else 0
        glass.append(path(f"M{a} {bottom} L{a + lean_a} {top} L{b - lean_b} {top} L{b} {bottom} Z", tint, width=2.5))
    shine = stroke(f"M{gx0 + 10} {bottom - 6} L{gx0 + 22} {top + 4}", "#ffffff", 4, 0.7)
    return "".join(glass) + shine


def car(colour, x0=20, x1=236, top=150, bottom=192, cabin=(70, 170), roof=112, back=22, front=30, panes=2,
        wheel=20, wheels=None, extras="", tint="#bfe6ff", roofless=False, whitewall=False):
    wheels = wheels or (x0 + 42, x1 - 40)
    c0, c1 = cabin
    parts = [_shadow(x0, x1)]
    if not roofless:
        parts.append(path(_cabin(c0, c1, top + 4, roof, back, front), colour))
        parts.append(_windows(c0, c1, top + 4, roof, back, front, panes, tint))
    else:
        # A windscreen and the seats' backs show the open top.
        parts.append(path(f"M{c1 - 18} {top + 2} L{c1 - 4} {roof + 14} L{c1} {roof + 14} L{c1 - 8} {top + 2} Z",
                          "#dff3ff", width=2.5))
        parts.append(path(f"M{c0 + 6} {top + 2} Q{c0 + 4} {top - 26} {c0 + 24} {top - 26} L{c0 + 30} {top + 2} Z",
                          "#8a4b32", width=3))
    parts.append(path(_body(x0, x1, top, bottom), colour))
    parts.append(stroke(f"M{x0 + 14} {top + 16} L{x1 - 20} {top + 18}", shade(colour, 1.35), 4, 0.8))
    parts.append(rect(x1 - 14, top + 12, 10, 8, "#fff4b8", radius=3, width=2))  # head lamp
    parts.append(rect(x0 + 2, top + 10, 8, 8, p.RED, radius=3, width=2))  # tail lamp
    parts.append(extras)
    parts += [_wheel(x, wheel, whitewall=whitewall) for x in wheels]
    return "".join(parts)


def _scooter():
    frame = path("M70 176 L96 120 L112 120 L100 176 Z", p.TEAL)
    body = path("M94 176 Q100 140 150 140 L190 140 Q206 150 200 176 Z", p.TEAL)
    seat = rect(128, 128, 60, 14, "#3a3d46", radius=7)
    bars = stroke("M96 120 L88 86 M78 86 L100 86", "#3a3d46", 7)
    return _shadow(40, 220) + body + frame + seat + bars + _wheel(70, 22) + _wheel(190, 22)


def _hatchback():
    return car(p.BLUE, x0=34, x1=222, top=148, cabin=(60, 178), roof=108, back=6, front=32)


def _city_car():
    return car(p.GREEN, x0=56, x1=200, top=146, cabin=(70, 182), roof=100, back=8, front=34, panes=1, wheel=18,
               wheels=(88, 170))


def _pickup():
    bed = path("M22 150 L120 150 L120 158 L22 158 Z", shade(p.ORANGE, 0.8))
    return car(p.ORANGE, top=150, cabin=(120, 196), roof=108, back=4, front=22, panes=1, extras=bed, wheel=22)


def _minivan():
    return car(p.SKY_DEEP, top=146, cabin=(30, 208), roof=92, back=6, front=44, panes=3, wheel=20)


def _suv(colour, rails="#3a3d46", trim=None):
    extras = stroke("M62 98 L176 98", rails, 5)
    if trim:
        extras += stroke("M30 180 L226 180", trim, 4)
    return car(colour, top=140, bottom=190, cabin=(44, 196), roof=104, back=6, front=26, panes=3, wheel=25,
               wheels=(66, 190), extras=extras)


def _coupe(colour, stripe=None):
    extras = stroke("M40 162 L210 166", stripe, 6) if stripe else ""
    return car(colour, top=160, bottom=194, cabin=(92, 190), roof=128, back=34, front=40, panes=1, wheel=19,
               extras=extras)


def _limousine(colour, tint="#7d8da1", extras=""):
    return car(colour, x0=8, x1=248, top=152, cabin=(44, 206), roof=116, back=18, front=28, panes=4, wheel=17,
               wheels=(40, 214), tint=tint, extras=extras)


def _supercar(colour, decal=""):
    body = path("M18 188 L18 172 Q22 160 60 156 L130 132 Q150 126 170 132 L236 168 L238 188 Z", colour)
    glass = path("M108 150 L136 136 Q150 132 164 136 L196 154 Z", "#2b3440", width=3)
    intake = path("M60 168 L96 166 L90 178 L64 178 Z", shade(colour, 0.55), width=2)
    lamp = path("M222 164 L236 170 L232 174 L220 170 Z", "#fff4b8", width=2)
    return _shadow(18, 238) + body + glass + intake + lamp + decal + _wheel(62, 20) + _wheel(196, 20)


def _jet():
    fuselage = path("M20 150 Q30 128 70 126 L206 124 Q238 126 244 142 Q236 158 206 158 L60 160 Q30 160 20 150 Z",
                    "#f4f6fa")
    tail = path("M34 130 L18 84 L40 84 L70 128 Z", p.NAVY)
    wing = path("M110 146 L70 196 L92 196 L156 150 Z", shade("#f4f6fa", 0.85))
    engine = rect(54, 116, 34, 14, "#c9ced8", radius=7)
    windows = "".join(circle(x, 138, 5, "#8fc8f0", width=2) for x in range(112, 200, 16))
    cockpit = path("M214 132 Q230 134 236 140 L214 140 Z", "#2b3440", width=2)
    return _shadow(30, 230, GROUND + 2) + tail + fuselage + wing + engine + windows + cockpit


def _bolt(x, y, colour=p.SUN):
    return path(f"M{x + 6} {y - 20} L{x - 10} {y + 4} L{x} {y + 4} L{x - 6} {y + 22} L{x + 12} {y - 4} "
                f"L{x + 2} {y - 4} Z", colour, width=2.5)


def _armour_flag():
    return stroke("M224 150 L224 120", "#3a3d46", 3) + path("M224 120 L244 126 L224 132 Z", p.RED, width=2)


CARS = {
    "Car01": _scooter,
    "Car02": _hatchback,
    "Car03": _city_car,
    "Car04": lambda: car(p.CORAL, cabin=(66, 174), roof=112),
    "Car05": _pickup,
    "Car06": _minivan,
    "Car07": lambda: car(p.CHARCOAL, cabin=(62, 180), roof=114, panes=2),
    "Car08": lambda: _suv("#3a3d46", rails="#9aa3b3"),
    "Car09": lambda: _coupe(p.BLUE, stripe="#ffffff"),
    "Car10": lambda: car("#c8ced8", cabin=(60, 184), roof=112,
                            extras=stroke("M32 176 L224 178", "#f7f7fb", 4)),
    "Car11": lambda: _suv("#f4f1ea", rails=p.GOLD_DEEP, trim=p.GOLD),
    "Car12": lambda: _coupe(p.RED),
    "Car13": lambda: _limousine("#23252c", extras=stroke("M16 176 L240 178", "#9aa3b3", 3)),
    "Car14": lambda: _supercar(p.SUN),
    "Car15": lambda: _limousine("#2f3a2f", tint="#4a5868", extras=_armour_flag()
                                + stroke("M16 168 L240 170 M16 180 L240 182", "#1c221c", 3)),
    "Car16": _jet,
    "CarPremium1": lambda: car(p.TEAL, top=150, cabin=(92, 170), roof=112, roofless=True, whitewall=True,
                               extras=stroke("M24 170 Q128 150 230 172", "#f7f7fb", 4)),
    "CarPremium2": lambda: _supercar("#2a7de1", decal=_bolt(120, 166)
                                     + ellipse(128, 196, 110, 6, "#7fe7ff", outline=False, opacity=0.6)),
}


# --- homes --------------------------------------------------------------------

def _grass(colour=p.GRASS):
    return path(f"M0 {GROUND - 6} Q128 {GROUND - 18} 256 {GROUND - 6} L256 256 L0 256 Z", colour, outline=False,
                opacity=0.9)


def _tree(x, y, scale=1.0, colour=p.GREEN):
    trunk = rect(x - 7 * scale, y - 10 * scale, 14 * scale, 46 * scale, p.BROWN, radius=4)
    crown = circle(x, y - 30 * scale, 34 * scale, colour)
    return trunk + crown + circle(x - 12 * scale, y - 40 * scale, 10 * scale, shade(colour, 1.3), outline=False,
                                  opacity=0.8)


def _window(x, y, w, h, lit=False):
    glass = "#ffe28a" if lit else "#bfe6ff"
    return rect(x, y, w, h, glass, radius=3, width=2.5) + stroke(f"M{x + w / 2} {y} L{x + w / 2} {y + h}",
                                                                 shade(glass, 0.62), 2)


def _block(x, y, w, h, colour, columns, rows, lit=(), flag=None):
    """A block of flats; `lit` lists the (column, row) windows of the player's own flat."""
    parts = [rect(x, y, w, h, colour, radius=6)]
    parts.append(rect(x - 6, y - 10, w + 12, 14, shade(colour, 0.8), radius=4))
    cell_w, cell_h = w / columns, (h - 40) / rows
    for c in range(columns):
        for r in range(rows):
            parts.append(_window(x + c * cell_w + cell_w * 0.2, y + 12 + r * cell_h + cell_h * 0.15,
                                 cell_w * 0.6, cell_h * 0.6, (c, r) in lit))
    parts.append(rect(x + w / 2 - 14, y + h - 34, 28, 34, p.BROWN, radius=4))
    if flag:
        parts.append(flag)
    return "".join(parts)


def _tag(x, y, label, colour):
    """A hanging sign: RENT for a rented home, a heart for one's own."""
    cord = stroke(f"M{x} {y - 22} L{x} {y - 6}", "#6b5a4a", 3)
    board = rect(x - 30, y - 8, 60, 30, colour, radius=6, width=3)
    return cord + board + label


def _bench():
    legs = stroke("M70 200 L74 168 M186 200 L182 168", "#3a3d46", 8)
    seat = "".join(rect(56, y, 144, 10, "#c98a52", radius=4, width=2.5) for y in (160, 172))
    back = "".join(rect(60, y, 136, 12, "#c98a52", radius=4, width=2.5) for y in (118, 134))
    posts = stroke("M70 118 L70 172 M186 118 L186 172", "#3a3d46", 7)
    lamp = stroke("M222 200 L222 70", "#3a3d46", 6) + path("M208 70 L236 70 L230 54 L214 54 Z", "#3a3d46", width=2) \
        + circle(222, 78, 8, "#ffe28a", width=2)
    return _grass() + _tree(34, 150, 1.0) + lamp + posts + back + legs + seat


def _coin(x, y):
    """The rent: a coin paid every month."""
    return circle(x, y, 10, p.GOLD, width=2.5) + circle(x, y, 5, p.GOLD_DEEP, outline=False, opacity=0.6)


def _rented_studio():
    tag = _tag(196, 92, _coin(183, 107) + _coin(209, 107), p.CORAL)
    return _grass() + _block(64, 66, 110, 140, "#d9c7b0", 2, 3, lit={(1, 1)}) + tag


def _own_studio():
    tag = _tag(200, 92, heart(200, 84, 18), "#ffffff")
    return _grass() + _block(64, 66, 110, 140, "#b8d4e8", 2, 3, lit={(1, 1)}) + tag


def _flat(colour, lit):
    return _grass() + _block(48, 50, 160, 156, colour, 3, 3, lit=lit)


def _rented_flat():
    tag = _tag(222, 80, _coin(209, 95) + _coin(235, 95), p.CORAL)
    return _grass() + _block(30, 50, 160, 156, "#e0cdb8", 3, 3, lit={(1, 1), (2, 1)}) + tag


def _house(x, y, w, h, colour, roof_colour, door=p.BROWN, windows=2):
    walls = rect(x, y, w, h, colour, radius=4)
    roof = path(f"M{x - 14} {y + 4} L{x + w / 2} {y - h * 0.55} L{x + w + 14} {y + 4} Z", roof_colour)
    door_part = rect(x + w / 2 - 12, y + h - 40, 24, 40, door, radius=4)
    glass = "".join(_window(x + w * (i + 1) / (windows + 1) - 13 + (-14 if i < windows / 2 else 14), y + 14, 26, 24)
                    for i in range(windows))
    return roof + walls + door_part + glass


def _country_house():
    fence = "".join(rect(x, 176, 8, 30, "#f4efe4", radius=2, width=2) for x in range(8, 250, 18)) \
        + stroke("M0 188 L256 188", "#d8cfbf", 4)
    chimney = rect(150, 62, 16, 30, "#b86a4a", radius=2)
    return (_grass() + _tree(214, 150, 0.9) + chimney + _house(56, 110, 120, 96, "#f6e2b8", "#c0563e")
            + fence)


def _penthouse():
    tower = rect(78, 74, 100, 132, "#9fb2c8", radius=4)
    rows = "".join(_window(x, y, 18, 14) for x in range(88, 170, 28) for y in range(118, 196, 26))
    top = rect(70, 40, 116, 36, p.GOLD, radius=6) + "".join(_window(x, 48, 22, 20, lit=True) for x in (82, 116, 150))
    stars = star(40, 50, 10, p.SUN, width=2) + star(214, 36, 8, p.SUN, width=2)
    return _grass("#9cc9a0") + tower + rows + top + stars


def _villa():
    sea = path("M0 150 Q64 140 128 150 Q192 160 256 150 L256 210 L0 210 Z", "#5fc3e8", outline=False)
    sand = path(f"M0 {GROUND - 4} Q128 {GROUND - 20} 256 {GROUND - 4} L256 256 L0 256 Z", "#f3dca4", outline=False)
    walls = rect(60, 118, 140, 70, "#ffffff", radius=6) + rect(120, 92, 80, 30, "#ffffff", radius=6)
    glass = _window(72, 134, 40, 30) + _window(130, 134, 56, 30) + _window(132, 98, 56, 18)
    palm = stroke("M36 200 Q30 150 44 110", "#8a5a2e", 8) + "".join(
        path(f"M44 110 Q{44 + dx} {110 + dy - 20} {44 + dx * 1.6} {110 + dy}", p.GREEN, width=3)
        for dx, dy in ((30, 10), (-30, 10), (20, -18), (-20, -18)))
    sun = circle(214, 48, 22, p.SUN)
    return sea + sun + sand + walls + glass + palm


def _mansion(x=40, w=176, y=96):
    body = rect(x, y, w, 110, "#f4efe4", radius=4)
    roof = path(f"M{x - 8} {y + 2} L{x + w / 2} {y - 44} L{x + w + 8} {y + 2} Z", "#8fa3c0")
    columns = "".join(rect(x + 44 + i * 24, y + 20, 10, 90, "#ffffff", radius=3, width=2) for i in range(4))
    windows = "".join(_window(x + 10 + dx, y + 24 + dy, 22, 26) for dx in (0, w - 42) for dy in (0, 44))
    door = rect(x + w / 2 - 12, y + 70, 24, 40, p.BROWN, radius=4)
    return roof + body + windows + columns + door


def _estate():
    gate = stroke("M20 206 L20 150 M236 206 L236 150", "#3a3d46", 8) + "".join(
        stroke(f"M{x} 206 L{x} 168", "#3a3d46", 3) for x in range(30, 230, 12)) + stroke("M20 170 L236 170",
                                                                                       "#3a3d46", 4)
    path_to_door = path("M112 206 L144 206 L136 178 L120 178 Z", "#e8dcc2", outline=False)
    return (_grass() + _tree(26, 120, 0.8) + _tree(232, 120, 0.8)
            + group(_mansion(56, 144, 96), transform="translate(0 -20)") + path_to_door + gate)


HOMES = {
    "Home01": _bench,
    "Home04": _rented_studio,
    "Home05": _rented_flat,
    "Home06": _own_studio,
    "Home07": lambda: _flat("#c9dfc0", {(0, 1), (1, 1)}),
    "Home08": lambda: _flat("#e6c8d6", {(0, 0), (1, 0), (2, 0)}),
    "Home10": _country_house,
    "Home11": _penthouse,
    "Home12": _villa,
    "Home13": lambda: _grass() + _mansion(),
    "Home14": _estate,
}


# --- clothes ------------------------------------------------------------------
# Each garment hangs on a hanger; what goes with it (trousers, a tie) hangs in front.

def _hanger():
    return stroke("M128 44 Q128 30 140 32 Q150 36 142 48 L128 58", "#8a8f99", 5) + \
        stroke("M128 58 L56 92 L200 92 Z", "#8a8f99", 5)


def _torso(colour, neckline="round", length=206, sleeves="long"):
    """A top from the shoulders down, front view, with its sleeves."""
    sleeve_end = {"short": 140, "long": 196}[sleeves]
    left = path(f"M70 84 L30 {sleeve_end - 60} L22 {sleeve_end} L52 {sleeve_end + 4} L66 150 Z", colour)
    right = path(f"M186 84 L226 {sleeve_end - 60} L234 {sleeve_end} L204 {sleeve_end + 4} L190 150 Z", colour)
    neck = {"round": "Q128 112 156 80", "vee": "L128 130 L156 80", "deep": "L128 150 L156 80",
            "collar": "L128 104 L156 80"}[neckline]
    body = path(f"M64 88 Q80 80 100 80 {neck} Q176 80 192 88 L190 {length} Q128 {length + 8} 66 {length} Z", colour)
    return left + right + body


def _lapels(colour, depth=170):
    return (path(f"M100 80 L124 {depth} L88 118 L98 104 Z", colour, width=3)
            + path(f"M156 80 L132 {depth} L168 118 L158 104 Z", colour, width=3))


def _shirt_v(colour, depth=170):
    return path(f"M100 80 L156 80 L136 {depth} L120 {depth} Z", colour)


def _tie(colour, y=88):
    return (path(f"M120 {y} L136 {y} L132 {y + 12} L124 {y + 12} Z", colour, width=2.5)
            + path(f"M124 {y + 12} L132 {y + 12} L140 {y + 76} L128 {y + 90} L116 {y + 76} Z", colour, width=2.5))


def _buttons(colour, x=128, ys=(150, 172, 194)):
    return "".join(circle(x, y, 4, colour, width=2) for y in ys)


def _legs(colour, stripe=None):
    legs = path("M84 170 L172 170 L176 244 L134 244 L128 196 L122 244 L80 244 Z", colour)
    if stripe:
        legs += stroke("M86 176 L84 240 M170 176 L172 240", stripe, 5)
    return legs


def _sparkles(points):
    return "".join(star(x, y, 9, "#fff3b0", points=4, inner=0.3, width=2) for x, y in points)


def _jacket(colour, shirt="#ffffff", accessory="", lapel=None, length=200):
    return (_torso(colour, "deep", length) + _shirt_v(shirt) + accessory + _lapels(lapel or shade(colour, 0.85))
            + _buttons(shade(colour, 0.6), ys=(176, 192)))


def _tshirt():
    worn = "#b9bfca"
    return (_hanger() + _torso(worn, "round", 200, "short")
            + path("M150 150 L174 152 L172 176 L148 174 Z", "#c9b48a", width=3)
            + stroke("M154 156 L170 170 M170 156 L154 170", shade("#c9b48a", 0.6), 2))


def _tracksuit():
    jacket = _torso(p.TEAL, "collar", 176) + stroke("M128 104 L128 176", "#ffffff", 4) \
        + stroke("M34 120 L26 196 M222 120 L230 196", "#ffffff", 5)
    return _hanger() + _legs(p.TEAL, "#ffffff") + jacket


def _hoodie():
    hood = path("M90 84 Q128 40 166 84 Q128 104 90 84 Z", shade(p.ORANGE, 0.9))
    pocket = path("M100 160 L156 160 L164 190 L92 190 Z", shade(p.ORANGE, 0.9), width=3)
    return _hanger() + _legs("#5b8fd6") + _torso(p.ORANGE, "round", 196) + hood + pocket


def _overalls():
    tee = _torso("#f3f3f3", "round", 150, "short")
    bib = path("M92 110 L164 110 L166 160 L90 160 Z", "#4f7fc2")
    straps = stroke("M96 112 L84 84 M160 112 L172 84", "#4f7fc2", 10)
    trousers = path("M86 156 L170 156 L176 244 L134 244 L128 200 L122 244 L80 244 Z", "#4f7fc2")
    pocket = rect(112, 122, 32, 24, p.ORANGE, radius=4, width=2.5)
    clasps = circle(96, 114, 5, p.GOLD, width=2) + circle(160, 114, 5, p.GOLD, width=2)
    return _hanger() + tee + trousers + bib + straps + pocket + clasps


def _shirt_and_tie():
    collar = path("M100 80 L128 104 L114 112 Z M156 80 L128 104 L142 112 Z", "#ffffff", width=2.5)
    return _hanger() + _torso("#a9d6ff", "collar", 204) + collar + _tie("#2f4f8f", 94) + _buttons("#ffffff")


def _smart_jacket():
    return _hanger() + _jacket("#b5784a", "#ffffff")


def _business_suit():
    return _hanger() + _legs(p.NAVY) + _jacket(p.NAVY, "#ffffff", _tie(p.RED, 84))


def _designer_suit():
    square = path("M164 120 L182 120 L178 132 L166 132 Z", p.RED, width=2)
    return _hanger() + _legs(p.CHARCOAL) + _jacket(p.CHARCOAL, "#ffffff", _tie("#a5283a", 84)) + square


def _tailored_suit():
    waistcoat = path("M104 96 L152 96 L150 170 L128 180 L106 170 Z", "#6d7480", width=3)
    tape = stroke("M60 90 Q50 150 70 200 M196 90 Q206 150 186 200", p.SUN, 8) + "".join(
        stroke(f"M{x} {y} l6 0", "#3a3d46", 2) for x, y in ((56, 120), (54, 140), (56, 160), (196, 120), (198, 140)))
    return _hanger() + _legs("#5a616d") + _jacket("#5a616d", "#ffffff", waistcoat + _tie("#3a3d46", 84)) + tape


def _luxury_outfit():
    monogram = "".join(circle(x, y, 3.5, p.GOLD, outline=False) for x in range(80, 184, 20) for y in (120, 150, 180))
    bag = rect(176, 196, 56, 44, "#e8b04a", radius=8) + stroke("M188 198 Q204 170 220 198", "#8a5a2e", 5)
    return _hanger() + _jacket("#7a2840", "#f4e7d0", monogram) + bag


def _couture():
    form = stroke("M128 236 L128 206 M104 240 L152 240", "#8a8f99", 6) + circle(128, 40, 10, "#c9ced8")
    gown = path("M104 60 Q128 52 152 60 L146 110 Q190 180 204 214 Q128 232 52 214 Q66 180 110 110 Z", "#d6304a")
    belt = path("M108 106 L148 106 L146 118 L110 118 Z", p.GOLD, width=2.5)
    return form + gown + belt + _sparkles(((96, 180), (150, 196), (128, 150)))


def _golden_jacket():
    return _hanger() + _legs("#3a3d46") + _jacket(p.GOLD, "#2b2b33", lapel=p.GOLD_DEEP) + \
        _sparkles(((60, 130), (196, 150), (150, 196), (90, 200)))


def _stars_wardrobe():
    cabinet = rect(48, 58, 160, 170, "#c98a52", radius=8)
    inside = rect(62, 72, 132, 144, "#7a4a2e", radius=4)
    rail = stroke("M66 84 L190 84", "#c9ced8", 4)
    garments = "".join(path(f"M{x} 86 L{x + 22} 86 L{x + 26} 180 L{x - 4} 180 Z", colour, width=2.5)
                       for x, colour in ((70, p.GOLD), (100, "#d6304a"), (130, p.VIOLET), (160, "#f8f4ea")))
    doors = path("M48 58 L20 70 L20 220 L48 228 Z", shade("#c98a52", 0.9)) + \
        path("M208 58 L236 70 L236 220 L208 228 Z", shade("#c98a52", 0.9))
    return cabinet + inside + rail + garments + doors + star(128, 40, 22, p.SUN)


CLOTHES = {
    "Cloth01": _tshirt,
    "Cloth02": _tracksuit,
    "Cloth03": _hoodie,
    "Cloth04": _overalls,
    "Cloth05": _shirt_and_tie,
    "Cloth06": _smart_jacket,
    "Cloth07": _business_suit,
    "Cloth08": _designer_suit,
    "Cloth09": _tailored_suit,
    "Cloth10": _luxury_outfit,
    "Cloth11": _couture,
    "ClothPremium1": _golden_jacket,
    "ClothPremium2": _stars_wardrobe,
}


# --- family -------------------------------------------------------------------

def _big_family():
    """Five figures standing apart, so even its locked silhouette reads as a family."""
    def person(x, height, colour, hair):
        head_r = height * 0.16
        top_y = GROUND - height
        return (path(f"M{x - height * 0.2} {GROUND} L{x - height * 0.22} {top_y + head_r * 2.6} "
                     f"Q{x} {top_y + head_r * 1.9} {x + height * 0.22} {top_y + head_r * 2.6} L{x + height * 0.2} {GROUND} Z",
                     colour)
                + circle(x, top_y + head_r, head_r, p.SKIN["White"]) + path(
                    f"M{x - head_r} {top_y + head_r} Q{x} {top_y - head_r * 0.6} {x + head_r} {top_y + head_r} Z",
                    hair, width=2.5))
    return (_shadow(20, 236) + person(52, 150, p.BLUE, "#8a5a2e") + person(204, 140, p.CORAL, "#e0a948")
            + person(100, 96, p.GREEN, "#8a5a2e") + person(156, 104, p.VIOLET, "#e0a948")
            + person(128, 66, p.SUN, "#8a5a2e") + heart(128, 50, 20))


FAMILY = {"Family05": _big_family}


def pictures():
    """(record key, SVG content) of every catalogue record drawn here."""
    drawn = {}
    for table in (CARS, HOMES, CLOTHES, FAMILY):
        drawn.update({key: draw() for key, draw in table.items()})
    return drawn
