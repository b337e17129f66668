/*
 * Lists the pieces that it is given, best quality first, and asks the server to put on the one
 * that is tapped. Each row holds a finished request of its own, and its callback closes the panel.
 */
#include "army/generals/SelectEquipPanel.h"

#include "core/net/HttpConnect.h"
#include "core/state/GameDataManager.h"

namespace kestal {
namespace {

namespace tag {
constexpr int list = 2178;
constexpr int rowTemplate = 2175;
constexpr int close = 2127;

constexpr auto piece = Piece::cardTags(6612);
constexpr int wear = 2133;
}  // namespace tag

class EquipItem : public RowWidget {
public:
    static EquipItem* create(Widget* row) { return make<EquipItem>(row); }

    void setInfo(const Piece& piece, std::int64_t petId) {
        request.set_itemid(piece.itemId);
        request.set_petid(petId);
        piece.show(this, tag::piece);
        widget(tag::wear)->onTap(this, &EquipItem::buttonHandler);
    }
    void setSelectCallBack(std::function<void()> callback) { selectTarget = std::move(callback); }

private:
    // The callback must be set before a tap, since calling an empty std::function throws. It runs
    // last because it closes the panel that holds this row.
    void buttonHandler(Widget* sender) {
        reportToGuide(sender);
        sendRequest(code::reqItemWear, request);
        // Set on sending, before an answer has come.
        gameData().equipWornFlag = true;
        selectTarget();
    }

    Req3011ItemWear request;
    std::function<void()> selectTarget;
};

}  // namespace

bool SelectEquipPanel::init(std::int64_t petId, std::vector<Piece> pieces) {
    if (!initWithLayout("equipxz.ExportJson", PanelId::selectEquipment, tag::close)) return false;
    auto* list = widget<ListView>(tag::list);
    const auto rowTemplate = park(widget(tag::rowTemplate));
    // Equal qualities keep the order in which they were given. Qualities 2, 4, 2 become 4, 2, 2,
    // and a piece without a record counts as 0.
    std::ranges::stable_sort(pieces, std::greater(), &Piece::quality);
    for (const Piece& piece : pieces) {
        auto* row = EquipItem::create(rowTemplate->clone());
        row->setInfo(piece, petId);
        row->setSelectCallBack([this] { selectedHandler(); });
        list->append(row);
    }
    return true;
}

}  // namespace kestal
