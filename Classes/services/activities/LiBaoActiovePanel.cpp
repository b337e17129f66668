/*
 * Takes a gift code and sends it to the server. An edit box built at start-up stands in for the
 * layout's own field, and both the close button and a sent code leave through closeHandler, which
 * puts the box away before the panel closes.
 */
#include "services/activities/LiBaoActiovePanel.h"

#include "core/net/HttpConnect.h"
#include "core/ui/GlobalMessage.h"

namespace kestal {
namespace {

namespace tag {
constexpr int codeField = 5307;
constexpr int codeFrame = 5306;
constexpr int activate = 5311;
constexpr int close = 5316;
}  // namespace tag

}  // namespace

bool LiBaoActiovePanel::init() {
    if (!initWithLayout("libaojh.ExportJson")) return false;
    codeFrame = widget<Image>(tag::codeFrame);
    createCodeBox();
    wire({tag::activate}, &LiBaoActiovePanel::buttonHandler);
    wire({tag::close}, &LiBaoActiovePanel::closeHandler);
    return true;
}

/// The box takes the place of the layout's frame and field.
void LiBaoActiovePanel::createCodeBox() {
    auto* field = widget<TextField>(tag::codeField);
    codeBox = EditBox::create(codeFrame->boundsInParent().size,
                              Fill("public/panel/ditux.png", Fill::Mode::stretch, codeFrame->fill().inset));
    codeBox->setAnchor({0.5f, 0.5f});
    // The frame's place is converted through world coordinates, because the box becomes a child of
    // contentGroup.
    codeBox->setPosition(contentGroup->fromWorld(codeFrame->worldPosition()));
    codeBox->setPlaceholder(field->placeholder());
    codeBox->setMaxLength(field->maxLength());
    codeBox->setTag(field->tag());
    contentGroup->addChild(codeBox);
    // The field goes last, after its placeholder, length limit and tag have been copied to the
    // box.
    field->removeFromParent();
    codeFrame->setVisible(false);
}

void LiBaoActiovePanel::buttonHandler(Widget* sender) {
    // An empty code sends nothing and leaves the panel open.
    if (codeBox->text().empty()) return GlobalMessage::showMessage("请输入激活码！");
    Req12009RewardMediaCard request;
    request.set_card(codeBox->text());
    sendRequest(code::reqRewardMediaCard, request);
    // Closes at once, without waiting for the answer.
    closeHandler(sender);
}

void LiBaoActiovePanel::closeHandler(Widget* sender) {
    TextField::endEditing();
    codeBox->setVisible(false);
    codeFrame->setVisible(true);
    onClosePanelHandler(sender);
}

}  // namespace kestal
