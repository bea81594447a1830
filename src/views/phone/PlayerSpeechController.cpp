/*
 * Lets the character speak on the main page: each new day asks speech whether a line is due, shows
 * it with a sound, and closing the bubble reports the date back to speech.
 */
#include "views/phone/PlayerSpeechController.h"

#include "core/Player.h"
#include "core/TimeController.h"
#include "engine/Object.h"
#include "engine/ui/Label.h"
#include "foundation/LocalizationController.h"
#include "views/phone/MainVisualFeature.h"
#include "views/phone/MessageController.h"

namespace ll {

void PlayerSpeechController::OnEnable() { Listen(TimeController::DayChanged, [this] { CheckSpeech(); }); }

void PlayerSpeechController::CheckSpeech() {
    // An open bubble is left alone, so a new day doesn't replace a line still being read.
    if (bubble.object->ActiveSelf() || MainVisualFeature::IsActive() || !speech.IsDue(Player::DateCurrent())) return;
    Speech();
}

void PlayerSpeechController::Speech() {
    const std::string& key = speech.Speak(Player::DateCurrent(), Player::Health(), Player::Mood());
    // No key means nothing to say: the bubble stays hidden and no sound plays.
    if (key.empty()) return;
    bubble.text->SetText(LocalizationController::GetText(key));
    bubble.object->SetActive(true);
    MessageController::PlaySound();
}

void PlayerSpeechController::CloseSpeech() {
    bubble.object->SetActive(false);
    speech.Dismiss(Player::DateCurrent());
}

}  // namespace ll
