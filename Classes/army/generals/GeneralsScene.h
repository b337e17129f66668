// The generals screen: the player picks one of his generals, sees all about him on four tabs, and opens the panels that
// raise, equip or dismiss him. The panels only send; every answer is applied here.
#pragma once

#include "army/generals/HeroListItem.h"
#include "army/generals/StarUp.h"
#include "core/data/SkillRecords.h"
#include "core/net/HttpConnect.h"
#include "core/ui/BaseUIScene.h"

namespace kestal {

class EuipOperationPanel;

class GeneralsScene : public BaseUIScene {
public:
    static Node* scene() { return sceneOf(create()); }
    static GeneralsScene* create() { return make<GeneralsScene>(); }
    bool init();

private:
    enum Tab { attributesTab, troopTab, skillsTab, starTab };

    void initList();
    void listSelectedIndex(std::size_t index);
    /// Null while the list is empty.
    const MsgBeanPet* currentPet() const { return currentItem ? currentItem->general.pet() : nullptr; }
    void tabSelectedHandler(int tab);
    void tabSelectedIndex(Tab tab);
    void buttonHandler(Widget* sender);
    void open(PopUpPanel* panel);

    void requestHandler(const Answer& answer);
    void applyUpdate(const Res3010PetUpdate& update);
    void applyStarUp(const Res3018PetUpStar& starUp);
    void applyStrengthening(const Res6006EquipUplevel& result);
    void refreshPanel();

    // GeneralsSceneViews.cpp
    void initTips();
    void redrawSelected();
    void updateBaseInfo(const MsgBeanPet& pet, const GeneralRef& general);
    void updateDetailInfo(const MsgBeanPet& pet, const HeroValue* hero);
    void showStarUpEffect();

    // GeneralsSceneEquipment.cpp. Slots count from 1.
    void initSlots();
    void updateSlots(const MsgBeanPet& pet);
    void clickItemCanvas(int slot);
    /// Whether a panel has opened.
    bool selectItemPanel(int slot);
    void equipOperationPanel(std::int64_t itemId);
    void selectedHandler(Widget* button);

    // GeneralsSceneStarUp.cpp
    void initStarTab();
    void updateStarCover(int star);
    void updateStarUseList();
    bool checkShow(int star) const;
    void selectedStateEvent(CheckBox* filter);
    void starButtonHandler(Widget* sender);
    void autoSelectedPets();
    void requestPreview();
    void showPreview(const Res3020PetStarAtt& preview);

    ListView* heroList = nullptr;
    Handle<Widget> heroRowTemplate;
    Weak<HeroListItem> currentItem;
    std::int64_t selectedPetId = 0;
    Tab shownTab = attributesTab;
    Handle<SkillValue> passiveSkill;
    Handle<SkillValue> activeSkill;

    /// The last one opened. The operation panel leaves later than its successor comes, and must not clear this.
    Weak<PopUpPanel> currentPanel;
    Weak<EuipOperationPanel> operationPanel;

    ListView* starList = nullptr;
    Handle<Widget> starRowTemplate;
    std::vector<CheckBox*> starFilters;
    StarUpPlan starUpPlan;
};

}  // namespace kestal
