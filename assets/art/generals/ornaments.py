"""The embroidery and trinkets that costumes, hats and weapons share."""
import math

from art.paint import GOLD, INK, RED, WHITE, at, c, glow, oval, paint, star

from .pen import along, dab, dark, flat, light, line, piece, sides, solid, spread, tail, taper, twin

TRIGRAMS = ("111", "011", "010", "001", "000", "100", "101", "110")


def disc(x, y, r, colour, alpha=1.0):
    oval(x, y, r, r)
    paint(colour, None, alpha=alpha)


def bead(x, y, r, colour=WHITE):
    oval(x, y, r, r)
    paint(glow(x - r / 3, y - r / 3, r * 1.5, light(colour, 0.45), dark(colour, 0.2), 1, 1), INK, min(0.9, r / 4))


def beads(outline, count, r, colour=WHITE):
    for x, y, _ in along(outline, count):
        bead(x, y, r, colour)


def jewel(x, y, r, colour=RED):
    star(x, y, r * 1.7, 8, 0.76)
    solid(GOLD, 0.8)
    bead(x, y, r, colour)
    disc(x - r / 3, y - r / 3, r / 4, WHITE)


def pompom(x, y, r, colour):
    star(x, y, r, 18, 0.92)
    paint(glow(x - r / 3, y - r / 3, r * 1.5, light(colour, 0.35), dark(colour, 0.22), 1, 1), dark(colour, 0.6), 0.7)


def tassel(x, y, length, colour):
    with at(x, y, length / 30):
        twin("M0 2 C4 3 4 16 5 29 L0 30", colour, 0.8)
        line("M-1.5 9 L-2 28 M1.5 9 L2 28", dark(colour, 0.4), 0.5)
        bead(0, 3, 3, GOLD)


def fringe(outline, count, length, colour):
    for x, y, _ in along(outline, count):
        c.rectangle(x - 1.2, y - 2, 2.4, length)
        paint(colour, dark(colour, 0.6), 0.5)


def blossom(x, y, r, colour, heart=GOLD):
    for turn in range(0, 360, 72):
        with at(x, y, r, turn):
            oval(0, -0.58, 0.42, 0.46)
            paint(colour, dark(colour, 0.5), 0.07)
    disc(x, y, r * 0.27, heart)


def cloud(x, y, scale, colour, edge=None, alpha=1.0):
    with at(x, y, scale):
        body = "M-9 4 C-16 3 -14 -6 -8 -4 C-8 -12 4 -12 4 -5 C10 -7 12 0 9 2 Q15 3 20 0 C15 9 4 5 1 5 Q-4 9 -9 4 Z"
        flat(body, colour, alpha)
        if edge:
            line(body + "M-8 -4 C-4 -3 -5 2 -8 0 M4 -5 C0 -4 -2 2 3 2", edge, 0.8, alpha)


def scales(left, top, right, bottom, colour, size=7):
    for row, y in enumerate(range(top, bottom, round(size * 0.7))):
        for x in range(left, right + size, size):
            c.new_sub_path()
            c.arc(x - row % 2 * size / 2, y, size / 2, 0, math.pi)
    paint(None, colour, 0.9)


def taiji(x, y, r):
    with at(x, y, r / 10):
        bead(0, 0, 10)
        flat("M0 -10 C13 -10 13 10 0 10 C-7 10 -7 0 0 0 C7 0 7 -10 0 -10 Z", INK)
        disc(0, -5, 1.6, INK)
        disc(0, 5, 1.6, WHITE)


def trigrams(x, y, r, colour):
    for i, bars in enumerate(TRIGRAMS):
        with at(x, y, r / 20, 45 * i):
            for height, whole in zip((-14, -17, -20), bars):
                gap = 0 if whole == "1" else 1.6
                line(f"M-4.5 {height} L{-gap} {height} M{gap} {height} L4.5 {height}", colour, 1.6)


def beast(x, y, scale, colour=GOLD):
    """The tiger's face that guards a belt, a shoulder or a helmet."""
    with at(x, y, scale):
        twin("M0 -13 Q6 -15 10 -12 C18 -20 22 -9 16 -5 Q22 0 17 4 Q19 11 11 11 Q7 17 0 16", colour)
        twin("M0 7 Q6 8 10 5 Q8 13 0 13", dark(RED), 0.6)
        for _ in sides():
            piece("M3 -2 Q7 -7 13 -6 Q11 1 3 -2 Z", WHITE, 0.8)
            disc(7.5, -3.3, 1.7, INK)
            dab("M2 -5 Q7 -11 15 -9", 2.4, INK)
            flat("M3 7 L5 12 L7 6.5 Z", WHITE)
            line("M0 4 Q3 9 10 4 M12 1 L16 0", INK, 0.8)
        twin("M0 0 Q6 0 0 5", INK, 0.5)


def dragon(x, y, r, ground):
    """A roundel of a dragon coiled about a pearl."""
    with at(x, y, r / 20):
        star(0, 0, 22, 16, 0.9)
        paint(dark(ground, 0.35), GOLD, 1.2)
        coil = "M0 -9 C18 -16 20 14 2 14 C-10 14 -18 6 -13 -8"
        for spine_x, spine_y, _ in along(coil, 11)[1:-1]:
            star(spine_x, spine_y, 4.8, 5, 0.4)
            paint(light(GOLD), None)
        taper(coil, 7, tail)
        solid(GOLD, 0.6)
        piece("M5 -12 L9 -18 L1 -14 L1 -19 L-3 -13 L-10 -11 L-9 -8 L-4 -8 L-8 -4 Q3 -2 5 -12 Z", GOLD, 0.6)
        disc(-2, -10.5, 0.9, INK)
        bead(0, 4, 3.4, RED)


def sea(reach, top, bottom, colours):
    """The hem of a court robe: slanting deep water under rolling crests."""
    for _ in sides():
        for i, x in enumerate(range(-30, reach, 5)):
            start = max(x, 0)
            line(f"M{start} {top + start - x} L{x + 30} {bottom}", colours[i % len(colours)], 4.2)
    for x in spread(-reach, reach, 9):
        for r, colour in zip((11, 8, 5, 2), (WHITE, colours[0]) * 2):
            c.arc(x, top + 4, r, math.pi, 0)
            c.close_path()
            paint(colour, INK, 0.5)
