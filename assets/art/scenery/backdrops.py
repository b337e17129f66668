"""The landscapes behind the game's screens. Panels cover their middles, so the interest lies towards the edges."""
from art.paint import GOLD, INDIGO, INK, JADE, PAPER, RED, WINE, at, c, clipped, fade, mix, oval, paint, plaque
from art.paint import shape, text
from art.scenery import buildings, land, plants, props
from art.scenery.buildings import GILT, GLAZE, LAMPLIGHT, THATCH
from art.scenery.land import AZURITE, MALACHITE, OCHRE, faded, mountain
from art.scenery.sky import cloud, crane, geese, moon, sky, sun
from art.scenery.wash import blot, box, hazy, mist, rng

WIDTH, HEIGHT = 1136, 768


def lake():
    sky(WIDTH, HEIGHT)
    sun(850, 190, 42, "#e2795a", "#f0b083")
    land.vale(WIDTH, 450, MALACHITE)
    land.water(WIDTH, 440, HEIGHT, "#aec2ac")
    mountain(70, 580, 480, 400, faded(MALACHITE, 0.2))
    mountain(1100, 570, 420, 310, faded(MALACHITE, 0.2))
    for x, y in ((150, 590), (1010, 585)):
        land.shore(x, y, 330, faded(MALACHITE, 0.25))
        plants.grove(x, y - 6, 130, 6, 40, plants.tree, "#6f967a")
    props.skiff(760, 600, 0.9)
    geese(420, 170)
    plants.pine(40, 700, 1.15)
    land.rock(40, 780, 300, 110)


def title():
    sky(WIDTH, HEIGHT, "#e9bd80")
    sun(868, 210, 88)
    land.skyline(0, WIDTH, 470, 230, "#6d8f9c")
    land.mountains(330, 800, 510, 130, faded(AZURITE, 0.55), 2.4)
    land.water(WIDTH, 480, HEIGHT, "#6fa09c")
    blot(820, 560, 150, 50, "#ec8f5e", 0.25)
    mountain(1090, 520, 440, 390, faded(AZURITE, 0.22), 8)
    mountain(275, 540, 330, 330, faded(AZURITE, 0.3))
    mountain(95, 610, 480, 560, AZURITE, 11)
    land.waterfall(158, 320, 570, 24)
    cloud(250, 372, 0.8)
    cloud(900, 280, 0.85, flip=True)
    _river_city()
    land.shore(170, 605, 380, MALACHITE)
    plants.grove(230, 600, 150, 7, 44, plants.tree, "#c8603f")
    props.junk(372, 560, 0.55)
    props.junk(700, 525, 0.3, flip=True)
    props.junk(290, 700, 0.95)
    props.skiff(830, 680)
    plants.pine(36, 660, 1.3)
    land.rock(20, 790, 360, 170)
    land.rock(1100, 790, 330, 105)
    for x, y, scale, lift in ((1010, 128, 0.85, 0), (915, 160, 0.65, -28), (780, 112, 0.5, 12)):
        crane(x, y, scale, lift, flip=True)


def _river_city():
    with hazy(0.25):
        buildings.pagoda(1090, 520, 0.46, 6)
        buildings.hall(862, 528, 0.5, 90, 2)
    for x in (812, 895, 1075, 1120):
        props.pennant(x, 530, 0.7, flip=True)
    land.crag(1010, 604, 640, 52, MALACHITE, 3)
    buildings.wall(800, WIDTH + 30, 585, 56)
    buildings.gatehouse(985, 592, 0.98, tiles=GLAZE)
    props.banner(896, 524, 0.75, RED, "汉", flip=True)
    for x in (850, 1090):
        land.shore(x, 598, 260, MALACHITE)
    plants.grove(800, 598, 70, 3, 48, plants.tree, "#c8603f")
    plants.grove(1110, 606, 80, 4, 56, plants.tree)


def tavern():
    dusk = "#f0bd88"
    sky(WIDTH, HEIGHT, "#4a4f78", dusk)
    moon(700, 170, 50)
    land.vale(WIDTH, 490, AZURITE, "#c99f8c")
    land.ground(WIDTH, 520, HEIGHT, "#dbb88c", "#9c7650", "#7a5638")
    buildings.paving(WIDTH, 545, HEIGHT, WINE, 7)
    with hazy(0.42, "#b9928a"):
        for x, floors in ((470, 1), (770, 1), (620, 2)):
            buildings.hall(x, 540, 0.85, 110, floors, light=LAMPLIGHT)
    buildings.hall(1030, 590, 1.7, 150, 2, light=LAMPLIGHT)
    plants.willow(850, 600, 1.35, flip=True)
    blot(190, 630, 330, 60, LAMPLIGHT, 0.55)
    buildings.hall(170, 620, 2.5, 150, 3, light=LAMPLIGHT, taper=0.84)
    buildings.signboard("聚贤楼", 170, 514, 24)
    for x in (20, 320):
        props.lantern(x, 520, 0.9)
    props.banner(410, 630, 1.9, INDIGO, "酒")
    props.lantern_string((-20, 60), (568, 40), 60, 5, 0.95)
    props.lantern_string((568, 40), (WIDTH + 20, 60), 60, 5, 0.95)
    for x, y, scale in ((60, 690, 1.5), (140, 700, 1.15), (95, 722, 0.95), (1075, 690, 1.5), (1000, 706, 1.1)):
        props.wine_jar(x, y, scale)


def school():
    sky(WIDTH, HEIGHT, "#d3dcba")
    land.vale(WIDTH, 440, MALACHITE)
    mountain(800, 500, 440, 400, faded(AZURITE, 0.3), 9)
    land.waterfall(826, 270, 490, 18)
    land.ground(WIDTH, 500, HEIGHT, "#eee5c2", "#c3cb98", "#8fae7c")
    plants.grove(520, 515, 200, 8, 70, plants.tree, "#e39a90")
    buildings.hall(330, 560, 1.75, 140, 1, THATCH)
    buildings.signboard("书院", 330, 494, 16)
    buildings.hall(700, 535, 0.9, 60, 2, GLAZE)
    for step in range(7):
        oval(335 + step * step * 5 + step * 8, 580 + step * step * 2.2 + step * 15, 24 + 4 * step, 5 + 1.2 * step)
        paint("#d8d0b6", "#7d8268", 1.2)
    plants.meadow(WIDTH, 560, HEIGHT, 60, "#5f8f5c")
    for colour, base, count in (("#b3c7a2", 600, 5), ("#7aa578", 680, 4), ("#37684c", 780, 3)):
        for edge, inward in ((0, 1), (WIDTH, -1)):
            for stalk in range(count):
                plants.bamboo(edge + inward * (stalk * 34 + rng.uniform(0, 24)), base, rng.uniform(0.8, 1.05) * base,
                              inward * rng.uniform(-2, 7), colour)
    land.rock(1010, 770, 240, 120)
    land.rock(120, 780, 200, 80)
    crane(500, 190, 0.7)
    crane(420, 230, 0.55, -25)


def arena():
    sky(WIDTH, HEIGHT, "#e8b57a")
    sun(568, 190, 76)
    land.vale(WIDTH, 400, OCHRE)
    with hazy(0.2):
        for x in range(40, WIDTH, 88):
            props.pennant(x, 385, 0.75, INDIGO if x < WIDTH / 2 else RED, x < WIDTH / 2)
        buildings.wall(-20, WIDTH + 20, 450, 66)
    land.ground(WIDTH, 462, HEIGHT, "#eddcb2", "#d6b478", "#b98f55")
    buildings.hall(568, 470, 1.75, 170, 2, GILT)
    buildings.signboard("演武场", 568, 398, 19)
    _duelling_stage()
    for x, colour, glyph, flip in ((130, INDIGO, "龙", True), (1006, RED, "虎", False)):
        props.weapon_rack(x + (110 if flip else -110), 505, 0.95)
        props.banner(x, 570, 2.0, colour, glyph, flip)
        props.war_drum(x + (-35 if flip else 35), 690, 1.5)


def _duelling_stage():
    blot(568, 680, 520, 40, WINE, 0.4)
    box(190, 630, 756, 46, fade(630, 676, RED, WINE), INK, 2)
    for x in range(217, 940, 54):
        oval(x, 653, 6, 6)
        paint(GOLD, INK, 1)
    shape((310, 510), (826, 510), (946, 630), (190, 630))
    paint(fade(510, 630, "#e6d2a4", PAPER), WINE, 4)
    with at(568, 568):
        c.scale(1, 0.24)
        for radius, width in ((200, 12), (172, 4)):
            oval(0, 0, radius, radius)
            paint(None, RED, width, 0.6)
        text("武", 0, 0, 250, mix(RED, PAPER, 0.4))
    for x, y, scale in ((312, 514, 0.9), (824, 514, 0.9), (222, 624, 1.15), (914, 624, 1.15)):
        props.brazier(x, y, scale)


def tower():
    air = "#f3dcba"
    sky(WIDTH, HEIGHT, "#5c6b96", air)
    moon(850, 180, 62)
    land.skyline(0, WIDTH, 600, 280, "#4b5c90", air)
    mist(0, WIDTH, 580, 60, air)
    for x, base, width, height, haze in ((880, 690, 280, 330, 0.4), (290, 680, 260, 290, 0.45),
                                         (1080, 780, 340, 520, 0.08), (70, 790, 360, 560, 0.08)):
        mountain(x, base, width, height, faded(AZURITE, haze, air), 8, 2.6)
    blot(568, 330, 260, 360, LAMPLIGHT, 0.45)
    cloud(660, 250, 0.9)
    mountain(568, 820, 560, 250, AZURITE, 6, 3.4)
    buildings.pagoda(568, 640, 1.3)
    mist(0, WIDTH, 750, 70, air)
    for x, y, scale, flip in ((470, 420, 0.9, True), (660, 632, 1.25, False), (450, 660, 1.35, True),
                              (130, 560, 1.2, False), (1010, 600, 1.2, True), (220, 200, 0.8, False),
                              (860, 725, 1.6, False), (200, 735, 1.6, True)):
        cloud(x, y, scale, flip, "#9a8aa0", "#e2cfc4")
    crane(330, 290, 0.75)
    crane(790, 340, 0.6, -25, flip=True)


def camp():
    sky(WIDTH, HEIGHT)
    sun(300, 116, 34, "#de6a48")
    land.vale(WIDTH, 270, MALACHITE)
    land.ground(WIDTH, 280, HEIGHT, "#f0e2ba", "#dfc58c", "#b9a468")
    with hazy(0.28):
        props.palisade(0, WIDTH, 292, 30)
        for x in (170, 966):
            props.watchtower(x, 296, 0.95)
        for x in (60, 270, 375, 761, 866, 1076):
            props.tent(x, 312 + rng.uniform(-4, 6), 0.7, INDIGO)
    props.tent(568, 325, 1.35)
    props.banner(462, 328, 0.95, RED, "帅", flip=True)
    props.banner(674, 328, 0.95, INDIGO, "令")
    plants.meadow(WIDTH, 350, HEIGHT, 70, "#a08f52")
    for x, inward in ((0, 1), (WIDTH, -1)):
        props.tent(x + inward * 30, 440, 1.2)
        props.brazier(x + inward * 70, 545, 1.05)
    props.weapon_rack(1070, 700, 1.4)


def hall():
    """The audience hall, open to the mountains."""
    sky(WIDTH, HEIGHT)
    sun(690, 270, 34, "#de6a48")
    land.vale(WIDTH, 500, AZURITE)
    plants.plum_branch(930, 300, 230, 175)
    box(0, 530, WIDTH, HEIGHT - 530, fade(530, HEIGHT, "#d9bd8a", "#8a6240"))
    buildings.paving(WIDTH, 530, HEIGHT, WINE, 6)
    buildings.balustrade(-8, WIDTH, 532)
    for inset, colour, line in ((0, "#9c2c24", WINE), (16, None, GOLD)):
        shape((448 + inset, 536 + inset / 2), (688 - inset, 536 + inset / 2), (830 - inset * 1.6, HEIGHT + 9),
              (306 + inset * 1.6, HEIGHT + 9))
        paint(colour, line, 3)
    for flip in (False, True):
        with at(WIDTH if flip else 0, 0, flip=flip):
            _hall_side()
    _rafters()
    for x in (130, 330, 806, 1006):
        props.lantern(x, 138, 1.35)


def _hall_side():
    box(0, 130, 230, 420, "#6e231c", INK, 2)
    for x in (12, 118):
        box(x, 170, 92, 250, fade(170, 420, "#e9c98a", PAPER))
        buildings.lattice(x, 170, 92, 250, 18, WINE, 3)
        box(x, 440, 92, 90, "#842c22", GOLD, 1.5)
        cloud(x + 40, 484, 0.3, line=WINE, shade=GOLD)
    for x, foot, girth in ((236, 572, 40), (40, 700, 62)):
        blot(x, foot, girth * 1.5, 14, INK, 0.5)
        c.rectangle(x - girth / 2, 0, girth, foot - 10)
        with clipped():
            box(0, 0, WIDTH, foot, "#8f241d")
            blot(x + girth / 7, foot / 2, girth * 0.45, foot * 1.2, "#e8684c", 0.9)
            box(0, foot - 52, WIDTH, 12, GOLD, INK)
        plaque(x - girth * 0.7, foot - 22, girth * 1.4, 24, 8)
        paint(fade(foot - 22, foot, "#e2d7bc", "#8d8168"), INK, 1.4)
    props.brazier(160, 660, 1.5)


def _coffers():
    """The ceiling above the beam, which only a tall window shows: a row of panels, each with a lotus in gold."""
    box(-4, 4, WIDTH + 8, 70, mix(WINE, INK, 0.3), GOLD, 1.5)
    for x in range(-35, WIDTH + 36, 71):
        plaque(x + 6, 10, 59, 58, 7)
        paint(mix(INDIGO, INK, 0.25), GOLD, 1.5)
        for petal in range(8):
            with at(x + 35.5, 39, degrees=45 * petal):
                oval(0, -12, 5, 10)
                paint(mix(JADE, GOLD, 0.25), GOLD, 1)
        oval(x + 35.5, 39, 7, 7)
        paint(RED, GOLD, 1.2)


def _rafters():
    for x in range(0, WIDTH + 1, 142):
        for drop, colour in ((64, "#8f241d"), (42, RED)):
            oval(x, 112, 82, drop)
            paint(fade(112, 112 + drop, WINE, colour), GOLD, 2)
    box(0, 0, WIDTH, 122, fade(0, 122, INK, WINE))
    _coffers()
    box(-4, 78, WIDTH + 8, 44, mix(JADE, INK, 0.35), GOLD, 2.5)
    for x in range(0, WIDTH, 142):
        plaque(x + 12, 85, 118, 30, 14)
        paint(INDIGO, GOLD, 1.5)
        cloud(x + 66, 101, 0.3, line=WINE, shade=GOLD)
