// The formation screen: the player drags generals between the reserve and the twenty slots, and saves the result.
#pragma once

#include "battle/formation/SlotChanges.h"
#include "core/data/GrowthRecords.h"
#include "core/net/HttpConnect.h"
#include "core/ui/BaseUIScene.h"

namespace kestal {

class DragItemLayer;

class FormationScene : public BaseUIScene {
public:
    static Node* scene() { return sceneOf(make<FormationScene>()); }
    bool init();

private:
    enum class Origin { list, card };
    struct Drag {
        MsgBeanPet general;
        Origin origin;
    };

    void initList();
    void updateList();
    void addAppearItem(const MsgBeanPet& pet, int slot);
    int fieldLimit() const { return levelRecord ? levelRecord->f_pet_count : 0; }
    bool isFull() const { return std::ssize(fielded) >= fieldLimit(); }

    void startDragHandler(Origin origin, const MsgBeanPet& pet, const Widget* handle);
    void dropItemHandler(Node* item, Vec2 point);
    /// False when the drop is refused, and nothing changed.
    bool dropFromList(const MsgBeanPet& pet, int slot);
    void putInFighting(const MsgBeanPet& pet, int slot);
    void putInList(MsgBeanPet pet);

    void buttonHandler(Widget* sender);
    void requestHandler(const Answer& answer);

    std::vector<MsgBeanPet> reserve;
    std::vector<MsgBeanPet> fielded;
    SlotChanges slotChanges;
    std::optional<Drag> drag;
    Handle<RoleLevelValue> levelRecord;
    ListView* heroList = nullptr;
    Handle<Widget> listItemTemplate;
    Handle<Widget> cardTemplate;
    Widget* fullImage = nullptr;
    DragItemLayer* dragLayer = nullptr;
};

}  // namespace kestal
