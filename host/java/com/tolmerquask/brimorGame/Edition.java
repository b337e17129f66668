// The two SDKs that the desktop can stand in for, and how each words its answers to the game.
package com.tolmerquask.brimorGame;

import java.util.Map;

enum Edition {
    /** The publisher's. */
    VT {
        @Override
        void loggedIn(String accountId) {
            BrimorGame.loginCallBackVT(Json.write(Map.of("appId", "VT", "data", accountId)));
        }

        @Override
        void paid(String orderId, String productId) {
            BrimorGame.payCallBackVT(Json.write(Map.of("state", "1", "message", "")));
        }

        @Override
        void notPaid(String reason) {
            BrimorGame.payCallBackVT(Json.write(Map.of("state", "0", "message", reason)));
        }
    },

    /**
     * The regional one. The game asks through the publisher's bridge, which pauses it, and the regional callbacks do
     * not resume it, so each answer does that first.
     */
    QN {
        @Override
        void loggedIn(String accountId) {
            Engine.resume();
            BrimorGame.loginCallBackQN(Json.write(Map.of("SID", accountId, "AccessToken", accountId)));
        }

        @Override
        void paid(String orderId, String productId) {
            Engine.resume();
            BrimorGame.payCallBackQN(Json.write(Map.of("orderId", orderId, "productId", productId)));
        }

        @Override
        void notPaid(String reason) {
            Engine.notice(Payment.TITLE, reason);
            Engine.resume();
            BrimorGame.payCallBackQN("");
        }
    };

    abstract void loggedIn(String accountId);

    abstract void paid(String orderId, String productId);

    abstract void notPaid(String reason);
}
