// The native half of the Java class Engine: the window, the game in it, and the boxes that the SDK shows over it.
#include <fmt/core.h>

#include "audio/Audio.h"
#include "core/app/Application.h"
#include "core/app/BuildSettings.h"
#include "java/Jni.h"
#include "net/Http.h"
#include "scene/Director.h"
#include "storage/Files.h"
#include "storage/Settings.h"
#include "window/Window.h"

using namespace kestal;
using java::toText;

namespace {

constexpr auto windowTitle = "Kestal";
constexpr auto yes = "确定";
constexpr auto no = "取消";

/// The game's pop-ups: lacquer around paper, the title on a ribbon, a red button to go on and a dark one to go back.
BoxSkin gameSkin() {
    return {.frame = {"skin/plate_frame.png", 44},
            .ribbon = {"skin/title.png", 36},
            .yes = {"skin/button_red.png", 16},
            .no = {"skin/button_dark.png", 16}};
}

// Null until launch opens it, and null again after shutDown. frame, confirm and notice go through
// it, so they belong between those two calls.
std::unique_ptr<Window> window;
Application application;

}  // namespace

extern "C" {

// The virtual machine calls this when it loads the library; the number returned tells it which JNI
// version the code needs.
JNIEXPORT jint JNI_OnLoad(JavaVM* machine, void*) {
    java::attach(machine);
    return JNI_VERSION_1_8;
}

JNIEXPORT jboolean Java_com_tolmerquask_brimorGame_Engine_launch(JNIEnv* env, jclass, jstring resources, jstring data,
                                                                 jstring server, jint width, jint height) {
    std::string error;
    window = Window::open(windowTitle, Size(width, height), error);
    // Leaving here means that no folders are set and no audio is opened; Java is told only false.
    if (!window) {
        fmt::print(stderr, "kestal: cannot open a window: {}\n", error);
        return false;
    }
    // The folders must be known before the application starts, since sounds, for one, are looked
    // up by name through files::find.
    files::setUp(toText(env, resources), toText(env, data));
    window->setBoxSkin(gameSkin());
    // An empty server text keeps the root that the build settings already hold.
    if (const auto root = toText(env, server); !root.empty()) buildSettings().serverRoot = root;
    // The result can be ignored: without a device the mixer still keeps its state, and the game
    // runs silent.
    audio::open();
    return application.didFinishLaunching();
}

JNIEXPORT jboolean Java_com_tolmerquask_brimorGame_Engine_frame(JNIEnv*, jclass) {
    return window->runFrame(application);
}

JNIEXPORT void Java_com_tolmerquask_brimorGame_Engine_shutDown(JNIEnv*, jclass) {
    // The game ends first, while audio and window are still there, and the settings are flushed
    // after it. The window goes last.
    Director::getInstance()->end();
    http::shutDown();
    settings::flush();
    audio::close();
    window.reset();
}

JNIEXPORT void Java_com_tolmerquask_brimorGame_Engine_interrupt(JNIEnv*, jclass) { Window::requestClose(); }

JNIEXPORT void Java_com_tolmerquask_brimorGame_Engine_resume(JNIEnv*, jclass) { Director::getInstance()->resume(); }

JNIEXPORT jstring Java_com_tolmerquask_brimorGame_Engine_serverRoot(JNIEnv* env, jclass) {
    return java::toJava(env, buildSettings().serverRoot);
}

JNIEXPORT jboolean Java_com_tolmerquask_brimorGame_Engine_confirm(JNIEnv* env, jclass, jstring title,
                                                                  jstring question) {
    return window->ask(toText(env, title), toText(env, question), yes, no);
}

JNIEXPORT void Java_com_tolmerquask_brimorGame_Engine_notice(JNIEnv* env, jclass, jstring title, jstring text) {
    // One label and no use of the answer: a notice leaves nothing to decide.
    window->ask(toText(env, title), toText(env, text), yes);
}

}  // extern "C"
