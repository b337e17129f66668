"""The flourishes that mark a gain on the hub, the growth panels and the tavern."""
from art.brushwork import (AMBER, AZURE, LEAF, LEMON, ORANGE, brush, caption, chevron, cloud, halo, polar, rays, ring,
                           rising, rush, scatter, span, sparkle, stain, straight, swell, waning)
from art.paint import GOLD, INK, JADE, STAR_COLOURS, WHITE, WINE, at, fade, mix, paint, star


def sparks(t, count, radius, colour=GOLD):
    for degrees, reach, size in scatter(count, 9):
        sparkle(*polar(radius * rush(t) * (0.6 + 0.4 * reach), degrees), (5 + 6 * size) * (1.1 - t), colour)


def burst(t, radius, colour):
    halo(0, 0, radius, mix(colour, WHITE, 0.5), 0.9 * (1 - t))
    ring(radius * (0.35 + 0.55 * rush(t)), 9 * (1.1 - t), colour, 200 * t, 1)
    sparks(t, 12, radius, colour)


def promotion(t, words, colour):
    with waning(t, 0.72):
        with at(0, 46):
            ring(36 + 26 * rush(t), 7, colour, 260 * t)
            for x, y, size in rising(t, 9, 56, 84):
                brush(straight((x, y + 8), (x, y - 30 * size)), 5 * size, mix(colour, WHITE, 0.6), colour)
            for x, y, size in rising(1.2 * t, 4, 56, 100):
                chevron(x, y, 12 * size, colour)
        caption(words, t, 0, 32)


def recruitment(t, colour, splendour):
    """Light rises from the ground on which the new general stands; `splendour` runs from 0 to 1."""
    with waning(t, 0.68):
        stain(84, colour, 0.8)
        with at(0, -66):
            halo(0, 0, 60 + 26 * splendour, mix(colour, WHITE, 0.6), 0.9 * swell(t))
            if splendour:
                rays(round(18 * splendour), 16 + 30 * t, 56 + 34 * rush(t), 6, mix(colour, WHITE, 0.5), colour, 40 * t)
        ring(40 + 42 * rush(t), 9, colour, 280 * t)
        with at(0, -110 * t):
            ring(64 - 22 * t, 5, mix(colour, WHITE, 0.4), -320 * t)
        for x, y, size in rising(t, 8 + round(10 * splendour), 78, 140):
            sparkle(x, y, 9 * size, colour)
        for side in (-1, 1) if splendour else ():
            cloud(side * (24 + 44 * rush(t)), 2, 12 + 10 * swell(t), mix(colour, WHITE, 0.8), mix(colour, INK, 0.5))


def ui_stamina_full(t):
    with waning(t):
        burst(t, 44, LEAF)


def ui_skill_up(t):
    with waning(t):
        burst(t, 66, AZURE)
        chevron(0, 14 - 40 * rush(t), 20, LEMON)


def ui_recruit_common(t):
    recruitment(t, STAR_COLOURS[3], 0)


def ui_recruit_rare(t):
    recruitment(t, STAR_COLOURS[4], 0.6)


def ui_recruit_legend(t):
    recruitment(t, STAR_COLOURS[5], 1)


def ui_general_up(t):
    promotion(t, "升级", AMBER)


def ui_role_up(t):
    with waning(t, 0.72):
        burst(t, 62, AMBER)
        caption("主公升级", t, 10, 28)


def ui_equipment_up(t):
    with waning(t):
        rays(14, 14 + 44 * t, 36 + 36 * rush(t), 6, LEMON, ORANGE)
        sparks(t, 10, 68, ORANGE)
        caption("强化", t, 4, 30)


def ui_troop_up(t):
    promotion(t, "提升", JADE)


def ui_star_up(t):
    landed = rush(span(t, 0, 0.45))
    with waning(t, 0.75):
        burst(t, 84, AMBER)
        with at(0, -8, 0.3 + 0.7 * landed + 0.2 * swell(span(t, 0.3, 0.6)), 144 * (landed - 1)):
            star(0, 0, 42)
            paint(fade(-42, 34, LEMON, ORANGE), WINE, 2.6)
            star(0, 0, 22)
            paint(WHITE, None, alpha=0.55)
        caption("升星", t, 58, 28)


PAINTERS = (ui_stamina_full, ui_skill_up, ui_recruit_common, ui_recruit_rare, ui_recruit_legend, ui_general_up,
            ui_role_up, ui_equipment_up, ui_troop_up, ui_star_up)
