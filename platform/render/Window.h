// The back end that shows the director's scene and feeds it the wall clock, the mouse and the keyboard.
#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "render/BoxSkin.h"
#include "render/Canvas.h"

struct SDL_Window;
union SDL_Event;

namespace kestal {

class Lifecycle;
class MessageBox;

class Window {
public:
    /// Opens a window on the desktop and tells the director its size. Null, with the reason in `error`, on failure.
    static std::unique_ptr<Window> open(const std::string& title, Size pixels, std::string& error);
    /// A window that needs no display and is seen only through `saveScreenshot`; null when there is no OpenGL.
    static std::unique_ptr<Window> openOffscreen(Size pixels);
    ~Window();

    /// Handles the input, advances and draws one frame, and waits until the next is due. Returns false once the player
    /// has closed the window.
    bool runFrame(Lifecycle& application);

    /// Whether a frame is drawn without the pictures that are not ready yet, and then not shown, so that the last one
    /// stays; else they are decoded at once. Only the desktop's window is patient at first.
    void setPatient(bool patient) { canvas->setPatient(patient); }

    /// Draws the scene as it stands, and waits until the driver has done so.
    Canvas::Statistics drawNow();
    bool saveScreenshot(const std::filesystem::path& png);

    /// Has the window closed at the next event it handles, as its close button does, also while a box waits for the
    /// player. Any thread may call it, and a signal handler's thread too.
    static void requestClose();

    /// Shows a box over the window and waits for the player. Returns whether the first button was chosen.
    bool ask(const std::string& title, const std::string& message, const std::string& yes, const std::string& no = "");
    /// What the boxes of `ask` are dressed in.
    void setBoxSkin(BoxSkin skin) { boxSkin = std::move(skin); }

private:
    Window(SDL_Window* window, SDL_Renderer* renderer);
    static std::unique_ptr<Window> create(const std::string& title, Size pixels, std::string& error);
    void draw(const MessageBox* box = nullptr);
    /// The answer that the event gives, if any.
    std::optional<bool> offer(const SDL_Event& event, MessageBox& box);
    void handle(const SDL_Event& event, Lifecycle& application);
    void handleKey(const SDL_Event& event);
    void followTextFocus();
    /// From the coordinates of the desktop's window to points of the scene.
    Transform toScene() const;
    Vec2 fingerLocation(const SDL_Event& event) const;

    SDL_Window* window;
    SDL_Renderer* renderer;
    std::unique_ptr<Canvas> canvas;
    std::chrono::steady_clock::time_point lastFrame = std::chrono::steady_clock::now();
    bool minimised = false;
    bool closed = false;
    BoxSkin boxSkin;
};

}  // namespace kestal
