"""The small pictures that share the units' texture: health bars, the shadow, damage digits and missiles."""
from art.brushwork import LEMON, ORANGE, flame, rock
from art.paint import GOLD, INK, JADE, RED, WHITE, WINE, at, fade, mix, oval, paint, plaque, text
from art.troops.weapons import arrow

BAR = 34, 6
DIGIT = 12, 18


def add_bars(sheet):
    width, height = BAR
    with sheet.frame("hpbar_back.png", *BAR):
        plaque(0.4, 0.4, width - 0.8, height - 0.8, 1.6)
        paint(INK, GOLD, 0.8)
    for name, colour in (("hpBar.png", mix(JADE, "#5fe07f", 0.5)), ("hpbar2.png", mix(RED, "#ff5a40", 0.6))):
        with sheet.frame(name, *BAR):
            plaque(1.3, 1.3, width - 2.6, height - 2.6, 0.8)
            paint(fade(0, height * 0.7, mix(colour, WHITE, 0.4), colour), None)


def add_digits(sheet):
    for digit in "0123456789":
        with sheet.frame(f"labelatlasimg_0{digit}.png", *DIGIT):
            for colour, outline in ((WINE, WINE), (fade(3, 15, LEMON, GOLD), None)):
                for shift in (-0.3, 0.3):
                    text(digit, DIGIT[0] / 2 + shift, DIGIT[1] / 2, 17, colour, outline)


def add_missiles(sheet):
    for name, length, scale in (("arrow", 24, 0.85), ("bolt", 14, 1.05)):
        with sheet.frame(f"missile_{name}.png", 28, 8), at(3, 4, scale, 90):
            arrow(length)
    with sheet.frame("missile_fireball.png", 28, 20), at(26, 10, degrees=-90):
        flame(0, 0, 24, 0.3, (RED, ORANGE, LEMON))
    with sheet.frame("missile_boulder.png", 16, 16):
        rock(8, 8, 6.5)


def add_to(sheet):
    add_bars(sheet)
    add_digits(sheet)
    add_missiles(sheet)
    # It is drawn over the unit's feet, hence so faint.
    with sheet.frame("yinying.png", 28, 8):
        oval(14, 4.5, 13, 3)
        paint(INK, None, alpha=0.18)
