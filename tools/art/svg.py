"""Small helpers that write SVG markup for the character art.

Every picture is built from a few soft shapes: a fill with a gentle outline in a
darker shade of the same colour, round joins everywhere, and an occasional
lighter highlight. Keeping those rules in one place is what makes heads, bodies,
clothes and scenes look like one family of pictures.
"""

OUTLINE_WIDTH = 4.0


def _channels(colour):
    colour = colour.lstrip("#")
    return [int(colour[i:i + 2], 16) for i in (0, 2, 4)]


def _hex(channels):
    return "#" + "".join(f"{max(0, min(255, round(c))):02x}" for c in channels)


def shade(colour, factor):
    """Darker (factor < 1) or lighter toward white (factor > 1) version of a colour."""
    channels = _channels(colour)
    if factor <= 1:
        return _hex(c * factor for c in channels)
    lift = factor - 1
    return _hex(c + (255 - c) * lift for c in channels)


def mix(colour, other, amount):
    """Blend `amount` (0..1) of `other` into `colour`."""
    a, b = _channels(colour), _channels(other)
    return _hex(x + (y - x) * amount for x, y in zip(a, b))


def outline_of(colour):
    return shade(colour, 0.62)


def attrs(**values):
    parts = []
    for key, value in values.items():
        if value is None:
            continue
        name = key.rstrip("_").replace("_", "-")
        if isinstance(value, float):
            value = f"{value:.2f}".rstrip("0").rstrip(".")
        parts.append(f'{name}="{value}"')
    return " ".join(parts)


def filled(colour, outline=True, width=OUTLINE_WIDTH):
    """Paint attributes for a flat shape with its soft outline."""
    if not outline:
        return {"fill": colour}
    return {"fill": colour, "stroke": outline_of(colour), "stroke_width": width,
            "stroke_linejoin": "round", "stroke_linecap": "round"}


def path(d, colour, outline=True, width=OUTLINE_WIDTH, **extra):
    return f'<path {attrs(d=d, **filled(colour, outline, width), **extra)}/>'


def ellipse(cx, cy, rx, ry, colour, outline=True, width=OUTLINE_WIDTH, **extra):
    return f'<ellipse {attrs(cx=cx, cy=cy, rx=rx, ry=ry, **filled(colour, outline, width), **extra)}/>'


def circle(cx, cy, r, colour, outline=True, width=OUTLINE_WIDTH, **extra):
    return ellipse(cx, cy, r, r, colour, outline, width, **extra)


def rect(x, y, w, h, colour, radius=0, outline=True, width=OUTLINE_WIDTH, **extra):
    return (f'<rect {attrs(x=x, y=y, width=w, height=h, rx=radius, ry=radius, **filled(colour, outline, width), **extra)}/>')


def stroke(d, colour, width, opacity=None, cap="round"):
    """An open line such as a brow, a mouth or a wrinkle."""
    return (f'<path {attrs(d=d, fill="none", stroke=colour, stroke_width=width, stroke_linecap=cap, stroke_linejoin="round", opacity=opacity)}/>')


def limb(points, colour, width, outline=True):
    """A rounded limb along a polyline: outline stroke under a fill stroke."""
    d = "M" + " L".join(f"{x:.1f} {y:.1f}" for x, y in points)
    parts = []
    if outline:
        parts.append(stroke(d, outline_of(colour), width + 2 * OUTLINE_WIDTH))
    parts.append(stroke(d, colour, width))
    return "".join(parts)


def group(content, transform=None, opacity=None, clip=None):
    return f'<g {attrs(transform=transform, opacity=opacity, clip_path=clip)}>{content}</g>'


def place(content, x, y, scale=1.0):
    return group(content, transform=f"translate({x:.2f} {y:.2f}) scale({scale:.4f})")


def mirror(content, centre_x):
    return group(content, transform=f"translate({2 * centre_x:.2f} 0) scale(-1 1)")


def text(x, y, content, size, colour, weight="bold", anchor="middle", outline=None, outline_width=0):
    extra = {}
    if outline:
        extra = {"stroke": outline, "stroke_width": outline_width, "stroke_linejoin": "round",
                 "paint_order": "stroke"}
    return (f'<text {attrs(x=x, y=y, font_family="Noto Sans", font_size=size, font_weight=weight, fill=colour, text_anchor=anchor, **extra)}>{content}</text>')


class Gradients:
    """Collects gradient definitions so shapes can refer to them by id."""

    def __init__(self):
        self._defs = []

    def linear(self, name, stops, x1=0, y1=0, x2=0, y2=1):
        body = "".join(f'<stop offset="{o}" stop-color="{c}"/>' for o, c in stops)
        self._defs.append(f'<linearGradient {attrs(id=name, x1=x1, y1=y1, x2=x2, y2=y2)}>{body}</linearGradient>')
        return f"url(#{name})"

    def radial(self, name, stops, cx=0.5, cy=0.5, r=0.5):
        body = "".join(f'<stop offset="{o}" stop-color="{c}" {attrs(stop_opacity=op)}/>'
                       for o, c, op in (s if len(s) == 3 else (*s, None) for s in stops))
        self._defs.append(f'<radialGradient {attrs(id=name, cx=cx, cy=cy, r=r)}>{body}</radialGradient>')
        return f"url(#{name})"

    def clip(self, name, content):
        self._defs.append(f'<clipPath id="{name}">{content}</clipPath>')
        return f"url(#{name})"

    def markup(self):
        return "<defs>" + "".join(self._defs) + "</defs>" if self._defs else ""


def document(width, height, content, gradients=None):
    defs = gradients.markup() if gradients else ""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="0 0 {width} {height}">{defs}{content}</svg>')
