"""Ink and water on paper: the loaded brush, mist, and the grain of the sheet."""
import random
from contextlib import contextmanager
from functools import cache

import cairo
import numpy as np

from art.paint import INK, at, c, fade, glow, oval, paint, rgba, shape

MIST = "#f7edd5"

# Every picture seeds this afresh, so that changing one leaves the others as they were.
rng = random.Random()


def wobble(count, bends, octaves=3):
    """`count` values that wander about zero, turning roughly `bends` times."""
    total = np.zeros(count)
    for octave in range(octaves):
        knots = np.array([rng.uniform(-1, 1) for _ in range(int(bends * 2.3 ** octave) + 2)])
        whole, part = np.divmod(np.linspace(0, len(knots) - 1.001, count), 1)
        left = whole.astype(int)
        total += (knots[left] + (knots[left + 1] - knots[left]) * part * part * (3 - 2 * part)) * 0.48 ** octave
    return total


def spline(*points, steps=10):
    """A smooth line through the points."""
    knots = np.array([points[0], *points, points[-1]], float)
    t = np.linspace(0, 1, steps, endpoint=False)[:, None]
    pieces = [b + t / 2 * (d - a + t * (2 * a - 5 * b + 4 * d - e + t * (3 * (b - d) + e - a)))
              for a, b, d, e in zip(knots, knots[1:], knots[2:], knots[3:])]
    return np.vstack([*pieces, knots[-1:]])


def ribbon(line, widths):
    """The outline of a band that follows `line`."""
    heading = np.gradient(line, axis=0)
    across = heading[:, ::-1] * (1, -1) / (np.hypot(*heading.T)[:, None] + 1e-9) * np.reshape(widths, (-1, 1)) / 2
    shape(*np.vstack([line + across, (line - across)[::-1]]).tolist())


def brush(line, width, colour=INK, alpha=1.0):
    """One stroke, which swells and thins with the hand and ends in points."""
    count = len(line)
    pressure = np.sin(np.linspace(0.1, 3.04, count)) ** 0.6 * (1 + 0.55 * wobble(count, count / 7, 1))
    ribbon(line, width * pressure)
    paint(colour, None, alpha=alpha)


def box(x, y, w, h, fill, line=None, width=1.2, alpha=1.0):
    c.rectangle(x, y, w, h)
    paint(fill, line, width, alpha)


def blot(x, y, rx, ry, colour=MIST, alpha=1.0):
    """A wet dab with no edge."""
    with at(x, y):
        c.scale(rx, ry)
        gradient = glow(0, 0, 1, colour, inner_alpha=alpha)
        gradient.add_color_stop_rgba(0.35, *rgba(colour, alpha * 0.72))
        gradient.add_color_stop_rgba(0.72, *rgba(colour, alpha * 0.18))
        oval(0, 0, 1, 1)
        paint(gradient, None)


def mist(left, right, y, depth, colour=MIST, alpha=0.75):
    for x in np.arange(left, right + 1, 110):
        blot(x, y + rng.uniform(-0.4, 0.4) * depth, rng.uniform(140, 240), depth * rng.uniform(0.6, 1.1), colour, alpha)


@contextmanager
def dissolving(solid_y, gone_y, alpha=1.0):
    """What the block draws fades away between two heights."""
    c.push_group()
    yield
    c.pop_group_to_source()
    c.mask(fade(solid_y, gone_y, INK, INK, 0, alpha))


@contextmanager
def hazy(share, colour=MIST):
    """What the block draws is seen through air of this colour."""
    c.push_group()
    yield
    c.set_operator(cairo.OPERATOR_ATOP)
    c.set_source_rgba(*rgba(colour, share))
    c.paint()
    c.pop_group_to_source()
    c.paint()


@cache
def _grain():
    """A repeating tile of light and dark flecks and stains."""
    size = 768
    frequency = np.hypot(*np.meshgrid(np.fft.rfftfreq(size), np.fft.fftfreq(size)))
    field = np.fft.irfft2(np.fft.rfft2(np.random.default_rng(1).standard_normal((size, size)))
                          / (frequency + 0.006) ** 0.8)
    alpha = np.clip(np.abs(field / field.std()) * 9, 0, 255)[..., None]
    tint = np.where(field[..., None] > 0, (0.9, 0.98, 1, 1), (0.25, 0.42, 0.52, 1))
    return cairo.ImageSurface.create_for_data((tint * alpha).astype(np.uint8), cairo.FORMAT_ARGB32, size, size)


def paper_grain():
    c.save()
    c.identity_matrix()
    c.set_source_surface(_grain())
    c.get_source().set_extend(cairo.EXTEND_REPEAT)
    c.paint()
    c.restore()
