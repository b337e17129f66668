"""How a motif becomes a picture: bare, on an item's plaque, or on a skill's round button."""
from contextlib import contextmanager

from art.icons.brush import GILT, MOTIF_SIZE, contoured, dark, flat, halo, ink, inside, pale, rays, solid
from art.paint import GOLD, INK, at, clipped, glow, paint, picture, plaque

ITEM_SIZE, SKILL_SIZE = 72, 80
QUALITY_GROUNDS = {1: "#9d9585", 2: "#3f9a45", 3: "#2b86cc", 4: "#a043b8", 5: "#ee8a1c"}
RADIANT_QUALITY = 4


@contextmanager
def stage(out, name, width, height=None):
    """A picture with the origin in its middle, scaled so that a motif fills its shorter side."""
    height = height or width
    with picture(out / f"{name}.png", width, height), at(width / 2, height / 2, min(width, height) / MOTIF_SIZE):
        yield


def draw(subject, scale):
    """A subject is a motif, or a tuple of a motif and its arguments."""
    motif, *details = subject if isinstance(subject, tuple) else (subject,)
    with at(0, 0, scale), contoured():
        motif(*details)


def bare(out, name, subject, *size):
    with stage(out, name, *size):
        draw(subject, 0.93)


def on_plaque(out, name, subject, quality):
    ground = QUALITY_GROUNDS[quality]
    with stage(out, name, ITEM_SIZE):
        plaque(-47, -47, 94, 94, 11)
        with clipped():
            flat("R-50 -50 100 100", glow(-4, -8, 68, pale(ground, 0.55), dark(ground, 0.25), outer_alpha=1))
            if quality >= RADIANT_QUALITY:
                rays(70, pale(ground, 0.9), 0.6)
            draw(subject, 0.82)
        for colour, width in ((INK, 6), (GOLD, 2.8)):
            plaque(-46.5, -46.5, 93, 93, 11)
            paint(None, colour, width)


@contextmanager
def disc(colour):
    """A gold-rimmed round ground, to which the block is confined."""
    with inside("O0 0 45 45"):
        flat("O0 0 45 45", glow(0, -10, 64, pale(colour, 0.1), dark(colour, 0.4), outer_alpha=1))
        yield
    solid("O0 0 48.5 48.5 O0 0 42.5 42.5", GILT, 0)
    ink("O0 0 48.5 48.5 O0 0 42.5 42.5", INK, 1.8)


def on_button(out, name, subject, colour):
    with stage(out, name, SKILL_SIZE), disc(colour):
        rays(56, pale(colour, 0.7), 0.5)
        halo(40, pale(colour, 0.6), 0.5)
        draw(subject, 0.77)
