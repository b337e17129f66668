"""The arena and its pop-ups: the top list, the purchase of fights, the rank gift and the rules."""
from data.sources import read
from layouts.battle.questions import cost, question
from layouts.kit import *

CARD_WIDTH, CARD_HEIGHT, CARD_GAP = 180, 236, 11
CARDS_IN_ROW = 5
FOOT_TOP = 566
LIST_WIDTH = 640


def rival_card(index):
    """The tags are those of ArenaOpponentRowTags in ArenaScene.cpp."""
    row, column = divmod(index, CARDS_IN_ROW)
    first, w = 12 + 9 * index, CARD_WIDTH
    return plate(LEFT + (w + CARD_GAP) * column, TOP + 4 + (CARD_HEIGHT + 8) * row, w, CARD_HEIGHT,
                 group(4, 4, w - 8, 156, image("", w / 2 - 4, 116, 164, 210, tag=first + 2), clip=True),
                 display("", 12, 22, 84, 20, PAPER, align="left", tag=first + 1),
                 display("", w - 12, 22, 56, 17, WHITE, align="right", tag=first + 7),
                 plate(0, 150, w, CARD_HEIGHT - 150, label("", w / 2, 21, w - 20, 21, WINE, tag=first + 8),
                       amount("power", 8, 57, 88, first + 3, 17),
                       button("挑战", 135, 57, first + 5, w=76, h=42, size=20), style="paper"),
                 style="lacquer", tag=first, visible=False)


def standing():
    def entry(caption, x, w, tag, text="", size=27):
        return [label(caption, x, 17, w, 16, SAND), label(text, x, 43, w, size, GOLD, tag=tag)]

    return plate(LEFT, FOOT_TOP, RIGHT - LEFT, 66,
                 image("ui/menu_arena.png", 42, 31, 62, 62), entry("我的排名", 122, 90, 8),
                 entry("今日可战", 236, 80, 6), round_button("plus", 300, 33, 7, 44),
                 image("ui/chest_ready.png", 392, 31, 62, 62), entry("排名奖励", 478, 104, 206, "--:--:--", 22),
                 button("领取", 590, 33, 103, w=104, h=48, style="gold"),
                 button("风云榜", 758, 33, 108, w=118, h=48, style="indigo"),
                 button("规则", 876, 33, 106, w=104, h=48, style="jade"), style="dark")


@layout("arena")
def arena():
    return screen("竞技场", 9, [rival_card(i) for i in range(2 * CARDS_IN_ROW)], standing(),
                  scenery="arena", coins=207, ingots=208)


@layout("arank")
def top_list():
    leader = plate(0, 0, LIST_WIDTH, 140,
                   group(84, 4, 200, 132, image("skin/rays.png", 100, 72, 120, 120),
                         image("", 100, 100, 156, 200, tag=1982), clip=True),
                   image("ui/medal_1.png", 54, 70, 88, 88), label("天下第一", 296, 30, 140, 19, SAND, "left"),
                   display("", 296, 68, 320, 34, GOLD, align="left", tag=1984),
                   label("", 296, 110, 100, 21, PAPER, "left", tag=1983),
                   amount("power", 480, 110, 146, 1985, 23, PAPER), style="lacquer", tag=1978)
    row = plate(0, 0, LIST_WIDTH, 64, display("", 54, 32, 80, 27, WHITE, tag=1989),
                group(100, 3, 84, 58, image("", 42, 42, 66, 84, tag=1988), clip=True),
                label("", 196, 32, 180, 22, WINE, "left", tag=1991),
                label("", 388, 32, 80, 19, FADED, "left", tag=1990),
                amount("power", 484, 32, 142, 1992), style="light", tag=1986)
    return popup("风云榜", LIST_WIDTH + 80, 580, 1974, list_view(40, 48, LIST_WIDTH, 498, gap=5, tag=1976), leader, row,
                 label("榜上尚无人留名", LIST_WIDTH / 2 + 40, 290, 400, 22, FADED, tag=1977))


@layout("acishu")
def buy_fights():
    return question("购买次数", "ui/menu_arena.png", "再买一次挑战机会？",
                    cost("花费", "ui/ingot.png", 2253), lambda x, y: figure("今日还可购买", x, y, 240, 2248),
                    yes=("购买", 2006), no=2009)


@layout("award")
def rank_gift():
    cells = (None, 1924, 1922, None), (None, 1934, 1936, None), (None, 1937, 1939, None)
    return dialog("排名奖励", label("名次越高，奖励越丰厚", 260, 68, 400, 21, FADED),
                  plate(50, 94, 420, 132, [reward_cell(90 + 120 * i, 66, tags, 96) for i, tags in enumerate(cells)]),
                  yes=("领取", 1928), h=340, close=1940)


def tier_row(index, tier, is_last):
    first, last = tier["f_rank_from"], tier["f_rank_to"]
    ranks = f"{first}名及以后" if is_last else f"第{first}名" if first == last else f"第{first}-{last}名"
    return plate(352, 84 + 44 * index, 490, 41,
                 image(f"ui/medal_{first}.png", 26, 21, 36, 36) if first == last else None,
                 label(ranks, 50, 20, 130, 19, WINE, "left"),
                 label("", 192, 20, 288, 19, align="left", tag=1960 + index),
                 style="sand" if index % 2 else "light")


def rule_point(index, mark, words):
    return plate(38, 320 + 68 * index, 300, 65, image(mark, 36, 32, 40, 40),
                 paragraph(words, 70, 4, 222, 57, 19, middle=True), style="light")


@layout("shuoming")
def rules():
    tiers = read("arena_tiers")
    points = (("ui/power.png", "战胜名次更高的对手\n便与他互换名次"), ("ui/ingot.png", "每日挑战次数有限\n可用元宝购买"),
              ("ui/chest_ready.png", "倒计时结束后\n可按当前名次领取奖励"))
    return popup("竞技规则", 880, 564, 1944,
                 plate(38, 50, 300, 262, image("skin/rays.png", 150, 131, 250, 250),
                       image("1005.png", 150, 131, 192, 246), style="lacquer"),
                 [rule_point(i, *point) for i, point in enumerate(points)], heading("排名奖励", 597, 62, 480),
                 [tier_row(i, tier, tier is tiers[-1]) for i, tier in enumerate(tiers)])
