"""The daily sign-in."""
from layouts.kit import *


@layout("signin")
def sign_in():
    cells = (352, 350, 351, 5417), (353, 355, 354, 5419), (356, 358, 357, 5420)
    day = plate(0, 0, 676, 92,
                plate(12, 22, 120, 48, display("", 60, 24, 104, 23, GOLD, tag=349), style="lacquer"),
                [reward_cell(196 + 88 * i, 46, tags) for i, tags in enumerate(cells)],
                group(500, 0, 170, 92, button("签到", 85, 47, 359), tag=781),
                stamp("已签到", 585, 46, tag=365), tag=348)
    return popup("每日签到", 760, 570, 364,
                 label("每天前来点卯，便有一份军需相赠", 380, 62, 600, 19, FADED),
                 list_view(40, 86, 676, 444, tag=362), day)
