// One side's twenty slots as the screens draw them, and the cards of the generals who stand there.
#pragma once

#include <optional>

#include "Messages.h"
#include "core/ui/Screen.h"

namespace kestal {

class HeroValue;

/// The tags of a card's widgets.
struct GeneralCard {
    int face;
    int troop;
    int level;
    int name;

    /// The empty name stands for that of his kind. A general of an unknown kind is logged and has no pictures.
    void show(Node* view, const MsgBeanPet& pet, const std::string& shownName = "") const;
    /// The same, but with the name as it stands, the empty one too.
    void showNamed(Node* view, const MsgBeanPet& pet, const std::string& name) const;

private:
    /// Null for an unknown kind.
    const HeroValue* showPictures(Node* view, const MsgBeanPet& pet) const;
};

/// A view onto a layout's slot widgets, whose tags follow one another.
class FormationGrid {
public:
    static constexpr int slotCount = 20;
    static constexpr bool isSlot(int slot) { return slot >= 1 && slot <= slotCount; }

    FormationGrid(Node* layout, int tagOfFirstSlot) : view(layout), firstTag(tagOfFirstSlot) {}

    void clear() const;
    /// In place of the card that was there. A slot that there is not is logged and yields false.
    bool put(int slot, Widget* card) const;
    /// The slot under that point of the window.
    std::optional<int> slotAt(Vec2 point) const;

private:
    Widget* place(int slot) const { return view->widget(firstTag + slot - 1); }

    Node* view;
    int firstTag;
};

}  // namespace kestal
