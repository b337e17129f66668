// Toasts: a line that stays on the current screen for three seconds, then rises and fades. They do not stack.
#pragma once

#include "core/ui/Screen.h"

namespace kestal {

class GlobalMessage {
public:
    static void showMessage(const std::string& text);

private:
    static GlobalMessage* getInstance();
    GlobalMessage();

    Handle<Widget> imageTemplate;
    Handle<Widget> labelTemplate;
};

/// One toast.
class MessageCell : public Node {
public:
    static MessageCell* create(Widget* image, Label* label, const std::string& text) {
        return make<MessageCell>(image, label, text);
    }
    MessageCell(Widget* image, Label* textLabel, const std::string& text);

    const std::string& text() const { return label->text(); }

private:
    void onEnter() override;
    void startRemove();
    void update();

    Label* label;
};

}  // namespace kestal
