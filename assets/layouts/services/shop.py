"""The shop, and the panels that confirm a purchase and a paid refresh."""
from layouts.kit import *

ROW_WIDTH, ROW_HEIGHT = 620, 94


def goods_row(whole, *children, picture, name, description, pieces, price, left, left_caption, buy, sold_out):
    return plate(0, 0, ROW_WIDTH, ROW_HEIGHT, reward_cell(52, 47, (None, picture, pieces, None), 76),
                 label("", 106, 22, 190, 23, WINE, "left", tag=name),
                 label("今日可购", 424, 23, 80, 17, FADED, "right", tag=left_caption),
                 label("", 430, 23, 36, 19, WINE, "left", tag=left),
                 paragraph("", 106, 42, 356, 48, 17, tag=description), *children,
                 amount("ingot", 496, 22, 110, price, 22),
                 button("购买", 542, 65, buy, w=132, h=44, style="gold", size=21),
                 stamp("售罄", 52, 47, 84, tag=sold_out), tag=whole)


def refreshable_row():
    attributes = (155, 20, 165, 21), (156, 23, 166, 22), (157, 24, 167, 25), (158, 27, 168, 26)
    return goods_row(16, stars(52, 13, 430, 16, ground=False),
                     group(104, 38, 360, 52, attribute_rows(0, 0, 176, attributes[0::2], 26),
                           attribute_rows(180, 0, 176, attributes[1::2], 26), tag=19),
                     picture=17, name=228, description=32, pieces=508, price=31, left=329, left_caption=None, buy=28,
                     sold_out=968)


def refresh_controls():
    return group(LEFT, 520, 248, 112,
                 plate(0, 0, 248, 112, label("距免费刷新", 20, 28, 104, 19, PAPER, "left"),
                       label("", 128, 28, 106, 21, GOLD, "left", tag=34),
                       button("", 124, 76, 39, display("立即刷新", 62, 24, 96, 21), image("ui/ingot.png", 132, 24, 28, 28),
                              display("", 150, 24, 50, 21, align="left", tag=40), w=208, style="gold"),
                       style="dark", tag=160),
                 plate(0, 0, 248, 112, label("新货已到，可换一批", 124, 28, 220, 19, PAPER),
                       button("免费刷新", 124, 76, 164, w=208, style="jade"), style="dark", tag=161), tag=159)


@layout("shop")
def shop():
    tabs = ("珍品", 12), ("材料", 13), ("军需", 14), ("宝箱", 852)
    shelves = plate(352, TOP, 688, 560,
                    [tab(caption, 107 + 157 * i, 54, tag, w=149) for i, (caption, tag) in enumerate(tabs)],
                    label("货架暂空", 344, 300, 400, 22, FADED, tag=49),
                    [list_view(32, 86, ROW_WIDTH, 444, gap=6, tag=tag) for tag in (33, 48)], refreshable_row(),
                    goods_row(51, picture=52, name=229, description=54, pieces=749, price=55, left=339,
                              left_caption=340, buy=57, sold_out=343), style="frame")
    greeting = plate(LEFT + 8, 92, 232, 52, label("童叟无欺，主公请看！", 116, 26, 210, 20, WINE), style="paper")
    return [screen("商店", 7, image("host_shop.png", 222, 338, 280, 360), greeting, refresh_controls(), shelves,
                   scenery="camp", coins=912, ingots=5),
            round_button("plus", RIGHT - 16, 37, 6, 40)]


def purchase(whole, *children, picture, name, description, pieces, buy, cancel):
    return group(0, 0, 560, 420,
                 plate(44, 58, 472, 136, reward_cell(68, 68, (None, picture, pieces, None), 100),
                       label("", 136, 32, 200, 25, WINE, "left", tag=name),
                       paragraph("", 136, 56, 320, 72, 18, tag=description)), *children,
                 button("取消", 180, 358, cancel, style="dark"), button("购买", 380, 358, buy, style="gold"), tag=whole)


@layout("shopconfirm")
def confirm_purchase():
    piece = purchase(80, stars(444, 90, 431, 22, ground=False),
                     label("售价", 262, 260, 60, 23, FADED, "right"), amount("ingot", 272, 260, 160, 73, 27, WINE),
                     picture=68, name=307, description=308, pieces=309, buy=76, cancel=77)
    chooser = group(0, 256, 560, 56, round_button("minus", 96, 28, 707), slider(280, 28, 280, 715),
                    round_button("plus", 464, 28, 706), tag=717)
    pile = purchase(82, figure("数量", 130, 232, 130, 716, 23), label("合计", 344, 232, 60, 23, FADED, "right"),
                    amount("ingot", 352, 232, 150, 89, 23, WINE), chooser,
                    picture=93, name=92, description=90, pieces=509, buy=86, cancel=85)
    return popup("购买", 560, 420, None, piece, pile)


@layout("sxconfirm")
def confirm_refresh():
    return dialog("刷新珍品", label("不等免费刷新，现在就换一批货？", 260, 100, 440, 23),
                  label("花费", 244, 156, 60, 23, FADED, "right"), amount("ingot", 254, 156, 140, 352, 27, WINE),
                  yes=("刷新", 349), no=("取消", 348))
