"""Entering a gift code, and its prize."""
from layouts.kit import *


@layout("libaojh")
def gift_code():
    return popup("礼包兑换", 620, 310, 5316,
                 image("skin/rays.png", 138, 160, 210, 210), image("ui/menu_giftcode.png", 138, 160, 140, 140),
                 label("输入激活码，领取一份礼物", 408, 88, 320, 21, WINE),
                 field("点此输入激活码", 408, 146, 320, 5307, h=52, frame_tag=5306, maxLength=32),
                 button("激活", 408, 232, 5311))


@layout("lbjiangli")
def gift_code_prize():
    return dialog("兑换成功", image("skin/rays.png", 220, 136, 220, 220), image("", 220, 136, 104, 104, tag=1934),
                  label("", 220, 222, 340, 26, WINE, tag=2216), figure("数量", 186, 258, 140, 1936),
                  yes=("收下", 1928), w=440, h=380)
