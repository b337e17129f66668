/*
 * Shows either the list of mails or one opened mail, both drawn from the local copy in mails.
 * requestHandler replaces that copy and shows the list; a tapped row goes to lookMailHandler,
 * which remembers the id in selectedId, and showMailInfo looks the mail up by it. Taking
 * attachments sends a request and disables the button, and updateMailInfo later merges the changed
 * mail into the copy and redraws.
 */
#include "services/mail/MailPanel.h"

#include "base/Log.h"
#include "core/ui/RewardCell.h"

namespace kestal {
namespace {

namespace tag {
constexpr int mailList = 514;
constexpr int noMail = 516;
constexpr int close = 515;

constexpr int rowTemplate = 507;
constexpr int rowIcon = 508;
constexpr int rowTitle = 509;
constexpr int rowButton = 510;

constexpr int readingView = 517;
constexpr int title = 518;
constexpr int sender = 520;
constexpr int text = 525;
constexpr int back = 523;
constexpr int take = 528;
constexpr int nothingAttached = 527;
constexpr RewardCell attachments[] = {
    {535, 537, 536, 3147}, {534, 532, 533, 6145}, {531, 529, 530, 6146}, {540, 538, 539, 6147}};
}  // namespace tag

/// An attachment's type, or its id where the type is that of currencies.
enum class MailAttachmentKind { coins = 0, ingots = 1, item = 2, general = 3 };
constexpr int currencyType = 1;

/// A type below 1 takes no position; an unknown kind takes one and leaves it empty.
void addJiangLi(std::vector<Reward>& positions, int type, int id, int count) {
    if (type < 1) return;
    Reward& reward = positions.emplace_back();
    // For the currency type the id decides: type 1 with id 0 gives coins, with id 1 ingots. Types
    // 2 and 3 are themselves the kind, and the id then names the item or the general.
    switch (static_cast<MailAttachmentKind>(type == currencyType ? id : type)) {
        case MailAttachmentKind::coins: reward = Reward::coins(count); break;
        case MailAttachmentKind::ingots: reward = Reward::ingots(count); break;
        case MailAttachmentKind::item: reward = Reward::item(id, count); break;
        case MailAttachmentKind::general: reward = Reward::general(id); break;
    }
}

bool hasAttachments(const MsgBeanMailInfo& mail) { return mail.isaccessory() == 1; }

std::vector<Reward> attachmentsOf(const MsgBeanMailInfo& mail) {
    std::vector<Reward> positions;
    // The flag outranks the type fields: unless it is 1, filled slots are ignored.
    if (!hasAttachments(mail)) return positions;
    // An unused slot leaves no gap: types 2, 0, 3, 0 give two positions, the item first and the
    // general second.
    addJiangLi(positions, mail.accessorytype1(), mail.accessoryid1(), mail.accessorycount1());
    addJiangLi(positions, mail.accessorytype2(), mail.accessoryid2(), mail.accessorycount2());
    addJiangLi(positions, mail.accessorytype3(), mail.accessoryid3(), mail.accessorycount3());
    addJiangLi(positions, mail.accessorytype4(), mail.accessoryid4(), mail.accessorycount4());
    return positions;
}

const char* iconOf(const MsgBeanMailInfo& mail) {
    if (mail.isread() == 0) return hasAttachments(mail) ? "xinjian3.png" : "xinjian1.png";
    return hasAttachments(mail) ? "xinjian4.png" : "xinjian2.png";
}

class MailListItem : public RowWidget {
public:
    static MailListItem* create(Widget* row) { return make<MailListItem>(row); }

    void setInfo(const MsgBeanMailInfo& mail) {
        widget<Image>(tag::rowIcon)->setPicture(iconOf(mail));
        widget<Label>(tag::rowTitle)->setText(mail.title());
    }

    void setSelectCallBack(const std::function<void()>& callback) {
        // The lambda holds its own copy, because the tap comes long after the reference has ended.
        widget(tag::rowButton)->onTap([callback](Widget*) { callback(); });
    }
};

}  // namespace

bool MailPanel::init() {
    if (!initWithLayout("mail.ExportJson", PanelId::none, tag::close)) return false;
    mailList = widget<ListView>(tag::mailList);
    rowTemplate = park(widget(tag::rowTemplate));
    wire({tag::back, tag::take}, &MailPanel::buttonHandler);
    listen(this, {code::resMailList}, &MailPanel::requestHandler);
    return true;
}

void MailPanel::onEnter() {
    PopUpPanel::onEnter();
    requestMailList();
}

void MailPanel::requestMailList() { sendRequest(code::reqGetMailList, Req13003GetMailList()); }

void MailPanel::requestHandler(const Answer& answer) {
    mails = answer.as<Res13004MailList>();
    showMailList();
}

// The pointer leads into mails itself, so writing through it changes the stored mail, and it holds
// only until the next answer replaces the list. An id that is not listed gives null.
MsgBeanMailInfo* MailPanel::mailWithId(std::int64_t id) {
    auto& all = *mails.mutable_mailinfos();
    const auto found = std::find_if(all.begin(), all.end(), [id](const auto& mail) { return mail.id() == id; });
    return found != all.end() ? &*found : nullptr;
}

void MailPanel::showMailList() {
    widget(tag::readingView)->setVisible(false);
    widget(tag::noMail)->setVisible(mails.mailinfos().empty());
    mailList->setVisible(true);
    mailList->clear();
    for (const auto& mail : mails.mailinfos()) {
        auto* row = MailListItem::create(rowTemplate->clone());
        row->setInfo(mail);
        // Captures the id and not the mail, since a later answer replaces the messages that these
        // rows were built from.
        row->setSelectCallBack([this, id = mail.id()] { lookMailHandler(id); });
        mailList->append(row);
    }
}

void MailPanel::lookMailHandler(std::int64_t id) {
    auto* mail = mailWithId(id);
    if (!mail) return;
    selectedId = id;
    Req13005ReadMail request;
    request.set_mailid(id);
    sendRequest(code::reqReadMail, request);
    // Marks the local copy without waiting for an answer, so the list has the right icon when the
    // player goes back.
    mail->set_isread(1);
    showMailInfo();
}

void MailPanel::showMailInfo() {
    const auto* mail = selectedId ? mailWithId(*selectedId) : nullptr;
    // Nothing selected, or a mail no longer listed, leads back to the list.
    if (!mail) return showMailList();
    mailList->setVisible(false);
    widget(tag::readingView)->setVisible(true);
    widget<Label>(tag::title)->setText(mail->title());
    widget<Label>(tag::sender)->setText(mail->sender());
    widget<Label>(tag::text)->setText(mail->context());
    updateRewardShow(*mail);
}

void MailPanel::updateRewardShow(const MsgBeanMailInfo& mail) {
    const auto attachments = attachmentsOf(mail);
    showRewards(layout, tag::attachments, attachments);
    widget(tag::nothingAttached)->setVisible(attachments.empty());
    widget(tag::take)->setVisible(!attachments.empty());
    // Undoes the disabling in buttonHandler; without it the button would stay dead for the next
    // mail with attachments.
    widget(tag::take)->setEnabled(!attachments.empty());
}

void MailPanel::buttonHandler(Widget* sender) {
    // Only back and take are wired to this handler, so whatever passes this test is a take with an
    // id to send.
    if (sender->tag() == tag::back || !selectedId) return showMailList();
    Req13007AccessoryMail request;
    request.set_mailid(*selectedId);
    sendRequest(code::reqAccessoryMail, request);
    sender->setEnabled(false);
}

void MailPanel::updateMailInfo(const MsgBeanMailInfo& changed) {
    if (auto* stored = mailWithId(changed.id())) {
        log::info("==={}", changed.isread());
        // The whole stored message is about to be overwritten, so its title, sender and text are
        // carried over first; the other fields come from the change.
        MsgBeanMailInfo updated = changed;
        updated.set_title(stored->title());
        updated.set_sender(stored->sender());
        updated.set_context(stored->context());
        *stored = std::move(updated);
    }
    // Redraws the selected mail, which need not be the changed one.
    showMailInfo();
}

}  // namespace kestal
