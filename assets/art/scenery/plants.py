"""Trees, bamboo and grass. Each stands with its root at the given point."""
import math

import numpy as np

from art.paint import GOLD, INK, UMBER, at, fade, mix, oval, paint, shape, stroke
from art.scenery.wash import blot, brush, ribbon, rng, spline, wobble

NEEDLES, LEAVES, PLUM = "#24483c", "#5f8f5c", "#d5564e"


def _limb(line, thick, thin, colour=UMBER):
    ribbon(line, np.linspace(thick, thin, len(line)) * (1 + 0.16 * wobble(len(line), 8, 1)))
    paint(colour, INK, 0.7)


def _needles(x, y, width, snow):
    blot(x, y - 2, width * 1.35, width * 0.45, "#3c6e58", 0.85)
    for _ in range(int(width * 0.8)):
        across = rng.uniform(-1, 1)
        root = x + across * width, y + 3 - rng.uniform(0, 0.36) * width * (1 - across * across)
        for angle in np.linspace(-1.4, 1.4, 8):
            stroke(root, (root[0] + 7.5 * math.sin(angle), root[1] - 6 * math.cos(angle)))
        paint(None, NEEDLES, 0.6, 0.9)
    if snow:
        brush(spline((x - width, y - 2), (x, y - width * 0.36 - 3), (x + width, y - 2)), 8, "#ffffff")


def pine(x, y, scale=1.0, flip=False, snow=False):
    """It leans to the right, and is about 170 tall."""
    with at(x, y, scale, flip=flip):
        trunk = spline((0, 4), (8, -36), (rng.uniform(-8, 4), -74), (22, -112), (rng.uniform(22, 40), -156))
        boughs = []
        for index, place in enumerate((17, 22, 27, 31, 35)):
            start, reach = trunk[place], (-1) ** index * rng.uniform(0.8, 1.1) * (76 - 10 * index)
            boughs.append(spline(start, start + (reach * 0.4, -9), start + (reach * 0.7, 2), start + (reach, 0)))
            _limb(boughs[-1], 4.5, 1)
        _limb(trunk, 15, 3, "#6b4631")
        for knot in trunk[1:30]:
            oval(knot[0] + rng.uniform(-2.5, 2.5), knot[1], 1.8, 1.2)
            paint(None, INK, 0.5, 0.6)
        for bough in boughs:
            _needles(*bough[-3], rng.uniform(21, 28), snow)
            _needles(*bough[12] - (0, 5), 14, snow)
        _needles(*trunk[-1], 26, snow)


def fir(x, y, height, colour=NEEDLES):
    stroke((x, y), (x, y - height))
    paint(None, colour, height / 24)
    for share in np.linspace(0.1, 0.8, 6):
        level, reach = y - height * (1 - share), height * share * rng.uniform(0.3, 0.42)
        shape((x - reach, level), (x, level - height * 0.2), (x + reach, level), (x, level - height * 0.04))
        paint(colour, None, alpha=0.8)


def tree(x, y, height, colour=LEAVES):
    """A crown of dabs on a forked stem."""
    for lean in (-0.16, 0.14):
        stroke((x, y), (x, y - height * 0.3), (x + lean * height, y - height * 0.62))
    paint(None, UMBER, height / 22)
    blot(x, y - height * 0.64, height * 0.55, height * 0.42, colour, 0.8)
    for _ in range(int(12 + height)):
        angle, reach = rng.uniform(0, math.tau), math.sqrt(rng.random()) * height
        rise = 0.27 * reach * math.sin(angle)
        oval(x + 0.4 * reach * math.cos(angle), y - height * 0.66 + rise, 1.2 + height / 24, 0.8 + height / 40)
        paint(mix(colour, INK if rise > 0 else GOLD, rng.uniform(0, 0.35)), None, alpha=0.75)


def grove(x, y, width, count, height, plant=fir, colour=NEEDLES):
    for depth in sorted(rng.uniform(-1, 1) for _ in range(count)):
        plant(x + rng.uniform(-0.5, 0.5) * width * math.sqrt(1 - depth * depth), y + depth * width * 0.1,
              height * rng.uniform(0.7, 1.1), colour)


def willow(x, y, scale=1.0, flip=False):
    with at(x, y, scale, flip=flip):
        blot(10, -105, 95, 75, "#8fae6c", 0.5)
        _limb(spline((0, 3), (-6, -40), (8, -84), (4, -128)), 15, 4)
        for _ in range(44):
            reach, top = rng.uniform(-75, 90), rng.uniform(-172, -126)
            line = spline((5, rng.uniform(-128, -96)), (reach * 0.45, top), (reach * 0.88, top + 34),
                          (reach + 4, rng.uniform(-75, -22)), steps=8)
            brush(line, 0.8, "#4d6b3c", 0.7)
            for leaf_x, leaf_y in line[9:]:
                oval(leaf_x + rng.uniform(-2, 2), leaf_y, 0.9, 2.8)
            paint(rng.choice((LEAVES, "#8aa856")), None, alpha=0.8)


def _blossom(x, y, radius, colour):
    turn = rng.uniform(0, math.tau)
    for petal in np.arange(5) * math.tau / 5 + turn:
        oval(x + radius * math.cos(petal), y + radius * math.sin(petal), radius * 0.75, radius * 0.75)
    paint(mix(colour, "#ffe9df", rng.uniform(0, 0.6)), None, alpha=0.92)
    oval(x, y, radius * 0.4, radius * 0.4)
    paint(GOLD, None)


def plum_branch(x, y, length, degrees, forks=3):
    heading = np.radians(degrees + np.array([rng.uniform(8, 26) * (-1) ** joint for joint in range(4)]))
    joints = np.cumsum([(x, y), *(np.column_stack([np.cos(heading), np.sin(heading)]) * length / 4)], axis=0)
    _limb(spline(*joints, steps=4), length / 26, length / 110, "#3a2820")
    for index, joint in enumerate(joints[1:]):
        if forks > 1:
            plum_branch(*joint, length * rng.uniform(0.3, 0.45), degrees + (-1) ** index * rng.uniform(25, 55),
                        forks - 1)
        if forks < 3 and rng.random() < 0.4:
            _blossom(joint[0] + rng.uniform(-4, 4), joint[1] + rng.uniform(-4, 4), rng.uniform(2, 4), PLUM)


def bamboo(x, y, height, lean, colour):
    with at(x, y, degrees=lean):
        for level in np.arange(0, height, 62):
            girth = 5.5 - 3.5 * level / height
            shape((-girth, -level), (-girth * 0.6, -level - 20, -girth * 0.6, -level - 40, -girth, -level - 60),
                  (girth, -level - 60), (girth * 0.6, -level - 40, girth * 0.6, -level - 20, girth, -level))
            paint(fade(-level - 60, -level, colour, mix(colour, GOLD, 0.3)), None)
            if level > height * 0.3:
                _bamboo_spray(-level, rng.choice((-1, 1)) * rng.uniform(25, 70), colour)


def _bamboo_spray(level, reach, colour):
    twig = spline((0, level), (reach * 0.5, level - 24), (reach, level - 28), steps=4)
    brush(twig, 1.4, colour)
    for joint in twig[4::4]:
        for fan in range(4):
            with at(*joint, rng.uniform(0.7, 1.2), 5 + 30 * fan + rng.uniform(-12, 12), reach < 0):
                shape((2, 0), (10, -5, 24, -3, 42, 1), (24, 3, 10, 5, 2, 0))
                paint(mix(colour, NEEDLES, rng.uniform(0, 0.3)), None, alpha=0.88)


def tuft(x, y, height, colour, alpha=0.6):
    for _ in range(rng.randint(3, 6)):
        root, lean, tall = x + rng.uniform(-3, 3), rng.uniform(-0.7, 0.8) * height, height * rng.uniform(0.5, 1)
        shape((root - 0.8, y), (root, y - tall / 2, root + lean / 2, y - tall * 0.8, root + lean, y - tall),
              (root + lean / 2, y - tall * 0.7, root + 1, y - tall / 2, root + 0.8, y))
    paint(colour, None, alpha=alpha)


def meadow(width, top, bottom, clumps, colour):
    for _ in range(clumps):
        x, y = rng.uniform(0, width), rng.uniform(top, bottom)
        for _ in range(rng.randint(1, 5)):
            tuft(x + rng.gauss(0, 20), y + rng.gauss(0, 5), 7 + 7 * (y - top) / (bottom - top), colour)
