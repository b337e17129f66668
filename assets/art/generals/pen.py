"""Outlines written as SVG path text (absolute M, L, Q, C and Z), and the ways of inking and colouring them."""
import math
import re
from contextlib import contextmanager
from functools import cache

import cairo

from art.paint import GOLD, INK, at, c, clipped, mix, paint, rgba, shape

LINE = 1.2
SAMPLES_PER_CURVE = 14
HIGHLIGHT, SHADOW = "#fff8e0", "#24101c"


def light(colour, share=0.3):
    return mix(colour, HIGHLIGHT, share)


def dark(colour, share=0.3):
    return mix(colour, SHADOW, share)


def between(a, b, share):
    return a[0] + (b[0] - a[0]) * share, a[1] + (b[1] - a[1]) * share


def heading(a, b):
    """The turn, in degrees, that makes a thing drawn downwards from `a` point at `b`."""
    return math.degrees(math.atan2(a[0] - b[0], b[1] - a[1]))


def spread(first, last, count):
    return [first + (last - first) * i / (count - 1) for i in range(count)]


@cache
def _runs(outline):
    """Each run of the outline as its cubic curves, and whether it is closed."""
    runs, here = [], None
    for command, numbers in re.findall(r"([MLQCZ])([^MLQCZ]*)", outline):
        values = [float(number) for number in numbers.split()]
        points = list(zip(values[::2], values[1::2]))
        if command == "Z":
            runs[-1] = runs[-1][0], True
            continue
        end = points[-1]
        if command == "M":
            runs.append(([], False))
        elif command == "C":
            runs[-1][0].append((here, *points))
        else:
            pull = points[0] if command == "Q" else between(here, end, 0.5)
            runs[-1][0].append((here, between(here, pull, 2 / 3), between(end, pull, 2 / 3), end))
        here = end
    return runs


def _follow(curves):
    c.move_to(*curves[0][0])
    for _, first, second, end in curves:
        c.curve_to(*first, *second, *end)


def trace(outline):
    for curves, closed in _runs(outline):
        _follow(curves)
        if closed:
            c.close_path()


def symmetric(half):
    """Traces a closed shape from its right half, which starts and ends on the axis."""
    curves = _runs(half)[0][0]
    _follow(curves + [[(-x, y) for x, y in reversed(curve)] for curve in reversed(curves)])
    c.close_path()


def sides():
    """Runs a loop's body for the right side (1) and then, mirrored, for the left (-1)."""
    for side in (1, -1):
        with at(0, 0, flip=side < 0):
            yield side


def _point_on(curve, share):
    while len(curve) > 1:
        curve = [between(a, b, share) for a, b in zip(curve, curve[1:])]
    return curve[0]


@cache
def along(outline, count):
    """`count` places on the outline's first run, each as x, y and the direction there in radians."""
    curves, places = _runs(outline)[0][0], []
    for position in spread(0, len(curves) - 0.002, count):
        curve, share = curves[int(position)], position % 1
        (x, y), (ahead_x, ahead_y) = _point_on(curve, share), _point_on(curve, share + 0.001)
        places.append((x, y, math.atan2(ahead_y - y, ahead_x - x)))
    return places


def leaf(share):
    return math.sin(math.pi * share) ** 0.8


def tail(share):
    return (1 - share ** 2) * min(1, 0.55 + 3 * share)


def cut_silk(share):
    return min(1, 0.5 + share, 5 * (1 - share))


def flutter(share):
    return 0.25 + 0.75 * abs(math.sin(share * 8))


def taper(spine, width, profile=leaf):
    """Traces a brush stroke along `spine`, as wide at each place as `profile` says."""
    places = along(spine, SAMPLES_PER_CURVE * len(_runs(spine)[0][0]) + 8)
    left, right = [], []
    for i, (x, y, angle) in enumerate(places):
        reach = width / 2 * profile(i / (len(places) - 1))
        left.append((x + math.sin(angle) * reach, y - math.cos(angle) * reach))
        right.append((x - math.sin(angle) * reach, y + math.cos(angle) * reach))
    shape(*left, *reversed(right))


def dab(spine, width, colour, alpha=1.0):
    taper(spine, width)
    paint(colour, None, alpha=alpha)


def flat(outline, colour, alpha=1.0):
    trace(outline)
    paint(colour, None, alpha=alpha)


def line(outline, colour=INK, width=LINE, alpha=1.0):
    trace(outline)
    paint(None, colour, width, alpha)


def cord(outline, colour, width):
    line(outline, INK, width + 1.6)
    line(outline, colour, width)


def _lit(colour):
    left, top, right, bottom = c.path_extents()
    gradient = cairo.LinearGradient(*between((left, top), (right, top), 0.3),
                                    *between((left, bottom), (right, bottom), 0.7))
    for stop, tone in ((0, light(colour, 0.45 if colour == GOLD else 0.2)), (0.42, colour), (1, dark(colour, 0.22))):
        gradient.add_color_stop_rgba(stop, *rgba(tone))
    return gradient


def solid(colour, width=LINE):
    """Fills the current path as a body lit from above, and outlines it."""
    paint(_lit(colour), INK, width)


def piece(outline, colour, width=LINE):
    trace(outline)
    solid(colour, width)


def twin(half, colour, width=LINE):
    symmetric(half)
    solid(colour, width)


@contextmanager
def panel(colour, border=None, breadth=4.0):
    """Fills the current path and confines the block to it; then sews on a piped border and outlines it."""
    edge = c.copy_path()
    paint(_lit(colour), None)
    c.append_path(edge)
    with clipped():
        yield
        for tone, width in ((INK, 2 * breadth + 3.2), (GOLD, 2 * breadth + 2), (border, 2 * breadth - 1)):
            if border:
                c.append_path(edge)
                paint(None, tone, width)
    c.append_path(edge)
    paint(None, INK, LINE)


def bordered(colour, border, breadth=4.0):
    with panel(colour, border, breadth):
        pass
