#!/usr/bin/python3
"""Renders every sound and the music into assets/, and prints what the written files measure.

Needs the Debian packages python3-numpy and lame.
"""

import argparse
import sys
from pathlib import Path

sys.dont_write_bytecode = True

import numpy as np

from sound import catalogue, files
from sound.mastering import loudest_moment, peak
from sound.synth import RATE

# The largest step at a file's ends that is not heard as a click.
LARGEST_EDGE = 0.01


def edge(name, sound):
    """The step from the end of the theme to its start, or between silence and any other sound."""
    first, last = sound[:, 0], sound[:, -1]
    return np.abs(first - last if name == catalogue.THEME else [first, last]).max()


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("assets", nargs="?", type=Path, default=Path(__file__).resolve().parents[1] / "assets")
    assets = parser.parse_args().assets

    print(f"{'':36}seconds  peak dB  loudest dB    edge")
    for name, sound in catalogue.render():
        files.write(assets / name, sound)
        decoded = files.read(assets / name)
        print(f"{name:36}{decoded.shape[1] / RATE:7.2f}{peak(decoded):9.1f}"
              f"{loudest_moment(decoded):12.1f}{edge(name, decoded):8.4f}")
        if decoded.shape[1] != sound.shape[-1]:
            sys.exit(f"{name}: encoding changed its length")
        if edge(name, decoded) > LARGEST_EDGE:
            sys.exit(f"{name}: clicks at its start or end")


if __name__ == "__main__":
    main()
