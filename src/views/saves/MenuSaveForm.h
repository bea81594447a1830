#pragma once
#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/Geometry.h"
#include "foundation/CharacterTypes.h"
#include "platform/DateTime.h"
#include "shell/CharacterPreview.h"
#include "shell/DeathText.h"

namespace ll {

class Image;
class Label;
class Object;

// One save card of the menu, built from a slot of the store: a life to continue (money,
// health, mood) or a finished one for the archive (its dates, its epitaph). Its jobs, end and
// events are those the life summary is written from.
class SaveForm : public Component, public DeathData {
public:
    // Scene references; any may be missing.
    Label* nameText = nullptr;
    Label* moneyText = nullptr;
    Label* healthText = nullptr;
    Label* moodText = nullptr;
    Label* ageText = nullptr;
    Label* birthText = nullptr;
    Label* deathText = nullptr;
    Object* continuePart = nullptr;
    Object* archivePart = nullptr;
    CharacterPreview character;
    Image* carImage = nullptr;
    Image* homeImage = nullptr;
    Image* familyImage = nullptr;
    Image* catImage = nullptr;
    Image* dogImage = nullptr;
    Image* background = nullptr;
    Color victoryBackground = Color::Hex(0xFFE7A3);

    // The values read for the slot.
    int saveIndex = -1;
    int CurrentClothIndex = -1, CurrentCarIndex = -1, CurrentHomeIndex = -1, CurrentFoodIndex = -1, CurrentFamilyIndex = -1,
        CurrentCatIndex = -1, CurrentDogIndex = -1, CurrentParrotIndex = -1;
    bool isAvailable = false, isRevivalable = false, isDead = false, isWin = false;
    int64_t money = 0;
    float health = 0.0F, mood = 0.0F;
    DateTime birth, current;
    int age = 0;
    std::string playerName;
    ll::Race Race = ll::Race::White;
    ll::Sex Sex = ll::Sex::Male;

    void Initiate(int saveIndex);
    void ClickPlay();
    void ClickShowEpitaph();
    void ClickDelete();
    std::string GetBiography() const;

    // "dd.MM.yyyy", as the archive writes dates.
    static std::string DateText(const DateTime& date);

private:
    void ReadSlot(int slot);
    void Draw();
};

}  // namespace ll
