/*
 * Sends a question at once and binds the same question to the retry button. A check on every frame
 * shows that button while no request is pending and no network alert is up.
 */
#include "core/entry/TitleScene.h"

#include "core/net/NetAlert.h"

namespace kestal {
namespace {

namespace tag {
constexpr int retryPanel = 9000;
constexpr int retry = 9001;
}  // namespace tag

}  // namespace

void TitleScene::askUntilAnswered(std::function<void()> question) {
    question();
    widget(tag::retry)->onTap([question = std::move(question)](Widget*) { question(); });
    offerToAskAgain();
}

void TitleScene::offerToAskAgain() { everyFrame(&TitleScene::showRetryWhenIdle); }

void TitleScene::showRetryWhenIdle() {
    widget(tag::retryPanel)->setVisible(http::pendingCount() == 0 && !NetAlert::isShown());
}

void TitleScene::answerArrived() {
    // Stopped before hiding, or the next frame could show the panel again.
    stopTimer(&TitleScene::showRetryWhenIdle);
    widget(tag::retryPanel)->setVisible(false);
}

}  // namespace kestal
