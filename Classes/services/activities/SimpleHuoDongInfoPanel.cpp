#include "services/activities/SimpleHuoDongInfoPanel.h"

namespace kestal {
namespace {

namespace tag {
constexpr int title = 7913;
constexpr int text = 7918;
constexpr int close = 7912;
}  // namespace tag

constexpr char lineEnd = '#';

/// A mark at the very start ends no line, and the last line needs none.
std::string linesOf(std::string text) {
    if (text.starts_with(lineEnd)) text.erase(0, 1);
    if (!text.empty() && !text.ends_with(lineEnd)) text += lineEnd;
    std::ranges::replace(text, lineEnd, '\n');
    return text;
}

}  // namespace

bool SimpleHuoDongInfoPanel::init(const MsgBeanActivityUIInfo& info) {
    if (!initWithLayout("Activities_info.ExportJson", PanelId::none, tag::close)) return false;
    widget<Label>(tag::title)->setText(info.title());
    widget<Label>(tag::text)->setText(linesOf(info.text()));
    return true;
}

}  // namespace kestal
