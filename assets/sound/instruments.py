"""The band. Each instrument returns the samples of one note; pitches are MIDI numbers."""
from functools import cache

import numpy as np

from sound.studio import clock, eased, noise, phase

HIGHEST_PARTIAL = 9000


def hertz(pitch):
    return 440 * 2 ** ((pitch - 69) / 12)


def wavering(pitch, t, depth, scoop):
    """The phase of a note that slides up by `scoop` semitones and then gains a vibrato."""
    vibrato = depth * np.sin(2 * np.pi * 5.3 * t) * np.clip((t - 0.2) / 0.5, 0, 1)
    return phase(hertz(pitch + vibrato - scoop * np.exp(-(t / 0.07) ** 2)))


def partials(pitch, most):
    return range(1, min(most, int(HIGHEST_PARTIAL / hertz(pitch))) + 1)


def struck(seconds, modes):
    """A body that rings at each (frequency, strength, decay time) of `modes`."""
    t = clock(seconds)
    return sum(strength * np.sin(2 * np.pi * frequency * t) * np.exp(-t / decay)
               for frequency, strength, decay in modes)


def burst(seconds, low, high, decay, seed=0):
    return eased(noise(seconds, low, high, seed) * np.exp(-clock(seconds) / decay), 0.001)


def plucked(pitch, seconds, sustain, place, tilt, angle):
    """A stiff string, plucked at `place` along its length; the higher partials die first."""
    t = clock(seconds)
    tone = sum(np.sin(np.pi * n * place) / n ** tilt * np.sin(n * (1 + 6e-5 * n * n) * angle + n * n)
               * np.exp(-t * (0.6 + 0.4 * n ** 1.2) / sustain) for n in partials(pitch, 16))
    return eased(0.7 * tone + burst(seconds, 1200, 5000, 0.004, pitch) * 0.08, 0.0015, seconds / 3)


@cache
def zither(pitch, seconds=2.2, scoop=0):
    sustain = 0.9 * (330 / hertz(pitch)) ** 0.4
    return plucked(pitch, seconds, sustain, 0.17, 1.25, wavering(pitch, clock(seconds), 0.09, scoop))


@cache
def lute(pitch, seconds=0.6):
    return plucked(pitch, seconds, 0.3, 0.11, 0.9, wavering(pitch, clock(seconds), 0, -0.15))


@cache
def flute(pitch, seconds, scoop=0):
    t = clock(seconds)
    angle = wavering(pitch, t, 0.2, scoop)
    tone = sum(strength * np.sin(n * angle) for n, strength in enumerate((1, 0.33, 0.2, 0.06, 0.05, 0.02), 1))
    breath = noise(seconds, 30, 500, pitch) * np.sin(angle) * 0.05
    chiff = noise(seconds, 1500, 5000, pitch) * (0.01 + 0.07 * np.exp(-t / 0.04))
    swell = 0.75 + 0.25 * np.sin(np.pi * (t / seconds) ** 0.7)
    return eased(0.4 * (tone + breath + chiff) * swell, 0.045, min(0.3, seconds * 0.35))


@cache
def horn(pitch, seconds, scoop=1):
    """A reedy war horn, which brightens as it is blown."""
    t = clock(seconds)
    angle, force = wavering(pitch, t, 0.12, scoop), 1 - 0.7 * np.exp(-t / 0.08)
    tone = sum(np.sin(n * angle + n) / n * force ** (n / 2) / (1 + ((n * hertz(pitch) - 1000) / 1300) ** 2)
               for n in partials(pitch, 18))
    return eased(0.4 * tone, 0.03, min(0.25, seconds * 0.35))


@cache
def drum(frequency=72, seconds=0.8):
    t = clock(seconds)
    angle = phase(frequency * (1 + 0.7 * np.exp(-t / 0.02)))
    skin = sum(strength * np.sin(ratio * angle) * np.exp(-t * ratio * 5 / seconds)
               for ratio, strength in ((1, 1), (1.59, 0.55), (2.14, 0.4), (2.65, 0.25), (3.6, 0.15)))
    return eased(0.6 * skin + 0.16 * burst(seconds, 200, 2200, 0.018), 0.001, seconds / 4)


@cache
def woodblock(frequency=900):
    body = struck(0.16, ((frequency, 0.8, 0.024), (frequency * 1.58, 0.3, 0.013), (frequency * 2.7, 0.18, 0.007)))
    return eased(body + 0.1 * burst(0.16, 1000, 5000, 0.003), 0.0006)


@cache
def bell(pitch, seconds=1.2):
    modes = ((1, 0.5, 4), (1.004, 0.2, 4), (2.76, 0.22, 8), (5.4, 0.08, 16))
    return eased(struck(seconds, [(hertz(pitch) * ratio, strength, seconds / haste)
                                  for ratio, strength, haste in modes]), 0.001, seconds / 4)


@cache
def gong(frequency=110, seconds=3.0, bend=-0.04):
    """Its pitch drifts by the share `bend`: a large gong sinks and a small one rises."""
    t, rng = clock(seconds), np.random.default_rng(frequency)
    angle = phase(frequency * (1 + bend * (1 - np.exp(-t / 0.16))))
    ratios = [1, 1.51, 2.02, *rng.uniform(2.3, min(20, HIGHEST_PARTIAL / frequency), 26)]
    tone = sum(np.sin(ratio * angle + rng.uniform(0, 6)) / ratio * np.exp(-t * (3.2 + 0.3 * ratio) / seconds)
               * (1 - 0.8 * np.exp(-t / (0.008 * ratio))) for ratio in ratios)
    return eased(0.4 * tone, 0.002, seconds / 3)


@cache
def cymbal(seconds=1.0):
    rng = np.random.default_rng(5)
    ring = struck(seconds, [(frequency, 0.035, seconds / 4) for frequency in rng.uniform(700, 6500, 40)])
    return eased(ring + 0.2 * burst(seconds, 2500, 8000, seconds / 6), 0.002, seconds / 3)


def whoosh(seconds, start, end, seed=0):
    """Rushing air whose pitch sweeps between two frequencies."""
    t = clock(seconds)
    air = noise(seconds, 20, min(start, end) * 0.6, seed) * np.sin(phase(np.geomspace(start, end, len(t))))
    return 0.4 * air * np.sin(np.pi * t / seconds) ** 2


def rumble(seconds, seed=0):
    t = clock(seconds)
    rolls = np.interp(t, np.linspace(0, seconds, 26), np.random.default_rng(seed).uniform(0.25, 1, 26))
    return eased(0.4 * noise(seconds, 45, 330, seed) * rolls * np.exp(-2 * t / seconds), 0.02, seconds / 3)
