"""Reads the score.

Melody   "A5:3 D5 -:2 | ..."  a note or a rest (-) and its length in steps; without a length it keeps
                              the one before. "D4+F4" sounds both. Bars end at "|".
Chords   "Dm | Bb C"          a root, with "m" for minor; the chords of a bar share it evenly.
Figure   "1:2 8 5 3"          one bar in the rhythm of a melody, made of degrees of the current chord.
Drums    "K.h.S.h."           one letter for each step, "." for none.
"""

from typing import NamedTuple

from .synth import place, semitone, slide, tuned


class Note(NamedTuple):
    start: float  # in steps
    length: float
    pitch: int  # in semitones


def _rhythm(text, bar=None):
    """Gives (start, length, name) for all but the rests, and refuses a bar of the wrong length."""
    now, length = 0, 1
    for number, words in enumerate(text.split("|"), 1):
        for word in words.split():
            word, _, stated = word.partition(":")
            length = float(stated or length)
            if word != "-":
                yield from ((now, length, name) for name in word.split("+"))
            now += length
        if bar and now != number * bar:
            raise ValueError(f"this bar is not {bar} steps long: {words.strip()}")


def melody(text, bar=None):
    return [Note(start, length, semitone(name)) for start, length, name in _rhythm(text, bar)]


def chords(text, bar):
    """The chord of every step, as its root, third and fifth in the lowest octave."""
    def tones(name):
        root = semitone(name.removesuffix("m") + "0")
        return root, root + (3 if name.endswith("m") else 4), root + 7

    bars = [names.split() for names in text.split("|")]
    return [tones(names[step * len(names) // bar]) for names in bars for step in range(bar)]


def figure(text, harmony, bar, lowest):
    """Repeats a figure over the harmony, with each root in the octave that starts at `lowest`."""
    degrees = {"1": (0, 0), "3": (1, 0), "5": (2, 0), "8": (0, 12), "10": (1, 12), "12": (2, 12)}
    floor = semitone(lowest)
    notes = []
    for bar_start in range(0, len(harmony), bar):
        for start, length, degree in _rhythm(text, bar):
            chord = harmony[bar_start + int(start)]
            tone, octave = degrees[degree]
            root = floor + (chord[0] - floor) % 12
            notes.append(Note(bar_start + start, length, root + chord[tone] - chord[0] + octave))
    return notes


def second_voice(notes, harmony):
    """Under each note, the nearest chord tone a third, a fourth or a sixth away; failing that, a third."""
    def below(note):
        tones = {tone % 12 for tone in harmony[int(note.start)]}
        return note.pitch - next((gap for gap in (3, 4, 5, 8, 9) if (note.pitch - gap) % 12 in tones), 4)

    return [note._replace(pitch=below(note)) for note in notes]


def play(notes, instrument, step):
    """An instrument turns a pitch into a sound; `step` is the length of a step in seconds."""
    return place((note.start * step, instrument(slide(note.length * step, tuned(note.pitch)))) for note in notes)


def beat(pattern, kit, step):
    return place((i * step, kit[letter]) for i, letter in enumerate(pattern.replace(" ", "")) if letter != ".")
