// What the library offers the desktop program besides the SDK's callbacks. For the game's thread only.
package com.tolmerquask.brimorGame;

final class Engine {
    private Engine() {}

    /** Opens the window and starts the game. An empty server keeps the built-in one. False without a window. */
    static native boolean launch(String resources, String data, String server, int width, int height);

    /** Handles input, advances and draws, at the pace of the display. False once the window has been closed. */
    static native boolean frame();

    static native void shutDown();

    /** Has the next frame, or a box that waits for the player, end the loop. Any thread may call it. */
    static native void interrupt();

    /** Lets a paused game go on. */
    static native void resume();

    static native String serverRoot();

    // The boxes run frames of their own while they wait, so they are shown between two frames, never from within one.

    /** Waits for the player's yes or no. */
    static native boolean confirm(String title, String question);

    /** Waits until the player has read it. */
    static native void notice(String title, String text);
}
