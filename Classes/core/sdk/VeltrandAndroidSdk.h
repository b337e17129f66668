// The bridge to the publisher's SDK. The game stands still while the SDK's log-in or payment is up.
#pragma once

#include <map>

#include "core/sdk/BaseSdk.h"

namespace kestal {

class VeltrandAndroidSdk final : public BaseSdk {
public:
    static VeltrandAndroidSdk* getInstance();

    /// One object of text members, in the order of their keys.
    static std::string getJsonString(const std::map<std::string, std::string>& members);

    bool init() override;
    void initSDK() override;
    void showLoginView() override;
    void doLogout() override;
    void createRole(const RoleReport& role) override;
    void sendRoleInfo(const RoleReport& role) override;
    void roleUpLevel(const RoleReport& role) override;
    void pay(const Order& order) override;
    void showCenterView() override;
    void openURL(const std::string& url) override;
    void exitGame(bool withConfirmation) override;

    void initSDKCallBack(const std::string& text) override;
    void loginCallBack(const std::string& text) override;
    void payCallBack(const std::string& text) override;
    void doLogoutCallBack();

private:
    VeltrandAndroidSdk() { init(); }
};

}  // namespace kestal
