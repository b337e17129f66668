/*
 * Shows a notice in a closable panel, with each '#' in its text turned into a line break.
 */
#include "core/entry/GongGaoPanel.h"

namespace kestal {
namespace {

namespace tag {
constexpr int subject = 7361;
constexpr int text = 7351;
constexpr int close = 7354;
}  // namespace tag

constexpr char lineEnd = '#';

}  // namespace

bool GongGaoPanel::init(const std::string& text) {
    if (!initWithLayout("gonggao.ExportJson")) return false;
    widget(tag::subject)->setVisible(false);
    widget(tag::close)->onTap([this](Widget*) { exitPanel(); });
    notice = text;
    updateShow();
    return true;
}

void GongGaoPanel::updateShow() {
    // Only one leading mark is dropped: "#a#b" becomes the lines "a" and "b", while "##a" keeps an
    // empty first line.
    std::string lines = notice.substr(notice.starts_with(lineEnd) ? 1 : 0);
    std::ranges::replace(lines, lineEnd, '\n');
    // Each piece ends its line, the last one too.
    if (!lines.empty()) lines += '\n';
    widget<Label>(tag::text)->setText(lines);
}

}  // namespace kestal
