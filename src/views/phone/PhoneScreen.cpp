/*
 * Runs the phone screen as a small state machine: home screen, timed opening, contact list, chat.
 * It changes what is shown in answer to taps and to events from the phone's rules, and sends
 * answers and read marks back to those rules. The list and the chat are two pages side by side
 * that slide together, with chatShown_ and currentUser telling which one is meant. Timed steps run
 * as sequences whose handles are kept, so that a new one stops its predecessor first. A chat is
 * drawn line by line, and lastDrawn_ lets an update add just the lines that are new.
 */
#include "views/phone/PhoneScreen.h"

#include <algorithm>

#include "catalogue/ItemsController.h"
#include "core/Player.h"
#include "core/TimeController.h"
#include "engine/Object.h"
#include "engine/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Tween.h"
#include "foundation/ArtController.h"
#include "foundation/LocalizationController.h"
#include "foundation/Sounds.h"
#include "phone/MobileController.h"
#include "shell/LocalizatedText.h"
#include "views/phone/MessageController.h"
#include "views/phone/MessageForm.h"
#include "views/phone/MobileUserLittleForm.h"
#include "views/phone/PhoneLook.h"

namespace ll {
namespace {

// Seconds between the blind being switched off and the list's content being switched on.
constexpr float kContentDelay = 0.1F;

// Needs a living controller. Methods that can run without one, such as Hide and RefreshMark, ask
// MobileController::Exists() first.
MobileController& Rules() { return MobileController::Instance(); }

// Destroyed children can still turn up in Children() afterwards, which is why RefreshListEntry and
// AddLine test IsDestroyed().
void ClearChildren(Object& parent, const Object* keep = nullptr) {
    for (const auto& child : parent.Children()) {
        if (child.get() != keep) child->Destroy();
    }
}

std::string HomePicture() {
    ArtController* art = ArtController::TryInstance();
    if (art == nullptr) return {};
    // Without a home the sprite is asked for with index -1 and not premium; without an art
    // controller the picture is empty.
    const Item* home = ItemsController::CurrentHome();
    return art->GetItemSprite(ItemType::Home, home != nullptr ? home->index : -1, home != nullptr && home->isPremium);
}

}  // namespace

// Subscribes first and then sets the whole state by hand, because events fired while the screen
// was disabled were not heard. Hide gives a known starting point before Open may begin the
// sequence.
void PhoneScreen::OnEnabled() {
    Listen(MobileController::UserUpdated, [this](MobileUser& user) { UpdateUser(user); });
    Listen(MobileController::AvailabilityChanged, [this] { RefreshAvailability(); });
    Listen(MobileController::NotificationChanged, [this] { RefreshMark(); });
    Listen(MobileController::OpenRequested, [this] { Open(); });
    Listen(MobileController::HideRequested, [this] { Hide(); });
    // The home screen stays on show while the phone is shut or locked, so it follows the days and
    // the moves as they happen rather than waiting for the phone to be put away.
    Listen(TimeController::DateRefreshed, [this] { ShowHomeScreen(); });
    Listen(ItemsController::HomeChanged, [this] { ShowHomeScreen(); });
    FitToPage();
    Hide();
    RefreshAvailability();
    RefreshMark();
    // Taking the Phone tab is the player's wish to read: the phone opens by itself when there is one.
    if (MobileController::IsAvailable()) Open();
}

// A shorter page (a taller status bar, a wider window) shrinks the whole phone so that its screen
// stays above the tab bar.
void PhoneScreen::FitToPage() {
    const Object& page = GetObject();
    const float scale = page.WorldScale().y;
    // Dividing by the world scale brings the height back to the page's own units, the ones
    // neededHeight is in. A world height of 900 at scale 1.5 is 600; with 800 needed the phone is
    // scaled to 0.75. It is never enlarged beyond 1, and an unknown height leaves the scale as it
    // was.
    const float height = scale > 0.0F ? page.WorldRect().h / scale : 0.0F;
    if (height <= 0.0F || parts.neededHeight <= 0.0F) return;
    parts.phone->rect.SetScale(std::min(1.0F, height / parts.neededHeight));
}

void PhoneScreen::OnDisabled() {
    // Instance() is called only if the controller exists, since the screen may be disabled while
    // the scene is being taken down.
    if (MobileController::Exists()) MobileController::Instance().isActive = false;
}

void PhoneScreen::RefreshAvailability() {
    const bool available = MobileController::IsAvailable();
    // The two buttons are twins of which exactly one is active, so both must be set together.
    parts.openButton->SetActive(available);
    parts.openButtonDisabled->SetActive(!available);
    ShowCracks(MobileController::Exists() && Rules().IsCracked());
}

void PhoneScreen::ShowCracks(bool cracked) {
    for (Object* crack : parts.cracks) crack->SetActive(cracked);
}

void PhoneScreen::RefreshMark() {
    const int unread = MobileController::Exists() ? Rules().UnreadTotal() : 0;
    parts.appBadge->SetActive(unread > 0);
    parts.appBadgeText->SetText(PhoneLook::BadgeCount(unread));
}

// Opening and hiding -------------------------------------------------------------------------

void PhoneScreen::Open() {
    // A second request restarts the opening; two running at once would both change the blind's
    // alpha.
    StopSequence(opening_);
    opening_ = StartSequence(Opening());
}

// The blind fades in over showTime0 seconds, the home picture is switched on behind it while it is
// opaque, and it fades out over the same time. With showTime0 at 0.5 and frames of 0.02 seconds,
// each frame adds 0.04, about 25 frames each way. The clamps make both loops end exactly on 1 and
// 0.
Sequence PhoneScreen::Opening() {
    // Any open message would lie over the phone's header and its back button.
    MessageController::CloseMessage();
    const MobileController& rules = Rules();
    parts.blind->color = PhoneLook::Blind.WithAlpha(0.0F);
    parts.content->SetActive(false);
    parts.home->SetActive(false);
    ShowHomeScreen();
    parts.blind->GetObject().SetActive(true);
    ShowCracks(rules.IsCracked());
    while (parts.blind->color.a < 1.0F) {
        co_await NextFrame();
        parts.blind->color.a = std::min(1.0F, parts.blind->color.a + Time::deltaTime / rules.showTime0);
    }
    parts.home->SetActive(true);
    while (parts.blind->color.a > 0.0F) {
        co_await NextFrame();
        parts.blind->color.a = std::max(0.0F, parts.blind->color.a - Time::deltaTime / rules.showTime0);
    }
    co_await Seconds(rules.showTime1);
    co_await Seconds(rules.showTime2);
    parts.blind->GetObject().SetActive(false);
    co_await Seconds(kContentDelay);
    parts.content->SetActive(true);
    // Set only now, so the phone does not count as open during the fades, and a Hide that stops
    // the sequence earlier leaves it false.
    Rules().isActive = true;
    currentUser = nullptr;
    ShowList(true);
}

void PhoneScreen::Hide() {
    // The opening must be stopped first, or it would go on to show the content and set isActive
    // again. chatShown_ is left alone here: UpdateUser checks the content before it, and the next
    // opening resets it through ShowList.
    StopSequence(opening_);
    parts.blind->GetObject().SetActive(false);
    parts.content->SetActive(false);
    parts.home->SetActive(true);
    ShowHomeScreen();
    currentUser = nullptr;
    if (MobileController::Exists()) Rules().isActive = false;
}

// Reads the home and the date anew at each call, so it can be called at any time, whether the
// phone is open or not.
void PhoneScreen::ShowHomeScreen() {
    parts.homePicture->picture = HomePicture();
    parts.clock->SetText(PhoneLook::DateText(Player::DateCurrent()));
}

void PhoneScreen::ClickMenu() {
    Sounds::SoundBack();
    if (chatShown_) {
        ShowList(false);
    } else {
        Hide();
    }
}

void PhoneScreen::ClickVariant(int variant) {
    if (currentUser == nullptr) return;
    Sounds::SoundBack();
    // Nothing is redrawn here. The chat and the buttons change when the rules announce the contact
    // through UserUpdated.
    Rules().Answer(*currentUser, variant);
}

// The list ---------------------------------------------------------------------------------

void PhoneScreen::ShowList(bool needWait) {
    currentUser = nullptr;
    chatShown_ = false;
    parts.title->SetText(LocalizationController::GetText("PhoneMessagesTitle"));
    RebuildList();
    // Gliding is stopped before the offset is set, or leftover momentum would carry the list away
    // from the top.
    parts.list->StopGliding();
    parts.list->SetOffset(0.0F);
    // Also cancels a slide that ShowUser has queued for the next frame, which would otherwise
    // bring the chat back over the list.
    StopSequence(slide_);
    slide_ = StartSequence(ShowingList(needWait));
}

// The contacts that have written, newest last line first. The list keeps where it was scrolled to.
void PhoneScreen::RebuildList() {
    ClearChildren(*parts.listContent);
    std::vector<MobileUser*> written;
    for (const auto& user : Rules().Cast().Users) {
        // Contacts without messages are left out, which also keeps LastMessage() in the sort below
        // from being asked of an empty story. Contacts with equal dates keep their order in the
        // cast.
        if (!user->Story.empty()) written.push_back(user.get());
    }
    std::stable_sort(written.begin(), written.end(),
                     [](const MobileUser* a, const MobileUser* b) { return a->LastMessage()->date > b->LastMessage()->date; });
    for (MobileUser* user : written) {
        MobileUserLittleForm::Make(*parts.listContent, parts.width, *user, [this](MobileUser& chosen) {
            Sounds::SoundBack();
            ShowUser(chosen);
        });
    }
    parts.emptyNote->SetActive(written.empty());
}

// While the list is on screen it keeps its order, so a tap lands on the contact the finger is on: the
// entry is refreshed where it stands, and a contact writing for the first time joins at the foot.
void PhoneScreen::RefreshListEntry(MobileUser& user) {
    for (const auto& child : parts.listContent->Children()) {
        auto* entry = child->GetComponent<MobileUserLittleForm>();
        // An entry already destroyed by a rebuild may still be among the children; refreshing it
        // would leave the visible one out of date.
        if (entry != nullptr && entry->user == &user && !child->IsDestroyed()) {
            entry->Refresh();
            return;
        }
    }
    if (user.Story.empty()) return;
    MobileUserLittleForm::Make(*parts.listContent, parts.width, user, [this](MobileUser& chosen) {
        Sounds::SoundBack();
        ShowUser(chosen);
    });
    parts.emptyNote->SetActive(false);
}

Sequence PhoneScreen::ShowingList(bool needWait) {
    if (needWait) co_await NextFrame();
    SlideTo(false);
}

// The pages lie next to each other. At a width of 800 a chat moves the list to -800 and the chat
// to 0; going back puts them at 0 and 800. Both earlier moves are stopped so that a quick tap back
// does not leave two moves pulling at one page.
void PhoneScreen::SlideTo(bool chat) {
    const float width = parts.width;
    StopSequence(listMove_);
    StopSequence(chatMove_);
    listMove_ = StartSequence(MoveTo(*parts.listPage, {chat ? -width : 0.0F, 0.0F}, Theme::Motion::Normal));
    chatMove_ = StartSequence(MoveTo(*parts.chatPage, {chat ? 0.0F : width, 0.0F}, Theme::Motion::Normal));
}

// A chat -----------------------------------------------------------------------------------

void PhoneScreen::ShowUser(MobileUser& user) {
    // Both fields are set before anything is drawn, so an update announced during the steps below
    // is treated as one for the open chat.
    currentUser = &user;
    chatShown_ = true;
    RebuildChat(user);
    parts.title->SetText(LocalizationController::GetText(user.nameKey));
    SeeChat(user);
    RefreshAnswers(user);
    StopSequence(slide_);
    // The screen is passed as a parameter and not captured. A coroutine keeps its parameters in
    // its own frame, while captures live in the lambda object, which is gone once this statement
    // ends and before the sequence resumes.
    slide_ = StartSequence([](PhoneScreen& screen) -> Sequence {
        co_await NextFrame();
        screen.SlideTo(true);
    }(*this));
}

void PhoneScreen::UpdateUser(MobileUser& user) {
    // With the content off nothing needs updating, since opening the phone rebuilds the list and
    // choosing a contact rebuilds the chat.
    if (!parts.content->ActiveSelf()) return;
    if (!chatShown_) {
        RefreshListEntry(user);
        return;
    }
    if (&user != currentUser) return;
    RefreshAnswers(user);
    const auto drawn = std::find_if(user.Story.rbegin(), user.Story.rend(),
                                    [this](const std::shared_ptr<Message>& message) { return message.get() == lastDrawn_; });
    if (drawn == user.Story.rend()) {
        RebuildChat(user);
    } else {
        for (size_t i = static_cast<size_t>(user.Story.rend() - drawn); i < user.Story.size(); ++i) AddLine(user, i);
    }
    SeeChat(user);
}

// Called after the lines are drawn, so messages are marked read only once they are in the open
// chat.
void PhoneScreen::SeeChat(MobileUser& user) {
    StopSequence(scroll_);
    scroll_ = StartSequence(ScrollToNewest());
    Rules().MarkRead(user);
}

void PhoneScreen::RebuildChat(const MobileUser& user) {
    ClearChildren(*parts.chatContent, parts.earlierNote);
    linesDrawn_ = 0;
    lastDrawn_ = nullptr;
    // With 75 stored lines the first drawn is index 15 and the note is shown; with 60 or fewer it
    // is 0 and the note is hidden. The size test also keeps the unsigned subtraction from wrapping
    // round.
    const size_t first = user.Story.size() > DrawnLines ? user.Story.size() - DrawnLines : 0;
    parts.earlierNote->SetActive(first > 0);
    for (size_t i = first; i < user.Story.size(); ++i) AddLine(user, i);
}

void PhoneScreen::AddLine(const MobileUser& user, size_t index) {
    const Message& message = *user.Story[index];
    const std::string& avatar = message.who == Message::FromPlayer ? Rules().UserPlayerAva : user.Ava;
    MessageForm::Make(*parts.chatContent, parts.width - 2 * Theme::Space::S, message, avatar);
    lastDrawn_ = &message;
    // Reached past only by the 61st line, which UpdateUser can add but RebuildChat cannot. One old
    // line then goes and the count returns to 60.
    if (++linesDrawn_ <= DrawnLines) return;
    // The oldest drawn line goes; the note above the chat says there is more.
    for (const auto& child : parts.chatContent->Children()) {
        // The note shares the parent with the lines and must survive, and a line already destroyed
        // must not be counted as the one removed.
        if (child.get() == parts.earlierNote || child->IsDestroyed()) continue;
        child->Destroy();
        break;
    }
    --linesDrawn_;
    parts.earlierNote->SetActive(true);
}

void PhoneScreen::RefreshAnswers(const MobileUser& user) {
    const MobileEvent* event = user.currentMobileEvent;
    const bool shown = event != nullptr && !user.isWaitingAnswer;
    parts.answers->SetActive(shown);
    // The chat view gives up AnswersHeight at its foot while the buttons show and takes it back
    // when they go, so the newest line is not covered by them.
    parts.chat->GetObject().rect.Stretch(0, 0, 0, shown ? AnswersHeight : 0.0F);
    if (!shown) return;
    // An event that is waiting for the player must have a current choice at this point, since both
    // button texts are taken from it.
    const MobileEventChoise* question = event->CurrentChoise();
    parts.answerA->SetText(question->aNameKey);
    parts.answerB->SetText(question->bNameKey);
}

Sequence PhoneScreen::ScrollToNewest() {
    // The layout settles over a frame or two; the list follows it to the newest line.
    for (int frame = 0; frame < 2; ++frame) {
        co_await NextFrame();
        parts.chat->StopGliding();
        // MaxOffset() is read again in each frame, because it grows as the new lines are laid out.
        parts.chat->SetOffset(parts.chat->MaxOffset());
    }
}

}  // namespace ll
