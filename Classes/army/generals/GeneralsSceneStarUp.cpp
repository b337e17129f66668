// The star tab of the generals screen: the player ticks generals of the reserve as material and asks for the preview.
#include <ranges>

#include "army/generals/GeneralsScene.h"
#include "army/generals/JinhuaTSPanel.h"
#include "core/data/Constants.h"
#include "core/ui/GlobalMessage.h"
#include "core/ui/Stars.h"

namespace kestal {
namespace {

namespace tag {
constexpr int starList = 53307;
constexpr int starRow = 53308;
constexpr int noCandidatesHint = 60002;
constexpr int starTabCover = 57375;
// The first four stand for stars 1 to 4 and the last for the rest; checkShow depends on this
// order.
constexpr int filters[] = {55987, 55975, 55979, 55983, 56442};
constexpr int tickCheap = 53331;
constexpr int preview = 53333;

constexpr int level = 53312;
constexpr int name = 55432;
constexpr int face = 53336;
constexpr int stars = 53324;
constexpr int extraStars = 53326;
constexpr int tick = 54062;
}  // namespace tag

/// Those above it are never offered or ticked unless the player says so.
constexpr int highestCheapStar = 4;
/// The faces of the candidates are drawn small.
constexpr float faceScale = 0.45f;

// Call setInfo before isSelected or setSelected, since it finds checkBox. The star is kept here as
// it was when the row was made, so ticking needs no lookup.
class StarListItem : public RowWidget {
public:
    static StarListItem* create(Widget* row) { return make<StarListItem>(row); }

    void setInfo(const GeneralRef& candidate, const MsgBeanPet& pet) {
        general = candidate;
        star = pet.star();
        checkBox = widget<CheckBox>(tag::tick);
        widget<Label>(tag::level)->setNumber(pet.level());
        showName(widget<Label>(tag::name), general.name(), star);
        auto* face = widget<Image>(tag::face);
        face->setPicture(general.heroValue ? pictureNamed(general.heroValue->f_res_face) : "");
        face->setScale(faceScale);
        showStars(widget<LoadingBar>(tag::stars), widget<Label>(tag::extraStars), star);
    }

    bool isSelected() const { return checkBox->isSelected(); }
    void setSelected(bool selected) { checkBox->setSelected(selected); }

    GeneralRef general;
    int star = 0;

private:
    CheckBox* checkBox = nullptr;
};

// The cast is unchecked, so Row must be the type that was appended: HeroListItem for heroList,
// StarListItem for starList.
template <class Row>
auto rowsOf(const ListView* list) {
    return list->rows() | std::views::transform([](Widget* row) { return static_cast<Row*>(row); });
}

}  // namespace

void GeneralsScene::initStarTab() {
    starList = widget<ListView>(tag::starList);
    starRowTemplate = park(widget(tag::starRow));
    wire({tag::tickCheap, tag::preview}, &GeneralsScene::starButtonHandler);
    for (const int filterTag : tag::filters) {
        auto* filter = starFilters.emplace_back(widget<CheckBox>(filterTag));
        // The size already counts this filter, so the first four start ticked and the fifth does
        // not.
        filter->setSelected(starFilters.size() <= highestCheapStar);
        filter->onToggle([this](CheckBox* box) { selectedStateEvent(box); });
    }
}

void GeneralsScene::updateStarCover(int star) {
    // A general below lowestStarToRaise, or already at topStar, gets the cover in place of a
    // usable tab.
    const bool canRise = star >= lowestStarToRaise && star < topStar;
    auto* starTabCover = widget(tag::starTabCover);
    starTabCover->setVisible(!canRise);
    starTabCover->setTouchEnabled(!canRise);
    if (canRise) updateStarUseList();
}

// Walks the general list from its end. As initList sorted it with the fielded ones on top and then
// by falling star, the candidates come out with the lowest stars first, and the first fielded
// general ends the search. The rows are new clones, so ticks the player has set are not carried
// over.
void GeneralsScene::updateStarUseList() {
    starList->clear();
    // Checked after clearing, so no candidates linger behind another tab.
    if (shownTab != starTab) return;
    for (const auto* heroRow : rowsOf<HeroListItem>(heroList) | std::views::reverse) {
        const MsgBeanPet* pet = heroRow->general.pet();
        if (pet && isFielded(*pet)) break;
        // Leaves out generals who are gone, the one to be raised, and stars whose filter is off.
        if (!pet || pet->id() == selectedPetId || !checkShow(pet->star())) continue;
        auto* row = StarListItem::create(starRowTemplate->clone());
        row->setInfo(heroRow->general, *pet);
        starList->append(row);
    }
    widget(tag::noCandidatesHint)->setVisible(starList->rows().empty());
}

bool GeneralsScene::checkShow(int star) const {
    // Star 3 reads starFilters[2]. Star 5 and above use the last filter, and so would 0, which
    // keeps the index in range.
    return (star >= 1 && star <= highestCheapStar ? starFilters[star - 1] : starFilters.back())->isSelected();
}

void GeneralsScene::selectedStateEvent(CheckBox* filter) {
    reportToGuide(filter);
    updateStarUseList();
}

void GeneralsScene::starButtonHandler(Widget* sender) {
    acknowledgeTapGuideFirst(sender);
    sender->tag() == tag::tickCheap ? autoSelectedPets() : requestPreview();
}

void GeneralsScene::autoSelectedPets() {
    for (auto* row : rowsOf<StarListItem>(starList)) {
        // The rows rise by star, so the first one above the limit ends the walk: of 1, 3, 4, 5, 5
        // the first three are ticked. Nothing is unticked, so a 5 chosen by hand stays chosen.
        if (row->star > highestCheapStar) break;
        row->setSelected(true);
    }
}

void GeneralsScene::requestPreview() {
    const MsgBeanPet* target = currentPet();
    if (!target) return;
    std::vector<const MsgBeanPet*> materials;
    for (const auto* row : rowsOf<StarListItem>(starList)) {
        // Looked up again by id, because a general may have left since the row was made.
        if (const MsgBeanPet* pet = row->general.pet(); pet && row->isSelected()) materials.push_back(pet);
    }
    // Kept until the answer comes, when showPreview compares its targetId with the selection and
    // hands the plan to the panel. A sum of 0 or less ends in a message, and no request is sent.
    starUpPlan = StarUpPlan(*target, materials);
    if (starUpPlan.starExpSum <= 0) return GlobalMessage::showMessage(constantText(constant::starUpNoMaterialText));

    Req3021GetPetStarAtt request;
    request.set_petid(target->id());
    request.set_star(starUpPlan.starTarget);
    sendRequest(code::reqGetPetStarAtt, request);
}

void GeneralsScene::showPreview(const Res3020PetStarAtt& preview) {
    // A late answer must not offer to spend the materials on a general who has been selected since.
    const bool isAskedFor = starUpPlan.starExpSum > 0 && starUpPlan.targetId == selectedPetId;
    // The sum is 0 or less if a later tap found no material; the answer to an earlier request is
    // then dropped. The general may also have gone while the answer was on its way.
    if (isAskedFor && preview.has_petinfo() && currentPet()) {
        open(JinhuaTSPanel::create(currentItem, preview.petinfo(), starUpPlan));
    }
}

}  // namespace kestal
