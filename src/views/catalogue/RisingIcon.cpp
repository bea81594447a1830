/*
 * Plays a short effect on a throwaway copy, so the original picture stays untouched. Play makes
 * the copy beside its source, and the copy's own Start runs the sequence that ends by destroying
 * it.
 */
#include "views/catalogue/RisingIcon.h"

#include "engine/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Tween.h"

namespace ll {

void RisingIcon::Play(const Image& picture) {
    const Object& source = picture.GetObject();
    if (!source.ActiveInHierarchy()) return;  // nobody would see it rise
    Object& copy = source.Parent()->AddChild(source.Name() + "Rising");
    copy.rect = source.rect;
    copy.AddComponent<Image>(picture.picture, picture.color);
    copy.AddComponent<RisingIcon>();
}

void RisingIcon::Start() { StartSequence(Rising()); }

Sequence RisingIcon::Rising() {
    Object& object = GetObject();
    const float start = object.rect.position.y;
    // At t = 0.25 the copy is 25 above its start and at alpha 0.75.
    co_await Tween(Seconds, Ease::OutCubic, [&object, start](float t) {
        object.rect.position.y = start - Rise * t;
        object.rect.alpha = 1.0F - t;
    });
    object.Destroy();
}

}  // namespace ll
