"""The tutorial's steps. What they point at is looked up in the layouts, so the two cannot drift apart."""
import re
from typing import NamedTuple

from layouts.export import widget_trees
from layouts.kit import HEIGHT, LEFT, MIDDLE, NARROWEST, RIGHT, TALLEST, WIDTH

from .sources import columns, read, split

# By layout, as in ScreenIds.h.
SCREEN_IDS = {"main": 2, "fight": 3, "fightrt": 4, "battleselect": 5, "jiuguan": 6, "details": 7, "formation": 8,
              "harrick": 9, "equipxz": 11, "fightpv": 12, "xueyuan": 16, "signin": 24}
GUIDE_TYPES = {"tap": 1, "drag": 1, "read": 2, "touch": 3}
CLOCK = {None: 0, "pause": 1, "resume": 2}
NONE = "0"

ADVICE_BOARD, STORY_BOARD, DROP_BOARD = 1, 3, 4
ADVICE_BOARD_TAG = 8
STORY_PLACE = MIDDLE, 210
FIRST_SLOT_TAG = 217

ARROW, FINGER = 1, 4
ARROW_FROM_BELOW = 1
# The room that the marks need around their target, that the speaker needs over her board, and the window's margin.
RING, FINGER_REACH, SPEAKER, MARGIN = 72, 136, 84, 12


class Box(NamedTuple):
    left: float
    bottom: float
    width: float
    height: float

    @property
    def centre(self):
        return self.left + self.width / 2, self.bottom + self.height / 2


# The corners of the range of windows: what a pinned widget does in any window, it does most in one of these.
WINDOWS = (WIDTH, HEIGHT), (NARROWEST, HEIGHT), (NARROWEST, TALLEST), (WIDTH, TALLEST)


def boxes_down_to(widget, tag, origin=(0, 0), margin=(0, 0)):
    """The boxes from this widget down to the one with the tag, in the layout's coordinates; empty if there is none.
    `margin` is what the window has more than the layout on each side, by which pinned widgets move."""
    pin = widget.get("pin", (0, 0))
    corner = [start + at - side * anchor + edge * more for start, at, side, anchor, edge, more
              in zip(origin, widget["position"], widget["size"], widget["anchor"], pin, margin)]
    box = Box(*corner, *widget["size"])
    if widget.get("tag") == tag:
        return [box]
    paths = (boxes_down_to(child, tag, corner, margin) for child in widget.get("children", ()))
    return next(([box, *path] for path in paths if path), [])


def path_to(tree, tag, margin=(0, 0)):
    path = boxes_down_to(tree, tag, margin=margin)
    if not path:
        raise ValueError(f"the tutorial points at {tag}, which its layout lacks")
    return path


def reach_of(tree, tag):
    """Where the widget may lie, in the layout's coordinates, whatever the window."""
    places = [path_to(tree, tag, ((w - WIDTH) / 2, (h - HEIGHT) / 2))[-1] for w, h in WINDOWS]
    left, bottom = min(box.left for box in places), min(box.bottom for box in places)
    right, top = max(box.left + box.width for box in places), max(box.bottom + box.height for box in places)
    return Box(left, bottom, right - left, top - bottom)


def widened(reach, other):
    """Across to the other's reach as well, at the same height."""
    left, right = min(reach.left, other.left), max(reach.left + reach.width, other.left + other.width)
    return Box(left, reach.bottom, right - left, reach.height)


def centre_of(tree, tag, list_tag=None):
    """With a list, of the widget in its first row, whose template lies beside the list."""
    path = path_to(tree, tag)
    x, y = path[-1].centre
    if list_tag is None:
        return x, y
    *around, view = path_to(tree, list_tag)
    row = path[len(around)]
    return x + view.left - row.left, y + view.bottom + view.height - row.bottom - row.height


def advice_place(spot, target_width, side, board):
    """On that side of the spot, as far as the narrowest window allows. A pinned target's spot and width are those of
    all the places that it takes."""
    if side == "apart":
        return STORY_PLACE
    across = max(RING, target_width / 2 + MARGIN) + board.width / 2
    right, up = {"left": (-across, 0), "right": (across, 0), "above": (0, FINGER_REACH + board.height / 2),
                 "below": (0, -FINGER_REACH - board.height / 2)}[side]
    return (min(max(spot[0] + right, LEFT + board.width / 2), RIGHT - board.width / 2),
            min(max(spot[1] + up, MARGIN + board.height / 2), HEIGHT - SPEAKER - board.height / 2))


def staging(spot, name, board_type, board_place):
    has_room_above = spot[1] + FINGER_REACH <= HEIGHT
    return {"f_position_x": round(spot[0]), "f_position_y": round(spot[1]), "f_button_name": name,
            "f_arrow_type": FINGER if has_room_above else ARROW, "f_arrow_direction": ARROW_FROM_BELOW,
            "f_board_type": board_type, "f_bigboard_x": round(board_place[0]), "f_bigboard_y": round(board_place[1])}


def staging_of(step, trees):
    if step["action"] == "read":
        return staging((0, 0), NONE, STORY_BOARD, STORY_PLACE)
    tree, target = trees[step["screen"]], str(step["target"])
    side, _, beside = (step["board"] or "").partition(" of ")
    if point := re.fullmatch(r"(\d+) (\d+)", target):
        spot, width, name = tuple(map(int, point.groups())), 0, NONE
        place = spot
    else:
        tag, list_tag, slot = (number and int(number)
                               for number in re.fullmatch(r"(\d+)(?: in (\d+))?(?: to (\d+))?", target).groups())
        spot, name = centre_of(tree, tag, list_tag), f"{step['screen']}_{tag}"
        if step["action"] == "drag":
            return staging(spot, str(slot), DROP_BOARD, centre_of(tree, FIRST_SLOT_TAG + slot - 1))
        reach, own = reach_of(tree, tag), path_to(tree, tag)[-1]
        if beside:
            reach = widened(reach, reach_of(tree, int(beside)))
        width, place = reach.width, tuple(at + far - near for at, far, near in zip(spot, reach.centre, own.centre))
    board = path_to(trees["zhiyin"], ADVICE_BOARD_TAG)[-1]
    return staging(spot, name, ADVICE_BOARD, advice_place(place, width, side, board))


def step_row(step, trees):
    return {**columns(step), "f_context": "\n".join(split(step["lines"])) or NONE, "f_pre_ID": step["after"],
            "f_need_scene": SCREEN_IDS[step["screen"]], "f_guide_type": GUIDE_TYPES[step["action"]],
            "f_pause_resume": CLOCK[step["clock"]], "f_is_manual": 0, **staging_of(step, trees)}


def tables():
    trees = widget_trees()
    return {"t_guide": [step_row(step, trees) for step in read("tutorial")]}
