"""The widgets that the game can load, as Python functions. kit.py dresses them in the game's skin.

Places are in points from the parent's TOP left, y running down; the export turns them into the game's y-up
coordinates. Boxes (`group`, `plate`, `list_view`, `paragraph`) are placed by their top left corner and anchored at
their bottom left; everything else is placed by its centre and anchored there.

Every function takes these keywords too: tag, name, visible, touch, clip, z, opacity, color, scale, rotation,
pin=(x, y) to move with the window's edges (-1 left or bottom, 1 right or top) and grow=(x, y) to widen with it.
"""
from art.paint import INK

ALIGNMENTS = {"left": 0, "centre": 0.5, "right": 1}


class Widget:
    def __init__(self, kind, left, top, width, height, anchor, children=(), **members):
        self.left, self.top, self.width, self.height, self.anchor = left, top, width, height, anchor
        self.members = {"type": kind, **{key: value for key, value in members.items() if value is not None}}
        self.children = list(flatten(children))

    def export(self, parent_height, layout_name):
        bottom = parent_height - self.top - self.height
        exported = {**self.members, "size": [self.width, self.height], "anchor": self.anchor,
                    "position": [self.left + self.width * self.anchor[0], bottom + self.height * self.anchor[1]]}
        if "tag" in exported:
            # The tutorial knows widgets by name.
            exported.setdefault("name", f"{layout_name}_{exported['tag']}")
        if self.children:
            exported["children"] = [child.export(self.height, layout_name) for child in self.children]
        return exported


def flatten(children):
    """Children may come in lists and generators, and None is left out."""
    for child in children:
        if isinstance(child, Widget):
            yield child
        elif child is not None:
            yield from flatten(child)


def boxed(kind, x, y, w, h, *children, **members):
    return Widget(kind, x, y, w, h, (0, 0), children, **members)


def centred(kind, x, y, w, h, *children, **members):
    return Widget(kind, x - w / 2, y - h / 2, w, h, (0.5, 0.5), children, **members)


def group(x, y, w, h, *children, **members):
    return boxed("panel", x, y, w, h, *children, **members)


def image(picture, x, y, w, h, *children, **members):
    """The picture keeps its shape inside w by h, unless fill="cover" or fill="stretch" (with an optional inset)."""
    return centred("image", x, y, w, h, *children, picture=picture, **members)


def label(text, x, y, w, size=20, color=INK, align="centre", **members):
    """One line in a room `w` wide, set smaller when it needs more. `x` is its left, centre or right, as aligned."""
    share, h = ALIGNMENTS[align], round(size * 1.3)
    return Widget("label", x - w * share, y - h / 2, w, h, (0.5, 0.5), text=text, fontSize=size, color=color,
                  alignment=(share, 0.5), **members)


def paragraph(text, x, y, w, h, size=18, color=INK, align="left", middle=False, **members):
    """Wrapping text, from the top of its box or in its middle; set smaller when it needs more room."""
    return boxed("label", x, y, w, h, text=text, fontSize=size, color=color, wraps=True,
                 alignment=(ALIGNMENTS[align], 0.5 if middle else 1), **members)


def list_view(x, y, w, h, gap=8, horizontal=False, **members):
    """Its scroll mark is drawn in the 6 points to its right, or below it."""
    return boxed("list", x, y, w, h, gap=gap, horizontal=horizontal, **members)
