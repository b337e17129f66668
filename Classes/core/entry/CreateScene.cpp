/*
 * Takes the player from an empty name field to the hub through a chain of server answers. A
 * successful creation sets `roleExists` and sends the confirmation, and the role info that arrives
 * afterwards is stored before the hub opens. `roleExists` also decides what the create button
 * does, so that a retry repeats only the step that is still open.
 */
#include "core/entry/CreateScene.h"

#include "core/app/Scenes.h"
#include "core/entry/LoginSteps.h"
#include "core/sdk/CommonSdk.h"
#include "core/state/GameDataManager.h"
#include "core/ui/GlobalMessage.h"

namespace kestal {
namespace {

namespace tag {
constexpr int randomName = 4;
constexpr int create = 5;
constexpr int name = 6;
}  // namespace tag

void requestRandomName() {
    // Travels in the request and has nothing to do with the widget tags above, although `create`
    // has the same number.
    constexpr int randomNameTag = 5;
    Req1009RoleNameRandom request;
    request.set_tag(randomNameTag);
    sendRequest(code::reqRoleNameRandom, request);
}

}  // namespace

bool CreateScene::init() {
    if (!initWithLayout("login.ExportJson")) return false;
    nameField = widget<TextField>(tag::name);
    wire({tag::randomName, tag::create}, &CreateScene::buttonHandler);
    listen(this, {code::resRoleCreate, code::resRoleNameRandom, code::resRoleInfo, code::resLoginState},
           &CreateScene::requestHandler);
    return true;
}

void CreateScene::buttonHandler(Widget* sender) {
    audio::playEffect(sound::click);
    // Only two buttons are wired to this handler, so any sender other than `create` is the random
    // name button.
    sender->tag() == tag::create ? createRole() : requestRandomName();
}

void CreateScene::createRole() {
    // Only the confirmation has failed, and a second creation would be refused for ever.
    if (roleExists) return sendConfigMSG();
    // An empty name sends nothing and the screen stays as it is.
    if (nameField->text().empty()) return;
    Req1005RoleCreate request;
    request.set_name(nameField->text());
    sendRequest(code::reqRoleCreate, request);
}

void CreateScene::requestHandler(const Answer& answer) {
    switch (answer.msgCode) {
        case code::resRoleNameRandom: nameField->setText(answer.as<Res1008RoleNameRandom>().randomname()); break;
        case code::resRoleCreate: takeCreation(answer.as<Res1006RoleCreate>()); break;
        case code::resLoginState: confirmAgain(answer); break;
        case code::resRoleInfo: takeRole(answer.as<Res1012RoleInfo>()); break;
    }
}

void CreateScene::takeCreation(const Res1006RoleCreate& result) {
    // An answer without a state counts as a failure, whatever `state()` would return by default.
    roleExists = result.has_state() && result.state() == CREATE_SUCESS;
    roleExists ? sendConfigMSG() : GlobalMessage::showMessage("角色创建失败，可能是角色名重复！");
}

void CreateScene::takeRole(const Res1012RoleInfo& info) {
    // The SDK reports and the hub come only after the login info has been accepted; otherwise the
    // player stays on this screen.
    if (!gameData().setLoginInfo(info)) return;
    CommonSdk::getInstance()->createRole();
    CommonSdk::getInstance()->sendRoleInfo();
    scenes::showHub();
}

}  // namespace kestal
