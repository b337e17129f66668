// The HUD's feeds of announcements: who has slain whom, and who has cast what. A line stays for three seconds.
#pragma once

#include "core/ui/Screen.h"

namespace kestal {

class Hero;
class SkillValue;

/// One line, around a clone of its feed's template.
class BaseKillAlert : public RowWidget {
public:
    void setRemoveCallBack(std::function<void()> callback) { removeCallback = std::move(callback); }
    /// Rises, fades and then leaves its parent.
    void remove();

protected:
    void showGeneral(int faceTag, int nameTag, const Hero& general);

private:
    void onEnter() override;
    void expire() { removeCallback(); }
    void update();

    std::function<void()> removeCallback;
};

class KillHeroItem : public BaseKillAlert {
public:
    /// Null when the row lacks the killer's face.
    static KillHeroItem* create(Widget* row, const Hero* killer, const Hero* victim, bool enemySide) {
        return make<KillHeroItem>(row, killer, victim, enemySide);
    }
    bool init(Widget* row, const Hero* killer, const Hero* victim, bool enemySide);
};

class HeroUseSkillItem : public BaseKillAlert {
public:
    static HeroUseSkillItem* create(Widget* row, const Hero* general, const SkillValue* skill, bool enemySide) {
        return make<HeroUseSkillItem>(row, general, skill, enemySide);
    }
    bool init(Widget* row, const Hero* general, const SkillValue* skill, bool enemySide);
};

class PlayerUseSkillItem : public BaseKillAlert {
public:
    static PlayerUseSkillItem* create(Widget* row, const SkillValue* skill, bool enemySide) {
        return make<PlayerUseSkillItem>(row, skill, enemySide);
    }
    bool init(Widget* row, const SkillValue* skill, bool enemySide);
};

/// The oldest line lies at the node's position and the others hang below it. A feed needs a free row above it, into
/// which lines leave, and one below, from which they enter when it is full.
class KillAlertList : public Node {
public:
    static KillAlertList* create(int capacity, Size rowSize) { return make<KillAlertList>(capacity, rowSize); }
    KillAlertList(int mostLines, Size lineSize) : capacity(mostLines), rowSize(lineSize) {}

    /// Null is ignored.
    void addListItem(BaseKillAlert* line);
    /// Lets the oldest line go.
    void removeNode();

private:
    Vec2 placeOf(std::size_t line) const;
    /// Ends the last change at once. Otherwise lines that come or go in quick succession would slide into one another.
    void settle();

    int capacity;
    Size rowSize;
    std::vector<Handle<BaseKillAlert>> lines;
    Weak<BaseKillAlert> leaving;
};

}  // namespace kestal
