#include "core/ui/TipsManager.h"

#include "core/data/Constants.h"
#include "core/state/GameDataManager.h"
#include "core/ui/Attributes.h"

namespace kestal {

/// The background of a tip's layout, with its labels.
class TipsView : public Node {
public:
    /// `reach` is how far from the button's position the tip's centre lies, when beside it and when above or below.
    TipsView(const std::string& file, Vec2 reach)
        : TipsPlacementTable{{{reach.x, 0}, {-reach.x, 0}, {0, -reach.y}, {0, reach.y}}} {
        constexpr int backgroundTag = 4;
        const auto background = park(loadLayout(file)->widget(backgroundTag));
        background->setAnchor({});
        background->setPosition({});
        addChild(background);
        setName(file);
        setSize(background->size());
        setAnchor({0.5f, 0.5f});
    }

    /// The first place that lies wholly within the window, or else the first.
    void countPos(const Widget* button) {
        const Rect window{{}, winSize()};
        const Vec2 origin = button->worldPosition(), half = size().centre();
        const auto fitting = std::ranges::find_if(TipsPlacementTable, [&](Vec2 offset) {
            return window.contains(origin + offset - half) && window.contains(origin + offset + half);
        });
        setPosition(origin + (fitting == TipsPlacementTable.end() ? TipsPlacementTable.front() : *fitting));
    }

protected:
    void show(int tag, const std::string& text) { widget<Label>(tag)->setText(text); }

private:
    std::array<Vec2, 4> TipsPlacementTable;
};

/// One registration.
class TipsData : public Ref {
public:
    explicit TipsData(std::function<TipsView*()> makeView) : createView(std::move(makeView)) {}

    Weak<Widget> button;
    std::function<TipsView*()> createView;
};

namespace {

class SXTips : public TipsView {
public:
    explicit SXTips(int constantId) : TipsView("tips_shuxing.ExportJson", {165, 64}) {
        constexpr int textTag = 5;
        show(textTag, constantText(constantId));
    }
};

class DJTips : public TipsView {
public:
    explicit DJTips(const CommonItemValue* item) : TipsView("tips_daoju.ExportJson", {190, 119}) {
        constexpr int descriptionTag = 11, sourceTag = 5, nameTag = 60;
        show(descriptionTag, item->f_desc);
        show(sourceTag, item->f_ource_desc == "0" ? "" : item->f_ource_desc);
        show(nameTag, item->f_name);
    }
};

class EquipTips : public TipsView {
public:
    EquipTips(const EquipItemValue* equip, int level) : TipsView("tips_equip.ExportJson", {124, 136}) {
        constexpr int nameTag = 11;
        constexpr int valueTags[] = {42, 44, 35, 46, 48};
        show(nameTag, equip->f_name);
        for (const int* tag = valueTags; const auto& attribute : AttributeRowTable) {
            show(*tag++, std::to_string(attribute.isOn(*equip) ? attribute.valueAt(*equip, level) : 0));
        }
    }
};

class WJTips : public TipsView {
public:
    explicit WJTips(const HeroValue* hero) : TipsView("tips_harrick.ExportJson", {137, 115}) {
        constexpr int nameTag = 11, troopTag = 27, passiveSkillTag = 29, skillTag = 5;
        show(nameTag, hero->f_name);
        show(troopTag, troopName(hero->f_job));
        show(passiveSkillTag, skillName(hero->f_passive_skill));
        show(skillTag, skillName(hero->f_skill));
    }

private:
    static std::string skillName(int id) {
        const auto* skill = id < 1 ? nullptr : SqliteHelper::getInstance()->getSkillWithIndex(id);
        return skill ? skill->f_name : "无";
    }
};

template <class View, class Record, class... More>
TipsData* tipOf(Record* record, More... more) {
    if (!record) return nullptr;
    return make<TipsData>([kept = Handle(record), more...] { return make<View>(kept.get(), more...); });
}

}  // namespace

std::string troopName(int job) {
    constexpr const char* names[] = {"刀兵", "盾兵", "长戟兵", "骑兵", "弓兵",   "近卫军",
                                     "弩兵", "策士", "菜刀队", "箭楼", "投石车", "疑兵"};
    return names[job >= 1 && job <= std::ssize(names) ? job - 1 : 0];
}

TipsManager* TipsManager::getInstance() {
    static auto* instance = new TipsManager;
    return instance;
}

TipsManager::TipsManager() = default;

void TipsManager::registerShuXingTips(Widget* button, int constantId) {
    addTips(button, make<TipsData>([constantId] { return make<SXTips>(constantId); }));
}

void TipsManager::registerDaoJuTips(Widget* button, CommonItemValue* item) { addTips(button, tipOf<DJTips>(item)); }

void TipsManager::registerEquipTips(Widget* button, EquipItemValue* equip, int level) {
    addTips(button, tipOf<EquipTips>(equip, level));
}

void TipsManager::registerHeroTips(Widget* button, HeroValue* hero) { addTips(button, tipOf<WJTips>(hero)); }

void TipsManager::addTips(Widget* button, TipsData* data) {
    unRegisterTips(button);
    if (!data) return;
    data->button = button;
    records.emplace_back(data);
    button->onTouch([this, record = Weak(data)](Widget* sender, TouchEvent event) {
        if (event == TouchEvent::began && record && record->button) showTips(*record, sender);
        if (event == TouchEvent::ended || event == TouchEvent::cancelled) hideTips();
    });
}

void TipsManager::unRegisterTips(Widget* button) {
    std::erase_if(records, [button](TipsData* data) {
        if (data->button == button) data->button = nullptr;
        return !data->button;
    });
}

void TipsManager::removeAllTips() { records.clear(); }

void TipsManager::showTips(const TipsData& data, const Widget* button) {
    hideTips();
    Node* targetScene = gameData().currentScene;
    if (!targetScene) return;
    shownTips = data.createView();
    shownTips->countPos(button);
    targetScene->addChild(shownTips);
}

void TipsManager::hideTips() {
    if (TipsView* view = std::exchange(shownTips, nullptr)) view->removeFromParent();
}

}  // namespace kestal
