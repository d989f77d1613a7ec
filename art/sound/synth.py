"""A small chip synthesiser.

A sound is an array of samples. So is a pitch: one frequency for each sample, made by `slide` or
`steps`, which also decides how long the oscillator that receives it plays. Wherever a single pitch
is wanted, a note name such as "Bb4" does as well as hertz. Times are in seconds.
"""

import numpy as np

RATE = 44100
TAU = 2 * np.pi


def samples(seconds):
    return round(seconds * RATE)


def clock(sound):
    """The time of each sample."""
    return np.arange(len(sound)) / RATE


def gain(decibels):
    return 10 ** (decibels / 20)


# Pitches

def semitone(name):
    """Semitones above C0 of a name such as "F#3"."""
    accidental = {"": 0, "#": 1, "b": -1}[name[1:-1]]
    return "C D EF G A B".index(name[0]) + accidental + 12 * int(name[-1])


def tuned(number):
    return 440 * 2 ** ((number - semitone("A4")) / 12)


def hertz(pitch):
    return tuned(semitone(pitch)) if isinstance(pitch, str) else pitch


def slide(seconds, *pitches):
    """Glides through evenly spaced pitches; a single pitch is held."""
    position = np.linspace(0, len(pitches) - 1, samples(seconds))
    return np.exp(np.interp(position, range(len(pitches)), np.log([hertz(p) for p in pitches])))


def steps(seconds_each, names):
    """Jumps from note to note."""
    return np.concatenate([slide(seconds_each, name) for name in names.split()])


def vibrato(pitch, rate, semitones, onset=0.001, settling=np.inf):
    """Grows until `onset`, dies away with the time constant `settling`. `rate` may be a slide."""
    time = clock(pitch)
    depth = semitones * np.minimum(time / onset, 1) ** 2 * np.exp(-time / settling)
    return pitch * 2 ** (depth * sine(np.broadcast_to(rate, len(pitch))) / 12)


def scoop(pitch, semitones, seconds):
    """Starts `semitones` off the pitch and settles on it."""
    return pitch * 2 ** (semitones * np.exp(-clock(pitch) / seconds) / 12)


# Oscillators

def _cycles(pitch):
    return np.cumsum(pitch) / RATE


def sine(pitch):
    return np.sin(TAU * _cycles(pitch))


def triangle(pitch):
    return np.arcsin(sine(pitch)) * 2 / np.pi


def saw(pitch, shift=0):
    """The jump is rounded over two samples (PolyBLEP), or high notes would alias."""
    phase, step = (_cycles(pitch) + shift) % 1, pitch / RATE
    just_after = np.maximum(1 - phase / step, 0)
    just_before = np.maximum(1 - (1 - phase) / step, 0)
    return 2 * phase - 1 + just_after**2 - just_before**2


def pulse(pitch, duty=0.5):
    return saw(pitch) - saw(pitch, duty)


def fm(pitch, ratio, depth, mellowing=np.inf):
    """Bells and metal: a sine bent by another, which dies away with the time constant `mellowing`."""
    bend = depth * np.exp(-clock(pitch) / mellowing) * sine(pitch * ratio)
    return np.sin(TAU * _cycles(pitch) + bend)


def _shift_register():
    state, bits = 0x2B67, []
    for _ in range(32767):
        state = state >> 1 | ((state ^ state >> 1) & 1) << 14
        bits.append(state & 1)
    return np.array(bits) * 2.0 - 1


_NOISE_BITS = _shift_register()


def noise(pitch):
    """A 15-bit shift register clocked at `pitch`: a rumble when slow, a hiss when fast."""
    return _NOISE_BITS[_cycles(pitch).astype(int) % len(_NOISE_BITS)]


def hiss(seconds):
    return noise(slide(seconds, RATE))


# Envelopes

def shape(sound, attack=0.002, release=0.01):
    """Eases the sound in and out, so that neither end clicks."""
    time = clock(sound)
    rise, fall = np.minimum(time / attack, 1), np.minimum(time[::-1] / release, 1)
    return sound * (np.sin(rise * np.pi / 2) * np.sin(fall * np.pi / 2)) ** 2


def fade(sound, curve=2, attack=0.002):
    """Dies away over its whole length; the higher the curve, the more percussive."""
    return shape(sound * np.linspace(1, 0, len(sound)) ** curve, attack, 0.003)


def swell(sound, peak=0.5):
    """Grows until the fraction `peak` of its length, then dies away."""
    seconds = len(sound) / RATE
    return shape(sound, seconds * peak, seconds * (1 - peak))


def tremolo(sound, rate, depth=1):
    """`rate` is in hertz, or a slide as long as the sound."""
    return sound * (1 - depth * np.sin(np.pi * _cycles(np.broadcast_to(rate, len(sound)))) ** 2)


# Filters

def filtered(sound, response):
    """Applies an analogue filter, given as its response to imaginary frequencies in hertz."""
    size = 1 << (len(sound) + samples(0.25)).bit_length()
    s = 1j * np.fft.rfftfreq(size, 1 / RATE)
    return np.fft.irfft(np.fft.rfft(sound, size) * response(s), size)[: len(sound)]


def _poles(s, q=0.707):
    return s * s + s / q + 1


def lowpass(sound, cutoff):
    return filtered(sound, lambda s: 1 / _poles(s / cutoff))


def highpass(sound, cutoff, q=0.707):
    return filtered(sound, lambda s: (s / cutoff) ** 2 / _poles(s / cutoff, q))


def _moving_filter(sound, cutoffs, q):
    """A state-variable filter whose cutoff slides; gives its low and its band output."""
    low_state = band_state = 0.0
    output = []
    warps = np.tan(np.pi * slide(len(sound) / RATE, *cutoffs) / RATE)
    for sample, warp in zip(sound.tolist(), warps.tolist()):
        band = (band_state + warp * (sample - low_state)) / (1 + warp * (warp + 1 / q))
        low = low_state + warp * band
        band_state, low_state = 2 * band - band_state, 2 * low - low_state
        output.append((low, band / q))
    return np.array(output).T


def sweep(sound, *cutoffs, q=1):
    """A low-pass filter that slides through the cutoffs."""
    return _moving_filter(sound, cutoffs, q)[0]


def band(sound, *centres, q=2):
    """A band-pass filter that slides through the centres."""
    return _moving_filter(sound, centres, q)[1]


def drive(sound, amount):
    return np.tanh(sound * amount) / np.tanh(amount)


# Putting sounds together

def after(seconds, sound):
    return np.concatenate([np.zeros(samples(seconds)), sound])


def place(timed_sounds):
    """Sums (start, sound) pairs."""
    starts = [(samples(start), sound) for start, sound in timed_sounds]
    total = np.zeros(max((start + len(sound) for start, sound in starts), default=0))
    for start, sound in starts:
        total[start : start + len(sound)] += sound
    return total


def mix(*sounds):
    return place((0, sound) for sound in sounds)


def series(spacing, sounds, falloff=1):
    """One sound every `spacing` seconds, each `falloff` times as loud as the one before."""
    return place((i * spacing, sound * falloff**i) for i, sound in enumerate(sounds))


def echo(sound, delay, feedback=0.3, repeats=3):
    return series(delay, [sound] * (repeats + 1), feedback)
