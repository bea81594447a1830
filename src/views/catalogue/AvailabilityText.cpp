/*
 * Turns the reason held in an Availability into one sentence in the current language. A switch on
 * the reason picks the text key, and the answer's amount or the name of its record fills the gap
 * in that text. Reasons that need no words give an empty string, which CatalogueCard::ShowReason
 * takes as the cue to show the description again.
 */
#include "views/catalogue/AvailabilityText.h"

#include "catalogue/Availability.h"
#include "catalogue/Item.h"
#include "catalogue/Study.h"
#include "catalogue/Work.h"
#include "engine/StringFormat.h"
#include "foundation/F.h"
#include "foundation/LocalizationController.h"

namespace ll {
namespace {

std::string Text(const char* key) { return LocalizationController::GetText(key); }

}  // namespace

std::string AvailabilityText(const Availability& answer) {
    using Why = Availability::Why;
    const int count = static_cast<int>(answer.amount);
    switch (answer.why) {
        case Why::Job:
            // Only this case allows for a missing work and then says nothing. The month,
            // possession and course cases dereference their record, so an answer with those
            // reasons must carry it.
            return answer.work != nullptr ? Format(Text("why_job"), LocalizationController::GetText(answer.work->NameKey())) : "";
        case Why::JobMonths:
            return Format(Text("why_job_months"), F::GetMonthText(count),
                          LocalizationController::GetText(answer.work->NameKey()));
        case Why::Possession: return Format(Text("why_possession"), LocalizationController::GetText(answer.item->NameKey()));
        case Why::Course: return Format(Text("why_course"), LocalizationController::GetText(answer.study->NameKey()));
        case Why::Health: return Format(Text("why_health"), count);
        case Why::Mood: return Format(Text("why_mood"), count);
        // Formatted from the amount itself, not from count, so that a large sum is not narrowed to
        // an int.
        case Why::Money: return Format(Text("why_money"), F::GetString(answer.amount));
        case Why::Cooldown: return Format(Text("why_cooldown"), F::GetDayText(count));
        case Why::Ads: return Format(Text("why_ads"), count);
        case Why::Slots: return Text("why_slots");
        case Why::None:
        case Why::Current:
        case Why::Behind: return "";
    }
    return "";
}

}  // namespace ll
