// How worker threads hand their results to the game's thread.
#pragma once

#include <functional>

namespace kestal::mainThread {

/// Queues `task` for the start of the next frame, whatever the time scale. Any thread may call it.
void post(std::function<void()> task);

/// Lets a game's thread that waits for input also wake for a task: `wake` is called after each post, on the posting
/// thread. Null stops it.
void setWake(void (*wake)());

/// Runs the tasks queued so far, in order. The director calls it once a frame.
void runPosted();

}  // namespace kestal::mainThread
