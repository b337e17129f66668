"""How a puppet moves: each action is a function from a frame's place in it to a pose.

Lengths are puppet units (a figure stands 64 tall), angles are degrees clockwise, and a weapon at 0 points up.
"""
import math
from dataclasses import astuple, dataclass, replace


@dataclass(frozen=True)
class Pose:
    x: float = 0
    crouch: float = 0
    lean: float = 0
    tumble: float = 0  # of the whole figure, about its feet
    near_foot: float = -6
    near_lift: float = 0
    far_foot: float = 7
    far_lift: float = 0
    hand_x: float = 13  # from the shoulders
    hand_y: float = 10
    weapon: float = 25
    tension: float = 0  # of a bowstring or a spell, 0 to 1
    trail: float = 0  # strength of the streak behind a blow
    wind: float = 0  # sway of cloth and feathers, -1 to 1
    stride: float = 0  # a horse's place in its gait, 0 to 1
    pace: float = 0  # 0 standing, 1 at full gallop


def blend(first, second, share):
    return Pose(*(a + (b - a) * share for a, b in zip(astuple(first), astuple(second))))


@dataclass(frozen=True)
class Style:
    """A way of fighting: at rest, wound up, and as the blow lands."""
    guard: Pose
    wound: Pose
    struck: Pose
    ranged: bool = False


LUNGE = {"near_foot": -10, "far_foot": 13, "crouch": 3, "wind": 1}
CHOP = Style(Pose(), Pose(x=-2, lean=-12, hand_x=-13, hand_y=-12, weapon=-32, wind=-1),
             Pose(x=4, lean=17, hand_x=16, hand_y=3, weapon=88, trail=1, **LUNGE))
SWEEP = Style(Pose(weapon=20), Pose(x=-2, lean=-12, hand_x=2, hand_y=-8, weapon=-38, wind=-1),
              Pose(x=3, lean=14, hand_x=9, hand_y=8, weapon=84, trail=1, **LUNGE))
THRUST = Style(Pose(weapon=18), Pose(x=-3, lean=-9, hand_x=-9, hand_y=10, weapon=92, wind=-1),
               Pose(x=4, lean=14, hand_x=11, hand_y=6, weapon=77, trail=1, **LUNGE))
SHOOT = Style(Pose(hand_x=19, hand_y=7, weapon=102),
              Pose(lean=-8, hand_x=23, hand_y=1, weapon=80, tension=1, near_foot=-9, far_foot=10, wind=-1),
              Pose(lean=-2, hand_x=23, hand_y=1, weapon=76, near_foot=-9, far_foot=10, wind=1), ranged=True)
AIM = Style(Pose(hand_x=7, hand_y=11, weapon=58),
            Pose(lean=6, hand_x=9, hand_y=3, weapon=82, tension=1, **{**LUNGE, "crouch": 5, "wind": 0}),
            Pose(x=-2, lean=-7, hand_x=7, hand_y=2, weapon=76, **LUNGE), ranged=True)
CAST = Style(Pose(hand_x=14, hand_y=9, weapon=28), Pose(lean=-7, hand_x=17, hand_y=-6, weapon=26, tension=1, wind=-1),
             Pose(x=2, lean=10, hand_x=18, hand_y=1, weapon=48, wind=1), ranged=True)


def idle(style, share):
    # Rounded to three poses, which the sheet stores once each.
    breath = round(1 - math.cos(math.tau * share - 0.1)) / 2
    guard = style.guard
    return replace(guard, crouch=1.2 * breath, weapon=guard.weapon + 3 * breath, wind=0.7 * breath - 0.35)


def walk(style, share):
    sine, cosine = math.sin(math.tau * share), math.cos(math.tau * share)
    guard = style.guard
    return replace(guard, lean=6, crouch=2 * sine * sine, near_foot=10 * sine, far_foot=-10 * sine,
                   near_lift=5 * max(0, cosine), far_lift=5 * max(0, -cosine), hand_x=guard.hand_x - 2 * sine,
                   weapon=guard.weapon + 3 * sine, wind=cosine, stride=share, pace=0.55)


def charge(style, share):
    return replace(style.struck, x=0, trail=0, wind=math.cos(math.tau * share), stride=share, pace=1)


def attack(style, share):
    """The game deals the blow, or looses the missile, when the last frame ends."""
    guard, wound, struck = style.guard, style.wound, style.struck
    spent = replace(struck, trail=0)
    if style.ranged:
        beats = [struck, blend(struck, guard, 0.5), guard, blend(guard, wound, 0.4), blend(guard, wound, 0.75),
                 wound, wound, wound]
    else:
        beats = [spent, blend(spent, guard, 0.6), guard, blend(guard, wound, 0.65), wound, wound,
                 blend(wound, struck, 0.6), struck]
    return beats[int(share * len(beats))]


def die(style, share):
    reeling = Pose(x=-2, lean=-20, tumble=-6, hand_x=13, hand_y=-7, weapon=10, far_foot=11, far_lift=5, wind=1)
    fallen = Pose(x=22, tumble=-88, hand_x=3, hand_y=10, weapon=176, near_foot=0, far_foot=5, far_lift=4)
    beats = [blend(style.guard, reeling, 0.7), *(blend(reeling, fallen, part) for part in (0.1, 0.4, 0.8)),
             fallen, fallen]
    return beats[int(share * len(beats))]


def downfall(pose):
    """How far a dying figure has fallen, from 0 to 1."""
    return -pose.tumble / 88
