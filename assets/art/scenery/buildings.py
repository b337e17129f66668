"""Halls, towers and walls. Each stands with the middle of its foot at the given point."""
import numpy as np

from art.paint import GOLD, INK, JADE, PAPER, RED, UMBER, WINE, at, c, clipped, fade, mix, oval, paint, plaque, shape
from art.paint import rgba, stroke, text
from art.scenery.wash import blot, box, rng

TILES, GLAZE, GILT, THATCH = "#44586a", "#3a7863", "#dba338", "#b9985a"
MASONRY, LAMPLIGHT = "#b3a78c", "#ffd27a"


def roof(y, width, height, colour, ridge=0.56):
    """Swept eaves at level `y`; `ridge` is the share of the width that is left at the top."""
    tip, top, lift = width / 2, width * ridge / 2, y - height * 0.36
    shape((-tip, lift), (-tip * 0.84, y - height * 0.2, -top - 3, y - height * 0.55, -top, y - height),
          (top, y - height), (top + 3, y - height * 0.55, tip * 0.84, y - height * 0.2, tip, lift),
          (tip * 0.92, y, tip * 0.75, y, tip * 0.55, y), (-tip * 0.55, y), (-tip * 0.75, y, -tip * 0.92, y, -tip, lift))
    outline = c.copy_path()
    with clipped():
        box(-tip, y - height, width, height, fade(y - height, y, mix(colour, INK, 0.3), mix(colour, PAPER, 0.2)))
        for share in np.linspace(-1, 1, int(width / 5)):
            stroke((share * top, y - height), (share * top, y - height / 2, share * tip * 0.85, y - 4, share * tip, y))
        paint(None, INK, 0.7, 0.45)
        with at(0, -1.4):
            c.append_path(outline)
        paint(None, GOLD, 1.2)
    c.append_path(outline)
    paint(None, INK, 1.1)
    stroke((-top - 3, y - height - 5), (-top, y - height), (top, y - height), (top + 3, y - height - 5))
    paint(None, mix(colour, INK, 0.55), 2.8)


def lattice(x, y, w, h, step, colour=WINE, width=0.7):
    for across in np.linspace(x, x + w, max(2, round(w / step)) + 1):
        stroke((across, y), (across, y + h))
    for down in np.linspace(y, y + h, max(2, round(h / step)) + 1):
        stroke((x, down), (x + w, down))
    paint(None, colour, width)


def storey(y, width, height, bays, light):
    """Red posts with latticed windows between them, and a doorway in the middle."""
    left, bay = -width / 2, width / bays
    box(left, y - height, width, height, "#8f2d22", INK, 1)
    for index in range(bays):
        x = left + index * bay + 3.5
        if index == bays // 2:
            box(x, y - height * 0.76, bay - 7, height * 0.76, fade(y - height, y, INK, mix(light, UMBER, 0.55)))
        else:
            box(x, y - height * 0.74, bay - 7, height * 0.46, light)
            lattice(x, y - height * 0.74, bay - 7, height * 0.46, 4)
    for x in np.linspace(left, -left, bays + 1):
        box(x - 1.8, y - height, 3.6, height, RED, INK, 0.6)
    box(left - 3, y - height, width + 6, height * 0.17, JADE, GOLD, 0.7)
    box(left, y - height, width, height * 0.45, fade(y - height, y - height * 0.55, INK, INK, 0, 0.5))


def balcony(y, width):
    lattice(-width / 2, y - 8, width, 8, 5, RED, 1.1)
    box(-width / 2 - 1, y - 1, width + 2, 3, WINE, INK, 0.6)


def hall(x, y, scale=1.0, width=120, floors=1, tiles=TILES, light=PAPER, taper=0.8):
    """Each floor is 50 high, and `taper` times as wide as the one below."""
    with at(x, y, scale):
        box(-width / 2 - 9, -5, width + 18, 5, "#d3c7aa", INK, 0.9)
        for floor in range(floors):
            level, span, is_top = -5 - 50 * floor, width * taper ** floor, floor == floors - 1
            storey(level, span, 35, 5 if span > 105 else 3, light)
            if floor:
                balcony(level, span + 14)
            roof(level - 32, span + 48, 28 if is_top else 18, tiles, 0.5 if is_top else span * taper / (span + 48))


def pagoda(x, y, scale=1.0, floors=7, tiles=GLAZE, light=LAMPLIGHT):
    with at(x, y, scale):
        hall(0, 0, 1, 104, floors, tiles, light, 0.91)
        top = -15 - 50 * floors
        shape((-13, top), (-3, top - 12), (0, top - 56), (3, top - 12), (13, top))
        paint(GOLD, INK, 0.9)
        for ring in range(4):
            oval(0, top - 15 - 7 * ring, 8 - 1.5 * ring, 2)
            paint(GOLD, INK, 0.8)


def wall(left, right, y, height, colour=MASONRY):
    """Brickwork under battlements."""
    for x in np.arange(left + 5, right - 12, 17):
        box(x, y - height - 8, 11, 9, mix(colour, PAPER, 0.15), INK, 0.9)
    shape((left - height * 0.12, y), (left, y - height), (right, y - height), (right + height * 0.12, y))
    outline = c.copy_path()
    with clipped():
        c.set_source(fade(y - height, y, mix(colour, INK, 0.22), mix(colour, PAPER, 0.3)))
        c.paint()
        for row, level in enumerate(np.arange(y - height, y, 8)):
            for x in np.arange(left - 30 + row % 2 * 10, right + 20, 20):
                box(x, level, 19, 7, rng.choice((INK, PAPER, PAPER)), alpha=rng.uniform(0.03, 0.2))
        box(left - 9, y - height + 4, right - left + 18, 2, INK, alpha=0.35)
    c.append_path(outline)
    paint(None, INK, 1.1)


def archway(y, width, height):
    for rim, colour in ((4, "#d3c7aa"), (0, WINE)):
        half, top = width / 2 + rim, y - height - rim
        shape((-half, y), (-half, top + half), (-half, top - half / 3, half, top - half / 3, half, top + half),
              (half, y))
        paint(colour, INK, 1)
    stroke((0, y), (0, y - height))
    paint(None, INK, 1)
    for x in np.array((-0.34, -0.16, 0.16, 0.34)) * width:
        for level in np.linspace(0.12, 0.62, 4) * height:
            oval(x, y - level, 1, 1)
    paint(GOLD, None)


def gatehouse(x, y, scale=1.0, floors=2, tiles=TILES):
    with at(x, y, scale):
        hall(0, -76, 1, 116, floors, tiles)
        wall(-87, 87, 0, 74)
        archway(0, 42, 50)


def signboard(words, x, y, size):
    width = size * (len(words) + 1)
    plaque(x - width / 2, y - size * 0.8, width, size * 1.6, size / 5)
    paint(INK, GOLD, size / 10)
    text(words, x, y, size, GOLD)


def cottage(x, y, scale=1.0):
    with at(x, y, scale):
        blot(0, 0, 50, 7, UMBER, 0.4)
        box(-28, -28, 56, 28, PAPER, INK, 1.1)
        box(-17, -19, 13, 19, UMBER)
        lattice(6, -19, 14, 10, 4, UMBER, 1)
        roof(-24, 82, 25, THATCH)


def paving(width, top, bottom, colour, rows=9):
    """Flagstones that run towards a point above the middle of their far edge."""
    depths = np.linspace(0, 1, rows + 1) ** 1.45
    for far, near in zip(depths, depths[1:]):
        for column in range(-width // 160 - 1, width // 160 + 1):
            shape(*[(width / 2 + (column + side) * 80 * (1 + 1.1 * depth), top + depth * (bottom - top))
                    for side, depth in ((0, far), (1, far), (1, near), (0, near))])
            c.set_source_rgba(*rgba(colour, rng.uniform(0, 0.16)))
            c.fill_preserve()
            paint(None, colour, 1.2, 0.26)


def balustrade(left, right, y, colour="#e9e0cb"):
    box(left, y - 20, right - left, 20, mix(colour, UMBER, 0.14), UMBER, 1)
    box(left, y - 32, right - left, 5, colour, UMBER, 1)
    for x in np.arange(left, right + 1, 64):
        plaque(x + 11, y - 16, 42, 11, 3)
        paint(None, UMBER, 0.8, 0.6)
        box(x - 4, y - 38, 8, 38, colour, UMBER, 1)
        oval(x, y - 42, 4.5, 5.5)
        paint(colour, UMBER, 1)
