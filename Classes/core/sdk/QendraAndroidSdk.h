// The bridge to the regional edition's SDK. Its first use marks the game as that edition.
#pragma once

#include "core/sdk/BaseSdk.h"

namespace kestal {

class QendraAndroidSdk final : public BaseSdk {
public:
    static QendraAndroidSdk* getInstance();

    bool init() override;
    void showLoginView() override;
    void pay(const Order& order) override;
    void showBindAccountView() override;
    void showCustomerView(const std::string& serverId, const std::string& roleName) override;
    void openURL(const std::string& url) override;
    void exitGame(bool withConfirmation) override;

    void loginCallBack(const std::string& text) override;

    /// `text` is the store's receipt, which only the server reads; empty when there is none.
    void payCallBack(const std::string& text) override;

private:
    QendraAndroidSdk() { init(); }
    void purchaseItem(const std::string& serverId, const std::string& productId, const std::string& billTitle,
                      const std::string& orderId);
    void showOtherPayUI(const std::string& serverId, const std::string& orderId);
};

}  // namespace kestal
