"""What a figure holds. Each thing is drawn upright, with the grip at the origin."""
from art.paint import BRONZE, GOLD, INK, JADE, PAPER, RED, STEEL, UMBER, WHITE, WINE, at, oval, text

from .ornaments import bead, beads, beast, blossom, cloud, jewel, taiji, tassel
from .pen import cord, dab, dark, flat, flutter, line, panel, piece, sides, solid, spread, symmetric, taper, trace, twin


def _shaft(top, bottom, colour=WINE):
    cord(f"M0 {top} L0 {bottom}", colour, 4)
    for y in range(top + 14, bottom, 34):
        line(f"M-1.4 {y} L1.4 {y}", GOLD, 2)
    with at(0, bottom):
        twin("M0 -4 L4 -3 L0 10", GOLD, 0.9)


def _horsehair(y):
    with at(0, y):
        piece("M-3 0 C-14 6 -9 18 -14 26 L-6 22 L-4 30 L1 22 L8 28 C6 18 13 6 3 0 Z", RED, 0.9)
        bead(0, 0, 4.5, GOLD)


def _blade(outline, edge):
    trace(outline)
    with panel(STEEL):
        line(edge, WHITE, 6)


def _hilt():
    cord("M0 -8 L0 13", WINE, 4)
    tassel(0, 14, 24, RED)
    twin("M0 -15 L6 -13 L12 -16 Q12 -7 0 -7", GOLD, 0.9)


def glaive(look):
    _shaft(-90, 112)
    edge = "M-7 -92 C-26 -112 -26 -150 6 -176"
    _blade(edge + " Q0 -152 6 -138 L15 -136 Q6 -128 5 -118 L5 -92 Z", edge)
    dab("M-2 -96 C-14 -112 2 -124 -8 -146", 5, JADE if look.star == 5 else GOLD)
    tassel(14, -136, 22, RED)
    _horsehair(-84)
    beast(0, -91, 0.5)


def spear(look):
    _shaft(-118, 112, STEEL if look.star > 3 else WINE)
    twin("M0 -168 Q4 -150 9 -136 L3 -122 L0 -120", STEEL)
    flat("M0 -165 L-7 -136 L0 -124 Z", WHITE)
    _horsehair(-120)


def serpent_spear(look):
    _shaft(-110, 112, INK)
    piece("M-4 -112 C-14 -124 4 -130 -6 -142 C-12 -152 0 -156 -8 -176 L1 -166 L9 -175 C10 -156 0 -152 5 -144 "
          "C14 -130 -2 -124 4 -112 Z", STEEL)
    _horsehair(-110)


def _crescent():
    cord("M0 -8 L14 -8 M0 8 L14 8", GOLD, 2.4)
    piece("M25 -24 C6 -14 6 14 25 24 C16 10 16 -10 25 -24 Z", STEEL)


def halberd(look):
    with at(0, -122):
        for _ in sides():
            _crescent()
    _shaft(-134, 112, RED)
    twin("M0 -170 L7 -142 L0 -132", STEEL)
    _horsehair(-102)


def twin_halberds(look):
    with at(0, -54, flip=True):
        _crescent()
    _shaft(-66, 24, INK)
    twin("M0 -96 L6 -72 L0 -62", STEEL)
    _horsehair(-34)


def sword(look):
    twin("M0 -104 L5 -92 L5 -12 L0 -12", STEEL)
    flat("M0 -101 L-4 -92 L-4 -14 L0 -14 Z", WHITE)
    _hilt()
    bead(0, -11, 2.6, JADE)


def sabre(look):
    edge = "M-5 -12 C-8 -44 -24 -78 6 -108"
    _blade(edge + " Q4 -92 11 -84 Q3 -50 4 -12 Z", edge)
    if look.star >= 3:
        beads("M7 -78 Q3 -58 3 -40", 4, 2.6, GOLD)
    _hilt()


def cleaver(look):
    cord("M0 -16 L0 14", BRONZE, 6)
    _blade("M5 -14 L-30 -16 Q-36 -44 -31 -72 L5 -70 Z", "M-30 -16 Q-36 -44 -31 -72")
    bead(-3, -62, 3, INK)


def axe(look):
    _shaft(-136, 112, UMBER)
    edge = "M-26 -146 C-46 -130 -46 -100 -26 -84"
    _blade(edge + " Q-22 -106 0 -106 L16 -115 L0 -124 Q-22 -124 -26 -146 Z", edge)
    twin("M0 -154 L5 -138 L0 -132", STEEL)
    beast(-2, -115, 0.55)


def hammer(look):
    _shaft(-40, 22, UMBER)
    twin("M0 -96 L6 -80 L0 -78", STEEL)
    for reach in (27, 19, 8):
        oval(0, -58, reach, 25)
        solid(GOLD)
    jewel(0, -58, 4)


def mace(look):
    for y in spread(-92, -20, 9):
        oval(0, y, 8.5 + y / 26, 5.5)
        solid(STEEL)
    bead(0, -100, 4, GOLD)
    _hilt()


def bow(look):
    is_drawn = look.pose == "archer"
    line(f"M24 -78 L{116 if is_drawn else 24} 2 L24 78", UMBER, 0.9)
    for turn in (0, 180):
        with at(0, 0, degrees=turn, flip=bool(turn)):
            limb = "M0 0 C-12 -30 4 -50 20 -64 Q28 -76 18 -86"
            cord(limb, WINE, 6)
            line(limb, GOLD, 1.4)
            bead(18, -86, 4, GOLD)
    if is_drawn:
        cord("M-20 -4 L120 1", BRONZE, 1.6)
        piece("M-33 -4.5 L-17 -10 L-20 -4 L-17 1 Z", STEEL, 0.9)
        piece("M92 0 L100 -6 L114 -5 L108 1 L114 7 L100 6 Z", WHITE, 0.8)


def crossbow(look):
    line("M-38 -40 L0 -16 L38 -40", dark(PAPER), 1.2)
    twin("M0 -62 L5 -62 L6 20 L0 24", UMBER)
    cord("M-40 -42 Q-34 -38 -26 -48 Q0 -66 26 -48 Q34 -38 40 -42", RED, 4.4)
    cord("M0 -16 L0 -70", GOLD, 1.4)
    twin("M0 -84 L5 -68 L0 -70", STEEL, 0.9)
    jewel(0, -54, 3.5, JADE)


def fan(look):
    colour = WHITE if look.star == 5 else dark(STEEL, 0.7)
    for turn in (-40, 40, -27, 27, -14, 14, 0):
        with at(0, -12, 1 - abs(turn) / 190, turn):
            symmetric("M0 -62 C12 -52 9 -24 0 0")
            with panel(colour):
                flat("M-9 -64 L9 -64 L9 -48 L0 -53 L-9 -48 Z", dark(STEEL, 0.45))
                line("M0 -52 L0 0", BRONZE, 0.7)
    cord("M0 -12 L0 14", UMBER, 3.4)
    taiji(0, -17, 7)


def staff(look):
    _shaft(-104, 112, UMBER)
    for _ in sides():
        with at(18, -112, degrees=-9):
            piece("M-5 0 L5 0 L6 40 L-5 38 Z", "#f0d860", 0.8)
            line("M-2 6 L2 7 L-2 13 L3 16 L-2 22 L2 25 L0 33", RED, 1.1)
    if look.star >= 3:
        piece("M0 -166 Q4 -152 12 -146 L16 -154 C34 -126 20 -104 0 -104 C-20 -104 -34 -126 -16 -154 L-12 -146 "
              "Q-4 -152 0 -166 Z", RED)
    bead(0, -124, 17, GOLD)
    taiji(0, -124, 12)


def ribbon(look):
    for spine in ("M0 0 C-50 -20 -30 -84 30 -90 C90 -96 120 -70 156 -74 C190 -76 196 -30 170 0 Q154 24 178 44",
                  "M0 0 C-60 30 -10 80 -40 120 Q-60 150 -26 176"):
        taper(spine, 13, flutter)
        solid(look.trim, 0.9)


def round_fan(look):
    cord("M0 12 L0 -16", UMBER, 2)
    oval(0, -32, 19, 19)
    with panel(WHITE, GOLD, 1):
        line("M-14 -22 Q-2 -28 10 -42", UMBER, 1.2)
        blossom(-4, -29, 6, look.trim)
        blossom(7, -38, 4.5, RED)


def wine_jar(look):
    twin("M0 -54 L11 -54 L10 -47 C32 -42 26 -14 14 -4 L0 -4", "#7a4a2f")
    twin("M0 -64 Q14 -66 12 -55 L17 -47 L0 -50", RED)
    piece("M0 -42 L15 -27 L0 -12 L-15 -27 Z", RED, 0.8)
    text("酒", 0, -27, 15, PAPER)


def scroll(look):
    for x in spread(-17, 17, 7):
        with at(x, 0):
            twin("M0 -48 L2.8 -48 L2.8 2 L0 2", "#d8b878", 0.8)
            line("M0 -35 L0 -32 M0 -27 L0 -22 M0 -17 L0 -14", INK, 1.4)
    line("M-20 -41 L20 -41 M-20 -7 L20 -7", RED, 1.2)


def ingot(look):
    bead(0, -29, 13, GOLD)
    twin("M0 -23 Q18 -23 30 -35 C28 -14 18 -4 0 -4", GOLD)
    cloud(-1, -12, 0.55, dark(GOLD, 0.25))


WEAPONS = {"twin_swords": sword} | {weapon.__name__: weapon for weapon in (
    glaive, spear, serpent_spear, halberd, twin_halberds, sword, sabre, cleaver, axe, hammer, mace, bow, crossbow, fan,
    staff, ribbon, round_fan, wine_jar, scroll, ingot)}
PAIRED = ("twin_swords", "twin_halberds")
