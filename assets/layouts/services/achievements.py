"""The achievements."""
from layouts.kit import *
from layouts.services.shared import hint


def goal():
    cells = ((483, 481, 482, 3146), (484, 486, 485, 4638), (487, 489, 488, 4639),
             (17204, 17201, 17202, 17203), (17212, 17209, 17210, 17211), (17220, 17217, 17218, 17219))
    return plate(0, 0, 844, 100, image("activity_achievements.png", 46, 50, 72, 72),
                 label("", 92, 23, 220, 23, WINE, "left", tag=17888), label("", 92, 51, 226, 18, INK, "left", tag=497),
                 bar(202, 78, 220, 499, text_tag=498),
                 [reward_cell(358 + 65 * i, 50, tags, 62) for i, tags in enumerate(cells)],
                 button("领取", 778, 51, 490, w=112), tag=480)


@layout("achieve")
def achievements():
    tabs = ("成长", 10188, 11496), ("每日", 10186, 11493), ("征战", 10189, 11497)
    return popup("成就", 920, 586, 505,
                 [tab(caption, 116 + 168 * i, 74, tag, red_dot(152, 5, dot), w=160)
                  for i, (caption, tag, dot) in enumerate(tabs)],
                 label("建功立业，论功行赏", 876, 76, 300, 19, FADED, "right"),
                 hint("这一类的成就均已完成", 460, 310, 504), list_view(36, 106, 844, 448, gap=3, tag=503), goal())
