/*
 * Builds the lines of the announcement feeds and moves them through a list of limited length. A
 * line starts its timer on entering the scene, and when that runs out it calls back into the list,
 * which sends its oldest line away. An overfull list does the same at once. Every change first
 * settles the one before, so movements start from exact places.
 */
#include "battle/hud/KillAlertList.h"

#include "battle/field/Hero.h"

namespace kestal {
namespace {

namespace tag {
struct Kill {
    int killerFace, killerName, victimFace, victimName;
};
constexpr Kill ownKill{10599, 10756, 10600, 10751};
constexpr Kill enemyKill{11136, 11142, 11137, 11141};

struct Cast {
    int face, name, skill;
};
constexpr Cast ownCast{10771, 10775, 10773};
constexpr Cast enemyCast{10965, 10968, 10967};

constexpr int ownRoleSkill = 10764;
constexpr int enemyRoleSkill = 10954;
}  // namespace tag

constexpr float spacing = 5;
constexpr float staySeconds = 3;
constexpr float riseSeconds = 0.5f;
constexpr int fadePerFrame = 10;

Vec2 oneLineUp(Size rowSize) { return {0, rowSize.height + spacing}; }

}  // namespace

void BaseKillAlert::onEnter() { after(staySeconds, &BaseKillAlert::expire); }

void BaseKillAlert::remove() {
    // A line pushed out early must not expire as well, or its callback would send away the next
    // line too.
    stopTimers();
    everyFrame(&BaseKillAlert::update);
    run(act::sequence({act::moveBy(riseSeconds, oneLineUp(size())), act::removeSelf()}));
}

void BaseKillAlert::update() { content->setOpacity(content->opacity() - fadePerFrame); }

void BaseKillAlert::showGeneral(int faceTag, int nameTag, const Hero& general) {
    widget<Image>(faceTag)->setPicture(general.heroValue ? pictureNamed(general.heroValue->f_res_face2) : "");
    widget<Label>(nameTag)->setText(general.pet.name());
}

bool KillHeroItem::init(Widget* row, const Hero* killer, const Hero* victim, bool enemySide) {
    const auto& tags = enemySide ? tag::enemyKill : tag::ownKill;
    if (!row->findTag(tags.killerFace) || !RowWidget::init(row)) return false;
    showGeneral(tags.killerFace, tags.killerName, *killer);
    showGeneral(tags.victimFace, tags.victimName, *victim);
    return true;
}

bool HeroUseSkillItem::init(Widget* row, const Hero* general, const SkillValue* skill, bool enemySide) {
    RowWidget::init(row);
    const auto& tags = enemySide ? tag::enemyCast : tag::ownCast;
    showGeneral(tags.face, tags.name, *general);
    widget<Label>(tags.skill)->setText(skill->f_name);
    return true;
}

bool PlayerUseSkillItem::init(Widget* row, const SkillValue* skill, bool enemySide) {
    RowWidget::init(row);
    widget<Label>(enemySide ? tag::enemyRoleSkill : tag::ownRoleSkill)->setText(skill->f_name);
    return true;
}

void KillAlertList::addListItem(BaseKillAlert* line) {
    if (!line) return;
    settle();
    line->setPosition(placeOf(lines.size()));
    // expire calls this without a null test, so it has to be set before the timer can run out.
    line->setRemoveCallBack([this] { removeNode(); });
    addChild(line);
    lines.emplace_back(line);
    // Trimmed after adding, so the newcomer slides in: with a capacity of 2 the third line starts
    // at index 2 and rises to 1 as the oldest leaves.
    if (std::ssize(lines) > capacity) removeNode();
}

void KillAlertList::removeNode() {
    if (lines.empty()) return;
    settle();
    leaving = lines.front().get();
    leaving->remove();
    // The line is still a child of the list while it rises, so giving up the handle does not cut
    // its exit short.
    lines.erase(lines.begin());
    for (BaseKillAlert* line : lines) line->run(act::moveBy(riseSeconds, oneLineUp(rowSize)));
}

Vec2 KillAlertList::placeOf(std::size_t line) const { return -oneLineUp(rowSize) * static_cast<float>(line); }

void KillAlertList::settle() {
    if (leaving) leaving->removeFromParent();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        lines[i]->stopActions();
        lines[i]->setPosition(placeOf(i));
    }
}

}  // namespace kestal
