"""The plaques of the generals' list: one for each of the five stars, and a sixth for the greatest."""
from art.paint import (BRONZE, GOLD, INK, RED, STAR_COLOURS, WHITE, c, clipped, fade, glow, mix, oval, paint, picture,
                       plaque, star)

WIDTH, HEIGHT = 184, 96
# Where the general's head is shown.
HALO = 46, 44
# Dark enough to set off a name in the plaque's own colour.
NIGHT = "#120b08"


def rank_plaque(colour, rank):
    """From the fourth rank on the rim is studded with gold, more richly with each."""
    plaque(1, 1, WIDTH - 2, HEIGHT - 2)
    with clipped():
        c.rectangle(0, 0, WIDTH, HEIGHT)
        paint(fade(0, HEIGHT, mix(colour, NIGHT, 0.84), mix(colour, NIGHT, 0.93)), None)
        oval(*HALO, 66, 66)
        paint(glow(*HALO, 66, mix(colour, WHITE, 0.45), colour), None)
    plaque(2, 2, WIDTH - 4, HEIGHT - 4)
    paint(None, mix(colour, BRONZE, 0.55), 1.8)
    studs = max(0, rank - 2)
    for stud in range(studs):
        for y in (4, HEIGHT - 4):
            star(134 + 14 * (stud - (studs - 1) / 2), y, 4, points=2, waist=1)
            paint(GOLD, INK, 0.8)


def build(out):
    for rank, colour in enumerate([*STAR_COLOURS.values(), mix(RED, "#ff0000", 0.5)]):
        with picture(out / f"harrick_{rank}.png", WIDTH, HEIGHT):
            rank_plaque(colour, rank)
