"""The mail: its list, and in the same place the letter that is being read."""
from layouts.kit import *
from layouts.services.shared import champion, hint, motto


def attachment(x, y, tags, side=64):
    """A reward cell whose count stands below its picture, so that a large sum keeps clear of its icon."""
    tip, picture, count, star_bar = tags
    return [image("", x, y, side, side, tag=picture), stars(x, y - side / 2 + 3, star_bar, side // 5, ground=False),
            display("", x, y + side / 2 + 14, 96, 18, WHITE, tag=count),
            picture_button("", x, y, side, side, tip)]


def letter():
    cells = (535, 537, 536, 3147), (534, 532, 533, 6145), (531, 529, 530, 6146), (540, 538, 539, 6147)
    sheet = plate(0, 0, 568, 312, label("", 284, 36, 500, 27, WINE, tag=518), rule(28, 66, 512),
                  paragraph("", 32, 84, 504, 174, 22, tag=525), figure("发件人", 360, 282, 184, 520), style="paper")
    attached = plate(0, 320, 568, 110, plate(14, 31, 92, 48, display("附件", 46, 24, 70, 22, GOLD), style="lacquer"),
                     [attachment(172 + 104 * i, 44, tags) for i, tags in enumerate(cells)],
                     hint("没有可领取的附件", 320, 55, 527))
    return group(312, 56, 568, 492, sheet, attached, button("返回", 75, 462, 523, style="dark"),
                 button("领取附件", 483, 462, 528, w=170), tag=517, visible=False)


@layout("mail")
def mail():
    envelope = group(0, 0, 568, 84,
                     plate_button(0, 0, 568, 84, 510, image("", 52, 42, 68, 68, tag=508),
                                  label("", 104, 42, 380, 24, WINE, "left", tag=509),
                                  image("skin/round_right.png", 524, 42, 42, 42)), tag=507)
    return popup("邮件", 920, 586, 515, champion("madai", 172, 240), motto("驿马传书", "点开书信，领取附件", 172, 446),
                 plate(304, 48, 588, 510, style="light"),
                 hint("暂无书信", 596, 290, 516), list_view(312, 56, 568, 492, tag=514), envelope, letter())
