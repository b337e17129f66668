// The game's sounds by name.
#pragma once

#include "audio/Audio.h"

namespace kestal {

namespace music {
// These constants are plain pointers to characters, so comparing two of them with == compares
// addresses and not the text.
constexpr auto hub = "sound/main.mp3";
constexpr auto battle = "sound/battle.mp3";
}  // namespace music

namespace sound {
// The numbers belong to the file names and have gaps at 1, 18 and 21, so a path cannot be worked
// out from a constant's place in this list.
constexpr auto arrows = "sound/2_attack_arrow.mp3";
constexpr auto magic = "sound/3_attack_magic.mp3";
constexpr auto death = "sound/4_die.mp3";
constexpr auto skill = "sound/5_skill.mp3";
constexpr auto taunt = "sound/6_taunt.mp3";
constexpr auto summon = "sound/7_summon.mp3";
constexpr auto thunder = "sound/8_thunder.mp3";
constexpr auto battleBegins = "sound/9_battle_begin.mp3";
constexpr auto roleLevelUp = "sound/10_level_up_role.mp3";
constexpr auto loading = "sound/11_loading.mp3";
constexpr auto click = "sound/12_button_click.mp3";
constexpr auto cancel = "sound/13_button_cancel.mp3";
constexpr auto equipment = "sound/14_equipment.mp3";
constexpr auto chestOpens = "sound/15_chest_open.mp3";
constexpr auto error = "sound/16_error.mp3";
constexpr auto upgradeDone = "sound/17_upgrade_done.mp3";
constexpr auto commonGeneral = "sound/19_hero_1_star.mp3";
constexpr auto rareGeneral = "sound/20_hero_4_star.mp3";
constexpr auto armyLevelUp = "sound/22_level_up_army.mp3";
// For one to three stars the file's number is 22 plus the stars: two stars play number 24.
constexpr auto oneStar = "sound/23_victory_star_1.mp3";
constexpr auto twoStars = "sound/24_victory_star_2.mp3";
constexpr auto threeStars = "sound/25_victory_star_3.mp3";
// Victory and defeat are the two sounds here without a number.
constexpr auto victory = "sound/victory.mp3";
constexpr auto defeat = "sound/lose.mp3";
}  // namespace sound

}  // namespace kestal
