/*
 * Fills a daily tile's texts and cover, and reads its state from its rect.
 */
#include "views/rewards/DailyItemForm.h"

#include "engine/Object.h"
#include "engine/ui/Label.h"
#include "foundation/F.h"
#include "rewards/DailyDayData.h"

namespace ll {

void DailyItemForm::RememberLayout() { startPosition_ = GetObject().rect.position; }

void DailyItemForm::Fill(const DailyDayData& day, int64_t money) {
    statText->SetText("+" + std::to_string(day.stat));
    moneyText->SetText("+" + F::GetString(money));
}

void DailyItemForm::SetCollected(bool collected) { fadeCover->SetActive(collected); }

// Any scale above 1 counts, so a tile still growing or shrinking is presented too.
bool DailyItemForm::IsPresented() const { return GetObject().rect.scale.y > 1.0F; }

}  // namespace ll
