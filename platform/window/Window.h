// The back end that shows the director's scene and feeds it the wall clock, the mouse and the keyboard.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "render/Canvas.h"
#include "window/BoxSkin.h"
#include "window/MessageBox.h"

struct SDL_Texture;
struct SDL_Window;
union SDL_Event;

namespace kestal {

class Lifecycle;

/// What the window's frames take their time from and wait by: the wall clock, unless a test sets one of its own.
class FrameClock {
public:
    using TimePoint = std::chrono::steady_clock::time_point;
    virtual ~FrameClock() = default;
    virtual TimePoint now() = 0;
    /// Returns at `until`, or sooner where `orEvent` and input arrives or a worker posts a result first.
    virtual void waitUntil(TimePoint until, bool orEvent) = 0;
};

class Window {
public:
    /// Opens a window on the desktop and tells the director its size. Null, with the reason in `error`, on failure.
    static std::unique_ptr<Window> open(const std::string& title, Size pixels, std::string& error);
    /// A window that needs no display and is seen only through `saveScreenshot`; null when there is no OpenGL.
    static std::unique_ptr<Window> openOffscreen(Size pixels);
    ~Window();

    /// Handles the input, advances one frame and shows what it changed, then waits until the next frame is due: at
    /// once while anything moves, else when a timer is due, input arrives or a worker posts a result. Returns false
    /// once the player has closed the window.
    bool runFrame(Lifecycle& application);
    /// Draws and shows every frame whole, changed or not, at the frame interval; the measure of what the above saves.
    void setDrawingEveryFrame(bool value) { drawingEveryFrame = value; }
    /// Of the frames that `runFrame` put on the screen.
    std::uint64_t framesShown() const { return shown; }
    /// What the last of them drew.
    Canvas::Statistics lastShown() const { return lastShownStatistics; }

    /// Whether a frame is drawn without the pictures that are not ready yet, and then not shown, so that the last one
    /// stays; else they are decoded at once. Only the desktop's window is patient at first.
    void setPatient(bool patient) { canvas->setPatient(patient); }

    /// Draws the scene as it stands, with any box over it, and waits until the driver has done so.
    Canvas::Statistics drawNow();
    /// Of the frame as the window would show it: whole, though the scene's time is held for a few frames to make it so.
    bool saveScreenshot(const std::filesystem::path& png);

    /// Has the window closed at the next event it handles, as its close button does, also while a box waits for the
    /// player. Any thread may call it, and a signal handler's thread too.
    static void requestClose();

    /// Shows a box over the scene and runs frames until the player answers, the scene going on under it unless the
    /// director is paused. Returns whether the first button was chosen. The box is drawn in the frames like everything
    /// else, so no frame shows it without its pictures and characters. Only between two frames: never from within one.
    bool ask(const std::string& title, const std::string& message, const std::string& yes, const std::string& no = "");
    /// Whether a box of `ask` is open.
    bool isAsking() const { return box.has_value(); }
    /// What the boxes of `ask` are dressed in.
    void setBoxSkin(BoxSkin skin) { boxSkin = std::move(skin); }

    /// Paces the frames by `clock` from now on; null goes back to the wall clock.
    void setClock(FrameClock* clock);

private:
    Window(SDL_Window* window, SDL_Renderer* renderer);
    static std::unique_ptr<Window> create(const std::string& title, Size pixels, std::string& error);
    void draw();
    /// Draws what changed onto the kept picture of the scene, and shows that picture when it changed or was spoiled.
    /// Returns whether it showed anything.
    bool showChanges();
    bool present();
    /// Waits for input, a timer or a worker, or at least until the next frame is due.
    void awaitNextFrame(FrameClock::TimePoint frameStarted);
    /// Of the frames' clock since the last advance, but no more than `longest`.
    float secondsSinceLastFrame(float longest);
    /// Gives the box the answer that the event holds, if any.
    void offer(const SDL_Event& event);
    void handle(const SDL_Event& event, Lifecycle& application);
    void handleKey(const SDL_Event& event);
    void followTextFocus();
    /// From the coordinates of the desktop's window to points of the scene.
    Transform toScene() const;
    Vec2 fingerLocation(const SDL_Event& event) const;

    struct PartCopier;

    SDL_Window* window;
    SDL_Renderer* renderer;
    std::unique_ptr<Canvas> canvas;
    std::unique_ptr<PartCopier> partCopier;
    FrameClock* clock;
    FrameClock::TimePoint lastFrame;
    /// Whether a frame is running, which no other frame may start inside.
    bool framing = false;
    /// Where the screen cannot be changed in part: the scene as last shown, which a frame changes only where it
    /// differs. Null until needed, or where the driver cannot draw on pictures.
    SDL_Texture* picture = nullptr;
    /// Whether the screen may no longer show what was last drawn.
    bool screenSpoiled = true;
    bool drawingEveryFrame = false;
    std::uint64_t shown = 0;
    Canvas::Statistics lastShownStatistics;
    bool minimised = false;
    bool closed = false;
    /// Where the input method was last told that the caret stands, in the window's coordinates.
    PixelArea candidatesBeside;
    BoxSkin boxSkin;
    struct OpenBox {
        MessageBox shown;
        std::optional<bool> answer;
    };
    std::optional<OpenBox> box;
    /// Of the last frame, for the frames that a box runs.
    Lifecycle* lifecycle = nullptr;
};

}  // namespace kestal
