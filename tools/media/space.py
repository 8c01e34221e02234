"""The art of the sample campaign about space."""

import math

from characters import cheeks, face, grin, smile, tile
from scenery import stars
from svg import *

VOICE_PITCH = 60
SPARK = "#BFD9FF"


def ringed(globe, color, width, turn):
    """The far half of the ring passes behind the globe and the near half in front."""
    def half(y):
        return place(0, 0, line(f"M-98 0C-98 {y} 98 {y} 98 0", color, width), turn=turn)

    return half(-46) + globe + half(46)


def planet():
    globe = circle(0, 0, 66, "#FF8FB1") + line("M-34-46Q0-54 30-50", "#FFC2D6", 9) + face(-3, -16, 0.95)
    return ringed(globe, GOLD, 13, -14)


def sun():
    return blob(star(0, 0, 92, 70, 12), ORANGE, 10) + circle(0, 0, 66, "#FFD24D") + face(0, -4, 1.05, grin)


def moon():
    craters = [(-40, -44, 15), (32, -54, 10), (54, 42, 11), (-28, 56, 9), (58, -22, 7)]
    return (circle(0, 0, 82, "#F3EFFF") + "".join(circle(*crater, "#CFC5EE") for crater in craters)
            + mirrored(line("M15 2Q26 14 37 2", INK, 5)) + cheeks(22, 46) + smile(24))


def little_star():
    return blob(star(0, 8, 86, 50), "#FFD24D", 22) + face(0, 6, 0.95)


def rocket():
    return place(
        0, 0, path("M-22 56C-28 84-8 92 0 112C8 92 28 84 22 56Z", AMBER), path("M-10 56Q-12 78 0 90Q12 78 10 56Z", WHITE),
        mirrored(blob("M36 8Q66 30 62 68L30 50Z", "#FA5568", 8)),
        path("M0-104C56-66 56 10 32 60H-32C-56 10-56-66 0-104Z", WHITE),
        path("M0-104Q26-86 36-58Q0-68-36-58Q-26-86 0-104Z", "#FA5568"), rect(-34, 50, 68, 14, "#5546D6", 6),
        circle(0, -12, 32, "#BFE6FF", stroke="#5546D6", stroke_width=7), face(0, -16, 0.56, grin), turn=32, scale=0.98)


def astronaut():
    return (path("M-62 92C-62 36 62 36 62 92Z", "#E4DEFA") + rect(-22, 68, 44, 24, "#5546D6", 7)
            + circle(-9, 80, 5, AMBER) + circle(9, 80, 5, "#6FF0E0") + mirrored(rect(64, -34, 22, 44, ORANGE, 10))
            + circle(0, -14, 74, WHITE) + rect(-58, -58, 116, 94, INK, 44) + rect(-51, -51, 102, 80, "#F2BE94", 38)
            + path("M-48-26C-38-60 38-60 48-26Q16-24 4-40Q-14-22-48-26Z", "#6B3A2A") + face(0, -8, 0.82))


CHARACTERS = {figure.__name__: tile(figure(), color) for figure, color in [
    (planet, "#7A3FD0"), (sun, "#7FD0FF"), (moon, "#3D5AC8"), (little_star, "#E0569E"), (rocket, "#2FC2AE"),
    (astronaut, "#FFAE73")]}


def emblem():
    return (place(-128, 22, planet(), scale=0.5) + place(124, 24, little_star(), scale=0.42, turn=14)
            + place(0, 0, rocket(), scale=0.86))


def splash():
    return document(
        720, 720, halo("aura", "#8DB8FF", 0.45), circle(360, 360, 356, "url(#aura)"),
        circle(360, 360, 268, "none", stroke="#B9A2FF", stroke_width=4, stroke_dasharray="2 18", stroke_linecap="round"),
        place(366, 350, rocket(), scale=2.05), place(156, 176, planet(), scale=1.2),
        place(574, 530, moon(), scale=0.95, turn=10), place(622, 268, little_star(), scale=0.6, turn=16),
        place(112, 470, sun(), scale=0.8, turn=-10), sparkle(372, 76, 22), sparkle(590, 100, 14, WHITE),
        sparkle(380, 630, 18, ROSE), sparkle(80, 322, 12, WHITE))


def backdrop():
    craters = [(180, 1220, 70), (470, 1190, 46), (690, 1240, 80), (900, 1196, 40), (1120, 1236, 60)]
    return group(
        fade("deep", (0, "#0C0F33"), (0.55, "#1F2470"), (1, "#4B3499")), rect(0, 0, 1280, 1280, "url(#deep)"),
        halo("rose", GLOW, 0.34), halo("cyan", "#2FA8E0", 0.26), ellipse(300, 860, 560, 380, "url(#rose)"),
        ellipse(1020, 420, 520, 420, "url(#cyan)"), stars(1280, 1140, 300, seed=11),
        place(930, 880, ringed(circle(0, 0, 58, "#4B3AA0"), "#6450BC", 10, -18), scale=0.9),
        circle(150, 520, 46, "#34358C"), circle(136, 506, 11, "#2A2B7A"), circle(168, 538, 7, "#2A2B7A"),
        circle(372, 300, 20, "#34358C"), path("M0 1200Q640 1060 1280 1200V1280H0Z", "#251C66"),
        *(ellipse(x, y, size, size / 4.5, "#1B1450") for x, y, size in craters))


def night(*shapes):
    return document(640, 340, fade("night", (0, NIGHT), (1, DUSK)), rect(0, 0, 640, 340, "url(#night)"),
                    stars(640, 340, 70, seed=3), *shapes)


def banded(radius, colors):
    """A gas giant: each colour covers the globe from its latitude down."""
    angles = (math.degrees(math.acos(1 - 2 * i / len(colors))) for i in range(len(colors)))
    return "".join(path(arc(0, 0, radius, angle, 360 - angle) + "Z", color) for angle, color in zip(angles, colors))


def saturn():
    def rings(start):
        return group(*(path(arc(0, 0, radius, start - 1, start + 181), "none", stroke=color, stroke_width=width)
                       for radius, width, color in [(142, 22, "#A88F68"), (178, 48, "#F0DDB0"), (222, 24, "#CDB585")]),
                     transform="scale(1 0.3)")

    globe = banded(104, ["#C9A66B", "#E3C58A", "#F3DDA8", "#E3C58A", "#F3DDA8", "#D9B877", "#E3C58A", "#C9A66B"])
    return night(place(320, 170, rings(270), globe, rings(90), turn=-14))


def jupiter():
    bands = ["#B9987A", "#DCC3A0", "#F5E6CC", "#C4825A", "#F5E6CC", "#EBD3AC", "#C4825A", "#F5E6CC", "#DCC3A0", "#B9987A"]
    return night(place(320, 170, banded(146, bands), ellipse(48, 62, 42, 27, "#F5E6CC"), ellipse(48, 62, 35, 21, "#D9573B"),
                       ellipse(48, 62, 19, 10, "#B83F2C"), turn=-5))


def crescent():
    return night(circle(320, 170, 126, "#2B2468"),
                 place(320, 170, path(arc(0, 0, 126, 0, 180) + "C96 116 96-116 0-126Z", "#FFF1C9"), turn=24))


def orion():
    head, left_shoulder, right_shoulder = (326, 30), (252, 70), (366, 84)
    belt = [(292, 196), (316, 185), (338, 171)]
    left_foot, right_foot = (268, 304), (394, 286)
    outline = polygon([head, right_shoulder, belt[2], right_foot, left_foot, belt[0], left_shoulder])
    lights = [(head, 4, WHITE), (left_shoulder, 9, "#FF9A6B"), (right_shoulder, 6, WHITE), (left_foot, 6, WHITE),
              (right_foot, 9, "#BFD9FF"), *((point, 7, GOLD) for point in belt)]
    return night(halo("shine", WHITE, 0.5), line(outline + polygon(belt), "#8D7BE0", 2.5),
                 *(circle(*at, size * 3, "url(#shine)") + circle(*at, size, color) for at, size, color in lights))


def eclipse(progress):
    offset = 250 * max(0, 1 - progress / 0.72) ** 1.5
    dark = max(0, 1 - offset / 170) ** 2
    return document(
        640, 340, rect(0, 0, 640, 340, "#6FB8F5"), rect(0, 0, 640, 340, NIGHT, opacity=dark),
        group(stars(640, 300, 70, seed=3), opacity=dark ** 3), halo("corona", "#FFF6D8", 1.0),
        circle(320, 150, 190, "url(#corona)"), circle(320, 150, 84, "#FFF1A8"),
        circle(320 + offset, 150 - offset / 4, 81, INK, opacity=min(1, 0.15 + progress * 5)),
        path("M0 296Q140 256 300 310T640 286V340H0Z", "#1F5E5A"))


PICTURES = {draw.__name__: draw for draw in (saturn, jupiter, crescent, orion)}
FILMS = {"eclipse": eclipse}
