/*
 * Shows one page of the ranking at a time, as the server sends it. onEnter asks for page 1 and the
 * arrow buttons for a neighbour of the page in rankPage; each answer replaces rankPage, and
 * updateShow rebuilds the rows from it. Tapping a row's view button opens that player's formation
 * over this panel's parent.
 */
#include "services/ranking/MainRankPanel.h"

#include "core/ui/Numbers.h"
#include "services/ranking/RankFormationPanel.h"

namespace kestal {
namespace {

namespace tag {
constexpr int ownPlace = 1994;
constexpr int rankList = 1976;
constexpr int firstRowTemplate = 1978;
constexpr int rowTemplate = 1986;
constexpr int page = 6736;
constexpr int previous = 6560;
constexpr int next = 6562;
constexpr int close = 1974;

struct Row {
    int level;
    int name;
    int experience;
    int view;
};
constexpr Row firstRow{1983, 1984, 1985, 6882};
constexpr Row laterRow{1990, 1991, 1992, 6887};
constexpr int rank = 1989;
}  // namespace tag

constexpr int lastCountedPlace = 1000;

// Goes by rank and not by position in the list, so the first row of page 2 is an ordinary one.
bool isLeader(const MsgBeanLevelRankInfo& info) { return info.rank() == 1; }

class MainRankListItem : public RowWidget {
public:
    static MainRankListItem* create(Widget* row) { return make<MainRankListItem>(row); }

    void setSelectCallBack(std::function<void()> callback) { selectCallback = std::move(callback); }

    void updateShow(const MsgBeanLevelRankInfo& info) {
        const tag::Row& tags = isLeader(info) ? tag::firstRow : tag::laterRow;
        // The leader's row has its own template and tags, and no rank number is set in it.
        if (!isLeader(info)) widget<Label>(tag::rank)->setNumber(info.rank());
        widget<Label>(tags.level)->setText("Lv " + std::to_string(info.rolelevel()));
        widget<Label>(tags.name)->setText(info.rolename());
        widget<Label>(tags.experience)->setNumber(info.exp());
        // The callback is looked up at the tap, so it may be set before or after this call, but it
        // must be set by then: calling an empty std::function throws.
        widget(tags.view)->onTap([this](Widget*) { selectCallback(); });
    }

private:
    std::function<void()> selectCallback;
};

}  // namespace

bool MainRankPanel::init() {
    if (!initWithLayout("rank.ExportJson", PanelId::none, tag::close)) return false;
    rankList = widget<ListView>(tag::rankList);
    firstRowTemplate = park(widget(tag::firstRowTemplate));
    rowTemplate = park(widget(tag::rowTemplate));
    wire({tag::previous, tag::next}, &MainRankPanel::buttonHandler);
    listen(this, {code::resLevelRankList}, &MainRankPanel::requestHandler);
    return true;
}

void MainRankPanel::onEnter() {
    PopUpPanel::onEnter();
    requestPage(1);
}

void MainRankPanel::requestPage(int page) {
    Req14001GetLevelRankList request;
    request.set_pageindex(page);
    sendRequest(code::reqGetLevelRankList, request);
}

void MainRankPanel::requestHandler(const Answer& answer) {
    rankPage = answer.as<Res14002LevelRankList>();
    updateShow();
}

void MainRankPanel::updateShow() {
    const int place = rankPage.rolerank();
    // Place 1000 still shows as "1000"; from 1001 on it is "1000+".
    widget<Label>(tag::ownPlace)->setText(place > lastCountedPlace ? "1000+" : std::to_string(place));
    rankList->clear();
    for (const auto& info : rankPage.levelrankinfos()) {
        auto* row = MainRankListItem::create((isLeader(info) ? firstRowTemplate : rowTemplate)->clone());
        row->setSelectCallBack([this, roleId = info.roleid()] { chakanHandler(roleId); });
        row->updateShow(info);
        rankList->append(row);
    }
    rankList->scrollToTop();
    widget<Label>(tag::page)->setText(fractionText(rankPage.pageindex(), rankPage.pagemaxindex()));
    // On page 1 of 3 only next shows, on page 3 only previous, and with a single page neither.
    widget(tag::previous)->setVisible(rankPage.pageindex() > 1);
    widget(tag::next)->setVisible(rankPage.pageindex() < rankPage.pagemaxindex());
}

void MainRankPanel::buttonHandler(Widget* sender) {
    audio::playEffect(sound::click);
    // Widened to 64 bits first, so that the step itself cannot overflow an int.
    requestPage(saturated(std::int64_t{rankPage.pageindex()} + (sender->tag() == tag::next ? 1 : -1)));
}

void MainRankPanel::chakanHandler(std::int64_t roleId) { openOver(parent(), RankFormationPanel::create(roleId)); }

}  // namespace kestal
