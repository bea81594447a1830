#pragma once
#include "monetisation/AdSource.h"

namespace ll {

class StudyFormLittle;

// What the cards and the detail panel ask of the rewarded-ad gate.
namespace CardAds {

bool IsAvailable();
// Shows the rewarded ad of a source; a course's ad names the card whose course it finishes.
void Show(AdSource source, StudyFormLittle* study = nullptr);
// The ad that adds a month to the job the detail panel's job asks for.
void ShowWorkExperience();

}  // namespace CardAds
}  // namespace ll
