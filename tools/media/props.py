"""The single pictures that the idle screen, the quiz, the card game and the tutorial use."""

from characters import face, fox, grin, owl, rainbow_cloud, robot
from scenery import balloon, cloud, island, question_mark
from svg import *


def question():
    return document(256, 256, fade("dusk", (0, "#5546D6"), (1, GLOW)), rect(0, 0, 256, 256, "url(#dusk)", 52),
                    place(42, 84, question_mark(0, 0, 0.5, "#B9A2FF"), turn=-16),
                    place(216, 100, question_mark(0, 0, 0.42, ROSE), turn=16),
                    sparkle(70, 34, 9), sparkle(200, 42, 11, WHITE), question_mark(128, 76, 1.35, AMBER),
                    cloud(128, 198, 1.05, WHITE), face(132, 184, 0.85))


def card_back():
    corners = [(46, 46), (210, 46), (46, 210), (210, 210)]
    return document(256, 256, fade("back", (0, VIOLET), (1, "#4B34B8")), rect(0, 0, 256, 256, "url(#back)", 52),
                    rect(14, 14, 228, 228, "none", 40, stroke="#DCCFFF", stroke_width=5),
                    circle(128, 128, 84, NIGHT, opacity=0.25), *(sparkle(x, y, 12) for x, y in corners),
                    balloon(128, 114, 0.76))


def hand():
    palm = ("M66 24C66 0 94 0 94 24V70C98 58 116 60 117 76C122 66 137 70 137 86C143 78 154 84 154 98V124"
            "C154 146 144 154 140 168H74C64 152 42 136 28 112C20 96 38 86 50 100L66 116Z")
    return group(line(palm, INK, 6, fill=WHITE), line("M94 70V94M117 76V98M137 86V102", INK, 5),
                 rect(66, 164, 82, 30, AMBER, 11, stroke=INK, stroke_width=6))


def finger():
    return document(160, 200, hand())


def trophy():
    confetti = [(-104, -86, ROSE, 20), (102, -92, "#6FF0E0", -30), (-92, 46, "#8DB8FF", -25), (94, 52, ROSE, 40)]
    return document(256, 256, place(
        128, 128, mirrored(line("M58-66H88C96-18 70-2 44 2", ORANGE, 13)),
        blob("M-10 30H10L16 70H-16Z", ORANGE), path("M-66-84H66V-40C66 62-66 62-66-40Z", AMBER),
        path("M44-84H66V-40C66 10 34 36 0 36C30 26 44-4 44-40Z", ORANGE, opacity=0.45),
        rect(-74, -98, 148, 20, GOLD, 10), line("M-50-66V-46", WHITE, 7, opacity=0.7), face(0, -32, 0.95, grin),
        rect(-38, 62, 76, 18, GOLD, 8), rect(-56, 76, 112, 40, VIOLET, 12), blob(star(0, 97, 12, 6), GOLD, 3),
        *(place(x, y, rect(-4, -9, 8, 18, color, 3), turn=turn) for x, y, color, turn in confetti),
        sparkle(-112, 4, 10), sparkle(112, 10, 12), sparkle(40, -114, 9, ROSE)))


def splash():
    return document(
        720, 720, halo("aura", "#B9A2FF", 0.45), circle(360, 340, 340, "url(#aura)"),
        cloud(112, 276, 0.8, "#DCCFFF"), cloud(612, 206, 0.8, "#B9A2FF"), place(360, 150, rainbow_cloud(), scale=1.4),
        sparkle(170, 110, 20), sparkle(540, 70, 13, WHITE), sparkle(660, 330, 16), sparkle(130, 590, 13, WHITE),
        sparkle(590, 600, 18, ROSE),
        island(360, 440, 2.15, "#7A4FC0", "#4FD8A0"),
        place(240, 398, fox(), scale=0.66, turn=-8), place(482, 386, robot(), scale=0.68, turn=7),
        place(362, 378, owl(), scale=0.84))


def build(folder):
    props = {"question": question, "card-back": card_back, "finger": finger, "trophy": trophy, "splash": splash}
    for name, draw in props.items():
        write(folder / f"{name}.svg", draw())
