/*
 * Shows up to three recharge tiers with their gifts under each of three tabs. onEnter hides the
 * panel and requests the tiers; requestHandler stores the answer in the shared game data, redraws
 * through tabSelectedIndex and makes the panel visible. Switching tabs reads the stored answer
 * again without a new request. The recharge button and the rows' buttons all lead to the recharge
 * scene.
 */
#include "services/recharge/ChongzhiPanel.h"

#include "core/app/Scenes.h"
#include "core/state/GameDataManager.h"
#include "core/ui/RewardCell.h"
#include "core/ui/Tabs.h"

namespace kestal {
namespace {

namespace tag {
// A tab's position here also picks its header picture and its list in updateShow, so all three
// must keep the same order and length.
constexpr int tabs[] = {45, 47, 48};
constexpr int firstRechargeNote = 11610;
constexpr int laterRechargeNote = 11;
constexpr int recharge = 13;
constexpr int noTiers = 11604;
constexpr int close = 11599;

struct Row {
    int whole;
    int heading;
    int button;
    int header;
    int price;
    RewardCell rewards[4];
};
// clang-format off
constexpr Row rows[] = {
    {11601, 11614, 29, 31, 30, {{11514, 11518, 11508, 11511}, {11515, 11520, 11509, 11512},
                                {11516, 11521, 11510, 11513}, {11528, 11529, 11526, 11527}}},
    {11602, 11620, 38, 43, 39, {{11546, 11547, 11548, 11549}, {11550, 11551, 11553, 11552},
                                {11554, 11555, 11557, 11556}, {11558, 11560, 11559, 11561}}},
    {11603, 11622, 40, 44, 41, {{11578, 11579, 11580, 11581}, {11582, 11583, 11585, 11584},
                                {11586, 11587, 11589, 11588}, {11590, 11592, 11591, 11593}}}};
// clang-format on
}  // namespace tag

constexpr const char* headerPictures[] = {"shouchong1.png", "shouchong2.png", "shouchong3.png"};

enum class RewardType { currency = 1, item = 2, general = 3 };
constexpr int coinsId = 0;

/// A type below 1 takes no column; an unknown one takes a column and leaves it empty.
void addJiangLi(std::vector<Reward>& columns, int type, int id, int count) {
    if (type < 1) return;
    Reward& reward = columns.emplace_back();
    switch (static_cast<RewardType>(type)) {
        // Id 0 means coins, and any other id counts as ingots.
        case RewardType::currency: reward = id == coinsId ? Reward::coins(count) : Reward::ingots(count); break;
        case RewardType::item: reward = Reward::item(id, count); break;
        case RewardType::general: reward = Reward::general(id); break;
    }
    // Needed for generals, whose Reward is made without a count.
    reward.count = count;
}

void setInfoByRowMsg(Node* view, const tag::Row& row, const MsgBeanRechargeActivityInfo& tier) {
    std::vector<Reward> columns;
    // An unused slot leaves no gap: types 1, 0, 2, 0 fill the first two columns, the currency and
    // then the item.
    addJiangLi(columns, tier.rewardtype1(), tier.rewardid1(), tier.rewardcount1());
    addJiangLi(columns, tier.rewardtype2(), tier.rewardid2(), tier.rewardcount2());
    addJiangLi(columns, tier.rewardtype3(), tier.rewardid3(), tier.rewardcount3());
    addJiangLi(columns, tier.rewardtype4(), tier.rewardid4(), tier.rewardcount4());
    showRewards(view, row.rewards, columns, RewardCell::Count::timesUnlessPiece);
    view->widget<Label>(row.heading)->setText(tier.context());
    view->widget<Label>(row.price)->setText("￥" + std::to_string(tier.ingot()));
}

}  // namespace

bool ChongzhiPanel::init() {
    if (!initWithLayout("shouchong.ExportJson", PanelId::none, tag::close)) return false;
    wireTabs(layout, tag::tabs, std::bind_front(&ChongzhiPanel::tabSelectedIndex, this));
    wire({tag::recharge}, &ChongzhiPanel::buttonHandler);
    for (const auto& row : tag::rows) wire({row.button}, &ChongzhiPanel::buttonHandler);
    listen(this, {code::resRechargeActivityInfo}, &ChongzhiPanel::requestHandler);
    return true;
}

void ChongzhiPanel::onEnter() {
    PopUpPanel::onEnter();
    // Keeps the player from seeing rows not yet filled from this answer; requestHandler shows the
    // panel again.
    setVisible(false);
    sendRequest(code::reqGetRechargeActivityInfo, Req9013GetRechargeActivityInfo());
}

void ChongzhiPanel::requestHandler(const Answer& answer) {
    gameData().rechargeActivity = answer.as<Res9014RechargeActivityInfo>();
    // Passing the current tab keeps the player where he is when another answer comes.
    tabSelectedIndex(currentTab);
    setVisible(true);
    const bool isFirst = gameData().rechargeActivity.isfirst() == 1;
    widget(tag::firstRechargeNote)->setVisible(isFirst);
    widget(tag::laterRechargeNote)->setVisible(!isFirst);
}

void ChongzhiPanel::tabSelectedIndex(int tab) {
    currentTab = tab;
    markTab(layout, tag::tabs, tab);
    updateShow();
}

void ChongzhiPanel::updateShow() {
    const auto& activity = gameData().rechargeActivity;
    // Pointers spare copying the three lists; they lead into the stored answer and are used only
    // within this call.
    const std::array lists{&activity.activitylist1(), &activity.activitylist2(), &activity.activitylist3()};
    const auto& tiers = *lists[currentTab];
    for (int i = 0; i < std::ssize(tag::rows); ++i) {
        const auto& row = tag::rows[i];
        widget<Image>(row.header)->setPicture(headerPictures[currentTab]);
        // With two tiers, rows 0 and 1 show and row 2 is hidden. The same test guards tiers[i]
        // below, which must not be read past the end.
        widget(row.whole)->setVisible(i < tiers.size());
        if (i < tiers.size()) setInfoByRowMsg(layout, row, tiers[i]);
    }
    widget(tag::noTiers)->setVisible(tiers.empty());
}

void ChongzhiPanel::buttonHandler(Widget*) { scenes::showRecharge(); }

}  // namespace kestal
