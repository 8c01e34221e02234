"""The interface icons: white on a 48 unit square, for the game to tint."""

from svg import WHITE, arc, blob, circle, document, path, place, polar, polygon, rect, star, write
from svg import line as colored_line


def line(outline, width=4.5):
    return colored_line(outline, WHITE, width)


def solid(outline):
    return blob(outline, WHITE, 4)


def dot(x, y, radius):
    return circle(x, y, radius, WHITE)


def hoop(x, y, radius, width=4.5):
    return circle(x, y, radius, "none", stroke=WHITE, stroke_width=width)


def frame(x, y, width, height, radius):
    return rect(x, y, width, height, "none", radius, stroke=WHITE, stroke_width=4)


def gear():
    tooth = [(14.5, -17), (19.5, -10), (19.5, 10), (14.5, 17), (14.5, 30)]
    rim = polygon(polar(24, 24, radius, i * 60 + offset) for i in range(6) for radius, offset in tooth)
    return colored_line(rim + arc(24, 24, 8.5, 360, 0) + "Z", WHITE, 3.5, fill=WHITE)


SLASH = line("M7 6L41 42")
MIC_STAND = line("M10 23C10 41 38 41 38 23M24 37V43", 4)
SPEAKER = solid("M6 19H13L23 10V38L13 29H6Z")
PERSON = dot(24, 14, 9) + solid("M9 41C9 25 39 25 39 41Z")

ICONS = {
    "back": line("M22 10L8 24L22 38M9 24H40", 5.5),
    "close": line("M12 12L36 36M36 12L12 36", 5.5),
    "check": line("M9 25L19 35L39 13", 7),
    "cross": line("M12 12L36 36M36 12L12 36", 7),
    "play": blob("M15 10L39 24L15 38Z", WHITE, 7),
    "settings": gear(),
    "download": line("M24 6V29M14 20L24 30L34 20M8 33V37Q8 41 12 41H36Q40 41 40 37V33"),
    "refresh": line(arc(24, 25, 16, 105, 410)) + solid("M41 8V19H30Z"),
    "globe": hoop(24, 24, 19, 3.6) + line("M24 5C12 15 12 33 24 43C36 33 36 15 24 5M7 18H41M7 30H41", 3.2),
    "chevron-down": line("M11 18L24 31L37 18", 5.5),
    "chat": path("M14 6H34Q44 6 44 16V26Q44 36 34 36H24L15 43Q12 45 12 41V36Q4 34 4 26V16Q4 6 14 6Z"
                 + "".join(arc(x, 21, 3, 0, 360) + "Z" for x in (15, 24, 33)), WHITE, fill_rule="evenodd"),
    "send": solid("M8 8L43 24L8 40L12 28.5L28 24L12 19.5Z"),
    "mic": rect(17, 4, 14, 26, WHITE, 7) + MIC_STAND,
    "mic-off": path("M17 10C18 2 31 2 31 11V24.5ZM17 23L23 30Q17 29 17 23Z", WHITE)
               + line("M10 23C10 34 20 38 27 36.3M38 23Q38 27 36.5 29M24 37V43", 4) + SLASH,
    "speaker": SPEAKER + line("M31 18Q35 24 31 30M37 11Q48 24 37 37", 4),
    "speaker-off": SPEAKER + line("M32 18L43 30M43 18L32 30", 4),
    "music": line("M18 36V12L39 7V31", 4) + solid("M18 12L39 7V12L18 17Z") + dot(13, 36, 7) + dot(34, 31, 7),
    "music-off": line("M18 36V27M39 7V29", 4) + solid("M20 11.5L39 7V12L24 15.5Z") + dot(13, 36, 7)
                 + path("M33 25Q42 23 41 33Z", WHITE) + SLASH,
    "headset": line("M8 26C6-1 42-1 40 26M39 33Q39 42 27 42", 4) + rect(5, 21, 10, 15, WHITE, 4.5)
               + rect(33, 21, 10, 15, WHITE, 4.5) + rect(20, 38.5, 10, 7, WHITE, 3.5),
    "share": line("M35 11L13 24L35 37", 4) + dot(35, 11, 7) + dot(12, 24, 7) + dot(35, 37, 7),
    "exit": line("M20 7H12Q7 7 7 12V36Q7 41 12 41H20M19 24H41M33 15L42 24L33 33"),
    "home": solid("M24 7L42 23H38V40H30V28H18V40H10V23H6Z"),
    "user": PERSON,
    "users": place(-2.5, 4, PERSON, scale=0.82) + dot(34, 17, 6) + solid("M35 28Q44 29 44 37.5H38Q38 32 35 28Z"),
    "plus": line("M24 9V39M9 24H39", 6),
    "crown": solid("M6 14L16 22L24 9L32 22L42 14L38 32H10Z") + line("M10 40H38"),
    "trophy": solid("M14 7H34V17C34 31 14 31 14 17Z") + solid("M15 42Q15 38 20 38H28Q33 38 33 42Z")
              + line("M13 11H6Q5 22 16 24M35 11H42Q43 22 32 24", 3.5) + line("M24 28V38", 5),
    "star": solid(star(24, 25.5, 20, 9.5)),
    "clock": hoop(24, 24, 18.5) + line("M24 14V25L31 29"),
    "alert": path("M20 7Q24 1 28 7L45 37Q48 43 41 43H7Q0 43 3 37ZM21.5 17L22 28Q24 31 26 28L26.5 17Q24 13 21.5 17Z"
                  + arc(24, 35.5, 3, 0, 360) + "Z", WHITE, fill_rule="evenodd"),
    "wifi-off": line(arc(24, 38, 27, -46, -36) + arc(24, 38, 27, -8, 46) + arc(24, 38, 18, -46, -18)
                     + arc(24, 38, 18, 30, 46) + arc(24, 38, 9, -46, 20), 4) + dot(24, 39, 3.5) + SLASH,
    "cards": place(30, 25, path("M-7-17H7Q12-17 12-12V12Q12 17 7 17H-7Q-12 17-12 12V-12Q-12-17-7-17Z"
                                "M0-8L6 0L0 8L-6 0Z", WHITE, fill_rule="evenodd"), turn=10)
             + line("M16 9L8 11Q4 12 5 16L10 38", 4),
    "ring": line("".join(arc(24, 24, 18, start, start + 58) for start in (-29, 61, 151, 241)), 5.5) + dot(24, 24, 6),
    "help": hoop(24, 24, 19.5, 4) + line("M18 19C18 11 31 12 30 19C29.5 23 24 23 24 27", 4) + dot(24, 34, 2.7),
    "video": rect(3, 11, 29, 26, WHITE, 6) + solid("M36 21L43 15V33L36 27Z"),
    "keyboard": frame(4, 10, 40, 28, 5) + line("M16 31H32", 3.5)
                + "".join(dot(x, y, 2) for x in (12, 20, 28, 36) for y in (17.5, 24)),
    "backspace": line("M16 10H39Q43 10 43 14V34Q43 38 39 38H16L4 24ZM22 19L32 29M32 19L22 29", 4),
    "shift": solid("M24 7L41 26H31V40H17V26H7Z"),
    "trash": line("M8 12H40M18 11V6H30V11M12 13L14 38Q14 42 18 42H30Q34 42 34 38L36 13", 4)
             + line("M20.5 21V33M27.5 21V33", 3.5),
    "spinner": line(arc(24, 24, 18, 0, 280), 5.5),
    "heart": solid("M24 40C-6 22 11-1 24 15C37-1 54 22 24 40Z"),
}


def build(folder):
    for name, shapes in ICONS.items():
        write(folder / f"{name}.svg", document(48, 48, shapes))
