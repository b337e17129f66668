"""Paints the seven battlefields. All that stands upright is beyond the horizon; the troops' ground holds flat marks."""
import numpy as np

from art.paint import GOLD, INDIGO, RED, UMBER, WHITE, at, c, clipped, fade, mix, oval, paint, shape, stroke, text
from art.scenery import buildings, land, plants, props
from art.scenery.buildings import GILT, GLAZE, LAMPLIGHT
from art.scenery.land import AZURITE, FROST, MALACHITE, OCHRE, SLATE, faded, mountain
from art.scenery.sky import cloud, crane, geese, moon, sky, sun
from art.scenery.wash import MIST, blot, box, brush, hazy, mist, ribbon, rng, spline, wobble

WIDTH, HEIGHT = 2560, 1152
HORIZON = 280
MIDDLE = WIDTH / 2
FIELD_CENTRE = MIDDLE, 680


def _spots(count):
    return [(rng.uniform(0, WIDTH), rng.uniform(HORIZON + 40, HEIGHT)) for _ in range(count)]


def _pebbles(count, colour):
    for x, y in _spots(count):
        for _ in range(rng.randint(1, 4)):
            size = rng.uniform(2.5, 7)
            oval(x + rng.gauss(0, 13), y + rng.gauss(0, 4), size, size * 0.45)
            paint(colour, mix(colour, UMBER, 0.2), 0.9, 0.7)


def _drifts(count, colour):
    """Ripples that the wind has left in sand or snow."""
    for x, y in _spots(count):
        along = np.linspace(0, rng.uniform(120, 320), 30)
        crest = np.column_stack([x + along - 100, y + 9 * wobble(30, 3, 1)])
        brush(crest + (0, 6), 13, colour, 0.13)
        for row in range(3):
            brush(crest[row * 4:30 - row * 3] + (0, row * 8), 1.7, colour, 0.45 - 0.12 * row)


def _trail(colour, width):
    """A worn way across the field, with cart ruts."""
    line = spline(*[(x, FIELD_CENTRE[1] + rng.uniform(-70, 70)) for x in range(-320, WIDTH + 640, 480)], steps=24)
    for share in (1, 0.8, 0.6):
        ribbon(line, width * share * (1 + 0.2 * wobble(len(line), 20)))
        paint(colour, None, alpha=0.2)
    for start in range(0, len(line) - 14, 11):
        for side in (-22, 22):
            brush(line[start:start + rng.randint(6, 13)] + (0, side), 2.4, UMBER, 0.12)


def _inlay(glyph, colour):
    """A great ring set in the floor where the armies meet."""
    with at(*FIELD_CENTRE):
        c.scale(1, 0.5)
        for radius, width in ((520, 16), (488, 4), (370, 4)):
            oval(0, 0, radius, radius)
            paint(None, colour, width, 0.35)
        for turn in range(0, 360, 15):
            with at(0, 0, degrees=turn):
                stroke((-40, 460), (-40, 400), (40, 400), (40, 460), (-14, 460), (-14, 428), (14, 428))
                paint(None, colour, 6, 0.25)
        c.push_group()
        text(glyph, 0, 0, 500, colour)
        c.pop_group_to_source()
        c.paint_with_alpha(0.2)


def _foothills(places, stone):
    for x, width, height in places:
        mountain(x, HORIZON + 22, width, height, stone)


def plain():
    sky(WIDTH, HORIZON * 1.6)
    sun(1640, 80, 44, "#de6a48")
    land.vale(WIDTH, HORIZON - 12, MALACHITE)
    land.ground(WIDTH, HORIZON, HEIGHT, "#eee5bc", "#d9d29a", "#a9b878")
    _foothills(((130, 560, 230), (880, 420, 140), (2380, 600, 240)), faded(MALACHITE, 0.15))
    for x in (380, 700, 1130, 1500, 1900, 2150):
        plants.grove(x, HORIZON, 150, 6, 52, plants.tree, rng.choice(("#7ba06c", "#7ba06c", "#e39a90")))
    for x in (1240, 1310, 1385, 2020):
        buildings.cottage(x, HORIZON + rng.uniform(0, 8), 0.7)
    geese(1080, 70)
    _trail("#f6ead0", 230)
    plants.meadow(WIDTH, HORIZON + 20, HEIGHT, 230, "#8fa060")
    for x, y in _spots(46):
        for _ in range(7):
            oval(x + rng.gauss(0, 18), y + rng.gauss(0, 6), 2.2, 1.8)
        paint(rng.choice((WHITE, "#e39a90", GOLD)), None, alpha=0.8)


def river():
    sky(WIDTH, HORIZON * 1.6, "#eec9a0")
    sun(1050, 74, 40)
    land.vale(WIDTH, 180, AZURITE)
    land.water(WIDTH, 140, HORIZON + 40, "#6fa5a8")
    for x, width, height, stone in ((160, 520, 205, AZURITE), (1900, 420, 170, OCHRE), (2400, 560, 215, OCHRE)):
        mountain(x, 225, width, height, faded(stone, 0.12))
    for x, y, scale in ((880, 205, 0.5), (1560, 208, 0.5), (620, 235, 0.8), (1180, 232, 0.75), (1400, 250, 0.95),
                        (2120, 250, 0.8)):
        props.junk(x, y, scale, x > MIDDLE)
    bank = np.column_stack([np.linspace(-10, WIDTH + 10, 260), HORIZON + 4 + 9 * wobble(260, 11)])
    brush(bank - (0, 4), 9, WHITE, 0.7)
    shape(*bank, (WIDTH, HEIGHT), (0, HEIGHT))
    with clipped():
        land.ground(WIDTH, HORIZON - 20, HEIGHT, "#f0e6c6", "#dbd2a8", "#a8bca0")
    brush(bank, 2.2, MALACHITE.ink, 0.5)
    for x, y in bank[::13]:
        for _ in range(rng.randint(0, 4)):
            plants.tuft(x + rng.gauss(0, 22), y + 5, 30, "#6f8450", 0.8)
    for x in (400, 1730, 2330):
        plants.willow(x, HORIZON + 14, 0.8, x > MIDDLE)
    crane(1300, 80, 0.7)
    for x, y in _spots(16):
        blot(x, y, 130, 20, "#a3c6bd", 0.5)
        land.ripples(x, x, y - 7, y + 7, "#7fa8a0", 3)
    _pebbles(120, "#cbc6a8")
    plants.meadow(WIDTH, HORIZON + 20, HEIGHT, 80, "#8fa070")


def mountain_pass():
    sky(WIDTH, HORIZON * 1.6, "#d9cba8")
    land.vale(WIDTH, HORIZON - 20, SLATE)
    land.ground(WIDTH, HORIZON, HEIGHT, "#eaddbc", "#d6c298", "#a89474")
    _foothills(((700, 520, 250), (1860, 520, 255)), faded(SLATE, 0.3))
    with hazy(0.12):
        for x in range(800, 1800, 96):
            props.pennant(x, HORIZON - 56, 0.62)
        buildings.wall(720, 1840, HORIZON + 4, 58)
        for x in (900, 1660):
            buildings.gatehouse(x, HORIZON + 6, 0.85, 1)
        buildings.gatehouse(MIDDLE, HORIZON + 10, 1.25)
    for x, height in ((90, 290), (400, 240), (660, 150), (1900, 150), (2180, 250), (2480, 290)):
        mountain(x, HORIZON + 30, 480, height, faded(SLATE, 0.1), 8, 2.6)
        plants.grove(x + 70, HORIZON + 2, 130, 5, 44, plants.tree, "#c8603f")
    for x in (270, 725, 1835, 2320):
        plants.pine(x, HORIZON + 8, 0.72, x > MIDDLE)
    _trail("#f4e9d0", 280)
    _pebbles(170, "#c4b594")
    plants.meadow(WIDTH, HORIZON + 20, HEIGHT, 80, "#a08f62")


def _dunes(base, height, haze):
    box(0, base - 1, WIDTH, height, "#f4e0b0")
    for x in np.arange(-100, WIDTH + 200, height * 4.5) + rng.uniform(0, 200):
        top, reach = base - height * rng.uniform(0.6, 1), height * 4.4
        lee = (x + reach * 0.3, top + height * 0.3, x + reach * 0.5, base - 10, x + reach, base)
        shape((x - reach, base), (x - reach * 0.5, base - 14, x - reach * 0.25, top, x, top), lee)
        paint(fade(top, base, mix("#e2ac62", MIST, haze), "#f4e0b0"), None)
        shape((x, top), lee, (x - 30, base), (x + 90, base - height * 0.3, x - 40, top + height * 0.3, x, top))
        paint(fade(top, base, mix("#b5703c", MIST, haze), "#e2ac62", 0), None)


def desert():
    sky(WIDTH, HORIZON * 1.6, "#eab070")
    sun(1420, 112, 72)
    land.skyline(0, WIDTH, 235, 130, OCHRE.crest)
    for x, height in ((220, 220), (520, 150), (2050, 170), (2380, 225)):
        mountain(x, 265, 460, height, faded(OCHRE, 0.15), 6, 5)
    _dunes(255, 75, 0.35)
    with hazy(0.2):
        buildings.wall(940, 1130, 266, 40, "#d2a468")
        buildings.wall(1010, 1061, 266, 92, "#d2a468")
        props.pennant(1035, 168, 0.6)
    for puff in range(14):
        blot(1020 - puff ** 1.6, 160 - puff * 10, 7 + puff * 1.8, 15, UMBER, 0.2)
    _dunes(HORIZON + 8, 56, 0.1)
    land.ground(WIDTH, HORIZON + 6, HEIGHT, "#f4e0b0", "#e8c88a", "#d6a45e")
    for x in (700, 1700, 1790):
        props.tent(x, HORIZON + 6, 0.62, INDIGO)
    geese(1620, 70)
    _drifts(100, "#c08c48")
    _pebbles(36, "#d6b47c")


def snow():
    air = "#edf0ec"
    sky(WIDTH, HORIZON * 1.6, "#93a6b8", air)
    sun(1500, 80, 36, "#e58a70", "#f3cdb4")
    land.vale(WIDTH, HORIZON - 10, FROST, air)
    land.ground(WIDTH, HORIZON, HEIGHT, air, "#dde5e8", "#a9bfd0")
    _foothills(((180, 620, 265), (860, 500, 200), (1850, 520, 215), (2420, 600, 260)), FROST)
    for x in (60, 520, 1080, 1560, 2140):
        plants.grove(x, HORIZON - 4, 200, 11, 50, colour="#55757a")
    buildings.hall(MIDDLE, HORIZON + 4, 0.85, 110, 2, "#f4f8fa", LAMPLIGHT)
    for x in (380, 1160, 1690, 2290):
        plants.pine(x, HORIZON + 10, 0.72, x > MIDDLE, snow=True)
    for degrees in (-115, -70):
        plants.plum_branch(1420, HORIZON + 8, 95, degrees)
    _drifts(70, "#96b0c6")
    plants.meadow(WIDTH, HORIZON + 20, HEIGHT, 40, "#9aa29a")
    for _ in range(700):
        size = rng.uniform(1, 2.6)
        oval(rng.uniform(0, WIDTH), rng.triangular(0, HORIZON + 120, 0), size, size)
        paint("#ffffff", None, alpha=0.85)


def arena():
    sky(WIDTH, HORIZON * 1.6, "#e8b57a")
    land.vale(WIDTH, HORIZON - 50, OCHRE)
    land.ground(WIDTH, HORIZON, HEIGHT, "#f0e0ba", "#e2c896", "#cfae74")
    buildings.paving(WIDTH, HORIZON, HEIGHT, "#b08e5c", 13)
    with hazy(0.14):
        for x in range(40, WIDTH, 80):
            props.pennant(x, HORIZON - 62, 0.66, INDIGO if x < MIDDLE else RED, x < MIDDLE)
        buildings.wall(-20, WIDTH + 20, HORIZON, 62)
        for x in (420, WIDTH - 420):
            buildings.gatehouse(x, HORIZON + 3, 1.05)
    buildings.hall(MIDDLE, HORIZON + 8, 1.8, 180, 2, GILT)
    buildings.signboard("演武场", MIDDLE, HORIZON - 66, 19)
    for side, colour, glyph in ((-1, INDIGO, "龙"), (1, RED, "虎")):
        props.banner(MIDDLE + side * 250, HORIZON + 10, 1.25, colour, glyph, side < 0)
        for reach, prop in ((390, props.war_drum), (560, props.weapon_rack), (690, props.brazier),
                            (1040, props.weapon_rack), (1180, props.war_drum)):
            prop(MIDDLE + side * reach, HORIZON + 10, 0.85)
    _inlay("武", RED)


def tower():
    air = "#ecdcc8"
    sky(WIDTH, HORIZON * 1.7, "#4f5e8c", air)
    moon(1620, 72, 44)
    land.skyline(0, WIDTH, HORIZON, 155, "#4b5c90", air)
    for x, height in ((140, 250), (620, 190), (900, 140), (1900, 180), (2400, 255)):
        mountain(x, HORIZON + 10, height * 1.4, height, faded(AZURITE, 0.25, air), 6, 2.6)
    for x in (380, 2150):
        buildings.pagoda(x, HORIZON - 6, 0.6, 6)
    mist(0, WIDTH, HORIZON - 10, 34, air)
    for index, x in enumerate(range(60, WIDTH, 230)):
        cloud(x, rng.uniform(205, 250), rng.uniform(0.7, 1.1), index % 2, "#9a8aa0", "#e2cfc4")
    box(0, HORIZON, WIDTH, HEIGHT - HORIZON, fade(HORIZON, HEIGHT, "#ebe4d6", "#d2cdc8"))
    buildings.paving(WIDTH, HORIZON, HEIGHT, "#8e8ea4", 13)
    buildings.balustrade(0, WIDTH, HORIZON + 2)
    buildings.hall(MIDDLE, HORIZON + 8, 1.4, 160, 3, GLAZE, LAMPLIGHT)
    for reach in (-1024, -640, -224, 224, 640, 1024):
        props.brazier(MIDDLE + reach, HORIZON + 12, 0.95)
    crane(900, 80, 0.75)
    _inlay("天", INDIGO)
