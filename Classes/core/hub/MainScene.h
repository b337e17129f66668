// The hub: the role bar, the campaign map, and a button for every other screen.
#pragma once

#include "core/net/HttpConnect.h"
#include "core/ui/BaseUIScene.h"

namespace kestal {

class MainScene : public BaseUIScene {
public:
    static Node* scene() { return sceneOf(make<MainScene>()); }
    bool init();
};

}  // namespace kestal
