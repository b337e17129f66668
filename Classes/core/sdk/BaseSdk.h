// What the game asks of a platform's account and payment SDK. A bridge overrides what its platform has.
#pragma once

#include <string>

namespace kestal {

/// Who is playing where, as the platform is told it.
struct RoleReport {
    std::string userId{};
    std::string serverId{};
    std::string serverName{};
    std::string roleId{};
    std::string roleName{};
    std::string roleLevel{};
    std::string rolePartName{};
    std::string roleVIPid{};
};

/// What the player chose to buy.
struct Purchase {
    bool isProductPurchase = false;  ///< False for the platform's own payment page.
    std::string productId{};
    std::string price{};
    std::string billTitle{};
    std::string productDes{};
    std::string originalPrice{};
};

/// A purchase to which the game server has given an order id.
struct Order {
    std::string orderId{};
    std::string appId{};
    RoleReport buyer{};
    Purchase purchase{};
    std::string productCount = "1";
    std::string noteOne{};
    std::string noteTwo{};
};

class BaseSdk {
public:
    virtual bool init() { return true; }

    virtual void initSDK() {}
    virtual void showLoginView() {}
    virtual void doLogout() {}
    virtual void createRole(const RoleReport&) {}
    virtual void sendRoleInfo(const RoleReport&) {}
    virtual void roleUpLevel(const RoleReport&) {}
    virtual void pay(const Order&) {}
    virtual void showCenterView() {}
    virtual void showBindAccountView() {}
    virtual void showCustomerView(const std::string& /*serverId*/, const std::string& /*roleName*/) {}
    virtual void openURL(const std::string& /*url*/) {}
    virtual void exitGame(bool /*withConfirmation*/) {}

    // The Java side's answers.
    virtual void initSDKCallBack(const std::string& /*text*/) {}
    virtual void loginCallBack(const std::string& /*text*/) {}
    virtual void payCallBack(const std::string& /*text*/) {}

protected:
    /// Bridges last as long as the process.
    ~BaseSdk() = default;
};

}  // namespace kestal
