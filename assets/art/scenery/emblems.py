"""The logo, and the markers that stand on the campaign map."""
import cairo
import numpy as np

from art.paint import GOLD, INDIGO, INK, PAPER, RED, WHITE, WINE, at, c, fade, oval, paint, plaque, rgba, shape, star
from art.paint import text
from art.scenery import buildings, land, plants, props
from art.scenery.buildings import GILT, GLAZE, LAMPLIGHT
from art.scenery.sky import cloud
from art.scenery.wash import blot, box, brush, rng, spline

LOGO_SIZE = 460, 190
MARKER_SPAN = 180  # markers are drawn this wide about the middle of their foot, and then scaled to fit


def _dry_sweep():
    """One broad stroke of vermilion, frayed where the bristles part."""
    spine = spline((8, 104), (110, 90), (300, 88), (454, 76), steps=30)
    for offset in np.linspace(-44, 44, 130):
        fray = abs(offset) / 44
        start, end = (int(rng.uniform(0, 7 + 14 * fray ** 2)) for _ in range(2))
        brush(spine[start:len(spine) - end] + (0, offset), rng.uniform(1.5, 4), rng.choice((RED, RED, "#9c2820")), 0.85)


def _lettering():
    """The title's outline, each character with a size and a tilt of its own."""
    c.select_font_face("LXGW WenKai", cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_BOLD)
    for glyph, x, y, size in (("皮", 70, 80, 118), ("影", 176, 88, 106), ("三", 273, 82, 94), ("国", 367, 84, 116)):
        with at(x, y, degrees=-4):
            c.set_font_size(size)
            c.move_to(-size / 2, size * 0.36)
            c.text_path(glyph)
    outline = c.copy_path()
    c.new_path()
    return outline


def _seal(x, y):
    with at(x, y, degrees=3):
        plaque(-16, -29, 32, 58, 4)
        paint(RED, PAPER, 2)
        for glyph, level in (("演", -12), ("义", 13)):
            text(glyph, 0, level, 24, WHITE)


def logo():
    _dry_sweep()
    cloud(92, 152, 0.56, flip=True)
    cloud(340, 152, 0.5)
    letters, gilding = _lettering(), fade(36, 136, "#fffbe6", "#e5a232")
    gilding.add_color_stop_rgba(0.5, *rgba("#f8dc8a"))
    for drop, weight, colour in ((4, 11, fade(0, 1, INK, INK)), (0, 10, fade(30, 140, WINE, INK)), (0, 0.9, gilding)):
        with at(0, drop):
            c.append_path(letters)
        c.set_source(colour)
        c.set_line_width(weight)
        c.stroke_preserve()
        c.fill()
    _seal(434, 142)
    plaque(142, 154, 156, 28, 9)
    paint(INK, GOLD, 1.6)
    for index, letter in enumerate("KESTAL"):
        text(letter, 167 + 21 * index, 168, 19, GOLD)


def marker(draw, width, height):
    """Draws a place, rimmed with ink and then with paper so that it stands out from the map."""
    c.push_group()
    with at(width / 2, height - 10, (width - 5) / MARKER_SPAN):
        draw()
    place = c.pop_group()
    for reach, colour in ((2, WHITE), (0.8, INK)):
        for angle in np.linspace(0, 2 * np.pi, 12, endpoint=False):
            with at(reach * np.cos(angle), reach * np.sin(angle)):
                c.set_source_rgba(*rgba(colour))
                c.mask(place)
    c.set_source(place)
    c.paint()


def _plot(far="#7fa66c", near="#b9c684"):
    oval(0, -2, 88, 22)
    paint(fade(-24, 20, far, near), None)


def _shrub(x, y, radius, colour):
    for dx, dy in ((0, -0.7), (-0.6, 0), (0.6, 0)):
        oval(x + dx * radius, y + dy * radius, radius * 0.8, radius * 0.75)
        paint(fade(y - radius * 1.5, y + radius, colour, plants.NEEDLES), INK, 1)


def village():
    _plot()
    _shrub(-42, -62, 26, "#8fbf6c")
    buildings.cottage(30, -24, 1.3)
    buildings.cottage(-30, 8, 1.35)
    props.palisade(34, 76, 8, 22)


def fort():
    _plot("#b9985a", "#dcc596")
    props.watchtower(-36, -2, 0.78)
    buildings.cottage(28, -26, 1.1)
    props.pennant(42, -56, 0.8)
    props.palisade(-74, 78, 10, 44)
    buildings.archway(12, 30, 36)


def pass_gate():
    _plot("#b9985a", "#dcc596")
    for side, height in ((-1, 122), (1, 104)):
        land.crag(side * 50, 2, 78, height, land.AZURITE, 2.6)
    buildings.gatehouse(0, 12, 0.72, 1)


def walled_city():
    _plot()
    buildings.hall(0, -26, 0.88, 86, 2)
    for side in (-1, 1):
        props.pennant(side * 60, -30, 0.62, flip=side < 0)
    buildings.wall(-75, 76, 10, 42)
    buildings.archway(10, 28, 30)


def palace():
    _plot("#c9bb98", "#efe6cf")
    buildings.hall(0, -10, 1.02, 120, 2, GILT, LAMPLIGHT, 0.76)
    for half, level in ((72, -10), (80, 0)):
        box(-half, level, 2 * half, 10, WHITE, INK, 1.2)
    shape((-13, -12), (13, -12), (20, 16), (-20, 16))
    paint(RED, GOLD, 2)


def river_port():
    _plot("#4f8f9e", "#8fc4c4")
    for x in (-66, -44, -22, 0):
        box(x - 2, -14, 5, 22, props.TIMBER, INK, 1)
    buildings.hall(-36, -12, 0.9, 60, 2, GLAZE)
    props.junk(36, 8, 0.92, canvas="#d9523f")


def camp():
    _plot("#b9985a", "#dcc596")
    props.tent(0, 6, 1.25, INDIGO)
    props.pennant(-62, 0, 1.3)


def cave():
    _plot()
    land.crag(-26, 4, 124, 98, land.AZURITE, 2.4)
    land.crag(12, 8, 150, 122, land.AZURITE, 2.4)
    shape((-26, 10), (-34, -76, 46, -76, 40, 10))
    paint(INK, GOLD, 2)
    blot(7, -12, 34, 42, LAMPLIGHT)
    plaque(-13, -18, 40, 28, 5)
    paint(RED, GOLD, 3.5)
    box(-13, -8, 40, 3, GOLD)
    for x, y, radius in ((7, -34, 13), (58, -78, 15), (-54, -92, 11)):
        star(x, y, radius, 4, 0.3)
        paint(LAMPLIGHT, None)
