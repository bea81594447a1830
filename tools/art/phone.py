"""The phone's pictures: the hand holding it, and the round chat avatars.

The hand picture holds an empty phone: its screen is a transparent hole at SCREEN,
so the chat drawn underneath shows through and the fingers stay on top.
"""

import bust
import palette
import partners
from svg import Gradients, circle, ellipse, group, limb, mix, path, rect, shade

AVATAR = 256
HAND_WIDTH, HAND_HEIGHT = 540, 960
SCREEN = {"x": 96, "y": 96, "width": 348, "height": 700}

DARLING_COUNT = partners.STAGES

def avatar(race, sex, age, mood, shirt, background, collar="round", hair_colour=None, glasses=None, name="avatar"):
    gradients = Gradients()
    clip = gradients.clip(f"{name}-clip", '<circle cx="128" cy="128" r="124"/>')
    disc = circle(128, 128, 124, background, outline=False)
    person = bust.placed(bust.bust(race, sex, age, mood, shirt, collar, hair_colour, glasses), 20, 24, 270)
    ring = f'<circle cx="128" cy="128" r="122" fill="none" stroke="{shade(background, 0.7)}" stroke-width="5"/>'
    return disc + group(person, clip=clip) + ring, gradients


def player(race, sex):
    return avatar(race, sex, "Young", "Default", palette.TEAL, "#dff3ff", name="player")


def darling(race, sex, position):
    """The partner of a player of this race and sex, as family stage `position` shows them."""
    look = partners.partner(race, position)
    return avatar(race, palette.other_sex(sex), look.age, look.mood, look.shirt, look.background, "vee", look.hair,
                  name=f"darling{position}")


def mother(race):
    """A young adult's mother: in her forties, her hair just touched with grey, not a grandmother."""
    hair = mix(palette.hair(race, "Female", "Adult"), palette.GREY_HAIR, 0.3)
    return avatar(race, "Female", "Adult", "Happy", "#c77dba", "#ffe6f2", "vee", hair_colour=hair, name="mother")


def hand(race):
    """A hand cupping the phone from below: palm behind, thumb and fingers over the edges.

    Returns the markup and its gradients: the palm is clipped so that it never
    covers the screen hole.
    """
    skin = palette.skin(race)
    x, y, w, h = SCREEN["x"], SCREEN["y"], SCREEN["width"], SCREEN["height"]
    gradients = Gradients()
    clip = gradients.clip("outside-screen", f'<path clip-rule="evenodd" d="M0 0 H{HAND_WIDTH} V{HAND_HEIGHT} H0 Z '
                                            f'M{x} {y} V{y + h} H{x + w} V{y} Z"/>')
    left, right, top, bottom = x - 30, x + w + 30, y - 54, y + h + 70
    palm = path(f"M150 {HAND_HEIGHT} C130 880 {left - 30} 820 {left - 24} 700 C{left - 20} 640 {right - 40} 560 "
                f"{right + 20} {y + h - 290} C{right + 56} {y + h - 270} {right + 56} 760 {right + 30} 830 "
                f"C{right + 10} 880 430 900 420 {HAND_HEIGHT} Z", skin)
    cuff = path(f"M132 {HAND_HEIGHT} L146 {HAND_HEIGHT - 34} L424 {HAND_HEIGHT - 34} L438 {HAND_HEIGHT} Z", palette.TEAL)
    body = (f'<path d="M{left + 44} {top} H{right - 44} A44 44 0 0 1 {right} {top + 44} V{bottom - 44} '
            f'A44 44 0 0 1 {right - 44} {bottom} H{left + 44} A44 44 0 0 1 {left} {bottom - 44} V{top + 44} '
            f'A44 44 0 0 1 {left + 44} {top} Z M{x} {y} V{y + h} H{x + w} V{y} Z" fill="#2f3440" '
            f'fill-rule="evenodd" stroke="#1d2029" stroke-width="5" stroke-linejoin="round"/>')
    speaker = rect(x + w / 2 - 40, top + 22, 80, 10, "#50586a", radius=5, outline=False)
    camera = circle(x + w / 2 + 62, top + 27, 7, "#50586a", outline=False)
    home = f'<circle cx="{x + w / 2}" cy="{y + h + 36}" r="17" fill="none" stroke="#50586a" stroke-width="4"/>'
    shine = path(f"M{left + 14} {top + 20} L{left + 60} {top + 20} L{left + 14} {top + 140} Z", "#ffffff",
                 outline=False, opacity=0.1)
    finger_ys = (y + h - 250, y + h - 182, y + h - 114)
    fingers = "".join(
        path(f"M{right + 40} {fy - 24} L{right - 26} {fy - 24} Q{right - 52} {fy - 24} {right - 52} {fy} "
             f"Q{right - 52} {fy + 24} {right - 26} {fy + 24} L{right + 40} {fy + 24} Z", skin)
        + ellipse(right - 34, fy, 9, 13, shade(skin, 1.35), outline=False, opacity=0.85)
        for fy in finger_ys)
    tip = (x + 16, y + h - 112)
    thumb = limb(((left + 16, 900), (left - 6, 790), tip), skin, 46)
    thumb_nail = ellipse(tip[0] + 2, tip[1] - 4, 11, 13, shade(skin, 1.35), outline=False, opacity=0.85)
    return group(palm, clip=clip) + cuff + body + speaker + camera + home + shine + fingers + thumb + thumb_nail, gradients


def crack():
    """A broken screen: cracks running out from an impact near the top corner, drawn under the screen's texts."""
    w, h = SCREEN["width"], SCREEN["height"]
    ox, oy = w * 0.72, h * 0.16
    rays = [
        [(ox, oy), (ox - 40, oy + 60), (ox - 70, oy + 150), (ox - 130, oy + 210), (ox - 160, oy + 330), (ox - 230, oy + 420), (10, h * 0.72)],
        [(ox, oy), (ox + 30, oy + 80), (ox + 20, oy + 190), (ox + 60, oy + 300), (w - 4, h * 0.58)],
        [(ox, oy), (ox - 60, oy - 20), (ox - 150, oy - 10), (ox - 240, oy - 60)],
        [(ox, oy), (ox + 40, oy - 50), (ox + 70, oy - 112)],
        [(ox, oy), (ox + 60, oy + 10), (w - 2, oy + 30)],
        [(ox - 70, oy + 150), (ox - 10, oy + 200), (ox + 20, oy + 190)],
        [(ox - 160, oy + 330), (ox - 80, oy + 360), (ox - 40, oy + 440)],
        [(ox - 150, oy - 10), (ox - 170, oy + 60), (ox - 250, oy + 90)],
    ]
    lines = ""
    for ray in rays:
        d = "M" + " L".join(f"{x:.0f} {y:.0f}" for x, y in ray)
        lines += f'<path d="{d}" fill="none" stroke="#1d2029" stroke-opacity="0.35" stroke-width="5" stroke-linejoin="round"/>'
        lines += f'<path d="{d}" fill="none" stroke="#ffffff" stroke-opacity="0.85" stroke-width="2" stroke-linejoin="round"/>'
    ring = "".join(f'<circle cx="{ox}" cy="{oy}" r="{r}" fill="none" stroke="#ffffff" stroke-opacity="{0.5 - r / 100}" '
                   f'stroke-width="2" stroke-dasharray="9 7"/>' for r in (14, 26))
    glare = path(f"M0 {h * 0.35} L{w} {h * 0.1} L{w} {h * 0.16} L0 {h * 0.41} Z", "#ffffff", outline=False, opacity=0.06)
    return lines + ring + glare, None
