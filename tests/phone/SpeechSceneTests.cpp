#include <gtest/gtest.h>

#include <algorithm>

#include "catalogue/DebuffManager.h"
#include "engine/ui/Label.h"
#include "foundation/LocalizationController.h"
#include "phone/PhoneFixture.h"
#include "shell/SubTab.h"
#include "views/phone/PhrazeController.h"
#include "views/phone/PlayerSpeechController.h"

namespace ll {
namespace {

class SpeechSceneTests : public PhoneFixture {};

TEST_F(SpeechSceneTests, TheCharacterSpeaksAtTheFirstDayChangeAndWaitsACooldownOnceTappedAway) {
    auto& speaker = *Find("Canvas/Pages/LifePage/Stage").GetComponent<PlayerSpeechController>();
    Player::SetHealth(40);
    Player::SetMood(90);
    speaker.CheckSpeech();
    ASSERT_TRUE(speaker.bubble.object->ActiveSelf());
    const auto& lows = speaker.speech.keysHealth25;
    EXPECT_NE(std::find(lows.begin(), lows.end(), speaker.speech.currentKey), lows.end());
    EXPECT_EQ(speaker.bubble.text->Text(), LocalizationController::GetText(speaker.speech.currentKey));
    speaker.CloseSpeech();
    EXPECT_FALSE(speaker.bubble.object->ActiveSelf());
    EXPECT_GE(speaker.speech.cooldown, speaker.speech.cooldownMin);
    EXPECT_LT(speaker.speech.cooldown, speaker.speech.cooldownMax);
    speaker.CheckSpeech();
    EXPECT_FALSE(speaker.bubble.object->ActiveSelf());  // the same day: still resting
}

TEST_F(SpeechSceneTests, TheHealthPanelTellsWhyThenWarnsThenRemarksEachForSixSeconds) {
    auto& phrases = *Find("Canvas/Pages/SubTabs/HealthMoodPanel/Content/Card").GetComponent<PhrazeController>();
    Debaff& food = DebuffManager::Instance().FoodDebuff;
    food.isActive = true;
    ASSERT_TRUE(food.forHealth);
    SubTab::Instance().Show(SubTab::HealthBoosts);
    Frames(60);
    ASSERT_TRUE(phrases.bubble.object->ActiveSelf());
    EXPECT_EQ(phrases.ShownKey(), food.messageKey);
    EXPECT_EQ(phrases.bubble.text->Text(), DebuffManager::Message(food));
    EXPECT_EQ(phrases.bubble.text->Text().find("{0}"), std::string::npos);
    EXPECT_EQ(phrases.choice.phase, PhrasePhase::Debuff2);
    EXPECT_EQ(phrases.bubble.text->color, phrases.ColorRed);
    Frames(60 * 4 + 30);  // 5.5 seconds
    EXPECT_TRUE(phrases.bubble.object->ActiveSelf());
    Frames(42);  // 6.2: it has tapped itself away; the chain goes on half a second later
    EXPECT_FALSE(phrases.bubble.object->ActiveSelf());
    Frames(36);
    ASSERT_TRUE(phrases.bubble.object->ActiveSelf());
    EXPECT_EQ(phrases.ShownKey(), phrases.choice.healthDropFasterKey);
    phrases.Click();
    Frames(40);
    EXPECT_EQ(phrases.choice.phase, PhrasePhase::Debuff);  // the usual remark closes the round
    EXPECT_EQ(phrases.bubble.text->color, phrases.ColorUsual);
    SubTab::Instance().Hide();
    Frames(1);
    EXPECT_FALSE(phrases.bubble.object->ActiveSelf());
}

}  // namespace
}  // namespace ll
