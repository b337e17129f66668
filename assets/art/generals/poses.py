"""How a figure stands. The origin lies on the ground between the feet; the weapon hand is on the picture's left."""
from typing import NamedTuple

WAIST, SHOULDER, HEAD = -128, -180, -222
HEAD_SCALE = 0.76
GIRTHS = {"slender": 0.8, "lean": 0.94, "broad": 1.06, "huge": 1.24}

# Knee and ankle of the left and the right leg; each is given as if it were the right one.
WIDE = ((36, -72), (46, -32)), ((36, -72), (46, -32))
EASY = ((20, -70), (20, -32)), ((30, -72), (36, -32))
LUNGE = ((54, -82), (54, -32)), ((42, -70), (72, -32))
CRANE = ((14, -70), (12, -32)), ((62, -116), (56, -78))


class Pose(NamedTuple):
    weapon_arm: tuple  # elbow and hand
    free_arm: tuple
    weapon_turn: float
    legs: tuple
    lean: float = 0
    head_tilt: float = 0
    open_hand: bool = False


AKIMBO = (70, -152), (44, -130)
POSES = {
    "rest": Pose(((-52, -140), (-50, -104)), ((52, -140), (50, -104)), 0, EASY),
    "guard": Pose(((-62, -146), (-88, -158)), AKIMBO, -3, WIDE, 0, -3),
    "low_guard": Pose(((-58, -148), (-72, -122)), ((66, -160), (92, -184)), -28, LUNGE, -4, 5, True),
    "stroke_beard": Pose(((-64, -146), (-90, -152)), ((62, -144), (24, -150)), -2, WIDE, 2, 5),
    "challenge": Pose(((-60, -148), (-78, -140)), ((76, -188), (84, -228)), -9, LUNGE, -5, 7, True),
    "across": Pose(((-62, -150), (-28, -122)), ((62, -140), (42, -154)), 65, LUNGE, -3, 6),
    "crane": Pose(((-64, -158), (-92, -166)), ((70, -180), (102, -198)), -6, CRANE, 3, -6, True),
    "brandish": Pose(((-72, -184), (-84, -222)), ((62, -148), (90, -150)), 14, LUNGE, 3, -6, True),
    "twin": Pose(((-72, -182), (-88, -216)), ((62, -148), (84, -134)), -14, WIDE, -3, 5),
    "archer": Pose(((-66, -172), (-98, -168)), ((68, -164), (22, -166)), 0, LUNGE, 4, -7),
    "aim": Pose(((-58, -146), (-74, -164)), AKIMBO, -38, CRANE, 3, -6),
    "counsel": Pose(((-60, -140), (-52, -152)), ((56, -146), (86, -150)), -24, EASY, 0, 4, True),
    "command": Pose(((-60, -148), (-84, -160)), ((58, -142), (32, -132)), -14, WIDE, -2, -5),
    "invoke": Pose(((-62, -150), (-86, -164)), ((68, -176), (86, -212)), -4, WIDE, 2, -5, True),
    "dance": Pose(((-56, -190), (-68, -228)), ((52, -150), (86, -146)), 0, EASY, 6, -13, True),
    "welcome": Pose(((-46, -138), (-30, -138)), ((42, -146), (62, -166)), -34, EASY, -2, 7, True),
    "serve": Pose(((-62, -144), (-80, -166)), ((56, -144), (84, -156)), 0, EASY, 2, -6, True),
}
