// The desktop program: its main loop, and the stand-in for the account and payment SDK that the game's bridges call.
package com.tolmerquask.brimorGame;

import java.util.Map;

public final class BrimorGame {
    private static final Options options = Options.fromSystemProperties();
    private static final MainLoop loop = new MainLoop();
    private static final Payment payment = new Payment(loop, options.edition());

    private BrimorGame() {}

    public static void main(String[] arguments) {
        System.loadLibrary("kestal");
        if (!Engine.launch(options.resources(), options.data(), options.server(), options.width(), options.height())) {
            System.exit(1);
        }
        loop.run();
    }

    // The SDK's answers, exported by the library. They are called between two frames, on the game's thread.

    static native void initSDKCallBackVT(String json);

    static native void loginCallBackVT(String json);

    static native void payCallBackVT(String json);

    static native void doLogoutCallBackVT();

    static native void loginCallBackQN(String json);

    static native void payCallBackQN(String receipt);

    // The account.

    public static void initSDK() {
        // An "isSdkClose" of "0" has the game say itself whether leaving needs a confirmation.
        loop.post(() -> initSDKCallBackVT(Json.write(Map.of(
                "platformId", "desktop", "isShowCenteBtn", "1", "isUpdateApk", "0", "isSdkClose", "0",
                "platformType", "0"))));
    }

    /** Without an id that it can keep, nobody is logged in: the player is told why, and may try again. */
    public static void showLoginView() {
        loop.post(() -> LocalAccount.idIn(options.data()).ifPresentOrElse(options.edition()::loggedIn, () -> {
            Engine.notice("登录", "本机账号无法保存到数据文件夹，磁盘可能已满。\n请腾出空间后再次登录。");
            Engine.resume();
        }));
    }

    /** The game is already on its way back to the log-in, and a local account has no session to end. */
    public static void doLogout() {}

    public static void showCenterView() {
        loop.post(() -> {
            if (Engine.confirm("用户中心", "当前使用的是本机账号。要注销并回到登录界面吗？")) doLogoutCallBackVT();
        });
    }

    public static void showBindOrvellAccount() {
        loop.post(() -> Engine.notice("绑定账号", "桌面版使用本机账号，没有可绑定的平台账号。"));
    }

    public static void openCustomerFeedback(String serverId, String roleName) {
        loop.post(() -> Engine.notice("联系客服", "桌面版没有客服。\n服务器：" + serverId + "\n角色：" + roleName));
    }

    // Reports for the platform's statistics, of which the desktop keeps none.

    public static void createRole(String json) {}

    public static void roleUpLevel(String json) {}

    public static void sendRoleInfo(String json) {}

    // Payment.

    public static void pay(String json) {
        payment.begin(Json.member(json, "paramBillNo"), Json.member(json, "paramProductId"),
                Json.member(json, "paramBillTitle"));
    }

    public static void gamePurchaseItem(String serverId, String productId, String billTitle, String orderId) {
        payment.begin(orderId, productId, billTitle);
    }

    public static void openPayment(String serverId, String orderId) {
        payment.begin(orderId, "", "");
    }

    // Leaving.

    public static void openUrl(String address) {
        // The browser opens at once. The notice, as every box, waits for the end of the frame, and still comes when
        // the game leaves in that frame, since what a frame posted is done before the loop looks whether to go on.
        if (!Browser.open(address)) loop.post(() -> Engine.notice("打开网址", "无法打开网址：\n" + address));
    }

    public static void exitGame() {
        loop.stop();
    }

    public static void exitGameNoAlert() {
        loop.stop();
    }

    public static void exitGameWithAlert() {
        loop.post(() -> {
            if (Engine.confirm("退出游戏", "确定要退出游戏吗？")) loop.stop();
        });
    }
}
