"""The band that plays the theme and backs the jingles."""

import numpy as np

from .synth import (clock, drive, fade, fm, highpass, hiss, lowpass, mix, noise, pulse, saw, scoop, shape,
                    sine, slide, triangle, vibrato)


def held(sound, sustain=0.65):
    """A firm start that settles, and a small gap before the next note."""
    return shape(sound * (sustain + (1 - sustain) * np.exp(-clock(sound) / 0.07)), 0.003, 0.035)


def lead(pitch):
    duty = 0.27 + 0.08 * np.sin(9 * clock(pitch))
    return held(lowpass(pulse(vibrato(pitch, 6, 0.22, onset=0.35), duty), 5000))


def singer(pitch):
    """Rounder and wider than the lead, for long notes."""
    pitch = vibrato(scoop(pitch, -0.8, 0.02), 5.7, 0.25, onset=0.4)
    return held(lowpass(0.65 * pulse(pitch) + 0.3 * saw(pitch * 1.004) + 0.3 * triangle(pitch / 2), 4200), 0.8)


def bell(pitch):
    return shape(fm(vibrato(pitch, 5, 0.1, onset=0.4), 3, 1.3, 0.12) * np.exp(-clock(pitch) / 0.7), 0.003, 0.04)


def pluck(pitch):
    return fade(lowpass(pulse(pitch, 0.125), 3600), 1.1)


def pad(pitch):
    return shape(lowpass(saw(pitch * 0.997) + saw(pitch * 1.003, 0.3), 1300) / 2, 0.12, 0.15)


def bass(pitch):
    """The pulse on top of the triangle is what small speakers let through."""
    return held(triangle(pitch) + 0.4 * lowpass(pulse(pitch, 0.3), 1100), 0.7)


def _tom(pitch):
    return 0.7 * fade(triangle(slide(0.16, pitch, pitch * 0.6)), 1.5)


def _cymbal(seconds, curve):
    return fade(lowpass(highpass(hiss(seconds), 5500), 11000), curve, attack=0.001)


_SNARE = mix(0.6 * fade(triangle(slide(0.09, 260, 165))),
             0.5 * fade(lowpass(highpass(noise(slide(0.16, 15000)), 900), 7000), 2.5, attack=0.001))

KIT = {
    "K": fade(drive(sine(scoop(slide(0.17, 52), 26, 0.018)), 1.6), 1.5, attack=0.001),  # kick
    "S": _SNARE,
    "s": 0.45 * _SNARE,
    "T": _tom(230),
    "t": _tom(160),
    "H": 0.3 * _cymbal(0.05, 2),  # closed hi-hat
    "h": 0.15 * _cymbal(0.04, 2),
    "O": 0.26 * _cymbal(0.17, 1.5),  # open hi-hat
    "C": 0.3 * fade(lowpass(highpass(hiss(1.3), 3000), 9000), 3),  # crash
    "w": 0.4 * fade(fm(slide(0.05, 880), 1.6, 1, 0.01), 3),  # wood block
}
