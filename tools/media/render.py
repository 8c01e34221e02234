"""Turns SVG text into pictures and films, with rsvg-convert and ffmpeg."""

import math
import random
import subprocess

from svg import circle, document, halo, place

FRAME_RATE = 15
LOOP_SECONDS = 8


def run(*command, given=None):
    return subprocess.run([str(word) for word in command], input=given, stdout=subprocess.PIPE, check=True).stdout


def ffmpeg(given, *options):
    """The last option is the file to write. It gets no time stamps or version tags, so reruns change nothing."""
    *options, file = options
    file.parent.mkdir(parents=True, exist_ok=True)
    run("ffmpeg", "-y", "-loglevel", "error", *options, "-fflags", "+bitexact", "-flags", "+bitexact", file, given=given)


def png(drawing, zoom=1):
    return run("rsvg-convert", "--zoom", zoom, given=drawing.encode())


def picture(file, drawing, zoom=1):
    if file.suffix == ".jpg":
        ffmpeg(png(drawing, zoom), "-i", "-", "-q:v", 2, "-pix_fmt", "yuvj444p", file)
    else:
        file.parent.mkdir(parents=True, exist_ok=True)
        file.write_bytes(png(drawing, zoom))


def film(file, seconds, draw):
    """A silent H.264 clip; draw(progress) gives the frame for a progress from 0 up to 1."""
    count = seconds * FRAME_RATE
    frames = b"".join(png(draw(i / count)) for i in range(count))
    ffmpeg(frames, "-f", "image2pipe", "-framerate", FRAME_RATE, "-i", "-", "-c:v", "libx264", "-threads", 1,
           "-crf", 21, "-pix_fmt", "yuv420p", "-movflags", "+faststart", file)


def background_film(file, backdrop, color):
    """Fireflies over the middle of a 1280 unit square backdrop, each on a closed path so that the film loops."""
    chance = random.Random(7)
    flies = [(chance.uniform(0, 360), chance.uniform(40, 620), chance.uniform(7, 17), chance.uniform(0, math.tau))
             for _ in range(26)]

    def draw(progress):
        turn = progress * math.tau
        lights = (circle(x + 16 * math.cos(turn + phase), y + 24 * math.sin(turn + 2 * phase), size, "url(#fly)",
                         opacity=0.5 + 0.5 * math.sin(2 * turn + 3 * phase)) for x, y, size, phase in flies)
        return document(360, 640, place(-140, 0, backdrop, scale=0.5), halo("fly", color, 0.6), *lights)

    film(file, LOOP_SECONDS, draw)
