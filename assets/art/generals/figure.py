"""Puts a person together from a look and a pose, back to front."""
from contextlib import contextmanager

from art.paint import at, c

from .costumes import COSTUMES, backpiece
from .faces import face, neck
from .hair import BEARDS, back_hair, front_hair
from .hats import HATS, behind_head, beside_face
from .pen import dark, heading, line, piece, sides
from .poses import GIRTHS, HEAD, HEAD_SCALE, POSES, SHOULDER, WAIST
from .weapons import PAIRED, WEAPONS

HAND_COLOUR = "#f4d4ae"


@contextmanager
def _widened(look):
    with at(0, 0):
        c.scale(GIRTHS[look.build], 1)
        yield


@contextmanager
def _leaning(pose):
    with at(0, WAIST, degrees=pose.lean), at(0, -WAIST):
        yield


@contextmanager
def _on_head(pose):
    with at(0, HEAD + 24, degrees=pose.head_tilt), at(0, -24, HEAD_SCALE):
        yield


def _fist(look, hand, turn):
    with at(*hand, 0.8 if look.is_lady else 1, turn):
        piece("M-7 -6 Q0 -10 7 -7 Q10 0 7 7 Q0 10 -7 7 Q-10 0 -7 -6 Z", HAND_COLOUR, 1)
        line("M-7 -3 L2 -3 M-8 1 L2 1 M-7 4.6 L1 4.6", dark(HAND_COLOUR, 0.5), 0.7)


def _palm(look, elbow, hand):
    with at(*hand, 0.85 if look.is_lady else 1, heading(hand, elbow) * 0.6):
        piece("M-5 6 Q-9 0 -13 -7 Q-10 -10 -6 -3 L-6 -17 Q-4 -20 -2 -17 Q0 -22 2 -17 Q5 -20 5.5 -14 Q8 -15 8 -10 "
              "Q9 2 5 6 Z", HAND_COLOUR, 1)
        line("M-2 -17 L-2 -7 M2 -17 L1.6 -7 M5.5 -14 L5 -6", dark(HAND_COLOUR, 0.5), 0.7)


def _sleeves(look, pose):
    shoulder = 36 * GIRTHS[look.build], SHOULDER
    for side in sides():
        elbow, hand = [(x * side, y) for x, y in (pose.free_arm if side > 0 else pose.weapon_arm)]
        COSTUMES[look.costume].sleeve(look, shoulder, elbow, hand)


def _wield(look, hand, turn, flip=False):
    with at(*hand, degrees=turn, flip=flip):
        WEAPONS[look.weapon](look)
    _fist(look, hand, turn)


def _hands(look, pose):
    _wield(look, pose.weapon_arm[1], pose.weapon_turn)
    if look.weapon in PAIRED:
        _wield(look, pose.free_arm[1], pose.weapon_turn, flip=True)
    elif pose.open_hand:
        _palm(look, *pose.free_arm)
    else:
        _fist(look, pose.free_arm[1], pose.weapon_turn)


def _head(look):
    face(look)
    BEARDS[look.beard](look)
    front_hair(look)
    beside_face(look)
    HATS[look.hat](look)


def _body(look, pose):
    costume = COSTUMES[look.costume]
    with _leaning(pose), _on_head(pose):
        behind_head(look)
        back_hair(look)
    with _widened(look):
        costume.skirt(look, pose)
    with _leaning(pose):
        with _on_head(pose):
            neck(look)
        with _widened(look):
            costume.bodice(look)
        _sleeves(look, pose)
        with _on_head(pose):
            _head(look)


def full_figure(look):
    """With the origin on the ground between the feet."""
    pose = POSES[look.pose]
    with _leaning(pose):
        backpiece(look)
    _body(look, pose)
    with _leaning(pose):
        _hands(look, pose)


def bust(look):
    """At rest and unarmed, in the measures of the face."""
    with at(0, 0, 1 / HEAD_SCALE), at(0, -HEAD):
        _body(look, POSES["rest"]._replace(head_tilt=POSES[look.pose].head_tilt / 2))
