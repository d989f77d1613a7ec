"""The theme: D minor, 150 beats a minute, sixteen steps to the bar. notation.py explains the writing."""

from dataclasses import dataclass, replace
from typing import Callable

import numpy as np

from . import instruments
from .notation import beat, chords, figure, melody, play, second_voice
from .synth import after, highpass, lowpass, mix, place, samples

STEP = 0.1
BAR = 16


@dataclass(frozen=True)
class Section:
    chords: str
    tune: str
    bass: str
    arpeggio: str
    drums: str
    fill: str  # takes the place of the drums in the last bar
    cymbals: str
    soloist: Callable = instruments.lead
    duet: bool = False
    pad: bool = False


INTRO = Section(
    chords="Dm | Dm | Bb | C A",
    tune="""-:16                          | D5:2 -:1 D5 -:2 A5 G5 A5:4 -:2 |
            -:16                          | E5:2 -:1 E5 -:2 G5 E5 C#5 E5 G5""",
    soloist=instruments.bell,
    bass="1:3 1 8:2 1 5:1 8 5:2 1",
    arpeggio="8:1 5 3 10 8 5 12 10 8 5 3 10 8 5 3 5",
    drums="K... K... K... K...",
    fill="K... K... K.ss SsSS",
    cymbals="..H. ..H. ..H. ..Hh",
)

_HOOK = """A5:3  D5 E5:2 F5:1 G5 F5:2 E5 C5 | D5:2 -:1 D5 -:2 A5 G5  A5:4 -:2 |
           Bb5:3 D5 E5:2 F5:1 G5 F5:2 E5 D5 | E5:2 -:1 E5 -:2 C6 A5  G5:4 -:2 |
           A5:3  D5 E5:2 F5:1 G5 F5:2 E5 C5 | F5:2 -:1 F5 -:2 C6 Bb5 A5:4 -:2 |"""

QUESTION = Section(
    chords="Dm | Dm | Bb | C | Dm | F | G | A",
    tune=_HOOK + "B5:3 D5 G5:2 A5:1 B5 A5:2 G5 D5 | E5:2 -:1 E5 -:2 A5 G5 E5 C#5 E5",
    bass=INTRO.bass,
    arpeggio="-:2 3+5+8:1 -:3 3+5+8:1 -:3 3+5+8:1 -:2 3+5+8:1 - 3+5+8",
    drums="K..K S.K. ..K. S...",
    fill="K..K S.K. ..Ks S.SS",
    cymbals="H.h. H.h. H.h. H.hh",
)

ANSWER = replace(
    QUESTION,
    chords="Dm | Dm | Bb | C | Dm | F | Bb C | Dm",
    tune=_HOOK + "D6:3 Bb5 F5:2 G5:1 A5 G5:2 E5 C5 | D5:2 -:1 D5 -:2 D5:4 -:2 D5 E5",
    arpeggio=INTRO.arpeggio,
    fill="K..K S.K. TTtt SsSS",
    cymbals="Hhhh H.O. Hhhh H.O.",
)

CHORUS = Section(
    chords="Bb | C | Am | Dm | Gm | C | F | A",
    tune="""F5:6 G5:2 A5 Bb5:4 A5:2  | G5:6 C5:2 G5 A5 Bb5 G5    |
            C6:6 A5:2 E5 G5:4 E5:2   | F5:3 E5 F5:2 A5:6 -:2     |
            D5:6 F5:2 G5 Bb5:4 D6:2  | C6:6 Bb5:2 G5 E5:4 G5:2   |
            A5:3 G5 A5:2 C6:3 A5 F5:2 | E5:6 G5:2 A5:6 -:2""",
    soloist=instruments.singer,
    bass="1:2 8 1 8 1 8:1 8 5:2 8",
    arpeggio="1:1 3 5 8 10 8 5 3 1 3 5 8 12 10 8 5",
    pad=True,
    drums="K... S..K K... S..s",
    fill="K... S..K TTt. S.S.",
    cymbals="h.O. h.O. h.O. h.O.",
)

BRIDGE = Section(
    chords="Gm | Dm | Gm | F | Eb | Bb | Gm | A",
    tune="""-:4 D5:2 G5 A5 Bb5:6        | A5:4 F5:2 E5 F5:4 D5 |
            -:4 D5:2 G5 A5 Bb5:4 C6:2   | A5:12 -:4            |
            -:4 Bb4:2 Eb5 F5 G5:6       | F5:4 D5:2 C5 D5:4 F5 |
            G5:4 F5:2 E5 D5:4 E5        | C#5:8 E5:4 G5""",
    soloist=instruments.bell,
    bass="1:6 1:4 5:2 8:4",
    arpeggio="1:2 5 8 5 10 8 5 3",
    pad=True,
    drums="K... ..K. S... ....",
    fill="K.s. K.s. Ksss SSSS",
    cymbals="h... h... h... h.h.",
)

FORM = [INTRO, QUESTION, ANSWER, CHORUS, BRIDGE, replace(ANSWER, duet=True), replace(CHORUS, duet=True)]

# part: (volume, position from -1 at the left to 1 at the right)
DESK = {
    "tune": (0.37, 0),
    "near echo": (0.10, -0.8),
    "far echo": (0.05, 0.8),
    "second voice": (0.19, -0.35),
    "arpeggio": (0.24, 0.4),
    "pad": (0.15, -0.3),
    "bass": (0.56, 0),
    "drums": (0.72, 0),
    "cymbals": (0.80, 0.25),
}


def parts(section):
    """The section's length in seconds, and the sound of each of its parts."""
    harmony = chords(section.chords, BAR)
    bars = len(harmony) // BAR
    notes = melody(section.tune, BAR)
    tune = play(notes, section.soloist, STEP)
    sounds = {
        "tune": tune,
        "near echo": after(3 * STEP, lowpass(tune, 2500)),
        "far echo": after(6 * STEP, lowpass(tune, 1600)),
        "arpeggio": play(figure(section.arpeggio, harmony, BAR, "F3"), instruments.pluck, STEP),
        "bass": play(figure(section.bass, harmony, BAR, "G1"), instruments.bass, STEP),
        "drums": beat(section.drums * (bars - 1) + section.fill, instruments.KIT, STEP),
        "cymbals": mix(instruments.KIT["C"], beat(section.cymbals * bars, instruments.KIT, STEP)),
    }
    if section.duet:
        sounds["second voice"] = play(second_voice(notes, harmony), instruments.lead, STEP)
    if section.pad:
        sounds["pad"] = play(figure("1+3+5:16", harmony, BAR, "F3"), instruments.pad, STEP)
    return len(harmony) * STEP, sounds


def theme():
    """Left and right channel. Whatever rings past the last bar is laid over the first."""
    now, timed = 0, []
    for section in FORM:
        seconds, sounds = parts(section)
        timed += [(now, sound, *DESK[part]) for part, sound in sounds.items()]
        now += seconds

    def channel(side):
        sound = place((start, sound * volume * np.sqrt(1 + side * position))
                      for start, sound, volume, position in timed)
        sound = highpass(np.pad(sound, (0, samples(0.5))), 30)
        return mix(sound[: samples(now)], sound[samples(now) :])

    return np.array([channel(-1), channel(1)])
