"""The jointed figure, on foot or on horseback, facing right with its feet at the origin."""
import math
from dataclasses import dataclass, replace
from typing import Callable, Optional

from art.brushwork import LEMON, ORANGE, flame, halo, polar
from art.paint import GOLD, INK, PAPER, RED, SKIN, UMBER, WHITE, at, clipped, mix, oval, paint, shape, stroke
from art.troops import heads, horse
from art.troops.poses import AIM, CAST, SHOOT, SWEEP, THRUST, downfall
from art.troops.weapons import Weapon, arrow, bead, limb, piece, rod, streak, string_depth

HIP, SHOULDER, HEAD = -21, -17, -29.5  # the last two from the hip
SADDLE = -33
ARM, LEG = 9.5, 10.5  # the length of each of a limb's two bones


@dataclass(frozen=True)
class Puppet:
    cloth: str
    weapon: Weapon
    headgear: Callable
    face: str = SKIN
    hat_colour: Optional[str] = None
    beard: Optional[tuple] = None  # colour and length
    shield: Optional[Callable] = None
    mount: Optional[str] = None  # the horse's coat
    gown: bool = False
    armoured: bool = False
    cape: bool = False
    flags: bool = False
    plumes: bool = False

    @property
    def hat(self):
        return self.hat_colour or self.cloth

    @property
    def style(self):
        return self.weapon.style

    def draw(self, pose):
        if self.mount:
            self.draw_mounted(pose)
            return
        with at(pose.x, -5 * downfall(pose), degrees=pose.tumble):
            hip = HIP + pose.crouch
            leg((2, hip), (pose.far_foot, -pose.far_lift), mix(self.cloth, INK, 0.6))
            leg((-2, hip), (pose.near_foot, -pose.near_lift), mix(self.cloth, INK, 0.35))
            with at(0, hip):
                self.upper_body(pose)

    def draw_mounted(self, pose):
        fall = downfall(pose)
        with at(pose.x * (1 - 0.9 * fall), horse.bounce(pose) + 15 * fall, degrees=horse.pitch(pose)):
            horse.draw(self.mount, self.cloth, pose)
            with at(-2, SADDLE, 0.92, pose.tumble * 0.85):
                leg((0, 0), (4, 19), UMBER)
                self.upper_body(replace(pose, lean=pose.lean * 0.8))

    def upper_body(self, pose):
        """Drawn about the hip."""
        with at(0, 0, degrees=pose.lean):
            self.back_gear(pose)
            with at(0, SHOULDER):
                self.far_arm(pose)
        self.skirt(pose)
        with at(0, 0, degrees=pose.lean):
            self.chest()
            with at(1, HEAD, 1.08, -pose.lean * 0.5):
                self.head(pose)
            if self.shield:
                with at(13, -4, degrees=-pose.lean * 0.7):
                    self.shield(self.cloth)
            with at(0, SHOULDER):
                self.near_arm(pose)

    def head(self, pose):
        heads.face(self, alive=not pose.tumble)
        if self.beard:
            heads.beard(*self.beard, pose.wind)
        if self.plumes:
            heads.pheasant_plumes(pose.wind)
        self.headgear(self, pose.wind)

    def back_gear(self, pose):
        spread = 1 - 0.8 * downfall(pose)
        if self.flags:
            for index, degrees in enumerate((-62, -39, -16)):
                with at(-5, -12, degrees=degrees * spread):
                    flag(self.cloth, pose.wind * (-1) ** index)
        if self.cape:
            hem = (-22 - 3 * pose.wind) * (0.4 + 0.6 * spread)
            piece(mix(self.cloth, INK, 0.3), (-2, -22), (-12, -20, -13, -4, hem, 10 - pose.wind),
                  (hem + 5, 15, -10, 11, -3, 15))
        if self.style is SHOOT:
            with at(-7, -8, degrees=-28 * spread):
                for x in (-2, 2):
                    with at(x, -21, 0.9, 180):
                        arrow(10)
                piece(UMBER, (-4, -12), (4, -12), (3, 8), (-3, 8))
                rod((-3, -10), (3, -10), GOLD, 1)

    def skirt(self, pose):
        length = 19 - pose.crouch if self.gown else 8 if self.mount else 11
        sway = -1.5 * pose.wind
        outline = (-7, -5), (7, -5), (12.5 + sway, length - 1), (5, length + 2, -5, length + 2, -13 + sway, length - 1)
        shape(*outline)
        paint(self.cloth, None)
        shape(*outline)
        with clipped():
            stroke((13, length - 1.5), (5, length + 1, -5, length + 1, -14, length - 1.5))
            paint(None, PAPER if self.gown and heads.is_dark(self.cloth) else GOLD, 4.4)
            if self.gown:
                shape((1, -4), (5, -4), (7 + sway, length), (1 + sway, length))
                paint(mix(self.cloth, INK, 0.45), None)
            else:
                for x, y in ((-7, 5), (-2.4, 6), (2.4, 6), (7, 5), (-4.4, 1.6), (0, 2), (4.4, 1.6)):
                    oval(x + sway / 2, y, 1.2, 1.4)
                paint(PAPER, None)
        shape(*outline)
        paint(None, width=1.4)

    def chest(self):
        shape((-6, -22), (6, -22), (10, -17, 9, -9, 7, -3), (-7, -3), (-9, -9, -10, -17, -6, -22))
        paint(self.cloth, width=1.4)
        if self.armoured:
            bead(3, -12, 4.2)
            bead(3, -12, 1.8, WHITE)
        else:
            stroke((-2, -20), (4, -12), (7, -18))
            paint(None, PAPER, 1.7)
        rod((-6.5, -3.6), (6.5, -3.6), RED if self.armoured and self.cloth != RED else GOLD, 2.2)

    def far_arm(self, pose):
        sleeve = mix(self.cloth, INK, 0.25)
        grip = pose.hand_x, pose.hand_y
        if self.style is SHOOT:
            hand = grip
        elif self.style in (THRUST, SWEEP, AIM):
            hand = along(grip, pose.weapon, 8)
        elif self.weapon.paired:
            hand = 17, 7 - pose.hand_y * 0.3
            with at(*hand, degrees=60 - pose.weapon * 0.4):
                self.weapon.draw(pose)
        else:
            hand = -12, 11 - pose.hand_x * 0.2
        self.arm((3, 0), hand, sleeve)

    def near_arm(self, pose):
        hand = pose.hand_x, pose.hand_y
        with at(*hand, degrees=pose.weapon):
            if pose.trail:
                streak(self.weapon.reach, pose, self.style)
            self.weapon.draw(pose)
        if self.style is CAST and pose.tension:
            x, y = along(hand, pose.weapon, self.weapon.reach)
            halo(x, y - 2, 11 * pose.tension, ORANGE)
            flame(x, y + 4, 17 * pose.tension, pose.wind, (ORANGE, LEMON))
        if self.style is SHOOT:
            bead(*hand, 2.6, SKIN)
            hand = along(hand, pose.weapon, -string_depth(pose))
        self.arm((-3, 0), hand, mix(self.cloth, WHITE, 0.12))
        if self.armoured:
            piece(GOLD, (-9.5, 3), (-10, -6, 2, -7, 2.5, 1), (-1, 4, -6, 5, -9.5, 3))

    def arm(self, shoulder, hand, sleeve):
        elbow = joint(shoulder, hand, ARM, 1)
        if self.gown:
            piece(sleeve, elbow, hand, (hand[0] - 2, hand[1] + 11), (elbow[0] - 2, elbow[1] + 5))
        limb((shoulder, elbow, hand), sleeve, 4.6)
        bead(*hand, 2.7, SKIN)


def along(grip, degrees, distance):
    """The point that far up a weapon."""
    x, y = polar(distance, degrees - 90)
    return grip[0] + x, grip[1] + y


def joint(root, end, bone, side):
    """Where two bones of equal length meet between the points."""
    dx, dy = end[0] - root[0], end[1] - root[1]
    distance = math.hypot(dx, dy)
    bend = side * math.sqrt(max(0.0, bone ** 2 - distance ** 2 / 4)) / distance
    return root[0] + dx / 2 - dy * bend, root[1] + dy / 2 + dx * bend


def leg(hip, foot, colour):
    ankle = foot[0], foot[1] - 3
    limb((hip, joint(hip, ankle, LEG - 0.8, -1), ankle), colour, 4.2)
    with at(*foot):
        piece(INK, (-2.8, -6), (2.6, -6), (3, -3.5), (7, -3.5), (6.5, 0), (-2.8, 0))
        stroke((-2, -0.7), (5.6, -0.7))
        paint(None, PAPER, 0.9)


def flag(cloth, wind):
    """One of the pennants that a general wears on his back."""
    outline = (0, -42), (-6, -39 + wind, -10, -36 - wind, -16, -30 + 2 * wind), (-10, -28, -5, -26, 0, -24)
    piece(GOLD, *outline)
    shape((-0.5, -38.5), (-10.5, -31 + wind), (-0.5, -27))
    paint(cloth, None)
    stroke((0, 0), (0, -44))
    paint(None, INK, 1.3)
    bead(0, -44, 1.4, RED)
