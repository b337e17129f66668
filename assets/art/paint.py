"""The palette and the brushes that all the game's art is drawn with. Lengths are in points, and y runs down."""
import math
from contextlib import contextmanager

import cairo
from PIL import Image

INK, PAPER, SAND, GOLD = "#2a1c16", "#f3e6c8", "#dcc596", "#e0b350"
RED, WINE, JADE, INDIGO = "#b8352b", "#5e1a17", "#3f8a6b", "#2f4f7f"
SKIN, STEEL, WHITE = "#f0cfa0", "#cfd6d6", "#fbf6ea"
UMBER, BRONZE, VIOLET = "#4a342a", "#a8905e", "#6a3f8f"
STAR_COLOURS = {1: "#ffffff", 2: "#26b002", 3: "#00aeff", 4: "#cd45d3", 5: "#ff9501"}

# The game takes every loose picture to have this many pixels to a point.
PIXELS_PER_POINT = 2


class _Brush:
    """Stands for the cairo context of the innermost open canvas."""
    contexts = []

    def __getattr__(self, name):
        return getattr(self.contexts[-1], name)


c = _Brush()


@contextmanager
def canvas(width, height, density=PIXELS_PER_POINT):
    """A transparent surface that `c` draws on while the block runs."""
    surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, round(width * density), round(height * density))
    context = cairo.Context(surface)
    context.scale(density, density)
    context.set_line_join(cairo.LINE_JOIN_ROUND)
    context.set_line_cap(cairo.LINE_CAP_ROUND)
    c.contexts.append(context)
    yield surface
    c.contexts.pop()
    surface.flush()


def to_image(surface):
    """The surface as a PIL image with straight alpha."""
    size = surface.get_width(), surface.get_height()
    return Image.frombuffer("RGBA", size, bytes(surface.get_data()), "raw", "BGRa", surface.get_stride())


@contextmanager
def picture(path, width, height, density=PIXELS_PER_POINT):
    """A canvas that is saved to `path`, a .png or a .jpg."""
    with canvas(width, height, density) as surface:
        yield surface
    path.parent.mkdir(parents=True, exist_ok=True)
    if path.suffix == ".jpg":
        to_image(surface).convert("RGB").save(path, quality=90, subsampling=0)
    else:
        to_image(surface).save(path, compress_level=3)


def rgba(colour, alpha=1.0):
    return (*(int(colour[i:i + 2], 16) / 255 for i in (1, 3, 5)), alpha)


def mix(colour, other, share):
    """`colour`, moved by `share` of the way towards `other`."""
    return "#" + "".join(f"{round(255 * (a + (b - a) * share)):02x}" for a, b in zip(rgba(colour)[:3], rgba(other)))


@contextmanager
def at(x, y, scale=1.0, degrees=0.0, flip=False):
    c.save()
    c.translate(x, y)
    c.scale(-scale if flip else scale, scale)
    c.rotate(math.radians(degrees))
    yield
    c.restore()


@contextmanager
def clipped():
    """Confines the block to the current path."""
    c.save()
    c.clip()
    yield
    c.restore()


def paint(fill, line=INK, width=1.6, alpha=1.0):
    """Fills the current path with a colour or a gradient, outlines it, and ends it."""
    if fill:
        c.set_source(fill) if isinstance(fill, cairo.Pattern) else c.set_source_rgba(*rgba(fill, alpha))
        c.fill_preserve()
    if line:
        c.set_source_rgba(*rgba(line, 1.0 if fill else alpha))
        c.set_line_width(width)
        c.stroke_preserve()
    c.new_path()


def stroke(start, *steps):
    """An open path; a step of two numbers is a line, of six a curve."""
    c.move_to(*start)
    for step in steps:
        (c.line_to if len(step) == 2 else c.curve_to)(*step)


def shape(start, *steps):
    stroke(start, *steps)
    c.close_path()


def oval(x, y, rx, ry):
    c.save()
    c.translate(x, y)
    c.scale(rx, ry)
    c.new_sub_path()
    c.arc(0, 0, 1, 0, math.tau)
    c.restore()


def plaque(x, y, w, h, cut=8):
    """A rectangle with its corners cut off."""
    shape((x + cut, y), (x + w - cut, y), (x + w, y + cut), (x + w, y + h - cut),
          (x + w - cut, y + h), (x + cut, y + h), (x, y + h - cut), (x, y + cut))


def star(x, y, r, points=5, waist=0.47):
    shape(*[(x + math.sin(i * math.pi / points) * (r, r * waist)[i % 2],
             y - math.cos(i * math.pi / points) * (r, r * waist)[i % 2]) for i in range(2 * points)])


def fade(y0, y1, top, bottom, bottom_alpha=1.0, top_alpha=1.0):
    gradient = cairo.LinearGradient(0, y0, 0, y1)
    gradient.add_color_stop_rgba(0, *rgba(top, top_alpha))
    gradient.add_color_stop_rgba(1, *rgba(bottom, bottom_alpha))
    return gradient


def glow(x, y, r, inner, outer=None, inner_alpha=1.0, outer_alpha=0.0):
    gradient = cairo.RadialGradient(x, y, 0, x, y, r)
    gradient.add_color_stop_rgba(0, *rgba(inner, inner_alpha))
    gradient.add_color_stop_rgba(1, *rgba(outer or inner, outer_alpha))
    return gradient


def text(words, x, y, size, colour=INK, outline=None, centred=True):
    c.select_font_face("LXGW WenKai", cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_BOLD)
    c.set_font_size(size)
    c.move_to(x - (c.text_extents(words).x_advance / 2 if centred else 0), y + size * 0.36)
    c.text_path(words)
    if outline:
        c.set_source_rgba(*rgba(outline))
        c.set_line_width(size / 6)
        c.stroke_preserve()
    paint(colour, None)
