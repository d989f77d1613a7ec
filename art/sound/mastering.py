"""Loudness: how it is measured, and how every sound is brought to its level."""

import numpy as np

from .synth import filtered, gain, highpass, lowpass, samples, shape

# Several effects sound at once over the music, and the mixer only adds them up.
EFFECT_LOUDNESS = -19
EFFECT_CEILING = -7
JINGLE_LOUDNESS = -18
MUSIC_LOUDNESS = -22  # the game plays it another 4.4 dB down
MUSIC_CEILING = -4


def _power(sound):
    """Power as heard: close to the K-weighting of ITU-R BS.1770, averaged over the channels."""
    def heard(channel):
        return highpass(filtered(channel, lambda s: (1 + s / 1100) / (1 + s / 1740)), 60, q=0.5)

    return np.mean([heard(channel) ** 2 for channel in np.atleast_2d(sound)], axis=0)


def loudness(sound):
    """Of the whole sound, in dB below full scale."""
    return 10 * np.log10(_power(sound).mean())


def loudest_moment(sound):
    """Of the loudest tenth of a second, which is about what the ear sums up."""
    window = samples(0.1)
    energy = np.cumsum(np.pad(_power(sound), window))
    return 10 * np.log10((energy[window:] - energy[:-window]).max() / window)


def peak(sound):
    return 20 * np.log10(np.abs(sound).max())


def _raised(sound, decibels, ceiling):
    return sound * gain(min(decibels, ceiling - peak(sound)))


def _polished(sound):
    """Takes off rumble and fizz, cuts the inaudible tail, and ends on silence at both sides."""
    sound = lowpass(highpass(sound, 35), 9000)
    end = np.flatnonzero(np.abs(sound) > gain(peak(sound) - 54))[-1]
    return shape(sound[:end], 0.0005, 0.005)


def master_effect(sound, trim=0):
    sound = _polished(sound)
    return _raised(sound, EFFECT_LOUDNESS + trim - loudest_moment(sound), EFFECT_CEILING)


def master_jingle(sound):
    sound = _polished(sound)
    return _raised(sound, JINGLE_LOUDNESS - loudest_moment(sound), EFFECT_CEILING)


def master_music(channels):
    """Only a gain: a filter or a fade here would spoil the loop's seam."""
    return _raised(channels, MUSIC_LOUDNESS - loudness(channels), MUSIC_CEILING)
