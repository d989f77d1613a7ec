"""Writes and reads WAV and MP3 files. A sound is a row of samples, or two rows for stereo."""

import io
import subprocess
import tempfile
import wave

import numpy as np

from .synth import RATE

FULL_SCALE = 32767


def _wav_bytes(sound):
    channels = np.atleast_2d(sound)
    data = io.BytesIO()
    with wave.open(data, "wb") as file:
        file.setparams((len(channels), 2, RATE, 0, "NONE", ""))
        file.writeframes(np.round(channels.T * FULL_SCALE).astype("<i2").tobytes())
    return data.getvalue()


def write(path, sound):
    path.parent.mkdir(parents=True, exist_ok=True)
    if path.suffix == ".wav":
        path.write_bytes(_wav_bytes(sound))
        return
    # lame's header tells the decoder what padding to drop, which makes the loop gapless. It can
    # only write that header into a real file, never into a pipe.
    subprocess.run(["lame", "--quiet", "-V", "2", "--noreplaygain", "-", path], input=_wav_bytes(sound), check=True)


def read(path):
    """Always gives one row for each channel."""
    if path.suffix == ".mp3":
        with tempfile.NamedTemporaryFile(suffix=".wav") as decoded:
            subprocess.run(["lame", "--quiet", "--decode", path, decoded.name], check=True)
            return _read_wav(decoded.name)
    return _read_wav(str(path))


def _read_wav(name):
    with wave.open(name) as file:
        frames = np.frombuffer(file.readframes(file.getnframes()), "<i2")
        return frames.reshape(-1, file.getnchannels()).T / FULL_SCALE
