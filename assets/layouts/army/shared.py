"""What several of the army's layouts show. The tags come in the order of the structs in Classes/army/shared."""
from layouts.kit import *

# Caption and mark, in the order of GeneralAttributeTags.
GENERAL_ATTRIBUTES = ("生命", "shuxing4"), ("攻击", "shuxing2"), ("防御", "shuxing1"), ("暴击", "shuxing5"), ("闪避", "shuxing3")


def speech(text, x, y, w, h):
    """What a screen's host says."""
    return plate(x, y, w, h, paragraph(text, 14, 8, w - 28, h - 16, 21, align="centre", middle=True), style="paper")


def attribute(index, x, y, w, tag, tip=None, size=20):
    """One of GENERAL_ATTRIBUTES from x on; `tip` is the tag of an invisible button over it."""
    caption, mark = GENERAL_ATTRIBUTES[index]
    return [image(f"{mark}.png", x + 14, y, 26, 26), figure(caption, x + 32, y, w - 32, tag, size),
            picture_button("", x + w / 2, y, w, 32, tip) if tip else None]


def bond_rows(x, y, w, rows, step=34):
    """One row for each (row, text, mark), from the top left corner (x, y)."""
    return [group(x, y + step * i, w, step,
                  check_box(14, step / 2, mark, 24, off="skin/check_on.png", on="skin/check_off.png"),
                  label("", 34, step / 2, w - 34, 18, align="left", tag=text), tag=row)
            for i, (row, text, mark) in enumerate(rows)]


def skill_row(kind, x, y, w, h, tags, *children, room=0):
    """`tags` are (row, icon, level, name, description); the description leaves `room` points free at the right."""
    row, icon, level, name, description = tags
    side = min(80, h - 16)
    left = side + 24
    return plate(x, y, w, h, image("", 12 + side / 2, h / 2, side, side, tag=icon),
                 label("", left, 23, 104, 22, WINE, "left", tag=name),
                 label("", left + 108, 24, 56, 18, JADE, "left", tag=level),
                 label(kind, left + 166, 24, 80, 17, FADED, "left"),
                 paragraph("", left, 41, w - left - 12 - room, h - 47, 17, tag=description), *children, tag=row)


def material_cost(x, y, w, tags):
    """A plate 84 high; `tags` are (material, count, coins)."""
    material, count, coins = tags
    return plate(x, y, w, 84, picture_button("", 44, 42, 64, 64, material),
                 figure("材料", 88, 26, w - 96, count), label("花费", 88, 58, 50, 20, FADED, "left"),
                 amount("coin", 136, 58, w - 144, coins, color=WINE))


def material_offer(x, y, w, tags):
    """A plate 84 high and at least 320 wide; `tags` are (group, button, material, count, price)."""
    offer, buy, material, count, price = tags
    return plate(x, y, w, 84, picture_button("", 44, 42, 64, 64, material),
                 figure("补购", 88, 26, w - 206, count), amount("ingot", 88, 58, w - 206, price, color=WINE),
                 button("购买", w - 62, 43, buy, w=104, style="gold"), tag=offer, style="paper", visible=False)
