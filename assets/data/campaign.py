"""Chapters, stages and tower floors, and the armies that defend them."""
import random
from typing import NamedTuple

from .growth import GENERAL_EXP_FACTOR, army_size, fight_exp, skill_points
from .sources import TOP_LEVEL, columns, goods, goods_list, item_columns, numbered, read, split, unused
from .units import troop_of

MAIN, TRIAL, LEGEND = 0, 1, 2
COMMON, ELITE, DUEL = 1, 2, 3
STAGES_EACH, SLOTS, SLOTS_IN_ROW = 10, 20, 4
FLOORS = range(1, 51)
TOWER_ARMIES = 900000
FULL_TOWER_STRENGTH, FULL_STRENGTH_FLOOR = 1.45, 10
FULL_ELITE_STRENGTH = 2
NUMERALS = "一二三四五六七八九十"
CHEST_STARS = (10, 20, 30)
ALWAYS = 10000

# Seconds added to the time limits of the stars.
BEGINNERS_GRACE, ELITE_GRACE = 30, 5

# The rows of the grid in the order in which an army fills them.
ROWS = (2, 1, 3, 0, 4)

# Nameless officers look like lesser generals, and are called after their troop.
OFFICERS = {"廖化": "刀将", "潘凤": "戟将", "程远志": "弓将", "周仓": "盾将", "马岱": "骑将", "张宝": "术士", "于禁": "弩将"}

COMMON_DROPS = goods_list("强化石*2|兵书残页*2|步兵令|武技心得|射手令|强化石*3|骑兵令|兵书残页*3|步兵令*2|招贤令")
ELITE_DROPS = goods_list("锦囊|武技心得*2|强化石*6|六韬|锦囊|步兵令*3|射手令*3|骑兵令*3|武技心得*3|银钥匙")
TOWER_DROPS = goods_list("强化石*8|武技心得*2|六韬|锦囊|白银宝箱|强化石*12|武技心得*3|孙子兵法|锦囊*2|金钥匙")
TOWER_SHARDS = goods_list("偃月刀残片|赤兔马鞍")


class Army(NamedTuple):
    """`strength` is the troops' level for each level of their generals; a player's can be 2."""
    level: int
    size: int
    strength: float
    leaders: list
    banner: str
    first_troop_size: int = 10


def roster_entry(name):
    return next(entry for entry in read("roster") if entry["name"] == name)


def members(army, dice):
    """Each formation as (its general's entry in the roster, the name shown)."""
    named = [(name, name) for name in army.leaders[:army.size]]
    looks = [name for name in OFFICERS if name not in army.leaders]
    dice.shuffle(looks)
    nameless = [(name, army.banner + OFFICERS[name]) for name in (looks * army.size)[:army.size - len(named)]]
    return [(roster_entry(name), shown) for name, shown in named + nameless]


def free_slot(job, taken):
    """Those who shoot stand behind the front column."""
    first_column = troop_of(job)["f_missile"]
    slots = (row * SLOTS_IN_ROW + column + 1 for column in range(first_column, SLOTS_IN_ROW) for row in ROWS)
    return next(slot for slot in slots if slot not in taken)


def skill_level(level):
    return 1 + level // 8


def deploy(army, number, monsters):
    """Adds the army's formations to `monsters`, and returns the columns that place them."""
    placed = {}
    for entry, name in members(army, random.Random(number)):
        slot = free_slot(entry["job"], placed)
        placed[slot] = number * 100 + slot
        monsters.append({"f_id": placed[slot], "f_name": name, "f_petid": entry["id"], "f_pet_level": army.level,
                         "f_quality": entry["star"], "f_skill_level": skill_level(army.level),
                         "f_soldier": army.first_troop_size + max(0, army.level - 10) // 7,
                         "f_soldier_level": max(1, int(army.strength * (army.level - 1)))})
    return numbered("f_monster{}", (placed.get(slot, 0) for slot in range(1, SLOTS + 1)), SLOTS)


def bounty(level):
    """Coins and materials multiply as the army that they must raise gets larger."""
    return 1 + level // 20


def plenty(drop, level):
    return drop._replace(count=drop.count * bounty(level))


def fight_rewards(level, factor):
    """The role's experience, each general's, and the coins."""
    exp = factor * fight_exp(level)
    return exp, GENERAL_EXP_FACTOR * exp, factor * bounty(level) * (300 + 60 * level)


def star_seconds(pattern, level, grace=0):
    """Three stars allow about the time that a well-kept army of that level needs."""
    best = 30 + 5 * (level // 40) + grace
    return numbered(pattern, (180, best + 30, best), 3)


def equipment_drop(level, index):
    quality = min(4, 1 + level // 16)
    pieces = [item["f_name"] for item in read("items") if item["equip_type"] and item["f_quality"] == quality]
    return goods(pieces[index % len(pieces)])


def stage_row(chapter, index, name, kind, army, drops, monsters):
    """`drops` are two pairs of goods and their chance in ten-thousandths."""
    number = chapter["f_id"] * 100 + (50 if kind == ELITE else 0) + index + 1
    factor = 1 if kind == COMMON else 2
    exp, general_exp, coins = fight_rewards(army.level, factor)
    grace = ELITE_GRACE if kind == ELITE else BEGINNERS_GRACE if chapter["f_id"] == 1 else 0
    return {"f_id": number, "f_name": name, "f_level": army.level, "f_type": kind, "f_index": index + 1,
            "f_battle_id": chapter["f_id"], "f_theme_image": chapter["map"], "f_resume_sp": 6 * factor,
            "f_max_count": 20 if kind == COMMON and "f_open_level" not in chapter else 3,
            "f_reward_exp": exp, "f_reward_officer_exp": general_exp,
            "f_reward_coin": coins * chapter.get("coin_factor", 1),
            **star_seconds("f_start{}_time", army.level, grace),
            **item_columns([item for item, _ in drops], "f_reward_item{}", "f_reward_item{}_count", 2),
            **numbered("f_rewarditem{}_prob", (chance for _, chance in drops), 2),
            **deploy(army, number, monsters), **unused("f_power f_fight_pow"),
            **numbered("f_skill{}", [], 6), **numbered("f_skill{}_level", [], 6)}


def main_level(chapter, index):
    """A level in three stages through the first four chapters, then one in four."""
    position = (chapter["f_id"] - 1) * STAGES_EACH + index
    return min(TOP_LEVEL, 1 + position // 3 if position < 42 else 15 + (position - 42) * 46 // 178)


def leaders_at(names, index):
    """The chapter's last leader waits in its last stage, with all the others."""
    return names[::-1] if index == STAGES_EACH - 1 else [names[index * (len(names) - 1) // (STAGES_EACH - 1)]]


def common_army(chapter, index):
    """The first two chapters yield to the starting army as it is; later ones expect ever better troops.

    Their armies gain a formation some levels after the player's does, which gives him time to raise his new general.
    """
    level, leaders = main_level(chapter, index), leaders_at(split(chapter["leaders"]), index)
    if chapter["f_id"] == 1:
        return Army(level, army_size(1), 0, leaders, chapter["army"], first_troop_size=8 + index // 4)
    size = army_size(level - (4 if level < 15 else 2))
    return Army(level, size, min(1.8, (level - 6) / 5), leaders, chapter["army"])


def common_stages(chapter, monsters):
    for index, name in enumerate(split(chapter["stages"])):
        army = common_army(chapter, index)
        drops = [(plenty(COMMON_DROPS[index], army.level), ALWAYS),
                 (equipment_drop(army.level, chapter["f_id"] + index), 2500)]
        yield stage_row(chapter, index, name, COMMON, army, drops, monsters)


def elite_strength(chapter, index):
    """The first elite stages open to the army that has just won the first chapter, whose troops are still untrained. So
    the troops of the first chapter's elite stages grow from the first level to full strength at its last."""
    if chapter["f_id"] > 1:
        return FULL_ELITE_STRENGTH
    return FULL_ELITE_STRENGTH * index / (STAGES_EACH - 1)


def elite_stages(chapter, monsters):
    for index, name in enumerate(split(chapter["stages"])):
        level = min(TOP_LEVEL, main_level(chapter, index) + 3)
        leaders = split(chapter["leaders"])[::-1]
        army = Army(level, army_size(level), elite_strength(chapter, index), leaders, chapter["army"],
                    first_troop_size=11)
        drops = [(plenty(ELITE_DROPS[index], level), ALWAYS),
                 (equipment_drop(level + 10, chapter["f_id"] + index), 2500)]
        yield stage_row(chapter, index, name, ELITE, army, drops, monsters)


def trial_stages(chapter, monsters):
    first = chapter["f_open_level"]
    for index, numeral in enumerate(NUMERALS):
        level = first + (TOP_LEVEL - first) * index // (STAGES_EACH - 1)
        army = Army(level, army_size(level - 2), 1.7, split(chapter["leaders"]), chapter["army"])
        drops = [(item._replace(count=item.count * (1 + index // 3)), chance)
                 for item, chance in zip(goods_list(chapter["drops"]), (ALWAYS, 5000))]
        yield stage_row(chapter, index, f"{chapter['stage']}第{numeral}阵", COMMON, army, drops, monsters)


def legend_stages(chapter, monsters):
    for index, name in enumerate(split(chapter["stages"])):
        level = chapter["f_open_level"] + index
        leaders = [chapter["hero"], *split(chapter["companions"])]
        army = Army(level, army_size(level), 0, leaders, "亲卫")
        drops = [(goods(chapter["soul"]), 5500 + 500 * index), (goods("武技心得"), 5000)]
        yield stage_row(chapter, index, name, DUEL, army, drops, monsters)


def chest_columns(mode, chests):
    return (numbered(f"f_{mode}_star{{}}", CHEST_STARS, 3)
            | numbered(f"f_{mode}_reward{{}}", (chest.id for chest in goods_list(chests)), 3))


def chapter_row(chapter, kind, common, elite=()):
    number = chapter["f_id"]
    is_late = common[0]["f_level"] >= 25
    return {"f_id": number, "f_open_level": 1, **columns(chapter), "f_type": kind, "f_index": number,
            "f_open_stage": (number - 1) * 100 + STAGES_EACH if kind == MAIN and number > 1 else 0,
            "f_stage": "|".join(str(stage["f_id"]) for stage in common),
            "f_cream_stage": "|".join(str(stage["f_id"]) for stage in elite),
            **chest_columns("common", f"军资礼包|{'白银宝箱' if is_late else '青铜宝箱'}|元宝匣"),
            **chest_columns("cream", f"犒军礼包|求贤令|{'黄金宝箱' if is_late else '白银宝箱'}"), **unused("f_map")}


def tower_strength(floor):
    """The tower opens to an army that the campaign alone has raised, whose troops are still untrained. So the troops
    of the first floors grow from the first level to full strength at floor 10, and until then one formation fewer
    than the level allows holds each floor."""
    return FULL_TOWER_STRENGTH * min(1, (floor - 1) / (FULL_STRENGTH_FLOOR - 1))


def tower_skill_level(floor, level):
    """And the defenders' role skills, which the power of an army leaves out, grow from the first level as well: the
    role's skills of such an army have theirs still. At the second, a summons alone outranks that army."""
    return 1 + int((skill_level(level) - 1) * min(1, (floor - 1) / (FULL_STRENGTH_FLOOR - 1)))


def floor_row(floor, monsters):
    """Higher floors are held by generals of more stars."""
    level, number = 10 + floor, TOWER_ARMIES + floor
    trained = floor >= FULL_STRENGTH_FLOOR
    stars = range(1 + floor // 17, 3 + floor // 13)
    candidates = [entry["name"] for entry in read("roster") if entry["star"] in stars]
    leaders = random.Random(floor).sample(candidates, army_size(level) - (0 if trained else 1))
    exp, general_exp, coins = fight_rewards(level, 1)
    drops = [plenty(TOWER_DROPS[(floor - 1) % len(TOWER_DROPS)], level)]
    if floor % 5 == 0:
        drops.append(TOWER_SHARDS[floor // 5 % len(TOWER_SHARDS)])
    return {"f_id": floor, "f_level": floor, "f_name": f"通天塔{floor}层", "f_backgroud": "tower",
            "f_reward_exp": exp // 2, "f_reward_pet_exp": general_exp, "f_reward_coin": coins,
            "f_role_level": level, "f_mp": skill_points(level // 6), "f_skill_level": tower_skill_level(floor, level),
            **star_seconds("f_star_time_{}", level),
            **item_columns(drops, "f_reward_item_id_{}", "f_reward_item_count_{}", 2),
            **deploy(Army(level, len(leaders), tower_strength(floor), leaders, ""), number, monsters)}


def tables():
    chapters, stages, monsters = [], [], []
    for source, kind, modes in (("chapters", MAIN, (common_stages, elite_stages)), ("trials", TRIAL, (trial_stages,)),
                                ("legends", LEGEND, (legend_stages,))):
        for chapter in read(source):
            lists = [list(mode(chapter, monsters)) for mode in modes]
            chapters.append(chapter_row(chapter, kind, *lists))
            stages += [stage for listed in lists for stage in listed]
    floors = [floor_row(floor, monsters) for floor in FLOORS]
    return {"t_battle": chapters, "t_stage": stages, "t_tower": floors, "t_monster": monsters}
