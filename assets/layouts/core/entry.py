"""The screens on the way in."""
from layouts.kit import *


def title_screen(version_tag, *children):
    return [backdrop("backdrop/title.jpg"), image("ui/logo.png", MIDDLE, 170, 460, 190),
            plate(12, 600, 150, 30, label("版本", 12, 15, 40, 16, SAND, "left"),
                  label("", 54, 15, 88, 16, PAPER, "left", tag=version_tag), style="shade", pin=(-1, -1)),
            *children]


@layout("update")
def update():
    def notice(tag, text_tag, caption, button_tag):
        return plate(268, 340, 600, 220, paragraph("", 40, 34, 520, 90, 22, align="centre", middle=True, tag=text_tag),
                     button(caption, 300, 160, button_tag), style="frame", tag=tag)

    return title_screen(
        7454,
        notice(7442, 7439, "确定", 7440),
        notice(7480, 7482, "前往下载", 7483),
        plate(268, 470, 600, 84, label("正在更新资源", 24, 26, 200, 20, PAPER, "left"),
              label("", 576, 26, 300, 20, GOLD, "right", tag=7435), bar(300, 58, 556, 7434), style="dark", tag=7443),
        group(428, 440, 280, 80, button("登 录", 140, 40, 7477, w=260, h=72, size=32), tag=7475))


def server_lists():
    row = plate_button(0, 0, 330, 64, 22, image("ui/town_1.png", 36, 32, 48, 48),
                       label("", 70, 32, 164, 23, INK, "left", tag=23),
                       plate(242, 14, 76, 36, label("", 38, 18, 64, 20, PAPER, tag=25), style="dark"))
    shade = image("skin/plate_shade.png", MIDDLE, HEIGHT / 2, WIDTH + 40, HEIGHT + 40, fill="stretch", inset=14,
                  grow=(1, 1))
    return group(0, 0, WIDTH, HEIGHT, shade, group(LEFT, 0, RIGHT - LEFT, HEIGHT, touch=True),
                 popup("选择服务器", 780, 500, 7490,
                       heading("最近登录", 207, 68, 330), list_view(42, 94, 330, 368, tag=7384),
                       label("还没有登录过的服务器", 207, 126, 320, 20, FADED, tag=7394),
                       heading("全部服务器", 569, 68, 330), list_view(404, 94, 330, 368, tag=19),
                       group(0, 0, 330, 64, row, tag=7388)),
                 tag=7380)


@layout("loading")
def start():
    choice = plate_button(0, 0, 420, 56, 13, label("服务器", 20, 28, 70, 19, SAND, "left"),
                          label("", 204, 28, 210, 25, GOLD, tag=15),
                          label("点击选区", 402, 28, 84, 19, PAPER, "right"), style="dark")
    return title_screen(7458, group(358, 400, 420, 160, choice, button("进入游戏", 210, 116, 16, w=260, h=72, size=32),
                                    tag=7396),
                        server_lists())


@layout("gonggao")
def notice_board():
    return dialog("公告", label("", 400, 48, 400, 20, WINE, tag=7361),
                  image("guide.png", 128, 220, 190, 247),
                  plate(226, 62, 434, 304, paragraph("", 22, 16, 390, 272, 25, middle=True, tag=7351), style="light"),
                  yes=("知道了", 7354), w=700, h=470)


@layout("login")
def role_creation():
    sworn_brothers = [image("1001.png", 308, 290, 266, 342), image("1002.png", 828, 290, 266, 342),
                      image("1009.png", MIDDLE, 280, 280, 360)]
    return [backdrop("backdrop/hall.jpg"), sworn_brothers, title("创建角色", MIDDLE, 40),
            plate(238, 440, 660, 180, label("天下大乱，群雄并起。敢问主公尊姓大名？", 330, 52, 580, 23, WINE),
                  field("输入角色名称", 190, 112, 290, 6, h=54),
                  picture_button("ui/dice.png", 382, 102, 52, 52, 4, label("随机", 26, 61, 60, 17, WINE)),
                  button("创建角色", 524, 112, 5, w=180, h=60, size=26), style="frame")]
