// The first screen, and the one that every re-login returns to: the player downloads the resource packages that the
// login server offers, then presses the log-in button.
#pragma once

#include "core/net/HttpConnect.h"
#include "core/ui/BaseUIScene.h"
#include "net/Updater.h"

namespace kestal {

class UpdateScene : public BaseUIScene {
public:
    static constexpr auto builtinVersion = "1.1.0";

    static Node* scene() { return sceneOf(make<UpdateScene>()); }
    bool init();

    /// The platform has logged the player in: on to the server list after `delay` seconds.
    void loginComplete(float delay);

    /// The stored version when its first two parts are not below the built-in ones, else the built-in version.
    static std::string versionToReport(const std::string& saved);

private:
    /// What the lower part of the screen shows.
    enum class View { nothing, offer, progress, newApplication, login };

    void onEnter() override;
    void onExit() override;
    void show(View view);
    void buttonHandler(Widget* sender);
    void requestHandler(const Answer& answer);

    void checkVersion();
    void offerPackages();
    void reset();
    void update();
    void onProgress(int percent);
    void onSuccess();
    void onError(PackageUpdater::Error error);
    void nextPackage();
    void enterGameData();
    void gotoStartGame();

    std::optional<PackageUpdater> updater;
    std::string currentVersion;
    Res15008CheckUpdateInfo checkInfo;
    float totalSize = 0;  ///< in MB, like `doneSize`
    float doneSize = 0;
    int packageIndex = 0;
    std::string appUrl;
    bool updated = false;
};

}  // namespace kestal
