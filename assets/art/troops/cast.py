"""Who is who: the figure that stands for each row of t_model_info."""
from dataclasses import replace

from art.paint import INDIGO, INK, RED, WHITE, mix
from art.tables import rows
from art.troops import heads
from art.troops.engines import Catapult, Decoy, Tower
from art.troops.poses import CAST
from art.troops.puppet import Puppet
from art.troops.weapons import WEAPONS, pot_lid, round_shield, tower_shield

SHIELD_BEARER, CAVALRY, GUARD, STRATEGIST, MILITIA = 2, 4, 6, 8, 9
JOBS = range(1, 13)
SUMMONED_JOBS = range(9, 13)

# A model's id is one of these plus the job.
FRIEND_MODELS, ENEMY_MODELS, LEADER_MODELS = 2000, 2100, 1892

FRIEND_CLOTH, ENEMY_CLOTH, LEADER_CLOTH = mix(INDIGO, "#3f7fd0", 0.3), RED, "#c98a2b"
BAY, GREY = "#a9683a", "#e8e2d2"

LONG, SHORT, HOARY, GINGER = (INK, 17), (INK, 7), (GREY, 14), ("#9a2f1f", 11)

# Headgear and beard of the generals who wear something other than a war crown and a short beard.
FEATURES = {
    "guanyu": (heads.turban, (INK, 22)), "zhangfei": (heads.war_crown, (INK, 12)),
    "zhaoyun": (heads.war_crown, None), "zhugeliang": (heads.scholar_cap, (INK, 11)),
    "lvbu": (heads.pheasant, None), "caocao": (heads.royal_crown, LONG), "zhouyu": (heads.pheasant, None),
    "huangzhong": (heads.war_crown, HOARY), "liubei": (heads.royal_crown, SHORT), "machao": (heads.crest, None),
    "sunquan": (heads.royal_crown, ("#6a2f5f", 14)), "simayi": (heads.scholar_cap, HOARY),
    "dianwei": (heads.horns, GINGER), "xiahoudun": (heads.war_crown, GINGER), "diaochan": (heads.coiffure, None),
    "sunshangxiang": (heads.coiffure, None), "xuchu": (heads.iron_pot, LONG), "ganning": (heads.pheasant, GINGER),
    "weiyan": (heads.horns, LONG), "dongzhuo": (heads.royal_crown, HOARY), "zhangjiao": (heads.turban, HOARY),
    "yuanshao": (heads.crest, LONG), "huanggai": (heads.war_crown, HOARY), "guanping": (heads.helmet, None),
    "huaxiong": (heads.horns, GINGER), "madai": (heads.helmet, SHORT), "yujin": (heads.spike, SHORT),
    "zhoucang": (heads.straw_hat, (INK, 11)), "liaohua": (heads.turban, SHORT), "panfeng": (heads.horns, SHORT),
    "zhangbao": (heads.turban, LONG), "chengyuanzhi": (heads.turban, GINGER),
}
COATS = {"guanyu": RED, "zhaoyun": WHITE, "machao": GREY, "zhangliao": "#6b6460"}


def troop(job, cloth):
    return {
        1: Puppet(cloth, WEAPONS["sabre"], heads.helmet),
        2: Puppet(cloth, WEAPONS["sword"], heads.iron_pot, shield=tower_shield),
        3: Puppet(cloth, WEAPONS["halberd"], heads.spike),
        4: Puppet(cloth, WEAPONS["spear"], heads.helmet, mount=BAY),
        5: Puppet(cloth, WEAPONS["bow"], heads.straw_hat),
        6: Puppet(cloth, WEAPONS["hammer"], heads.crest, armoured=True, cape=True),
        7: Puppet(cloth, WEAPONS["crossbow"], heads.turban),
        8: Puppet(cloth, WEAPONS["fan"], heads.scholar_cap, beard=SHORT, gown=True),
        9: Puppet(cloth, WEAPONS["cleaver"], heads.headband, shield=pot_lid),
        10: Tower(cloth),
        11: Catapult(cloth),
        12: Decoy(cloth),
    }[job]


def leader(job):
    figure = troop(job, LEADER_CLOTH)
    return replace(figure, beard=SHORT, flags=True) if job == MILITIA else figure


def general(row):
    job, weapon = int(row["job"]), WEAPONS[row["weapon"]]
    headgear, beard = FEATURES.get(row["key"], (heads.war_crown, SHORT))
    scholar = job == STRATEGIST
    return Puppet(row["robe"], replace(weapon, style=CAST) if scholar else weapon, headgear, row["face"], beard,
                  shield=round_shield if job == SHIELD_BEARER and not weapon.paired else None,
                  mount=COATS.get(row["key"], BAY) if job == CAVALRY else None,
                  gown=scholar, armoured=not scholar, cape=scholar or job == GUARD, flags=True)


def soldiers():
    sides = (FRIEND_MODELS, FRIEND_CLOTH), (ENEMY_MODELS, ENEMY_CLOTH)
    return {base + job: troop(job, cloth) for base, cloth in sides for job in JOBS}


def commanders():
    return {int(row["id"]): general(row) for row in rows("roster")} | {
        LEADER_MODELS + job: leader(job) for job in SUMMONED_JOBS}
