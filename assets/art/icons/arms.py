"""Motifs of war: weapons, which stand upright, armour, horses and banners."""
from art.icons.brush import (EMERALD, GILT, IRON, LACQUER, LIGHT, PLUM, WOOD, around, bead, both_sides, cord, dark,
                             flat, ink, inside, mirrored, pale, put, solid)
from art.icons.treasure import tassel
from art.paint import INDIGO, INK, PAPER, STEEL, WHITE, WINE, at, text


def _grip(colour):
    solid("R-4 24 8 22", colour)
    ink("M-4 29 L4 32 M-4 35 L4 38 M-4 41 L4 44", pale(colour), 1.2)


def _shaft(colour, top):
    cord(f"M0 {top} L0 52", colour, 5)
    solid("M-4.5 47 L4.5 47 L0 58 Z", GILT)
    solid(f"R-5.5 {top} 11 7", GILT)


def sword(colour=LACQUER, blade=STEEL):
    solid(mirrored("M0 -56 L8.5 -42 L7.5 20"), blade)
    flat("M0 -54 L7.5 -42 L6.5 20 L0 20 Z", IRON, 0.4)
    _grip(colour)
    solid(mirrored("M0 12 Q8 19 19 13 Q20 26 6 26 L0 29"), GILT)
    bead(0, 21, 3.6, colour)
    bead(0, 49, 6, GILT)


def sabre(colour=LACQUER, blade=STEEL):
    solid("M-6 20 Q-5 -16 -12 -38 L-7 -41 L-10 -56 C20 -40 15 -8 8 20 Z", blade)
    ink("M-3 -47 C12 -32 9 -8 4 16", LIGHT, 2.4)
    ink("M-4 -30 Q0 -10 -1 14", IRON)
    _grip(colour)
    solid("O1 22 15 4.5", GILT)
    solid("O0 50 7.5 7.5 O0 50 3 3", GILT)


def spear(colour=LACQUER, blade=STEEL):
    _shaft(colour, -18)
    solid(mirrored("M0 -14 L5 -14 Q18 -4 14 12 L8 5 L5 14 L0 7"), LACQUER)
    solid(mirrored("M0 -59 Q5 -42 12 -31 L4 -18"), blade)
    ink("M0 -54 L0 -20", IRON)


def serpent_spear(colour=INK, blade=STEEL):
    _shaft(colour, -6)
    put(tassel, 0, 2, 0.9)
    solid("M-5 -6 C-18 -18 4 -22 -7 -32 Q-13 -40 -8 -58 L0 -47 L9 -57 Q3 -42 9 -35 C17 -22 -3 -20 6 -6 Z", blade)


def glaive(colour=EMERALD, blade=STEEL):
    _shaft(colour, 4)
    solid("M-5 2 L-6 -14 L-17 -23 L-7 -26 Q-6 -44 -14 -58 C22 -46 24 -16 8 2 Z", blade)
    ink("M-2 -48 C14 -38 17 -20 8 -6", LIGHT, 2.4)
    ink("M1 -4 C10 -14 -4 -18 3 -26 Q6 -32 0 -36", colour, 3)
    bead(1, 2, 7, GILT)
    put(tassel, -12, 6, 0.7, degrees=25)


def halberd(colour=LACQUER, blade=STEEL):
    _shaft(colour, -4)
    cord("M0 -4 L0 -34 M-14 -27 L14 -27 M-14 -14 L14 -14", GILT, 3.5)
    for _ in both_sides():
        solid("M27 -42 C5 -36 5 -5 27 1 C18 -12 18 -29 27 -42 Z", blade)
    solid(mirrored("M0 -60 L7 -40 L3 -32"), blade)
    put(tassel, 0, 6, 0.8)


def axe(colour=WOOD, blade=STEEL):
    _shaft(colour, -46)
    solid("M-4 -34 L-20 -27 L-4 -19 Z", blade)
    solid("M3 -34 Q14 -35 19 -49 C40 -34 40 -12 19 3 Q14 -16 3 -18 Z", blade)
    ink("M22 -41 C34 -30 34 -16 22 -5", LIGHT, 2.4)
    solid("R-6 -37 12 21", GILT)


def hammer(colour=WOOD, blade=IRON):
    _shaft(colour, -10)
    solid("M-6 -46 L0 -58 L6 -46 Z", GILT)
    solid("O0 -29 23 21", blade)
    ink("O0 -29 14 21 O0 -29 5 21", dark(blade))
    cord("M-22 -29 Q0 -23 22 -29", GILT, 3)


def arrow(colour=LACQUER):
    cord("M0 -34 L0 44", WOOD, 3)
    solid(mirrored("M0 -52 L9 -30 L0 -34"), STEEL)
    for _ in both_sides():
        solid("M1 22 L9 31 L9 48 L1 41 Z", colour, 1.4)


def bow(colour=LACQUER):
    ink("M-48 10 L0 34 L48 10", PAPER, 2)
    for _ in both_sides():
        solid("M0 -19 C30 -24 28 4 44 6 L51 -1 Q53 13 42 13 C22 10 24 -13 0 -10 Z", colour)
        cord("M21 -15 L17 -8", GILT, 2.5)
    solid("R-8 -21 16 12", GILT)
    put(arrow, 0, -3, 0.92)


def crossbow(colour=LACQUER):
    solid(mirrored("M0 -34 L6 -34 L7 26 L10 48"), WOOD)
    ink("M-42 -6 L0 16 L42 -6", PAPER, 2)
    solid(mirrored("M0 -31 Q30 -31 45 -5 L40 -2 Q24 -21 0 -21"), colour)
    solid("R-9 14 18 11", GILT)
    put(arrow, 0, -17, 0.7)


def fan(colour=EMERALD, blade=WHITE):
    for degrees in (-48, 48, -32, 32, -16, 16, 0):
        with at(0, 20, 1 - abs(degrees) / 210, degrees):
            solid(mirrored("M0 -70 C15 -58 12 -26 2 0"), blade, 1.4)
            flat("M0 -69 Q7 -63 9 -54 L0 -58 L-9 -54 Q-7 -63 0 -69 Z", IRON, 0.8)
            ink("M0 -54 L0 0", IRON, 1)
    _grip(colour)
    solid("M-16 8 Q0 -4 16 8 Q12 24 0 26 Q-12 24 -16 8 Z", GILT)
    bead(0, 13, 5.5, colour)


def cleaver():
    _grip(WOOD)
    solid("M-5 24 L-6 -42 L30 -44 Q37 -14 30 16 L5 16 L5 24 Z O3 -33 3.5 3.5", STEEL)
    ink("M25 -39 Q31 -14 25 11", LIGHT, 3.5)


def slanted(weapon, *details):
    put(weapon, 0, 0, 1.1, *details, degrees=44)


def crossed(weapon, *details):
    for _ in both_sides():
        put(weapon, 0, 0, 0.98, *details, degrees=42)


def shield(colour=INDIGO):
    solid(mirrored("M0 -45 Q18 -33 37 -35 C40 8 28 32 0 46"), GILT, 2.4)
    solid(mirrored("M0 -36 Q16 -27 30 -27 C31 6 22 26 0 37"), colour)
    for _ in both_sides():
        solid("M4 -8 Q10 -22 24 -19 Q20 -4 4 -8 Z", WHITE, 1.3)
        flat("O13 -12 3 3", INK)
        solid("M5 12 L15 8 L10 24 Z", WHITE, 1.3)
        cord("M0 11 Q12 13 19 4", GILT, 2.5)
    bead(0, 1, 6, GILT)


def helmet(colour=IRON, trim=GILT):
    solid("M0 -28 C-6 -52 26 -52 36 -28 Q27 -34 24 -31 Q16 -40 4 -28 Z", LACQUER)
    solid(mirrored("M0 0 L26 0 L22 32 L0 28"), "#35201c")
    for _ in both_sides():
        solid("M18 2 L31 0 Q32 22 43 35 Q30 46 17 40 Q23 22 18 2 Z", colour)
        ink("M22 14 L32 12 M22 23 L35 21 M21 32 L38 29", trim, 1.8)
    solid(mirrored("M0 -28 C22 -28 32 -12 31 6"), colour)
    ink("M0 -28 Q-16 -18 -16 2 M0 -28 Q16 -18 16 2", dark(colour))
    for _ in both_sides():
        solid("M28 8 Q30 -8 44 -18 Q46 2 34 12 Z", trim)
    solid(mirrored("M0 -14 Q8 0 32 -1 L32 8 Q10 6 0 16"), trim)
    bead(0, 1, 5, LACQUER)
    bead(0, -29, 5, trim)


def _scales(outline, colour):
    solid(outline, colour)
    with inside(outline):
        for row in range(11):
            for x in range(-40 + row % 2 * 4, 40, 8):
                ink(f"M{x} {row * 7 - 32} Q{x + 4} {row * 7 - 22} {x + 8} {row * 7 - 32}", dark(colour, 0.55), 1)


def armour(colour=IRON, trim=GILT):
    _scales(mirrored("M0 12 L21 12 L33 40 Q18 46 6 43 L0 28"), colour)
    _scales(mirrored("M0 -27 Q9 -28 12 -39 L28 -33 L26 -6 L20 16"), colour)
    for _ in both_sides():
        solid("M28 -20 L43 -18 L46 -3 Q36 2 27 -5 Z", colour)
        solid("M21 -37 Q44 -38 46 -15 Q32 -10 24 -18 Z", trim)
        bead(34, -24, 3, LACQUER)
    cord("M-12 -38 Q0 -18 12 -38", LACQUER, 4.5)
    solid("R-23 10 46 9", LACQUER)
    bead(0, -8, 11, trim)
    bead(0, 15, 6, trim)


def plumed_crown():
    for _ in both_sides():
        cord("M6 -6 C8 -52 44 -56 46 -14", "#d9a05a", 4)
        ink("M8 -25 L13 -23 M15 -38 L19 -34 M29 -44 L29 -39 M41 -33 L37 -31", INK, 2)
    cord("M-42 14 L42 14", EMERALD, 4)
    solid(mirrored("M0 -16 C20 -16 27 0 22 28"), PLUM)
    cord("M0 -16 L0 26 M-12 -13 Q-18 4 -12 26 M12 -13 Q18 4 12 26", GILT, 2.5)
    solid(mirrored("M0 10 Q8 26 30 22 L27 36 Q12 41 0 41"), GILT)
    bead(0, 29, 6, EMERALD)
    bead(0, -19, 9, LACQUER)
    for _ in both_sides():
        put(tassel, 39, 17, 0.95)


def saddle():
    solid("M-34 -8 L34 -8 L38 26 Q0 40 -38 26 Z", LACQUER)
    ink("M-31 21 Q0 33 31 21", GILT, 2.4)
    solid("M-40 -32 Q-28 -36 -22 -20 Q0 -8 20 -22 Q28 -42 40 -36 L36 -4 Q0 14 -36 -4 Z", WOOD)
    cord("M-39 -31 L-34 -5 M39 -35 L34 -5 M0 4 L0 24 M0 24 C-18 30 -10 44 -10 42 L10 42 C10 44 18 30 0 24", GILT, 3.5)


def horse(coat="#b5502e", mane="#35201c"):
    solid("M6 -36 Q-14 -46 -26 -32 L-19 -30 Q-36 -26 -40 -10 L-32 -13 Q-45 0 -44 16 L-38 11 Q-46 26 -42 38 "
          "L-10 30 Z", mane)
    solid("M-34 42 C-34 4 -24 -24 -2 -31 L0 -47 L11 -32 Q22 -26 27 -13 L43 8 Q46 20 35 22 Q28 23 22 14 "
          "Q10 12 5 3 Q2 22 18 42 Q-8 48 -34 42 Z", coat)
    solid("M2 -33 Q18 -38 24 -20 Q14 -27 8 -22 Z", mane, 1.3)
    flat("O15 -13 3.6 2.8 O38 10 1.8 2.6", INK)
    flat("O14 -14 1.1 1", LIGHT)
    cord("M-3 -25 Q2 -2 24 10 L33 -2 M24 10 Q4 30 -28 16", LACQUER, 2.2)
    cord("M-32 32 Q-10 40 11 33", GILT, 4)
    bead(24, 10, 3.5, GILT)


def banner(colour=LACQUER, word="令"):
    solid("M-30 -38 L-12 -42 L-4 -35 L10 -37 L15 -28 L29 -27 L31 -18 L46 -10 L33 -3 L31 7 L17 7 L10 16 L-4 14 "
          "L-12 23 L-30 20 Z", GILT)
    solid("M-30 -33 Q4 -34 35 -10 Q4 10 -30 14 Z", colour)
    text(word, -7, -10, 28, PAPER, INK)
    cord("M-32 -38 L-32 45", WOOD, 4.5)
    solid("M-32 -50 L-26 -39 L-32 -35 L-38 -39 Z", STEEL)


def drum():
    cord("M-28 43 L20 10 M28 43 L-20 10", WOOD, 6)
    for _ in both_sides():
        cord("M10 -18 L36 -39", WOOD, 3.5)
        bead(37, -39, 6, LACQUER)
    with at(0, -2):
        solid("O0 0 36 36", LACQUER)
        for _ in around(14):
            bead(0, -31, 2.3, GILT)
        solid("O0 0 26 26", PAPER)
        for _ in around(3):
            flat("M0 -2 C-12 -4 -12 -20 2 -20 Q16 -18 19 -5 Q12 -14 7 -11 Q8 -3 0 -2 Z", WINE)
