/*
 * Shows a tip beside a button for as long as it is touched. Each register method packs its data
 * into a TipsData with a fill function, and addTips() stores that and listens to the button. When
 * a touch begins, showTips() takes the view for the record's kind, fills it, places it and adds it
 * to the current scene; the end or cancelling of the touch removes it. Views are shared by all
 * registrations of a kind, so at most one tip is on show.
 */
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
        // countPos() works out where the centre goes, so the anchor must be the centre.
        setAnchor({0.5f, 0.5f});
    }

    /// The first place that lies wholly within the window, or else the first.
    void countPos(const Widget* button) {
        const Rect window{{}, winSize()};
        const Vec2 origin = button->worldPosition(), half = size().centre();
        // The places are tried in the order right, left, below, above. In a window of 960 by 640,
        // take a button at (900, 320), a reach of 165 and a tip of 300 by 100: on the right the
        // centre would be at 1065, outside; on the left it is at 735, and the tip spans 585 to
        // 885, which fits.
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

/// One registration: which view it takes, and what it fills it with.
class TipsData : public Ref {
public:
    TipsData(TipsManager::Kind kind, std::function<void(TipsView&)> fill) : kind(kind), fill(std::move(fill)) {}

    // Weak, so that a registration does not keep its button alive; unRegisterTips() discards
    // records whose button is gone.
    Weak<Widget> button;
    TipsManager::Kind kind;
    std::function<void(TipsView&)> fill;
};

namespace {

class SXTips : public TipsView {
public:
    static constexpr auto kind = TipsManager::Kind::attribute;
    SXTips() : TipsView("tips_shuxing.ExportJson", {165, 64}) {}

    void update(int constantId) {
        constexpr int textTag = 5;
        show(textTag, constantText(constantId));
    }
};

class DJTips : public TipsView {
public:
    static constexpr auto kind = TipsManager::Kind::item;
    DJTips() : TipsView("tips_daoju.ExportJson", {190, 119}) {}

    void update(const CommonItemValue* item) {
        constexpr int descriptionTag = 11, sourceTag = 5, nameTag = 60;
        show(descriptionTag, item->f_desc);
        // A source of "0" stands for no text.
        show(sourceTag, item->f_ource_desc == "0" ? "" : item->f_ource_desc);
        show(nameTag, item->f_name);
    }
};

class EquipTips : public TipsView {
public:
    static constexpr auto kind = TipsManager::Kind::equipment;
    EquipTips() : TipsView("tips_equip.ExportJson", {124, 136}) {}

    void update(const EquipItemValue* equip, int level) {
        constexpr int nameTag = 11;
        constexpr int valueTags[] = {42, 44, 35, 46, 48};
        show(nameTag, equip->f_name);
        // The tags follow the order of AttributeRowTable, which must not have more rows than there
        // are tags. An attribute that the piece lacks shows 0.
        for (const int* tag = valueTags; const auto& attribute : AttributeRowTable) {
            show(*tag++, std::to_string(attribute.isOn(*equip) ? attribute.valueAt(*equip, level) : 0));
        }
    }
};

class WJTips : public TipsView {
public:
    static constexpr auto kind = TipsManager::Kind::general;
    WJTips() : TipsView("tips_harrick.ExportJson", {137, 115}) {}

    void update(const HeroValue* hero) {
        constexpr int nameTag = 11, troopTag = 27, passiveSkillTag = 29, skillTag = 5;
        show(nameTag, hero->f_name);
        show(troopTag, troopName(hero->f_job));
        show(passiveSkillTag, skillName(hero->f_passive_skill));
        show(skillTag, skillName(hero->f_skill));
    }

private:
    static std::string skillName(int id) {
        // An id below 1 is not looked up; like an id without a row, it shows the word for none.
        const auto* skill = id < 1 ? nullptr : SqliteHelper::getInstance()->getSkillWithIndex(id);
        return skill ? skill->f_name : "无";
    }
};

template <class View, class... Data>
TipsData* tipOf(Data... data) {
    // The data is captured by value because the fill runs later, at a touch. The cast relies on
    // viewOf() making, for View::kind, exactly this View.
    return make<TipsData>(View::kind, [data...](TipsView& view) { static_cast<View&>(view).update(data...); });
}

template <class View, class Record, class... More>
TipsData* tipOfRecord(Record* record, More... more) {
    if (!record) return nullptr;
    // The handle keeps the record alive as long as the registration may still need it.
    return make<TipsData>(View::kind, [kept = Handle(record), more...](TipsView& view) {
        static_cast<View&>(view).update(kept.get(), more...);
    });
}

}  // namespace

std::string troopName(int job) {
    constexpr const char* names[] = {"刀兵", "盾兵", "长戟兵", "骑兵", "弓兵",   "近卫军",
                                     "弩兵", "策士", "菜刀队", "箭楼", "投石车", "疑兵"};
    // Jobs count from 1: job 2 gives the second name, while 0 or 13 falls back to the first.
    return names[job >= 1 && job <= std::ssize(names) ? job - 1 : 0];
}

TipsManager* TipsManager::getInstance() {
    static auto* instance = new TipsManager;
    return instance;
}

TipsManager::TipsManager() = default;

void TipsManager::registerShuXingTips(Widget* button, int constantId) { addTips(button, tipOf<SXTips>(constantId)); }

void TipsManager::registerDaoJuTips(Widget* button, CommonItemValue* item) {
    addTips(button, tipOfRecord<DJTips>(item));
}

void TipsManager::registerEquipTips(Widget* button, EquipItemValue* equip, int level) {
    addTips(button, tipOfRecord<EquipTips>(equip, level));
}

void TipsManager::registerHeroTips(Widget* button, HeroValue* hero) { addTips(button, tipOfRecord<WJTips>(hero)); }

void TipsManager::addTips(Widget* button, TipsData* data) {
    // Comes before the test for null, so that registering a null record clears the button's tip.
    unRegisterTips(button);
    if (!data) return;
    data->button = button;
    records.emplace_back(data);
    // The listener can outlive its registration. It holds the record weakly and checks both the
    // record and its button, and then shows nothing.
    button->onTouch([this, record = Weak(data)](Widget* sender, TouchEvent event) {
        if (event == TouchEvent::began && record && record->button) showTips(*record, sender);
        if (event == TouchEvent::ended || event == TouchEvent::cancelled) hideTips();
    });
}

void TipsManager::unRegisterTips(Widget* button) {
    // Besides this button's record, the sweep erases those whose button no longer exists, so dead
    // records go at the next registration.
    std::erase_if(records, [button](TipsData* data) {
        if (data->button == button) data->button = nullptr;
        return !data->button;
    });
}

void TipsManager::removeAllTips() { records.clear(); }

void TipsManager::showTips(const TipsData& data, const Widget* button) {
    // The view about to be filled may be the one still on show, and it must leave its parent
    // before it is added again.
    hideTips();
    Node* targetScene = gameData().currentScene;
    if (!targetScene) return;
    TipsView& view = viewOf(data.kind);
    data.fill(view);
    view.countPos(button);
    shownTips = &view;
    targetScene->addChild(&view);
}

TipsView& TipsManager::viewOf(Kind kind) {
    // Made at the first touch that needs it, then kept and refilled. The kind is the index, so
    // views needs a slot for each one.
    Handle<TipsView>& view = views[static_cast<std::size_t>(kind)];
    if (!view) {
        switch (kind) {
            case Kind::attribute: view = make<SXTips>(); break;
            case Kind::item: view = make<DJTips>(); break;
            case Kind::equipment: view = make<EquipTips>(); break;
            case Kind::general: view = make<WJTips>(); break;
        }
    }
    return *view;
}

void TipsManager::hideTips() {
    // The exchange clears shownTips first, so a second call finds nothing to remove.
    if (TipsView* view = std::exchange(shownTips, nullptr)) view->removeFromParent();
}

}  // namespace kestal
