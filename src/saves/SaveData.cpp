/*
 * Reads one life of the earlier save format from JSON into plain fields. ReadCommon takes the
 * members both layouts share, and FromJson adds race, sex and the two courses of the later layout.
 * The first layout's own FromJson uses the same ReadCommon. The quoted names are the stored ones,
 * so their spelling has to stay as it is, "isTutorialComplited" included.
 */
#include "saves/SaveData.h"

namespace ll {
namespace {

// Valid values run from 0 to count - 1. With a count of 3, 2 is kept, while 3 and -1 both become
// value 0.
template <class E>
E EnumOrFirst(int value, int count) {
    return value >= 0 && value < count ? static_cast<E>(value) : static_cast<E>(0);
}

}  // namespace

// Each call fills the field it is given and returns something that takes the next pair, hence the
// chains. A member added to both layouts needs its line here as well as its field.
void SaveDataCommon::ReadCommon(const record::RecordReader& read) {
    read("isAvailable", isAvailable)("isDead", isDead)("wasDeadOnce", wasDeadOnce)("playerName", playerName);
    read("moneyMax", moneyMax)("money", money)("health", health)("mood", mood);
    read("date0", date0)("dateCurrent", dateCurrent)("maxAge", maxAge);
    read("LifePotionSecondsLeft", LifePotionSecondsLeft)("WorkTimeSecondsLeft", WorkTimeSecondsLeft);
    read("slotSum", slotSum)("slotBonus", slotBonus)("rouletteSum", rouletteSum)("rouletteBonus", rouletteBonus);
    read("IsTutorEnabled", IsTutorEnabled)("isTutorialComplited", isTutorialComplited)("GoalStates", GoalStates);
    read("isClothReached", isClothReached)("isCarReached", isCarReached)("isHomeReached", isHomeReached);
    read("isFoodReached", isFoodReached)("isFamilyReached", isFamilyReached);
    read("studyExps", studyExps)("studyPremiumExp", studyPremiumExp)("workExps", workExps);
    read("workAdditionalExps", workAdditionalExps)("workWarnings", workWarnings);
    read("workAdditionalWarnings", workAdditionalWarnings);
    read("healthDateLastUse", healthDateLastUse)("moodDateLastUse", moodDateLastUse);
    read("lastEventDate", lastEventDate)("dayEventCooldown", dayEventCooldown)("MobileUserSaves", MobileUserSaves);
    read("currentClothIndex", currentClothIndex)("currentCarIndex", currentCarIndex);
    read("currentHomeIndex", currentHomeIndex)("currentFoodIndex", currentFoodIndex);
    read("currentFamilyIndex", currentFamilyIndex)("currentWorkIndex", currentWorkIndex);
    read("currentWorkAdditionalIndex", currentWorkAdditionalIndex);
    read("currentCatStatus", currentCatStatus)("currentDogStatus", currentDogStatus)("workMaxPower", workMaxPower);
    read("deathHealthN", deathHealthN)("deathMoodN", deathMoodN)("deathAgeN", deathAgeN);
    read("deathEventGirl", deathEventGirl)("deathEventCareerist", deathEventCareerist);
    read("deathEventAzart", deathEventAzart)("deathEventIdiot", deathEventIdiot);
}

SaveData SaveData::FromJson(const RecordJson& json) {
    const record::RecordReader read(json);
    SaveData data;
    data.ReadCommon(read);
    // Race and sex are read as plain numbers first, so that the range is checked before the cast.
    // The counts 3 and 2 below have to follow the enums if those grow.
    int race = 0;
    int sex = 0;
    read("playerRace", race)("playerSex", sex);
    read("currentStudyIndex1", data.currentStudyIndex1)("currentStudyIndex2", data.currentStudyIndex2);
    data.playerRace = EnumOrFirst<Race>(race, 3);
    data.playerSex = EnumOrFirst<Sex>(sex, 2);
    return data;
}

}  // namespace ll
