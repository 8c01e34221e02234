"""The sound effects and the music, played on a few synthesised bells. Pitches are MIDI note numbers."""

import io
import math
import wave
from array import array
from functools import cache
from operator import add

from render import ffmpeg

RATE = 48000

# A timbre lists its partials as (frequency ratio, loudness, how much faster than the note it dies away).
BELL = ((1, 1, 1), (2, 0.28, 1.8), (3, 0.08, 3), (4.2, 0.05, 6))
WOOD = ((1, 1, 1), (3.9, 0.22, 4))
SOFT = ((1, 1, 1), (2, 0.2, 1.4), (3, 0.05, 2))


@cache
def note(pitch, seconds, timbre, attack=0.004):
    step = math.tau * 440 * 2 ** ((pitch - 69) / 12) / RATE
    length = int(seconds * RATE)
    return [min(1, i / (attack * RATE)) * (1 - (i / length) ** 4)
            * sum(level * math.exp(-4 * decay * i / length) * math.sin(step * ratio * i)
                  for ratio, level, decay in timbre) for i in range(length)]


def mix(seconds, parts):
    """Parts are (start, samples, loudness). What rings past the end wraps round, which makes a loop seamless."""
    length = round(seconds * RATE)
    track = [0.0] * (2 * length)
    for start, samples, loudness in parts:
        at = round(start * RATE)
        track[at:at + len(samples)] = map(add, track[at:at + len(samples)], (loudness * s for s in samples))
    return list(map(add, track[:length], track[length:]))


def jingle(pitches, gap, ring, timbre):
    return mix(gap * (len(pitches) - 1) + ring, [(i * gap, note(p, ring, timbre), 1) for i, p in enumerate(pitches)])


def wav(samples, peak):
    gain = peak * 32767 / max(map(abs, samples))
    data = io.BytesIO()
    with wave.open(data, "wb") as file:
        file.setparams((1, 2, RATE, 0, "NONE", ""))
        file.writeframes(array("h", (round(s * gain) for s in samples)).tobytes())
    return data.getvalue()


EFFECTS = {
    # name: pitches, seconds between them, seconds each rings, timbre, peak level
    "card-click": ((74, 81), 0.025, 0.07, WOOD, 0.45),
    "card-matched": ((79, 84, 88, 91), 0.055, 0.45, BELL, 0.55),
    "tick": ((84,), 0, 0.06, WOOD, 0.3),
    "correct": ((72, 76, 79, 84), 0.08, 0.65, BELL, 0.65),
    "wrong": ((63, 62, 58), 0.13, 0.4, SOFT, 0.6),
    "notify": ((81, 88), 0.11, 0.5, BELL, 0.45),
}

BEAT = 0.625
C, AM, F, G, EM, DM = (48, 55, 64, 67), (45, 52, 60, 64), (41, 53, 60, 65), (43, 55, 59, 62), (40, 55, 59, 64), \
    (50, 57, 62, 65)
# One bar a line: its chord, then its tune as (beat, pitch).
BARS = [
    (C, [(0, 76), (1.5, 79), (2, 84), (3, 79)]),
    (AM, [(0, 81), (1.5, 79), (2, 76)]),
    (F, [(0, 77), (1, 81), (2, 79), (3, 77), (3.5, 76)]),
    (G, [(0, 74), (3, 71), (3.5, 74)]),
    (C, [(0, 76), (1.5, 79), (2, 84), (3, 86)]),
    (AM, [(0, 88), (1.5, 84), (2, 81)]),
    (DM, [(0, 77), (1, 81), (2, 74), (3, 76)]),
    (G, [(0, 79)]),
    (F, [(0, 81), (1.5, 84), (2, 81), (3, 77)]),
    (EM, [(0, 79), (1.5, 83), (2, 79), (3, 76)]),
    (DM, [(0, 77), (1, 76), (2, 74), (3, 77)]),
    (AM, [(0, 76), (3, 72), (3.5, 76)]),
    (F, [(0, 81), (1.5, 84), (2, 86), (3, 84)]),
    (C, [(0, 79), (1.5, 76), (2, 72)]),
    (DM, [(0, 74), (1, 77), (2, 76), (3, 72)]),
    (G, [(0, 74), (2, 71)]),
]
ECHOES = ((0, 1), (0.75 * BEAT, 0.2), (1.5 * BEAT, 0.08))


def music():
    parts = []
    for bar, (chord, tune) in enumerate(BARS):
        start = bar * 4 * BEAT
        parts.append((start, note(chord[0], 3.2, SOFT, 0.02), 0.5))
        parts += [(start, note(pitch, 4.5, SOFT, 0.9), 0.2) for pitch in chord[1:]]
        parts += [(start + i * BEAT / 2, note(chord[string], 0.9, WOOD), 0.11 if i % 2 else 0.17)
                  for i, string in enumerate((1, 2, 3, 2, 1, 2, 3, 2))]
        parts += [(start + beat * BEAT, note(pitch, 2.0, BELL), 0.4) for beat, pitch in tune]
    seconds = len(BARS) * 4 * BEAT
    dry = mix(seconds, parts)
    return mix(seconds, [(delay, dry, loudness) for delay, loudness in ECHOES])


def build(folder):
    folder.mkdir(parents=True, exist_ok=True)
    for name, (*tune, peak) in EFFECTS.items():
        (folder / f"{name}.wav").write_bytes(wav(jingle(*tune), peak))
    ffmpeg(wav(music(), 0.45), "-i", "-", "-c:a", "libvorbis", "-q:a", 3, folder / "music.ogg")
