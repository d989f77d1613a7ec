"""The game-over jingles: a few bars in each hero's own voice, heard while the theme is silent."""

from dataclasses import dataclass
from typing import Callable

from . import heroes, instruments
from .instruments import held
from .mastering import loudest_moment
from .notation import beat, melody, play
from .synth import echo, fade, gain, mix, shape

DYING_AWAY = 0.45  # seconds over which the last chord fades


@dataclass(frozen=True)
class Jingle:
    hero: type
    touch: Callable  # the envelope of each note
    step: float
    bar: int
    tune: str
    backing: str
    bass: str
    drums: str

    def __call__(self):
        def voice(pitch):
            return self.touch(self.hero.voice(pitch))

        def part(text, instrument, decibels):
            sound = play(melody(text, self.bar), instrument, self.step)
            return sound * gain(decibels - loudest_moment(sound))

        voices = mix(part(self.tune, voice, -6), part(self.backing, voice, -14))
        bass = part(self.bass, instruments.bass, -13)
        drums = 0.5 * beat(self.drums, instruments.KIT, self.step)
        return mix(echo(shape(voices, release=DYING_AWAY), 2 * self.step, 0.18), shape(bass, release=DYING_AWAY), drums)


def _plucked(sound):
    return fade(sound, 1.2)


# A lament on five notes, with big drums.
NINJA = Jingle(
    heroes.Ninja, _plucked, step=0.115, bar=8,
    tune="   A5:1 Bb5 A5:2 D5 G5 | A5:1 G5 Eb5:2 G5:1 Eb5 D5 Bb4 | A4:2 Eb5:4 Bb4:2 | D5:8",
    backing="D4:4 A4             | G4:4 Eb4                      | -:2 G4:6         | D4+A4:8",
    bass="   D2:8                | G2:8                          | Eb2:8            | D2:8",
    drums="  t..tt.w.              t...w.w.                        t.t..wTT           K",
)

# Flutters up, tumbles down, and dusts itself off.
FLAPPY = Jingle(
    heroes.Flappy, held, step=0.1, bar=8,
    tune="   C6:1 A5 C6 F6 -:1 D6 C6:2 | Db6:1 Bb5 Db6 F6 - Bb5 G5:2 | A5:1 F5 G5 E5 -:2 C5:1 E5 | F5:2 -:1 F6:3 -:2",
    backing="-:2 F4+A4:1 -:3 F4+A4:1 - | -:2 F4+Bb4:1 -:3 F4+Bb4:1 - | -:2 G4+Bb4:1 -:5          | A4+C5:2 -:1 A4+C5:3 -:2",
    bass="   F2:2 - C3 -               | Bb2:2 - Db3 -               | C3:2 - C2 -               | F2:2 -:1 F2:3 -:2",
    drums="  K.h.w.h.                    K.h.w.h.                      K.h.w.ww                    K..w",
)

# A stately cadence that ends in the major: he concedes nothing.
VADER = Jingle(
    heroes.Vader, held, step=0.125, bar=8,
    tune="   C5:2 G4:1 Ab4 Bb4 Ab4 G4 Eb4 | F4:2 Db5 C5:1 Bb4 Ab4 F4 | C5:3 D5:1 B4:4 | C5:8",
    backing="G3+Eb4:4 G3+C4               | Ab3+C4:4 Ab3+Db4         | G3+F4:4 G3+D4  | G3+E4:8",
    bass="   C2:4 Eb2                     | F2:8                     | G2:4 G1        | C2:8",
    drums="  t.......                       t.......                   t...tttt         C",
)

# A shuffling blues turnaround in power chords.
BRUSK = Jingle(
    heroes.Brusk, held, step=0.105, bar=9,
    tune="   E4:2 D4:1 B3:2 D4:1 Bb3 A3 G3 | A3:2 -:1 C4:2 A3:1 G3:2 D3:1 | F3:2 F3:1 -:2 E3:4 | E3:9",
    backing="E3:3 -:6                      | A2:3 -:6                     | -:9                | E2:9",
    bass="   E2:2 E2:1 G2:2 E2:1 D2:3      | A1:2 A1:1 C2:2 A1:1 D2:3     | F2:2 F2:1 -:2 E2:4 | E2:9",
    drums="  K.hS.KK.h                       K.hS.KS.s                      K.K..STtt            C",
)

# A machine running through its shutdown.
IRONMAN = Jingle(
    heroes.Ironman, held, step=0.085, bar=12,
    tune="   B5:1 F#5 C#5 F#5 B5 - A5 E5 B4 E5 A5 - | G5:1 D5 A4 D5 G5 - F#5:2 C#5 A4 | B4:1 - B4 - F#4 - B3:6",
    backing="B3+D4:6 A3+C#4                         | G3+B3:6 A3+C#4                  | -:6 D4+F#4",
    bass="   B1:2 B2 B1 A1 A2 A1                    | G1:2 G2 G1 F#2:6                | B1:1 - B1 -:3 B1:6",
    drums="  K.hhS.K.hhS.                             K.hhS.K.s.ss                      K.K...K",
)

# A tarantella that scuttles down its thread.
SPIDERMAN = Jingle(
    heroes.Spiderman, _plucked, step=0.105, bar=6,
    tune="   E5:1 A5 G#5 A5 E5 C5    | D5:1 F5 E5 F5 D5 Bb4      | C5:1 E5 A4 B4 D5 G#4     | A4:2 E5:1 A5:2 -:1 | A4:6",
    backing="-:1 A3+C4:2 -:1 A3+C4:2 | -:1 Bb3+D4:2 -:1 Bb3+D4:2 | -:1 A3+C4:2 -:1 G#3+D4:2 | -:6                | C4+E4:6",
    bass="   A2:2 -:1 E2:2 -:1       | D2:2 -:1 F2:2 -:1         | E2:2 -:1 E2:2 -:1        | A2:2 -:4           | A1:6",
    drums="  KhhHhh                    KhhHhh                      KhhShh                     K..w..               K",
)

# A limp, sinking by semitones.
ZOMBIE = Jingle(
    heroes.Zombie, held, step=0.14, bar=6,
    tune="   G3:2 D4:1 C#4:2 Bb3:1 | C4:2 Eb4:1 Ab3:3    | Bb3:1 G3 Eb3 Ab3:2 F#3:1 | G3:6",
    backing="-:3 G4+Bb4:1 -:2      | -:3 Eb4+C5:1 -:2    | -:3 C4+Eb4:1 -:2         | Bb3+D4:6",
    bass="   G2:2 -:1 D2:2 -:1     | Ab2:2 -:1 Eb2:2 -:1 | Eb2:3 D2                 | G1:6",
    drums="  K..w.w                  K..w.w                K..t.t                     K",
)

# A lopsided waltz with the last laugh.
JOKER = Jingle(
    heroes.Joker, held, step=0.11, bar=6,
    tune="   G5:1 C6 B5:2 Eb5        | F#5:1 G5 Ab5:2 C5       | Db5:1 F5 Ab5 G5 D5 B4  | C5:2 -:2 F#5:1 G5 | C6:2 -:4",
    backing="-:2 Eb4+G4:1 - Eb4+G4 - | -:2 F4+Ab4:1 - F4+Ab4 - | -:2 F4+Ab4:1 - F4+G4 - | Eb4+G4:2 -:4      | E4+G4:2 -:4",
    bass="   C3:2 -:4                | F2:2 -:4                | Db3:2 - G2             | C3:2 -:4          | C2:2 -:4",
    drums="  K.H.H.                    K.H.H.                    K.H.H.                   K...ss              S",
)
