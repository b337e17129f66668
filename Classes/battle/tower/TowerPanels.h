// The questions that the tower asks before it spends or skips anything.
#pragma once

#include "core/data/BattleRecords.h"
#include "core/ui/ConfirmPanel.h"

namespace kestal {

/// A question that can lead to the recharge store ("chongzhi").
class RechargeLinkPanel : public ConfirmPanel {
public:
    void setCZCallBack(std::function<void()> callback) { czCallBack = std::move(callback); }

protected:
    void offerRecharge() const;
    /// Whether the role has the ingots; if not, the recharge is offered.
    bool checkIngots(int price) const;

private:
    std::function<void()> czCallBack;
};

/// The player starts the climb again from the first floor.
class PaTaResetPanel : public RechargeLinkPanel {
public:
    static PaTaResetPanel* create(int ingots) { return make<PaTaResetPanel>(ingots); }
    bool init(int ingots);

private:
    void confirm() override;

    int price = 0;
};

/// The player buys one more defeat that does not end the climb.
class PataBuyCount : public RechargeLinkPanel {
public:
    static PataBuyCount* create(int ingots) { return make<PataBuyCount>(ingots); }
    bool init(int ingots);

private:
    void confirm() override;

    int price = 0;
};

/// The player is short of ingots, and may go to the store.
class PataCZAlert : public RechargeLinkPanel {
public:
    static PataCZAlert* create() { return make<PataCZAlert>(); }
    bool init();

private:
    void confirm() override { offerRecharge(); }
};

/// The player lets the server fight the floors that he has won before.
class PaTaAutoPanel : public ConfirmPanel {
public:
    static PaTaAutoPanel* create(int maxLevel) { return make<PaTaAutoPanel>(maxLevel); }
    bool init(int maxLevel);

private:
    void confirm() override;
};

/// The player buys a buff with stars. Whether he has enough is left to the server.
class PataBuyUpBufferPanel : public ConfirmPanel {
public:
    /// Null for no buff.
    static PataBuyUpBufferPanel* create(const TowerBuffValue* buff, int starCount) {
        return make<PataBuyUpBufferPanel>(buff, starCount);
    }
    bool init(const TowerBuffValue* buff, int starCount);

private:
    void confirm() override;

    int buffId = 0;
};

/// What the buff adds, in whole percent.
inline int percentOf(const TowerBuffValue& buff) { return buff.f_value / 100; }

}  // namespace kestal
