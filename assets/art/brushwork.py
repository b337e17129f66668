"""The strokes and motifs that effects are made of. A painter takes `t`, which runs from 0 towards 1 over its frames."""
import math
import random
from contextlib import contextmanager

from art.paint import GOLD, INK, RED, WHITE, WINE, at, c, glow, mix, oval, paint, shape, star, stroke, text
from art.tables import rows

AMBER, ORANGE, LEMON = "#f5b73a", "#ea6f24", "#fff0a8"
AZURE, FROST, LEAF, ORCHID = "#3f8fd0", "#c9ecf5", "#5fb04f", "#a566c9"

# A circle on the ground is seen this much flatter than it is wide.
GROUND = 0.38
BATTLE_EFFECT_SIDE = 480


def add_effects(sheet, painters, side):
    """Draws the rows of t_skilleffect whose prefix is the name of one of the painters."""
    table = {row["f_prefix"]: row for row in rows("t_skilleffect")}
    for painter in painters:
        row = table[painter.__name__]
        count = int(row["f_frame_num"])
        sheet.animation(row["f_prefix"], count, side, row, lambda index: painter((index + 0.5) / count))


def span(t, start, end):
    """How far `t` has come from `start` to `end`, kept within 0 to 1."""
    return min(1.0, max(0.0, (t - start) / (end - start)))


def rush(t):
    """Starts fast and settles."""
    return 1 - (1 - t) ** 3


def swell(t):
    """Rises from 0 to 1 and falls back."""
    return max(0.0, math.sin(math.pi * t))


def polar(radius, degrees, flatten=1.0):
    return radius * math.cos(math.radians(degrees)), radius * math.sin(math.radians(degrees)) * flatten


def scatter(count, seed=1):
    """For each of `count` particles its own direction in degrees and two numbers below 1, the same in every frame."""
    rng = random.Random(seed)
    return [(360 * (i + rng.random() * 0.7) / count, rng.random(), rng.random()) for i in range(count)]


@contextmanager
def veiled(alpha):
    c.push_group()
    yield
    c.pop_group_to_source()
    c.paint_with_alpha(alpha)


def waning(t, start=0.65):
    """Fades the block from `start` on."""
    return veiled(1 - 0.9 * span(t, start, 1))


def brush(points, width, colour, line=None, alpha=1.0):
    """One stroke through the points: thin at both ends and heaviest towards the last."""
    left, right, last = [], [], len(points) - 1
    for i, (x, y) in enumerate(points):
        (x0, y0), (x1, y1) = points[max(i - 1, 0)], points[min(i + 1, last)]
        reach = width / 2 * swell((i / last) ** 1.6) / (math.hypot(x1 - x0, y1 - y0) or 1)
        left.append((x - (y1 - y0) * reach, y + (x1 - x0) * reach))
        right.append((x + (y1 - y0) * reach, y - (x1 - x0) * reach))
    shape(*left, *reversed(right))
    paint(colour, line, 1.2, alpha)


def arc(radius, start, end, flatten=1.0):
    return [polar(radius, start + (end - start) * i / 24, flatten) for i in range(25)]


def straight(start, end):
    return [tuple(a + (b - a) * i / 10 for a, b in zip(start, end)) for i in range(11)]


def blaze(points, width, colour, core=WHITE):
    """A stroke of ink with colour laid over it and a bright core."""
    for share, layer in ((1.0, INK), (0.76, colour), (0.3, core)):
        brush(points, width * share, layer)


def ring(radius, width, colour, turn=0, flatten=GROUND):
    """Three strokes that chase each other round a circle."""
    for start in (0, 120, 240):
        brush(arc(radius, turn + start, turn + start + 112, flatten), width, colour, mix(colour, INK, 0.45))


def rays(count, inner, outer, width, colour, line=None, turn=0):
    for degrees, length, _ in scatter(count):
        tip = inner + (outer - inner) * (0.6 + 0.4 * length)
        brush(straight(polar(inner, degrees + turn), polar(tip, degrees + turn)), width, colour, line)


def halo(x, y, radius, colour, alpha=0.8):
    oval(x, y, radius, radius)
    paint(glow(x, y, radius, colour, inner_alpha=alpha), None)


def stain(radius, colour, alpha=0.6):
    """A soft patch on the ground."""
    c.save()
    c.scale(1, GROUND)
    halo(0, 0, radius, colour, alpha)
    c.restore()


def splatter(t, count, radius, colour, size=3.5, flatten=1.0):
    for degrees, reach, weight in scatter(count, 7):
        drop = size * (0.4 + weight) * (1.05 - t)
        oval(*polar(radius * rush(t) * (0.55 + 0.45 * reach), degrees, flatten), drop, drop)
        paint(colour, None)


def sparkle(x, y, radius, colour=GOLD):
    star(x, y, radius, 4, 0.3)
    paint(mix(colour, WHITE, 0.55), mix(colour, INK, 0.35), min(1.0, radius / 4))


def rising(t, count, width, height):
    """Place and size, from 0 to 1, of motes that float up over and over."""
    for degrees, phase, _ in scatter(count, 3):
        life = (t + phase) % 1
        yield width * (degrees / 180 - 1), -height * life, swell(life) + 0.05


def flame(x, y, height, sway, colours=(RED, ORANGE, LEMON)):
    """A tongue of fire standing on (x, y); `sway` runs from -1 to 1."""
    for layer, colour in enumerate(colours):
        with at(x, y, max(height, 0.1) / 40 * (1 - 0.28 * layer)):
            shape((0, 0), (-15, 0, -15, -13, -9, -23), (-8, -19, -6, -17, -5, -17),
                  (-7, -28, 3 - 4 * sway, -29, 7 * sway, -40), (9 + 3 * sway, -30, 4, -24, 7, -17),
                  (9, -18, 10, -20, 10, -22), (15, -11, 13, 0, 0, 0))
            paint(colour, None if layer else mix(colour, INK, 0.6), 1.1)


def cloud(x, y, radius, colour=WHITE, line=INK):
    """A lobed puff with a curl in it."""
    with at(x, y, max(radius, 0.1) / 20, flip=x < 0):
        for outline in (line, None):
            for lobe_x, lobe_y, lobe in ((-13, 4, 9), (-4, -5, 12), (9, -2, 10), (15, 6, 7), (1, 5, 10)):
                oval(lobe_x, lobe_y, lobe, lobe)
            paint(colour, outline, 2.6)
        stroke(*[polar(9 - i * 0.3, 110 + i * 22) for i in range(26)])
        paint(None, mix(colour, line, 0.55), 1.4)


def rock(x, y, radius, degrees=0, colour="#8d8578"):
    with at(x, y, max(radius, 0.1) / 10, degrees):
        shape((-10, -2), (-6, -9), (3, -10), (10, -3), (8, 7), (-1, 10), (-8, 6))
        paint(colour, INK, min(2.0, 16 / max(radius, 1)))
        shape((-8, -2), (-5, -7.5), (2.5, -8.5), (4, -3), (-2, 1))
        paint(mix(colour, WHITE, 0.4), None)
        shape((8.5, -2), (7, 6), (-1, 8.8), (3, 3))
        paint(mix(colour, INK, 0.35), None)


def chevron(x, y, size, colour, degrees=0):
    """An arrow that points up."""
    with at(x, y, size / 10, degrees):
        shape((0, -10), (9, 1), (4, 0), (4, 9), (-4, 9), (-4, 0), (-9, 1))
        paint(colour, mix(colour, INK, 0.75), 1.6)


def caption(words, t, y, size, colour=LEMON, outline=WINE):
    """Words that spring up, overshoot and drift upward."""
    with at(0, y - 16 * t, 0.55 + 0.45 * rush(span(t, 0, 0.25)) + 0.22 * swell(span(t, 0.05, 0.4))):
        for x_shift, y_shift in ((-1, -1), (1, -1), (-1, 1.6), (1, 1.6)):
            text(words, x_shift, y_shift, size, outline, outline)
        text(words, 0, 0, size, colour, None)
        text(words, size / 40, 0, size, colour, None)
