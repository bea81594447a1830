/*
 * Fills one day's tile and switches its looks. DailyPanel moves and scales the tile, while this
 * class keeps the place to return to and reads the presented state from the scale.
 */
#include "views/rewards/DailyItemForm.h"

#include "engine/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/F.h"
#include "rewards/DailyDayData.h"
#include "shell/Theme.h"

namespace ll {

void DailyItemForm::RememberLayout() { startPosition_ = GetObject().rect.position; }

void DailyItemForm::Fill(const DailyDayData& day, int64_t money) {
    statText->SetText("+" + std::to_string(day.stat));
    moneyText->SetText("+" + F::GetString(money));
}

void DailyItemForm::SetCollected(bool collected) { fadeCover->SetActive(collected); }

void DailyItemForm::SetNext(bool next) {
    nextMark->SetActive(next);
    frame->outlineColor = next ? Theme::Colors::Primary : Theme::Colors::Outline;
    frame->outlineWidth = next ? 6.0F : 3.0F;
}

bool DailyItemForm::IsPresented() const { return GetObject().rect.scale.y > 1.0F; }

}  // namespace ll
