"""The one-shot effects of a battle. The origin is the point on the ground that the skill is aimed at."""
import math

from art.brushwork import (AMBER, AZURE, FROST, GROUND, LEAF, LEMON, ORANGE, ORCHID, arc, blaze, brush, caption, cloud,
                           flame, halo, polar, rays, ring, rising, rock, rush, scatter, span, sparkle, splatter, stain,
                           straight, swell, veiled, waning)
from art.paint import (GOLD, INDIGO, INK, JADE, RED, SAND, STEEL, UMBER, VIOLET, WHITE, WINE, at, fade, mix, paint,
                       shape, star, stroke)

CHEST = -26


def flash(radius, colour=ORANGE):
    for share, fill, line in ((1.0, colour, INK), (0.6, LEMON, None)):
        star(0, 0, radius * share, 7, 0.42)
        paint(fill, line, 1.3)


def back_to_front(count, radius):
    """Places spread over a circle of ground, each with a number below 1 of its own."""
    spots = [(*polar(radius * math.sqrt(reach), degrees, GROUND), own) for degrees, reach, own in scatter(count, 5)]
    return sorted(spots, key=lambda spot: spot[1])


def cracks(radius):
    for degrees, length, kink in scatter(9, 2):
        bends = [polar(radius * (0.6 + 0.4 * length) * step / 4, degrees + (-1) ** step * (5 + 9 * kink), GROUND)
                 for step in range(5)]
        brush(bends[::-1], 6, INK)


def debris(t, radius, height):
    for degrees, reach, size in scatter(9, 4):
        x, y = polar(radius * t * (0.5 + 0.5 * reach), degrees, GROUND)
        rock(x, y - height * swell(t) * (0.4 + 0.6 * size), 4 + 5 * reach, degrees + 200 * t, "#a08560")


def dust_ring(t, radius, size, colour=SAND):
    for degrees in (230, 270, 310, 190, 350, 150, 30, 110, 70):
        x, y = polar(radius * rush(t), degrees, GROUND)
        cloud(x, y - 5 - 8 * t, size * (0.35 + 0.65 * swell(t)), colour, UMBER)


def attack_common_hit(t):
    with at(0, CHEST), waning(t):
        rays(8, 6 + 20 * t, 18 + 18 * rush(t), 4, RED)
        flash(22 * (1.1 - t))
        splatter(t, 8, 32, INK, 2.4)


def cast_aura(t):
    with waning(t):
        stain(52, AMBER)
        ring(54 - 24 * t, 7, AMBER, 220 * t)
        for x, y, size in rising(t, 9, 34, 50):
            brush(straight((x, y + 4), (x, y - 34 * size)), 5 * size, LEMON, ORANGE)
        with at(0, -54 * t):
            ring(32 - 10 * t, 4.5, ORANGE, -260 * t)


def slash(t):
    with at(0, CHEST - 4), waning(t):
        for flip, start in ((False, -0.1), (True, 0.2)):
            life = span(t, start, start + 0.75)
            if life:
                with at(0, 0, degrees=38, flip=flip), at(0, 144):
                    blaze(arc(150, -124 + 22 * life ** 2, -90 + 34 * rush(life)), 26 * (1.3 - life), RED)
        splatter(t, 12, 70, WINE)


def whirlwind(t):
    grown = 0.5 + 0.5 * rush(span(t, 0, 0.5))
    with waning(t, 0.7):
        stain(76, JADE, 0.4)
        for level in range(6):
            with at(6 * math.sin(level + 8 * t), -level * 17 * grown):
                turn = 760 * t + 100 * level
                for start in (turn, turn + 180):
                    blaze(arc((30 + 10 * level) * grown, start, start + 165, 0.3), 11, mix(JADE, FROST, 0.35))
        for degrees, height, _ in scatter(8):
            x, y = polar(76 * grown, degrees + 500 * t, 0.3)
            brush(straight((x - 5, y - 85 * height), (x + 5, y - 85 * height - 5)), 5, LEAF, INK)


def fire_burst(t):
    with waning(t, 0.72):
        stain(86, ORANGE, 0.8)
        ring(30 + 52 * rush(t), 8 * (1.1 - t), RED, 90 * t)
        for x, y, own in back_to_front(12, 66):
            life = swell(span(t, abs(x) / 300 - 0.15, 1.08))
            flame(x, y + 4, (92 - abs(x) * 0.75) * life * (0.7 + 0.3 * own), math.sin(14 * t + 9 * own))
        for x, y, size in rising(t, 10, 60, 105):
            sparkle(x, y, 5 * size, ORANGE)


def arrow_rain(t):
    with waning(t, 0.78):
        ring(80, 4, RED, 60 * t)
        for x, y, own in back_to_front(22, 72):
            flight = span(t, own * 0.6 - 0.15, own * 0.6 + 0.2)
            if flight:
                with at(x, y, degrees=-18):
                    falling_arrow(-105 * (1 - flight), flight < 1)


def falling_arrow(y, flying):
    if flying:
        brush(straight((0, y - 52), (0, y - 8)), 6, AMBER, alpha=0.7)
        shape((-3, y - 5), (0, y + 4), (3, y - 5))
        paint(STEEL, width=1)
    else:
        star(0, 0, 7, 6, 0.4)
        paint(AMBER, UMBER, 0.8)
    stroke((0, y - 3), (0, y - 28))
    paint(None, INK, 1.8)
    shape((0, y - 20), (-3.5, y - 25), (-3.5, y - 31), (0, y - 27), (3.5, y - 31), (3.5, y - 25))
    paint(RED, width=0.8)


def ground_quake(t):
    with waning(t):
        stain(80, UMBER)
        cracks(30 + 62 * rush(t))
        ring(24 + 66 * rush(t), 10 * (1.1 - t), ORANGE)
        spikes(t, 7, 50, 52, "#a08560", UMBER)
        debris(t, 84, 66)


def spikes(t, count, radius, height, colour, shade):
    for x, y, own in back_to_front(count, radius):
        grown = rush(span(t, abs(x) / 300 - 0.05, 0.5)) * (1 - abs(x) / (2.2 * radius)) * (0.7 + 0.3 * own)
        with at(x, y, max(grown, 0.05) * height / 50, x * 0.5):
            shape((-9, 0), (-10, -28), (0, -54), (9, -32), (8, 0), (0, 4))
            paint(colour, INK, 1.3)
            shape((0, -52), (8, -32), (7, -0.5), (0.5, 3), (2, -28))
            paint(shade, None, alpha=0.7)


def ice_burst(t):
    with waning(t):
        stain(84, AZURE, 0.7)
        ring(28 + 54 * rush(t), 9 * (1.1 - t), AZURE, 120 * t)
        spikes(t, 11, 58, 92, FROST, AZURE)
        for x, y, size in rising(t, 9, 70, 90):
            sparkle(x, y, 7 * size, AZURE)


def thrust(t):
    # Mirrored, because an effect is not turned to face its caster's way.
    with at(0, CHEST), waning(t):
        for flip, start in ((False, -0.1), (True, 0.12)):
            life = span(t, start, start + 0.8)
            for y, width in ((-13, 6), (13, 6), (0, 19)) if life else ():
                with at(0, 0, degrees=10, flip=flip):
                    tip = -10 + (92 - 2 * abs(y)) * rush(life)
                    blaze(straight((-86 + 90 * life ** 2, y), (tip, y)), width * (1.4 - life), AZURE)
        flash(26 * swell(t), FROST)
        splatter(t, 10, 56, INDIGO)


def roar(t):
    with at(0, CHEST - 8), waning(t):
        rays(18, 26 + 30 * t, 60 + 34 * rush(t), 4, INK)
        for delay, colour in ((-0.1, RED), (0.15, ORANGE), (0.4, AMBER)):
            life = span(t, delay, delay + 0.9)
            if life:
                ring(16 + 66 * life, 12 * (1.1 - life), colour, 200 * delay, 0.8)
        caption("喝", t, -4, 44)


def blessing(t):
    with waning(t, 0.7):
        stain(66, LEAF, 0.55)
        ring(40 + 20 * rush(t), 6, GOLD, 160 * t)
        shape((-42, -105), (42, -105), (34, 0), (20, 12, -20, 12, -34, 0))
        paint(fade(-105, 8, LEMON, LEMON, 0.75 * swell(t), 0), None)
        for degrees in (-78, 78, -52, 52, -26, 26, 0):
            with at(0, 6, 0.5 + 0.5 * rush(t), degrees * rush(t)):
                shape((0, 0), (-13, -12, -9, -28, 0, -38), (9, -28, 13, -12, 0, 0))
                paint(fade(-38, 0, "#ee8fa5", WHITE), WINE, 1.1)
        for x, y, size in rising(t, 11, 54, 96):
            sparkle(x, y, 8 * size, LEAF)


def curse(t):
    with waning(t, 0.7):
        stain(72, VIOLET, 0.8)
        ring(70 - 20 * t, 8, VIOLET, -240 * t)
        for degrees in (240, 300, 180, 0, 120, 60):
            x, y = polar(48, degrees + 50 * t, GROUND)
            flame(x, y, 44 * swell(0.1 + 0.85 * t), math.sin(12 * t + degrees), (INK, VIOLET, ORCHID))
        with at(0, -44 - 20 * t, 0.5 + 0.6 * rush(t)):
            ghost_mask()


def ghost_mask():
    halo(0, 0, 34, ORCHID)
    for flip in (False, True):
        with at(0, 0, flip=flip):
            shape((-0.3, -16), (8, -16), (14, -19, 17, -23, 17, -29), (23, -20, 19, -12, 17, -8),
                  (19, 8, 9, 20, -0.3, 22))
            paint(INK, None)
            shape((3, -1), (14, -9), (13, 1, 7, 2, 3, -1))
            shape((-0.3, 9), (11, 6), (7, 16), (5, 12), (-0.3, 15))
            paint(mix(ORCHID, WHITE, 0.6), None)


def thunder_bolt(t):
    strike = span(t, 0.15, 1)
    with waning(t, 0.8):
        stain(40 + 50 * t, VIOLET, 0.7)
        if strike:
            cracks(80 * rush(strike))
            ring(26 + 62 * rush(strike), 10 * (1.15 - strike), ORCHID, 90 * t)
            halo(0, -8, 50, LEMON, 0.95)
            for lean, width in ((-44, 6), (40, 6), (0, 17)):
                blaze(zigzag(lean, round(t * 20) + lean), width * (1.7 - 0.7 * strike), AMBER)
            with at(0, -6):
                flash(34 * (1.2 - strike), AMBER)
        for x, y, size in ((-42, -158, 25), (42, -160, 26), (0, -166, 34)):
            cloud(x * (1.3 - 0.3 * rush(t)), y, size * (0.6 + 0.4 * rush(t)), "#55507a")


def zigzag(lean, seed):
    bends = [(lean * step / 8 + (-1) ** step * (4 + 11 * kink), -160 + 20 * step)
             for step, (_, kink, _) in enumerate(scatter(8, seed))]
    return [*bends, (lean, 2)]


def summon_smoke(t):
    with waning(t, 0.5):
        ring(30 + 46 * rush(t), 7, GOLD, 140 * t)
        for x, y, size in ((0, -56, 26), (-24, -34, 27), (25, -32, 27)):
            cloud(x * (0.6 + t), y * (0.5 + 0.8 * t), size * (0.4 + 0.8 * swell(t)), WHITE, UMBER)
        dust_ring(t, 56, 21, WHITE)
        for x, y, size in rising(t, 7, 60, 84):
            sparkle(x, y, 7 * size)


def boulder_impact(t):
    fall, burst = span(t, -0.05, 0.36), span(t, 0.28, 1)
    with waning(t, 0.72):
        stain(30 + 40 * fall, INK, 0.5)
        if burst:
            cracks(78 * rush(burst))
        y = -16 - 115 * (1 - fall)
        if fall < 1:
            flame(0, y + 24, 100, 0.2)
        rock(0, y, 24 * (1 - 0.4 * burst), 90 * fall)
        if burst:
            dust_ring(burst, 64, 18)
            debris(burst, 80, 62)


def taunt_ring(t):
    with waning(t):
        for delay in (-0.1, 0.25):
            life = span(t, delay, delay + 0.85)
            if life:
                ring(20 + 76 * life, 9 * (1.15 - life), RED, 300 * delay)
        with at(0, 0, degrees=7 * math.sin(16 * t)):
            caption("来战", t, -72, 24)


def dodge(t):
    with waning(t):
        with veiled(1 - t):
            for y in (-14, -28, -42):
                brush(straight((-22 - 14 * t, y), (16 - 26 * t, y)), 4, FROST, AZURE)
        caption("闪避", t, -74, 23, FROST, INDIGO)


def critical(t):
    with waning(t):
        with at(0, -74 - 16 * t):
            for share, colour in ((1.0, INK), (0.92, RED)):
                shape(*[polar((42, 28)[i % 2] * share * (0.5 + 0.5 * rush(span(t, 0, 0.3))), i * 15, 0.62)
                        for i in range(24)])
                paint(colour, None)
        caption("暴击", t, -74, 23)


PAINTERS = (attack_common_hit, cast_aura, slash, whirlwind, fire_burst, arrow_rain, ground_quake, ice_burst, thrust,
            roar, blessing, curse, thunder_bolt, summon_smoke, boulder_impact, taunt_ring, dodge, critical)
