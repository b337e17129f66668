// The bag: the player looks through his items tab by tab, reads about the one he selects, and uses, composes or
// decomposes it.
#pragma once

#include "army/bag/ItemCanva.h"
#include "core/net/HttpConnect.h"
#include "core/ui/BaseUIScene.h"

namespace kestal {

enum class BagTab { consumables, equipment, other, fragments };

class BagScene : public BaseUIScene {
public:
    static Node* scene() { return sceneOf(create()); }
    static BagScene* create() { return make<BagScene>(); }
    bool init();

    /// Builds the tab's list anew, and selects the remembered item if it is there: with its mark and its details only
    /// when `reselect` is true.
    void tabSelectedIndex(BagTab tab, bool reselect);

private:
    void updateValue();
    void updateInfo();
    void showUsableInfo(const CommonItemValue& record);
    void showEquipInfo(const MsgBeanItemInfo& item);
    void showOtherInfo(const CommonItemValue& record);

    void tabSelectedHandler(int tab);
    void selectedHandler(ItemCanva* cell);
    void buttonHandler(Widget* sender);
    void requestHandler(const Answer& answer);

    ListView* itemList = nullptr;
    Handle<Widget> cellTemplate;
    ItemCanva* selectedCanva = nullptr;
    BagTab currentTab = BagTab::consumables;
};

}  // namespace kestal
