"""Sun, clouds and birds."""
import numpy as np

from art.paint import INK, RED, WHITE, at, fade, oval, paint, shape, stroke
from art.scenery.wash import MIST, blot, box, brush, rng, spline


def sky(width, height, top="#ecd5a4", horizon=MIST):
    box(0, 0, width, height, fade(0, height * 0.6, top, horizon))
    for _ in range(width // 90):
        blot(rng.uniform(0, width), rng.uniform(0, height * 0.4), rng.uniform(150, 320), 24, horizon, 0.4)


def sun(x, y, radius, top="#d5402c", bottom="#ec8f5e"):
    blot(x, y, radius * 3.2, radius * 3.2, bottom, 0.4)
    oval(x, y, radius, radius)
    paint(fade(y - radius, y + radius, top, bottom), None)


def moon(x, y, radius):
    sun(x, y, radius, "#fffaea", "#f8e6b4")


def cloud(x, y, scale=1.0, flip=False, line="#b99a62", shade="#ecd9b0"):
    """A scrolled cloud with a trailing tail."""
    with at(x, y, scale, flip=flip):
        shape((-58, 10), (-20, -12, 50, -8, 78, 4), (98, 12, 120, 8, 146, 2), (122, 20, 92, 20, 70, 18),
              (40, 34, -10, 24, -40, 24), (-70, 26, -90, 22, -104, 14), (-86, 17, -70, 16, -58, 10))
        paint(fade(-4, 28, WHITE, shade), line, 1.1)
        for cx, cy, radius in ((-4, -16, 23), (30, -6, 18), (-38, -2, 18), (54, 6, 12), (-8, 9, 16)):
            oval(cx, cy, radius * 1.25, radius * 0.9)
            paint(fade(cy - radius / 2, cy + radius * 1.2, WHITE, shade), line, 1.1)
            turn = np.linspace(0, 9, 30)
            reach = radius * (0.92 - turn / 11)
            brush(np.column_stack([cx - 1.25 * reach * np.cos(turn), cy + 0.9 * reach * np.sin(turn)]), 1.3, line)


def _wing(lift, length):
    with at(2, -2, length, lift):
        for feather in range(9):
            with at(-2 - feather * 0.6, -5 - feather * 3.6, degrees=-8 + feather * 9):
                oval(-11, 0, 12 + feather * 0.5, 2.5)
                paint(INK if feather < 5 else WHITE, INK, 0.6)
        shape((9, 2), (14, -14, 8, -28, -4, -44), (-14, -30, -16, -12, -12, 2))
        paint(WHITE, INK, 0.6)


def crane(x, y, scale=1.0, lift=0, flip=False):
    """In flight to the right, its wings raised by `lift` degrees."""
    with at(x, y, scale, -10, flip):
        _wing(lift + 26, 0.85)
        for drop in (0, 4):
            stroke((-14, 3), (-36, 5 + drop / 2), (-56, 6 + drop))
            paint(None, INK, 1)
        shape((20, -3), (6, -9, -12, -7, -29, 2), (-10, 10, 10, 8, 20, 1))
        paint(WHITE, INK, 0.7)
        stroke((19, -1), (28, -1, 34, -6, 44, -6))
        paint(None, INK, 3.2)
        shape((46, -8), (61, -5), (46, -4.5))
        paint("#8a6a2f", None)
        oval(45, -6.4, 4, 2.6)
        paint(WHITE, INK, 0.6)
        oval(46, -8.2, 2.4, 1.3)
        paint(RED, None)
        _wing(lift - 14, 1)


def geese(x, y, count=7, colour=INK):
    for index in range(count):
        rank = (index + 1) // 2
        with at(x + rank * 22 + rng.uniform(-4, 4), y + rank * (9 if index % 2 else -6), 1 - rank * 0.08):
            for side in (-1, 1):
                brush(spline((0, 0), (side * 4, -3.5), (side * 9, rng.uniform(-6, -1)), steps=4), 1.6, colour, 0.7)
