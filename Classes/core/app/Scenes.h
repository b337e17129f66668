// Every change of scene that reaches beyond the caller's own folder. The hub's folder, which alone sees all screens,
// implements it.
#pragma once

namespace kestal::scenes {

constexpr float fadeSeconds = 0.5f;

/// Without a fade.
void showUpdate();

void showHub();
/// The battle that the game state's battle context describes.
void showBattle();
/// From the start of a game whose files are settled on: what the first frames of every battle show.
void keepBattlePicturesReady();
/// To the screen that the battle context's `returnScene` names.
void returnFromBattle();
void showRecharge();

}  // namespace kestal::scenes
