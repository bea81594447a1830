#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/CharacterTypes.h"
#include "foundation/Date.h"
#include "foundation/SaveDataJson.h"
#include "phone/MobileUserSave.h"

namespace ll {

// The members both layouts of the earlier save format share: a whole life in one record.
// Per-entry lists follow the order of the catalogue lists of that format (see SaveMigrationTables).
struct SaveDataCommon {
    bool isAvailable = true;
    bool isDead = false;
    bool wasDeadOnce = false;
    std::string playerName;
    double moneyMax = 2000;
    double money = 2000;
    float health = 100;
    float mood = 100;
    Date date0;  // birth date; no date when the record does not name it
    Date dateCurrent;
    int maxAge = 90;
    double LifePotionSecondsLeft = 0;
    double WorkTimeSecondsLeft = 0;
    int64_t slotSum = 0;
    int slotBonus = 0;
    int64_t rouletteSum = 0;
    int rouletteBonus = 0;
    bool IsTutorEnabled = false;
    std::vector<bool> isTutorialComplited;
    std::vector<int> GoalStates;
    std::vector<bool> isClothReached;
    std::vector<bool> isCarReached;
    std::vector<bool> isHomeReached;
    std::vector<bool> isFoodReached;
    std::vector<bool> isFamilyReached;
    std::vector<int> studyExps;
    int studyPremiumExp = -1;
    std::vector<int> workExps;
    std::vector<int> workAdditionalExps;
    std::vector<bool> workWarnings;
    std::vector<bool> workAdditionalWarnings;
    std::vector<Date> healthDateLastUse;
    std::vector<Date> moodDateLastUse;
    Date lastEventDate{DateTime::Min()};
    int dayEventCooldown = 0;
    std::vector<MobileUserSave> MobileUserSaves;
    int currentClothIndex = -1;
    int currentCarIndex = -1;
    int currentHomeIndex = -1;
    int currentFoodIndex = -1;
    int currentFamilyIndex = -1;
    int currentWorkIndex = -1;
    int currentWorkAdditionalIndex = -1;
    bool currentCatStatus = false;
    bool currentDogStatus = false;
    int workMaxPower = 0;
    int deathHealthN = -1;
    int deathMoodN = -1;
    int deathAgeN = -1;
    bool deathEventGirl = false;
    bool deathEventCareerist = false;
    bool deathEventAzart = false;
    bool deathEventIdiot = false;

protected:
    void ReadCommon(const record::RecordReader& read);
};

// A life of the earlier save format, in its later layout: with race, sex and two courses.
struct SaveData : SaveDataCommon {
    Race playerRace = Race::White;
    Sex playerSex = Sex::Male;
    int currentStudyIndex1 = -1;
    int currentStudyIndex2 = -1;

    // Raises RecordError naming the member that does not fit. A race or sex number that names
    // no value reads as value 0, as a stored name that names none does.
    static SaveData FromJson(const RecordJson& json);
};

}  // namespace ll
