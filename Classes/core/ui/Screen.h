// What full screens and pop-up panels have in common, and the small tools of every button handler and list.
#pragma once

#include "core/ui/Sounds.h"
#include "gui/Image.h"
#include "gui/Label.h"
#include "gui/Layout.h"
#include "gui/ListView.h"
#include "scene/Action.h"
#include "scene/Director.h"

namespace kestal {

/// A node that shows one layout.
class LayoutNode : public Node {
public:
    /// Looks in the layout only, not in the panels that are open over it.
    template <class T = Widget>
    T* widget(int tag) {
        return layout->widget<T>(tag);
    }

protected:
    /// Makes `handler` the listener of all these buttons.
    template <class T>
    void wire(std::initializer_list<int> tags, void (T::*handler)(Widget*)) {
        for (const int tag : tags) widget(tag)->onTap(static_cast<T*>(this), handler);
    }

    Widget* layout = nullptr;
};

/// A row or a cell of a list: a widget around one clone of a layout's template, and of its size.
class RowWidget : public Widget {
public:
    bool init(Widget* clonedTemplate);

protected:
    Widget* content = nullptr;
};

/// Takes a template out of its layout, to be cloned from then on.
Handle<Widget> park(Widget* rowTemplate);

/// Tells the tutorial that the player has pressed this widget.
void reportToGuide(const Widget* pressed);

/// How most button handlers begin: the click, then the tutorial.
void acknowledgeTap(const Widget* pressed);
/// How the others begin: the tutorial, then the click.
void acknowledgeTapGuideFirst(const Widget* pressed);

/// The picture that a table names without its ending, by a text or by a number.
inline std::string pictureNamed(const std::string& stem) { return stem + ".png"; }
inline std::string pictureNamed(int number) { return pictureNamed(std::to_string(number)); }

}  // namespace kestal
