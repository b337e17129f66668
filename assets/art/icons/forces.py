"""Motifs of the elements and of what skills do."""
from art.icons.brush import GILT, LACQUER, LIGHT, bead, burst, ink, mirrored, solid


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
