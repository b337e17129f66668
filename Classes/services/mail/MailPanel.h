// Mail: the player goes through his letters, reads one, and takes what is attached to it.
#pragma once

#include "core/net/HttpConnect.h"
#include "core/ui/PopUpPanel.h"

namespace kestal {

class MailPanel : public PopUpPanel {
public:
    static MailPanel* create() { return make<MailPanel>(); }
    bool init();

    /// The hub, which gets the answer when attachments are taken, passes on what has become of the mail.
    void updateMailInfo(const MsgBeanMailInfo& changed);

private:
    void onEnter() override;
    void requestMailList();
    void requestHandler(const Answer& answer);
    MsgBeanMailInfo* mailWithId(std::int64_t id);

    void showMailList();
    void lookMailHandler(std::int64_t id);
    void showMailInfo();
    void updateRewardShow(const MsgBeanMailInfo& mail);
    void buttonHandler(Widget* sender);

    Handle<Widget> rowTemplate;
    ListView* mailList = nullptr;
    std::optional<std::int64_t> selectedId;
    Res13004MailList mails;
};

}  // namespace kestal
