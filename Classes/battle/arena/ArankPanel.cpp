#include "battle/arena/ArankPanel.h"

#include "battle/arena/Rival.h"

namespace kestal {
namespace {

namespace tag {
constexpr int close = 1974;
constexpr int list = 1976;
constexpr int emptyHint = 1977;
constexpr int leaderTemplate = 1978;
constexpr RivalTags leader{1983, 1984, 1985, 1982};
constexpr int rowTemplate = 1986;
constexpr RivalTags follower{1990, 1991, 1992, 1988};
constexpr int rank = 1989;
}  // namespace tag

constexpr int firstPlace = 1;

class ArankItem : public RowWidget {
public:
    static ArankItem* create(Widget* row, int place) { return make<ArankItem>(row, place); }
    bool init(Widget* row, int place) {
        index = place;
        return RowWidget::init(row);
    }

    void updateShow(const MsgBeanArenaInfo& info) {
        if (index == firstPlace) return tag::leader.show(content, info);
        tag::follower.show(content, info);
        content->widget<Label>(tag::rank)->setNumber(info.rank());
    }

private:
    int index = 0;
};

}  // namespace

bool ArankPanel::init(const Res10004GetTopList& list) {
    if (!initWithLayout("arank.ExportJson", PanelId::none, tag::close)) return false;
    const auto leaderTemplate = park(widget(tag::leaderTemplate));
    const auto rowTemplate = park(widget(tag::rowTemplate));
    widget(tag::emptyHint)->setVisible(list.arenainfos().empty());
    auto* rows = widget<ListView>(tag::list);
    for (int place = firstPlace; const auto& info : list.arenainfos()) {
        auto* item = ArankItem::create((place == firstPlace ? leaderTemplate : rowTemplate)->clone(), place);
        item->updateShow(info);
        rows->append(item);
        ++place;
    }
    return true;
}

}  // namespace kestal
