#include "app/ScreenshotCommand.h"

#include <memory>

#include "app/HeadlessDriver.h"
#include "engine/Canvas.h"
#include "engine/Console.h"
#include "engine/Engine.h"
#include "engine/render/SceneDrawer.h"
#include "engine/ui/LayoutGroup.h"
#include "platform/sdl/SdlOffscreen.h"
#include "shell/Theme.h"

namespace ll {
namespace {

// Made on the first screenshot: a run that takes none needs no fonts.
struct OffscreenCanvas {
    SdlFonts fonts;
    SdlOffscreen target{static_cast<int>(Canvas::ReferenceWidth), static_cast<int>(Canvas::ReferenceHeight), fonts};
};

OffscreenCanvas& Offscreen() {
    static std::unique_ptr<OffscreenCanvas> canvas;
    if (!canvas) {
        canvas = std::make_unique<OffscreenCanvas>();  // a missing font fails the line, naming the file
        MeasureTextWith(canvas->target.Target());
    }
    return *canvas;
}

void TakeScreenshot(const std::vector<std::string>& args, std::ostream&) {
    Console::ExpectArgs(args, 1, "screenshot FILE.png");
    MeasureTextAsDrawn();
    OffscreenCanvas& canvas = Offscreen();
    DrawScene(canvas.target.Target(), Theme::Colors::Background);
    canvas.target.SavePng(args[0]);
}

}  // namespace

void MeasureTextAsDrawn() {
    Offscreen();
    // Text was measured with the estimate until now (or changed since the frame's end).
    for (Canvas* root : Engine::Get().CanvasesInDrawOrder()) Layout::RebuildNow(root->GetObject());
}

void AddScreenshotCommand() { HeadlessDriver::AddCommand("screenshot", TakeScreenshot); }

}  // namespace ll
