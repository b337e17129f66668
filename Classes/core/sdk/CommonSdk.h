// The game's one door to the platform: log-in, role reports, payment, the user centre, web addresses and leaving.
#pragma once

#include <string>

#include "base/Ref.h"
#include "core/sdk/BaseSdk.h"

namespace kestal {

class HttpRequestCallBack;
struct Answer;

class CommonSdk {
public:
    static CommonSdk* getInstance();

    /// Puts the build settings into the game state. Runs at creation and on every visit to the update screen.
    void initData();

    void initSDK() { sdk->initSDK(); }
    void initSDKCallBack(const std::string& platformId, const std::string& isShowCenteBtn,
                         const std::string& isUpdateApk, const std::string& isSdkClose,
                         const std::string& platformType);

    /// Ends in `UpdateScene::loginComplete`: after the platform's view, or at once in device-login mode.
    void loginPlatform();
    void showLoginView() { sdk->showLoginView(); }
    void loginCallBack(const std::string& appId, const std::string& userId, const std::string& sessionId);
    void doLogout() { sdk->doLogout(); }

    void createRole();
    void sendRoleInfo();
    void roleUpLevel();

    /// Keeps the product and asks the game server for an order id, with which the platform's payment opens.
    void chongzhi(bool isProductPurchase, const std::string& productId, const std::string& productName,
                  const std::string& price, const std::string& billTitle, const std::string& productDes,
                  const std::string& originalPrice);

    void showCenterView() { sdk->showCenterView(); }
    void showBindAccountView() { sdk->showBindAccountView(); }
    void showCustomerView();
    void openURL(const std::string& url) { sdk->openURL(url); }
    void exitGame(bool withConfirmation) { sdk->exitGame(withConfirmation); }

    bool offersUserCentre() const { return isShowCenteBtn != "0"; }
    bool offersLogout() const { return platformType != "1"; }
    bool hasOwnExitDialog() const { return isSdkClose != "0"; }

    // The platform's settings; empty until it has answered `initSDK`.
    std::string platformId;
    std::string isShowCenteBtn;
    std::string isUpdateApk;
    std::string isSdkClose;
    std::string platformType;

    /// The platform's tag in the last log-in answer; empty after a device log-in.
    std::string appId;

private:
    CommonSdk();
    void requestOrderId();
    void requestHandler(const Answer& answer);
    void pay(const std::string& orderId);

    BaseSdk* sdk = nullptr;
    Purchase purchase;
    Handle<HttpRequestCallBack> orderListener;
};

}  // namespace kestal
