#include "gui/Layout.h"

#include <rapidjson/document.h>

#include "base/Log.h"
#include "gui/Label.h"
#include "gui/ListView.h"
#include "gui/TextField.h"
#include "scene/Director.h"
#include "storage/Files.h"

namespace kestal {
namespace {

constexpr int deepestNesting = 32;

/// One widget's members. A member that is absent or of the wrong type reads as its default.
class Description {
public:
    explicit Description(const rapidjson::Value& value) : json(value) {}

    const rapidjson::Value& operator[](const char* key) const {
        static const rapidjson::Value none;
        return json.IsObject() && json.HasMember(key) ? json[key] : none;
    }
    bool flag(const char* key, bool otherwise = false) const {
        return (*this)[key].IsBool() ? (*this)[key].GetBool() : otherwise;
    }
    std::string text(const char* key) const { return (*this)[key].IsString() ? (*this)[key].GetString() : ""; }
    float number(const char* key, float otherwise = 0) const { return numberOf((*this)[key], otherwise); }
    Vec2 pair(const char* key, Vec2 otherwise = {}) const {
        const auto& value = (*this)[key];
        return value.IsArray() && value.Size() == 2 ? Vec2{numberOf(value[0], 0), numberOf(value[1], 0)} : otherwise;
    }
    Size size(Size otherwise = {}) const {
        const Vec2 given = pair("size", {otherwise.width, otherwise.height});
        return {std::max(0.f, given.x), std::max(0.f, given.y)};
    }
    float fontSize() const { return std::clamp(number("fontSize", 20), 6.f, 200.f); }
    Color color(const char* key, Color otherwise) const {
        Color color;
        return std::sscanf(text(key).c_str(), "#%2hhx%2hhx%2hhx", &color.r, &color.g, &color.b) == 3 ? color
                                                                                                     : otherwise;
    }
    Fill fill(const char* key) const {
        const auto mode = text("fill");
        return Fill(text(key),
                    mode == "stretch" ? Fill::Mode::stretch
                    : mode == "cover" ? Fill::Mode::cover
                                      : Fill::Mode::fit,
                    std::max(0.f, number("inset")));
    }

private:
    static float numberOf(const rapidjson::Value& value, float otherwise) {
        constexpr double largest = 1e6;
        return value.IsNumber() ? static_cast<float>(std::clamp(value.GetDouble(), -largest, largest)) : otherwise;
    }

    const rapidjson::Value& json;
};

template <class Bar>
Widget* withPercent(Bar* bar, const Description& from) {
    bar->setPercent(static_cast<int>(from.number("percent", 100)));
    return bar;
}

/// Null for a type that there is not.
Widget* widgetOfType(const Description& from) {
    const auto type = from.text("type");
    if (type == "panel") return Widget::create();
    if (type == "image") return make<Image>(from.fill("picture"));
    if (type == "button") return make<Button>(from.fill("picture"), from.fill("disabledPicture"));
    if (type == "bar") return withPercent(make<LoadingBar>(from.fill("picture"), from.flag("reversed")), from);
    if (type == "slider") return withPercent(make<Slider>(from.fill("picture"), Fill(from.text("thumb"))), from);
    if (type == "list") {
        return make<ListView>(from.flag("horizontal") ? ListView::Direction::horizontal : ListView::Direction::vertical,
                              from.number("gap"));
    }
    if (type == "checkBox") {
        auto* box = make<CheckBox>(from.fill("picture"), from.fill("selectedPicture"));
        box->setSelected(from.flag("selected"));
        return box;
    }
    if (type == "label") {
        auto* label = make<Label>(TextStyle{from.fontSize(), from.pair("alignment", {0.5f, 0.5f}), from.size(),
                                            from.flag("wraps"), from["outline"].IsString(), from.color("outline", {})});
        label->setText(from.text("text"));
        return label;
    }
    if (type == "field") {
        auto* field = make<TextField>(from.fontSize());
        field->setPlaceholder(from.text("placeholder"));
        field->setMaxLength(static_cast<int>(from.number("maxLength", field->maxLength())));
        field->setMasked(from.flag("masked"));
        return field;
    }
    return nullptr;
}

/// "pin" moves a widget with an edge of the window (-1 the left or bottom one, 1 the other), and "grow" widens it by
/// that share of what the window has more than the layout.
void followWindow(Widget& widget, const Description& from) {
    const Vec2 margin = layoutOffset(), pin = from.pair("pin"), grow = from.pair("grow");
    widget.setPosition(widget.position() + Vec2{pin.x * margin.x, pin.y * margin.y});
    widget.setSize({widget.size().width + 2 * grow.x * margin.x, widget.size().height + 2 * grow.y * margin.y});
}

Widget* build(const Description& from, int depth) {
    Widget* widget = depth < deepestNesting ? widgetOfType(from) : nullptr;
    if (!widget) return nullptr;
    widget->setTag(static_cast<int>(from.number("tag", -1)));
    widget->setName(from.text("name"));
    widget->setPosition(from.pair("position"));
    widget->setSize(from.size(widget->size()));
    widget->setAnchor(from.pair("anchor", widget->anchor()));
    widget->setScaleX(from.pair("scale", {1, 1}).x);
    widget->setScaleY(from.pair("scale", {1, 1}).y);
    widget->setRotation(from.number("rotation"));
    widget->setZOrder(static_cast<int>(from.number("z")));
    widget->setColor(from.color("color", widget->color()));
    widget->setOpacity(static_cast<int>(from.number("opacity", 255)));
    widget->setVisible(from.flag("visible", true));
    widget->setTouchEnabled(from.flag("touch", widget->isTouchEnabled()));
    widget->setClipsChildren(from.flag("clip", widget->clipsChildren()));
    followWindow(*widget, from);

    if (!from["children"].IsArray()) return widget;
    for (const auto& member : from["children"].GetArray()) {
        Widget* child = build(Description(member), depth + 1);
        if (!child) return nullptr;
        widget->addChild(child);
    }
    return widget;
}

}  // namespace

Vec2 layoutOffset() { return winSize().centre() - layoutSize.centre(); }

Widget* loadLayout(const std::string& file) {
    rapidjson::Document document;
    document.Parse<rapidjson::kParseIterativeFlag>(files::read(file).value_or("").c_str());
    Widget* root = document.HasParseError() ? nullptr : build(Description(document), 0);
    if (!root) {
        log::missing("the layout \"{}\" is absent or broken", file);
        root = Widget::create();
    }
    root->setName(file);
    root->setSize(layoutSize);
    root->setPosition(layoutOffset());
    return root;
}

}  // namespace kestal
