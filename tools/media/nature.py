"""The art of the sample campaign about nature."""

import math
import random

from characters import cheeks, eyes, face, grin, tile
from scenery import island, pine, stars
from svg import *

VOICE_PITCH = 45
SPARK = "#E4FF8A"
LEAF = "#3DBE70"


def lion():
    mane = "#C9622A"
    return ("".join(circle(*polar(0, 0, 68, angle), 26, mane) for angle in range(0, 360, 30)) + circle(0, 0, 70, mane)
            + mirrored(circle(44, -44, 18, "#FFC95C"), circle(44, -44, 9, ORANGE)) + ellipse(0, 4, 62, 58, "#FFC95C")
            + ellipse(0, 30, 27, 21, "#FFF3D6") + eyes(-4) + cheeks(18) + blob("M-8 16H8L0 24Z", INK, 5)
            + mirrored(line("M0 26Q2 40 14 35", INK, 4)))


def whale():
    return (place(-22, -40, mirrored(line("M0 0C0-40 20-52 30-34", WHITE, 8), circle(38, -16, 5, WHITE)))
            + path("M-92 22C-92-56 30-60 44 6C48 22 66 18 66-6C48-12 46-30 50-42Q68-40 74-26Q84-38 102-34"
                   "C102-18 94-8 84-4C88 50 40 78-22 78C-66 78-92 58-92 22Z", "#3F7FF0")
            + path("M-85 48Q-20 68 52 56Q22 78-22 78Q-68 78-85 48Z", "#DCEBFF") + face(-26, 14, 0.95))


def penguin():
    coat = "#34366E"
    return (mirrored(ellipse(26, 86, 20, 9, ORANGE), blob("M54-4Q90 20 90 52Q66 50 54 34Z", coat))
            + path("M0-88C52-88 66-30 68 28C68 104-68 104-68 28C-66-30-52-88 0-88Z", coat)
            + path("M0-42C16-72 50-54 48-10C66 100-66 100-48-10C-50-54-16-72 0-42Z", WHITE)
            + eyes(-24, 22) + cheeks(-6, 35) + blob("M-10-12H10L0-1Z", ORANGE)
            + line("M-58 14Q0 38 58 14M32 26L38 56", "#FA5568", 15))


def ladybird():
    return (mirrored(line("M18-56Q22-80 40-84", INK, 5), circle(42, -84, 8, INK),
                     line("M66 0L88-8M72 32H94M60 62L80 76", INK, 7))
            + circle(0, 20, 74, "#F2434F") + line("M0 10V92", INK, 4)
            + mirrored(circle(50, 20, 12, INK), circle(22, 44, 10, INK), circle(38, 68, 8, INK))
            + ellipse(0, -26, 52, 42, INK) + ellipse(0, -20, 43, 31, "#FFE9D2") + face(0, -25, 0.7))


def cactus():
    return (line("M-34 14Q-72 16-70-24M34 0Q72 2 70-40", "#2E9E5B", 26) + rect(-44, -78, 88, 140, LEAF, 44)
            + line("M-26-50L-31-56M0 26V18M-26 26L-30 20M26 26L30 20M70-30V-38M-70-14V-22", "#E9FFD6", 4)
            + "".join(circle(*polar(20, -76, 12, angle), 10, "#FF6F9C") for angle in range(0, 360, 72))
            + circle(20, -76, 7, GOLD) + face(0, -22, 0.76, grin)
            + blob("M-42 56H42L34 92H-34Z", "#D9703F", 8) + rect(-54, 42, 108, 22, "#F08E58", 9))


def frog():
    skin = "#6FD04F"
    return (ellipse(0, 72, 92, 20, "#1F9E78") + mirrored(circle(44, -42, 32, skin)) + ellipse(0, 14, 86, 60, skin)
            + mirrored(circle(44, -44, 21, WHITE), ellipse(40, 72, 24, 11, "#55B83A"), circle(8, -8, 2.5, INK))
            + place(0, -43, eyes(0, 33), scale=1.3) + cheeks(16, 60) + line("M-38 12Q0 48 38 12", INK, 5.5))


CHARACTERS = {figure.__name__: tile(figure(), color) for figure, color in [
    (lion, "#7FD8C0"), (whale, "#9ADCFF"), (penguin, "#C3A6FF"), (ladybird, "#D5F08F"), (cactus, "#FFD98A"),
    (frog, "#FF9FC4")]}


def leaf(x, y, scale, turn, color, vein):
    return place(x, y, path("M0 0C-40-30-30-84 0-120C30-84 40-30 0 0Z", color),
                 line("M0-6V-96M0-30L-15-46M0-30L15-46M0-56L-13-72M0-56L13-72", vein, 3), scale=scale, turn=turn)


def emblem():
    return (mirrored(leaf(40, 66, 1.25, 40, "#1FA58A", "#7FD8C0"), leaf(96, 72, 0.9, 72, LEAF, "#B8F0B0"))
            + place(-112, 38, frog(), scale=0.46, turn=-8) + place(110, 32, ladybird(), scale=0.44, turn=14)
            + place(0, 0, lion(), scale=0.86))


def splash():
    return document(
        720, 720, halo("aura", "#7FD8C0", 0.4), circle(360, 350, 350, "url(#aura)"),
        place(360, 430, mirrored(leaf(20, 0, 2.5, 22, "#178A78", "#4FC0A8"), leaf(70, 0, 2.1, 56, LEAF, "#B8F0B0"))),
        island(360, 440, 2.15, "#A8683F", "#7FDB6A"), place(360, 346, lion(), scale=1.12),
        place(208, 378, penguin(), scale=0.78, turn=-6), place(508, 396, frog(), scale=0.68, turn=6),
        place(164, 140, whale(), scale=1.05, turn=-8), place(580, 150, ladybird(), scale=0.62, turn=24),
        sparkle(380, 70, 20), sparkle(660, 290, 13, WHITE), sparkle(130, 570, 16), sparkle(590, 590, 14, ROSE))


def backdrop():
    chance = random.Random(5)
    dark, vein = "#082C38", "#0E4350"
    return group(
        fade("forest", (0, "#0A1838"), (0.5, "#0F4058"), (0.88, "#16706C")), rect(0, 0, 1280, 1280, "url(#forest)"),
        stars(1280, 800, 150, seed=8),
        path("M0 900Q160 800 360 920T760 960Q1040 780 1280 880V1280H0Z", "#105260"),
        *(pine(x, 1130, chance.uniform(2.2, 4.2), "#0D4452") for x in range(20, 1280, 88)),
        path("M0 1090Q320 1050 640 1110T1280 1090V1280H0Z", "#0B3846"),
        place(640, 0, mirrored(*(leaf(*frond, dark, vein) for frond in [
            (660, 1000, 2.8, -30), (660, 960, 2.3, -72), (340, 1310, 2.4, -14), (350, 1300, 2, -58),
            (520, 1310, 2.6, 12), (130, 1320, 1.3, -24), (660, 300, 2, -130)]))))


def scene(top, bottom, *shapes):
    return document(640, 340, fade("scene", (0, top), (1, bottom)), rect(0, 0, 640, 340, "url(#scene)"), *shapes)


def stripes():
    chance = random.Random(2)
    stripe = path("M-20-10C-34 60 10 110-4 220C34 130 2 70 22-10Z", "#2A1A22")
    return scene("#F57E20", "#FFC070", *(
        place(x + chance.uniform(-8, 8), 350 if i % 2 else -10, stripe, scale=chance.uniform(0.85, 1.3),
              turn=chance.uniform(4, 14) + 180 * (i % 2)) for i, x in enumerate(range(10, 700, 50))))


def sea(*shapes):
    weeds = (line(f"M{x} 350Q{x - 22} 310 {x} {350 - tall / 2}T{x + 4} {350 - tall}", "#1FA58A", 11)
             for x, tall in [(36, 130), (70, 96), (560, 104), (600, 150)])
    bubbles = (circle(x, y, size, WHITE, opacity=0.22) for x, y, size in
               [(120, 90, 12), (142, 52, 7), (500, 130, 10), (526, 84, 15), (470, 250, 6), (180, 240, 8)])
    return scene("#2196D0", "#163C8C", *weeds, *bubbles, *shapes)


def jellyfish():
    tentacles = (line(f"M{x} 10Q{x - 22} 45 {x} 80T{x} {150 - abs(x) / 2}", "#FFC2E2", 9) for x in range(-64, 65, 32))
    return sea(place(320, 150, *tentacles,
                     blob("M-96 10C-104-140 104-140 96 10Q72 34 48 14Q24 36 0 14Q-24 36-48 14Q-72 34-96 10Z", "#FF8FC8"),
                     line("M-66-42Q-56-74-26-84", WHITE, 9, opacity=0.6), face(0, -32, 1.1), turn=8))


def feather():
    barbs = (line(f"M{x} 0Q{x + 30} {side * 20} {x + 74} {side * min(104, 40 + (x + 230) * 0.24):.0f}",
                  "#2E9E5B" if x % 20 else "#8FBF3F", 4) for x in range(-230, 150, 10) for side in (-1, 1))
    tips = (line("M130 0L{:.0f} {:.0f}".format(*polar(130, 0, 126, angle)), "#2E9E5B", 4) for angle in range(44, 140, 6))
    return scene("#FFF6E0", "#FFE3C2", place(
        330, 176, *barbs, *tips, line("M-290 0H100", "#B9985A", 6), ellipse(130, 0, 96, 74, "#4FB85A"),
        ellipse(126, 0, 76, 58, "#D9953F"), ellipse(112, 0, 50, 43, "#22C4D0"),
        path("M84 0C66-40 136-40 136 0C136 40 66 40 84 0Z", "#1D2A8C"), turn=-10))


def honeycomb():
    chance = random.Random(6)
    centres = [(column * 90 + row % 2 * 45, row * 78) for row in range(6) for column in range(8)]
    return scene(GOLD, GOLD, *(
        blob(polygon(polar(x, y, 41, angle) for angle in range(0, 360, 60)), chance.choice([AMBER, "#F29A1F", "#C9731A"]))
        + line(arc(x, y, 26, 290, 335), WHITE, 5, opacity=0.45) for x, y in centres))


def acorns():
    acorn = (path("M-50-20C-58 50-22 80 0 92C22 80 58 50 50-20Z", "#D9953F") + line("M0-62Q0-84 14-94", "#6B3A2A", 11)
             + line("M-32 6Q-32 34-20 52", WHITE, 7, opacity=0.45) + blob("M-58-14C-62-80 62-80 58-14Q0 0-58-14Z", "#84502E", 8)
             + "".join(line(f"M{x - 8} {y}Q{x} {y + 10} {x + 8} {y}", "#5C3320", 3.5)
                       for y, xs in [(-48, (-22, 0, 22)), (-28, (-36, -12, 12, 36))] for x in xs))
    return scene("#E9FAD6", "#BFE8A8", place(226, 172, acorn, scale=1.4, turn=-16), place(424, 184, acorn, scale=1.15, turn=20))


def fish(x, y, color):
    return place(x, y, blob("M-30 0L-58-20Q-50 0-58 20ZM-16-20Q-4-38 12-22Z", color), ellipse(0, 0, 40, 26, color),
                 line("M-8-22Q0 0-8 22", WHITE, 6, opacity=0.8), circle(20, -5, 8, WHITE), circle(22, -5, 4.5, INK))


def shoal(progress):
    """Three orange fish among four lilac ones; each crosses the picture once."""
    swimmers = [(-70, 80, ORANGE), (-130, 230, "#B9A2FF"), (-250, 150, "#B9A2FF"), (-340, 270, ORANGE),
                (-420, 66, "#B9A2FF"), (-540, 170, ORANGE), (-620, 262, "#B9A2FF")]
    return sea(*(fish(x + 100 + progress * 1200, y + 10 * math.sin(progress * 14 + y), color)
                 for x, y, color in swimmers))


PICTURES = {draw.__name__: draw for draw in (stripes, jellyfish, feather, honeycomb, acorns)}
FILMS = {"shoal": shoal}
