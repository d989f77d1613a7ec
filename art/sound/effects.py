"""The sounds that all heroes share. Tuned ones keep to the theme's key, D minor."""

from .synth import (after, band, drive, echo, fade, fm, hiss, lowpass, mix, noise, pulse, saw, scoop,
                    series, shape, sine, slide, steps, sweep, swell, tremolo, triangle, vibrato)


def click():
    return series(0.028, [fade(triangle(slide(0.035, "A5"))), fade(triangle(slide(0.07, "D6")), 3)])


def carousel_step():
    """A wooden tick with a breath of air, over before the next step 135 ms later."""
    tick = fade(fm(scoop(slide(0.08, "D5"), 5, 0.006), 2, 1.2, 0.015), 3)
    air = swell(band(hiss(0.11), 900, 2600), 0.35)
    return mix(tick, 0.5 * air)


def enemy_spawn():
    """A soft warble that grows as the enemy fades in."""
    warble = vibrato(slide(0.34, "D3", "A3", "D4"), 21, 2)
    return swell(mix(triangle(warble), 0.3 * sweep(pulse(warble * 2), 500, 1800)), 0.6)


def enemy_hit():
    knock = fade(lowpass(pulse(slide(0.09, 520, 190, 150)), 2200))
    slap = fade(band(noise(slide(0.04, 9000)), 1800, 900, q=1))
    return mix(knock, 0.9 * slap)


def enemy_kill():
    """A pop, then the debris scattering."""
    pop = fade(sine(slide(0.11, 700, 170, 90)), 1.5)
    crunch = fade(sweep(noise(slide(0.2, 7000, 1500)), 5000, 900), 3)
    debris = fade(lowpass(pulse(steps(0.035, "A5 D5 F5 A4 D5"), 0.25), 3000), 1.3)
    return mix(pop, 0.45 * crunch, after(0.035, 0.33 * debris))


def explosion():
    crack = fade(lowpass(noise(slide(0.09, 12000, 4000)), 4500))
    boom = fade(drive(sine(slide(0.5, 160, 55, 42, 36)), 2))
    roar = fade(sweep(noise(slide(0.85, 4500, 1100, 500)), 3800, 1100, 300), 2.5)
    return drive(mix(0.4 * crack, 0.6 * boom, 0.8 * roar), 1.2)


def powerup():
    def sparkle(note):
        return fade(lowpass(pulse(slide(0.11, note), 0.25), 4500))

    run = series(0.042, map(sparkle, "D5 A5 G5 C6".split()))
    ring = fade(fm(vibrato(slide(0.26, "D6"), 12, 0.15), 2, 1, 0.1))
    return echo(mix(run, after(0.168, ring)), 0.09, 0.25, 2)


def respawn():
    """A shock wave with a bright chord rising out of it: the blast that is good news."""
    thump = fade(sine(slide(0.25, 220, 70, 55)))
    wave = fade(band(hiss(0.5), 400, 1800, 4500, q=1.5), 1.5, attack=0.01)
    chord = [fade(sweep(pulse(scoop(slide(0.42, note), -7, 0.03), 0.3), 1200, 4500))
             for note in "D4 A4 D5 A5".split()]
    return mix(thump, 0.9 * wave, 0.25 * series(0.05, chord))


def shuriken():
    whirl = tremolo(band(hiss(0.38), 3400, 1300, q=4), slide(0.38, 30, 18), 0.9)
    edge = tremolo(fm(slide(0.38, "A6", "D6"), 1.5, 0.6), slide(0.38, 30, 18))
    return fade(mix(whirl, 0.2 * edge), 1.3, attack=0.008)


def missile():
    ignition = fade(sine(slide(0.12, 190, 60)))
    exhaust = fade(sweep(noise(slide(0.7, 2000, 9000)), 700, 2600, 3600), 1.4, attack=0.04)
    whine = swell(lowpass(saw(vibrato(slide(0.65, "D3", "D4", "A4"), 28, 0.4)), 2000), 0.3)
    return mix(0.9 * ignition, 0.6 * exhaust, 0.3 * whine)


def laser():
    """At full strength for the beam's 2.5 s, since letting go of the button mutes any part of it."""
    seconds = 2.75
    pitch = scoop(slide(seconds, "D3"), 24, 0.05)
    beam = sweep(saw(pitch) + saw(pitch * 1.008) + pulse(pitch * 1.5, 0.3), 3000, 1300, 1700, 2100, 2600, q=2)
    shimmer = sine(vibrato(pitch * 6, 15, 0.8))
    return shape(tremolo(mix(0.4 * beam, 0.4 * triangle(pitch), 0.16 * shimmer), 20, 0.3), 0.005, 0.2)


def notification():
    chimes = [fade(fm(slide(0.6, note), 3, 0.9, 0.08), 3) for note in "A5 D5 E5 F5".split()]
    return echo(mix(chimes[0], after(0.18, series(0.11, chimes[1:]))), 0.22, 0.2, 2)
