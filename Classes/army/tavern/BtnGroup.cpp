#include "army/tavern/BtnGroup.h"

#include "core/data/ContentIds.h"
#include "core/net/HttpConnect.h"
#include "core/state/GameDataManager.h"
#include "core/ui/Numbers.h"

namespace kestal {
namespace {

struct OptionTags {
    int option;
    int drawButton;
    int tokenLabel;
    int freeGroup;
    int priceGroup;
    int timeLabel;
    int priceLabel;
};

constexpr OptionTags optionTags[] = {
    {23, 17, 22, 62, 64, 26, 16}, {28, 32, 29, 65, 71, 37, 33}, {50, 54, 51, 68, 72, 59, 55}};

int indexOf(DrawKind kind) { return static_cast<int>(kind); }

const OptionTags& tagsOf(DrawKind kind) { return optionTags[indexOf(kind)]; }

/// Also the id of the draw's row in t_pet_random.
EPetUpdateAction actionOf(DrawKind kind) { return static_cast<EPetUpdateAction>(UPDATEACTION_COMMON + indexOf(kind)); }

std::int64_t tokensHeld(DrawKind kind) {
    return std::int64_t{gameData().itemCount(itemId::firstTavernToken + indexOf(kind))} +
           gameData().itemCount(itemId::firstTavernGiftToken + indexOf(kind));
}

}  // namespace

void requestDraw(DrawKind kind) {
    Req3005RefreshPetList request;
    request.set_action(actionOf(kind));
    sendRequest(code::reqRefreshPetList, request);
}

bool BtnGroup::init(Widget* layout, DrawKind drawKind, std::function<void()> onDraw) {
    kind = drawKind;
    optionWidget = layout->widget(tagsOf(kind).option);
    optionWidget->setVisible(false);
    optionWidget->widget(tagsOf(kind).drawButton)->onTap([onDraw = std::move(onDraw)](Widget* sender) {
        acknowledgeTap(sender);
        onDraw();
    });
    countdown = Countdown::create(this, std::bind_front(&BtnGroup::timeUpdate, this));
    return true;
}

void BtnGroup::updateInfo(int seconds) {
    const auto& tags = tagsOf(kind);
    const bool free = seconds < 1;
    optionWidget->setVisible(true);
    optionWidget->widget<Label>(tags.tokenLabel)->setNumber(tokensHeld(kind));
    optionWidget->widget(tags.freeGroup)->setVisible(free);
    optionWidget->widget(tags.priceGroup)->setVisible(!free);
    countdown->start(seconds);
    if (free) return;

    const auto* price = SqliteHelper::getInstance()->getPetRandomValueWithIndex(actionOf(kind));
    optionWidget->widget<Label>(tags.priceLabel)->setText(price ? std::to_string(price->f_resume_res_count) : "");
    updateTimeLabel(seconds);
}

void BtnGroup::updateTimeLabel(int secondsLeft) {
    optionWidget->widget<Label>(tagsOf(kind).timeLabel)->setText(countdownText(secondsLeft));
}

void BtnGroup::timeUpdate(int secondsLeft) {
    updateTimeLabel(secondsLeft);
    if (secondsLeft == 0) updateInfo(0);
}

}  // namespace kestal
