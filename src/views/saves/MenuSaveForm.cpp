/*
 * Turns one stored slot into a card of the menu. Initiate first copies the slot into the card's
 * fields through ReadSlot, then fills the texts and draws the character and possessions from those
 * fields alone. Whether the life is revivalable decides which half of the card shows: money,
 * health and mood, or the two dates. The archive cards later read the same fields, so they stay
 * valid as long as this card exists. Clicks are passed on to the menu.
 */
#include "views/saves/MenuSaveForm.h"

#include <cmath>
#include <cstdio>

#include "engine/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/ArtController.h"
#include "foundation/CatalogueTypes.h"
#include "foundation/CharacterAppearanceProvider.h"
#include "foundation/CharacterArtProvider.h"
#include "foundation/F.h"
#include "foundation/LocalizationController.h"
#include "foundation/SaveManager.h"
#include "shell/SpriteImage.h"
#include "views/saves/Menu.h"

namespace ll {
namespace {

void SetText(Label* label, const std::string& text) {
    if (label != nullptr) label->SetText(text);
}

// The store names possessions by the text of their type, so a change to ToString would change
// which entry is read.
int CurrentIndex(ItemType type, int slot) { return SaveManager::LoadCurrentIndex(std::string(ToString(type)), slot); }

}  // namespace

std::string SaveForm::DateText(const DateTime& date) {
    char text[16];
    // Day and month are padded to two digits and the year to four: 5 March 2026 gives 05.03.2026.
    // That is 10 characters and a terminator, which fits the 16 bytes.
    std::snprintf(text, sizeof text, "%02d.%02d.%04d", date.Day(), date.Month(), date.Year());
    return text;
}

void SaveForm::ReadSlot(int slot) {
    saveIndex = slot;
    isAvailable = SaveManager::LoadAvailable(slot);
    isRevivalable = SaveManager::LoadRevivalable(slot);
    isDead = SaveManager::IsDead(slot);
    isWin = SaveManager::IsWin(slot);
    money = SaveManager::LoadPlayerMoney(slot);
    health = SaveManager::LoadPlayerHealth(slot);
    mood = SaveManager::LoadPlayerMood(slot);
    Race = SaveManager::LoadPlayerRace(slot);
    Sex = SaveManager::LoadPlayerSex(slot);
    CurrentClothIndex = CurrentIndex(ItemType::Cloth, slot);
    CurrentCarIndex = CurrentIndex(ItemType::Car, slot);
    CurrentHomeIndex = CurrentIndex(ItemType::Home, slot);
    CurrentFoodIndex = CurrentIndex(ItemType::Food, slot);
    CurrentFamilyIndex = CurrentIndex(ItemType::Family, slot);
    CurrentCatIndex = CurrentIndex(ItemType::Cat, slot);
    CurrentDogIndex = CurrentIndex(ItemType::Dog, slot);
    CurrentParrotIndex = CurrentIndex(ItemType::Parrot, slot);
    // Assigns only the DeathData part of this object; the card's own fields and scene references
    // are left alone.
    static_cast<DeathData&>(*this) = DeathData::Load(slot);
    birth = SaveManager::LoadPlayerDateBirth(slot);
    current = SaveManager::LoadPlayerDateCurrent(slot);
    // Needs both dates above. The age is counted to the life's own current date, not to today.
    age = F::GetYears(birth, current);
    playerName = SaveManager::LoadPlayerName(slot);
}

void SaveForm::Initiate(int slot) {
    ReadSlot(slot);
    if (isWin && background != nullptr) background->color = victoryBackground;
    SetText(nameText, playerName);
    SetText(ageText, F::GetYearText(age));
    // Exactly one of the two parts is shown, and the branch below fills the texts that belong to
    // it.
    if (continuePart != nullptr) continuePart->SetActive(isRevivalable);
    if (archivePart != nullptr) archivePart->SetActive(!isRevivalable);
    if (isRevivalable) {
        SetText(moneyText, F::GetString(money));
        // Rounded down, so 72.9 shows as 72 and a value just under 1 shows as 0.
        SetText(healthText, std::to_string(static_cast<int>(std::floor(health))));
        SetText(moodText, std::to_string(static_cast<int>(std::floor(mood))));
    } else {
        SetText(birthText, DateText(birth));
        SetText(deathText, DateText(current));
    }
    // Must precede Draw, which takes clothes, body and hand from this shared provider. Without it
    // they would follow whichever character was set last.
    CharacterAppearanceProvider::Instance().Init(Race, Sex);
    Draw();
}

void SaveForm::Draw() {
    ArtController* art = ArtController::TryInstance();
    if (art == nullptr) return;
    CharacterAppearanceProvider& provider = CharacterAppearanceProvider::Instance();
    ShowSprite(character.head, ArtController::GetHead(age, health, mood, false));
    ShowSprite(character.clothes, provider.GetClothesSprite(CurrentClothIndex));
    ShowSprite(character.body, provider.GetBodySprite());
    ShowSprite(character.hand, provider.GetHandSprite());
    // An index below zero means not owned and gives an empty sprite.
    const auto possession = [art](ItemType type, int index) { return index < 0 ? Sprite{} : art->GetSprite(type, index); };
    ShowSprite(carImage, possession(ItemType::Car, CurrentCarIndex));
    ShowSprite(catImage, possession(ItemType::Cat, CurrentCatIndex));
    ShowSprite(dogImage, possession(ItemType::Dog, CurrentDogIndex));
    // A life without a home still gets a picture, the Home0 one, unlike the other possessions.
    ShowSprite(homeImage, CurrentHomeIndex < 0 ? art->Home0 : art->GetSprite(ItemType::Home, CurrentHomeIndex));
    ShowSprite(familyImage, possession(ItemType::Family, CurrentFamilyIndex));
}

std::string SaveForm::GetBiography() const { return LocalizationController::DeathText(this); }

void SaveForm::ClickPlay() {
    if (Menu* menu = Menu::TryInstance()) menu->ContinueGame(saveIndex);
}

void SaveForm::ClickShowEpitaph() { Menu::OpenArchiveOne(*this); }

void SaveForm::ClickDelete() {
    if (Menu* menu = Menu::TryInstance()) menu->OpenDeleteSave(*this);
}

}  // namespace ll
