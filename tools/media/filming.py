"""Plays the game through the driver and films it, with a caption and a finger that shows each tap."""

import base64
import contextlib
import itertools
import json
import subprocess
import time

import props
import render
from svg import AMBER, INK, WHITE, circle, document, element, place, rect

SIZE = 540, 960
CAPTION_HEIGHT = 84
# Slow motion, which leaves time for a screenshot in every frame of the film.
SPEED = 0.5
PATIENCE = 300


@contextlib.contextmanager
def Server(build, work):
    command = [build / "skyvale-server", "--listen", "127.0.0.1:0", "--content", work / "content", "--reports", work / "reports"]
    with subprocess.Popen(command, stdout=subprocess.PIPE, text=True) as process:
        try:
            yield process.stdout.readline().split()[-1]
        finally:
            process.terminate()


class Player(subprocess.Popen):
    def __init__(self, build, url, data):
        super().__init__([build / "skyvale-drive", "--server", url, "--data", data, "--speed", str(SPEED), "--seed", "1",
                          "--size", "%dx%d" % SIZE], stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
        self.data = data

    def do(self, command):
        print(command, file=self.stdin, flush=True)
        return json.loads(self.stdout.readline())

    def now(self):
        return self.do("screen")["time"]

    def find(self, name):
        return next((item for item in self.do("screen")["items"] if item["path"].endswith("/" + name)), None)

    def until(self, look):
        deadline = time.monotonic() + PATIENCE
        while not (found := look()):
            if time.monotonic() > deadline:
                raise TimeoutError([item["path"] for item in self.do("screen")["items"]])
            time.sleep(0.01)
        return found

    def wait_for(self, name):
        return self.until(lambda: self.find(name))

    def run(self, seconds):
        end = self.now() + seconds
        self.until(lambda: self.now() >= end)

    def tap(self, name):
        self.until(lambda: self.do("tap " + name)["ok"])

    def fill(self, field, text):
        self.tap(field)
        self.do("key Ctrl+A")
        self.do("type " + text)

    def pixels(self, x, y, side, cells):
        """The colours of a square of the screen, row by row."""
        self.do(f"shot {self.data}/look.png")
        rgb = render.run("ffmpeg", "-loglevel", "error", "-i", self.data / "look.png", "-vf",
                         f"crop={side}:{side}:{x}:{y},scale={cells}:{cells}:flags=area", "-f", "rawvideo", "-pix_fmt", "rgb24", "-")
        return [tuple(rgb[at:at + 3]) for at in range(0, len(rgb), 3)]


class Scene:
    """Screenshots and taps, each with its moment in game seconds since the scene began."""

    APPROACH, LINGER = 0.45, 0.3

    def __init__(self, player, caption, seconds, files):
        self.player, self.caption, self.seconds, self.files = player, caption, seconds, files
        self.shots, self.taps = [], []
        self.began = player.now()

    def elapsed(self):
        return self.player.now() - self.began

    def is_over(self):
        return self.elapsed() >= self.seconds

    def roll(self, seconds):
        end = self.elapsed() + seconds
        while (moment := self.elapsed()) < end:
            self.shots.append((moment, next(self.files)))
            self.player.do(f"shot {self.shots[-1][1]}")

    def touch(self, x, y):
        self.taps.append((self.elapsed(), x, y))
        self.player.do(f"tap {round(x)} {round(y)}")

    def point_and_tap(self, name, after):
        self.roll(after)
        x, y, width, height = self.player.wait_for(name)["rect"]
        self.touch(x + width * 0.7, y + height * 0.55)

    def finger(self, moment):
        for at, x, y in reversed(self.taps):
            if -self.APPROACH <= moment - at <= self.LINGER:
                away = 110 * max(at - moment, 0)
                ripple = circle(x, y, 14 + 130 * (moment - at), "none", stroke=WHITE, stroke_width=5) if moment >= at else ""
                return ripple + place(x + away / 2, y + away, place(-80, 0, props.hand()), scale=0.55, turn=-20)
        return ""

    def frames(self):
        """A scene that ran over is sped up to fit."""
        width, height = SIZE
        caption = element("text", self.caption, x=width / 2, y=height + 52, fill=INK, text_anchor="middle",
                          font_family="Noto Sans", font_weight="bold", font_size=27)
        count = round(self.seconds * render.FRAME_RATE)
        for index in range(count):
            moment = self.shots[-1][0] * index / count
            file = min(self.shots, key=lambda shot: abs(shot[0] - moment))[1]
            screen = element("image", href="data:image/png;base64," + base64.b64encode(file.read_bytes()).decode(),
                             width=width, height=height)
            yield render.png(document(width, height + CAPTION_HEIGHT, screen, self.finger(moment),
                                      rect(0, height, width, CAPTION_HEIGHT, AMBER), caption))


class Film:
    def __init__(self, folder):
        self.files = (folder / f"{number}.png" for number in itertools.count())

    @contextlib.contextmanager
    def scene(self, player, caption, seconds):
        """Films on to the scene's full length once its actions are done."""
        scene = Scene(player, caption, seconds, self.files)
        yield scene
        scene.roll(max(seconds - scene.elapsed(), scene.LINGER if scene.taps else 0))
