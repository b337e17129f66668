"""What puppets fight with. A weapon is drawn pointing up, with its grip at the origin."""
from dataclasses import dataclass
from typing import Callable

from art.brushwork import ORANGE, brush
from art.paint import BRONZE, GOLD, INK, JADE, RED, STEEL, UMBER, WHITE, WINE, at, c, mix, oval, paint, shape, stroke
from art.troops.poses import AIM, CAST, CHOP, SHOOT, SWEEP, THRUST, Style

WOOD = "#9a6636"
LINE = 1.2


def limb(points, colour, width, edge=2.3):
    """A line of colour with an edge of ink."""
    for layer, layer_width in ((INK, width + edge), (colour, width)):
        stroke(*points)
        paint(None, layer, layer_width)


def rod(start, end, colour=WOOD, width=1.8):
    limb((start, end), colour, width, 1.6)


def piece(colour, *outline):
    shape(*outline)
    paint(colour, width=LINE)


def bead(x, y, radius, colour=GOLD):
    oval(x, y, radius, radius)
    paint(colour, width=0.9)


def tassel(y, pose):
    piece(RED, (-1.5, y), (-6, y + 2, -5 - pose.wind, y + 6, -6 - pose.wind, y + 9), (0, y + 6), (4, y + 8),
          (4, y + 3, 3, y + 1, 1.5, y))


def hilt():
    rod((0, 5), (0, -3), WINE)
    rod((-3.5, -4), (3.5, -4), GOLD, 1.6)


def sabre(_):
    piece(STEEL, (-2, -4), (-1, -14, -2, -22, -6, -31), (-1, -28), (1, -31), (7, -22, 4, -12, 2, -4))
    stroke((1, -7), (2, -14, 3, -20, 0.5, -26))
    paint(None, WHITE, 1.2)
    hilt()


def sword(_):
    piece(STEEL, (-2.2, -4), (-2.2, -27), (0, -32), (2.2, -27), (2.2, -4))
    stroke((0, -6), (0, -27))
    paint(None, WHITE, 1)
    hilt()


def cleaver(_):
    rod((0, 4), (0, -5))
    piece(STEEL, (-2, -5), (-2, -23), (10, -23), (12, -17, 12, -11, 10, -5))
    stroke((8.5, -7), (10, -12, 10, -16, 8.5, -21))
    paint(None, WHITE, 1.5)
    bead(1.5, -19.5, 1, INK)


def spear(pose):
    rod((0, 24), (0, -36), WINE)
    tassel(-35, pose)
    piece(STEEL, (0, -35), (-3.4, -40), (0, -52), (3.4, -40))


def serpent_spear(pose):
    rod((0, 24), (0, -34), UMBER)
    tassel(-33, pose)
    piece(STEEL, (-2, -33), (-7, -38, 1, -40, -3, -45), (-4, -48, 0, -50, 0, -54), (5, -48, 0, -47, 3, -43),
          (5, -39, -1, -38, 2, -33))


def crescent(y):
    piece(STEEL, (0, y - 2), (5, y - 2), (6, y - 5, 8, y - 7, 11, y - 9), (8, y - 3, 8, y + 3, 11, y + 9),
          (8, y + 7, 6, y + 5, 5, y + 2), (0, y + 2))


def halberd(pose):
    crescent(-35)
    rod((0, 24), (0, -40), WINE)
    tassel(-27, pose)
    piece(STEEL, (0, -39), (-2.8, -43), (0, -53), (2.8, -43))


def short_halberd(_):
    crescent(-19)
    rod((0, 6), (0, -24), WINE)
    piece(STEEL, (0, -23), (-2.5, -26), (0, -34), (2.5, -26))


def glaive(pose):
    rod((0, 24), (0, -28), WINE)
    tassel(-26, pose)
    piece(STEEL, (-2, -28), (-2, -35), (-6, -38), (-2, -40), (-2, -45, -4, -49, -7, -53), (7, -49, 10, -37, 3, -28))
    stroke((3, -32), (6, -38, 4, -44, -1, -48))
    paint(None, WHITE, 1.3)
    bead(0.5, -28, 2.8, JADE)


def axe(_):
    rod((0, 20), (0, -42), UMBER)
    piece(STEEL, (-5, -37), (3, -37), (6, -38, 8, -41, 9, -45), (17, -39, 17, -28, 9, -22), (8, -27, 6, -30, 3, -31),
          (-5, -31))
    bead(0, -34, 2)


def hammer(_):
    rod((0, 6), (0, -16), WINE)
    bead(0, -22, 8)
    oval(0, -22, 3.6, 8)
    paint(mix(GOLD, WHITE, 0.4), UMBER, 0.8)
    bead(0, -31, 1.8, RED)


def mace(_):
    for joint in range(6):
        oval(0, -7 - 4.4 * joint, 3.4 - joint * 0.25, 2.6)
        paint(mix(STEEL, INK, 0.35), width=1)
    hilt()


def arrow(length):
    """Lies along the weapon's axis, with its nock at the origin."""
    stroke((0, 0), (0, -length))
    paint(None, INK, 1.5)
    shape((0, -7), (-2.6, -3), (-2.6, 1), (0, -1), (2.6, 1), (2.6, -3))
    paint(RED, width=0.6)
    shape((-2.2, 1 - length), (0, -5 - length), (2.2, 1 - length))
    paint(STEEL, width=0.9)


def string_depth(pose):
    return 7 + 13 * pose.tension


def bow(pose):
    tip, back = 20 - 2.5 * pose.tension, 7 + 2 * pose.tension
    stroke((-tip, back), (0, string_depth(pose)), (tip, back))
    paint(None, UMBER, 0.8)
    for colour, width in ((INK, 3.6), (ORANGE, 1.6)):
        for side in (-1, 1):
            stroke((0, 0), (side * 9, -4, side * 13, back, side * tip, back), (side * (tip + 2.5), back - 2))
        paint(None, colour, width)
    if pose.tension:
        with at(0, string_depth(pose)):
            arrow(27)


def crossbow(pose):
    stroke((-12, -12), (0, -12 + 11 * pose.tension), (12, -12))
    paint(None, UMBER, 0.9)
    piece(WOOD, (-2, -21), (2, -21), (2.5, 2), (5, 11), (-1.5, 11))
    piece(RED, (-2, -13), (-6.5, -12), (-6.5, 0), (-2, 1))
    piece(GOLD, (-13, -11), (-7, -23, 7, -23, 13, -11), (6, -18, -6, -18, -13, -11))
    piece(STEEL, (-2, -21), (0, -27), (2, -21))


def fan(_):
    for degrees in (-36, 36, -18, 18, 0):
        with at(0, -3, degrees=degrees):
            shape((0, 0), (-5, -9, -4, -16, 0, -20), (4, -16, 5, -9, 0, 0))
            paint(WHITE, width=0.9)
            shape((-2.4, -16), (0, -20), (2.4, -16))
            paint(UMBER, None)
    rod((0, 4), (0, -3), WINE)
    bead(0, -5, 2.4)


def staff(pose):
    rod((0, 26), (0, -28))
    piece(GOLD, (0, -26), (7 + pose.wind, -24), (8 + 2 * pose.wind, -9), (3 + pose.wind, -11))
    for colour, width in ((INK, 3.4), (GOLD, 1.8)):
        oval(0, -34, 6, 6)
        paint(None, colour, width)
    bead(0, -34, 2.6, ORANGE)


def ribbon(pose):
    wave = 3 * pose.wind
    for colour, degrees in (("#f7c6d2", 40), ("#e2557e", -12)):
        with at(0, 0, degrees=degrees):
            piece(colour, (0, 0), (12, -8 + wave, -8, -18, 6 + wave, -27), (12, -31, 16, -28, 18, -33 + wave),
                  (17, -22, 12, -26, 9 + wave, -23), (0, -16, 17, -6 + wave, 0, 0))


def tower_shield(cloth):
    piece(GOLD, (-8, -15), (0, -20), (8, -15), (8, 17), (0, 21), (-8, 17))
    shape((-6, -13.8), (0, -17.5), (6, -13.8), (6, 15.6), (0, 18.6), (-6, 15.6))
    paint(cloth, None)
    for flip in (False, True):
        with at(0, 0, flip=flip):
            shape((0.8, -4), (5.5, -9), (5, -3))
            shape((0.5, 4), (4.5, 3), (3, 10))
            paint(WHITE, None)
            bead(3.4, -4.6, 0.7, INK)
    bead(0, 0, 2)


def round_shield(cloth):
    bead(0, 0, 10.5)
    bead(0, 0, 8, cloth)
    bead(0, 0, 3)


def pot_lid(_):
    bead(0, 0, 8, BRONZE)
    rod((0, -5), (0, 5))


def streak(reach, pose, style):
    """The air that a blow cuts, drawn from the grip."""
    if style is THRUST:
        for x in (-6, 6):
            brush([(x * (1 - i / 16), 22 - reach - 2.8 * i) for i in range(9)], 3, WHITE, alpha=pose.trail)
        return
    c.arc(0, 0, reach, -2.7, -1.6)
    c.curve_to(0, -reach * 0.6, -reach * 0.5, -reach * 0.7, -reach * 0.9, -reach * 0.43)
    paint(WHITE, BRONZE, 0.6, 0.9 * pose.trail)


@dataclass(frozen=True)
class Weapon:
    draw: Callable
    style: Style
    reach: float = 31
    paired: bool = False


WEAPONS = {
    "sabre": Weapon(sabre, CHOP),
    "sword": Weapon(sword, CHOP),
    "twin_swords": Weapon(sword, CHOP, paired=True),
    "twin_halberds": Weapon(short_halberd, CHOP, paired=True),
    "cleaver": Weapon(cleaver, CHOP, 24),
    "hammer": Weapon(hammer, CHOP),
    "mace": Weapon(mace, CHOP),
    "glaive": Weapon(glaive, SWEEP, 50),
    "axe": Weapon(axe, SWEEP, 44),
    "spear": Weapon(spear, THRUST, 52),
    "serpent_spear": Weapon(serpent_spear, THRUST, 52),
    "halberd": Weapon(halberd, THRUST, 52),
    "bow": Weapon(bow, SHOOT),
    "crossbow": Weapon(crossbow, AIM),
    "fan": Weapon(fan, CAST, 25),
    "staff": Weapon(staff, CAST, 34),
    "ribbon": Weapon(ribbon, CAST, 26),
}
