"""Troops, generals, summoned leaders, and their skills and bonds."""
from .sources import GENERAL, columns, goods, id_of, numbered, read, split, unused

FRIEND_MODELS, ENEMY_MODELS, SKILL_ICONS = 2000, 2100, 3000
TROOP_SIZES = range(11, 21)
SKILL_LEVELS = range(1, 11)
BONDS_EACH = 3
ATTRIBUTES = {"攻击": 2, "防御": 3, "生命": 4}
FIELDED_TOGETHER, WEARING = 1, 2

# The share of its first attributes that a unit gains with each level. A troop has two levels to a general's one.
SOLDIER_GROWTH, GENERAL_GROWTH = 0.1, 0.2


def attributes(hp, attack, defence, growth):
    first_level = {"hp": hp, "atk": attack, "def": defence}
    return ({f"f_init_{name}": round(value) for name, value in first_level.items()}
            | {f"f_level_add_{name}": max(1, round(value * growth)) for name, value in first_level.items()})


def troop_of(job):
    return next(troop for troop in read("troops") if troop["f_id"] == job)


def soldier_row(troop):
    job, steps = troop["f_id"], range(1, len(TROOP_SIZES) + 1)
    row = columns(troop) | attributes(troop["hp"], troop["atk"], troop["def"], SOLDIER_GROWTH)
    row |= {"f_res_model": FRIEND_MODELS + job, "f_enemy_model": ENEMY_MODELS + job}
    for pattern, values in {"f_expand{}_item": [id_of(troop["order"])] * len(steps),
                            "f_expand{}_count": [2 * (step + 1) for step in steps],
                            "f_expand{}_coin": [1000 * step**2 for step in steps]}.items():
        row |= numbered(pattern, values, len(steps), TROOP_SIZES[0])
    return row | unused("f_res_face f_is_half f_hurt_min")


def leader_row(number, key, job, star):
    """What generals and summoned leaders share: each moves and strikes as his troop does."""
    troop = troop_of(job)
    shared = ("f_missile", "f_move_speed", "f_atk_distance", "f_atk_rate", "f_matrix_distance")
    return {"f_id": number, "f_job": job, "f_star": star, "f_quality": star, "f_res_model": number,
            "f_icon_id": f"troop_{job}", "f_res_face": f"portrait_{key}", "f_res_face2": f"face_{key}",
            "f_atk_move_speed": troop["f_atk_speed"], **{name: troop[name] for name in shared},
            **unused("f_min_hurt")}


def bond_id(general_id, index):
    return general_id * 10 + index + 1


def general_row(entry, details):
    number, star, troop = entry["id"], entry["star"], troop_of(entry["job"])
    skills = {skill["f_name"]: skill["f_id"] for skill in read("skills")}
    might = 1 + 0.2 * (star - 1)
    bonds = (bond_id(number, index) for index in range(len(split(details["bonds"]))))
    return leader_row(number, entry["key"], entry["job"], star) | {
        "f_name": entry["name"], "f_desc": details["f_desc"], "f_init_soldier": TROOP_SIZES[0] - 1,
        "f_cost": 200 * star**2, "f_extract": 1, "f_prompt": 1,
        "f_skill": skills[details["skill"]], "f_passive_skill": skills[details["passive"]],
        "f_init_crit": 400 + 100 * star, "f_level_add_crit": 10, "f_max_crit": 6000,
        "f_init_dodge": 200 + 50 * star, "f_level_add_dodge": 5, "f_max_dodge": 4000,
        **attributes(troop["hp"] * 3 * might, troop["atk"] * 1.8 * might, troop["def"] + star, GENERAL_GROWTH),
        **numbered("f_phase_id_{}", bonds, BONDS_EACH)}


def summon_row(summon):
    return (leader_row(summon["f_id"], summon["key"], summon["f_job"], star=1) | columns(summon)
            | attributes(summon["hp"], summon["atk"], summon["def"], GENERAL_GROWTH))


def bond_rows(details):
    """Yields each bond's t_phase row and its t_phase_property row."""
    for index, bond in enumerate(split(details["bonds"])):
        name, partner_name, attribute = bond.split(":")
        number, partner = bond_id(id_of(details["name"]), index), goods(partner_name)
        with_general = partner.kind == GENERAL
        condition = f"与{partner_name}同阵" if with_general else f"装备{partner_name}"
        yield ({"f_id": number, "f_name": name, "f_condition": FIELDED_TOGETHER if with_general else WEARING,
                "f_condition_parm": partner.id, "f_attribute_id": number,
                "f_desc": f"{name}：{condition}，{attribute}+%d%%", "f_remarks": details["name"]},
               {"f_id": number, "f_type": ATTRIBUTES[attribute], "f_add_value": 1500 if with_general else 2000})


def skill_row(skill, material, coin_factor):
    steps = SKILL_LEVELS[:-1]
    values = (skill["first"] + skill["step"] * (level - 1) for level in SKILL_LEVELS)
    row = columns(skill) | numbered("f_level{}_value", values, len(SKILL_LEVELS))
    for pattern, costs in {"f_uplevel{}_itemid": [id_of(material)] * len(steps),
                           "f_uplevel{}_itemcount": [(step + 4) // 2 for step in steps],
                           "f_uplevel{}_coin": [coin_factor * step**2 for step in steps]}.items():
        row |= numbered(pattern, costs, len(steps), first=2)
    return row | {"f_icon": SKILL_ICONS + skill["f_id"]} | unused("f_job f_onwer_type f_target f_target_max")


def skill_rows():
    of_generals = [skill_row(skill, "武技心得", 500) | {"f_change_num": 1, "f_prob_star_coefficient": 50}
                   for skill in read("skills")]
    return of_generals + [skill_row(skill, "锦囊", 1000) for skill in read("role_skills")]


def tables():
    details = {general["name"]: general for general in read("generals")}
    bonds = [rows for general in details.values() for rows in bond_rows(general)]
    return {
        "t_soldier": [soldier_row(troop) for troop in read("troops")],
        "t_pet": [general_row(entry, details[entry["name"]]) for entry in read("roster")]
                 + [summon_row(summon) for summon in read("summons")],
        "t_skill": skill_rows(),
        "t_phase": [phase for phase, _ in bonds],
        "t_phase_property": [effect for _, effect in bonds],
    }
