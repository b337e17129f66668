// Role creation: the player types a name, or has the server think of one, and takes the field under it.
#pragma once

#include "core/net/HttpConnect.h"
#include "core/ui/BaseUIScene.h"
#include "gui/TextField.h"

namespace kestal {

class CreateScene : public BaseUIScene {
public:
    static Node* scene() { return sceneOf(make<CreateScene>()); }
    bool init();

private:
    void buttonHandler(Widget* sender);
    void requestHandler(const Answer& answer);
    void createRole();
    void takeCreation(const Res1006RoleCreate& result);
    void takeRole(const Res1012RoleInfo& info);

    TextField* nameField = nullptr;
    bool roleExists = false;
};

}  // namespace kestal
