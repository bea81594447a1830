#include "views/phone/PlayerSpeechController.h"

#include "catalogue/DebuffManager.h"
#include "catalogue/ItemsController.h"
#include "core/Player.h"
#include "core/TimeController.h"
#include "engine/Object.h"
#include "engine/ui/Label.h"
#include "foundation/LocalizationController.h"
#include "views/phone/MainVisualFeature.h"
#include "views/phone/MessageController.h"

namespace ll {

namespace {

// The food is poorer than the body asks for, or there is none: only then may the character wish for better.
bool PoorFood() {
    const DebuffManager* debuffs = DebuffManager::TryInstance();
    return ItemsController::CurrentFood() == nullptr || (debuffs != nullptr && debuffs->FoodDebuff.isActive);
}

}  // namespace

void PlayerSpeechController::OnEnable() {
    Listen(TimeController::DayChanged, [this] { CheckSpeech(); });
}

void PlayerSpeechController::CheckSpeech() {
    // A remark the character has outgrown (a cheerful line as the mood sinks) gives way to one that fits.
    if (bubble.object->ActiveSelf() && !speech.StillFits(Player::Health(), Player::Mood(), PoorFood())) {
        Speech();
        return;
    }
    if (bubble.object->ActiveSelf() || MainVisualFeature::IsActive() || !speech.IsDue(Player::DateCurrent())) return;
    Speech();
}

void PlayerSpeechController::Speech() {
    const std::string& key = speech.Speak(Player::DateCurrent(), Player::Health(), Player::Mood(), PoorFood());
    if (key.empty()) {
        bubble.object->SetActive(false);
        return;
    }
    bubble.text->SetText(LocalizationController::GetText(key));
    bubble.object->SetActive(true);
    MessageController::PlaySound();
}

void PlayerSpeechController::CloseSpeech() {
    bubble.object->SetActive(false);
    speech.Dismiss(Player::DateCurrent());
}

}  // namespace ll
