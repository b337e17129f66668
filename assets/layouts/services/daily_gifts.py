"""What is given day by day: the sign-in, and the login rewards of either edition."""
from data.sources import read
from layouts.kit import *
from layouts.services.shared import champion, day_plaque, list_beside_figure, motto, prize_general


def day_row(tag, cells, *children, first=184, pitch=82, side=72):
    return plate(0, 0, 568, 92, [reward_cell(first + pitch * i, 46, tags, side) for i, tags in enumerate(cells)],
                 *children, tag=tag)


@layout("signin")
def sign_in():
    day = day_row(348, ((352, 350, 351, 5417), (353, 355, 354, 5419), (356, 358, 357, 5420)),
                  plate(12, 22, 116, 48, display("", 58, 24, 100, 23, GOLD, tag=349), style="lacquer"),
                  group(410, 0, 150, 92, button("签到", 75, 47, 359, w=136), tag=781),
                  stamp("已签到", 485, 46, tag=365), label("未到", 485, 46, 100, 21, FADED, tag=366))
    return popup("每日签到", 920, 586, 364, champion("huanggai", 172, 240),
                 motto("每日点卯", "每天一份军需相赠", 172, 446), list_beside_figure(362), day)


def general_of_day(day):
    return prize_general(next(row for row in read("login_days") if row["f_login_day"] == day))


@layout("login7")
def seven_days():
    day = day_row(20329, ((20331, 20332, 20334, 20333), (20339, 20340, 20342, 20341), (20343, 20344, 20346, 20345)),
                  day_plaque(20330), stamp("已领取", 404, 46, 96, tag=20366), button("领取", 508, 47, 20347, w=100),
                  first=170, pitch=74, side=64)
    prize = general_of_day(7)
    return popup("七日登录", 920, 586, 20325, champion(prize["key"], 172, 240),
                 motto("名将来投", f"累计登录七天，即得{prize['name']}", 172, 446), list_beside_figure(20349), day)


def calendar_cell():
    """The game lays thirty of these out, five to a row."""
    box = boxed("checkBox", 0, 0, 118, 45, selectedPicture="skin/button_gold.png", tag=388,
                **sliced("skin/plate_sand.png", 14))
    return group(0, 0, 118, 45, box, image("", 25, 22, 36, 36, tag=392), label("", 79, 22, 64, 18, tag=389),
                 image("skin/check_on.png", 25, 22, 38, 38, tag=391), tag=390)


@layout("signin30")
def thirty_days():
    cells = (374, 372, 373, 5411), (375, 377, 376, 5413), (378, 380, 379, 5415)
    gifts = plate(278, 384, 606, 116,
                  plate(14, 34, 116, 48, display("", 58, 24, 100, 23, GOLD, tag=382), style="lacquer"),
                  [reward_cell(182 + 84 * i, 58, tags) for i, tags in enumerate(cells)],
                  stamp("已领取", 440, 58, 96, tag=384, visible=False), button("领取", 546, 59, 381, w=104),
                  style="light")
    prize = general_of_day(30)
    return popup("登录豪礼", 920, 540, 385, champion(prize["key"], 156, 226, 0.9),
                 motto("名将来投", f"登录三十天，即得{prize['name']}", 152, 408, 228),
                 label("点选任意一天，查看当天的礼物", 581, 66, 500, 19, FADED),
                 group(274, 88, 614, 284, calendar_cell()), gifts)
