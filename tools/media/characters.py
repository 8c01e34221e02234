"""The built-in characters, and the face they all share. Each figure fits within 100 units of its origin."""

from scenery import cloud
from svg import *


def eyes(y, apart=24, color=INK):
    return "".join(ellipse(x, y, 8, 10, color) + circle(x + 2.5, y - 3.5, 3, WHITE) for x in (-apart, apart))


def cheeks(y, apart=42):
    return mirrored(ellipse(apart, y, 10, 6.5, "#FF6F9C", opacity=0.6))


def smile(y, color=INK):
    return line(f"M-9 {y}Q0 {y + 10} 9 {y}", color, 4.5)


def grin(y):
    return blob(f"M-10 {y}H10C10 {y + 17}-10 {y + 17}-10 {y}Z", INK, 3) + ellipse(0, y + 9.5, 5.5, 3.2, ROSE)


def face(x, y, scale=1, mouth=smile):
    return place(x, y, cheeks(15), eyes(0), mouth(12), scale=scale)


def tile(figure, color):
    """A figure on its own colour, so that two cards are told apart at a glance."""
    return document(256, 256, rect(0, 0, 256, 256, color, 52), circle(128, 128, 106, WHITE, opacity=0.3),
                    sparkle(34, 40, 10, WHITE), sparkle(226, 212, 8, WHITE), place(128, 128, figure))


def owl():
    return (mirrored(blob("M30-58L66-82L64-34Z", "#7436C4", 10), ellipse(24, 88, 16, 8, ORANGE))
            + ellipse(0, 10, 72, 78, VIOLET) + ellipse(0, 50, 42, 35, "#E4D2FF")
            + mirrored(path("M66-4C94 18 88 58 62 68C48 48 50 16 66-4Z", "#7436C4"), circle(29, -16, 31, WHITE),
                       circle(29, -16, 29, "none", stroke=AMBER, stroke_width=6))
            + place(0, -15, eyes(0, 18), scale=1.5) + blob("M-9 8H9L0 23Z", ORANGE)
            + line("M-24 42Q-16 52-8 42Q0 52 8 42Q16 52 24 42M-16 58Q-8 68 0 58Q8 68 16 58", "#B48CF0", 4))


def fox():
    return (mirrored(blob("M22-44L72-82Q86-44 70-8Z", ORANGE, 10), blob("M42-42L66-62Q71-44 65-28Z", "#6B2E2A"))
            + path("M0-54C50-54 76-24 94 26C70 56 30 80 0 80C-30 80-70 56-94 26C-76-24-50-54 0-54Z", ORANGE)
            + mirrored(path("M94 26C70 56 30 80-1 80V52C14 48 20 6 94 26Z", WHITE))
            + eyes(8, 34) + cheeks(38, 52) + ellipse(0, 48, 11, 8, INK) + smile(62))


def robot():
    return (line("M0-52V-78", "#5A6AA8", 7) + circle(0, -84, 12, "#FF5C7A")
            + mirrored(rect(64, -18, 26, 46, AMBER, 11)) + rect(-46, 56, 92, 36, "#7E90D0", 16)
            + rect(-74, -56, 148, 120, "#F4F7FF", 34) + rect(-58, -38, 116, 84, INK, 24)
            + line("M-38 0Q-27-20-16 0M16 0Q27-20 38 0M-14 18Q0 32 14 18", "#6FF0E0", 7) + cheeks(18, 40)
            + circle(-18, 78, 5, AMBER) + circle(0, 78, 5, "#6FF0E0") + circle(18, 78, 5, ROSE))


def flask():
    return (blob("M-20-62H20V-24L70 60Q82 86 54 86H-54Q-82 86-70 60L-20-24Z", WHITE, 12)
            + path("M-35 4Q-16-6 0 4T35 4L68 62Q77 83 54 83H-54Q-77 83-68 62Z", "#4FD8A0")
            + rect(-34, -74, 68, 17, "#7E6AE0", 8.5) + circle(4, -22, 7, "#4FD8A0") + circle(-6, -42, 4.5, "#4FD8A0")
            + circle(50, -78, 11, WHITE) + circle(66, -52, 6, WHITE) + circle(12, -92, 6, WHITE)
            + face(0, 42, 1, grin))


def earth():
    land = "#62D68A"
    return (circle(0, 0, 84, "#4AA8F5")
            + path(arc(0, 0, 84, 280, 355) + "C8-66-4-52-22-52C-40-52-34-30-54-30C-70-30-64-12-82-14Z", land)
            + path(arc(0, 0, 84, 30, 88) + "C66 0 70-24 52-28C26-32 26-60 42-72Z", land)
            + path(arc(0, 0, 84, 135, 200) + "C-36 58-14 50 4 56C26 62 40 38 59 59Z", land) + face(0, 4, 1.15))


def strawberry():
    seeds = [(-52, -14), (52, -14), (-24, -24), (24, -24), (-32, 50), (32, 50), (0, 54), (-12, 72), (12, 72)]
    return (path("M0-56C50-70 84-44 76 0C68 46 30 92 0 92C-30 92-68 46-76 0C-84-44-50-70 0-56Z", "#FA5568")
            + "".join(ellipse(x, y, 3, 5, "#FFE9B8") for x, y in seeds) + line("M0-62Q0-82 12-90", "#2E9E5B", 9)
            + blob("M0-66L28-76L24-64L54-58L22-50L20-38L0-48L-20-38L-22-50L-54-58L-24-64L-28-76Z", "#3DBE70", 8)
            + face(0, 10, 1.05, grin))


def painter_cat():
    fur = "#9AA3C7"
    return (mirrored(blob("M26-36L70-66Q80-34 70-4Z", fur, 10), blob("M48-32L65-46L66-22Z", ROSE))
            + ellipse(0, 22, 82, 66, fur) + ellipse(0, 48, 34, 26, WHITE) + eyes(16, 32) + cheeks(38, 52)
            + blob("M-6 34H6L0 40Z", PINK, 5)
            + mirrored(line("M0 42Q2 56 15 50", INK, 4), line("M70 30L96 24M70 44L95 48", INK, 3))
            + place(-12, -48, line("M0-20V-36", PINK, 8), rect(-38, 4, 76, 16, "#9C1E66", 8),
                    ellipse(0, -4, 54, 21, PINK), turn=-12))


def drum():
    return (mirrored(line("M22-50L72-84", "#A8622F", 8), circle(18, -50, 11, WHITE))
            + path("M-78-16V60C-78 94 78 94 78 60V-16Z", "#5B8DF5")
            + line("M-76 60C-66 90 66 90 76 60", AMBER, 11)
            + ellipse(0, -16, 78, 22, "#FFF6E0", stroke=AMBER, stroke_width=10) + face(0, 36, 1.05, grin))


def basketball():
    return (circle(0, 0, 84, "#FF9A3D")
            + line("M-80-24Q0-52 80-24M0-83V-39M0 56V83M-52-65C-36-50-44-46-43-34M52-65C36-50 44-46 43-34"
                   "M-72 42Q0 70 72 42", "#A8481C", 5)
            + line("M-70-36Q-66-46-60-52", WHITE, 5, opacity=0.6) + face(0, 4, 1.15))


def rainbow_cloud():
    bands = ["#FA5568", AMBER, "#4FD8A0", "#5B8DF5"]
    return ("".join(line(arc(0, 6, 82 - 14 * i, -92, 92), color, 15) for i, color in enumerate(bands))
            + cloud(0, 44, 1, WHITE) + ellipse(0, 46, 66, 30, WHITE) + face(4, 36))


CAST = [(owl, "#FFE08A"), (fox, "#8FE3CF"), (robot, "#8DB8FF"), (flask, "#C3A6FF"), (earth, "#5546D6"),
        (strawberry, "#FFD0DE"), (painter_cat, "#FFC79A"), (drum, "#C9EE8B"), (basketball, "#1795AD"),
        (rainbow_cloud, "#F08BC4")]


def build(folder):
    for number, (figure, color) in enumerate(CAST):
        write(folder / f"{number}.svg", tile(figure(), color))
