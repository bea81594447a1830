/*
 * Builds a character figure from the measurements in the art manifest: a holder of the asked
 * height with one image child per layer. No picture is assigned here; the returned pointers give
 * access to the layers.
 */
#include "shell/CharacterFigure.h"

#include "engine/Object.h"
#include "engine/ui/Image.h"
#include "foundation/ArtManifest.h"

namespace ll {

CharacterPreview MakeCharacterFigure(Object& parent, const std::string& name, float height) {
    const DataRecord figure = ArtManifest::Get().Object("figure");
    const DataRecord headBox = figure.Object("head");
    const float width = figure.Float("width");
    // One factor serves both axes, which keeps the proportions: a figure of 200 by 400 asked for
    // at height 100 gets scale 0.25 and a holder of 50 by 100.
    const float scale = height / figure.Float("height");
    Object& holder = parent.AddChild(name);
    holder.rect.size = {width * scale, height};
    const auto layer = [&holder](const char* layerName) {
        Object& object = holder.AddChild(layerName);
        object.rect.Stretch();
        return &object.AddComponent<Image>();
    };
    CharacterPreview preview;
    // The manifest's order is the drawing order.
    for (const std::string& part : figure.Strings("drawOrder")) {
        // A name outside these four adds no layer, and a layer the manifest leaves out stays null
        // in the result.
        if (part == "body")
            preview.body = layer("Body");
        else if (part == "clothes")
            preview.clothes = layer("Clothes");
        else if (part == "hand")
            preview.hand = layer("Hand");
        else if (part == "head")
            preview.head = layer("Head");
    }
    // The other layers fill the holder, but the head has a box of its own in manifest units,
    // scaled alike to stay in line with the body.
    if (preview.head != nullptr) {
        preview.head->GetObject().rect.Pin({0, 0}, {headBox.Float("x") * scale, headBox.Float("y") * scale},
                                           {headBox.Float("width") * scale, headBox.Float("height") * scale});
    }
    return preview;
}

}  // namespace ll
