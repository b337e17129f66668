"""The units that are built rather than born: the arrow tower, the catapult and the straw decoy."""
import math
from dataclasses import dataclass, replace

from art.brushwork import cloud, rock, swell
from art.paint import BRONZE, GOLD, INK, PAPER, SAND, UMBER, at, mix, oval, paint, stroke, text
from art.troops import heads
from art.troops.poses import SHOOT, SWEEP, downfall
from art.troops.puppet import HIP, Puppet, flag
from art.troops.weapons import WEAPONS, WOOD, bead, piece, rod

DARK_WOOD = mix(WOOD, INK, 0.35)


def dust(pose):
    """Hides the joints of an engine while it breaks."""
    size = swell(downfall(pose))
    if size > 0.3:
        for x, y in ((-16, -8), (14, -7), (0, -14)):
            cloud(x, y * size, 14 * size, SAND, UMBER)


@dataclass(frozen=True)
class Tower:
    cloth: str
    style = SHOOT

    def draw(self, pose):
        fall = downfall(pose)
        for side in (-1, 1):
            rod((side * 14, -4), (-side * (10 + 12 * fall), -24 + 18 * fall), DARK_WOOD, 2)
        for side in (-1, 1):
            rod((side * 16, -1), (side * (11 + 20 * fall), -27 + 21 * fall), WOOD, 3.6)
            rock(side * 16, -2, 4.5)
        with at(0, -27 + 22 * fall, degrees=-14 * fall):
            self.cabin(pose, 1 - 0.6 * fall)
        dust(pose)

    def cabin(self, pose, height):
        for x in (-14, 14):
            rod((x, 0), (x, -41 * height), DARK_WOOD, 2)
        if not pose.tumble:
            with at(-3, 8, 0.72), at(0, HIP + pose.crouch):
                Puppet(self.cloth, WEAPONS["bow"], heads.headband).upper_body(pose)
        piece(self.cloth, (-17, -11), (17, -11), (15, 1), (-15, 1))
        for x in (-10, 0, 10):
            bead(x, -5, 1.8)
        rod((-18, 1), (18, 1), WOOD, 2.4)
        with at(0, -41 * height):
            piece(self.cloth, (-24, -5), (-15, -2, -8, -8, -5, -13), (5, -13), (8, -8, 15, -2, 24, -5),
                  (19, 2), (-19, 2))
            rod((-18, 1.5), (18, 1.5), GOLD, 1.3)
            rod((-7, -13), (7, -13), GOLD, 1.8)


@dataclass(frozen=True)
class Catapult:
    cloth: str
    # It throws like a blow, so that the arm is at the top when the boulder leaves.
    style = replace(SWEEP, guard=replace(SWEEP.guard, weapon=-20))

    def draw(self, pose):
        fall = downfall(pose)
        with at(0, 5 * fall, degrees=7 * fall):
            with at(22, -10, 0.95, 80 * fall):
                flag(self.cloth, pose.wind)
            with at(2, -32 + 20 * fall, degrees=-95 if fall else -88 + 0.85 * (pose.weapon + 20)):
                self.beam(loaded=pose.weapon < 50 and not fall)
            for x in (-12, 16):
                rod((x, -11), (2, -32 + 20 * fall), WOOD, 3.4)
            bead(2, -32 + 20 * fall, 3)
            piece(self.cloth, (-25, -16), (26, -16), (28, -7), (-27, -7))
            rod((-25, -16), (26, -16), GOLD, 1.2)
        for x in (-16, 17):
            with at(x * (1 + 0.7 * fall), -8, degrees=60 * pose.stride):
                wheel()
        dust(pose)

    def beam(self, loaded):
        rod((0, 12), (0, -27), DARK_WOOD, 3.2)
        piece(self.cloth, (-6, 8), (6, 8), (7, 18), (-7, 18))
        if loaded:
            rock(5, -30, 6.5)
        piece(UMBER, (3, -38), (-6, -36, -6, -24, 3, -22))


def wheel():
    bead(0, 0, 8.4, UMBER)
    bead(0, 0, 6, BRONZE)
    for spoke in range(3):
        x, y = 6 * math.cos(spoke * math.pi / 3), 6 * math.sin(spoke * math.pi / 3)
        stroke((-x, -y), (x, y))
    paint(None, INK, 1.1)
    bead(0, 0, 2)


@dataclass(frozen=True)
class Decoy:
    cloth: str
    style = SWEEP

    @property
    def hat(self):
        return self.cloth

    def draw(self, pose):
        sway = pose.lean * 0.7 + 3 * pose.wind
        with at(pose.x * downfall(pose), -pose.near_lift - 5 * downfall(pose), degrees=pose.tumble + sway):
            rod((0, -1), (0, -40), WOOD, 3)
            rod((-21, -36), (21, -36), WOOD, 2)
            for x, y, degrees in ((-15, -36, 90), (15, -36, -90), (-4, -21, 14), (4, -21, -14)):
                with at(x, y, degrees=degrees):
                    piece(heads.STRAW, (-3, 0), (-6, 10), (-2, 8), (0, 12), (2, 8), (6, 10), (3, 0))
            piece(self.cloth, (-17, -41), (17, -41), (17, -31), (9, -31), (11, -18), (5, -20), (0, -17), (-5, -20),
                  (-11, -18), (-9, -31), (-17, -31))
            bead(0, -30, 6, PAPER)
            bead(0, -30, 3.4, self.cloth)
            bead(0, -30, 1, GOLD)
            with at(0, -50, degrees=sway):
                self.head()

    def head(self):
        oval(0, 0, 9, 9)
        paint(mix(heads.STRAW, PAPER, 0.5), width=1.3)
        for x in (-2, 5):
            text("×", x, 0.5, 8, INK, INK)
        stroke((-2, 5.5), (5, 5.5))
        paint(None, INK, 0.9)
        with at(0, -2):
            heads.straw_hat(self, 0)
