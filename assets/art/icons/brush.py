"""The icons' manner: outlines written as text, filled as lit solids, and inked round as a whole.

A motif is a function that draws one object about the origin, within a square of MOTIF_SIZE. An outline is a string
of SVG's absolute commands M, L, Q, C and Z, and two more: "O x y rx ry" is an oval, "R x y w h" a rectangle.
"""
import math
import re
from contextlib import contextmanager

import cairo

from art.paint import INK, at, c, clipped, glow, mix, oval, paint, rgba

MOTIF_SIZE = 100
GILT, COPPER, PATINA, WOOD, CLAY = "#f2be45", "#cf8a3c", "#5f9683", "#96592f", "#9a5636"
LACQUER, EMERALD, AZURE, IRON, STONE = "#cf3a2c", "#4fb887", "#4aa3dd", "#6d7885", "#a39d90"
FLAME, LIGHT, SHADOW, PLUM = "#f2762b", "#fffbe6", "#3d1420", "#9a55c4"


def _quadratic(cx, cy, x, y):
    x0, y0 = c.get_current_point()
    c.curve_to((x0 + 2 * cx) / 3, (y0 + 2 * cy) / 3, (x + 2 * cx) / 3, (y + 2 * cy) / 3, x, y)


def _commands(outline):
    return [(letter, [float(number) for number in numbers.split()])
            for letter, numbers in re.findall(r"([A-Z])([^A-Z]*)", outline)]


def trace(outline):
    pens = {"M": c.move_to, "L": c.line_to, "Q": _quadratic, "C": c.curve_to, "Z": c.close_path,
            "O": oval, "R": c.rectangle}
    for letter, numbers in _commands(outline):
        pens[letter](*numbers)


def mirrored(half):
    """The closed outline whose right half is given, from top to bottom."""
    steps = [(letter, list(zip(numbers[::2], numbers[1::2]))) for letter, numbers in _commands(half)]
    back = [("L", steps[-1][1][-1:])]
    for (letter, points), (_, before) in zip(steps[:0:-1], steps[-2::-1]):
        back.append((letter, points[-2::-1] + before[-1:]))
    return half + "".join(f" {letter}" + " ".join(f"{-x} {y}" for x, y in points) for letter, points in back) + " Z"


def polar(radius, degrees):
    """The point at a bearing, clockwise from straight up."""
    return radius * math.sin(math.radians(degrees)), -radius * math.cos(math.radians(degrees))


def polygon(points):
    return "M" + " L".join(f"{x:.2f} {y:.2f}" for x, y in points) + " Z"


def burst(outer, inner, points):
    return polygon(polar((outer, inner)[i % 2], i * 180 / points) for i in range(2 * points))


def dark(colour, share=0.4):
    return mix(colour, SHADOW, share)


def pale(colour, share=0.5):
    return mix(colour, LIGHT, share)


def _rim(path, shift, colour, alpha):
    """Tints what the path leaves uncovered when it is moved down the diagonal."""
    c.rectangle(*c.clip_extents()[:2], 4096, 4096)
    with at(shift, shift):
        c.append_path(path)
    paint(colour, None, alpha=alpha)


def solid(outline, colour, line=1.8):
    """A body lit from the picture's top left, however the motif is turned. Inner outlines cut holes."""
    trace(outline)
    left, top, right, bottom = c.path_extents()
    depth = math.hypot(*c.user_to_device_distance(min(right - left, bottom - top, 42), 0))
    c.save()
    c.set_fill_rule(cairo.FILL_RULE_EVEN_ODD)
    c.identity_matrix()
    path, light = c.copy_path(), cairo.LinearGradient(*c.path_extents())
    for place, tone in ((0, pale(colour, 0.32)), (0.45, colour), (1, dark(colour, 0.18))):
        light.add_color_stop_rgba(place, *rgba(tone))
    with clipped():
        c.set_source(light)
        c.paint()
        _rim(path, -depth * 0.12, dark(colour, 0.65), 0.36)
        _rim(path, depth * 0.06, LIGHT, 0.42)
    c.restore()
    if line:
        ink(outline, INK, line)


def flat(outline, colour, alpha=1.0):
    trace(outline)
    paint(colour, None, alpha=alpha)


def ink(outline, colour=INK, width=1.5, alpha=1.0):
    trace(outline)
    paint(None, colour, width, alpha)


def cord(outline, colour, width=4):
    """A rod or a rope along an open outline."""
    ink(outline, INK, width + 3)
    ink(outline, colour, width)
    with at(-width * 0.16, -width * 0.16):
        ink(outline, pale(colour), width * 0.3, 0.7)


def bead(x, y, r, colour):
    solid(f"O{x} {y} {r} {r}", colour, min(1.8, r * 0.4))
    flat(f"O{x - r * 0.35} {y - r * 0.38} {r * 0.26} {r * 0.2}", LIGHT, 0.9)


def sparkle(x, y, r):
    with at(x, y, r / 10):
        flat("M0 -10 Q1 -1 10 0 Q1 1 0 10 Q-1 1 -10 0 Q-1 -1 0 -10 Z", LIGHT)


def halo(radius, colour, alpha=0.9):
    flat(f"O0 0 {radius} {radius}", glow(0, 0, radius, colour, inner_alpha=alpha))


def rays(radius, colour, alpha=0.7, count=12):
    for i in range(count):
        wedge = polygon([(0, 0), *(polar(radius, (i + side) * 360 / count) for side in (-0.22, 0.22))])
        flat(wedge, glow(0, 0, radius, colour, inner_alpha=alpha))


def inside(outline):
    trace(outline)
    return clipped()


def both_sides():
    """Runs a loop's body as written, and again in a mirror."""
    for flip in (False, True):
        with at(0, 0, flip=flip):
            yield


def around(count, start=0):
    """Runs a loop's body at even turns about the origin."""
    for i in range(count):
        with at(0, 0, degrees=start + i * 360 / count):
            yield i


def put(motif, x, y, scale=1.0, *details, degrees=0, flip=False):
    with at(x, y, scale, degrees, flip):
        motif(*details)


@contextmanager
def faded(colour, alpha):
    """Leaves of what the block draws a faint likeness in one colour."""
    c.push_group()
    yield
    c.set_operator(cairo.OPERATOR_ATOP)
    c.set_source_rgba(*rgba(colour, 0.8))
    c.paint()
    c.pop_group_to_source()
    c.paint_with_alpha(alpha)


def _stamp(pattern, colour, alpha=1.0):
    c.set_source_rgba(*rgba(colour, alpha))
    c.mask(pattern)


@contextmanager
def contoured(width=1.4):
    """Gives all that the block draws one heavier contour and a shadow."""
    c.push_group()
    yield
    drawing = c.pop_group()
    with at(width * 0.8, width * 2):
        _stamp(drawing, INK, 0.3)
    for bearing in range(0, 360, 45):
        with at(*polar(width, bearing)):
            _stamp(drawing, INK)
    c.set_source(drawing)
    c.paint()
