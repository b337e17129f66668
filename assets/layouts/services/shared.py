"""What the panels of gifts and offers have in common."""
from data.sources import GENERAL, goods_list, read
from layouts.kit import *


def prize_general(row):
    """The roster's entry for the general whom a row of rewards gives."""
    given = [prize.id for prize in goods_list(row["gives"]) if prize.kind == GENERAL]
    if not given:
        raise ValueError(f"a layout advertises the general of {row['gives']}, but there is none")
    return next(general for general in read("roster") if general["id"] == given[0])


def champion(key, x, y, scale=1.0):
    """A general's figure in a glory."""
    general = next(row for row in read("roster") if row["key"] == key)
    return [image("skin/rays.png", x, y, 300 * scale, 300 * scale),
            image(f"{general['id']}.png", x, y, 280 * scale, 360 * scale)]


def day_plaque(tag):
    """At the head of a day's row; the game fills in the bare number."""
    return plate(12, 22, 116, 48, display("第", 26, 24, 26, 21, GOLD), display("", 58, 24, 36, 25, tag=tag),
                 display("天", 90, 24, 26, 21, GOLD), style="lacquer")


def motto(headline, words, x, y, w=250):
    """Two lines on a lacquer plate, centred on x, for below a figure."""
    return plate(x - w / 2, y, w, 92, display(headline, w / 2, 31, w - 24, 26, GOLD),
                 label(words, w / 2, 65, w - 24, 18, PAPER), style="lacquer")


def hint(words, x, y, tag):
    """What an empty list says; the game shows it."""
    return label(words, x, y, 400, 22, FADED, tag=tag, visible=False)


def list_beside_figure(tag):
    """Its height cuts a row of 92 short, which shows that more follow."""
    return list_view(312, 50, 568, 504, gap=3, tag=tag)
