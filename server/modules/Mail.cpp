// Listing and reading mail, and taking its attachments.
#include "modules/Modules.h"

namespace kestal::server {
namespace {

// Lists a player's mails, marks them read and hands over what is attached to them. Handlers find a
// mail through mailWithId, which refuses an unknown id and returns a reference into the player's
// state, so that a change made through it is a change to the stored mail. An empty attachment list
// is the only sign that attachments were taken, and both the record sent to the client and
// isMailWaiting go by it.
saved::Mail& mailWithId(Player& player, int64_t id) {
    auto& mails = *player.state.mutable_mails();
    const auto mail = std::ranges::find(mails, id, &saved::Mail::id);
    require(mail != mails.end(), Prompt::badRequest);
    return *mail;
}

Rewards attachmentsOf(const saved::Mail& mail) {
    Rewards rewards;
    for (const auto& attached : mail.attachments()) {
        rewards.push_back({Reward::Kind{attached.kind()}, attached.id(), attached.count()});
    }
    return rewards;
}

MsgBeanMailInfo mailRecord(const saved::Mail& mail) {
    MsgBeanMailInfo record;
    record.set_id(mail.id());
    record.set_title(mail.title());
    record.set_sender(mail.sender());
    record.set_context(mail.text());
    record.set_isread(mail.is_read());
    record.set_isaccessory(!mail.attachments().empty());
    fillRewardSlots(record, "accessory", attachmentsOf(mail));
    return record;
}

Answer listNewestFirst(Player& player, const Req13003GetMailList&) {
    const auto& mails = player.state.mails();
    Res13004MailList answer;
    // Walks the stored list from its back, without reordering it.
    for (auto mail = mails.rbegin(); mail != mails.rend(); ++mail) *answer.add_mailinfos() = mailRecord(*mail);
    return answer;
}

Answer markRead(Player& player, const Req13005ReadMail& request) {
    mailWithId(player, request.mailid()).set_is_read(true);
    return {};
}

Answer takeAttachments(Player& player, const Req13007AccessoryMail& request) {
    auto& mail = mailWithId(player, request.mailid());
    // A mail that never had attachments gets the same prompt.
    require(!mail.attachments().empty(), Prompt::alreadyClaimed);
    // The rewards are read from the mail itself, so they must be given before the list is cleared.
    // Clearing it is what makes a second request fail.
    player.give(attachmentsOf(mail));
    mail.clear_attachments();
    mail.set_is_read(true);

    // Built after the clearing, so the record shows the mail as read and without attachments.
    Res13008AccessoryMail answer;
    *answer.mutable_mailinfo() = mailRecord(mail);
    reportMoney(player, answer);
    *answer.mutable_changeitems() = changedItems(player);
    *answer.mutable_changepets() = newGenerals(player);
    return answer;
}

}  // namespace

// A mail that was read still counts while something is attached to it, and an unread one counts
// even with nothing attached.
bool isMailWaiting(const Player& player) {
    return std::ranges::any_of(player.state.mails(),
                               [](const auto& mail) { return !mail.is_read() || !mail.attachments().empty(); });
}

void addMail(Routes& routes) {
    routes.add(listNewestFirst);
    routes.add(markRead);
    routes.add(takeAttachments);
}

}  // namespace kestal::server
