#include "views/rewards/TutorLayer.h"

#include <functional>

#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/KeyboardFocus.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Tween.h"
#include "foundation/Notices.h"
#include "monetisation/ShopController.h"
#include "rewards/Tutor.h"
#include "rewards/TutorController.h"
#include "shell/BackController.h"
#include "shell/ShellWidgets.h"
#include "shell/SubTab.h"
#include "shell/Theme.h"
#include "views/catalogue/ItemFormBig.h"
#include "views/rewards/GoalsPanel.h"
#include "views/rewards/RewardWidgets.h"
#include "views/rewards/TutorShell.h"

namespace ll {

using namespace Theme;

namespace {
// Over the reward panels and the rate-us window, under the message bubbles that carry the texts.
constexpr int TutorSortOrder = 45;
constexpr Vec2 ScreenSize{1080, 1920};
// The hole leaves a little room around the control, so its edge stays visible.
constexpr float HoleMargin = 12.0F;
// The guide stands in the Life page's stage, in its lower right corner, beside the character it
// speaks to: over no button of the page (above the tab bar it hid the Pets button).
constexpr Rect ManHome{ScreenSize.x - 64.0F - 190.0F, 1040.0F, 190.0F, 190.0F};

bool Overlap(const Rect& a, const Rect& b) { return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h; }
}  // namespace

void TutorLayer::OnEnable() { lease_ = TutorScreens::Lend(*this); }

void TutorLayer::OnDisable() { lease_.Reset(); }

bool TutorLayer::IsAnyPanelOpen() const {
    const SubTab* subTab = SubTab::TryInstance();
    const ItemFormBig* big = ItemFormBig::TryInstance();
    const ShopController* shop = ShopController::TryInstance();
    return (subTab != nullptr && subTab->isActive()) || (big != nullptr && big->isActive()) ||
           (shop != nullptr && shop->IsActive()) || goals->isActive();
}

bool TutorLayer::IsSubTabShowing() const { return SubTab::TryInstance() != nullptr && SubTab::TryInstance()->isShowing(); }
bool TutorLayer::IsSubTabHiding() const { return SubTab::TryInstance() != nullptr && SubTab::TryInstance()->isHiding(); }
bool TutorLayer::IsBigPanelShowing() const {
    const ItemFormBig* big = ItemFormBig::TryInstance();
    return big != nullptr && big->isShowing;
}

void TutorLayer::ShowLayer(bool shown) { layer->SetActive(shown); }
void TutorLayer::ShowLightDim(bool shown) { lightDim->SetActive(shown); }

// Grows the rectangle by the margin on all four sides: a control at (100, 200) sized 300 x 80
// gives (88, 188) sized 324 x 104.
Rect TutorLayer::AroundOf(const Object& target) {
    const Rect world = target.WorldRect();
    return {world.x - HoleMargin, world.y - HoleMargin, world.w + 2 * HoleMargin, world.h + 2 * HoleMargin};
}

Rect TutorLayer::Resolve(const TurorRT& placement, Object*& target) const {
    target = nullptr;
    if (!placement.CopyThis.empty()) {
        Object* found = Engine::Get().Find(placement.CopyThis);
        if (found != nullptr && found->ActiveInHierarchy()) {
            target = found;
            return AroundOf(*found);
        }
        Log::Warning("Tutorial: " + placement.CopyThis + " is not on screen; the step takes a tap anywhere");
        return {0, 0, 0, 0};
    }
    // Anchors in the screen, then offsets from them, as a layout would place the rectangle.
    const Vec2 low{placement.anchorMin.x * ScreenSize.x + placement.offsetMin.x,
                   placement.anchorMin.y * ScreenSize.y + placement.offsetMin.y};
    const Vec2 high{placement.anchorMax.x * ScreenSize.x - placement.offsetMax.x,
                    placement.anchorMax.y * ScreenSize.y - placement.offsetMax.y};
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

void TutorLayer::PlaceHole(Rect hole) {
    // The texts that explain the step leave the control it asks for in sight, and all the
    // screen shows under the dimming.
    Notices::KeepClearOf(hole, layer);
    if (slotHint->ActiveSelf()) PlaceSlotHint(hole);
    if (manWanted_) PlaceMan(hole);
    const float right = hole.x + hole.w;
    const float bottom = hole.y + hole.h;
    Images[0]->GetObject().rect.Pin({0, 0}, {0, 0}, {ScreenSize.x, std::max(hole.y, 0.0F)});
    Images[1]->GetObject().rect.Pin({0, 0}, {0, bottom}, {ScreenSize.x, std::max(ScreenSize.y - bottom, 0.0F)});
    Images[2]->GetObject().rect.Pin({0, 0}, {0, hole.y}, {std::max(hole.x, 0.0F), hole.h});
    Images[3]->GetObject().rect.Pin({0, 0}, {right, hole.y}, {std::max(ScreenSize.x - right, 0.0F), hole.h});
    tapObject->rect.Pin({0, 0}, {hole.x, hole.y}, {hole.w, hole.h});
}

bool TutorLayer::CoversAControl(const Rect& place, bool orTitle) const {
    // A card that takes a tap as a whole is no control to keep clear of when it holds buttons
    // of its own: those are what the player is told to press.
    bool covers = false;
    const std::function<bool(Object&)> visit = [&](Object& object) -> bool {
        if (covers || &object == layer || !object.ActiveSelf() || object.WorldAlpha() <= 0.0F) return false;
        bool holdsControls = false;
        for (const auto& child : object.Children()) holdsControls = visit(*child) || holdsControls;
        const Rect rect = object.WorldRect();
        // A title is to be read, through the dimming too.
        const Label* label = object.GetComponent<Label>();
        if (orTitle && label != nullptr && label->IsLive() && label->fontSize >= Type::Heading && !label->PlainText().empty() &&
            Overlap(rect, place) && Engine::Get().OutOfSight(object, layer).empty()) {
            covers = true;
        }
        if (!object.IsInteractable()) return holdsControls;
        // Nor is a catcher of taps over the whole screen (the main view under the pages).
        if (rect.w * rect.h > ScreenSize.x * ScreenSize.y / 2.0F) return holdsControls;
        // What the dimming lies over is in reach as soon as the tutorial lets go.
        if (!holdsControls && Overlap(rect, place) && Engine::Get().OutOfReach(object, layer).empty()) covers = true;
        return true;
    };
    if (Engine::Get().ActiveScene() != nullptr) visit(Engine::Get().ActiveScene()->Root());
    return covers;
}

void TutorLayer::PlaceSlotHint(Rect hole) {
    if (slotHint == nullptr) return;
    // The text of a step says what to press: it keeps off the step's control and off every
    // control a step over a whole page leaves in reach. Across the foot of the screen when that
    // is clear, else under the status bar, else over or under the control; on a page filled from
    // top to foot (the games' cards), in a narrower, taller box down one side, over the pictures
    // beside the cards' titles and buttons. Off the titles too when one of those places leaves
    // them in sight.
    constexpr Vec2 wide{900, 220};
    constexpr Vec2 narrow{460, 400};
    constexpr float side = (ScreenSize.x - narrow.x) / 2.0F - Space::L;
    const Rect places[] = {
        {0, ScreenSize.y - 260.0F - wide.y, wide.x, wide.y},
        {0, Size::StatusBarBottom + Space::M, wide.x, wide.y},
        {0, hole.y - Space::M - wide.y, wide.x, wide.y},
        {0, hole.y + hole.h + Space::M, wide.x, wide.y},
        {-side, ScreenSize.y - 260.0F - narrow.y, narrow.x, narrow.y},
        {side, ScreenSize.y - 260.0F - narrow.y, narrow.x, narrow.y},
        {-side, Size::StatusBarBottom + Space::M, narrow.x, narrow.y},
        {side, Size::StatusBarBottom + Space::M, narrow.x, narrow.y},
    };
    const bool wholePage = hole.w * hole.h > ScreenSize.x * ScreenSize.y / 3.0F;
    // A place is given by its offset from the middle of the screen, its top and its size.
    const auto onScreen = [](const Rect& place) {
        return Rect{(ScreenSize.x - place.w) / 2.0F + place.x, place.y, place.w, place.h};
    };
    const auto clear = [&](const Rect& place, bool ofTitles) {
        const bool offHole = wholePage || hole.w <= 0.0F || !Overlap(onScreen(place), hole);
        return offHole && !CoversAControl(onScreen(place), ofTitles);
    };
    const Rect* chosen = &places[0];
    bool found = false;
    for (const bool ofTitles : {true, false}) {
        for (const Rect& place : places) {
            if (found || place.y < Size::StatusBarBottom || place.y + place.h > ScreenSize.y || !clear(place, ofTitles)) continue;
            chosen = &place;
            found = true;
        }
    }
    slotHint->rect.Pin({0.5F, 0}, {chosen->x, chosen->y}, {chosen->w, chosen->h});
}

void TutorLayer::PlaceMan(Rect hole) {
    // Where every spot would hide a control or a title (a list, a panel), the guide steps aside.
    const bool free = !Overlap(ManHome, hole) && !CoversAControl(ManHome, true);
    man->SetActive(free);
}

void TutorLayer::Update() {
    // A step placed by anchors has no target and so nothing to follow; HideTap clears the target
    // too, which ends the tracking.
    if (target_ == nullptr || !tapObject->ActiveSelf()) return;
    const Rect now = AroundOf(*target_);
    // placed_ is the rectangle last laid out, so a control at rest costs one comparison a frame
    // and no new layout.
    if (now == placed_) return;
    placed_ = now;
    PlaceHole(now);
    if (partTarget_ != nullptr) {
        const Rect partRect = AroundOf(*partTarget_);
        part->rect.Pin({0, 0}, {partRect.x, partRect.y}, {partRect.w, partRect.h});
    }
}

void TutorLayer::ShowStep(const Tutor& step) {
    const Rect hole = Resolve(step.fullTurorRT, target_);
    // A placement by anchors names no object, and still counts as found.
    const bool found = target_ != nullptr || step.fullTurorRT.CopyThis.empty();
    placed_ = hole;
    PlaceHole(hole);
    const Rect partRect = Resolve(step.needPart ? step.partTurorRT : step.fullTurorRT, partTarget_);
    const bool partFound = partTarget_ != nullptr || (step.needPart ? step.partTurorRT : step.fullTurorRT).CopyThis.empty();
    part->rect.Pin({0, 0}, {partRect.x, partRect.y}, {partRect.w, partRect.h});
    if (fading_ >= 0) StopSequence(fading_);
    fading_ = StartSequence(FadeIn());
    tapObject->SetActive(found);
    // A control that is not on screen must not hold the player: a tap anywhere goes on.
    fullTransparent->SetActive(step.needTransparent || !found);
    part->SetActive(step.needPart && found && partFound);
    // The keyboard goes where the guide points: to the catcher over the control, or the control itself.
    if (part->ActiveSelf()) {
        KeyboardFocus::Focus(part);
    } else if (fullTransparent->ActiveSelf()) {
        KeyboardFocus::Focus(fullTransparent);
    } else if (target_ != nullptr) {
        KeyboardFocus::Focus(target_);
    }
    const TutorController& tutor = TutorController::Instance();
    slotHint->SetActive(step.isSlot && &step != tutor.TutorSlot1 && !step.phrazeKeys.empty());
    if (slotHint->ActiveSelf()) PlaceSlotHint(hole);
    ShowMan(&step != tutor.TutorSlotWithoutMan);
}

// Fades from the alpha each image has now, not from zero, so a step that follows another does not
// flash. From 0.35 towards a maxA of 0.7, a t of 0.5 gives 0.525; images already at 0.7 stay
// there.
Sequence TutorLayer::FadeIn() {
    std::array<float, 4> from{};
    for (size_t i = 0; i < Images.size(); ++i) from[i] = Images[i]->color.a;
    co_await Tween(maxT, Ease::OutCubic, [this, from](float t) {
        for (size_t i = 0; i < Images.size(); ++i) Images[i]->color = Color::Black().WithAlpha(Lerp(from[i], maxA, t));
    });
}

void TutorLayer::HideTap() {
    Notices::KeepClearOf({});
    target_ = nullptr;
    partTarget_ = nullptr;
    tapObject->SetActive(false);
    part->SetActive(false);
    fullTransparent->SetActive(false);
}

// The fade has to stop first, or its next frame would bring the alpha back. The images stay active
// and keep their place, only their colour goes.
void TutorLayer::ClearDim() {
    if (fading_ >= 0) StopSequence(fading_);
    for (Image* image : Images) image->color = Color::Black().WithAlpha(0.0F);
}

void TutorLayer::ShowMan(bool shown) {
    manWanted_ = shown;
    if (shown) {
        PlaceMan(placed_);
    } else {
        man->SetActive(false);
    }
}

void TutorLayer::ShowSlotHint(const std::string& text) {
    slotHintText->SetText(text);
    slotHint->SetActive(true);
    PlaceSlotHint(placed_);
}

void TutorLayer::HideSlotHint() { slotHint->SetActive(false); }

// The two buttons stand in for each other, so both are set together and exactly one is switched
// on.
void TutorLayer::ShowGoalsButton(bool enabled) {
    goals->button->SetActive(enabled);
    goals->disabledButton->SetActive(!enabled);
}

void TutorLayer::CloseShop() { BackController::TutorHardBack(); }

void TutorLayer::RunAction(const Tutor& step) {
    if (step.action.empty()) return;
    Object* target = Engine::Get().Find(step.fullTurorRT.CopyThis);
    // A control that is missing or does not accept the tap ends the action here, with the panels
    // left as they were.
    if (target == nullptr || !Engine::Get().Tap(*target)) {
        Log::Warning("Tutorial: could not tap " + step.fullTurorRT.CopyThis);
        return;
    }
    // The panels the step bought from go away, so that the next control is in reach.
    if (step.action != "tapThenClose") return;
    // Raises the closing of the big item panel first, then hides the sub tab if there is one and
    // it is open.
    BackController::Closing(BackController::Step::BigItemPanel).Raise();
    if (SubTab::TryInstance() != nullptr && SubTab::TryInstance()->isActive()) SubTab::TryInstance()->Hide();
}

void BuildTutorLayer(Object& sceneRoot, GoalsPanel& goals) {
    Object& canvas = Widgets::Screen(sceneRoot, "TutorialCanvas", TutorSortOrder);
    TutorLayer& tutor = canvas.AddComponent<TutorLayer>();
    tutor.goals = &goals;
    Object& layer = canvas.AddChild("Tutorial");
    layer.rect.Stretch();
    tutor.layer = &layer;
    constexpr std::array<const char*, 4> sides{"DimTop", "DimBottom", "DimLeft", "DimRight"};
    for (size_t i = 0; i < sides.size(); ++i) {
        Image& dim = Widgets::Box(layer, sides[i], Color::Black().WithAlpha(0.0F));
        dim.raycastTarget = true;
        tutor.Images[i] = &dim;
    }
    Image& light = Widgets::Box(layer, "LightDim", Color::Black().WithAlpha(0.12F));
    light.GetObject().rect.Stretch();
    light.raycastTarget = true;
    tutor.lightDim = &light.GetObject();
    tutor.lightDim->SetActive(false);

    Image& shell = Widgets::Box(layer, "Tap", Colors::Accent.WithAlpha(0.35F), Radius::Medium);
    tutor.tapObject = &shell.GetObject();
    shell.GetObject().AddComponent<TutorShell>().image = &shell;
    shell.GetObject().SetActive(false);

    Image& full = Widgets::Box(layer, "FullTransparent", Color::Clear());
    full.GetObject().rect.Stretch();
    full.raycastTarget = true;
    full.GetObject().AddComponent<Button>([] { TutorController::Instance().ClickButtonFullTransparent(); });
    tutor.fullTransparent = &full.GetObject();
    tutor.fullTransparent->SetActive(false);
    Image& part = Widgets::Box(layer, "Part", Color::Clear());
    part.raycastTarget = true;
    part.GetObject().AddComponent<Button>([] { TutorController::Instance().ClickButtonPart(); });
    tutor.part = &part.GetObject();
    tutor.part->SetActive(false);

    Image& man = Widgets::Picture(layer, "Man", "emoji:🧑‍🏫");
    Pin(man, {0, 0}, {ManHome.x, ManHome.y}, {ManHome.w, ManHome.h});
    tutor.man = &man.GetObject();
    Image& hint = Widgets::Box(layer, "SlotHint", Colors::Surface, Radius::Large, true);
    tutor.slotHintText = &Widgets::Text(hint.GetObject(), "Text", "", Type::Body, Colors::Text, Align::Center);
    tutor.slotHintText->wrap = true;
    tutor.slotHintText->GetObject().rect.Stretch(Space::L, Space::M, Space::L, Space::M);
    tutor.slotHint = &hint.GetObject();
    tutor.slotHint->SetActive(false);
    layer.SetActive(false);
}

}  // namespace ll
