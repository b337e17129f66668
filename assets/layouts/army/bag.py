"""The bag, and the panels that show what its items bring."""
from layouts.kit import *

CELL = 112
CLOSE = 1928


def item_cell():
    middle = CELL / 2
    return plate(0, 0, CELL, CELL,
                 centred("checkBox", middle, middle, CELL, CELL, tag=34, selectedPicture="skin/plate_lacquer.png",
                         **sliced("", 14)),
                 image("", middle, middle, 88, 88, tag=25),
                 stars(middle, CELL - 16, 2161, 18, ground=False),
                 display("", CELL - 12, CELL - 22, CELL - 20, 21, WHITE, align="right", tag=28),
                 ribbon("已穿戴", 2162, "indigo"), ribbon("可合成", 2571, "jade"), tag=26)


def ribbon(text, tag, colour):
    return centred("image", CELL - 38, 17, 64, 24, display(text, 32, 12, 58, 16, WHITE), tag=tag,
                   **sliced(f"skin/bar_{colour}.png", 5))


def shelves():
    tabs = ("消耗", 19), ("装备", 20), ("道具", 21), ("碎片", 2562)
    return plate(LEFT, TOP, 560, BOTTOM - TOP,
                 [tab(caption, 97 + 122 * i, 62, tag, w=118) for i, (caption, tag) in enumerate(tabs)],
                 list_view(41, 96, 4 * CELL + 30, 426, gap=10, tag=29), item_cell(),
                 hint("这里还空着\n征战沙场，自有斩获", 280, 290, 30, "ui/chest_open.png"), style="frame")


def hint(text, x, y, tag, picture):
    return group(x - 150, y - 100, 300, 200, image(picture, 150, 50, 96, 96, opacity=170),
                 paragraph(text, 0, 114, 300, 70, 21, FADED, "centre"), tag=tag)


def item_details():
    w = 296

    def page(tag, caption, *children):
        return group(38, 222, w, 226, heading(caption, w / 2, 14, w), *children, tag=tag)

    def description(tag):
        return paragraph("", 8, 40, w - 16, 84, 20, align="centre", tag=tag)

    attributes = (2135, 2139, 2138, 2137), (2140, 2144, 2143, 2142), (2145, 2149, 2148, 2147), (2150, 2154, 2153, 2152)
    return plate(668, TOP, 372, BOTTOM - TOP,
                 image("", 186, 106, 124, 124, tag=13),
                 label("", 258, 154, 76, 22, JADE, "left", tag=2402),
                 label("", 186, 194, w, 28, WINE, tag=12),
                 page(42, "说明", description(15),
                      group(0, 128, w, 98, heading("获取途径", w / 2, 14, w),
                            paragraph("", 8, 40, w - 16, 56, 20, align="centre", tag=14), tag=16)),
                 page(43, "属性", plate(0, 40, w, 172, attribute_rows(60, 10, 200, attributes, 38), style="light")),
                 page(44, "说明", description(51),
                      label("每次开启，随机得到其中一样", w / 2, 136, w, 18, FADED, tag=2164),
                      plate(0, 158, w, 64, label("需要钥匙", 24, 32, 100, 20, FADED, "left"),
                            image("", 160, 32, 52, 52, tag=53), label("", 198, 32, 84, 22, WINE, "left", tag=54),
                            style="light", tag=2163)),
                 hint("点选一件物品\n查看它的详情", 186, 260, 11, "ui/menu_bag.png"),
                 [button(caption, 70 + 116 * i, 490, tag, w=104, h=56, style=style)
                  for i, (caption, tag, style) in enumerate((("使用", 56, "red"), ("分解", 2156, "indigo"),
                                                             ("合成", 2568, "jade")))],
                 style="frame")


@layout("pack")
def bag():
    return screen("背包", 6, shelves(), item_details(), scenery="hall", coins=7, ingots=8)


def refund(y, material, material_count, coins):
    """The material and the coins that a decomposed piece returns."""
    return plate(60, y, 400, 140,
                 image("", 115, 56, 80, 80, tag=material), label("", 115, 116, 160, 22, WINE, tag=material_count),
                 image("tubiao2.png", 285, 56, 80, 80), label("", 285, 116, 160, 22, WINE, tag=coins),
                 style="light")


@layout("equipfj")
def decompose():
    return dialog("分解装备", label("", 260, 70, 400, 27, WINE, tag=2236), heading("分解后可得", 260, 110, 400),
                  refund(134, 2465, 2466, 2468), yes=("分解", CLOSE), no=("取消", 2233), h=380)


@layout("fjhd")
def decomposed():
    return dialog("分解成功", heading("获得", 260, 72, 400), refund(98, 2388, 2390, 2398), yes=("收下", CLOSE), h=346)


def prize(caption):
    return dialog(caption,
                  plate(40, 50, 380, 256,
                        group(6, 6, 368, 244, image("skin/rays.png", 184, 108, 420, 420, tag=1933), clip=True),
                        image("", 190, 114, 128, 128, tag=1934), stars(190, 34, 2217, 26, ground=False),
                        display("", 246, 160, 96, 26, WHITE, align="right", tag=1936),
                        plate(70, 192, 240, 46, display("", 120, 22, 224, 28, GOLD, tag=2511), style="dark"),
                        style="lacquer"),
                  yes=("收下", CLOSE), w=460, h=410)


@layout("baoxiang")
def box_opened():
    return prize("开启宝箱")


@layout("forge")
def composed():
    return prize("合成成功")


@layout("libao")
def gift_opened():
    line = plate(0, 0, 400, 58, image("", 38, 29, 48, 48, tag=2336), label("", 76, 29, 190, 22, align="left", tag=2335),
                 label("", 380, 29, 110, 22, WINE, "right", tag=2334), tag=2337)
    return dialog("获得物品", list_view(45, 54, 400, 318, gap=7, tag=2333), line, yes=("收下", CLOSE), w=490, h=476)
