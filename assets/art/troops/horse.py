"""A stocky war horse in its harness, with its hooves at the origin."""
import math

from art.brushwork import polar
from art.paint import GOLD, INK, PAPER, RED, WHITE, at, mix, oval, paint, shape, stroke
from art.troops.poses import downfall
from art.troops.weapons import bead, limb, piece


def bounce(pose):
    return -3 * pose.pace * (1 + math.sin(math.tau * pose.stride)) / 2


def pitch(pose):
    """The horse rocks as it runs, and rears as its rider winds up."""
    return 5 * pose.pace * math.cos(math.tau * pose.stride) + min(0, pose.lean) * 0.6


def leg(x, lag, coat, pose):
    phase, fall = math.tau * (pose.stride - lag), downfall(pose)
    rearing = min(0, pose.lean) * 4 if x > 0 else 0
    thigh = 90 - 52 * pose.pace * math.sin(phase) + rearing + 12 * (lag - 0.3) - 75 * fall
    shin = thigh + 85 * pose.pace * max(0, math.cos(phase)) - 1.3 * rearing + 160 * fall
    knee = x + polar(10, thigh)[0], -21 + polar(10, thigh)[1]
    hoof = knee[0] + polar(9, shin)[0], knee[1] + polar(9, shin)[1]
    limb((knee, hoof), coat, 2.8)
    limb(((x, -22), knee), coat, 4.6)
    oval(hoof[0] + 0.5, hoof[1], 3.1, 2.3)
    paint(INK, None)


def neck_and_head(coat, hair, pose):
    wind = pose.wind
    piece(hair, (-6, -3), (-9 - wind, -10), (-4, -10), (-6 - wind, -17), (-1, -16), (-1 - wind, -23),
          (8, -21), (4, -5))
    piece(coat, (6, -19), (6, -27), (11, -20))
    shape((-6, -2), (-2, -12, 2, -21, 9, -21), (14, -20, 19, -13, 23, -9), (24, -4, 19, -3, 16, -5),
          (13, -6, 11, -8, 10, -8), (9, -2, 9, 4, 5, 9))
    paint(coat, width=1.4)
    stroke((7, -19), (10, -8))
    stroke((18, -13), (16, -5.5), (9, -1, 0, -2, -6, -7))
    paint(None, RED if coat != RED else GOLD, 1.3)
    oval(13, -14.5, 1.7, 1.7)
    paint(WHITE, None)
    oval(13.3, -14.5, 1.1, 1.1)
    paint(INK, None)


def draw(coat, cloth, pose):
    shade, hair = mix(coat, INK, 0.3), mix(coat, INK, 0.8)
    lift = 8 * pose.pace + 2 * pose.wind
    piece(hair, (-20, -30), (-29, -37, -31, -26 - lift, -35, -15 - 1.6 * lift), (-26, -14 - lift, -25, -24, -20, -26))
    leg(-12, 0.62, shade, pose)
    leg(14, 0.16, shade, pose)
    leg(-16, 0.5, coat, pose)
    leg(10, 0.0, coat, pose)
    shape((-14, -33), (-6, -31, 4, -31, 12, -33), (23, -31, 22, -16, 11, -15), (3, -14, -6, -14, -14, -16),
          (-25, -16, -25, -33, -14, -33))
    paint(coat, width=1.4)
    with at(13, -28, degrees=12 * pose.pace + 55 * downfall(pose)):
        neck_and_head(coat, hair, pose)
    limb(((7, -30), (12, -24, 16, -23, 20, -24)), GOLD, 1.3, 1.2)
    bead(17, -20, 2.4, RED)
    piece(GOLD, (-14, -33), (7, -33), (8, -16), (0, -13, -8, -13, -15, -16))
    shape((-12, -33), (5, -33), (6, -17.5), (0, -15.3, -8, -15.3, -13, -17.5))
    paint(cloth, None)
    for x in (-10, -6):
        oval(x, -19.5, 1.2, 1.2)
    paint(PAPER, None)
