"""Who is who: the figure that stands for each row of t_model_info."""
from dataclasses import replace

from art.generals.looks import load_looks
from art.paint import INDIGO, INK, RED, WHITE, mix
from art.tables import rows
from art.troops import heads
from art.troops.engines import Catapult, Decoy, Tower
from art.troops.poses import CAST
from art.troops.puppet import Puppet
from art.troops.weapons import WEAPONS, pot_lid, round_shield, tower_shield

SHIELD_BEARER, CAVALRY, STRATEGIST, MILITIA = 2, 4, 8, 9
JOBS = range(1, 13)
SUMMONED_JOBS = range(9, 13)

# A model's id is one of these plus the job.
FRIEND_MODELS, ENEMY_MODELS, LEADER_MODELS = 2000, 2100, 1892

FRIEND_CLOTH, ENEMY_CLOTH, LEADER_CLOTH = mix(INDIGO, "#3f7fd0", 0.3), RED, "#c98a2b"
BAY, GREY = "#a9683a", "#e8e2d2"

# The puppets' simpler forms of the hats and beards that the generals wear in their portraits.
HEADGEAR = {
    "helmet": heads.war_crown, "marshal": heads.winged, "lion": heads.helmet, "horned": heads.horns,
    "coronet": heads.coronet, "king": heads.royal_crown, "emperor": heads.royal_crown, "minister": heads.scholar_cap,
    "scholar": heads.scholar_cap, "lotus": heads.turban, "turban": heads.turban, "headband": heads.headband,
    "brimmed": heads.straw_hat, "phoenix": heads.coiffure, "tiara": heads.coiffure,
}
BEARD_LENGTHS = {"long": 20, "full": 14, "three_locks": 11, "bristling": 9, "short": 7, "goatee": 6, "moustache": 3}
SHORT_BEARD = INK, BEARD_LENGTHS["short"]
COATS = {"guanyu": RED, "zhaoyun": WHITE, "machao": GREY, "zhangliao": "#6b6460"}


def troop(job, cloth):
    return {
        1: Puppet(cloth, WEAPONS["sabre"], heads.helmet),
        2: Puppet(cloth, WEAPONS["sword"], heads.iron_pot, shield=tower_shield),
        3: Puppet(cloth, WEAPONS["halberd"], heads.spike),
        4: Puppet(cloth, WEAPONS["spear"], heads.helmet, mount=BAY),
        5: Puppet(cloth, WEAPONS["bow"], heads.straw_hat),
        6: Puppet(cloth, WEAPONS["hammer"], heads.winged, armoured=True, cape=True),
        7: Puppet(cloth, WEAPONS["crossbow"], heads.turban),
        8: Puppet(cloth, WEAPONS["fan"], heads.scholar_cap, beard=SHORT_BEARD, gown=True),
        9: Puppet(cloth, WEAPONS["cleaver"], heads.headband, shield=pot_lid),
        10: Tower(cloth),
        11: Catapult(cloth),
        12: Decoy(cloth),
    }[job]


def leader(job):
    figure = troop(job, LEADER_CLOTH)
    return replace(figure, beard=SHORT_BEARD, flags=True) if job == MILITIA else figure


def general(row, look):
    job, weapon = int(row["job"]), WEAPONS[look.weapon]
    scholar = job == STRATEGIST
    return Puppet(look.robe, replace(weapon, style=CAST) if scholar else weapon,
                  HEADGEAR.get(look.hat, heads.war_crown), look.face, look.hat_colour,
                  beard=(look.hair, BEARD_LENGTHS[look.beard]) if look.beard in BEARD_LENGTHS else None,
                  shield=round_shield if job == SHIELD_BEARER and not weapon.paired else None,
                  mount=COATS.get(row["key"], BAY) if job == CAVALRY else None,
                  gown=scholar, armoured=not scholar, cape="cape" in look.extras, flags=True,
                  plumes="plumes" in look.extras)


def soldiers():
    sides = (FRIEND_MODELS, FRIEND_CLOTH), (ENEMY_MODELS, ENEMY_CLOTH)
    return {base + job: troop(job, cloth) for base, cloth in sides for job in JOBS}


def commanders():
    looks = load_looks()
    generals = {int(row["id"]): general(row, looks[row["key"]]) for row in rows("roster")}
    return generals | {LEADER_MODELS + job: leader(job) for job in SUMMONED_JOBS}
