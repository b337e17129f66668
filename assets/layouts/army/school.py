"""The school, with the panels for training a skill and for buying skill points."""
from layouts.army.shared import attribute, material_cost, material_offer, speech
from layouts.kit import *


def school_row():
    w, h = 620, 94
    summon = group(100, 62, 400, 28, figure("兵力", 0, 14, 76, 28, 17),
                   [figure(caption, 76 + 104 * i, 14, 100, tag, 17)
                    for i, (caption, tag) in enumerate((("生命", 34), ("攻击", 35), ("防御", 38)))], tag=31)
    lock = plate(0, 0, w, h, image("ui/lock.png", 540, 28, 36, 36), display("", 540, 60, 144, 18, GOLD, tag=61),
                 style="shade", tag=59)
    return plate(0, 0, w, h, image("", 50, h / 2, 78, 78, tag=43), label("", 100, 21, 84, 24, WINE, "left", tag=24),
                 figure("等级", 190, 22, 90, 26, 18, JADE),
                 label("施放消耗", 290, 22, 80, 18, FADED, "left"), amount("mp", 368, 22, 90, 23, 18, WINE),
                 label("", 100, 50, 360, 18, align="left", tag=29), summon,
                 group(490, 0, 130, h, button("研习", 60, h / 2 + 1, 39, w=112), tag=1783), lock, tag=42)


@layout("xueyuan")
def school():
    return screen("学堂", 20,
                  image("host_school.png", 222, 366, 280, 360),
                  speech("主公亲施的计策，\n可于阵前扭转乾坤。", LEFT, 92, 246, 92),
                  plate(LEFT, 556, 246, 68, label("技能点", 18, 34, 70, 22, PAPER, "left"),
                        amount("mp", 90, 34, 96, 10, 24, GOLD), round_button("plus", 212, 35, 12), style="lacquer"),
                  plate(352, TOP, 688, BOTTOM - TOP, list_view(34, 32, 620, 494, gap=6, tag=40), school_row(),
                        style="frame"),
                  scenery="school", coins=13, ingots=17)


@layout("jineng")
def study():
    w = 740
    summon = group(0, 0, 440, 176, heading("援军属性", 220, 28, 380),
                   [[attribute(i, 50, 68 + 38 * i, 200, value, size=22),
                     label("援军每级", 262, 68 + 38 * i, 78, 18, FADED, "left"),
                     label("", 340, 68 + 38 * i, 90, 22, JADE, "left", tag=gain)]
                    for i, (value, gain) in enumerate(((1425, 1426), (1430, 1429), (1434, 1433)))], tag=1691)
    effect = group(0, 0, 440, 176, heading("技能效果", 220, 28, 380),
                   paragraph("", 30, 50, 380, 110, 22, align="centre", middle=True, tag=1690), tag=1688)
    return popup("研习技能", w, 450, 1255,
                 plate(40, 52, 208, 176, image("", 104, 54, 88, 88, tag=1246),
                       display("", 104, 116, 180, 26, GOLD, tag=1303),
                       display("Lv", 44, 150, 30, 18), display("", 76, 150, 34, 23, tag=1301),
                       image("skin/arrow.png", 114, 150, 22, 24, rotation=-90),
                       display("", 154, 150, 40, 23, GOLD, tag=1257), style="lacquer"),
                 plate(260, 52, 440, 176, summon, effect, style="light"),
                 group(40, 244, 660, 84, material_cost(0, 0, 660, (1581, 1580, 1578)),
                       material_offer(330, 0, 330, (1584, 1586, 1589, 1587, 1588)), tag=1967),
                 stamp("此技已臻化境", w / 2, 320, w=200, tag=1968),
                 button("升级", w / 2, 380, 1579, w=190, h=58))


@layout("point")
def skill_points():
    return dialog("提升技能点", image("ui/mp.png", 108, 116, 80, 80),
                  group(176, 66, 300, 100, figure("技能点提升至", 0, 28, 290, 1602, 24),
                        label("花费", 0, 74, 60, 24, FADED, "left"), amount("coin", 58, 74, 220, 1605, 24, WINE),
                        tag=1600),
                  label("技能点已达上限", 176, 116, 290, 24, WINE, "left", tag=1601),
                  label("每场战斗中，施放主公技能都要消耗技能点", 260, 192, 440, 19, FADED),
                  yes=("提升", 1604), close=1596, h=320)
