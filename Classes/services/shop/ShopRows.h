// The rows of the shop: what a slot sells, its price, how often it can still be bought today, and its button.
#pragma once

#include "services/shop/Goods.h"

namespace kestal {

class ShopRow : public RowWidget {
public:
    void setSelectCallBack(std::function<void(const Goods&)> callback) { selectCallback = std::move(callback); }

protected:
    struct Tags {
        Goods::Tags goods;
        int price;
        int purchasesLeft;
        int buy;
        int soldOutMark;
    };

    bool init(Widget* row, const Goods& sold, const Tags& tags);

private:
    void buttonHandler(Widget* sender);

    Goods goods;
    std::function<void(const Goods&)> selectCallback;
};

/// Of a fixed shop, where a slot may have no daily limit.
class ShopListItem : public ShopRow {
public:
    static ShopListItem* create(Widget* row, const Goods& sold) { return make<ShopListItem>(row, sold); }
    bool init(Widget* row, const Goods& sold);
};

/// Of the refreshable shop, where equipment shows its stars and attributes in place of a description.
class XSListItem : public ShopRow {
public:
    static XSListItem* create(Widget* row, const Goods& sold) { return make<XSListItem>(row, sold); }
    bool init(Widget* row, const Goods& sold);
};

}  // namespace kestal
