// The game's thread: one frame, then the SDK's work that is due, whether or not the game is paused.
package com.tolmerquask.brimorGame;

import java.util.Queue;
import java.util.concurrent.ConcurrentLinkedQueue;

final class MainLoop {
    // A game that is told to stop has ended within a second.
    private static final long SHUTDOWN_PATIENCE_MILLISECONDS = 900;

    private final Queue<Runnable> due = new ConcurrentLinkedQueue<>();
    private volatile boolean stopped;
    /** Guarded by this: once the library has shut down, nothing may call into it any more. */
    private boolean shutDown;

    /** Any thread may call it. */
    void post(Runnable task) {
        due.add(task);
    }

    void stop() {
        stopped = true;
    }

    void run() {
        Thread gameThread = Thread.currentThread();
        Runtime.getRuntime().addShutdownHook(new Thread(() -> stopAndAwait(gameThread)));
        while (!stopped && Engine.frame()) {
            for (Runnable task; (task = due.poll()) != null; ) task.run();
        }
        synchronized (this) {
            Engine.shutDown();
            shutDown = true;
        }
    }

    /** A signal must not take the library away from under a frame. */
    private void stopAndAwait(Thread gameThread) {
        stop();
        synchronized (this) {
            if (!shutDown) Engine.interrupt();
        }
        try {
            gameThread.join(SHUTDOWN_PATIENCE_MILLISECONDS);
        } catch (InterruptedException interrupted) {
            Thread.currentThread().interrupt();
        }
    }
}
