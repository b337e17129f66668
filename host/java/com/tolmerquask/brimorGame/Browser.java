// Opens web addresses in the player's browser. They come from a server, so nothing else is ever opened.
package com.tolmerquask.brimorGame;

import java.io.IOException;
import java.net.URI;
import java.net.URISyntaxException;

final class Browser {
    private Browser() {}

    /** False for anything but an http or https address, and on a desktop that has no opener. */
    static boolean open(String address) {
        try {
            URI uri = new URI(address);
            if (uri.getScheme() == null || !uri.getScheme().matches("(?i)https?") || uri.getHost() == null) return false;
            new ProcessBuilder("xdg-open", uri.toASCIIString()).inheritIO().start();
            return true;
        } catch (URISyntaxException | IOException error) {
            return false;
        }
    }
}
