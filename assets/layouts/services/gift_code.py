"""Entering a gift code, and its prize."""
from layouts.kit import *


@layout("libaojh")
def gift_code():
    return dialog("礼包兑换", image("skin/rays.png", 130, 138, 190, 190), image("ui/menu_giftcode.png", 130, 138, 124, 124),
                  label("输入激活码，领取一份礼物", 390, 100, 320, 21, WINE),
                  field("点此输入激活码", 390, 158, 320, 5307, h=52, frame_tag=5306, maxLength=32),
                  yes=("激活", 5311), close=5316, w=610, h=310)


@layout("lbjiangli")
def gift_code_prize():
    return dialog("兑换成功", image("skin/rays.png", 220, 146, 230, 230), reward_cell(220, 146, (None, 1934, 1936, None), 104),
                  label("", 220, 240, 340, 26, WINE, tag=2216), yes=("收下", 1928), w=440, h=370)
