/*
 * Runs two repeating timers, each of which asks the server for a daily reset or a stamina
 * recovery. The answer brings the new stamina and the seconds for the next round, with which the
 * timer is started anew. The screen on show is then told to refresh itself.
 */
#include "core/net/GlobalHttpMessage.h"

#include "core/app/Scenes.h"
#include "core/net/NetAlert.h"
#include "core/state/GameDataManager.h"
#include "core/ui/BaseUIScene.h"

namespace kestal {
namespace {

// Zero or a negative number of seconds becomes 60, so that a timer never fires without a pause.
float intervalOf(int seconds) {
    constexpr int fallback = 60;
    return static_cast<float>(seconds > 0 ? seconds : fallback);
}

// Null while there is no scene, during a change of scene, or when the scene's first child is no
// BaseUIScene.
BaseUIScene* runningScreen() {
    const auto* director = Director::getInstance();
    const Node* scene = director->runningScene();
    if (!scene || director->isChangingScene() || scene->children().empty()) return nullptr;
    return dynamic_cast<BaseUIScene*>(scene->children().front().get());
}

}  // namespace

// Built on the first call. The handle is never deleted, so the node lives as long as the program.
// As no scene holds it, enter is called by hand, after listen has added its child.
GlobalHttpMessage* GlobalHttpMessage::getInstance() {
    static const auto& instance = *[] {
        auto* created = new Handle(make<GlobalHttpMessage>());
        listen(created->get(), {code::resChangeResetDayCount, code::resRecoverResult, code::resReLogin},
               &GlobalHttpMessage::requestHandler);
        (*created)->enter();
        return created;
    }();
    return instance;
}

void GlobalHttpMessage::startTimerForEveryDayReset(int seconds) {
    every(intervalOf(seconds), &GlobalHttpMessage::requestResetEveryDay);
}

void GlobalHttpMessage::startTimerForRecoverPro(int seconds) {
    every(intervalOf(seconds), &GlobalHttpMessage::requestRecoverPro);
}

void GlobalHttpMessage::requestResetEveryDay() { sendRequest(code::reqResetDayCount, Req9003ResetDayCount()); }

void GlobalHttpMessage::requestRecoverPro() { sendRequest(code::reqRecoverAtt, Req9005RecoverAtt()); }

void GlobalHttpMessage::requestHandler(const Answer& answer) {
    BaseUIScene* screen = runningScreen();
    switch (answer.msgCode) {
        case code::resChangeResetDayCount: {
            const auto reset = answer.as<Res9004ChangeResetDayCount>();
            // Stored before the screen is looked at, so the value is kept even when no screen can
            // show it.
            gameData().getRoleInfo()->set_sp(reset.sp());
            startTimerForEveryDayReset(reset.lastresettime());
            if (screen) screen->updateResetEveryDay();
            break;
        }
        case code::resRecoverResult: {
            const auto recovery = answer.as<Res9006RecoverResult>();
            gameData().getRoleInfo()->set_sp(recovery.sp());
            startTimerForRecoverPro(recovery.lastcalltime());
            if (screen) screen->updateRecoverProperty();
            break;
        }
        case code::resReLogin: NetAlert::show("连接已经断开，马上自动重新登录..", NetAlert::Type::reLogin); break;
    }
}

void GlobalHttpMessage::reLogin() {
    gameData().clear();
    // The time scale is global and would otherwise carry over into the log-in.
    setTimeScale(1);
    scenes::showUpdate();
}

}  // namespace kestal
