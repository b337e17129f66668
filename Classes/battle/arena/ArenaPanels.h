// The arena's small pop-ups.
#pragma once

#include "core/ui/ConfirmPanel.h"

namespace kestal {

/// The player buys one more fight. Whether he can pay is left to the server.
class ArenaBuyCountPanel : public ConfirmPanel {
public:
    static ArenaBuyCountPanel* create(int buysLeft) { return make<ArenaBuyCountPanel>(buysLeft); }
    bool init(int buysLeft);

private:
    void confirm() override;
};

/// The player claims the gift that his rank has earned.
class AwardPanel : public ConfirmPanel {
public:
    static AwardPanel* create() { return make<AwardPanel>(); }
    bool init();

    using ConfirmPanel::updateShow;
    void updateShow(int coin, int ingot, int itemId, int itemCount);

private:
    void confirm() override;
};

/// The player reads the rules, and what each tier of ranks earns.
class ShuomingPanel : public PopUpPanel {
public:
    static ShuomingPanel* create() { return make<ShuomingPanel>(); }
    bool init();

    /// Coins, ingots and item of a row of t_arena_reward; empty when there is no such row.
    static std::string getRewardStr(int id);
};

}  // namespace kestal
