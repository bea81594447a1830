#include "views/phone/MessageController.h"

#include <algorithm>
#include <functional>

#include "catalogue/ItemsController.h"
#include "core/Player.h"
#include "engine/Engine.h"
#include "engine/Object.h"
#include "engine/Time.h"
#include "engine/data/DesignerData.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Tween.h"
#include "foundation/LocalizationController.h"
#include "foundation/LocalizationTextRecord.h"
#include "foundation/Sounds.h"
#include "foundation/TutorialState.h"
#include "platform/RandomSource.h"
#include "shell/Theme.h"
#include "views/phone/MainVisualFeature.h"

namespace ll {
namespace {

// One element drawn uniformly; the list must not be empty.
template <class T>
const T& Draw(const std::vector<T>& list) {
    // The index is in bounds only because Range leaves out its upper end.
    return list[static_cast<size_t>(Random::Range(0, static_cast<int>(list.size())))];
}

// One linear phase of the opening, in game time so that a paused game holds it.
Sequence ScalePhase(Object& bubble, Vec2 from, Vec2 to, float seconds) {
    float elapsed = 0.0F;
    // A phase of zero or negative length skips the loop, so elapsed is never divided by zero, and
    // the bubble goes straight to its final scale.
    while (elapsed < seconds) {
        co_await NextFrame();
        elapsed += Time::deltaTime;
        // Halfway through a phase from 0.2 to 1.08 the scale is 0.64. The cap at 1 keeps a long
        // frame from overshooting the target.
        bubble.rect.scale = Lerp(from, to, std::min(1.0F, elapsed / seconds));
    }
    bubble.rect.scale = to;
}

}  // namespace

void MessageController::ApplyTuning(const DataRecord& tuning) {
    maxMessageWidth = tuning.Float("maxMessageWidth");
    ParrotMaxMessageWidth = tuning.Float("ParrotMaxMessageWidth");
    ParrotCooldown = tuning.Float("ParrotCooldown");
    if (ParrotCooldown <= 0.0F) tuning.Fail("ParrotCooldown", "must be above 0");
    parrotNeeds.clear();
    if (tuning.Has("parrotNeeds")) {
        for (const auto& [number, need] : tuning.Json().at("parrotNeeds").items()) {
            const bool numbered =
                !number.empty() && std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; });
            if (!numbered) tuning.Fail("parrotNeeds", "'" + number + "' is no phrase number");
            if (!need.is_string() || (need != "Work" && !ParseItemType(need.get<std::string>()))) {
                tuning.Fail("parrotNeeds", "phrase " + number + " needs \"Work\" or a kind of possession");
            }
            parrotNeeds[std::stoi(number)] = need.get<std::string>();
        }
    }
    keysHealth50 = tuning.Strings("keysHealth50");
    keysHealth25 = tuning.Strings("keysHealth25");
    keysMood50 = tuning.Strings("keysMood50");
    keysMood25 = tuning.Strings("keysMood25");
    clip = SoundClip::LoadList(tuning, "clip");
    scale0 = tuning.Pair("scale0");
    scale1 = tuning.Pair("scale1");
    scale2 = tuning.Pair("scale2");
    scale3 = tuning.Pair("scale3");
    t1 = tuning.Float("t1");
    t2 = tuning.Float("t2");
    t3 = tuning.Float("t3");
    maxT = tuning.Float("maxT");
    showSeconds = tuning.Float("showSeconds");
    if (showSeconds <= 0.0F) tuning.Fail("showSeconds", "must be above 0");
    maxWaiting = tuning.Int("maxWaiting");
    if (maxWaiting < 0) tuning.Fail("maxWaiting", "cannot be negative");
}

// Showing --------------------------------------------------------------------------------

void MessageController::ShowMessage(const std::string& text, bool fromTutor) {
    if (text.empty() || MainVisualFeature::IsActive()) return;
    if (TutorialState::IsActive() && !fromTutor) return;
    Instance().Offer(text, fromTutor);
}

void MessageController::ShowMessage(const LocalizationTextRecord& record, bool fromTutor) {
    ShowMessage(LocalizationController::GetText(record.key), fromTutor);
}

void MessageController::Offer(const std::string& text, bool fromTutor) {
    // The tutorial speaks when its step comes; a message of the game, when the last has gone.
    if (fromTutor || !active_ || closingNow_) {
        Show(text, fromTutor);
        return;
    }
    if (text == text_ || std::find(waiting_.begin(), waiting_.end(), text) != waiting_.end()) return;
    waiting_.push_back(text);
    // A burst of news is not read months later: the oldest waiting ones give way.
    while (static_cast<int>(waiting_.size()) > maxWaiting) waiting_.pop_front();
}

void MessageController::Show(const std::string& text, bool fromTutor) {
    StopMessageSequences();
    HideMessage();
    SetColours(1.0F);
    text_ = text;
    if (message.text != nullptr) message.text->SetText(text);
    FitWidth(message, maxMessageWidth);
    Place();
    active_ = true;
    opening_ = StartSequence(Open(fromTutor));
    PlaySound();
}

void MessageController::KeepClearOf(Rect place, const Object* veil) {
    clearOf_ = place;
    veil_ = veil;
    if (active_) Place();
}

namespace {

bool Overlap(const Rect& a, const Rect& b) { return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h; }

// What the bubble must not hide at a place: the controls a finger reaches there and the titles of
// what is open (a text at heading size). A full-screen tap catcher or a list's viewport is no
// such control: only what it holds is. Nothing of the bubble's own canvas counts, nor the status
// bar, always on screen, whose readouts may wait a few seconds (taps still reach them). What lies
// under the tutorial's veil counts as it would without it: the player reads it through the dimming.
std::vector<Rect> Obstacles(const Rect& place, const Object& own, const Object* veil) {
    const Object* statusBar = Engine::Get().Find("Canvas/StatusBar");
    const Vec2 screen = Engine::Get().screenSize;
    const float large = screen.x * screen.y / 4.0F;
    std::vector<Rect> found;
    const std::function<void(Object&)> down = [&](Object& object) {
        if (&object == &own || &object == statusBar || &object == veil || !object.ActiveSelf() || object.WorldAlpha() <= 0.0F)
            return;
        const Rect rect = object.WorldRect();
        const Label* label = object.GetComponent<Label>();
        const bool heading =
            label != nullptr && label->IsLive() && label->fontSize >= Theme::Type::Heading && !label->PlainText().empty();
        const bool control = object.IsInteractable() && rect.w * rect.h < large;
        if ((heading || control) && Overlap(place, rect) &&
            (control ? Engine::Get().OutOfReach(object, veil) : Engine::Get().OutOfSight(object, veil)).empty()) {
            found.push_back(rect);
        }
        for (const auto& child : object.Children()) down(*child);
    };
    if (Engine::Get().ActiveScene() != nullptr) down(Engine::Get().ActiveScene()->Root());
    down(Engine::Get().PersistentRoot());
    return found;
}

// A narrowed bubble keeps at least this width, or its text would stand a word a line.
constexpr float kNarrowest = 420.0F;

}  // namespace

Rect MessageController::PlaceAt(float y) const {
    const Vec2 screen = Engine::Get().screenSize;
    const Vec2 size = message.object->rect.size;
    return {(screen.x - size.x) / 2.0F, y, size.x, size.y};
}

bool MessageController::KeepsClear(float y) const {
    return clearOf_.w <= 0.0F || clearOf_.h <= 0.0F || !Overlap(PlaceAt(y), clearOf_);
}

void MessageController::Place() {
    if (message.object == nullptr) return;
    RectTransform& rect = message.object->rect;
    if (homeY_ < 0.0F) homeY_ = rect.position.y;
    // A bubble narrowed for the last screen gets its full width back before it looks again.
    FitWidth(message, maxMessageWidth);
    const Vec2 screen = Engine::Get().screenSize;
    const Object& own = *message.object->Parent();
    // Below the status bar, else above the tab bar, else over the status bar, else right under or
    // over what the tutorial points at: the first place that hides nothing the player may want to
    // read or tap, or the one hiding least.
    constexpr float kGap = 24.0F;
    const bool pointing = clearOf_.w > 0.0F && clearOf_.h > 0.0F;
    const float places[] = {homeY_, screen.y - Theme::Size::TabBarHeight - Theme::Space::S - rect.size.y,
                            Theme::Size::StatusBarTop + Theme::Space::S, clearOf_.y + clearOf_.h + kGap,
                            clearOf_.y - kGap - rect.size.y};
    float best = homeY_;
    size_t fewest = 0;
    bool any = false;
    for (size_t i = 0; i < std::size(places); ++i) {
        const float y = places[i];
        if ((i >= 3 && !pointing) || y < 0.0F || y + rect.size.y > screen.y || !KeepsClear(y)) continue;
        const size_t hidden = Obstacles(PlaceAt(y), own, veil_).size();
        if (!any || hidden < fewest) {
            best = y;
            fewest = hidden;
            any = true;
        }
        if (hidden == 0) break;
    }
    if (any && fewest > 0 && FitBetweenObstacles(own)) return;
    if (!KeepsClear(best)) {
        // Away from what the tutorial points at: right under it, or over it when there is no room below.
        const float below = clearOf_.y + clearOf_.h + kGap;
        best = below + rect.size.y <= screen.y ? below : std::max(0.0F, clearOf_.y - kGap - rect.size.y);
    }
    rect.position.y = best;
}

bool MessageController::FitBetweenObstacles(const Object& own) {
    // A screen filled from edge to edge (the roulette's table) leaves no full-width place free, but
    // may leave its middle: the bubble narrows to the span between what lies left and right of it
    // at its usual place, its text taking more lines, and grows upwards from the foot it would
    // have had, so that it stays off what comes under its usual place.
    RectTransform& rect = message.object->rect;
    const float screenWidth = Engine::Get().screenSize.x;
    const float middle = screenWidth / 2.0F;
    const float foot = homeY_ + rect.size.y;
    // Twice: the narrower bubble is taller, and its taller band may meet more at its sides.
    for (int pass = 0; pass < 2; ++pass) {
        float left = 0.0F;
        float right = screenWidth;
        for (const Rect& hidden : Obstacles({0.0F, foot - rect.size.y, screenWidth, rect.size.y}, own, veil_)) {
            if (hidden.x + hidden.w <= middle) {
                left = std::max(left, hidden.x + hidden.w);
            } else if (hidden.x >= middle) {
                right = std::min(right, hidden.x);
            } else {
                left = right = middle;  // something stands in the middle: no span
            }
        }
        const float width = 2.0F * (std::min(middle - left, right - middle) - Theme::Space::M);
        if (width < kNarrowest) break;
        FitWidth(message, std::min(width, maxMessageWidth));
    }
    const float y = foot - rect.size.y;
    if (y >= 0.0F && KeepsClear(y) && Obstacles(PlaceAt(y), own, veil_).empty()) {
        rect.position.y = y;
        return true;
    }
    FitWidth(message, maxMessageWidth);
    return false;
}

void MessageController::FitWidth(Bubble& bubble, float maximum) {
    if (bubble.object == nullptr || bubble.text == nullptr) return;
    const float padding = bubble.layout != nullptr ? bubble.layout->padding.left + bubble.layout->padding.right : 0.0F;
    const float textWidth = bubble.text->PreferredWidth();
    bubble.text->GetObject().rect.size.x = textWidth;
    bubble.object->rect.size.x = std::min(textWidth + padding, maximum);
    // Its height too, hidden or not: a bubble about to open is placed by the height of its new text.
    if (bubble.layout != nullptr) bubble.object->rect.size.y = bubble.layout->PreferredHeight(bubble.object->rect.size.x);
    Layout::RebuildNow(*bubble.object);
}

Sequence MessageController::Open(bool fromTutor) {
    if (message.object == nullptr) co_return;
    message.object->rect.scale = scale0;
    message.object->SetActive(true);
    co_await ScalePhase(*message.object, scale0, scale1, t1);
    co_await ScalePhase(*message.object, scale1, scale2, t2);
    co_await ScalePhase(*message.object, scale2, scale3, t3);
    if (fromTutor) co_return;
    // Real time: read at the same pace whatever the game's speed, and gone while it is paused too.
    // The player may open a page or a panel meanwhile: the bubble moves off what it opens.
    constexpr float kLookAgain = 0.5F;
    for (float shown = 0.0F; shown < showSeconds; shown += kLookAgain) {
        co_await RealSeconds(std::min(kLookAgain, showSeconds - shown));
        Place();
    }
    closing_ = StartSequence(Close());
}

// Closing --------------------------------------------------------------------------------

void MessageController::CloseMessage() {
    MessageController* self = TryInstance();
    if (self == nullptr) return;
    self->StopMessageSequences();
    // The message still counts as active during the fade, since active_ is cleared by the
    // HideMessage call that ends Close.
    self->closing_ = self->StartSequence(self->Close());
    if (self->activeParrot_) CloseMessageParrot();
}

void MessageController::CheckMessage(const std::string& text) {
    // The text is kept after a message closes, so equal text alone doesn't prove that it is still
    // on screen.
    if (IsActive() && Text() == text) CloseMessage();
}

Sequence MessageController::Close() {
    closingNow_ = true;
    // Real time: a message fades at the same pace whatever the game's speed.
    co_await Tween(maxT, Ease::Linear, [this](float t) { SetColours(1.0F - t); });
    HideMessage();
    if (waiting_.empty() || MainVisualFeature::IsActive()) co_return;
    const std::string next = waiting_.front();
    waiting_.pop_front();
    Show(next, false);
}

void MessageController::StopMessageSequences() {
    StopSequence(opening_);
    StopSequence(closing_);
    closingNow_ = false;
}

void MessageController::HideMessage() {
    active_ = false;
    closingNow_ = false;
    if (message.object != nullptr) message.object->SetActive(false);
}

// Alpha is scaled from the recorded colours, not from the current ones, so repeated fades don't
// multiply up: a background designed at 0.8 is at 0.4 halfway and returns to 0.8 at full.
void MessageController::SetColours(float alpha) {
    if (message.background != nullptr) {
        message.background->color = backgroundColour_;
        message.background->color.a = backgroundColour_.a * alpha;
    }
    if (message.text != nullptr) {
        message.text->color = textColour_;
        message.text->color.a = textColour_.a * alpha;
    }
}

// Health and mood ------------------------------------------------------------------------

void MessageController::ShowMessage(Stat stat, float previous, float current) {
    if (stat != Stat::Health && stat != Stat::Mood) return;
    MessageController& self = Instance();
    const bool mood = stat == Stat::Mood;
    const std::vector<std::string>* list = nullptr;
    // Only a downward crossing counts, and the lower limit is tested first. A fall from 60 to 20
    // crosses both and picks the 25 list, 50 to 49 picks the 50 list, and 40 to 30 picks nothing.
    if (previous >= 25.0F && current < 25.0F) {
        list = mood ? &self.keysMood25 : &self.keysHealth25;
    } else if (previous >= 50.0F && current < 50.0F) {
        list = mood ? &self.keysMood50 : &self.keysHealth50;
    }
    if (list == nullptr || list->empty()) return;
    // Passing false makes the warning give way to a running tutorial.
    ShowMessage(LocalizationController::GetText(Draw(*list)), false);
}

// Any stat other than Mood is read as Health.
std::string MessageController::GetKeyMessage(Stat stat, bool all) {
    const bool mood = stat == Stat::Mood;
    const float value = mood ? Player::Mood() : Player::Health();
    // Each band is named by its upper limit, which belongs to it: 75 falls in "75" and 75.5 in
    // "100". A mood of 60 gives the stem "Mood75", with the keys "Mood75_01" and "Mood75_02", and
    // with all also "Mood75_11" to "Mood75_15".
    const char* band = value > 75.0F ? "100" : value > 50.0F ? "75" : value > 25.0F ? "50" : "25";
    const std::string stem = std::string(mood ? "Mood" : "Health") + band;
    std::vector<std::string> keys;
    for (int i = 1; i <= 2; ++i) keys.push_back(stem + "_0" + std::to_string(i));
    if (all) {
        for (int i = 1; i <= 5; ++i) keys.push_back(stem + "_1" + std::to_string(i));
    }
    return Draw(keys);
}

// Sound ----------------------------------------------------------------------------------

void MessageController::PlaySound() {
    MessageController& self = Instance();
    if (!self.clip.empty()) Sounds::PlayClip(Draw(self.clip));
}

// The parrot -----------------------------------------------------------------------------

bool MessageController::ParrotOwned() { return ItemsController::CurrentParrot() != nullptr; }

void MessageController::ShowParrotPhrase() {
    // This also stops a phrase still waiting for its size, which would otherwise show itself
    // alongside the new one.
    CloseMessageParrot();
    parrotPhrase_ = StartSequence(ParrotPhrase());
}

bool MessageController::ParrotPhraseFits(int number) const {
    const auto need = parrotNeeds.find(number);
    if (need == parrotNeeds.end()) return true;
    if (need->second == "Work") return ItemsController::CurrentWork() != nullptr;
    const std::optional<ItemType> kind = ParseItemType(need->second);
    return kind && ItemsController::GetCurrentItemByType(*kind) != nullptr;
}

Sequence MessageController::ParrotPhrase() {
    int number = 0;
    // A phrase about what the life lacks (a car, a job) is passed over until the next bag.
    for (int draws = 0; number == 0 && draws <= 2 * ParrotPhrazeCount; ++draws) {
        if (parrotBag_.empty()) {
            for (int each = 1; each <= ParrotPhrazeCount; ++each) parrotBag_.push_back(each);
        }
        const auto drawn = parrotBag_.begin() + Random::Range(0, static_cast<int>(parrotBag_.size()));
        if (ParrotPhraseFits(*drawn)) number = *drawn;
        parrotBag_.erase(drawn);
    }
    if (number == 0) co_return;
    const std::string text = LocalizationController::GetText("ParrotPhraze" + std::to_string(number));
    if (text.empty()) co_return;

    parrotText_ = text;
    if (parrot.text != nullptr) parrot.text->SetText(text);
    // The label measures its new text on the next frame; the bubble shows once it has its size.
    co_await NextFrame();
    FitWidth(parrot, ParrotMaxMessageWidth);
    co_await NextFrame();
    activeParrot_ = true;
    if (parrot.object != nullptr) parrot.object->SetActive(true);
    Sounds::PlayParrot();
}

void MessageController::CloseMessageParrot() {
    if (MessageController* self = TryInstance()) {
        // Stopping the sequence matters even when no bubble is visible, as the phrase may still be
        // in its two frames of waiting.
        self->StopSequence(self->parrotPhrase_);
        self->HideParrot();
    }
}

void MessageController::HideParrot() {
    activeParrot_ = false;
    if (parrot.object != nullptr) parrot.object->SetActive(false);
}

Sequence MessageController::ParrotLoop() {
    co_await Seconds(1.0F);
    while (!ParrotOwned()) co_await Seconds(1.0F);
    // With a cooldown of 45 the first phrase comes no sooner than 46 seconds after enabling, even
    // if the parrot is already owned.
    co_await Seconds(ParrotCooldown);
    while (true) {
        // A blocked phrase is retried every second rather than after a whole cooldown, so it
        // follows soon after the screen is free.
        if (MainVisualFeature::IsActive() || active_) {
            co_await Seconds(1.0F);
            continue;
        }
        // Ownership is checked again each round, because the parrot may no longer be the current
        // one; the round then passes silently.
        if (ParrotOwned()) ShowParrotPhrase();
        co_await Seconds(ParrotCooldown);
    }
}

// Life -----------------------------------------------------------------------------------

void MessageController::OnEnabled() {
    if (message.background != nullptr) backgroundColour_ = message.background->color;
    if (message.text != nullptr) textColour_ = message.text->color;
    StopMessageSequences();
    HideMessage();
    HideParrot();
    StartSequence(ParrotLoop());
}

void MessageController::OnDisabled() {
    active_ = false;
    activeParrot_ = false;
}

bool MessageController::IsActive() { return Exists() && TryInstance()->active_; }
bool MessageController::IsActiveParrot() { return Exists() && TryInstance()->activeParrot_; }

const std::string& MessageController::Text() {
    // The result is a reference, so the fallback has to outlive the call.
    static const std::string none;
    return Exists() ? TryInstance()->text_ : none;
}

std::vector<std::string> MessageController::Waiting() {
    if (!Exists()) return {};
    return {TryInstance()->waiting_.begin(), TryInstance()->waiting_.end()};
}

const std::string& MessageController::ParrotText() {
    static const std::string none;
    return Exists() ? TryInstance()->parrotText_ : none;
}

}  // namespace ll
