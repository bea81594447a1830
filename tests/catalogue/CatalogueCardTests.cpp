// The catalogue cards of the game screen: the state each shows from what the character has,
// what can be reached, and where a tap leads.

#include <gtest/gtest.h>

#include "catalogue/CardFixture.h"
#include "catalogue/CatalogueFixture.h"
#include "engine/Engine.h"
#include "engine/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "monetisation/AdsFixture.h"
#include "foundation/ArtController.h"
#include "foundation/LocalizationController.h"
#include "shell/Theme.h"
#include "shell/SubTab.h"
#include "shell/TabsController.h"
#include "views/catalogue/ItemFormBig.h"
#include "views/catalogue/ItemFormLittle.h"
#include "views/catalogue/QuickFormLittle.h"
#include "views/catalogue/SliderCustom.h"
#include "views/catalogue/StudyFormLittle.h"
#include "views/catalogue/WorkFormLittle.h"
#include "views/catalogue/WorkSectionStrip.h"

namespace ll {
namespace {

using testing::CardOf;
using testing::Panel;

class CatalogueCardTest : public testing::CatalogueTest {};

TEST_F(CatalogueCardTest, ACurrentClothMakesWeakerCardsPastAndStrongerOnesFuture) {
    Player::SetMoney(5'000);
    ItemsController::SetItem(&ItemOf("Cloth03"), true);
    // The states are read after a frame has run, not straight after the change.
    Frames(1);
    const struct {
        const char* key;
        FormState state;
    } cases[] = {{"Cloth01", FormState::Past},
                 {"Cloth02", FormState::Past},
                 {"Cloth03", FormState::Active},
                 {"Cloth04", FormState::Future},
                 {"Cloth05", FormState::Future}};
    for (const auto& c : cases) {
        ItemFormLittle& card = CardOf<ItemFormLittle>(c.key);
        EXPECT_EQ(card.CurrentFormState, c.state) << c.key;
        // The badge must be on for the active card and off for the other four.
        EXPECT_EQ(card.card.currentBadge->ActiveSelf(), c.state == FormState::Active) << c.key;
    }
    // A weaker cloth can still be got, through the detail panel.
    CardOf<ItemFormLittle>("Cloth01").ClickCard();
    Frames(2);
    ASSERT_TRUE(Panel().isActive());
    // The card and the panel judge the same cloth differently: the card says Past, while the
    // panel's button says Future and stays enabled. A change to one must not be carried over to
    // the other.
    EXPECT_EQ(Panel().ButtonState(), FormState::Future);
    EXPECT_TRUE(Panel().ButtonEnabled());
}

TEST_F(CatalogueCardTest, AFamilyMoreThanOneStepAboveTheCurrentOneIsOutOfReach) {
    // With this much money the price is meant to play no part, leaving the distance in steps to
    // decide: Family02 is one above Family01, Family03 is two.
    Player::SetMoney(10'000'000);
    ItemsController::SetItem(&ItemOf("Family01"), true);
    Frames(1);
    const struct {
        const char* key;
        bool available;
    } cases[] = {{"Family02", true}, {"Family03", false}, {"Family05", false}};
    for (const auto& c : cases) {
        ItemFormLittle& card = CardOf<ItemFormLittle>(c.key);
        EXPECT_EQ(card.card.availableMark->ActiveSelf(), c.available) << c.key;
        EXPECT_EQ(card.card.unavailableMark->ActiveSelf(), !c.available) << c.key;
        card.ClickCard();
        Frames(2);
        EXPECT_EQ(Panel().isActive(), c.available) << c.key << " ignores taps while out of reach";
        // The panel opened for Family02 has to be closed here, or it would still be active when
        // Family03 is tapped and the check would fail for the wrong reason.
        Panel().ClickClose();
        Frames(2);
    }
    // A family left behind leaves the list.
    ItemsController::SetItem(&ItemOf("Family02"), true);
    Frames(1);
    // The card is switched off, not removed: CardOf still finds it and would throw if it were
    // gone.
    EXPECT_FALSE(CardOf<ItemFormLittle>("Family01").GetObject().ActiveSelf());
    EXPECT_EQ(CardOf<ItemFormLittle>("Family01").CurrentFormState, FormState::Past);
}

TEST_F(CatalogueCardTest, AJobHeldInAnEarlierSectionFadesAndTheBoostedJobShowsTheCup) {
    // Experience is written straight into the record, so Work101 has been worked without any
    // months having to pass.
    WorkOf("Work101").exp = 12;
    ItemsController::SetWork(&WorkOf("Work201"), true);
    Frames(1);
    WorkFormLittle& past = CardOf<WorkFormLittle>("Work101");
    EXPECT_EQ(past.CurrentFormState, FormState::Past);
    EXPECT_FLOAT_EQ(past.card.name->GetObject().rect.alpha, 0.5F);
    EXPECT_FALSE(past.card.button->GetObject().ActiveSelf());
    WorkFormLittle& current = CardOf<WorkFormLittle>("Work201");
    EXPECT_EQ(current.CurrentFormState, FormState::Active);
    EXPECT_EQ(current.card.price->Text(), "730");

    // The boost shows in three places on the same card: the price gains the prefix 2x in front of
    // the unchanged 730, the picture turns into the cup and the slider takes its coffee look.
    Player::AddWorkTime(10);
    Frames(1);
    EXPECT_EQ(current.card.price->Text(), "2x730");
    EXPECT_EQ(current.card.picture->picture, ArtController::Instance().Cup);
    EXPECT_EQ(current.slider->CurrentLook(), SliderCustom::Look::Coffee);
    EXPECT_EQ(CardOf<WorkFormLittle>("Work202").CurrentFormState, FormState::Future);
}

TEST_F(CatalogueCardTest, TheSectionStripMarksTheSectionBeingReadAndEachHeadingNamesItsJobs) {
    Engine::Get().Tap(*Engine::Get().Find("Canvas/TabBar/Work/Button"));
    Frames(30);
    const WorkSectionStrip& strip = *Engine::Get().Find("**/WorkPage/**/Sections")->GetComponent<WorkSectionStrip>();
    // Looks the chip up anew on each call, so the colour is the present one. Chips are numbered
    // from 1 while Viewed() counts from 0, so a tap on Section4 must give 3.
    const auto fill = [](int number) {
        return Engine::Get().Find("**/Sections/Section" + std::to_string(number))->GetComponent<Image>()->color;
    };
    EXPECT_EQ(strip.Viewed(), 0);
    EXPECT_EQ(fill(1), Theme::Colors::Primary);
    // The order covers a jump forward, one back and one to the last section.
    for (const int number : {4, 2, 7}) {
        Engine::Get().Tap(*Engine::Get().Find("**/Sections/Section" + std::to_string(number)));
        Frames(2);
        EXPECT_EQ(strip.Viewed(), number - 1) << number;
        // All seven chips are compared after each tap, so the one marked before must also have
        // lost its colour.
        for (int other = 1; other <= 7; ++other) {
            EXPECT_EQ(fill(other) == Theme::Colors::Primary, other == number) << "chip " << other << " while reading " << number;
        }
    }
    // The headings say what their jobs are.
    const std::pair<const char*, const char*> headings[] = {
        {"Work303", "Skilled hands"}, {"Work401", "Office and finance"}, {"Work503", "Programming"}, {"Work709", "Politics"}};
    for (const auto& [job, heading] : headings) {
        // The enum counts from 0 and the text keys from 1: a workSection of 2 gives
        // work_section_3.
        const int section = static_cast<int>(WorkOf(job).workSection) + 1;
        EXPECT_EQ(LocalizationController::GetText("work_section_" + std::to_string(section)), heading) << job;
    }
}

TEST_F(CatalogueCardTest, ACourseWaitsForTheCourseItNeedsEvenWithTheMoney) {
    Player::SetMoney(1'000'000);
    Frames(1);
    StudyFormLittle& card = CardOf<StudyFormLittle>("Study03");
    EXPECT_EQ(card.CurrentFormState, FormState::Future);
    EXPECT_TRUE(card.card.unavailableMark->ActiveSelf());
    // EXP_MAX makes Study02 a finished course, the one thing Study03 was waiting for. The write
    // goes straight to the record and not through ItemsController; the money then changes by one,
    // too little to explain the new mark by itself.
    StudyOf("Study02").exp = Study::EXP_MAX;
    Player::SetMoney(1'000'001);
    Frames(1);
    EXPECT_TRUE(card.card.availableMark->ActiveSelf());
    EXPECT_EQ(CardOf<StudyFormLittle>("Study02").CurrentFormState, FormState::Past);
}

TEST_F(CatalogueCardTest, AUsedBoostRisesItsIconAndCoolsDown) {
    SubTab::Instance().Show(SubTab::HealthBoosts);
    Frames(20);
    QuickFormLittle& card = CardOf<QuickFormLittle>("QuickHealth01");
    Player::SetHealth(50.0F);
    card.ClickUse();
    // The rising copy is placed beside the icon, under the same parent, so it is looked up there
    // and not under the icon.
    Object& strength = *card.statIcon->GetObject().Parent();
    ASSERT_NE(strength.Child("IconRising"), nullptr);
    // No frame has run since the click, so ClickUse itself must already have shown the cooldown
    // and hidden the button.
    EXPECT_TRUE(card.cooldown->ActiveSelf());
    EXPECT_FALSE(card.card.button->GetObject().ActiveSelf());
    Frames(40);
    EXPECT_EQ(strength.Child("IconRising"), nullptr) << "the copy goes once it has faded";
}

TEST_F(CatalogueCardTest, AChangeOfTabClosesTheSubTabAndTheDetailPanel) {
    SubTab::Instance().Show(SubTab::Clothes);
    Frames(20);
    CardOf<ItemFormLittle>("Cloth02").ClickCard();
    Frames(2);
    ASSERT_TRUE(Panel().isActive());
    TabsController::Instance().ClickTab(1);
    // The panel and the sub-tab are checked only after 40 frames, which leaves time for them to
    // close.
    Frames(40);
    EXPECT_FALSE(Panel().isActive());
    EXPECT_FALSE(SubTab::Instance().isActive());
}

TEST_F(CatalogueCardTest, ALongListScrollsByWheelAndByDrag) {
    SubTab::Instance().Show(SubTab::Cars);
    Frames(20);
    ScrollView& list = *SubTab::Instance().panels.at(SubTab::Cars).list;
    // The list needs enough room below for the wheel and the drag together, otherwise the end of
    // the list would cut the movement short.
    ASSERT_GT(list.MaxOffset(), CatalogueCard::Height * 5) << "every car has its card";
    list.Wheel(-2.0F);
    Frames(30);
    const float wheeled = list.Offset();
    EXPECT_GT(wheeled, 0.0F);
    list.BeginDrag();
    // Negative steps move the list on, as the negative wheel turn did. Six steps of 40 make 240,
    // one per frame so that the movement is spread over time, and the check after the release asks
    // for more than 200 beyond the wheeled position.
    for (int i = 0; i < 6; ++i) {
        list.Drag(-40.0F);
        Frames(1);
    }
    list.EndDrag();
    Frames(60);
    EXPECT_GT(list.Offset(), wheeled + 200.0F) << "a flick glides on past the finger";
    // The glide must not carry the list past its end.
    EXPECT_LE(list.Offset(), list.MaxOffset());
}

class PetCardTest : public testing::AdsTest {};

TEST_F(PetCardTest, APetEarnedByAdsCountsThemAndIsGotOnceAllAreWatched) {
    ItemFormLittle& cat = CardOf<ItemFormLittle>("Cat1");
    WatchAd(AdSource::Cat);
    WatchAd(AdSource::Cat);
    Frames(1);
    EXPECT_EQ(cat.adText->Text(), "2/4");
    EXPECT_TRUE(cat.adProgress->ActiveSelf());
    cat.ClickCard();
    Frames(2);
    EXPECT_FALSE(Panel().isActive()) << "a pet not yet earned ignores the card's tap";
    // Before the pet is earned its button starts an ad for this pet, while a tap on the card does
    // nothing. Finishing that ad makes three, and the one watched after LoadAd makes the four that
    // the text 2/4 asked for.
    cat.ClickButton();
    EXPECT_EQ(AdsController::Buffered().source, AdSource::Cat);
    FinishAd();
    LoadAd();
    WatchAd(AdSource::Cat);
    Frames(1);
    EXPECT_FALSE(cat.adProgress->ActiveSelf());
    // The same button now opens the panel, since no ads are left to watch.
    cat.ClickButton();
    Frames(2);
    EXPECT_TRUE(Panel().isActive());
    EXPECT_EQ(Panel().ItemBuffer, ItemsController::Instance().Records().FindItem("Cat1"));
}

}  // namespace
}  // namespace ll
