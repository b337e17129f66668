"""The curves along which the role, its generals and their troops grow."""
from .sources import TOP_LEVEL, id_of, numbered, read, unused

LEVELS = range(1, TOP_LEVEL + 1)
STARS = range(1, 6)

# The role levels at which the formation gains a place beyond its first three.
NEW_PLACES = (3, 8, 15, 24, 33, 42, 51)
MOST_GENERALS = 20
GENERAL_EXP_FACTOR = 5
SKILL_POINT_PURCHASES = range(1, 31)
FIRST_SKILL_POINTS_ROW = 204


def army_size(level):
    return 3 + sum(level >= place for place in NEW_PLACES)


def fight_exp(level):
    """The role's experience for a common stage of that level."""
    return 20 + 4 * level


def role_exp(level):
    """Two or three fights to a level until the arena opens, then ever more."""
    fights = 2 if level < 3 else 3 if level < 15 else 4 + (level - 15) // 3
    return fights * fight_exp(level)


def general_exp(level):
    """Never more than three fights to a level, so that a late recruit catches up."""
    return GENERAL_EXP_FACTOR * min(role_exp(level), 3 * fight_exp(level))


def role_level_row(level):
    skill = next((skill for skill in read("role_skills") if skill["f_active_level"] == level), {})
    return {"f_level": level, "f_exp": role_exp(level), "f_pet_count": army_size(level), "f_pet_max": MOST_GENERALS,
            "f_add_sp": 15 if level <= 15 else 30, "f_pet_level": level, "f_soldier_level": 2 * level,
            "f_active_skill": skill.get("f_id"), "f_active_fun_name": "", "f_active_fun_desc": "",
            **unused("f_active_fun f_rencounter_prob f_rencounter_reward")}


def dismissal_row(level):
    """A few pages for the general's stars, and half of his experience."""
    page = next(item for item in read("items") if item["f_id"] == id_of("兵书残页"))
    pages = sum(general_exp(earlier) for earlier in range(1, level)) // 2 // page["f_exp"]
    return {"f_level": level, "f_item_id": page["f_id"],
            **numbered("f_item{}_count", (pages + star**2 for star in STARS), len(STARS))}


def skill_points(purchases):
    first = next(row["f_value"] for row in read("t_constant") if row["f_id"] == FIRST_SKILL_POINTS_ROW)
    return first + 5 * purchases


def skill_point_row(purchase):
    return {"f_id": purchase, "f_role_level": 2 * purchase - 1, "f_max": skill_points(purchase),
            "f_consume_coin": 500 * purchase * (purchase + 1)}


def tables():
    return {
        "t_role_level": [role_level_row(level) for level in LEVELS],
        "t_role_mp": [skill_point_row(purchase) for purchase in SKILL_POINT_PURCHASES],
        "t_pet_uplevel": [{"f_level": level, "f_need_exp": general_exp(level)} for level in LEVELS],
        "t_pet_fire": [dismissal_row(level) for level in LEVELS],
        # One row past the cap, whose price the troop's panel still shows.
        "t_soldier_uplevel": [{"f_level": level, "f_resume": 20 + 10 * level} for level in range(1, 2 * TOP_LEVEL + 2)],
    }
