"""Shapes as SVG text, kept within SVG Tiny 1.2 so that the game's renderer draws them all."""

import math

INK = "#221A4D"
WHITE = "#FFFFFF"
CLOUD = "#F3EFFF"
AMBER = "#FFB93E"
GOLD = "#FFDD7A"
ORANGE = "#F58A2E"
BLUE = "#2F6BEA"
VIOLET = "#8B44E0"
PINK = "#C92C86"
ROSE = "#FF8FB1"
TEAL = "#0B7F96"
NIGHT = "#14113A"
DUSK = "#2E2070"
PLUM = "#5B3491"
GLOW = "#C85A8E"


def _text(value):
    return f"{round(value, 2):g}" if isinstance(value, float) else str(value)


def element(name, body="", **attributes):
    pairs = "".join(f' {key.replace("_", "-")}="{_text(value)}"' for key, value in attributes.items())
    return f"<{name}{pairs}>\n{body}</{name}>\n" if body else f"<{name}{pairs}/>\n"


def document(width, height, *shapes):
    return element("svg", "".join(shapes), xmlns="http://www.w3.org/2000/svg", version="1.2", baseProfile="tiny",
                   width=width, height=height, viewBox=f"0 0 {width} {height}")


def group(*shapes, **style):
    return element("g", "".join(shapes), **style)


def place(x, y, *shapes, scale=1, turn=0, **style):
    steps = f"translate({_text(x)} {_text(y)})"
    steps += f" rotate({_text(turn)})" if turn else ""
    steps += f" scale({scale:.4g})" if scale != 1 else ""
    return group(*shapes, transform=steps, **style)


def mirrored(*shapes):
    """The shapes and their reflection in x = 0."""
    return "".join(shapes) + group(*shapes, transform="scale(-1 1)")


def circle(x, y, radius, fill, **style):
    return element("circle", cx=x, cy=y, r=radius, fill=fill, **style)


def ellipse(x, y, rx, ry, fill, **style):
    return element("ellipse", cx=x, cy=y, rx=rx, ry=ry, fill=fill, **style)


def rect(x, y, width, height, fill, radius=0, **style):
    return element("rect", x=x, y=y, width=width, height=height, rx=radius, ry=radius, fill=fill, **style)


def path(outline, fill, **style):
    return element("path", d=outline, fill=fill, **style)


def line(outline, color, width, fill="none", **style):
    return path(outline, fill, stroke=color, stroke_width=width, stroke_linecap="round", stroke_linejoin="round",
                **style)


def blob(outline, color, rounding=6, **style):
    """A filled shape with softened corners."""
    return line(outline, color, rounding, fill=color, **style)


def _stops(stops):
    return "".join(element("stop", offset=at, stop_color=color, stop_opacity=alpha[0] if alpha else 1)
                   for at, color, *alpha in stops)


def fade(name, *stops):
    """A top-to-bottom gradient; each stop is (offset, colour) or (offset, colour, opacity)."""
    return element("defs", element("linearGradient", _stops(stops), id=name, x1=0, y1=0, x2=0, y2=1))


def halo(name, color, strength):
    stops = _stops([(0, color, strength), (0.45, color, strength * 0.35), (1, color, 0)])
    return element("defs", element("radialGradient", stops, id=name, cx=0.5, cy=0.5, r=0.5))


def polar(x, y, radius, degrees):
    """The point at an angle measured clockwise from straight up."""
    return x + radius * math.sin(math.radians(degrees)), y - radius * math.cos(math.radians(degrees))


def polygon(points):
    return "M" + "L".join(f"{x:.1f} {y:.1f}" for x, y in points) + "Z"


def arc(x, y, radius, start, end):
    """A clockwise arc as short straight steps, because SVG Tiny has no arc command."""
    steps = max(4, round(abs(end - start) / 6))
    return polygon(polar(x, y, radius, start + (end - start) * i / steps) for i in range(steps + 1))[:-1]


def star(x, y, outer, inner, points=5):
    return polygon(polar(x, y, inner if i % 2 else outer, i * 180 / points) for i in range(points * 2))


def sparkle(x, y, size, color=GOLD, **style):
    return place(x, y, path("M0-10Q1.5-1.5 10 0Q1.5 1.5 0 10Q-1.5 1.5-10 0Q-1.5-1.5 0-10Z", color),
                 scale=size / 10, **style)


def write(file, text):
    file.parent.mkdir(parents=True, exist_ok=True)
    file.write_text(text, encoding="utf-8")
