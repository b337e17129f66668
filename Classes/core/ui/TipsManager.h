// Press-and-hold tips: a button that has one explains itself for as long as a finger rests on it.
#pragma once

#include "core/data/SqliteHelper.h"
#include "core/ui/Screen.h"

namespace kestal {

class TipsData;
class TipsView;

/// A registration makes the manager the button's one listener. A null record shows nothing.
class TipsManager {
public:
    /// What a tip explains; each kind has a view of its own.
    enum class Kind { attribute, item, equipment, general };

    static TipsManager* getInstance();

    /// An attribute, explained by the text of a row of t_constant.
    void registerShuXingTips(Widget* button, int constantId);
    void registerDaoJuTips(Widget* button, CommonItemValue* item);
    void registerEquipTips(Widget* button, EquipItemValue* equip, int level);
    void registerHeroTips(Widget* button, HeroValue* hero);
    void unRegisterTips(Widget* button);
    void removeAllTips();

private:
    TipsManager();
    void addTips(Widget* button, TipsData* data);
    void showTips(const TipsData& data, const Widget* button);
    void hideTips();
    /// Made on first use, and kept for the life of the process.
    TipsView& viewOf(Kind kind);

    std::vector<Handle<TipsData>> records;
    std::array<Handle<TipsView>, 4> views;
    Weak<TipsView> shownTips;
};

/// The name of the troop that a general of that job leads.
std::string troopName(int job);

}  // namespace kestal
