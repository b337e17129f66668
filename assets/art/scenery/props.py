"""What armies and townsfolk leave standing about: flags, tents, boats, drums, lanterns and jars."""
import numpy as np

from art.paint import GOLD, INK, PAPER, RED, SAND, STEEL, UMBER, WHITE, WINE, at, clipped, fade, mix, oval, paint
from art.paint import shape, stroke, text
from art.scenery.buildings import LAMPLIGHT, THATCH
from art.scenery.wash import blot, box, brush, rng, spline

TIMBER = "#8a6238"


def _staff(x, height):
    stroke((x, 0), (x, -height))
    paint(None, UMBER, 2.2)
    shape((x - 2.6, -height), (x, -height - 12), (x + 2.6, -height), (x, -height + 3))
    paint(STEEL, INK, 0.7)


def pennant(x, y, scale=1.0, colour=RED, flip=False):
    with at(x, y, scale, flip=flip):
        gust = rng.uniform(-5, 5)
        shape((0, -70), (14, -74, 26, -56, 46, -58 + gust), (30, -44, 16, -50, 0, -40))
        paint(colour, GOLD, 2)
        _staff(0, 74)


def banner(x, y, scale, colour, glyph, flip=False):
    """A commander's standard, with a flame-toothed border."""
    with at(x, y, scale):
        side = -1 if flip else 1
        edge = spline((0, -146), (24, -150), (58, -140), (54, -108), (60, -78), (30, -84), (0, -80), steps=6)
        edge = edge * (side, 1)
        centre = np.array((side * 22, -113))
        shape(*[(centre + (point - centre) * (1.24 if index % 2 else 1.04)) for index, point in enumerate(edge)])
        paint(GOLD, INK, 0.8)
        shape(*edge)
        paint(fade(-150, -78, colour, mix(colour, INK, 0.3)), INK, 0.8)
        oval(side * 29, -114, 19, 20)
        paint(PAPER, GOLD, 1.4)
        text(glyph, side * 29, -114, 28)
        _staff(0, 156)


def tent(x, y, scale=1.0, trim=RED):
    with at(x, y, scale):
        blot(4, 0, 78, 11, UMBER, 0.4)
        for side in (-1, 1):
            stroke((side * 48, -34), (side * 70, 2))
        paint(None, UMBER, 0.8)
        shape((-46, -36), (46, -36), (50, 0), (20, 5, -20, 5, -50, 0))
        paint(fade(-36, 4, SAND, WHITE), INK, 1.1)
        shape((0, -34), (4, -18, 10, -8, 17, 3), (-17, 3), (-10, -8, -4, -18, 0, -34))
        paint(UMBER, trim, 2)
        for scallop in np.linspace(-46, 46, 9):
            oval(scallop, -34, 6, 6.5)
            paint(trim, INK, 0.7)
        shape((-53, -35), (-28, -44, -10, -58, 0, -74), (10, -58, 28, -44, 53, -35))
        paint(fade(-74, -35, WHITE, "#e6d3a8"), INK, 1.1)
        for seam in (-32, -11, 11, 32):
            stroke((0, -73), (seam * 0.2, -58, seam * 0.6, -45, seam, -35))
        paint(None, trim, 0.9, 0.7)
        pennant(0, -73, 0.32, trim)


def palisade(left, right, y, height):
    for x in np.arange(left, right, height / 5.5):
        tall, half = height * rng.uniform(0.88, 1.08), height / 12
        shape((x - half, y), (x - half, y - tall * 0.84), (x, y - tall), (x + half, y - tall * 0.84), (x + half, y))
        paint(mix(TIMBER, SAND, rng.uniform(0, 0.5)), UMBER, 0.8)
    for share in (0.25, 0.62):
        box(left - 3, y - height * share, right - left + 3, height / 16, UMBER)


def watchtower(x, y, scale=1.0):
    with at(x, y, scale):
        for side in (-1, 1):
            stroke((side * 24, 0), (side * 15, -84), (side * 15, -122))
            stroke((side * 23, -6), (-side * 19, -44), (side * 15, -82))
        paint(None, UMBER, 2.8)
        palisade(-20, 22, -82, 20)
        shape((-31, -116), (-14, -122, -6, -130, 0, -140), (6, -130, 14, -122, 31, -116))
        paint(THATCH, INK, 1.1)
        pennant(0, -139, 0.4)


def junk(x, y, scale=1.0, flip=False, canvas="#b5603c"):
    with at(x, y, scale, flip=flip):
        blot(0, 6, 70, 8, "#2c4a4a", 0.4)
        for mast, size in ((-6, 1), (32, 0.62)):
            with at(mast, -10, size):
                shape((10, -8), (9, -74), (-20, -90), (-36, -66, -42, -36, -38, -8))
                paint(fade(-90, -8, canvas, mix(canvas, GOLD, 0.5)), INK, 1)
                for rib, (reach, level) in enumerate(((-39, -22), (-38, -39), (-34, -56), (-28, -73))):
                    stroke((10, -20 - 13 * rib), (reach, level))
                stroke((0, 4), (0, -94))
                paint(None, UMBER, 1.2)
        box(-44, -24, 24, 14, RED, INK, 0.9)
        box(-47, -27, 30, 3.5, UMBER)
        shape((-54, -20), (-30, -6, 30, -4, 58, -18), (50, -4, 42, 4, 32, 4), (-38, 4), (-46, 0, -52, -10, -54, -20))
        paint(fade(-18, 4, TIMBER, UMBER), INK, 1.1)


def skiff(x, y, scale=1.0):
    """A fisherman poles it."""
    with at(x, y, scale):
        shape((-16, -2), (-16, -18, 10, -18, 10, -2))
        paint(THATCH, INK, 0.9)
        shape((17, -3), (21, -19), (26, -3))
        shape((14, -18), (21, -24), (28, -18))
        shape((-38, -8), (-14, -1, 18, -1, 40, -8), (24, 6, -24, 6, -38, -8))
        paint(UMBER, None)
        stroke((18, -28), (42, 9))
        paint(None, INK, 0.9)


def war_drum(x, y, scale=1.0):
    with at(x, y, scale):
        blot(0, 0, 52, 8, UMBER, 0.45)
        for side in (-1, 1):
            stroke((side * 32, 0), (-side * 22, -60))
        stroke((-28, -8), (28, -8))
        paint(None, WINE, 5)
        oval(0, -66, 37, 37)
        paint(fade(-103, -29, "#d9523f", WINE), INK, 1.4)
        oval(0, -66, 29, 29)
        paint(fade(-95, -37, PAPER, SAND), INK, 1)
        for turn in range(0, 360, 20):
            with at(0, -66, degrees=turn):
                oval(33, 0, 1.5, 1.5)
                paint(GOLD, None)
                if turn % 40 == 0:
                    oval(11, 0, 7, 3.4)
                    paint(RED, None)
        oval(0, -66, 5, 5)
        paint(GOLD, INK, 0.7)


def weapon_rack(x, y, scale=1.0):
    with at(x, y, scale):
        for place in range(-28, 29, 14):
            height = rng.uniform(72, 88)
            _staff(place, height)
            oval(place, 7 - height, 3, 5)
            paint(RED, None)
        for part in ((-40, -54, 4, 54), (36, -54, 4, 54), (-44, -48, 88, 4), (-44, -12, 88, 4)):
            box(*part, WINE, INK, 0.8)


def brazier(x, y, scale=1.0):
    with at(x, y, scale):
        blot(0, -52, 56, 56, LAMPLIGHT, 0.6)
        for size, colour in ((1, "#e2632f"), (0.6, LAMPLIGHT)):
            with at(0, -40, size):
                shape((-13, 0), (-19, -12, -8, -16, -9, -26), (-3, -18), (-2, -28, 6, -30, 3, -42),
                      (16, -26, 8, -20, 13, -18), (18, -10, 16, -6, 13, 0))
                paint(colour, None)
        for foot in (-15, 0, 15):
            stroke((foot, 0), (-foot * 0.4, -32))
        paint(None, UMBER, 2.6)
        shape((-19, -42), (19, -42), (14, -24, -14, -24, -19, -42))
        paint("#6f5a34", INK, 1.1)


def lantern(x, y, scale=1.0):
    """It hangs from the given point."""
    with at(x, y, scale):
        blot(0, 26, 52, 52, LAMPLIGHT, 0.5)
        stroke((0, 0), (0, 50))
        paint(None, UMBER, 1)
        box(-7, 9, 14, 34, GOLD, INK, 0.7)
        oval(0, 26, 18, 14.5)
        paint(RED, WINE, 1)
        blot(0, 26, 16, 13, LAMPLIGHT, 0.85)
        for rib in (5, 12):
            oval(0, 26, rib, 14.5)
        paint(None, WINE, 0.6, 0.6)
        shape((0, 46), (3.5, 64), (-3.5, 64))
        paint(RED, None)


def lantern_string(start, end, sag, count, scale):
    line = spline(start, (np.add(start, end) / 2 + (0, sag)), end, steps=count)
    brush(line, 1.6, INK, 0.8)
    for x, y in line[1::2]:
        lantern(x, y, scale)


def wine_jar(x, y, scale=1.0):
    with at(x, y, scale):
        blot(0, 0, 34, 6, INK, 0.5)
        shape((-10, -50), (-34, -42, -26, -12, -14, 0), (14, 0), (26, -12, 34, -42, 10, -50))
        with clipped():
            box(-30, -50, 60, 50, fade(-50, 0, "#84532f", "#33211a"))
            blot(-13, -37, 9, 9, PAPER, 0.45)
        shape((-15, -46), (-10, -52), (-14, -63, 14, -63, 10, -52), (15, -46), (0, -48))
        shape((0, -41), (15, -26), (0, -11), (-15, -26))
        paint(RED, INK, 0.8)
        text("酒", 0, -26, 15)
