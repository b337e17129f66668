#include "core/app/Scenes.h"

#include "battle/field/FightScene.h"
#include "core/entry/UpdateScene.h"
#include "core/hub/MainScene.h"
#include "services/recharge/ChongZhiScene.h"

namespace kestal::scenes {

void showUpdate() { Director::getInstance()->replaceScene(UpdateScene::scene()); }

void showHub() { fadeTo(MainScene::scene()); }

void showBattle() { fadeTo(FightScene::scene()); }

void showRecharge() { fadeTo(ChongZhiScene::scene()); }
void returnFromBattle() { showHub(); }

}  // namespace kestal::scenes
