"""What is bought with money: the store, the month card, the gifts for recharging, and the fund."""
from data.sources import read
from layouts.kit import *
from layouts.services.shared import champion, day_plaque, prize_general

NO_MONEY_MOVES = "模拟支付，不会扣除任何真实费用"


def product(slot, press, ingots, price, description):
    return plate_button(30 + 202 * (slot % 3), 32 + 222 * (slot // 3), 192, 212, press,
                        image(f"ui/ingots_{slot + 1}.png", 96, 56, 130, 108),
                        label("", 112, 122, 92, 28, RED, "right", tag=ingots),
                        label("元宝", 117, 124, 50, 19, WINE, "left"),
                        label("", 96, 149, 176, 16, FADED, tag=description),
                        centred("image", 96, 183, 150, 44, display("", 75, 20, 130, 23, tag=price),
                                **sliced("skin/button_red.png", 16)))


@layout("pay")
def store():
    products = ((2527, 2525, 2524, 2566), (2479, 2477, 2476, 2560), (2533, 2531, 2530, 2568),
                (2485, 2483, 2482, 2562), (2539, 2537, 2536, 2570), (2491, 2489, 2488, 2564))
    month_card = plate(LEFT, TOP, 280, 498,
                       heading("月卡", 140, 58, 200),
                       image("skin/rays.png", 140, 180, 230, 230), image("ui/menu_monthcard.png", 140, 180, 150, 150),
                       plate(30, 296, 220, 96, paragraph("", 12, 6, 196, 84, 20, align="centre", middle=True, tag=2546),
                             style="light"),
                       button("", 140, 434, 2244, w=190, h=56, style="gold", size=25, caption_tag=2212),
                       stamp("已购买", 190, 256, tag=2612), style="frame")
    packs = plate(384, TOP, 656, 498, [product(slot, *tags) for slot, tags in enumerate(products)], style="frame")
    return screen("元宝钱庄", 2203, month_card, packs,
                  plate(LEFT, 576, RIGHT - LEFT, 56,
                        label(f"本店为{NO_MONEY_MOVES}。", 24, 28, 520, 22, GOLD, "left"),
                        label("前往平台的支付页面", 778, 28, 200, 18, PAPER, "right", tag=2540),
                        button("其他支付", 862, 29, 2545, w=144, h=44, style="indigo", size=20), style="dark"),
                  scenery="hall", ingots=2201)


@layout("yueka")
def month_cards_on_offer():
    offer = plate(0, 0, 420, 290,
                  image("skin/rays.png", 96, 104, 184, 184), image("", 96, 104, 128, 128, tag=14198),
                  label("", 196, 50, 208, 30, WINE, "left", tag=14199),
                  paragraph("", 196, 82, 208, 112, 20, tag=13446), rule(20, 210, 380),
                  label("售价 ￥", 30, 248, 84, 22, FADED, "left"),
                  label("", 112, 246, 100, 32, RED, "left", tag=13450),
                  button("前往购买", 320, 249, 13449, w=160), tag=14196)
    return popup("月卡", 760, 400, 505, image("host_shop.png", 160, 210, 252, 324),
                 label("暂无月卡出售", 510, 205, 400, 22, FADED, tag=14202), list_view(300, 62, 420, 300, tag=14200), offer)


@layout("yueka2")
def owned_month_card():
    return popup("我的月卡", 640, 380, 505,
                 image("skin/rays.png", 165, 165, 240, 240), image("", 165, 165, 150, 150, tag=14201),
                 plate(300, 66, 296, 192, label("", 148, 40, 260, 30, WINE, tag=13472), rule(20, 74, 256),
                       figure("剩余时间", 36, 110, 240, 13475, 23), figure("每日可领", 36, 154, 240, 13479, 23)),
                 button("充值", 220, 312, 19713, style="gold"), button("领取", 420, 312, 13471),
                 stamp("今日已领取", 420, 310, 150, tag=13624))


def tier(row, whole, heading_tag, press, header, price, cells):
    return plate(316, 112 + 148 * row, 568, 140,
                 image("", 106, 26, 200, 36, tag=header), display("", 96, 25, 150, 21, tag=heading_tag),
                 [reward_cell(56 + 90 * column, 94, tags) for column, tags in enumerate(cells)],
                 label("累计充值", 400, 38, 76, 18, FADED, "left"), label("", 476, 36, 86, 25, RED, "left", tag=price),
                 button("去充值", 476, 96, press, style="gold"), tag=whole)


@layout("shouchong")
def recharge_gifts():
    tiers = ((11601, 11614, 29, 31, 30, ((11514, 11518, 11508, 11511), (11515, 11520, 11509, 11512),
                                         (11516, 11521, 11510, 11513), (11528, 11529, 11526, 11527))),
             (11602, 11620, 38, 43, 39, ((11546, 11547, 11548, 11549), (11550, 11551, 11553, 11552),
                                         (11554, 11555, 11557, 11556), (11558, 11560, 11559, 11561))),
             (11603, 11622, 40, 44, 41, ((11578, 11579, 11580, 11581), (11582, 11583, 11585, 11584),
                                         (11586, 11587, 11589, 11588), (11590, 11592, 11591, 11593))))
    tabs = ("初露锋芒", 45), ("名震一方", 47), ("威加海内", 48)
    prize = prize_general(read("recharge_tiers")[0])
    return popup("首充好礼", 920, 586, 11599, champion(prize["key"], 172, 226),
                 label(f"首次充值，即得名将{prize['name']}", 172, 428, 270, 21, WINE, tag=11610),
                 label("累计充值，更有厚礼相赠", 172, 428, 270, 21, WINE, tag=11),
                 label("达成后，礼物由邮件送达", 172, 460, 270, 17, FADED),
                 button("立即充值", 172, 516, 13, w=200, h=58, size=25),
                 [tab(caption, 408 + 192 * i, 78, tag, w=184) for i, (caption, tag) in enumerate(tabs)],
                 label("这一档暂无礼物", 600, 320, 400, 22, FADED, tag=11604),
                 [tier(row, *tags) for row, tags in enumerate(tiers)])


@layout("Fund")
def fund():
    cells = (21004, 21007, 21008, 21009), (21014, 21015, 21016, 21017)
    day = plate(0, 0, 496, 92,
                day_plaque(20929),
                [reward_cell(170 + 80 * i, 46, tags, 64) for i, tags in enumerate(cells)],
                stamp("已领取", 334, 46, 96, tag=20949), button("领取", 440, 47, 20918, w=100), tag=20917)
    terms = plate(38, 356, 316, 112, label("基金售价", 16, 24, 90, 20, FADED, "left"),
                  label("￥", 102, 24, 22, 20, RED, "left"), label("", 124, 24, 160, 20, RED, "left", tag=21061),
                  figure("剩余时间", 16, 56, 280, 20951), figure("已有买家", 16, 88, 280, 20955), style="light")
    days = read("fund_days")
    return popup("开服基金", 920, 586, 20944, champion(prize_general(days[-1])["key"], 196, 194, 0.88), terms,
                 button("购买基金", 196, 503, 20946, w=200, style="gold"), label(NO_MONEY_MOVES, 196, 545, 290, 16, FADED),
                 label(f"一次投入，返利{len(days)}天；买下当天即可领取第一份", 624, 62, 496, 19, FADED),
                 list_view(376, 86, 496, 462, tag=20930), day)
