// The base of the two screens under the game's title. Neither has anything to offer until the login server has
// answered its first question, so a refused or lost answer brings up a button that asks again.
#pragma once

#include "core/net/HttpConnect.h"
#include "core/ui/BaseUIScene.h"

namespace kestal {

class TitleScene : public BaseUIScene {
protected:
    /// Sends the question, and goes on doing so at the player's wish until `answerArrived`.
    void askUntilAnswered(std::function<void()> question);
    void answerArrived();
    /// For an answer that leaves the player with nothing to choose.
    void offerToAskAgain();

private:
    void showRetryWhenIdle();
};

}  // namespace kestal
