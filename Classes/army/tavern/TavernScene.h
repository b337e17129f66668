// The tavern: the player draws in one of three ways until a general he likes is on offer, and then recruits him.
#pragma once

#include "army/tavern/BtnGroup.h"
#include "core/net/HttpConnect.h"
#include "core/ui/BaseUIScene.h"

namespace kestal {

class TavernScene : public BaseUIScene {
public:
    static Node* scene() { return sceneOf(create()); }
    static TavernScene* create() { return make<TavernScene>(); }
    bool init();

private:
    void onEnter() override;
    /// Null when nobody is on offer.
    const MsgBeanPet* shownPet() const { return lastList.modelids().empty() ? nullptr : &lastList.modelids(0); }

    void updateValue();
    void updateHarrick(const MsgBeanPet* pet);
    void playEntrance(int star);
    void updateBZ(int seniorProgress, int seniorMax, int specialProgress, int specialMax);

    void drawHandler(DrawKind kind);
    void buttonHandler(Widget* sender);
    void requestHandler(const Answer& answer);

    BtnGroup* commonGroup = nullptr;
    BtnGroup* seniorGroup = nullptr;
    BtnGroup* specialGroup = nullptr;
    Res3004RandomPetList lastList;
    /// The general who is already waiting when the player comes in makes no entrance.
    bool skipEffect = true;
};

}  // namespace kestal
