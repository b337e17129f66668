// The cells of the bag, and the rows of four that its list is made of.
#pragma once

#include "Messages.h"
#include "core/data/ItemRecords.h"
#include "core/ui/Screen.h"

namespace kestal {

/// Is selected as soon as a finger comes down on it, and leaves the touch to the list as well.
class ItemCanva : public RowWidget {
public:
    using SelectCallback = std::function<void(ItemCanva*)>;

    static ItemCanva* create(Widget* cellWidget, const MsgBeanItemInfo& item) {
        return make<ItemCanva>(cellWidget, item);
    }
    bool init(Widget* cellWidget, const MsgBeanItemInfo& held);

    void isSelected(bool value);
    void setSelectCallBack(SelectCallback callback) { selectCallback = std::move(callback); }

    MsgBeanItemInfo item;
    /// Null for an unknown model, whose cell is empty.
    Handle<CommonItemValue> record;

private:
    void showFragmentCount();
    bool touchBegan(const Touch& touch) override;

    bool selected = false;
    SelectCallback selectCallback;
};

class ListItemBox : public Widget {
public:
    static constexpr std::size_t capacity = 4;
    using Items = std::span<const MsgBeanItemInfo* const>;

    static ListItemBox* create(const Widget* cellTemplate, Items items) {
        return make<ListItemBox>(cellTemplate, items);
    }
    bool init(const Widget* cellTemplate, Items items);

    void setSelectCallBack(ItemCanva::SelectCallback callback) { selectedHandler = std::move(callback); }

    /// The cell of the item that the game state remembers as selected, if it is in this row.
    ItemCanva* selectedCell = nullptr;

private:
    ItemCanva::SelectCallback selectedHandler;
};

}  // namespace kestal
