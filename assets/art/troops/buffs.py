"""The looping marks of a lasting skill. They lie over the unit, so they leave most of it showing."""
import math

from art.brushwork import (AMBER, AZURE, FROST, LEAF, ORANGE, ORCHID, brush, chevron, flame, polar, ring, rising,
                           sparkle, straight)
from art.paint import GOLD, INK, JADE, RED, WHITE, at, mix, oval, paint, shape


def foot_ring(t, colour, radius=17):
    ring(radius, 2.6, colour, 120 * t, 0.3)


def arrows(t, colour, down=False):
    for index, x in enumerate((-15, 15)):
        life = (t + index / 2) % 1
        chevron(x, -10 - 26 * (1 - life if down else life), 2 + 4.5 * math.sin(math.pi * life), colour, 180 * down)


def buff_attack_up(t):
    foot_ring(t, ORANGE)
    arrows(t, mix(RED, ORANGE, 0.6))


def buff_defence_up(t):
    foot_ring(t, AZURE)
    for index in range(2):
        x, y = polar(17, 180 * (t + index), 0.3)
        with at(x, y - 17, 0.85 + y / 25):
            shape((0, -6), (5, -4), (5, 2, 3, 5, 0, 7), (-3, 5, -5, 2, -5, -4))
            paint(FROST, mix(AZURE, INK, 0.4), 1.4, 0.9)


def buff_haste(t):
    foot_ring(2 * t, JADE)
    for index, y in enumerate((-10, -22, -33)):
        x = -4 - 14 * ((t + index * 0.37) % 1)
        brush(straight((x - 14, y), (x, y)), 2.8, mix(JADE, WHITE, 0.5), JADE)


def buff_burning(t):
    for index, (x, y, height) in enumerate(((-8, -4, 19), (8, -9, 16), (1, 1, 14))):
        phase = math.tau * (t + index / 3)
        flame(x, y, height + 4 * math.sin(phase), math.cos(phase))


def buff_poison(t):
    foot_ring(t, LEAF, 14)
    for x, y, size in rising(t, 6, 14, 42):
        oval(x, y - 3, 3.6 * size, 3.6 * size)
        paint(mix(LEAF, WHITE, 0.25), mix(LEAF, INK, 0.6), 0.8, 0.85)


def buff_weakened(t):
    foot_ring(-t, ORCHID)
    arrows(t, ORCHID, down=True)


def buff_aura(t):
    foot_ring(t, AMBER, 25)
    foot_ring(-t, GOLD, 18)
    for x, y, size in rising(t, 5, 24, 34):
        sparkle(x, y, 4 * size)


PAINTERS = buff_attack_up, buff_defence_up, buff_haste, buff_burning, buff_poison, buff_weakened, buff_aura
