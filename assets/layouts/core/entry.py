"""The screens on the way in."""
from layouts.kit import *


def title_screen(version_tag, *children):
    return [backdrop("backdrop/title.jpg"), image("ui/logo.png", MIDDLE, 170, 460, 190), *children,
            plate(12, 600, 150, 30, label("版本", 12, 15, 40, 16, SAND, "left"),
                  label("", 54, 15, 88, 16, PAPER, "left", tag=version_tag), style="shade", pin=(-1, -1))]


@layout("update")
def update():
    def notice(tag, text_tag, caption, button_tag):
        return plate(308, 340, 520, 220, paragraph("", 40, 34, 440, 90, 22, align="centre", middle=True, tag=text_tag),
                     button(caption, 260, 160, button_tag), style="frame", tag=tag)

    return title_screen(
        7454,
        notice(7442, 7439, "确定", 7440),
        notice(7480, 7482, "前往下载", 7483),
        plate(268, 470, 600, 84, label("正在更新资源", 24, 26, 200, 20, PAPER, "left"),
              label("", 576, 26, 300, 20, GOLD, "right", tag=7435), bar(300, 58, 556, 7434), style="dark", tag=7443),
        group(428, 440, 280, 80, button("登 录", 140, 40, 7477, w=260, h=72, size=32), tag=7475))
