"""The components that all layouts are put together from. widgets.py explains the coordinates.

A layout is 1136 x 640. The narrowest window shows only LEFT to RIGHT of it, so controls lie between those or are
pinned. What the tutorial points at is never pinned, but for the role skill in the corner of the battle.
"""
from art.paint import BRONZE, GOLD, INDIGO, INK, JADE, PAPER, RED, SAND, UMBER, WHITE, WINE  # noqa: F401
from layouts.widgets import ALIGNMENTS, boxed, centred, group, image, label, list_view, paragraph  # noqa: F401

WIDTH, HEIGHT = 1136, 640
LEFT, RIGHT, MIDDLE = 96, 1040, WIDTH // 2
# The least width and the most height of a window.
NARROWEST, TALLEST = 960, 768
# A full screen's content lies below its header.
TOP, BOTTOM = 72, 632
# For what matters less than the ink beside it.
FADED = "#7a6244"

LAYOUTS = {}


def layout(name):
    """Registers a function that returns the widgets of "<name>.ExportJson"."""
    def register(describe):
        assert name not in LAYOUTS, f"two layouts are called {name}"
        LAYOUTS[name] = describe
        return describe
    return register


def sliced(picture, inset):
    return dict(picture=picture, fill="stretch", inset=inset)


# Grounds


def plate(x, y, w, h, *children, style="sand", **members):
    """Styles: frame (lacquer around paper; keep 30 points in from its edge), paper, sand, light, slot, dark, shade,
    lacquer, board (a dark table for a formation_grid), own and enemy (the sides' colours), and selected (an outline
    to lay over another)."""
    return boxed("image", x, y, w, h, *children, **sliced(f"skin/plate_{style}.png", 44 if style == "frame" else 14),
                 **members)


def backdrop(picture):
    """Covers the window, in place of the backdrop that all screens share."""
    return image(picture, MIDDLE, HEIGHT / 2, WIDTH, HEIGHT, fill="cover", grow=(1, 1), name="backdrop")


def rule(x, y, w):
    return boxed("image", x, y - 4, w, 8, **sliced("skin/rule.png", 9))


# Text


def display(text, x, y, w, size=22, color=PAPER, outline=INK, **members):
    """Outlined lettering: for figures and captions on pictures, and for names in their star's colour."""
    return label(text, x, y, w, size, color, outline=outline, **members)


def heading(text, x, y, w, **members):
    """A caption between two rules, `w` wide in all and centred on x."""
    room = 22 * len(text) + 24
    side = (w - room) / 2
    return [rule(x - w / 2, y, side), label(text, x, y, room, 22, WINE, **members), rule(x + room / 2, y, side)]


def title(text, x, y, w=300, **members):
    """The keywords go to the lettering."""
    spaced = " ".join(text) if len(text) == 2 else text
    return centred("image", x, y, w, 56, display(spaced, w / 2, 27, w - 76, 27, outline=WINE, **members),
                   **sliced("skin/title.png", 36))


def stamp(text, x, y, w=104, **members):
    """A red seal, as for what has been claimed."""
    return centred("image", x, y, w, 42, label(text, w / 2, 21, w - 16, 22, RED), **sliced("skin/stamp.png", 10),
                   rotation=-8, **members)


def figure(caption, x, y, w, tag, size=20, color=WINE, **members):
    """A caption at x, and after it the value that the game fills in; `w` wide together."""
    room = size * len(caption) + 10
    return [label(caption, x, y, room, size, FADED, "left"),
            label("", x + room, y, w - room, size, color, "left", tag=tag, **members)]


def amount(icon, x, y, w, tag, size=20, color=INK, **members):
    """Likewise with a mark in place of the caption: coin, ingot, stamina, power, exp or mp."""
    mark = size + 8
    return [image(f"ui/{icon}.png", x + mark / 2, y, mark, mark),
            label("", x + mark + 4, y, w - mark - 4, size, color, "left", tag=tag, **members)]


# Controls


def button(caption, x, y, tag, *children, w=150, h=52, style="red", size=23, caption_tag=None, **members):
    """Styles: red (the main thing to do), gold (what costs ingots), jade, indigo, dark (the way out)."""
    lettering = display(caption, w / 2, h / 2 - 2, w - 18, size, tag=caption_tag) if caption or caption_tag else None
    return centred("button", x, y, w, h, lettering, *children, tag=tag, disabledPicture="skin/button_grey.png",
                   **sliced(f"skin/button_{style}.png", 16), **members)


def picture_button(picture, x, y, w, h, tag, *children, caption=None, **members):
    """With the empty picture it is an invisible area to press. The caption hangs over its lower edge."""
    lettering = display(caption, w / 2, h - 4, w + 24, 19) if caption else None
    return centred("button", x, y, w, h, lettering, *children, picture=picture, tag=tag, **members)


def round_button(sign, x, y, tag, side=52, **members):
    """Signs: close, plus, minus, left, right, help."""
    return picture_button(f"skin/round_{sign}.png", x, y, side, side, tag, **members)


def plate_button(x, y, w, h, tag, *children, style="sand", **members):
    """A plate that is pressed as a whole; placed like a plate."""
    return boxed("button", x, y, w, h, *children, tag=tag, **sliced(f"skin/plate_{style}.png", 14), **members)


def tab(caption, x, y, tag, *children, w=130, h=46, size=21, **members):
    return centred("checkBox", x, y, w, h, display(caption, w / 2, h / 2, w - 16, size), *children, tag=tag,
                   selectedPicture="skin/tab_on.png", **sliced("skin/tab_off.png", 16), **members)


def check_box(x, y, tag, side=36, off="skin/check_off.png", on="skin/check_on.png", **members):
    return centred("checkBox", x, y, side, side, picture=off, selectedPicture=on, tag=tag, **members)


def field(placeholder, x, y, w, tag, h=48, frame_tag=None, **members):
    """Takes maxLength and masked."""
    return [centred("image", x, y, w, h, tag=frame_tag, **sliced("public/panel/ditux.png", 12)),
            centred("field", x, y, w, h, placeholder=placeholder, fontSize=22, tag=tag, **members)]


# Gauges


def bar(x, y, w, tag, h=20, color="jade", text_tag=None, kind="bar", **members):
    """Colours: jade, red, gold, indigo. It starts empty unless given a percent; reversed=True fills from the right."""
    return [centred("image", x, y, w, h, **sliced("skin/bar_track.png", 8)),
            centred(kind, x, y, w - 6, h - 6, tag=tag, **sliced(f"skin/bar_{color}.png", 5), **{"percent": 0, **members}),
            display("", x, y, w - 12, max(14, h - 5), WHITE, tag=text_tag) if text_tag else None]


def slider(x, y, w, tag, **members):
    return bar(x, y, w, tag, color="gold", kind="slider", thumb="skin/thumb.png", **members)


def stars(x, y, tag, side=20, ground=True, **members):
    """A bar of five stars, each `side` wide."""
    return [image("skin/stars_dim.png", x, y, 5 * side, side) if ground else None,
            centred("bar", x, y, 5 * side, side, picture="skin/stars_lit.png", tag=tag, **{"percent": 0, **members})]


def red_dot(x, y, tag):
    return image("skin/red_dot.png", x, y, 20, 20, tag=tag, visible=False)


# Things that many screens show


def reward_cell(x, y, tags, side=72):
    """`tags` are those of the tip button, picture, count and star bar, as in RewardCell.h; None for any left out."""
    tip, picture, count, star_bar = tags
    return [image("", x, y, side, side, tag=picture),
            stars(x, y - side / 2 + 3, star_bar, side // 5, ground=False) if star_bar else None,
            display("", x + side / 2 - 5, y + side / 2 - 13, side - 8, 17, WHITE, align="right", tag=count) if count else None,
            picture_button("", x, y, side, side, tip) if tip else None]


def attribute_rows(x, y, w, rows, step=32):
    """One row for each (row, icon, name, value) of tags, as in Attributes.h, from the top left corner (x, y)."""
    return [group(x, y + step * i, w, step, image("", 14, step / 2, 26, 26, tag=icon),
                  label("", 34, step / 2, 70, 20, FADED, "left", tag=name),
                  label("", 108, step / 2, w - 108, 20, WINE, "left", tag=value), tag=row)
            for i, (row, icon, name, value) in enumerate(rows)]


def card(x, y, side, face, troop=None, level=None, name=None):
    """A general's portrait in a gold frame, centred on (x, y), with the tags of what the game shows on it."""
    left, top = x - side / 2, y - side / 2
    return [plate(left, top, side, side, style="slot"),
            image("", x, y, side - 10, side - 10, tag=face),
            image("", left + 13, top + 13, 28, 28, tag=troop) if troop else None,
            display("", left + side - 6, top + 14, side - 34, 16, GOLD, align="right", tag=level) if level else None,
            display("", x, top + side - 13, side - 6, 18, WHITE, tag=name) if name else None]


def pill(x, y, w, *children, h=22, **members):
    """A small dark ground that keeps lettering readable on a picture; placed by its centre."""
    return centred("image", x, y, w, h, *children, **sliced("skin/pill.png", 7), **members)


SLOT_CARD = 84


def slot_card(tag, face, troop, level, name, handle=None):
    """The template of a general on a formation_grid, with the tags of GeneralCard in FormationGrid.h. The handle holds
    the portrait alone: it is what is dragged or mirrored."""
    side = SLOT_CARD
    return group(0, 0, side, side, group(0, 0, side, side, card(side / 2, side / 2, side, face), tag=handle),
                 image("", 10, 10, 28, 28, tag=troop),
                 pill(side - 25, 8, 50, label("LV", 22, 9, 20, 15, PAPER, "right"),
                      label("", 26, 9, 22, 15, PAPER, "left", tag=level), h=19),
                 pill(side / 2, side - 10, side, label("", side / 2, 11, side - 8, 18, WHITE, tag=name)),
                 tag=tag, visible=False)


def formation_grid(x, y, first_tag, side="own", pitch=(92, 88), slant=12):
    """Five rows of four slots as they lie on the battlefield: slot 1 is the top row's front, which is on the right for
    the "own" side and on the left for the "enemy", and each row lies `slant` further right. The slots touch, so that a
    drop never falls between two."""
    w, h = pitch
    for index in range(20):
        row, rank = divmod(index, 4)
        left, top = x + w * (3 - rank if side == "own" else rank) + slant * row, y + h * row
        yield boxed("image", left + 3, top + 2, w - 6, h - 4, **sliced(f"skin/ground_{side}.png", 14))
        yield group(left, top, w, h, tag=first_tag + index)


def purse(icon, x, y, tag, w=150):
    """One of the role's sums, as the header shows it; placed by its centre."""
    return plate(x - w / 2, y - 18, w, 36, amount(icon, 6, 18, w - 14, tag, color=PAPER), style="dark")


# Frames


def screen(caption, back, *children, scenery=None, coins=None, ingots=None):
    """A full screen: header with back button, title and purses, over the children. `back`, `coins`, `ingots` are tags."""
    purses = [(icon, tag) for icon, tag in (("ingot", ingots), ("coin", coins)) if tag]
    return [backdrop(f"backdrop/{scenery}.jpg") if scenery else None, *children,
            button("返回", LEFT + 56, 38, back, w=112, style="dark"), title(caption, MIDDLE, 36, 280),
            [purse(icon, RIGHT - 75 - 158 * i, 36, tag) for i, (icon, tag) in enumerate(purses)]]


def popup(caption, w, h, close, *children, title_tag=None):
    """A framed panel of at most 920 x 590 in the middle of the window; the children are placed within it, from y = 44
    down. `close` is the tag of its corner button, or None."""
    return plate((WIDTH - w) / 2, (HEIGHT - h) / 2 + 10, w, h, *children,
                 title(caption, w / 2, 4, min(300, w - 120), tag=title_tag),
                 round_button("close", w - 14, 12, close) if close else None, style="frame")


def dialog(caption, *children, yes, no=None, w=520, h=300, close=None):
    """A pop-up with one or two buttons along its foot; `yes` and `no` are (caption, tag)."""
    shift = 100 if no else 0
    return popup(caption, w, h, close, *children,
                 button(no[0], w / 2 - shift, h - 62, no[1], style="dark") if no else None,
                 button(yes[0], w / 2 + shift, h - 62, yes[1]))
