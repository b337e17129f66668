"""The tower, its questions, and what an automatic climb has brought."""
from layouts.battle.questions import cost, question
from layouts.battle.stages import spoils
from layouts.kit import *

COLUMN = 316
STAR = "skin/star_lit.png"


def armies():
    def army(x, general, caption, tag):
        return [image(f"{general}.png", x, 104, 148, 190),
                plate(x - 72, 190, 144, 58, label(caption, 72, 16, 120, 16, SAND),
                      label("", 72, 39, 128, 23, GOLD, tag=tag), style="dark")]

    return plate(LEFT, TOP + 4, COLUMN, 258, army(83, 1003, "我军战力", 799), army(233, 1005, "守军战力", 803),
                 style="lacquer")


def floor_rewards():
    items = (869, 872, 920, 1213), (871, 874, 922, 1215)
    return plate(LEFT, 342, COLUMN, 218, heading("本层奖励", COLUMN / 2, 26, COLUMN - 30),
                 spoils(18, 76, (0, 50), 866, 863, 865),
                 [reward_cell(254, 86 + 80 * i, tags) for i, tags in enumerate(items)], style="paper")


def failures():
    return plate(LEFT, 568, COLUMN, 60, label("还可战败", 22, 30, 100, 22, PAPER, "left"),
                 label("", 152, 30, 70, 30, GOLD, tag=875), label("次", 204, 30, 30, 22, PAPER),
                 round_button("plus", COLUMN - 38, 30, 1429, 44), style="dark")


def floor_plaque():
    """PaTaScene.cpp drops the plaque to where it lies here: (198, 118) from the group's bottom left."""
    w, h = 190, 84
    plaque = plate(0, 0, w, h, display("第", 32, 44, 30, 25), display("", w / 2, 41, 88, 50, GOLD, tag=817),
                   display("层", w - 32, 44, 30, 25), style="lacquer")
    return group(MIDDLE - 198, 260, 396, 260, image("", 198, 260 - 118, w, h, plaque, tag=808))


def offer(index, buy, price, text):
    """The stamp lies beneath the button, and shows once that is gone."""
    return plate(12, 86 + 68 * index, COLUMN - 24, 62, label("", 14, 31, 106, 21, WINE, "left", tag=text),
                 image(STAR, 138, 30, 26, 26), label("", 170, 31, 34, 22, tag=price),
                 stamp("售罄", 238, 31, w=68),
                 button("兑换", 238, 31, buy, w=96, h=56, size=21, style=("jade", "indigo", "gold")[index]),
                 style="light", tag=844 + index, visible=False)


def buffs():
    x, w = RIGHT - COLUMN, COLUMN - 24
    offers = (850, 854, 858), (852, 856, 859), (853, 857, 860)
    owned = plate(0, 0, w, 38, image(STAR, 24, 18, 22, 22),
                  label("", 46, 19, w - 60, 20, WINE, "left", tag=838), tag=1127)
    return [plate(x, TOP + 4, COLUMN, 298, heading("以星换势", COLUMN / 2, 26, COLUMN - 30),
                  label("破关越快，得星越多", 16, 61, 170, 17, FADED, "left"),
                  plate(196, 44, 108, 36, image(STAR, 22, 17, 26, 26), label("", 68, 18, 62, 23, GOLD, tag=835),
                        style="lacquer"),
                  [offer(i, *tags) for i, tags in enumerate(offers)], style="paper"),
            plate(x, 382, COLUMN, 246, heading("已有加成", COLUMN / 2, 26, COLUMN - 30),
                  list_view(12, 48, w, 186, gap=4, tag=1126), owned,
                  paragraph("尚无加成\n兑换后，重置前一直有效", 12, 48, w, 170, 19, FADED, "centre", middle=True, tag=1128),
                  style="paper")]


@layout("huodong")
def tower():
    return screen("通天塔", 1276, armies(), floor_rewards(), failures(), floor_plaque(), buffs(),
                  button("闯 关", MIDDLE, 522, 828, w=220, h=72, size=32),
                  button("重置", MIDDLE - 74, 598, 829, w=140, style="indigo"),
                  button("自动闯塔", MIDDLE + 74, 598, 830, w=140, style="jade"),
                  scenery="tower", coins=1277, ingots=1278)


@layout("reset")
def reset():
    return question("重置", "ui/menu_tower.png", "回到第一层，重新闯塔？", "现有的星星与加成将被清空",
                    cost("花费", "ui/ingot.png", 1352), yes=("重置", 1358), no=1360)


@layout("auto")
def automatic_climb():
    return question("自动闯塔", "ui/menu_tower.png", "直上历史最高层？", "沿途各层的奖励照常获得",
                    lambda x, y: figure("目标层数", x, y, 240, 1383), yes=("出发", 1385), no=1387)


@layout("time_buying")
def buy_failure():
    return question("购买次数", "ui/menu_formation.png", "再买一次战败的机会？", "次数用尽，便不能继续闯关",
                    cost("花费", "ui/ingot.png", 1421), yes=("购买", 1424), no=1426)


@layout("recharge_hint")
def recharge_hint():
    return question("元宝不足", "ui/ingots_3.png", "主公，元宝不够了", "是否前往充值？", yes=("去充值", 1695), no=1697)


@layout("buff_buy_1")
def buy_buff():
    def gain(x, y):
        return [label("全军", x, y, 44, 20, FADED, "left"), label("", x + 62, y, 44, 20, FADED, tag=1589),
                label("提升", x + 84, y, 44, 20, FADED, "left"), label("", x + 140, y, 28, 24, JADE, tag=1586),
                label("%", x + 154, y, 24, 22, JADE, "left")]

    return question("兑换加成", STAR, "", gain, cost("花费", STAR, 1596), cost("现有", STAR, 1598),
                    yes=("兑换", 1590), no=1592, headline_tag=1594)


@layout("reward_auto")
def climb_rewards():
    cells = ((927, 928, 930, 1216), (1051, 1052, 1054, 1218), (1056, 1057, 1059, 1219), (1061, 1062, 1064, 1220),
             (1071, 1072, 1074, 1221))
    row = group(0, 0, 480, 88, [reward_cell(48 + 96 * i, 48, tags, 76) for i, tags in enumerate(cells)], tag=1087)
    return dialog("闯塔战果",
                  plate(40, 52, 200, 150, image("skin/rays.png", 100, 75, 144, 144), image(STAR, 100, 58, 84, 84),
                        display("", 100, 120, 170, 32, GOLD, tag=933), style="lacquer"),
                  plate(40, 210, 200, 130, spoils(14, 27, (0, 38), 907, 899, 906), style="light"),
                  plate(248, 52, 504, 288, list_view(12, 8, 480, 272, gap=2, tag=888), row,
                        label("此行没有获得物品", 252, 144, 400, 21, FADED, tag=889)),
                  yes=("收下", 1340), w=792, h=444)
