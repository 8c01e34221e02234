"""The ring game's pieces. They are white, because the game gives them their colours."""

from svg import *

# These match the ring that the game collides with; see src/scenes/minigames/RingGameScreen.cpp.
OUTER, INNER = 300, 236


def part():
    """The upper right quarter, with the middle of the ring at its bottom left corner."""
    rounding, gap = 16, 3.2
    angles = [gap + (90 - 2 * gap) * i / 40 for i in range(41)]
    outline = [polar(0, OUTER, OUTER - rounding / 2 - 1, angle) for angle in angles]
    outline += [polar(0, OUTER, INNER + rounding / 2, angle) for angle in reversed(angles)]
    return document(OUTER, OUTER, blob(polygon(outline), WHITE, rounding))


def ball():
    """Flying to the right, with a tail that shows its heading."""
    return document(256, 128, path("M124 6Q50 22 2 64Q50 106 124 122Z", WHITE, opacity=0.22),
                    path("M120 18Q66 32 32 64Q66 96 120 110Z", WHITE, opacity=0.35), circle(128, 64, 62, WHITE))


SYMBOLS = [
    blob(star(24, 25.5, 20, 9), WHITE, 4),
    blob("M24 5C30 14 37 21 37 29C37 47 11 47 11 29C11 21 18 14 24 5Z", WHITE, 3),
    blob("M24 41C-8 20 14-2 24 15C34-2 56 20 24 41Z", WHITE, 3),
    blob("M29 4L10 27H22L19 44L38 20H26Z", WHITE, 3),
]


def build(folder):
    write(folder / "part.svg", part())
    write(folder / "ball.svg", ball())
    for number, symbol in enumerate(SYMBOLS):
        write(folder / f"symbol-{number}.svg", document(48, 48, symbol))
