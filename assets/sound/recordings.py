"""Plays every sound of the game and encodes it as sound/<name>.mp3."""
import subprocess
import wave
from functools import partial

import numpy as np

from sound import cues, music
from sound.studio import RATE

# Each file's performance, and the level of its loudest moment in decibels. What is heard most often is softest.
RECORDINGS = {
    "main": (music.calm, -17),
    "battle": (music.driving, -16),
    "victory": (cues.victory, -14),
    "lose": (cues.defeat, -16),
    "2_attack_arrow": (cues.arrows, -27),
    "3_attack_magic": (cues.sorcery, -27),
    "4_die": (cues.fall, -29),
    "5_skill": (cues.skill, -18),
    "6_taunt": (cues.taunt, -19),
    "7_summon": (cues.summon, -17),
    "8_thunder": (cues.thunder, -15),
    "9_battle_begin": (cues.battle_begins, -14),
    "10_level_up_role": (cues.player_levels_up, -16),
    "11_loading": (cues.curtain_rises, -18),
    "12_button_click": (cues.click, -24),
    "13_button_cancel": (cues.cancel, -24),
    "14_equipment": (cues.equip, -21),
    "15_chest_open": (cues.chest_opens, -18),
    "16_error": (cues.refusal, -20),
    "17_upgrade_done": (cues.forged, -17),
    "19_hero_1_star": (cues.general_joins, -17),
    "20_hero_4_star": (cues.great_general_joins, -14),
    "22_level_up_army": (cues.troop_levels_up, -17),
    "23_victory_star_1": (partial(cues.stars, 1), -18),
    "24_victory_star_2": (partial(cues.stars, 2), -17),
    "25_victory_star_3": (partial(cues.stars, 3), -16),
}


def encode(samples, path):
    take = path.with_suffix(".wav")
    with wave.open(str(take), "wb") as file:
        file.setparams((2, 2, RATE, 0, "NONE", ""))
        file.writeframes(np.round(samples.T * np.iinfo(np.int16).max).astype("<i2").tobytes())
    subprocess.run(["lame", "--quiet", "-V", "3", take, path], check=True)
    take.unlink()


def build(out):
    (out / "sound").mkdir()
    for name, (perform, decibels) in RECORDINGS.items():
        encode(perform().mastered(decibels), out / "sound" / f"{name}.mp3")
