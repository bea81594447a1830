/*
 * Copies the stored progress of the current life into the catalogue's records, using each record's
 * common key as the save key. StudyPremium must be set, as it is read without a null test.
 */
#include "catalogue/CatalogueProgress.h"

#include "catalogue/Catalogue.h"
#include "foundation/SaveManager.h"

namespace ll::CatalogueProgress {

int Load(CatalogueLists& lists) {
    for (const ItemType type : PossessionTypes) {
        for (Item* item : lists.ItemsOf(type)) item->isReached = SaveManager::LoadIsReachedItem(item->CommonKey());
    }
    for (Study* study : lists.Studies) study->exp = SaveManager::LoadExperience(study->CommonKey());
    lists.StudyPremium->exp = SaveManager::LoadExperience(lists.StudyPremium->CommonKey());
    int maxPower = 0;
    // An experience of 0 already counts as worked. With experiences 4, -1, 0 and powers 1, 3, 5
    // the answer is 5. Additional jobs do not count.
    for (Work* work : lists.Works) {
        work->exp = SaveManager::LoadExperience(work->CommonKey());
        if (work->exp >= 0) maxPower = work->power;
    }
    for (Work* work : lists.WorksAdditional) work->exp = SaveManager::LoadExperience(work->CommonKey());
    for (Quick* quick : lists.Healths) quick->dateLastUse = SaveManager::LoadQuickDate(quick->CommonKey());
    for (Quick* quick : lists.Moods) quick->dateLastUse = SaveManager::LoadQuickDate(quick->CommonKey());
    return maxPower;
}

}  // namespace ll::CatalogueProgress
