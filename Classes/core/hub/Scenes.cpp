/*
 * Gives the rest of the game plain functions for changing scenes, so that callers need not include
 * the scenes themselves.
 */
#include "core/app/Scenes.h"

#include "battle/arena/ArenaScene.h"
#include "battle/field/FightScene.h"
#include "battle/tower/PaTaScene.h"
#include "core/entry/UpdateScene.h"
#include "core/hub/MainScene.h"
#include "services/recharge/ChongZhiScene.h"

namespace kestal::scenes {

void showUpdate() { Director::getInstance()->replaceScene(UpdateScene::scene()); }

void showHub() { fadeTo(MainScene::scene()); }

void showBattle() { fadeTo(FightScene::scene()); }

void keepBattlePicturesReady() { FightScene::keepPicturesReady(); }

void showRecharge() { fadeTo(ChongZhiScene::scene()); }

// Goes by returnScene in the game state, which therefore has to be set before the battle ends.
void returnFromBattle() {
    switch (gameData().returnScene) {
        case FightReturnScene::hub: return showHub();
        case FightReturnScene::arena: return fadeTo(ArenaScene::scene());
        case FightReturnScene::tower: return fadeTo(PaTaScene::scene());
    }
}

}  // namespace kestal::scenes
