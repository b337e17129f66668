// Typing through an input method: what the field shows while the method is still composing, and where its caret is.
#include <SDL.h>
#include <SDL_image.h>

#include "gui/Layout.h"
#include "gui/TextField.h"
#include "render/Texture.h"
#include "storage/Files.h"
#include "support/Stage.h"

namespace kestal::test {
namespace {

/// Whole pixels of the window, from its top left; `right` and `top` are the last ones within.
struct Box {
    int left = 0, top = 0, right = -1, bottom = -1;
    int columns() const { return right - left + 1; }
    int rows() const { return bottom - top + 1; }
};

class Composing : public Stage {
protected:
    Composing() {
        files::setSearchPaths({dataFolder.path()});
        files::replace(dataFolder / "sample.ExportJson", R"({"type": "panel", "children": [
            {"type": "field", "tag": 1, "position": [500, 300], "size": [360, 40]}]})");
        Director::getInstance()->replaceScene(loadLayout("sample.ExportJson"));
        frame();
        field = find<TextField>(1);
        field->setColor({255, 255, 255});
    }

    /// The window as it stands, in bytes of red, green and blue.
    Surface picture() {
        const auto png = dataFolder / "shot.png";
        EXPECT_TRUE(offscreen().saveScreenshot(png));
        Surface read(IMG_Load(png.c_str()));
        EXPECT_TRUE(read);
        return Surface(SDL_ConvertSurfaceFormat(read.get(), SDL_PIXELFORMAT_RGB24, 0));
    }

    /// Around the pixels that differ, with the number of columns in which any does.
    static std::pair<Box, int> difference(const Surface& one, const Surface& other) {
        Box around{one->w, one->h, -1, -1};
        int columns = 0;
        for (int x = 0; x < one->w; ++x) {
            bool differs = false;
            for (int y = 0; y < one->h; ++y) {
                const auto offset = static_cast<std::ptrdiff_t>(y) * one->pitch + 3 * x;
                if (std::memcmp(static_cast<const char*>(one->pixels) + offset,
                                static_cast<const char*>(other->pixels) + offset, 3) == 0)
                    continue;
                differs = true;
                around = {std::min(around.left, x), std::min(around.top, y), std::max(around.right, x),
                          std::max(around.bottom, y)};
            }
            columns += differs;
        }
        return {around, columns};
    }

    /// Of the caret with that committed text and nothing composed.
    Rect caretAfter(const std::string& committed) {
        field->setText(committed);
        return field->caretInWorld();
    }

    /// Through the window's own loop, which starts taking text in its first frame. What comes in after a frame has
    /// waited for input is polled in the frame after next.
    void deliver(SDL_Event event) {
        NoLifecycle application;
        offscreen().runFrame(application);
        SDL_PushEvent(&event);
        for (int i = 0; i < 2; ++i) offscreen().runFrame(application);
    }

    TextField* field = nullptr;
};

TEST_F(Composing, TheCaretStandsWhereTheInputMethodPutsIt) {
    tap(field);
    const Rect beforeComposition = caretAfter("赵"), afterZhao = caretAfter("赵zhao"), atEnd = caretAfter("赵zhao yun");
    EXPECT_GT(afterZhao.left(), beforeComposition.left() + 20);
    for (const auto& [caret, expected] :
         {std::pair{0, beforeComposition}, {4, afterZhao}, {8, atEnd}, {99, atEnd}, {-1, atEnd}}) {
        field->setText("赵");
        field->setComposition("zhao yun", caret);
        EXPECT_EQ(field->caretInWorld().origin, expected.origin) << caret;
        EXPECT_EQ(field->text(), "赵") << "nothing composed is part of the text yet";
    }

    // As the window hands it on: the composition and the caret within it, in characters.
    field->setText("赵");
    deliver({.edit = {
                 .type = SDL_TEXTEDITING, .timestamp = 0, .windowID = 0, .text = "zhao yun", .start = 4, .length = 0}});
    EXPECT_EQ(field->caretInWorld().origin, afterZhao.origin);
    deliver({.text = {.type = SDL_TEXTINPUT, .timestamp = 0, .windowID = 0, .text = "赵云"}});
    EXPECT_EQ(field->text(), "赵赵云");
    EXPECT_EQ(field->caretInWorld().origin, caretAfter("赵赵云").origin);
}

TEST_F(Composing, TheCompositionIsUnderlinedAndTheCaretDrawnWithinIt) {
    // Before the caret first blinks off.
    press(field);
    release();
    const Rect start = caretAfter("赵"), end = caretAfter("赵zhao yun");
    field->setText("赵");
    field->setComposition("zhao yun", 4);
    const Rect caret = field->caretInWorld();
    const Surface composing = picture();
    TextField::endEditing();
    field->setComposition("zhao yun", 4);
    const Surface withoutCaret = picture();
    field->setText("赵zhao yun");
    const Surface committed = picture();

    const float height = winSize().height;
    const auto [caretDrawn, caretColumns] = difference(composing, withoutCaret);
    EXPECT_NEAR(caretDrawn.left, caret.left(), 1);
    EXPECT_NEAR(caretDrawn.right + 1, caret.right(), 1);
    EXPECT_NEAR(caretDrawn.top, height - caret.top(), 1);
    EXPECT_NEAR(caretDrawn.bottom + 1, height - caret.bottom(), 1);

    // One unbroken line under the composed characters alone, below the caret's foot.
    const auto [underline, underlined] = difference(withoutCaret, committed);
    EXPECT_NEAR(underline.left, start.left(), 1);
    EXPECT_NEAR(underline.right + 1, end.left(), 1);
    EXPECT_EQ(underlined, underline.columns());
    EXPECT_LE(underline.rows(), 3);
    EXPECT_GE(underline.top, caretDrawn.bottom);
    EXPECT_LE(underline.top, caretDrawn.bottom + 3);
}

}  // namespace
}  // namespace kestal::test
