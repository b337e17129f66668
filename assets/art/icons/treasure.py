"""Motifs of wealth: money, chests, gifts, jewels and prizes."""
from art.icons.brush import (AZURE, COPPER, EMERALD, GILT, LACQUER, LIGHT, STONE, WOOD, around, bead, both_sides,
                             cord, dark, flat, ink, inside, mirrored, pale, put, solid, sparkle)
from art.paint import INK, PAPER, RED, WINE, at, text


def coin(metal="#e5a43f"):
    solid("O0 0 44 44 R-10 -10 20 20", metal, 3)
    ink("O0 0 36 36 R-14 -14 28 28", dark(metal), 2.4)
    for _ in around(4):
        ink("M-7 -29 L7 -29 M0 -31 L0 -20 M-6 -21 L6 -21", dark(metal, 0.5), 2.8)
    ink("M-36 -17 Q-29 -32 -14 -37", LIGHT, 3, 0.85)


def coins():
    for level in range(5):
        with at(17 + level % 2 * 2, 24 - level * 11):
            solid("M-26 0 L-26 8 C-26 21 26 21 26 8 L26 0 Z", COPPER)
            solid("O0 0 26 10", GILT)
            flat("M-4 -3 L6 -3 L4 3 L-6 3 Z", WINE)
    put(coin, -16, 13, 0.68, degrees=-14)


def ingot(metal=GILT):
    solid("M-45 -17 Q-30 -23 0 -13 Q30 -23 45 -17 L28 10 L-28 10 Z", dark(metal, 0.25), 2.4)
    solid("M-21 6 C-25 -38 25 -38 21 6 Z", metal, 2.4)
    solid(mirrored("M0 1 C20 1 30 -10 45 -17 C46 2 34 12 29 24 Q24 31 0 31"), metal, 2.6)
    ink("M-37 -6 Q-22 7 -4 8 M-13 -12 Q-11 -20 -4 -22", LIGHT, 3, 0.9)
    for _ in both_sides():
        ink("M0 22 C4 12 16 13 14 20 Q12 24 8 20", dark(metal), 1.6)


def heap(*rows):
    """Ingots in rows, from the top row to the bottom one."""
    scale = min(0.95, 1.34 / max(rows))
    for depth, count in enumerate(rows):
        for i in range(count):
            x, y = (i - (count - 1) / 2) * 68 * scale, (depth - (len(rows) - 1) / 2) * 36 * scale
            put(ingot, x, y, scale, degrees=x * 0.16 + (i + depth) % 2 * 6 - 3)


def treasure_bowl():
    put(heap, 0, -16, 0.95, 1, 2, 3, 4)
    for _ in both_sides():
        solid("M16 34 L30 30 L34 45 L20 45 Z", GILT)
    solid(mirrored("M0 9 L44 6 C46 30 26 40 0 40"), LACQUER)
    cord("M-45 6 Q0 14 45 6", GILT, 5)
    solid("M0 15 L12 26 L0 37 L-12 26 Z", GILT)
    text("宝", 0, 26, 12, WINE)


def _chest_body(colour, metal):
    solid("R-40 0 80 36", colour)
    ink("M-40 13 L40 13 M-40 25 L40 25", dark(colour), 1)
    for _ in both_sides():
        solid("R22 0 9 36", metal)
        solid("M42 24 L42 39 L28 39 Q30 27 42 24 Z", metal)
    solid("R-42 -3 84 7", metal)


def chest(colour=LACQUER, metal=GILT):
    solid(mirrored("M0 -33 L26 -33 Q42 -30 41 -1"), colour)
    ink("M-38 -20 L38 -20", dark(colour), 1)
    for _ in both_sides():
        solid("M18 -34 L27 -34 Q32 -22 31 0 L22 0 Q23 -22 18 -34 Z", metal)
    _chest_body(colour, metal)
    solid(mirrored("M0 -12 Q8 -13 9 -7 Q17 -2 11 7 Q8 16 0 19"), metal)
    flat("O0 1 3 3 M-1.5 2 L1.5 2 L2.5 10 L-2.5 10 Z", INK)


def open_chest(full=False):
    solid(mirrored("M0 -40 L32 -40 Q43 -38 42 -28 L36 -10"), LACQUER)
    solid(mirrored("M0 -33 L35 -33 L30 -12"), WINE)
    ink(mirrored("M0 -33 L35 -33 L30 -12"), GILT, 2)
    solid(mirrored("M0 -12 L35 -12 L41 0"), "#35201c")
    if full:
        put(heap, 0, -15, 0.78, 2, 3, 4)
    _chest_body(LACQUER, GILT)
    solid(mirrored("M0 3 L10 3 Q10 15 0 18"), GILT)


def gift(colour=LACQUER, ribbon=GILT):
    solid("R-33 -6 66 46", colour)
    flat("R-33 -2 66 7", INK, 0.25)
    solid("R-39 -18 78 17", colour)
    solid("R-7 -18 14 58", ribbon)
    for _ in both_sides():
        ink("M14 29 C12 15 29 15 27 25 Q24 30 20 25", ribbon, 2)
        solid("M0 -20 C10 -48 36 -46 30 -28 Q24 -18 0 -20 Z", ribbon)
        flat("M7 -23 Q18 -36 23 -31 Q20 -24 7 -23 Z", dark(ribbon, 0.6))
    bead(0, -21, 7, ribbon)


def pouch(colour=LACQUER, word="福"):
    solid(mirrored("M0 -38 Q8 -46 14 -38 Q22 -43 26 -35 L13 -18"), colour)
    ink("M-7 -35 L-4 -22 M9 -35 L5 -22", dark(colour))
    solid(mirrored("M0 -21 L13 -21 C44 -2 52 42 18 42 L0 42"), colour)
    solid("M0 -6 L21 15 L0 36 L-21 15 Z", GILT)
    text(word, 0, 15, 21, WINE)
    cord("M-15 -20 Q0 -15 15 -20 Q32 -24 38 -8 M15 -20 Q26 -12 27 0", GILT, 3.5)
    bead(38, -6, 4.5, EMERALD)


def red_packet():
    put(coin, -13, -29, 0.36)
    put(coin, 14, -30, 0.38, degrees=20)
    with at(0, 8, degrees=-8):
        solid("R-29 -32 58 68", LACQUER)
        solid("M-29 -32 L29 -32 L29 -20 Q0 -2 -29 -20 Z", RED)
        bead(0, -12, 6, GILT)
        text("礼", 0, 14, 30, GILT, WINE)


def tassel(colour=LACQUER):
    solid(mirrored("M0 0 L4 0 Q9 12 9 26 L3 23 L0 27"), colour, 1.5)
    ink("M-3 8 L-4 20 M3 8 L4 20", dark(colour), 1)
    bead(0, 0, 4.5, GILT)


def pendant(colour=EMERALD):
    cord("M0 -28 C-16 -50 16 -50 0 -28 M0 10 L0 24", LACQUER, 2.5)
    put(tassel, 0, 26, 0.8)
    with at(0, -6):
        solid("O0 0 28 28 O0 0 9 9", colour)
        for _ in around(6):
            ink("M-6 -16 C-8 -25 7 -25 5 -18 Q2 -15 0 -19", pale(colour, 0.65), 1.7)
        cord("M0 -28 L0 -9", LACQUER, 2.5)


def ore(colour=AZURE):
    for x, y, scale, degrees in ((-14, 26, 0.7, -32), (15, 26, 0.78, 28), (0, 26, 1, -3)):
        with at(x, y, scale, degrees):
            solid(mirrored("M0 -68 L15 -50 L11 0"), colour)
            flat("M0 -68 L-15 -50 L-11 0 L-2 0 L-3 -47 Z", LIGHT, 0.35)
            ink("M0 -68 L-3 -47 L-2 0 M-15 -50 L-3 -47 L15 -50", dark(colour), 1.2)
    solid("M-38 38 L-32 22 L-16 18 L-4 25 L14 17 L32 23 L39 38 Q0 45 -38 38 Z", STONE)
    ink("M-4 25 L-8 37 M14 17 L19 33", dark(STONE))
    sparkle(-6, -22, 9)


def key(metal=GILT):
    with at(0, 0, 1.08, 42):
        solid("M-4 -14 L4 -14 L4 22 L19 22 L19 29 L11 29 L11 35 L19 35 L19 43 L4 43 L0 49 L-4 44 Z", metal)
        solid(mirrored("M0 -49 Q12 -49 12 -39 C28 -38 25 -14 8 -16 L0 -10") + " O0 -30 7 7", metal)
        solid("R-8 -11 16 6", LACQUER)


def padlock():
    cord("M-20 0 L-20 -18 C-20 -46 20 -46 20 -18 L20 0", "#c3cbd0", 9)
    solid(mirrored("M0 -8 L28 -8 Q36 -8 36 0 L36 32 Q36 41 27 41"), GILT, 3)
    ink("R-28 0 56 33", dark(GILT), 2)
    flat("O0 12 7 7 M-3 14 L3 14 L5 28 L-5 28 Z", INK)


def medal(metal, place):
    for _ in both_sides():
        solid("M4 10 L24 6 L36 42 L23 38 L15 48 Z", LACQUER)
    with at(0, -7):
        for _ in around(12):
            solid("O0 -30 9 9", dark(metal, 0.12))
        solid("O0 0 30 30", metal)
        ink("O0 0 25 25", dark(metal))
        text(str(place), 0, 0, 44, LIGHT, INK)


def goblet():
    for _ in both_sides():
        cord("M25 -24 C50 -36 48 2 19 2", GILT, 5)
        bead(40, -23, 4.5, EMERALD)
    solid(mirrored("M0 8 L7 8 Q4 28 22 35 L24 43"), GILT)
    solid("R-25 37 50 7", EMERALD)
    bowl = mirrored("M0 -33 L31 -33 C31 -4 22 14 0 15")
    solid(bowl, GILT)
    with inside(bowl):
        solid("M-34 -21 Q0 -12 34 -21 L34 -7 Q0 4 -34 -7 Z", LACQUER, 1.2)
        for _ in both_sides():
            ink("M12 -6 C10 -17 25 -18 23 -10 Q20 -6 17 -10", GILT, 1.5)
    solid("O0 -33 31 8", pale(GILT, 0.3))
    solid("O0 -32 25 4.5", RED, 1)
    bead(0, -9, 8, EMERALD)
    bead(0, 19, 6.5, EMERALD)


def seal(colour=EMERALD):
    solid("M-34 6 L-22 -4 L38 -4 L28 6 Z", pale(colour, 0.3))
    solid("M28 6 L38 -4 L38 28 L28 40 Z", dark(colour, 0.25))
    solid("R-34 6 62 34", colour)
    ink("M-26 32 L-26 14 L-8 14 L-8 27 L-18 27 L-18 21 M20 32 L20 14 L2 14 L2 27 L12 27 L12 21", GILT, 2.4)
    put(tiger, 2, -19, 0.68)


def tiger(metal=GILT):
    cord("M-32 0 C-50 -6 -34 -22 -44 -28", metal, 5)
    solid("M-36 2 C-34 -20 -8 -8 12 -15 L32 0 L28 18 L39 22 L38 28 L16 28 L11 14 L-12 14 L-16 21 L-7 23 L-8 28 "
          "L-32 28 Z", metal)
    solid("O17 -26 6 6", metal)
    solid("M12 -12 C12 -32 38 -30 40 -17 L47 -13 L45 -6 L35 -4 L43 1 C30 10 12 4 12 -12 Z", metal)
    ink("M-25 -8 Q-20 -2 -23 5 M-14 -10 Q-9 -3 -12 5 M-3 -11 Q2 -4 -1 5 M28 -18 L34 -15 M18 -12 L23 -8", INK, 2.6)


def money_tree():
    cord("M0 24 Q-6 0 2 -28 M-1 8 Q-16 4 -28 -8 M-1 2 Q16 0 28 -10", WOOD, 5)
    for x, y, turn in ((-38, 2, 40), (-15, -24, -30), (18, -26, 30), (38, 2, -40), (-12, -4, 0), (14, -8, 60)):
        with at(x, y, degrees=turn):
            solid("M0 -13 Q12 0 0 13 Q-12 0 0 -13 Z", EMERALD, 1.4)
    for x, y in ((-30, -16), (1, -32), (30, -17)):
        put(coin, x, y, 0.33, GILT)
    solid(mirrored("M0 22 L25 22 Q24 40 15 45"), LACQUER)
    solid("R-28 18 56 7", GILT)


def month_card(colour=LACQUER):
    with at(0, 0, degrees=-10):
        solid(mirrored("M0 -30 L37 -30 Q43 -30 43 -24 L43 24 Q43 30 37 30"), colour)
        ink("R-37 -24 74 48", GILT, 2)
        solid("M-10 -18 C-38 -16 -38 18 -10 18 Q-2 17 1 11 C-20 14 -24 -10 -10 -18 Z", GILT, 1.4)
        text("月", 17, -3, 30, PAPER, INK)
    put(ingot, 22, 29, 0.48)
