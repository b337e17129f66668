// The time that a frame gives to work done ahead of its need: building a scene that a fade still hides, rendering
// its characters and sending decoded pictures to the graphics driver all share it. On the game's thread only.
#pragma once

namespace kestal::workAhead {

constexpr double secondsPerFrame = 0.004;

/// The director calls it as each frame begins.
void startFrame();
void spend(double seconds);
double secondsSpent();
bool isOver();

/// What the game's thread has worked, which leaves out the time that other threads take from it.
double threadSeconds();

/// Spends the time that it lives, for work that the frame does ahead or for what it must do at once meanwhile. Within
/// another, it counts nothing of its own: the outermost counts the time once.
class Spending {
public:
    Spending();
    ~Spending();
    Spending(const Spending&) = delete;
    Spending& operator=(const Spending&) = delete;

private:
    double started = 0;
};

}  // namespace kestal::workAhead
