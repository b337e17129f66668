// One of the tavern's three ways to draw: its button, the tokens held, and its price until the next free draw is due.
#pragma once

#include "core/ui/Countdown.h"
#include "core/ui/Screen.h"

namespace kestal {

enum class DrawKind { common, senior, special };

/// The server decides whether the draw is free, takes a token or costs ingots.
void requestDraw(DrawKind kind);

/// Drives the option's widgets in the tavern's layout, which are hidden until the first `updateInfo`.
class BtnGroup : public Node {
public:
    static BtnGroup* create(Widget* layout, DrawKind kind, std::function<void()> onDraw) {
        return make<BtnGroup>(layout, kind, std::move(onDraw));
    }
    bool init(Widget* layout, DrawKind drawKind, std::function<void()> onDraw);

    /// `seconds` are those until the next free draw.
    void updateInfo(int seconds);

private:
    void updateTimeLabel(int secondsLeft);
    void timeUpdate(int secondsLeft);

    DrawKind kind = DrawKind::common;
    Widget* optionWidget = nullptr;
    Countdown* countdown = nullptr;
};

}  // namespace kestal
