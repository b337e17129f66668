#include "window/Window.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <unistd.h>

#include <cassert>
#include <thread>

#include "base/Log.h"
#include "base/MainThread.h"
#include "gui/TextField.h"
#include "render/Texture.h"
#include "scene/Director.h"
#include "storage/Settings.h"
#include "window/MessageBox.h"

namespace kestal {
namespace {

constexpr int mouseFinger = -1;
/// After a stall the game loses time rather than leap ahead.
constexpr float longestFrame = 0.1f;
/// The longest that a window left alone sleeps, which also bounds how late the host hears of its own work.
constexpr double longestWait = 0.25;
/// A screen that will not change for that long is still.
constexpr double stillSeconds = 0.1;

Uint32 wakeEvent() {
    static const Uint32 type = SDL_RegisterEvents(1);
    return type;
}

/// For the threads that post work for the game's thread, which may be waiting for input.
void wakeGameThread() {
    SDL_Event event{};
    event.type = wakeEvent();
    SDL_PushEvent(&event);
}

class WallClock final : public FrameClock {
public:
    TimePoint now() override { return std::chrono::steady_clock::now(); }
    void waitUntil(TimePoint until, bool orEvent) override {
        if (!orEvent) return std::this_thread::sleep_until(until);
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(until - now()).count();
        if (left > 0) SDL_WaitEventTimeout(nullptr, static_cast<int>(left));
    }
};

WallClock wallClock;

FrameClock::TimePoint secondsAfter(FrameClock::TimePoint start, double seconds) {
    return start + std::chrono::duration_cast<FrameClock::TimePoint::duration>(std::chrono::duration<double>(seconds));
}

constexpr int displayLostStatus = 1;

/// Once the display has gone nothing can be drawn or closed any more, and leaving through exit() would tear down the
/// software renderer under its own threads. So the settings are saved and the process ends at once.
[[noreturn]] int leaveWithoutDisplay(Display*) {
    settings::flush();
    constexpr char farewell[] = "kestal: the display has gone; the game ends\n";
    [[maybe_unused]] const auto written = write(STDERR_FILENO, farewell, sizeof farewell - 1);
    _exit(displayLostStatus);
}

void endWithTheDisplay(SDL_Window* window) {
    SDL_SysWMinfo system;
    SDL_VERSION(&system.version);
    if (SDL_GetWindowWMInfo(window, &system) && system.subsystem == SDL_SYSWM_X11) {
        XSetIOErrorHandler(leaveWithoutDisplay);
    }
}

}  // namespace

/// How a change can be shown without drawing the whole window again: where the window keeps what was drawn on it, or
/// where the driver copies a part of the back buffer to the screen and leaves the rest of the screen as it was.
struct Window::PartCopier {
    using CurrentDisplay = void* (*)();
    using CurrentDrawable = unsigned long (*)();
    using Extensions = const char* (*)(void*, int);
    using CopyPart = void (*)(void*, unsigned long, int, int, int, int);

    explicit PartCopier(SDL_Renderer* renderer) {
        SDL_RendererInfo info{};
        if (SDL_GetRendererInfo(renderer, &info) != 0 || std::string_view(info.name) != "opengl") return;
        int doubleBuffered = 1;
        singleBuffered = SDL_GL_GetAttribute(SDL_GL_DOUBLEBUFFER, &doubleBuffered) == 0 && doubleBuffered == 0;
        if (singleBuffered || std::string_view(SDL_GetCurrentVideoDriver()) != "x11") return;
        display = reinterpret_cast<CurrentDisplay>(SDL_GL_GetProcAddress("glXGetCurrentDisplay"));
        drawable = reinterpret_cast<CurrentDrawable>(SDL_GL_GetProcAddress("glXGetCurrentDrawable"));
        const auto extensions = reinterpret_cast<Extensions>(SDL_GL_GetProcAddress("glXQueryExtensionsString"));
        void* shown = display ? display() : nullptr;
        const char* names = shown && extensions ? extensions(shown, 0) : nullptr;
        if (names && std::string_view(names).find("GLX_MESA_copy_sub_buffer") != std::string_view::npos)
            copyPart = reinterpret_cast<CopyPart>(SDL_GL_GetProcAddress("glXCopySubBufferMESA"));
    }

    bool ready() const { return singleBuffered || (copyPart && display() && drawable()); }
    /// `height` is the window's, whose y the driver counts from the bottom.
    void copy(const PixelArea& area, int height) const {
        copyPart(display(), drawable(), area.x, height - area.y - area.height, area.width, area.height);
    }

    bool singleBuffered = false;
    CurrentDisplay display = nullptr;
    CurrentDrawable drawable = nullptr;
    CopyPart copyPart = nullptr;
};

std::unique_ptr<Window> Window::open(const std::string& title, Size pixels, std::string& error) {
    // Left to itself the library falls back on a driver that shows nothing.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11,wayland", SDL_HINT_DEFAULT);
    auto opened = create(title, pixels, error);
    if (opened) {
        endWithTheDisplay(opened->window);
        Director::getInstance()->setFrameSize(pixels);
        opened->setPatient(true);
    }
    return opened;
}

std::unique_ptr<Window> Window::openOffscreen(Size pixels) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    std::string error;
    auto opened = create("", pixels, error);
    if (!opened) log::warning("cannot draw offscreen: {}", error);
    return opened;
}

std::unique_ptr<Window> Window::create(const std::string& title, Size pixels, std::string& error) {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_Window* window = nullptr;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
        window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, pixels.width,
                                  pixels.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    }
    if (SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr) {
        return std::unique_ptr<Window>(new Window(window, renderer));
    }
    error = SDL_GetError();
    if (window) SDL_DestroyWindow(window);
    return nullptr;
}

Window::Window(SDL_Window* desktopWindow, SDL_Renderer* windowRenderer)
    : window(desktopWindow),
      renderer(windowRenderer),
      canvas(std::make_unique<Canvas>(renderer)),
      partCopier(std::make_unique<PartCopier>(renderer)),
      clock(&wallClock),
      lastFrame(clock->now()) {
    SDL_RenderSetVSync(renderer, 1);
    SDL_StopTextInput();
    if (wakeEvent() != static_cast<Uint32>(-1)) mainThread::setWake(wakeGameThread);
}

Window::~Window() {
    mainThread::setWake(nullptr);
    canvas.reset();
    if (picture) SDL_DestroyTexture(picture);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    // Closes the display and stops the renderer's threads while the process can still wait for them.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::setClock(FrameClock* frameClock) {
    clock = frameClock ? frameClock : &wallClock;
    lastFrame = clock->now();
}

bool Window::runFrame(Lifecycle& application) {
    // A frame started within another would run the scene under a handler that is still on the stack.
    assert(!framing && "a frame started inside another");
    framing = true;
    lifecycle = &application;
    auto* director = Director::getInstance();
    for (SDL_Event event; SDL_PollEvent(&event);) handle(event, application);

    const auto started = clock->now();
    const float seconds = secondsSinceLastFrame(longestFrame);
    // The scene goes on under a box. What has to stand meanwhile, as a payment does, has paused the director.
    director->advance(seconds);
    followTextFocus();
    // A still screen leaves its time to the pictures that are kept ready for the scenes to come, unless it waits for
    // pictures of its own or something is about to change.
    if (director->isAnimating() && !showChanges() && !canvas->statistics().incomplete &&
        director->secondsUntilDue().value_or(stillSeconds) >= stillSeconds) {
        canvas->makeKeptPictures();
    }
    awaitNextFrame(started);
    framing = false;
    return !closed;
}

bool Window::showChanges() {
    if (drawingEveryFrame) {
        draw();
        return present();
    }
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer, &width, &height);
    const PixelArea whole{0, 0, width, height};
    if (screenSpoiled) canvas->forgetKept();

    if (partCopier->ready()) {
        // A back buffer need only be right where it is copied. A large change is shown whole, in step with the
        // display, and then drawn all over.
        canvas->begin(winSize(), true);
        Director::getInstance()->draw(*canvas);
        if (box) box->shown.draw(*canvas);
        PixelArea area = canvas->changedArea();
        const bool showWhole = partCopier->singleBuffered || area.pixels() * 2 > whole.pixels();
        if (showWhole && !partCopier->singleBuffered) area = whole;
        canvas->finishKept(area);
        if (area.empty()) return false;
        if (showWhole) return present();
        SDL_RenderFlush(renderer);
        partCopier->copy(area, height);
        ++shown;
        lastShownStatistics = canvas->statistics();
        return true;
    }

    // Elsewhere the scene is kept in a picture of its own, which is changed in part and shown whole.
    int pictureWidth = 0, pictureHeight = 0;
    if (picture) SDL_QueryTexture(picture, nullptr, nullptr, &pictureWidth, &pictureHeight);
    if (!picture || pictureWidth != width || pictureHeight != height) {
        if (picture) SDL_DestroyTexture(std::exchange(picture, nullptr));
        if (SDL_RenderTargetSupported(renderer))
            picture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
        if (!picture) {
            draw();
            return present();
        }
        SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(picture, SDL_ScaleModeNearest);
        canvas->forgetKept();
    }
    SDL_SetRenderTarget(renderer, picture);
    canvas->begin(winSize(), true);
    Director::getInstance()->draw(*canvas);
    if (box) box->shown.draw(*canvas);
    const PixelArea area = canvas->changedArea();
    canvas->finishKept(area);
    SDL_SetRenderTarget(renderer, nullptr);
    if (area.empty() && !screenSpoiled) return false;
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_RenderCopy(renderer, picture, nullptr, nullptr);
    return present();
}

bool Window::present() {
    if (canvas->statistics().incomplete) return false;
    SDL_RenderPresent(renderer);
    screenSpoiled = false;
    ++shown;
    lastShownStatistics = canvas->statistics();
    return true;
}

void Window::awaitNextFrame(FrameClock::TimePoint frameStarted) {
    auto* director = Director::getInstance();
    const double interval = director->frameInterval();
    // Pictures that are still on their way need frames, however still the scene.
    const bool everyFrame = (drawingEveryFrame || canvas->statistics().incomplete) && director->isAnimating();
    const double idle = everyFrame ? 0 : std::min(longestWait, director->secondsUntilDue().value_or(longestWait));
    if (idle <= interval) {
        // Waking a little early leaves the pace to the display where that keeps it.
        clock->waitUntil(secondsAfter(frameStarted, interval * 0.97), false);
        return;
    }
    clock->waitUntil(secondsAfter(frameStarted, idle), true);
    // What ended the wait, and whatever the host does before the next frame, finds the clock caught up with it.
    const float waited = secondsSinceLastFrame(static_cast<float>(idle) + longestFrame);
    director->advance(waited);
}

float Window::secondsSinceLastFrame(float longest) {
    const auto now = clock->now();
    return std::min(longest, std::chrono::duration<float>(now - std::exchange(lastFrame, now)).count());
}

void Window::draw() {
    // Over whatever the kept frame left, in a window that keeps what is drawn on it.
    screenSpoiled = true;
    canvas->begin(winSize());
    Director::getInstance()->draw(*canvas);
    if (box) box->shown.draw(*canvas);
    canvas->finish();
}

Canvas::Statistics Window::drawNow() {
    draw();
    const SDL_Rect onePixel{0, 0, 1, 1};
    Uint32 pixel = 0;
    SDL_RenderReadPixels(renderer, &onePixel, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
    return canvas->statistics();
}

bool Window::saveScreenshot(const std::filesystem::path& png) {
    // As the window shows no frame that lacks a picture or a character, neither does a screenshot.
    constexpr int mostFrames = 60;
    draw();
    for (int frame = 0; frame < mostFrames && canvas->statistics().incomplete; ++frame) {
        Director::getInstance()->advance(0);
        draw();
    }
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer, &width, &height);
    const Surface shot(SDL_CreateRGBSurfaceWithFormat(0, width, height, 24, SDL_PIXELFORMAT_RGB24));
    return shot && SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGB24, shot->pixels, shot->pitch) == 0 &&
           IMG_SavePNG(shot.get(), png.c_str()) == 0;
}

void Window::requestClose() {
    SDL_Event quit{.type = SDL_QUIT};
    SDL_PushEvent(&quit);
}

bool Window::ask(const std::string& title, const std::string& message, const std::string& yes, const std::string& no) {
    Director::getInstance()->touches().cancelAll();
    // A box asked for while another waits goes over it, and is answered first.
    auto under = std::exchange(box, OpenBox{MessageBox(winSize(), title, message, yes, no, boxSkin), {}});
    static NoLifecycle noApplication;
    Lifecycle& application = lifecycle ? *lifecycle : noApplication;
    while (!box->answer && runFrame(application)) {
    }
    const bool answer = box->answer.value_or(false);
    box = std::move(under);
    return answer;
}

void Window::offer(const SDL_Event& event) {
    const auto at = [&](float x, float y) { return toScene().apply(Vec2{x, y}); };
    const SDL_Keycode key = event.type == SDL_KEYDOWN && !event.key.repeat ? event.key.keysym.sym : SDLK_UNKNOWN;
    MessageBox& shown = box->shown;
    std::optional<bool>& answer = box->answer;
    if (answer) return;
    if (key == SDLK_RETURN || key == SDLK_KP_ENTER) answer = true;
    if (key == SDLK_ESCAPE) answer = false;
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN: shown.press(at(event.button.x, event.button.y)); break;
        case SDL_MOUSEBUTTONUP: answer = shown.release(at(event.button.x, event.button.y)); break;
        case SDL_FINGERDOWN: shown.press(fingerLocation(event)); break;
        case SDL_FINGERUP: answer = shown.release(fingerLocation(event)); break;
        default: break;
    }
}

Vec2 Window::fingerLocation(const SDL_Event& event) const {
    int width = 0, height = 0;
    SDL_GetWindowSize(window, &width, &height);
    return toScene().apply(Vec2{event.tfinger.x * width, event.tfinger.y * height});
}

Transform Window::toScene() const {
    int width = 1, pixelWidth = 1;
    SDL_GetWindowSize(window, &width, nullptr);
    SDL_GetRendererOutputSize(renderer, &pixelWidth, nullptr);
    const float density = static_cast<float>(pixelWidth) / width;
    return canvas->toPixels().inverse() * Transform{{density, 0}, {0, density}, {}};
}

void Window::handle(const SDL_Event& event, Lifecycle& application) {
    auto* director = Director::getInstance();
    // A box takes all of the player's input while it waits.
    const bool input = event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP ||
                       event.type == SDL_MOUSEMOTION || event.type == SDL_MOUSEWHEEL || event.type == SDL_FINGERDOWN ||
                       event.type == SDL_FINGERMOTION || event.type == SDL_FINGERUP || event.type == SDL_KEYDOWN ||
                       event.type == SDL_TEXTINPUT || event.type == SDL_TEXTEDITING;
    if (box && input) return offer(event);
    const auto at = [&](float x, float y) { return toScene().apply(Vec2{x, y}); };
    const auto finger = [&] { return static_cast<int>(event.tfinger.fingerId & 0xffff); };
    switch (event.type) {
        case SDL_QUIT: closed = true; break;
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET: screenSpoiled = true; break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_EXPOSED) screenSpoiled = true;
            if (const bool now = SDL_GetWindowFlags(window) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN);
                now != std::exchange(minimised, now)) {
                minimised ? application.didEnterBackground() : application.willEnterForeground();
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            TextField::endEditing();
            director->touchBegan(mouseFinger, at(event.button.x, event.button.y));
            break;
        case SDL_MOUSEMOTION: director->touchMoved(mouseFinger, at(event.motion.x, event.motion.y)); break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT)
                director->touchEnded(mouseFinger, at(event.button.x, event.button.y));
            break;
        case SDL_MOUSEWHEEL:
            director->wheelTurned(at(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY);
            break;
        case SDL_FINGERDOWN: director->touchBegan(finger(), fingerLocation(event)); break;
        case SDL_FINGERMOTION: director->touchMoved(finger(), fingerLocation(event)); break;
        case SDL_FINGERUP: director->touchEnded(finger(), fingerLocation(event)); break;
        case SDL_KEYDOWN:
        case SDL_TEXTINPUT:
        case SDL_TEXTEDITING: handleKey(event); break;
        default: break;
    }
}

void Window::handleKey(const SDL_Event& event) {
    const SDL_Keycode key = event.type == SDL_KEYDOWN ? event.key.keysym.sym : SDLK_UNKNOWN;
    TextField* field = TextField::beingEdited();
    if (!field) {
        if (key == SDLK_ESCAPE && !event.key.repeat) Director::getInstance()->backKeyPressed();
    } else if (event.type == SDL_TEXTINPUT) {
        field->insert(event.text.text);
    } else if (event.type == SDL_TEXTEDITING) {
        field->setComposition(event.edit.text, event.edit.start);
    } else if (key == SDLK_BACKSPACE) {
        field->eraseLast();
    } else if (key == SDLK_v && (event.key.keysym.mod & KMOD_CTRL)) {
        const std::unique_ptr<char, decltype(&SDL_free)> pasted(SDL_GetClipboardText(), SDL_free);
        field->insert(pasted.get());
    } else if (key == SDLK_ESCAPE || key == SDLK_RETURN || key == SDLK_KP_ENTER) {
        TextField::endEditing();
    }
}

void Window::followTextFocus() {
    const TextField* field = TextField::beingEdited();
    if (!field) {
        if (SDL_IsTextInputActive()) SDL_StopTextInput();
        return;
    }
    if (!SDL_IsTextInputActive()) {
        SDL_StartTextInput();
        candidatesBeside = {};
    }
    // The input method's candidates stand below the caret and follow it as the player types.
    const Rect caret = toScene().inverse().apply(field->caretInWorld());
    const PixelArea place{static_cast<int>(caret.left()), static_cast<int>(caret.bottom()),
                          std::max(1, static_cast<int>(caret.size.width)), static_cast<int>(caret.size.height)};
    if (place == candidatesBeside) return;
    candidatesBeside = place;
    const SDL_Rect area{place.x, place.y, place.width, place.height};
    SDL_SetTextInputRect(&area);
}

}  // namespace kestal
