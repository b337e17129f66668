"""Signals, filters, a mixing track and the room that everything is played in. Times are in seconds."""
import numpy as np

RATE = 44100
PEAK = 0.8  # leaves room for the encoder's overshoot
LOUDNESS_WINDOW = 0.2


def clock(seconds):
    return np.arange(round(seconds * RATE)) / RATE


def band(signal, low, high):
    """Keeps what lies between two frequencies, with gentle slopes."""
    size = 1 << (len(signal) - 1).bit_length()
    hertz = np.fft.rfftfreq(size, 1 / RATE) + 1e-6
    gain = 1 / np.sqrt((1 + (low / hertz) ** 4) * (1 + (hertz / high) ** 4))
    return np.fft.irfft(np.fft.rfft(signal, size) * gain)[:len(signal)]


def noise(seconds, low, high, seed=0):
    """Hiss within a band, of unit power."""
    hiss = band(np.random.default_rng(seed).standard_normal(round(seconds * RATE)), low, high)
    return hiss / hiss.std()


def phase(hertz):
    """The running phase of a tone whose frequency is given for each sample."""
    return np.cumsum(hertz) * (2 * np.pi / RATE)


def eased(signal, attack=0.002, release=0.03):
    """Starts from silence and ends in it, so that neither end clicks."""
    t = np.arange(len(signal)) / RATE
    ramp = np.minimum(t / attack, 1) * np.minimum((t[-1] - t) / release, 1)
    return signal * np.sin(ramp * np.pi / 2) ** 2


def reverberation(signal, seconds, seed):
    t = clock(seconds)
    dark = noise(seconds, 150, 2200, seed) * np.exp(-7 * t / seconds)
    bright = noise(seconds, 2200, 7000, seed + 1) * np.exp(-14 * t / seconds)
    response = eased(dark + 0.6 * bright, attack=0.03)
    size = 1 << (len(signal) + len(response)).bit_length()
    spectrum = np.fft.rfft(signal, size) * np.fft.rfft(response / np.linalg.norm(response), size)
    return np.fft.irfft(spectrum)[:len(signal)]


def loudness(samples):
    """The level of the loudest moment, discounting the bass as the ear does."""
    energy = np.cumsum(np.pad(band(samples.mean(axis=0), 120, 16000) ** 2, (0, RATE)))
    window = round(LOUDNESS_WINDOW * RATE)
    return np.sqrt((energy[window:] - energy[:-window]).max() / window)


class Track:
    """A stereo mix of fixed length. In a looping one, what rings past the end is heard at the start."""
    OVERHANG = 6

    def __init__(self, seconds, room=0.9, wet=0.22, looping=False):
        self.length, self.room, self.wet, self.looping = round(seconds * RATE), room, wet, looping
        self.samples = np.zeros((2, self.length + (self.OVERHANG * RATE if looping else 0)))

    def add(self, start, signal, gain=1.0, pan=0.0):
        """`pan` runs from -1, left, to 1, right."""
        span = self.samples[:, round(start * RATE):][:, :len(signal)]
        angle = (pan + 1) * np.pi / 4
        span += np.outer([gain * np.cos(angle), gain * np.sin(angle)], signal[:span.shape[1]])
        return self

    def mastered(self, decibels):
        """The finished samples, as loud as asked unless that would clip them."""
        mixed = np.array([side + self.wet * reverberation(side, self.room, 10 * index)
                          for index, side in enumerate(self.samples)])
        if self.looping:
            laps = -(-mixed.shape[1] // self.length)
            mixed = np.pad(mixed, ((0, 0), (0, laps * self.length - mixed.shape[1])))
            mixed = mixed.reshape(2, laps, self.length).sum(axis=1)
        release = 0.004 if self.looping else 0.3 * self.length / RATE
        mixed = np.array([eased(side, 0.001, release) for side in mixed])
        return mixed * min(10 ** (decibels / 20) / loudness(mixed), PEAK / np.abs(mixed).max())
