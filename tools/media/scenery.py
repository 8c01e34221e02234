"""The twilight sky behind every screen, and the things that float in it."""

import random

from svg import *


def stars(width, height, count, seed):
    """Small and faint, so that none can be mistaken for punctuation in the text above them."""
    chance = random.Random(seed)
    shapes = []
    for i in range(count):
        x, y = chance.uniform(0, width), chance.uniform(0, height)
        light = chance.uniform(0.25, 0.6) * (1 - 0.6 * y / height)
        if i % 9 == 0:
            shapes.append(sparkle(x, y, chance.uniform(5, 10), opacity=light + 0.1))
        else:
            shapes.append(circle(x, y, chance.uniform(0.9, 2.1), WHITE, opacity=light))
    return "".join(shapes)


def cloud(x, y, scale, color=CLOUD, **style):
    outline = ("M-78 20C-104 20-104-14-76-14C-76-40-44-48-30-32C-20-68 38-66 44-26C58-38 80-28 78-12"
               "C104-12 104 20 80 20Z")
    return place(x, y, path(outline, color, **style), scale=scale)


def pine(x, y, scale, color):
    return place(x, y, blob("M0-52L12-30H6L17-12H2V0H-2V-12H-17L-6-30H-12Z", color, 3), scale=scale)


def cottage(x, y, scale, color):
    return place(x, y, blob("M-18 0V-22H-24L0-42L10-34V-42H15V-30L24-22H18V0Z", color, 3),
                 rect(-6, -21, 12, 13, AMBER, 3, opacity=0.85), scale=scale)


def island(x, y, scale, rock, turf, *dwellers):
    return place(x, y, blob("M-92 6L-72 44L-52 50L-34 88L-16 82L2 124L26 76L44 80L60 42L76 36L92 6Z", rock, 8),
                 path("M2 128L5 127L28 81L46 84L63 45L79 39L96 6H30L14 60Z", NIGHT, opacity=0.2),
                 path("M-92-4Q0-16 92-4C108 0 104 18 88 16Q74 28 58 17Q38 32 18 18Q-4 30-24 18Q-44 32-62 17"
                      "Q-76 26-88 16C-104 18-108 0-92-4Z", turf), *dwellers, scale=scale)


def question_mark(x, y, scale, color):
    return place(x, y, line("M-17-16C-17-40 19-40 19-17C19-3 0-4 0 11", color, 12), circle(0, 31, 7.5, color),
                 scale=scale)


def balloon(x, y, scale, turn=0):
    """The game's emblem; the origin is the middle of the envelope."""
    def envelope(width, color):
        return path(f"M0-72C{width * 1.3:g}-72 {width * 1.25:g} 20 {width * 0.3:g} 66H{-width * 0.3:g}"
                    f"C{-width * 1.25:g} 20 {-width * 1.3:g}-72 0-72Z", color)

    return place(x, y, mirrored(line("M17 68L13 92", CLOUD, 3)),
                 envelope(76, "#F0609E"), envelope(61, ORANGE), envelope(45, AMBER),
                 line("M-52-32Q-46-50-30-58", WHITE, 6, opacity=0.6), rect(-26, 61, 52, 11, CLOUD, 5.5),
                 blob("M-15 92H15L12 108H-12Z", "#C9773A"), rect(-21, 86, 42, 8, GOLD, 4),
                 question_mark(0, -6, 1.05, INK), scale=scale, turn=turn)


def moon(x, y, scale):
    return place(x, y, halo("moonlight", "#B9A2FF", 0.3), circle(0, 0, 150, "url(#moonlight)"),
                 path("M6-44C-56-46-62 40-2 44C18 45 34 34 40 20C-2 34-28-18 6-44Z", "#8461BE"),
                 scale=scale)


def twilight(width, height):
    return (fade("twilight", (0, NIGHT), (0.42, DUSK), (0.76, PLUM), (0.9, "#94458F"), (1, GLOW))
            + rect(0, 0, width, height, "url(#twilight)"))


def valley():
    """A tall window sees the middle column and a wide one the middle band; each gets islands of its own."""
    wood, rock, turf = "#271A5C", "#2A1C62", "#5F45AC"
    return group(
        twilight(1280, 1280), stars(1280, 900, 190, seed=4), moon(890, 372, 1.0),
        *(cloud(x, y, scale, "#B9A2FF", opacity=0.08)
          for x, y, scale in [(330, 210, 1.3), (130, 520, 1.5), (1130, 560, 1.2), (985, 425, 0.8), (400, 730, 1.1)]),
        *(cloud(x, y, scale, ROSE, opacity=0.11)
          for x, y, scale in [(250, 930, 1.7), (770, 1010, 1.3), (1090, 900, 1.5), (500, 1110, 0.9)]),
        island(140, 770, 1.05, rock, turf, pine(-52, -4, 1.2, wood), pine(-20, -6, 0.85, wood), cottage(38, -6, 1, wood)),
        island(1150, 730, 0.85, rock, turf, pine(40, -4, 1.3, wood), pine(0, -6, 0.9, wood)),
        island(375, 965, 0.62, rock, turf, pine(-30, -4, 1.4, wood), pine(16, -6, 1, wood)),
        island(905, 905, 0.78, rock, turf, cottage(-26, -6, 1.1, wood), pine(36, -4, 1.3, wood)),
        path("M0 1020L110 960Q130 950 150 964L290 1070L350 1046Q364 1040 378 1050L560 1170Q640 1190 720 1166"
             "L880 1066Q894 1058 908 1066L970 1096L1130 984Q1148 972 1166 984L1280 1050V1280H0Z", "#573088"),
        path("M0 1110Q180 1060 360 1140T660 1216Q800 1196 940 1150T1280 1110V1280H0Z", "#3A2475"),
        *(pine(x, y, scale, "#211757") for x, y, scale in
          [(90, 1186, 1.5), (318, 1204, 1.5), (362, 1214, 1.1), (930, 1226, 1.2), (972, 1218, 1.7), (1190, 1190, 1.4)]),
        cottage(850, 1238, 0.9, "#211757"),
        path("M0 1180Q240 1170 440 1226T860 1232Q1080 1180 1280 1184V1280H0Z", "#211757"))


def sky():
    return document(1280, 1280, valley())


def lettering(color, width):
    """The name, drawn with a round pen; its baseline is y = 0."""
    return line("M54-76C40-94 2-90 4-66C6-42 56-48 56-20C56 6 14 8 0-12"
                "M88-88V0M126-56L90-26M104-36L128 0"
                "M154-56L178-4M202-56L174 14Q168 30 154 28"
                "M228-56L251 0L274-56"
                "M352-28C352-66 298-66 298-28C298 10 352 10 352-28M353-56V0"
                "M386-88V-14Q386 0 398 0"
                "M424-29H472C472-66 422-66 422-28C422 2 454 6 469-7", color, width)


def logo():
    return document(
        560, 320, cloud(176, 140, 0.72, "#B9A2FF"), cloud(384, 128, 0.6, "#DCCFFF"),
        sparkle(96, 92, 12), sparkle(178, 42, 9, WHITE), sparkle(388, 40, 14), sparkle(476, 96, 9, WHITE),
        place(44, 272, lettering(INK, 36)), place(44, 266, lettering(INK, 36)),
        place(44, 270, lettering("#B9A2FF", 21)), place(44, 265, lettering(WHITE, 21)),
        balloon(282, 76, 0.98, turn=6))


def icon():
    return document(
        256, 256, fade("dusk", (0, DUSK), (0.55, PLUM), (0.95, GLOW)), rect(0, 0, 256, 256, "url(#dusk)", 56),
        path("M0 176Q50 176 100 218T180 216Q220 184 256 182V200C256 231 231 256 200 256H56C25 256 0 231 0 200Z", DUSK),
        sparkle(38, 52, 11), sparkle(220, 44, 8, WHITE), cloud(52, 164, 0.36), cloud(210, 146, 0.32, "#DCCFFF"),
        balloon(130, 102, 1.1, turn=6))


def build(folder):
    for name, draw in {"sky": sky, "logo": logo, "icon": icon}.items():
        write(folder / f"{name}.svg", draw())
