"""Motifs of the elements and of what skills do."""
from art.icons.arms import arrow, hammer, shield, spear
from art.icons.brush import (AZURE, CLAY, EMERALD, FLAME, GILT, IRON, LACQUER, LIGHT, STONE, WOOD, around, bead,
                             both_sides, burst, cord, dark, flat, ink, mirrored, pale, polar, polygon, put, solid)
from art.icons.wares import cloud
from art.paint import INDIGO, INK, PAPER, WHITE, WINE, at

BLUSH = "#f29ab0"


def heart(colour=LACQUER):
    solid(mirrored("M0 -20 C12 -48 52 -36 42 -2 Q34 20 0 42"), colour, 2.6)
    ink("M-33 -12 Q-32 -26 -19 -26", LIGHT, 5, 0.8)


def blast(colour=LACQUER):
    solid(burst(47, 25, 8), colour, 2.4)
    solid(burst(28, 14, 8), GILT, 0)
    bead(0, 0, 7, LIGHT)


def feather(colour="#7fd0a8"):
    solid("M-28 28 C-34 -10 0 -40 42 -42 Q40 -24 31 -10 L18 -8 L26 -1 Q18 12 8 18 L-4 16 L1 23 Q-12 30 -28 28 Z",
          colour, 2.4)
    ink("M-40 42 Q-10 0 26 -28", LIGHT, 4)


def drop(colour):
    solid(mirrored("M0 -45 C10 -22 32 -6 32 14 C32 34 16 44 0 44"), colour, 3)
    ink("M-20 16 Q-21 4 -12 -6", LIGHT, 5, 0.85)


def flame(colour=FLAME):
    tongues = ("M0 44 C-34 44 -44 14 -28 -14 Q-26 -2 -18 0 C-22 -22 -4 -30 0 -50 C18 -36 20 -22 16 -10 Q26 -14 27 -26 "
               "C48 8 36 44 0 44 Z")
    solid(tongues, colour)
    for scale, tone in ((0.66, pale(GILT, 0.2)), (0.34, LIGHT)):
        with at(0, 40 * (1 - scale), scale, flip=scale > 0.5):
            flat(tongues, tone)


def bolt():
    solid("M-4 -44 L24 -44 L8 -14 L27 -14 L-16 52 L-4 4 L-23 4 Z", "#ffe45c", 2.2)
    ink("M6 -37 L-10 -3 L6 -4 L-4 24", LIGHT, 3)


def thunder():
    put(bolt, 0, 10, 0.92)
    put(cloud, 0, -25, 0.95, "#8f8ab8")


def trigrams():
    solid(polygon(polar(52, 22.5 + 45 * i) for i in range(8)), PAPER)
    for i in around(8):
        for row in range(3):
            y, reach, gap = -42 + row * 6, 12 - row * 2, 3 * (i >> row & 1)
            ink(f"M{-reach} {y} L{-gap} {y} M{gap} {y} L{reach} {y}", INK, 3)
    solid("O0 0 24 24", INDIGO)
    put(bolt, 0, 0, 0.72)


def slash(colour, weapon):
    solid("M-48 -16 C-20 -64 52 -50 52 6 Q51 32 30 46 C50 4 20 -48 -48 -16 Z", colour, 0)
    ink("M-24 -36 C14 -54 52 -30 47 14", LIGHT, 3)
    put(weapon, -4, 4, 1, degrees=42)


def whirl(colour, *weapons):
    for _ in around(3):
        solid("M-40 -30 C-12 -66 48 -50 52 -2 C38 -36 0 -50 -40 -30 Z", colour, 0)
    for i in around(len(weapons), 40):
        put(weapons[i], 9 * (len(weapons) - 1), 0, 0.92)


def rushing(motif, *details):
    """A motif with streaks of speed behind it."""
    for y, start in ((-30, -42), (-12, -54), (8, -56), (26, -48)):
        flat(f"M{start} {y} L-6 {y - 4} L-6 {y + 4} Z", LIGHT)
    put(motif, 5, 0, 0.95, *details)


def thrust():
    put(blast, 24, -24, 0.6, GILT)
    put(spear, -4, 6, 1.1, degrees=42)


def volley():
    for x, y, scale in ((-26, 6, 0.66), (28, -2, 0.66), (-10, -22, 0.55), (4, 10, 0.85)):
        put(arrow, x, y, scale, degrees=205)


def pierced_leaf():
    with at(4, -2, degrees=-38):
        solid(mirrored("M0 -48 C30 -24 26 20 0 38"), EMERALD)
        ink("M0 -38 L0 48 M-13 -20 L0 -8 L13 -20 M-15 0 L0 12 L15 0", dark(EMERALD), 1.8)
    put(arrow, 0, 0, 1.08, degrees=58)


def target():
    for radius, colour in ((44, LACQUER), (33, PAPER), (22, LACQUER), (11, GILT)):
        solid(f"O0 0 {radius} {radius}", colour)
    put(arrow, 20, -20, 0.6, EMERALD, degrees=225)


def wave():
    crest = ("M-48 26 C-42 -10 -24 -44 12 -40 C36 -37 44 -14 30 -4 C28 -18 8 -20 4 -4 C2 16 30 24 48 14 "
             "C38 56 -30 58 -48 26 Z")
    solid(crest, AZURE)
    ink("M-34 26 C-30 0 -20 -22 2 -26 M-20 34 C-22 14 -16 -6 -6 -14 M-6 16 Q4 36 28 32", LIGHT, 2.4)
    for x, y, r in ((-14, -35, 6), (-3, -39, 7.5), (11, -39, 8.5), (25, -32, 9), (34, -20, 8), (32, -7, 6), (44, 0, 3)):
        solid(f"O{x} {y} {r} {r}", WHITE, 1.2)


def burning_ship():
    put(flame, 16, -12, 0.78)
    solid("M-28 -36 L2 -42 Q10 -14 4 10 L-34 10 Q-24 -12 -28 -36 Z", PAPER)
    ink("M-27 -24 L5 -28 M-27 -12 L6 -14 M-30 0 L6 -2 M-12 -44 L-12 18", WOOD, 2)
    solid("M-48 8 Q0 28 48 6 Q42 30 26 38 L-28 38 Q-42 28 -48 8 Z", WOOD)
    put(flame, 22, 8, 0.34)
    cord("M-38 38 Q-28 30 -19 38 Q-9 46 0 38 Q9 30 19 38 Q28 46 38 38", AZURE, 5)


def moon_dance():
    solid("M8 -44 C-54 -46 -58 42 4 42 Q26 41 38 22 C-10 38 -32 -22 8 -44 Z", pale(GILT))
    solid("M-46 28 C-20 0 0 34 16 12 C24 0 -2 -8 10 -24 Q24 -38 42 -26 Q24 -26 21 -18 C18 -8 42 2 28 22 "
          "C6 48 -16 14 -46 28 Z", BLUSH)


def _bloom():
    for _ in around(5):
        solid(mirrored("M0 -40 Q8 -46 15 -37 C24 -22 12 -8 0 0"), BLUSH)
        ink("M0 0 L0 -19", LACQUER, 1.8)
        flat("O0 -21 2.8 2.8", LIGHT)
    bead(0, 0, 7, GILT)


def peach_blossom():
    cord("M-40 34 Q-6 16 34 -32 M-12 16 L28 30", WOOD, 5)
    put(_bloom, 29, -26, 0.42)
    put(_bloom, 27, 28, 0.36)
    put(_bloom, -10, -2, 0.8)


def balance():
    solid(mirrored("M0 -42 L4 -38 L4 28 Q20 30 22 42"), LACQUER)
    for _ in both_sides():
        cord("M19 10 L33 -24 L47 10", PAPER, 1.2)
        solid("M16 10 L50 10 C46 26 20 26 16 10 Z", GILT)
        cord("M0 -30 Q18 -20 36 -27", GILT, 5)
    bead(0, -30, 7, EMERALD)


def wolf():
    solid(mirrored("M0 -26 L12 -28 L34 -48 L37 -14 L48 6 L36 8 L40 20 L18 28 L9 46"), IRON)
    solid(mirrored("M0 -6 L7 8 L30 12 L15 26 L8 44"), WHITE, 0)
    for _ in both_sides():
        flat("M20 -26 L31 -37 L32 -18 Z", INK)
        solid("M8 2 Q14 -12 31 -12 Q26 4 8 2 Z", "#d8f04c")
        flat("O19 -4 2 5", INK)
    solid(mirrored("M0 27 L8 28 L0 38"), INK)


def _visage(colour, marks):
    solid(mirrored("M0 -42 C26 -42 37 -26 36 -2 C35 26 18 44 0 45"), colour)
    for _ in both_sides():
        solid("M3 -6 C8 -26 22 -34 33 -26 C34 -8 22 6 3 -6 Z", marks, 0)
        flat("M4 -7 Q14 -22 32 -21 Q24 0 4 -7 Z", INK)
        flat("M11 -8 Q17 -15 25 -14 Q20 -5 11 -8 Z", WHITE)
        flat("O17 -10 2.6 2.6 M0 4 Q10 2 7 9 L0 11 Z", INK)
    flat(mirrored("M0 -39 Q9 -32 0 -18"), LACQUER)


def _open_jaws():
    solid(mirrored("M0 17 Q12 11 21 15 Q20 38 0 39"), WINE)
    flat("O0 33 9 5", LACQUER)
    for _ in both_sides():
        solid("M0 17 L17 14 L13 28 L9 20 L0 22 Z", WHITE, 0)


def roar():
    for _ in both_sides():
        cord("M40 -12 Q47 8 36 28 M50 -18 Q59 8 46 34", GILT, 2.5)
    with at(0, 0, 0.92):
        _visage("#4a403c", WHITE)
        _open_jaws()


def one_eyed():
    _visage("#4a78bf", GILT)
    cord("M-30 -28 L35 4", INK, 2)
    solid("O18 -8 13 12", "#35201c")
    solid(mirrored("M0 16 Q18 12 29 18 Q22 44 0 54 L0 30 Q14 30 10 23 L0 23"), LACQUER)


def beast():
    for _ in both_sides():
        solid("M14 -30 Q34 -32 32 -52 Q52 -30 30 -12 Z", PAPER)
    with at(0, 5, 0.95):
        _visage(EMERALD, GILT)
        _open_jaws()


def cracked(motif, *details):
    motif(*details)
    crack = "M8 -40 L-9 -16 L3 -4 L-12 16 L-3 24 L-8 44 L6 23 L-2 15 L15 -5 L2 -17 Z"
    solid(crack, pale(GILT), 2)


def quake():
    solid("M-48 22 L-10 16 L-18 30 L-6 34 L-12 48 Q-38 42 -48 22 Z", CLAY)
    solid("M48 20 L2 16 L-4 27 L8 33 L2 48 Q36 44 48 20 Z", CLAY)
    put(blast, -8, 10, 0.66, FLAME)
    put(hammer, 10, -16, 0.85, degrees=220)


def boulder():
    put(flame, 11, -12, 0.95, degrees=40)
    solid("M-38 4 L-24 -16 L2 -18 L19 0 L16 26 L-6 40 L-31 31 Z", STONE)
    ink("M-24 -16 L-16 4 L-31 31 M-16 4 L4 10 L19 0 M4 10 L-6 40", dark(STONE))


def shield_wall():
    for _ in both_sides():
        put(shield, 27, -4, 0.66, LACQUER)
    put(shield, 0, 6, 0.84)
