"""A puppet's head in three-quarter view, drawn about its centre, and all that may be worn on it."""
from art.brushwork import brush
from art.paint import GOLD, INK, RED, STEEL, WHITE, c, mix, oval, paint, rgba, shape, stroke
from art.troops.weapons import bead, piece, rod

STRAW = "#d9b866"


def is_dark(colour):
    return sum(rgba(colour)[:3]) < 1.65


def face(look, alive):
    oval(-1, -0.5, 8.6, 8.6)
    paint(INK, None)
    shape((-4, -6), (8, -6), (9, -1), (10.6, 2), (8.8, 3), (8.5, 8, 3, 10, -1, 8), (-5, 6, -5, 0, -4, -6))
    paint(look.face, width=1.1)
    if is_dark(look.face):
        shape((8.2, 1.6), (7, -4, 2, -4.5, -2, -3.5), (-1, 2, 4, 3.6, 8.2, 1.6))
        paint(WHITE, None)
    else:
        oval(1.5, 3.8, 2.4, 1.8)
        paint(RED, None, alpha=0.35)
    if alive:
        shape((7, 0.6), (5.5, -1.6, 3, -1.6, 0.6, -1.6), (2.5, 1.4, 5, 1.6, 7, 0.6))
        paint(INK, None)
    else:
        stroke((2, 0), (3.5, 1.5, 5, 1.5, 6.5, 0))
        paint(None, INK, 0.9)


def beard(colour, length, wind):
    shape((-2, 3), (2, 6, 6, 3.5, 9.5, 4), (11, 8, 9, 4 + length * 0.7, 5 - wind, 6 + length),
          (1, 4 + length * 0.8, -3, 9, -2, 3))
    paint(colour, width=0.9)
    stroke((5.5, 6.4), (8, 6.2))
    paint(None, RED, 1.1)


def dome(colour):
    piece(colour, (-11, 7), (-10, -2), (-10, -15, 9, -15, 9.5, -4), (-2, -4), (-4, 6))
    stroke((-6, -6.5), (-5, -9, -2, -10.5, 1, -10.3))
    paint(None, mix(colour, WHITE, 0.45), 1.3)
    rod((-9, -3.6), (9, -4.4), GOLD, 1.3)


def plume(colour, wind):
    piece(colour, (0, -13), (0, -22, -9, -22 + wind, -15, -14 + 2 * wind), (-10, -15), (-11, -11 + wind),
          (-7, -15, -3, -15, 0, -13))
    bead(0, -13, 1.8)


def helmet(look, wind):
    dome(look.hat)
    plume(GOLD, wind)


def iron_pot(look, _):
    dome(mix(STEEL, INK, 0.2))
    rod((-12, -3.6), (12.5, -4.4), look.hat, 2.4)
    bead(0, -13, 2.4, look.hat)


def spike(look, _):
    piece(STEEL, (-4, -10), (0, -22), (4, -10))
    dome(look.hat)


def winged(look, wind):
    """A marshal's helm: a tassel on a tall finial, and a phoenix wing over the ear."""
    rod((0, -11), (0, -23), GOLD, 1.2)
    dome(look.hat)
    piece(look.cloth, (0, -20), (-5, -19, -6 - wind, -14, -7 - wind, -10), (0, -12), (6 - wind, -10),
          (6, -15, 4, -19, 0, -20))
    piece(GOLD, (-2, 0), (-8, 3, -14, -2, -16, -12), (-11, -9), (-11, -13), (-7, -7, -2, -7, -2, 0))


def straw_hat(look, _):
    piece(look.hat, (-15, -2), (-1, -15), (15, -5), (6, -2.5, -6, -1.5, -15, -2))
    piece(STRAW, (-5.5, -11), (-1, -15), (5, -11.3))


def headband(look, wind):
    piece(look.hat, (-8, -4), (-16, -6 + 2 * wind), (-13, -2), (-16, 3 + 2 * wind))
    bead(-2, -11, 3.6, INK)
    rod((-8, -4), (8, -5.5), look.hat, 2.6)


def turban(look, wind):
    headband(look, wind)
    piece(look.hat, (-10, -1), (-12, -14, 8, -16, 9.5, -4))
    bead(-3, -13, 3.4, look.hat)
    bead(5, -7, 1.6)


def scholar_cap(look, wind):
    brush([(-7 - i * 1.1 - wind * i * i / 30, -6 + i * 2.2) for i in range(9)], 3, look.hat, INK)
    piece(look.hat, (-9, -3), (-9, -15), (-5, -20, 3, -20, 7, -15), (8.5, -4))
    for x in (-4, 0, 4):
        stroke((x, -6), (x - 0.7, -16))
    paint(None, GOLD, 0.9)
    rod((-8.5, -3.6), (8, -4.6), GOLD, 1.3)


def pompons():
    for x, y in ((-9, -9), (-4, -13), (2.5, -13.5), (8, -9.5)):
        bead(x, y, 2.4, RED)
    bead(4, -6.5, 1.7, WHITE)


def war_crown(look, wind):
    plume(RED, wind)
    dome(look.hat)
    pompons()


def pheasant_plumes(wind):
    for reach in (17, 29):
        for colour, width, dashes in ((INK, 2.8, []), (GOLD, 1.5, [3, 3])):
            stroke((0, -11), (4, -36, -reach * 0.6, -48 + wind, -reach - 2 * wind, -58 + reach + 2 * wind))
            c.set_dash(dashes)
            paint(None, colour, width)
            c.set_dash([])


def coronet(look, _):
    dome(look.hat)
    pompons()


def horns(look, _):
    piece(GOLD, (3, -10), (9, -12, 10, -16, 8, -21), (15, -16, 14, -8, 8, -5))
    dome(look.hat)
    piece(GOLD, (-2, -9), (-8, -11, -9, -16, -7, -21), (-15, -16, -14, -7, -6, -4))


def royal_crown(look, wind):
    piece(GOLD, (-8, -3), (-6, -13), (6, -13), (8.5, -4))
    for x in (-12, -9.5, 10, 12.5):
        stroke((x, -14), (x - wind * 0.7, -6))
        paint(None, INK, 0.7)
        bead(x - wind * 0.7, -6, 1.1, RED)
    rod((-13, -13), (13, -15), look.hat, 2)
    bead(2, -8, 1.8, RED)


def coiffure(look, wind):
    piece(INK, (-8, -2), (-14, 6, -10 - wind, 12, -14 - 2 * wind, 19), (-5, 14, -4, 6, -4, 0))
    bead(-6, -11, 4.6, INK)
    bead(2, -12, 4, INK)
    piece(INK, (-6, 3), (-9, -12, 9, -13, 9, -3), (3, -6, -2, -3, -6, 3))
    rod((-13, -13), (-3, -8), GOLD, 0.9)
    bead(-3, -7, 2.7, look.hat)
    bead(4, -9, 1.7)
    bead(7.4, 5.4, 0.5, RED)
