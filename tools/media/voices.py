"""Speaks the lines of voices.toml with espeak-ng and packs them as a voice-over archive."""

import tempfile
import tomllib
import zipfile
from pathlib import Path

from render import ffmpeg, run

LINES = Path(__file__).with_name("voices.toml")
# Trims the silence at both ends, takes the edge off the synthesiser and puts it in a small room.
POLISH = ("silenceremove=1:0:-55dB,areverse,silenceremove=1:0:-55dB,areverse,"
          "highpass=110,lowpass=7000,aecho=0.9:0.95:38|67:0.14|0.07")


def clip(text, language, pitch):
    speech = run("espeak-ng", "-v", f"{language}+f3", "-s", 150, "-p", pitch, "--stdout", text)
    with tempfile.TemporaryDirectory() as folder:
        file = Path(folder) / "clip.ogg"
        ffmpeg(speech, "-i", "-", "-af", POLISH, "-c:a", "libvorbis", "-q:a", 2, file)
        return file.read_bytes()


def build(file, language, column, pitch):
    file.parent.mkdir(parents=True, exist_ok=True)
    with zipfile.ZipFile(file, "w") as archive:
        for name, lines in tomllib.loads(LINES.read_text(encoding="utf-8")).items():
            for number, texts in enumerate(lines, 1):
                # A bare ZipInfo carries a fixed date, so a rerun gives the same bytes.
                entry = zipfile.ZipInfo(f"VoicesHolder/{name}/{number}.ogg")
                entry.external_attr = 0o644 << 16
                archive.writestr(entry, clip(texts[column], language, pitch))
