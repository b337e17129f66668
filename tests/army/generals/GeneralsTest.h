// What the tests of the generals screen share: a seasoned player, and the way to one of his generals.
#pragma once

#include "army/generals/GeneralsScene.h"
#include "core/ui/UIEffect.h"
#include "support/GameTest.h"
#include "support/Hub.h"

namespace kestal::test {

namespace generalsTag {
constexpr int list = 1072;
constexpr int count = 1059;
constexpr int name = 1057;
constexpr int troopTab = 1039;
constexpr int skillsTab = 1040;
constexpr int starTab = 53335;
constexpr int closePanel = 1255;
constexpr int buy = 1265;
constexpr int offerCount = 1299;
constexpr int offerPrice = 1300;
}  // namespace generalsTag

class GeneralsTest : public GameTest {
protected:
    static constexpr int guanYu = 1001;
    static constexpr int roleLevel = 10;

    /// With a fielded Guan Yu at the head of the list, beside the four generals that everybody starts with.
    void openScreen(const server::Server::Edit& arrange = {}) {
        logIn([&](server::PlayerEditor& player) {
            player.setLevel(roleLevel);
            player.addCoins(500'000);
            heroId = player.addGeneral({.model = guanYu, .level = 3, .slot = 6});
            if (arrange) arrange(player);
        });
        tap(hub::generals);
    }

    void select(std::int64_t id) {
        for (Widget* each : find<ListView>(generalsTag::list)->rows()) {
            if (static_cast<HeroListItem*>(each)->general.id == id) return tap(each);
        }
        giveUp("the general is not listed");
    }

    MsgBeanPet& hero() { return gameData().pets.at(heroId); }

    /// Taps, and tells whether an effect played before all had settled.
    bool tapShowsEffect(int tag) {
        waitUntil([this] { return !current<UIEffect>(); });
        press(find(tag));
        release();
        wait(0.2f);
        const bool played = current<UIEffect>();
        settle();
        return played;
    }

    std::int64_t heroId = 0;
};

}  // namespace kestal::test
