"""A round icon for every skill, after the motif that its row names."""
from art.icons import arms, buildings, forces
from art.icons.brush import AZURE, EMERALD, GILT, IRON, WOOD
from art.icons.mounts import on_button
from art.paint import INDIGO, JADE, RED, STEEL, VIOLET, WINE
from data.sources import read
from data.units import SKILL_ICONS

OCHRE, TEAL = "#cf9528", "#24889a"

# Each motif's ground, then its subject.
MOTIFS = {
    "green dragon slash": (JADE, forces.slash, "#8ff0b8", arms.glaive),
    "roaring face": (OCHRE, forces.roar),
    "whirling spears": (INDIGO, forces.whirl, AZURE, arms.spear, arms.spear),
    "trigrams and lightning": (VIOLET, forces.trigrams),
    "halberd whirlwind": (RED, forces.whirl, GILT, arms.halberd),
    "command banner": (INDIGO, arms.banner),
    "burning ship": (WINE, forces.burning_ship),
    "arrow through a leaf": (OCHRE, forces.pierced_leaf),
    "moon and ribbon": (VIOLET, forces.moon_dance),
    "peach blossom": (JADE, forces.peach_blossom),
    "charging horse": (TEAL, forces.rushing, arms.horse, STEEL),
    "balance scales": (VIOLET, forces.balance),
    "wolf eye": (VIOLET, forces.wolf),
    "eye patch": (RED, forces.one_eyed),
    "rain of arrows": (TEAL, forces.volley),
    "repeating crossbow": (JADE, arms.slanted, arms.crossbow),
    "thrusting spear": (INDIGO, forces.thrust),
    "hammer and cracked ground": (TEAL, forces.quake),
    "wave": (INDIGO, forces.wave),
    "yellow flame": (VIOLET, forces.flame, "#e6b018"),
    "shield wall": (OCHRE, forces.shield_wall),
    "sabre slash": (RED, forces.slash, GILT, arms.sabre),
    "broken armour": (WINE, forces.cracked, arms.armour, IRON, STEEL),
    "beast mask": (WINE, forces.beast),
    "falling boulder": (OCHRE, forces.boulder),
    "crumbling tower": (IRON, forces.cracked, buildings.watchtower),
    "torn flag": (IRON, forces.cracked, arms.banner, WOOD, "疑"),
    "crossed swords": (RED, arms.crossed, arms.sword),
    "shield": (TEAL, arms.shield),
    "heart": (JADE, forces.heart),
    "target": (INDIGO, forces.target),
    "feather": (TEAL, forces.feather, EMERALD),
    "war drum": (OCHRE, arms.drum),
    "cleaver": (INDIGO, arms.slanted, arms.cleaver),
    "arrow tower": (JADE, buildings.watchtower),
    "lightning bolt": (VIOLET, forces.thunder),
    "catapult": (TEAL, buildings.catapult),
    "straw man": (RED, buildings.scarecrow),
}


def build(out):
    for skill in read("skills") + read("role_skills"):
        if skill["motif"] not in MOTIFS:
            raise LookupError(f"skill {skill['f_id']} has the unknown motif {skill['motif']!r}")
        ground, *subject = MOTIFS[skill["motif"]]
        on_button(out, str(SKILL_ICONS + skill["f_id"]), tuple(subject), ground)
