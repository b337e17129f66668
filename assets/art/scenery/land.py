"""Mountains, rocks, water and open ground."""
from collections import namedtuple

import numpy as np

from art.paint import WHITE, c, clipped, fade, mix, oval, paint, rgba, shape
from art.scenery.wash import MIST, blot, box, brush, dissolving, mist, ribbon, rng, spline, wobble

Stone = namedtuple("Stone", "crest flank foot ink")
AZURITE = Stone("#24587a", "#4f977f", "#dcc48a", "#1c2f33")
MALACHITE = Stone("#356f5e", "#86ab84", "#e2cf9c", "#263830")
SLATE = Stone("#35423f", "#75847a", "#d9cba6", "#1f2220")
OCHRE = Stone("#96502f", "#cc9058", "#ecd4a0", "#532c1c")
FROST = Stone("#ffffff", "#d5e0e4", "#748da3", "#34465a")


def faded(stone, haze, air=MIST):
    return Stone(*(mix(colour, air, haze) for colour in stone))


def _profile(x, base, width, height, bluntness):
    count = int(np.clip((width + height) / 5, 24, 110))
    t = np.linspace(-1, 1, count)
    rise = (1 - np.abs(t) ** bluntness) ** 1.5
    crags = wobble(count, 5, 4) * np.sqrt(rise)
    sway = rng.uniform(-0.13, 0.13) * rise + 0.035 * wobble(count, 9)
    return np.column_stack([x + (t + sway) * width / 2, base - height * (rise + 0.085 * crags)])


def _creases(edge, height, stone):
    """The long dry strokes that run down a slope from its edge."""
    summit = edge[edge[:, 1].argmin()]
    reach = (edge[-1, 0] - edge[0, 0]) / 2
    for _ in range(int(len(edge) * 0.4)):
        x, y = edge[rng.randrange(2, len(edge) - 2)] + (0, rng.uniform(0, 0.22) * height)
        length = height * rng.uniform(0.12, 0.4)
        drift = (x - summit[0]) / reach * length * min(1.4, reach / height * 1.3)
        line = spline((x, y), (x + drift * 0.3 + rng.uniform(-0.07, 0.07) * length, y + length / 2),
                      (x + drift, y + length), steps=4)
        if rng.random() < 0.3:
            brush(line, reach * rng.uniform(0.06, 0.14), stone.ink, 0.07)
        else:
            brush(line, rng.uniform(0.6, 1.5), stone.ink, rng.uniform(0.15, 0.4))


def _moss(edge, size, stone):
    for _ in range(len(edge) // 14):
        x, y = edge[rng.randrange(len(edge) // 5, len(edge) * 4 // 5)]
        for _ in range(rng.randint(2, 5)):
            oval(x + rng.gauss(0, size * 0.7), y + rng.uniform(0, size * 3), size * rng.uniform(0.6, 1.2), size * 0.6)
            paint(stone.ink, None, alpha=0.65)


def crag(x, base, width, height, stone, bluntness=1.9):
    """One fold of rock: washed, creased, outlined and dotted with moss."""
    edge = _profile(x, base, width, height, bluntness)
    colours = fade(base - height, base, stone.crest, stone.foot)
    colours.add_color_stop_rgba(0.38, *rgba(stone.flank))
    shape(*edge.tolist())
    with clipped():
        c.set_source(colours)
        c.paint()
        blot(x + width * 0.22, base - height * 0.55, width * 0.25, height * 0.55, stone.ink, 0.2)
        _creases(edge, height, stone)
    weight = np.clip(height / 110, 0.9, 2.4)
    brush(edge, weight, stone.ink, 0.75)
    _moss(edge, weight, stone)


def mountain(x, base, width, height, stone, folds=7, bluntness=1.9):
    """A summit with lesser folds heaped before it, its foot lost in mist."""
    c.save()
    c.rectangle(x - width, base - height * 1.3, 2 * width, height * 1.3)
    c.clip()
    with dissolving(base - height * 0.3, base):
        crag(x, base, width * 0.62, height, stone, bluntness)
        for fold in range(folds):
            share = (fold + 1) / folds
            aside = (-1) ** fold * width * (0.07 + 0.24 * share) * rng.uniform(0.45, 1.1)
            crag(x + aside, base, width * rng.uniform(0.34, 0.5), height * (0.86 - 0.56 * share), stone, bluntness)
    c.restore()


def mountains(left, right, base, height, stone, spread=2.0, bluntness=1.9):
    """A range; `spread` is how much wider than tall its mountains are."""
    places = list(np.arange(left, right + 1, height * spread * 0.5))
    rng.shuffle(places)
    for x in places:
        tall = height * rng.uniform(0.55, 1)
        mountain(x + rng.uniform(-0.3, 0.3) * height, base, tall * spread * 1.2, tall, stone, 4, bluntness)


def skyline(left, right, base, height, colour, air=MIST):
    """The farthest peaks, in a single wash with no outline."""
    for x in np.arange(left, right + 1, height * 0.55):
        tall = height * rng.uniform(0.45, 1)
        shape(*_profile(x + rng.uniform(-40, 40), base, tall * rng.uniform(1.5, 2.8), tall, 1.4).tolist())
        paint(fade(base - tall * 0.9, base, mix(air, colour, rng.uniform(0.4, 0.65)), air, 0), None)


def rock(x, base, width, height, stone=SLATE):
    blot(x, base, width * 0.8, height * 0.2, stone.ink, 0.35)
    for aside, share in ((0, 1), (0.27, 0.62), (-0.3, 0.45)):
        crag(x + aside * width, base + 3 * (1 - share), width * share, height * share, stone, 3.2)


def waterfall(x, top, bottom, width):
    with dissolving(bottom - 70, bottom):
        line = spline((x, top), (x + 5, top + 30), (x + 8, (top + bottom) / 2), (x + 9, bottom))
        ribbon(line, np.linspace(width * 0.25, width, len(line)))
        paint(WHITE, None, alpha=0.92)
        for _ in range(9):
            brush(line[rng.randrange(4, 16):] + (rng.uniform(-0.3, 0.3) * width, 0), 0.9, AZURITE.crest, 0.35)
    blot(x + 8, bottom - 14, width * 4, 36, WHITE, 0.9)


def ripples(left, right, top, bottom, colour, count):
    for _ in range(count):
        nearness = rng.random()
        along = np.linspace(0, rng.uniform(30, 70) * (1 + nearness), 20)
        swell = np.sin(along / (4 + 4 * nearness)) * (0.4 + 1.3 * nearness)
        line = np.column_stack([along + rng.uniform(left - 60, right), swell + top + nearness * (bottom - top)])
        brush(line, 0.7 + 0.7 * nearness, rng.choice((colour, colour, WHITE)), 0.45)


def water(width, top, bottom, colour="#7fa8a0"):
    box(0, top, width, bottom - top, fade(top, bottom, colour, colour, 0.85, 0))
    ripples(0, width, top + 20, bottom, mix(colour, AZURITE.ink, 0.45), int(width * (bottom - top) / 2600))


def shore(x, y, width, stone):
    """A low spit of land, lying on the water in layers."""
    for layer in range(3):
        crag(x + rng.uniform(-0.2, 0.2) * width, y + 5 * layer, width * rng.uniform(0.6, 1), 17 - 4 * layer, stone)


def ground(width, top, bottom, far, near, stain):
    """Level land that begins in haze, with broad pale stains and a few dry strokes."""
    box(0, top - 30, width, 30, fade(top - 30, top, far, far, 1, 0))
    box(0, top - 1, width, bottom - top + 1, fade(top, bottom, far, near))
    for _ in range(int(width * (bottom - top) / 26000)):
        x, y, length = rng.uniform(0, width), rng.uniform(top + 30, bottom), rng.uniform(90, 280)
        blot(x, y, length, length * 0.14, rng.choice((stain, stain, MIST)), 0.24)
        if rng.random() < 0.6:
            line = np.column_stack([np.linspace(x - length / 2, x + length / 2, 24), y - 8 + 4 * wobble(24, 3)])
            brush(line, 1.5, mix(stain, SLATE.ink, 0.3), 0.25)


def vale(width, horizon, stone, air=MIST):
    """The usual distance: two ranges, with mist between them."""
    skyline(0, width, horizon - 10, min(270, horizon * 0.72), mix(stone.crest, air, 0.35), air)
    mist(0, width, horizon - 55, 45, air, 0.5)
    mountains(0, width + 60, horizon + 10, min(170, horizon * 0.5), faded(stone, 0.42, air), 2.2)
