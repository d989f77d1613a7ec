"""Jump, weapon and death of each hero. A hero's `voice` runs through all three and plays its jingle."""

from .synth import (after, band, drive, echo, fade, fm, hiss, lowpass, mix, noise, pulse, saw,
                    scoop, series, shape, sine, slide, steps, sweep, swell, tremolo, triangle, vibrato)


def _thud(seconds=0.16):
    """The blow that costs a life: every death begins with it, whoever the hero is."""
    return mix(fade(sine(slide(seconds, 240, 70, 50))), 0.5 * fade(lowpass(noise(slide(0.09, 6000, 2000)), 3000)))


def _notes(voice, seconds, names):
    return [fade(voice(slide(seconds, name))) for name in names.split()]


class Ninja:
    """Plucked strings and cut air."""

    @staticmethod
    def voice(pitch):
        return sweep(pulse(scoop(pitch, 0.7, 0.012), 0.14), 5000, 1500, 900, 700)

    @classmethod
    def jump(cls):
        return mix(fade(cls.voice(slide(0.14, "D4", "A4", "D5")), 1.5), 0.5 * swell(band(hiss(0.13), 800, 2600), 0.3))

    @classmethod
    def weapon(cls):
        swish = swell(band(hiss(0.14), 4200, 2200, 1100, q=3), 0.15)
        return mix(swish, 0.25 * fade(cls.voice(slide(0.09, "A5", "G5")), 3))

    @classmethod
    def death(cls):
        slack_string = fade(cls.voice(vibrato(slide(0.42, "D4", "D4", "A3"), 9, 0.4)))
        return mix(0.7 * _thud(), series(0.07, [*_notes(cls.voice, 0.2, "Eb5 D5 A4 Eb4"), slack_string]))


class Flappy:
    """Chirps and feathers."""

    @staticmethod
    def voice(pitch):
        return fm(vibrato(scoop(pitch, -4, 0.014), 11, 0.25, onset=0.2), 1, 0.6)

    @classmethod
    def jump(cls):
        """The lightest of the jumps: this hero flaps several times a second."""
        wing = swell(band(hiss(0.07), 500, 1100), 0.25)
        return mix(2 * wing, after(0.015, 0.5 * swell(cls.voice(slide(0.075, "A5", "D6")), 0.3)))

    @classmethod
    def weapon(cls):
        cluck = fade(band(pulse(slide(0.05, "A4", "F4"), 0.2), 1200, 800), 1)
        plop = fade(cls.voice(slide(0.1, "D4", "D5", "G5")))
        return mix(1.4 * cluck, after(0.05, plop))

    @classmethod
    def death(cls):
        squawk = fade(band(saw(vibrato(slide(0.15, "D5", "A5", "F5"), 45, 1.2)), 1400, 2000), 0.7)
        peeps = [swell(cls.voice(slide(0.11, high, low)), 0.2)
                 for high, low in [("D6", "A5"), ("A5", "F5"), ("F5", "D5"), ("D5", "G4")]]
        return mix(0.7 * _thud(), 1.2 * squawk, after(0.16, 0.5 * series(0.115, peeps, 0.8)))


class Vader:
    """A pipe organ, and blades that ring like glass."""

    @staticmethod
    def voice(pitch):
        return lowpass(0.5 * pulse(pitch) + 0.5 * triangle(pitch * 2.004) + 0.25 * sine(pitch * 3), 2400)

    @classmethod
    def jump(cls):
        return fade(cls.voice(slide(0.19, "A2", "D3", "A3")), 1.2, attack=0.012)

    @classmethod
    def weapon(cls):
        blades = [fade(fm(scoop(slide(0.19, note), -3, 0.02), 2.5, 1.4, 0.06), 2.5) for note in ("D5", "A5")]
        return mix(0.7 * series(0.05, blades), 0.6 * fade(cls.voice(slide(0.16, "D3"))))

    @classmethod
    def death(cls):
        """The organ runs out of wind."""
        sag = slide(0.8, 1, 0.98, 0.85, 0.5)
        chord = mix(*(cls.voice(slide(0.8, note) * sag) for note in ("D3", "Ab3", "F4")))
        return mix(_thud(), 0.45 * fade(sweep(chord, 3500, 1500, 300), 1))


class Brusk:
    """A two-stroke engine and an overdriven guitar."""

    @staticmethod
    def voice(pitch):
        return lowpass(drive(saw(pitch) + 0.8 * saw(pitch * 1.498), 2.5), 2300)

    @classmethod
    def jump(cls):
        return fade(tremolo(cls.voice(slide(0.15, "D3", "F3", "C4")), 45, 0.5), 1.3)

    @classmethod
    def weapon(cls):
        """Revs for the 2 s that the saw is out, and only then winds down."""
        revs = scoop(slide(2.3, 104, 116, 110, 98, 118, 124, 108, 120, 126, 118, 66), -14, 0.07)
        engine = tremolo(cls.voice(vibrato(revs, 13, 0.35)), revs / 4, 0.55)
        chain = tremolo(band(noise(revs * 70), 1700, 2400, 1900, 2500, 1500), revs / 2)
        return shape(mix(engine, 0.8 * chain), 0.012, 0.25)

    @classmethod
    def death(cls):
        """The engine stalls."""
        engine = tremolo(cls.voice(slide(0.8, "A3", "D3", "A2", "D2")), slide(0.8, 30, 6))
        return mix(0.9 * _thud(), 0.8 * fade(engine, 0.9))


class Ironman:
    """Servos, bleeps and sheet metal."""

    @staticmethod
    def voice(pitch):
        return fm(pitch, 2, 1.1) + 0.25 * fm(pitch, 3.5, 1.5, 0.04)

    @classmethod
    def jump(cls):
        thruster = fade(sweep(noise(slide(0.16, 3000, 8000)), 900, 2400), attack=0.01)
        return mix(fade(cls.voice(steps(0.028, "D4 F4 G4 A4 C5")), 0.9), 0.3 * thruster)

    @classmethod
    def weapon(cls):
        clank = fade(fm(slide(0.11, "G3"), 2.76, 4, 0.04), 3)
        rocket = fade(sweep(noise(slide(0.25, 7000, 2500)), 3000, 800), 1.6, attack=0.02)
        return mix(clank, 0.5 * rocket, 0.35 * fade(cls.voice(slide(0.2, "D5", "D4"))))

    @classmethod
    def death(cls):
        glitch = shape(cls.voice(steps(0.035, "A5 Eb5 G5 C#5 F5 B4")))
        power_down = fade(tremolo(cls.voice(slide(0.55, "A4", "A3", "D2")), 24, 0.6), 1)
        return mix(_thud(), 0.45 * glitch, after(0.2, 0.6 * power_down))


class Spiderman:
    """A taut thread, twanged."""

    @staticmethod
    def voice(pitch):
        pitch = vibrato(pitch, 26, 1.4, settling=0.07)
        return triangle(pitch) + 0.35 * band(saw(pitch), 2400, 900)

    @classmethod
    def jump(cls):
        return fade(cls.voice(vibrato(slide(0.2, "F3", "F4", "A4"), 26, 1.5)), 1.3)

    @classmethod
    def weapon(cls):
        reel = fade(tremolo(band(hiss(0.13), 1200, 3600, q=3), 70), 1)
        return mix(1.5 * reel, after(0.03, 0.6 * fade(cls.voice(slide(0.13, "D6", "A4", "F4")))))

    @classmethod
    def death(cls):
        snap = fade(cls.voice(slide(0.07, "A5", "A6")))
        recoil = fade(cls.voice(vibrato(slide(0.68, "D5", "D4", "F3"), slide(0.68, 17, 6), 3)), 1.2)
        return mix(0.7 * _thud(), 0.5 * snap, after(0.06, recoil))


class Zombie:
    """Groans and slime."""

    @staticmethod
    def voice(pitch):
        throat = saw(vibrato(pitch, 6.5, 0.3))
        return band(throat, 420, 720, 380, q=4) + 0.6 * band(throat, 900, 1200, 800, q=5) + 0.25 * triangle(pitch)

    @staticmethod
    def bubbles(spacing, *pitches):
        return series(spacing, [fade(sine(slide(0.06, pitch, pitch * 2.2))) for pitch in pitches], 0.85)

    @classmethod
    def jump(cls):
        return fade(cls.voice(slide(0.17, "A2", "D3", "G3")), 0.8, attack=0.012)

    @classmethod
    def weapon(cls):
        squelch = fade(band(noise(slide(0.16, 5000)), 500, 1900, 600, q=5), 1.2)
        return mix(1.3 * squelch, 0.7 * cls.bubbles(0.045, 230, 390, 300), 0.6 * fade(cls.voice(slide(0.12, "D3", "A2"))))

    @classmethod
    def death(cls):
        groan = fade(tremolo(cls.voice(slide(0.75, "F3", "G3", "D3", "A2", "E2")), 29, 0.4), 0.7, attack=0.03)
        return mix(0.5 * _thud(), groan, after(0.48, 0.25 * cls.bubbles(0.09, 320, 240, 280, 180)))


class Joker:
    """A fairground whistle, a little out of tune, and a deck of cards."""

    @staticmethod
    def voice(pitch):
        pitch = vibrato(pitch, 8, 0.25)
        return 0.7 * triangle(pitch) + 0.3 * lowpass(pulse(pitch * 1.008, 0.35), 3000)

    @staticmethod
    def riffle(cards, spacing):
        return series(spacing, [fade(band(hiss(0.02), 2000 + 170 * card), attack=0.001) for card in range(cards)], 0.9)

    @classmethod
    def jump(cls):
        return fade(cls.voice(slide(0.17, "A4", "F4", "C5", "F5", "A5")), 0.9, attack=0.006)

    @classmethod
    def weapon(cls):
        return mix(2 * cls.riffle(4, 0.018), after(0.05, 0.6 * series(0.04, _notes(cls.voice, 0.08, "G#5 A5"))))

    @classmethod
    def death(cls):
        """A last giggle while the deck spills."""
        giggle = [swell(cls.voice(slide(0.1, note) * slide(0.1, 1.08, 0.92)), 0.2)
                  for note in "A5 F5 G5 Eb5 F5 B4".split()]
        return mix(0.8 * _thud(), echo(series(0.095, giggle, 0.9), 0.14, 0.2, 1), after(0.1, cls.riffle(10, 0.04)))
