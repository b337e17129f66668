"""Builds the sheets of the battle's skill effects and of the interface's flourishes."""
from art.brushwork import BATTLE_EFFECT_SIDE, add_effects
from art.effects import battle, interface
from art.sheet import Sheet

DENSITY = 1.25
INTERFACE_EFFECT_SIDE = 200


def build(out):
    # The battle's sheet is made ready with the driver ahead of the battle, and stays whole.
    for name, painters, side, whole in (("skills", battle.PAINTERS, BATTLE_EFFECT_SIDE, True),
                                        ("uiEffect", interface.PAINTERS, INTERFACE_EFFECT_SIDE, False)):
        sheet = Sheet(name, DENSITY, whole)
        add_effects(sheet, painters, side)
        sheet.save(out)
