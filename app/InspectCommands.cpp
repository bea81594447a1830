/*
 * Prints what the game currently shows or has played, so that a script can compare it. Each
 * command checks its words, finds its object or the audio device, and writes one line per result.
 * The visual commands read the components as they stand, except that measuring a text first lays
 * the canvases out again with the drawing fonts. The sound command works only with the silent
 * audio device.
 */
#include "app/InspectCommands.h"

#include <cmath>
#include <cstdio>
#include <algorithm>
#include <ostream>

#include "app/HeadlessDriver.h"
#include "app/ScreenshotCommand.h"
#include "engine/Console.h"
#include "engine/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/NullAudio.h"

namespace ll {
namespace {

std::string Rounded(float value) { return std::to_string(std::lround(value)); }

void PrintRect(const std::vector<std::string>& args, std::ostream& out) {
    if (args.empty() || args.size() > 2 || (args.size() == 2 && args[1] != "text")) {
        throw ConsoleError("usage: rect PATH [text]");
    }
    // Where a text sits depends on the fonts: measured as a screenshot draws it, not by the estimate.
    if (args.size() == 2) MeasureTextAsDrawn();
    Object& object = HeadlessDriver::FindShown(args[0]);
    // Taken only after the layout has been redone above, since that may move or resize the object.
    const Object::Placement placement = object.Place();
    Rect rect = placement.Area();
    if (args.size() == 2) {
        const Label* label = object.GetComponent<Label>();
        if (label == nullptr) throw ConsoleError(args[0] + " has no label");
        rect = label->TextRect(rect, placement.scale);
    }
    // Each number is rounded by itself: x 10.4 and width 20.4 print as 10 and 20, though the right
    // edge at 30.8 would round to 31.
    out << Rounded(rect.x) << ' ' << Rounded(rect.y) << ' ' << Rounded(rect.w) << ' ' << Rounded(rect.h) << '\n';
}

void PrintColor(const std::vector<std::string>& args, std::ostream& out) {
    Console::ExpectArgs(args, 1, "color PATH");
    Object& object = HeadlessDriver::FindByPath(args[0]);
    Color color;
    // A label takes precedence over an image on the same object. Where its text has several
    // colours, only that of the first run is reported.
    if (const Label* label = object.GetComponent<Label>()) {
        // A text coloured by its own tags is drawn in the tag's colour.
        const std::vector<TextRun> runs = label->Runs();
        color = runs.empty() ? label->color : runs.front().color;
    } else if (const Image* image = object.GetComponent<Image>()) {
        color = image->color;
    } else {
        throw ConsoleError(args[0] + " has no label or image");
    }
    // A hidden object is reported with alpha 0.00 instead of failing. Otherwise the colour's own
    // alpha is multiplied by the inherited one: 0.5 under 0.5 gives 0.25.
    const float alpha = object.ActiveInHierarchy() ? color.a * object.WorldAlpha() : 0.0F;
    // Clamped first so that a channel outside 0 to 1 still fits two hex digits: 1.2 becomes FF,
    // and 0.5 becomes 128, printed as 80.
    const auto byte = [](float channel) { return static_cast<unsigned>(std::lround(std::clamp(channel, 0.0F, 1.0F) * 255.0F)); };
    char text[32];
    std::snprintf(text, sizeof text, "#%02X%02X%02X %.2f", byte(color.r), byte(color.g), byte(color.b), alpha);
    out << text << '\n';
}

void PrintPicture(const std::vector<std::string>& args, std::ostream& out) {
    Console::ExpectArgs(args, 1, "picture PATH");
    const Image* image = HeadlessDriver::FindByPath(args[0]).GetComponent<Image>();
    if (image == nullptr) throw ConsoleError(args[0] + " has no image");
    out << (image->picture.empty() ? "(box)" : image->picture) << '\n';
}

void PrintSounds(const std::vector<std::string>& args, std::ostream& out) {
    Console::ExpectArgs(args, 0, "sounds");
    auto* audio = dynamic_cast<NullAudio*>(&AudioDevice::Current());
    if (audio == nullptr) throw ConsoleError("the sounds go to a real device here");
    for (const NullAudio::Played& played : audio->TakePlayed()) {
        char volume[16];
        // Rounded to hundredths, and %g drops trailing zeros: 0.333 prints as 0.33, and 1 as plain
        // 1.
        std::snprintf(volume, sizeof volume, "%g", std::round(played.volume * 100.0F) / 100.0F);
        out << played.clip << ' ' << volume << (played.loop ? " loop" : "") << '\n';
    }
}

}  // namespace

void AddInspectCommands() {
    HeadlessDriver::AddCommand("rect", PrintRect);
    HeadlessDriver::AddCommand("color", PrintColor);
    HeadlessDriver::AddCommand("picture", PrintPicture);
    HeadlessDriver::AddCommand("sounds", PrintSounds);
}

}  // namespace ll
