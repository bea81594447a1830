#include "views/catalogue/WorkListFocus.h"

#include <algorithm>

#include "catalogue/ItemsController.h"
#include "catalogue/Work.h"
#include "engine/Object.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollView.h"
#include "shell/Theme.h"

namespace ll {

void WorkListFocus::OnEnable() {
    Listen(ItemsController::WorkChanged, [this] { Focus(); });
    StartSequence(FocusWhenLaidOut());
}

Sequence WorkListFocus::FocusWhenLaidOut() {
    // A page just shown has its places at the end of its first frame.
    co_await NextFrame();
    Focus();
}

void WorkListFocus::Focus() {
    if (list == nullptr || list->content == nullptr) return;
    const Work* work = ItemsController::CurrentWork();
    Object* card = work != nullptr ? list->content->Child(work->CommonKey()) : nullptr;
    // Sections left behind hide themselves, so the places are those of the list as it is now.
    Layout::RebuildNow(*list->content);
    list->StopGliding();
    list->SetOffset(card != nullptr ? std::max(0.0F, Layout::PlacedTop(*card) - Theme::Space::M) : 0.0F);
}

}  // namespace ll
