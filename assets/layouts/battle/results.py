"""What follows a battle: victory, defeat and the role's new level."""
from layouts.kit import *

# A general's card, two rows of which the report shows whole.
CARD_HEIGHT = 113


def veil(opacity):
    """Darkens all that lies beneath."""
    return image("skin/veil.png", MIDDLE, HEIGHT / 2, WIDTH, HEIGHT, fill="stretch", grow=(1, 1), opacity=opacity)


def crest(kind, words, y, **members):
    """`y` is the middle of its ribbon."""
    return image(f"skin/crest_{kind}.png", MIDDLE, y - 31, 600, 200,
                 display(words, 300, 131, 320, 42, GOLD if kind == "victory" else PAPER), **members)


def stars_won():
    places = [(-82, 62, 70), (0, 46, 86), (82, 62, 70)]
    return group(0, 0, WIDTH, 120,
                 [image("skin/star_dim.png", MIDDLE + x, y, side, side, color="#9a8f84") for x, y, side in places],
                 [image("skin/star_lit.png", MIDDLE + x, y, side, side, tag=tag, visible=False)
                  for (x, y, side), tag in zip(places, (110, 111, 112))], tag=109)


def general_card():
    return group(0, 0, 102, CARD_HEIGHT,
                 card(51, 44, 88, face=145),
                 pill(51, 80, 98, label("等级", 8, 11, 34, 15, SAND, "left"),
                      label("", 44, 11, 32, 18, PAPER, "left", tag=147), label("—", 84, 11, 16, 14, BRONZE, tag=215)),
                 image("ui/exp.png", 20, 102, 22, 22), label("+", 32, 102, 14, 18, JADE, "left"),
                 label("", 44, 102, 56, 18, JADE, "left", tag=153),
                 plate(48, 2, 52, 26, display("升级", 26, 12, 44, 16, GOLD), style="enemy", tag=154),
                 tag=144, visible=False)


def gain(icon, caption, x, tag):
    return plate(x, 112, 118, 84, image(f"ui/{icon}.png", 22, 24, 28, 28),
                 label(caption, 40, 24, 74, 17, FADED, "left"), label("", 59, 60, 104, 27, WINE, tag=tag))


@layout("fightrt")
def victory():
    left = 306
    # What a tower floor shows: the tower's name, and no kind of stage.
    stage_kind = centred("checkBox", left + 32, 84, 64, 32, picture="skin/kind_common.png",
                         selectedPicture="skin/kind_elite.png", tag=126, touch=False, visible=False)
    report = plate(118, 124, 900, 478,
                   image("", 166, 214, 248, 318, tag=120),
                   stage_kind, label("通天塔", left + 74, 84, 320, 25, WINE, "left", tag=124),
                   figure("用时", left + 432, 84, 124, 125, size=22),
                   gain("coin", "铜币", left, 130), gain("exp", "主公经验", left + 124, 131),
                   gain("exp", "武将经验", left + 248, 133),
                   plate(left + 372, 112, 178, 84, label("未获得物品", 89, 42, 160, 18, FADED, tag=134),
                         reward_cell(48, 42, (213, 135, 127, 10269)), reward_cell(130, 42, (214, 138, 139, 10270))),
                   label("主公经验", 166, 394, 200, 19, FADED),
                   bar(166, 424, 240, 140, h=24, color="gold", text_tag=142),
                   rule(left, 210, 550), list_view(left, 218, 552, 2 * CARD_HEIGHT + 4, gap=4, tag=216), general_card(),
                   style="frame")
    return [veil(165), image("skin/rays.png", MIDDLE, 110, 560, 560), report, crest("victory", "大获全胜", 128),
            stars_won(), button("再战一次", MIDDLE + 170, 604, 155, w=180, style="jade"),
            button("返回", MIDDLE + 360, 604, 158, w=180)]


@layout("fightfl")
def defeat():
    """Also stands in for a victory that the server has refused."""
    ways = [("generals", "培养武将", "升级、升星、穿戴装备"), ("formation", "调整阵型", "近战居前，留意兵种相克"),
            ("tavern", "酒馆招募", "广纳名将，壮大军势")]
    advice = [heading("胜败乃兵家常事", 670, 258, 400),
              [group(470, 282 + 76 * i, 400, 70, image(f"ui/menu_{icon}.png", 36, 35, 52, 52),
                     label(way, 78, 22, 300, 21, WINE, "left"), label(detail, 78, 49, 300, 17, FADED, "left"),
                     rule(20, 73, 360) if i < len(ways) - 1 else None)
               for i, (icon, way, detail) in enumerate(ways)]]
    refusal = paragraph("战报未被受理，此战未能记功。\n请返回后再试。", 470, 280, 400, 140, 23, align="centre", middle=True)
    return [veil(165), plate(218, 134, 700, 412, style="frame"),
            image("", 352, 356, 224, 288, tag=189, color="#b8b0a8"), label("", 670, 218, 400, 25, WINE, tag=185),
            group(0, 0, WIDTH, HEIGHT, advice, crest("defeat", "兵败而归", 140), tag=186),
            group(0, 0, WIDTH, HEIGHT, refusal, crest("defeat", "战果未定", 140), tag=187, visible=False),
            button("返回", MIDDLE, 580, 188, w=180)]


def change_row(y, icon, caption, old, new):
    return plate(40, y, 440, 54, image(f"ui/{icon}.png", 30, 27, 36, 36), label(caption, 58, 27, 150, 21, align="left"),
                 label("", 256, 27, 70, 24, FADED, tag=old), image("skin/arrow.png", 316, 27, 24, 26, rotation=-90),
                 label("", 380, 27, 80, 28, RED, tag=new))


@layout("shengji")
def level_up():
    rows = [("exp", "主公等级", 165, 168), ("stamina", "当前体力", 174, 172), ("menu_generals", "上阵人数", 175, 177),
            ("power", "士兵等级上限", 180, 178)]
    return [veil(232), image("skin/rays.png", MIDDLE, 170, 520, 520, tag=10733),
            plate(MIDDLE - 260, 184, 520, 352, [change_row(68 + 62 * i, *row) for i, row in enumerate(rows)],
                  style="frame"),
            crest("victory", "主公升级", 190), display("点击任意处继续", MIDDLE, 566, 300, 21)]
