// A payment that moves no money: it only tells the local server that an order counts as paid.
// Every payment is answered, whatever goes wrong, because the game is paused until then.
package com.tolmerquask.brimorGame;

import java.io.IOException;
import java.io.OutputStream;
import java.net.HttpURLConnection;
import java.net.MalformedURLException;
import java.net.Proxy;
import java.net.URL;
import java.net.URLEncoder;
import java.nio.charset.StandardCharsets;

final class Payment {
    static final String TITLE = "模拟支付";

    private static final String PAID_PATH = "/KesPay/paid";
    private static final String THIS_MACHINE = "localhost|127(\\.\\d{1,3}){3}|\\[::1]";
    private static final int TIMEOUT_MILLISECONDS = 5000;

    private final MainLoop loop;
    private final Edition edition;

    Payment(MainLoop loop, Edition edition) {
        this.loop = loop;
        this.edition = edition;
    }

    /** Without a product the game is asking for the platform's own payment page. */
    void begin(String orderId, String productId, String productName) {
        loop.post(() -> {
            URL address = localPaymentAddress(Engine.serverRoot());
            if (address == null) {
                edition.notPaid("桌面版只能在本机服务器上模拟支付");
            } else if (productId.isEmpty()) {
                edition.notPaid("桌面版没有其他支付方式，请直接选择商品");
            } else if (!Engine.confirm(TITLE, "这是模拟支付，不会扣除任何费用。\n要获得「" + productName + "」吗？")) {
                edition.notPaid("支付已取消");
            } else {
                Thread sender = new Thread(() -> loop.post(report(address, orderId, productId)));
                sender.setDaemon(true);
                sender.start();
            }
        });
    }

    /** Null for a server elsewhere. */
    private static URL localPaymentAddress(String serverRoot) {
        try {
            URL address = new URL(serverRoot + PAID_PATH);
            return address.getProtocol().startsWith("http") && address.getHost().matches(THIS_MACHINE) ? address : null;
        } catch (MalformedURLException malformed) {
            return null;
        }
    }

    /** Waits for the server and yields the answer that the game is to get. */
    private Runnable report(URL address, String orderId, String productId) {
        try {
            int status = postForm(address, "order=" + encode(orderId) + "&product=" + encode(productId));
            if (status == HttpURLConnection.HTTP_OK) return () -> edition.paid(orderId, productId);
            return () -> edition.notPaid("服务器没有接受这笔订单");
        } catch (IOException | IllegalArgumentException error) {
            return () -> edition.notPaid("无法连接服务器，支付没有完成");
        }
    }

    private static int postForm(URL address, String form) throws IOException {
        HttpURLConnection connection = (HttpURLConnection) address.openConnection(Proxy.NO_PROXY);
        try {
            connection.setConnectTimeout(TIMEOUT_MILLISECONDS);
            connection.setReadTimeout(TIMEOUT_MILLISECONDS);
            connection.setInstanceFollowRedirects(false);
            connection.setRequestProperty("Connection", "close");
            connection.setDoOutput(true);
            try (OutputStream body = connection.getOutputStream()) {
                body.write(form.getBytes(StandardCharsets.US_ASCII));
            }
            return connection.getResponseCode();
        } finally {
            connection.disconnect();
        }
    }

    private static String encode(String value) {
        return URLEncoder.encode(value, StandardCharsets.UTF_8);
    }
}
