"""The activity list, and the notice that one of its entries may be."""
from layouts.kit import *
from layouts.services.shared import champion, hint, list_beside_figure, motto


@layout("Activities_main")
def activities():
    cover = plate(0, 0, 568, 92, image("ui/lock.png", 524, 46, 48, 48), style="shade", tag=7682, touch=True)
    entry = plate_button(0, 0, 568, 92, 7560,
                         image("", 50, 46, 76, 76, tag=7557), red_dot(84, 14, 7680),
                         label("", 104, 30, 250, 25, WINE, "left", tag=7502),
                         label("", 104, 64, 380, 19, INK, "left", tag=7558),
                         label("", 484, 30, 120, 18, INK, "right", tag=7698),
                         image("skin/round_right.png", 524, 46, 42, 42), cover)
    return popup("活动", 920, 586, 7732, champion("diaochan", 172, 240), motto("好戏连台", "带红点的活动莫要错过", 172, 446),
                 list_beside_figure(7497), entry)


@layout("Activities_info")
def notice():
    return popup("", 760, 420, 7912, image("host_school.png", 152, 220, 245, 315),
                 plate(276, 60, 446, 320, paragraph("", 28, 22, 394, 280, 25, middle=True, tag=7918), style="light"),
                 title_tag=7913)
