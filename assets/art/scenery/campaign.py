"""The land as a bird sees it, on which the hub lays its towns. Its middle is kept pale for them."""
import numpy as np

from art.paint import WHITE, clipped, fade, glow, mix, oval, paint, rgba, shape, stroke
from art.scenery import land, plants, props
from art.scenery.backdrops import HEIGHT, WIDTH
from art.scenery.land import AZURITE, FROST, MALACHITE, OCHRE, faded
from art.scenery.sky import cloud, geese
from art.scenery.wash import blot, box, brush, ribbon, rng, spline, wobble

WATER, DEEP, BANK = "#a3c6bd", "#5f979e", "#5c7f78"
COAST = ((1150, 70), (1060, 104), (1000, 150), (1012, 196), (1084, 214), (1046, 268), (1040, 340), (1078, 420),
         (1062, 510), (1010, 600), (930, 668), (820, 700), (730, 740), (690, 790))
# Each river's course from its source, and its width at the mouth.
RIVERS = (
    (((60, 270), (170, 262), (240, 200), (300, 132), (410, 128), (440, 210), (470, 282), (600, 276), (730, 262),
      (860, 212), (1024, 168)), 17),
    (((40, 470), (130, 540), (240, 560), (340, 500), (450, 486), (560, 530), (660, 494), (760, 512), (860, 452),
      (960, 424), (1090, 440)), 22),
    (((400, 368), (490, 392), (560, 440), (660, 494)), 8),
    (((500, 680), (560, 630), (540, 580), (560, 530)), 8),
    (((730, 372), (830, 356), (930, 368), (1056, 330)), 8),
    (((590, 680), (680, 660), (750, 680), (820, 712)), 8),
)
LAKES = ((556, 556, 36, 17), (770, 534, 26, 19), (975, 462, 20, 12))
# From where to where each range runs, how high it is, and of what stone.
RANGES = (
    ((-10, 190), (130, 150), 100, FROST), ((0, 390), (130, 360), 112, FROST), ((0, 500), (50, 470), 90, AZURITE),
    ((200, 90), (470, 80), 62, OCHRE), ((560, 110), (960, 84), 82, AZURITE), ((540, 230), (620, 170), 56, MALACHITE),
    ((230, 380), (400, 338), 60, MALACHITE), ((850, 310), (910, 296), 50, MALACHITE),
    ((630, 410), (720, 440), 42, MALACHITE), ((260, 470), (380, 440), 50, AZURITE),
    ((0, 670), (190, 690), 118, AZURITE), ((270, 660), (440, 620), 66, MALACHITE),
    ((850, 620), (970, 540), 58, MALACHITE), ((180, 790), (600, 780), 96, AZURITE),
)
FORESTS = ((720, 170), (860, 150), (350, 260), (170, 450), (500, 340), (780, 320), (960, 270), (460, 560),
           (660, 600), (760, 620), (880, 510), (985, 385), (810, 410))


def _meandering(course, amount):
    line = spline(*course, steps=16)
    return line + amount * np.column_stack([wobble(len(line), len(course) * 2) for _ in "xy"])


def _lake(x, y, rx, ry):
    turn = np.linspace(0, 2 * np.pi, 60)
    reach = 1 + 0.35 * wobble(len(turn), 8) * np.sin(turn / 2)
    return np.column_stack([x + rx * reach * np.cos(turn), y + ry * reach * np.sin(turn)])


def _provinces():
    box(0, 0, WIDTH, HEIGHT, fade(0, HEIGHT, "#f0dfb4", "#e4e0b4"))
    blot(190, 130, 400, 190, "#dfb46c", 0.6)
    for x, y in FORESTS:
        blot(x, y, 150, 80, "#aec490", 0.42)
    for _ in range(26):
        x, y = rng.uniform(130, 400), rng.uniform(95, 230)
        brush(spline((x - 22, y), (x - 4, y - 7), (x + 8, y - 3), (x + 24, y)), 1.3, OCHRE.crest, 0.35)
    plants.meadow(WIDTH, 220, HEIGHT, 70, "#a9b27c")


def _rivers():
    courses = [(_meandering(course, 8), mouth) for course, mouth in RIVERS]
    lakes = [_lake(*lake) for lake in LAKES]
    for rim, colour in ((2.2, BANK), (0, WATER)):
        for line, mouth in courses:
            ribbon(line, np.linspace(1, mouth ** 2, len(line)) ** 0.5 + rim)
            paint(colour, None)
        for outline in lakes:
            shape(*outline)
            paint(colour, colour, rim)
    for line, mouth in courses[:2]:
        for start in range(40, len(line) - 10, 9):
            brush(line[start:start + 7] + (0, rng.uniform(-0.2, 0.2) * mouth), 1.1, WHITE, 0.7)


def _sea(coast):
    shape(*coast, (WIDTH + 20, HEIGHT + 20))
    with clipped():
        box(0, 0, WIDTH, HEIGHT, DEEP)
        for row, y in enumerate(range(60, HEIGHT + 30, 11)):
            for x in range(660 + row % 2 * 20, WIDTH + 40, 40):
                for radius in (22, 15, 8):
                    oval(x, y, radius, radius * 0.75)
                    paint(DEEP, mix(DEEP, WHITE, 0.4), 0.9)
        for reach in range(110, 0, -10):
            stroke(*coast)
            paint(None, WATER, reach, 0.22)
    for x, y, size in ((1085, 640, 60), (1050, 655, 36), (905, 745, 40)):
        blot(x, y - 2, size * 1.3, size * 0.3, WATER)
        land.mountain(x, y + 6, size * 1.8, size, MALACHITE, 3)
    props.junk(1104, 330, 0.34, flip=True)
    props.junk(985, 690, 0.42)


def _ranges():
    peaks = []
    for start, end, height, stone in RANGES:
        for x, y in np.linspace(start, end, 2 + int(np.hypot(*np.subtract(end, start)) / height * 1.5)):
            peaks.append((y + rng.uniform(-12, 12), x, height * rng.uniform(0.7, 1.1), stone))
    for y, x, height, stone in sorted(peaks):
        centrality = 1 - max(abs(x / WIDTH - 0.5), abs(y / HEIGHT - 0.5)) * 2
        land.mountain(x, y, height * 1.9, height, faded(stone, np.clip(0.1 + centrality, 0.1, 0.42)), 4, 1.5)


def chart():
    _provinces()
    coast = _meandering(COAST, 8)
    for reach in (40, 26, 14):
        brush(coast, reach, "#dcc088", 0.25)
    brush(coast, 5, BANK)
    _rivers()
    _sea(coast)
    _ranges()
    for index, (x, y) in enumerate(FORESTS):
        colour = "#d69a78" if index % 5 == 3 and y > HEIGHT / 2 else "#7ba07c"
        plants.grove(x, y, 86, 18, 17, plants.tree if y > HEIGHT / 2 else plants.fir, colour)
    for x, y, scale, flip in ((70, 250, 0.75, False), (110, 700, 1.1, False), (1040, 84, 0.9, True),
                              (520, 74, 0.7, False), (640, 730, 0.85, True), (40, 560, 0.6, True)):
        cloud(x, y, scale, flip)
    geese(740, 128, 5)
    aged_edges = glow(WIDTH / 2, HEIGHT / 2, WIDTH * 0.65, props.TIMBER, inner_alpha=0, outer_alpha=0.36)
    aged_edges.add_color_stop_rgba(0.6, *rgba(props.TIMBER, 0))
    box(0, 0, WIDTH, HEIGHT, aged_edges)
