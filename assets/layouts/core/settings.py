"""The settings and the account panels."""
from layouts.kit import *

FORM_WIDTH = 600


@layout("set")
def settings():
    def section(caption, y, h, *buttons, tag=None):
        return plate(226, y, 474, h, label(caption, 20, 40, 60, 23, WINE, "left"), *buttons, tag=tag)

    def choice(caption, column, line, tag, style):
        return button(caption, 184 + 186 * column, 41 + 64 * line, tag, w=170, style=style)

    return popup("设置", 740, 440, 2017,
                 image("guide.png", 128, 200, 190, 247), figure("资源版本", 52, 366, 166, 2000),
                 section("声音", 60, 80, choice("开启", 0, 0, 2006, "indigo"), choice("静音", 1, 0, 2009, "indigo"), tag=2010),
                 section("账号", 152, 80, choice("账号管理", 0, 0, 2014, "red"), choice("注销", 1, 0, 20650, "dark"),
                         tag=2013),
                 section("平台", 244, 146, choice("联系客服", 0, 0, 19058, "indigo"),
                         choice("绑定平台", 1, 0, 19495, "indigo"), choice("用户中心", 0, 1, 20654, "indigo")))


@layout("zhanghaoxinxi")
def account_information():
    def view(tag, text, *children):
        return group(0, 0, FORM_WIDTH, 330, plate(40, 60, 520, 160, label(text, 260, 44, 480, 22, FADED)), *children,
                     tag=tag)

    return popup("账号信息", FORM_WIDTH, 330, None,
                 view(5355, "尚未绑定账号", paragraph("绑定邮箱与密码，为角色多留一把钥匙；\n已有账号的主公可直接登录。", 60, 128, 480, 70, 22,
                                              align="centre", middle=True),
                      button("账号登录", 300, 268, 5213, style="indigo"), button("绑定账号", 470, 268, 5212)),
                 view(5363, "当前账号", label("", 300, 160, 480, 28, WINE, tag=5368), button("切换账号", 470, 268, 5367)),
                 button("返回", 130, 268, 5266, style="dark"))


def form(caption, entries, yes, back):
    """One field for each (caption, placeholder, tag, masked)."""
    lines = [[label(name, 150, 94 + 64 * i, 104, 22, WINE, "right"),
              field(placeholder, 356, 94 + 64 * i, 380, tag, masked=masked)]
             for i, (name, placeholder, tag, masked) in enumerate(entries)]
    return dialog(caption, lines, yes=yes, no=("返回", back), w=FORM_WIDTH, h=176 + 64 * len(entries))


@layout("zhanghaodenglu")
def account_login():
    return form("账号登录", [("账号", "输入绑定的邮箱", 5307, False), ("密码", "输入密码", 5308, True)], ("登录", 5311), 5316)


@layout("zhucezhanghao")
def account_binding():
    return form("绑定账号", [("邮箱", "输入邮箱地址", 5325, False), ("确认邮箱", "再输入一次邮箱", 5326, False),
                         ("密码", "设置密码", 5329, True), ("确认密码", "再输入一次密码", 5334, True)], ("绑定", 5335), 5338)
