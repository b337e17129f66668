/*
 * Fills a confirmation panel from a finished plan and sends that plan to the server once the
 * player agrees. The panel opens only while the general still exists, and init draws gains, stars
 * and progress a single time. The tap handler works from the plan copied in init, so the generals
 * sent as material are those the shown figures were reckoned from.
 */
#include "army/generals/JinhuaTSPanel.h"

#include "army/shared/GeneralDetails.h"
#include "core/data/Constants.h"
#include "core/net/HttpConnect.h"
#include "core/ui/Numbers.h"
#include "core/ui/Stars.h"

namespace kestal {
namespace {

namespace tag {
constexpr int gainList = 54057;
constexpr int gainRow = 54056;
constexpr int picture = 4363;
constexpr int stars = 4362;
constexpr int extraStars = 56506;
constexpr int reachedStars = 53915;
constexpr int reachedExtraStars = 53916;
constexpr int progressBar = 53914;
constexpr int progress = 54980;
constexpr int verdict = 4391;
constexpr int points = 53922;
constexpr int confirm = 4390;
constexpr int close = 54061;

// These tags are looked up inside a cloned row, not in the panel's own layout.
constexpr int gainPicture = 4416;
constexpr int gainText = 4417;
constexpr int gainValue = 4424;
}  // namespace tag

class StarUpPreviewListItem : public RowWidget {
public:
    static StarUpPreviewListItem* create(Widget* row, const std::string& picture, const std::string& text,
                                         std::int64_t value) {
        auto* item = make<StarUpPreviewListItem>(row);
        // A negative value marks the model row, which keeps the picture and texts of the template.
        if (value < 0) return item;
        item->widget<Image>(tag::gainPicture)->setPicture(picture);
        item->widget<Label>(tag::gainText)->setText(text);
        item->widget<Label>(tag::gainValue)->setNumber(value);
        return item;
    }
};

}  // namespace

bool JinhuaTSPanel::init(const GeneralRef& general, const MsgBeanPet& preview, const StarUpPlan& asked) {
    const MsgBeanPet* targetPet = general.pet();
    if (!targetPet || !initWithLayout("jinhuats.ExportJson", PanelId::none, tag::close)) return false;
    plan = asked;
    showGains(*targetPet, preview);
    widget<Image>(tag::picture)->setPicture(figureOf(general.heroValue));
    showStars(widget<LoadingBar>(tag::stars), widget<Label>(tag::extraStars), targetPet->star());
    // The upper stars are his present ones, these are the ones that the plan reaches.
    showStars(widget<LoadingBar>(tag::reachedStars), widget<Label>(tag::reachedExtraStars), plan.starTarget);

    // The remainder is progress at the star reached, so it is measured against that star's need
    // and not against the need of his present star.
    const int need = pointsToPass(plan.starTarget);
    widget<LoadingBar>(tag::progressBar)->setShare(plan.starRemainder, need);
    widget<Label>(tag::progress)->setText(fractionText(plan.starRemainder, need));
    // The plan starts at his own star and only climbs, so an equal star means that the points do
    // not pass even that one.
    const bool rises = targetPet->star() < plan.starTarget;
    widget<Label>(tag::verdict)
        ->setText(constantText(rises ? constant::starUpReachedText : constant::starUpNotReachedText));
    widget<Label>(tag::points)->setNumber(plan.starExpSum);
    wire({tag::confirm}, &JinhuaTSPanel::buttonHandler);
    return true;
}

void JinhuaTSPanel::showGains(const MsgBeanPet& targetPet, const MsgBeanPet& preview) {
    auto* gainList = widget<ListView>(tag::gainList);
    const auto rowTemplate = park(widget(tag::gainRow));
    // The model row comes first, as the template has it.
    gainList->append(StarUpPreviewListItem::create(rowTemplate->clone(), "", "", -1));
    // The new value comes in 64 bits, so the subtraction cannot overflow an int. With 1500 after
    // and 1200 before, the row shows 300.
    const auto add = [&](const char* picture, int textId, std::int64_t after, int before) {
        gainList->append(
            StarUpPreviewListItem::create(rowTemplate->clone(), picture, constantText(textId), after - before));
    };
    add("shuxing4.png", constant::starUpHpText, preview.hp(), targetPet.hp());
    add("shuxing2.png", constant::starUpAttackText, preview.atk(), targetPet.atk());
    add("shuxing1.png", constant::starUpDefenceText, preview.def(), targetPet.def());
}

void JinhuaTSPanel::buttonHandler(Widget* sender) {
    audio::playEffect(sound::click);
    // The request is filled and sent before the panel closes, because the plan is a member of the
    // panel.
    Req3017PetUpStar request;
    request.set_topetid(plan.targetId);
    request.mutable_frompetid()->Add(plan.materialIds.begin(), plan.materialIds.end());
    sendRequest(code::reqPetUpStar, request);
    onClosePanelHandler(sender);
}

}  // namespace kestal
