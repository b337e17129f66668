#include "core/hub/MainScene.h"

namespace kestal {

bool MainScene::init() { return initWithLayout("main.ExportJson", SceneId::hub); }

}  // namespace kestal
