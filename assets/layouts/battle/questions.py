"""The form of the questions that the arena and the tower ask."""
from layouts.kit import *


def cost(caption, mark, tag):
    """A line of a question: a sum after its caption and its mark."""
    def place(x, y):
        room = 20 * len(caption) + 8
        return [label(caption, x, y, room, 20, FADED, "left"), image(mark, x + room + 15, y, 30, 30),
                label("", x + room + 36, y, 120, 24, WINE, "left", tag=tag)]
    return place


def question(caption, picture, headline, *lines, yes, no, headline_tag=None):
    """A picture beside a headline and further lines, each a text or a function of its place. `no` is a tag."""
    x, step = 212, 38
    top = 130 - step * len(lines) / 2

    def place(line, y):
        return line(x, y) if callable(line) else label(line, x, y, 310, 20, FADED, "left")

    return dialog(caption,
                  plate(40, 54, 152, 152, image("skin/rays.png", 76, 76, 144, 144), image(picture, 76, 76, 120, 120),
                        style="lacquer"),
                  label(headline, x, top - 4, 310, 26, WINE, "left", tag=headline_tag),
                  [place(line, top + step * (i + 1)) for i, line in enumerate(lines)],
                  yes=yes, no=("取消", no), w=560, h=320)
