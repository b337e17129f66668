"""Builds the sheet of everything that is drawn on or as a battle unit, and a picture of each kind of troop."""
from art.brushwork import BATTLE_EFFECT_SIDE, add_effects
from art.paint import INK, at, oval, paint, picture
from art.sheet import Sheet
from art.tables import rows
from art.troops import buffs, cast, fittings, poses
from art.troops.puppet import Puppet

DENSITY = 1.5
SOLDIER_SIDE, COMMANDER_SIDE, PICTURE_SIDE = 144, 120, 140

# Points to a puppet unit. A head must end below the health bar, 50 points above the feet.
ON_FOOT, MOUNTED = 0.69, 0.6

# Where the figures of a troop's picture stand, and their scale.
GROUP = (27, 102, 1.0), (98, 102, 1.0), (63, 132, 1.45)

# The word in the frames' names, the column that counts them, and the movement.
ACTIONS = (
    ("daiji", "f_idle_frame_num", poses.idle),
    ("yidong", "f_walk_frame_num", poses.walk),
    ("gongji", "f_attack_frame_num", poses.attack),
    ("siwang", "f_die_frame_num", poses.die),
    ("chongfeng", "f_assault_frame_num", poses.charge),
)


def rides(figure):
    return isinstance(figure, Puppet) and figure.mount is not None


def add_model(sheet, row, figure, side):
    for word, column, movement in ACTIONS:
        count = int(row[column])

        def draw(index):
            with at(0, 0, MOUNTED if rides(figure) else ON_FOOT):
                figure.draw(movement(figure.style, index / count))

        sheet.animation(f"{row['f_prefix']}_{word}", count, side, row, draw)


def troop_picture(path, figure):
    """Three abreast for foot soldiers; anything larger stands alone."""
    alone = rides(figure) or not isinstance(figure, Puppet)
    places = [(72, 131, 1.42 if rides(figure) else 1.55)] if alone else GROUP
    with picture(path, PICTURE_SIDE, PICTURE_SIDE):
        for x, y, scale in places:
            with at(x, y, scale):
                oval(0, 0, 30 if alone else 17, 4.5)
                paint(INK, None, alpha=0.2)
                figure.draw(figure.style.guard)


def build(out):
    # Made ready with the driver ahead of the battle, and drawn in one batch.
    sheet = Sheet("soldier", DENSITY, whole=True)
    soldiers, commanders = cast.soldiers(), cast.commanders()
    for row in rows("t_model_info"):
        model = int(row["f_id"])
        if model in soldiers:
            add_model(sheet, row, soldiers[model], SOLDIER_SIDE)
        else:
            add_model(sheet, row, commanders[model], COMMANDER_SIDE)
    fittings.add_to(sheet)
    add_effects(sheet, buffs.PAINTERS, BATTLE_EFFECT_SIDE)
    sheet.save(out)

    for job in cast.JOBS:
        model = cast.FRIEND_MODELS + job
        troop_picture(out / f"{model}.png", soldiers[model])
