"""Motifs of things that are built: halls, towers and siege works."""
from art.icons.brush import (GILT, LACQUER, STONE, WOOD, around, bead, both_sides, cord, dark, flat, ink, inside,
                             mirrored, put, solid)
from art.icons.treasure import coin, ingot
from art.paint import INK, JADE, PAPER, WINE, at


def roof(colour=JADE):
    tiles = mirrored("M0 -14 L22 -14 Q30 2 47 -3 Q44 10 32 10")
    solid(tiles, colour)
    with inside(tiles):
        ink("".join(f"M{x} -14 Q{x * 1.1} 0 {x * 1.6} 10 " for x in range(-21, 22, 7)), dark(colour), 1.4)
    cord("M-26 -18 L-21 -14 L21 -14 L26 -18", GILT, 3)


def pagoda():
    solid("R-34 39 68 7", STONE)
    for y, scale in ((14, 0.92), (-8, 0.74), (-27, 0.56)):
        with at(0, y, scale):
            solid("R-26 6 52 22", LACQUER)
            flat("M-7 28 L-7 18 Q0 9 7 18 L7 28 Z", INK)
            flat("R-20 15 7 7 R13 15 7 7", GILT)
            roof()
    solid(mirrored("M0 -50 L4 -40 L2 -35"), GILT, 1.4)


def stall():
    solid("R-33 -16 66 40", WINE)
    cord("M-34 -16 L-34 30 M34 -16 L34 30", LACQUER, 5)
    put(ingot, -13, 9, 0.42)
    put(coin, 17, 7, 0.3)
    solid("R-38 23 76 20", WOOD)
    solid("M-16 23 L16 23 L16 37 L0 45 L-16 37 Z", LACQUER)
    solid("R-42 18 84 7", GILT)
    for i in range(6):
        top, hem = -30 + i * 10, -45 + i * 15
        solid(f"M{top} -40 L{top + 10} -40 L{hem + 15} -17 C{hem + 15} -5 {hem} -5 {hem} -17 Z",
              (LACQUER, PAPER)[i % 2], 1.4)
    cord("M-32 -41 L32 -41", GILT, 4)


def watchtower():
    cord("M-16 0 L-26 44 M16 0 L26 44 M-18 8 L24 38 M18 8 L-24 38", WOOD, 4.5)
    cord("M-18 -26 L-18 0 M18 -26 L18 0", LACQUER, 4)
    solid("R-26 -10 52 17", WOOD)
    ink("M-13 -10 L-13 7 M0 -10 L0 7 M13 -10 L13 7", dark(WOOD, 0.7))
    put(roof, 0, -31, 0.82, LACQUER)


def catapult():
    cord("M-6 26 L10 -8 L26 26", WOOD, 6)
    cord("M34 14 L-26 -20", "#c08a4a", 6)
    bead(-28, -31, 13, STONE)
    solid("M-44 -26 L-13 -22 Q-18 -8 -31 -10 Q-43 -13 -44 -26 Z", WOOD)
    solid("R27 4 17 16", LACQUER)
    bead(10, 0, 4.5, GILT)
    solid("R-36 23 76 9", WOOD)
    for x in (-22, 26):
        with at(x, 33):
            solid("O0 0 12 12", dark(WOOD, 0.2))
            for _ in around(6):
                ink("M0 0 L0 -9", GILT, 1.6)


def scarecrow():
    straw = "#e2bd62"
    cord("M0 10 L0 46", WOOD, 5)
    for _ in both_sides():
        solid("M24 -3 L45 -9 L40 -2 L47 2 L40 5 L44 12 L24 7 Z", straw)
    solid(mirrored("M0 20 L15 20 L22 38 L12 33 L8 41 L0 34"), straw)
    solid(mirrored("M0 -8 L31 -6 L31 10 L15 10 L17 26"), "#3f6fae")
    cord("M-15 19 L15 19", LACQUER, 3)
    solid("O0 -17 15 14", PAPER)
    ink("M-10 -19 L-4 -13 M-4 -19 L-10 -13 M10 -19 L4 -13 M4 -19 L10 -13", INK, 1.8)
    solid(mirrored("M0 -46 Q14 -30 32 -24 Q16 -20 0 -22"), straw)
