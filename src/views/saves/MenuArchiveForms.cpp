/*
 * Fills and reveals the cards of finished lives. Show remembers the save form and starts Showing,
 * which parks the card off screen, fills it, settles its layout and moves it home over several
 * frames. Fill is virtual: the loss and victory cards run the shared part first and then add their
 * own pictures, while Revealed is called once the card is in place. The card only points at the
 * save form, so that form must outlive the card's showing; ClickMenu lets go of it.
 */
#include "views/saves/MenuArchiveForms.h"

#include "catalogue/ItemsController.h"
#include "engine/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollView.h"
#include "foundation/ArtController.h"
#include "foundation/CharacterAppearanceProvider.h"
#include "foundation/CharacterArtProvider.h"
#include "foundation/F.h"
#include "foundation/LocalizationController.h"
#include "foundation/Sounds.h"
#include "history/LifeHistoryRecorder.h"
#include "shell/SpriteImage.h"
#include "views/history/LifeChart.h"
#include "views/history/LifeChartWindow.h"
#include "views/saves/Menu.h"
#include "views/saves/MenuSaveForm.h"

namespace ll {
namespace {

void SetText(Label* label, const std::string& text) {
    if (label != nullptr) label->SetText(text);
}

// Positions in the icons array, where 0 is kept for money. Kinds without a line on the card, such
// as Cat and Dog, give -1.
int IconOf(ItemType type) {
    switch (type) {
        case ItemType::Cloth: return 1;
        case ItemType::Car: return 2;
        case ItemType::Home: return 3;
        case ItemType::Food: return 4;
        case ItemType::Family: return 5;
        default: return -1;
    }
}

}  // namespace

void MenuReachedItemForm::Initiate(ItemType type, int index) {
    const int icon = IconOf(type);
    // Set both ways, because a card is reused: a line hidden for one life must come back for the
    // next.
    GetObject().SetActive(index >= 0 && icon >= 0);
    if (index < 0 || icon < 0) return;
    if (this->icon != nullptr) this->icon->picture = icons[static_cast<size_t>(icon)];
    SetText(value, LocalizationController::GetText(ItemsController::GetNameKey(std::string(ToString(type)), index)));
}

// Unlike a possession, the money line is shown for any amount, zero included.
void MenuReachedItemForm::Initiate(int64_t amount) {
    GetObject().SetActive(true);
    if (icon != nullptr) icon->picture = icons[0];
    SetText(value, F::GetString(amount));
}

void ArchiveForm::Show(SaveForm& form) {
    shown_ = &form;
    // An unfinished reveal is dropped, so two sequences never move the same card.
    StopAllSequences();
    StartSequence(Showing());
}

Sequence ArchiveForm::Showing() {
    // Laid out off screen first, so the player never sees the card grow into its size.
    home_ = card->rect.position;
    // ClickMenu tests for this same 10000 to recognise a card closed before it came home.
    card->rect.position = {10000.0F, 0.0F};
    co_await NextFrame();
    card->SetActive(true);
    Fill(*shown_);
    co_await NextFrame();
    if (content != nullptr) {
        // The new texts change the content's size, so the layout is rebuilt before scrolling. The
        // scroll view is looked for on the content's parent, and going to the top keeps a reused
        // card from opening where the last one was left.
        Layout::RebuildNow(*content);
        if (auto* scroll = content->Parent() != nullptr ? content->Parent()->GetComponent<ScrollView>() : nullptr) {
            scroll->ScrollToTop();
        }
    }
    co_await NextFrame();
    card->rect.position = home_;
    Revealed();
}

void ArchiveForm::Fill(SaveForm& form) {
    SetText(nameText, form.playerName);
    SetText(epitaphText, form.GetBiography());
    if (money != nullptr) money->Initiate(form.money);
    if (cloth != nullptr) cloth->Initiate(ItemType::Cloth, form.CurrentClothIndex);
    if (car != nullptr) car->Initiate(ItemType::Car, form.CurrentCarIndex);
    if (home != nullptr) home->Initiate(ItemType::Home, form.CurrentHomeIndex);
    if (food != nullptr) food->Initiate(ItemType::Food, form.CurrentFoodIndex);
    if (family != nullptr) family->Initiate(ItemType::Family, form.CurrentFamilyIndex);
    if (chart != nullptr) {
        // Loaded only when there is a chart to fill, then kept for later cards.
        if (!typical_) typical_ = TypicalLives::Load();
        chart->Show(LifeHistoryRecorder::LoadSlot(form.saveIndex), typical_->medianMoney);
    }
}

// typical_ is set by Fill, so a tap before the first chart is filled does nothing.
void ArchiveForm::ClickChart() {
    if (chart != nullptr && chartWindow != nullptr && typical_) chartWindow->Open(chart->Shown(), typical_->medianMoney);
}

void ArchiveForm::ClickMenu() {
    // Stopped first, because a resumed Showing would read shown_ after it is cleared below.
    StopAllSequences();
    if (card != nullptr) {
        // A card closed during its reveal still stands off screen. It is put back now, or the next
        // Showing would record 10000 as its home.
        if (shown_ != nullptr && card->rect.position.x >= 10000.0F) card->rect.position = home_;
        card->SetActive(false);
    }
    // The menu may delete the life's card once this one is closed.
    shown_ = nullptr;
}

void ArchiveForm::ClickDelete() {
    if (shown_ == nullptr) return;
    if (Menu* menu = Menu::TryInstance()) menu->OpenDeleteSave(*shown_);
}

bool ArchiveForm::IsActive() const { return card != nullptr && card->ActiveSelf(); }

void LoseArchiveForm::Fill(SaveForm& form) {
    ArchiveForm::Fill(form);
    SetText(birthText, SaveForm::DateText(form.birth));
    SetText(deathText, SaveForm::DateText(form.current));
    CharacterAppearanceProvider& provider = CharacterAppearanceProvider::Instance();
    provider.Init(form.Race, form.Sex);
    // Without an art controller the texts and dates are still filled, and the pictures are left as
    // they were.
    ArtController* art = ArtController::TryInstance();
    if (art == nullptr) return;
    // An index below zero means nothing owned. It draws the transparent sprite instead of skipping
    // the image, so the previous life's picture does not remain.
    const auto possession = [art](ItemType type, int index) {
        return index < 0 ? art->Transparent : art->GetSprite(type, index);
    };
    ShowSprite(clothImage, provider.GetClothesSprite(form.CurrentClothIndex < 0 ? -1 : form.CurrentClothIndex));
    ShowSprite(bodyImage, provider.GetBodySprite());
    ShowSprite(carImage, possession(ItemType::Car, form.CurrentCarIndex));
    ShowSprite(familyImage, possession(ItemType::Family, form.CurrentFamilyIndex));
    ShowSprite(catImage, possession(ItemType::Cat, form.CurrentCatIndex));
    ShowSprite(dogImage, possession(ItemType::Dog, form.CurrentDogIndex));
    // A life without a home gets the Home0 picture, not an empty space.
    ShowSprite(homeImage, form.CurrentHomeIndex < 0 ? art->Home0 : art->GetSprite(ItemType::Home, form.CurrentHomeIndex));
    ShowSprite(headImage, ArtController::GetHead(form.age, 100.0F, 100.0F, true));
}

void WinArchiveForm::Fill(SaveForm& form) {
    ArchiveForm::Fill(form);
    // The victory picture comes from a different provider than the loss card's figure, so this one
    // needs its own Init.
    CharacterArtProvider& provider = CharacterArtProvider::Instance();
    provider.Init(form.Race, form.Sex);
    ShowSprite(victoryImage, provider.GetVictorySprite());
}

// Runs after the card has come home; closing the card earlier stops the sequence and there is no
// applause.
void WinArchiveForm::Revealed() { Sounds::ApplauseSound(); }

}  // namespace ll
