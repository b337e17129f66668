"""Portraits, small faces and full figures of the generals, the summoned leaders and the people of the town."""
from functools import partial

from art.paint import GOLD, INK, STAR_COLOURS, WHITE, at, c, clipped, glow, mix, oval, paint, picture, plaque, shape

from .engines import ENGINES
from .figure import bust, full_figure
from .looks import general_ids, load_looks
from .ornaments import cloud
from .pen import dab, dark, light, sides

PORTRAIT, FACE, FIGURE, GUIDE = (160, 160), (72, 72), (280, 360), (200, 260)
MILITIA_CAPTAIN = {"caidao": 1901}
HOSTS = ("host_tavern", "host_school", "host_shop")
ENGINE_STAR, TOP_STAR = 1, 5


def _backdrop(size, star):
    """A sunburst in the colour of the rank."""
    colour = mix(STAR_COLOURS[star], "#8f8878", 0.5 if star == 1 else 0.14)
    with at(size / 2, size / 2, size / 160):
        c.rectangle(-80, -80, 160, 160)
        paint(glow(0, -6, 108, light(colour, 0.95), dark(colour, 0.08), 1, 1), None)
        for turn in range(0, 360, 20):
            with at(0, 0, degrees=turn):
                shape((0, 0), (-10, -120), (10, -120))
                paint(WHITE, None, alpha=0.04 * star)
        for x, y, scale in ((-66, -58, 1.3), (62, -66, 1.0), (68, 14, 1.2), (-70, 22, 1.0)):
            cloud(x, y, scale, light(colour, 0.75), colour, 0.7)


def _portrait(path, star, subject):
    with picture(path, *PORTRAIT):
        _backdrop(PORTRAIT[0], star)
        with at(80, 92):
            subject()


def _small_face(path, star, subject):
    size = FACE[0]
    frame = partial(plaque, 2, 2, size - 4, size - 4, 7)
    with picture(path, *FACE):
        frame()
        with clipped():
            _backdrop(size, star)
            with at(size / 2, 40, 0.5):
                subject()
        for colour, width in ((INK, 4), (STAR_COLOURS[star], 2)):
            frame()
            paint(None, colour, width)


def _figure(path, subject, scale=0.98):
    with picture(path, *FIGURE), at(FIGURE[0] / 2, FIGURE[1] - 11):
        with at(0, -1):
            c.scale(1, 0.11)
            oval(0, 0, 100, 100)
            paint(glow(0, 0, 100, INK, inner_alpha=0.5), None)
        with at(0, 0, scale):
            subject()


def _in_glory(look):
    """The greatest stand before a golden sun, among clouds."""
    if look.star == TOP_STAR:
        oval(0, -204, 118, 118)
        paint(glow(0, -204, 118, light(GOLD, 0.9), GOLD, 0.95, 0.6), GOLD, 2)
        oval(0, -204, 124, 124)
        paint(None, GOLD, 1)
        for turn in range(0, 360, 10):
            with at(0, -204, degrees=turn):
                dab("M0 -70 L0 -116", 4, WHITE, 0.5)
    if look.star >= TOP_STAR - 1:
        for _ in sides():
            if look.star == TOP_STAR:
                cloud(108, -30, 1.3, WHITE, dark(GOLD, 0.2))
            cloud(98, -9, 1.7, WHITE, dark(GOLD, 0.2))
    full_figure(look)


def _card_set(out, key, model, star, close_up, whole):
    _portrait(out / f"portrait_{key}.png", star, close_up)
    _small_face(out / f"face_{key}.png", star, close_up)
    _figure(out / f"{model}.png", whole)


def _engine_close_up(engine):
    with at(0, 0, engine.zoom), at(-engine.focus[0], -engine.focus[1]):
        engine.draw()


def build(out):
    looks = load_looks()
    for key, model in (general_ids() | MILITIA_CAPTAIN).items():
        look = looks[key]
        _card_set(out, key, model, look.star, partial(bust, look), partial(_in_glory, look))
    for key, engine in ENGINES.items():
        _card_set(out, key, engine.id, ENGINE_STAR, partial(_engine_close_up, engine), engine.draw)
    for key in HOSTS:
        _figure(out / f"{key}.png", partial(full_figure, looks[key]), 1.12)
    _small_face(out / "face_role.png", looks["role"].star, partial(bust, looks["role"]))
    with picture(out / "guide.png", *GUIDE), at(GUIDE[0] / 2 - 6, 352, 1.18):
        full_figure(looks["guide"])
