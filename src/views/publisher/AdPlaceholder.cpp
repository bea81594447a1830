/*
 * Covers the screen with a countdown and calls a function when the time is up. Play builds the
 * overlay with its texts and adds the component that owns the time left and the callback; Start
 * then launches Run, which lowers remaining_ frame by frame, queues the overlay for removal and
 * reports last. The overlay hangs under the persistent root rather than among a scene's objects.
 */
#include "views/publisher/AdPlaceholder.h"

#include <cmath>

#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/Object.h"
#include "engine/StringFormat.h"
#include "engine/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/LocalizationController.h"
#include "shell/Theme.h"

namespace ll {

AdPlaceholder::AdPlaceholder(std::string placement, float seconds, std::function<void()> finished)
    : placement_(std::move(placement)), remaining_(seconds), finished_(std::move(finished)) {}

void AdPlaceholder::Play(const std::string& placement, float seconds, std::function<void()> finished) {
    Object& overlay = Engine::Get().PersistentRoot().AddChild(ObjectName);
    overlay.persistent = true;
    overlay.rect.Stretch();
    Canvas& canvas = overlay.AddComponent<Canvas>();
    canvas.sortOrder = SortOrder;
    canvas.blocksTaps = true;
    Image& backdrop = overlay.AddComponent<Image>();
    backdrop.color = Theme::Colors::Text;
    backdrop.raycastTarget = true;

    Object& title = overlay.AddChild("Title");
    title.rect.Pin({0.5F, 0.4F}, {0.0F, 0.0F}, {900.0F, 120.0F});
    Label& titleLabel = title.AddComponent<Label>();
    titleLabel.SetText(LocalizationController::GetText("ad_title"));
    titleLabel.fontSize = Theme::Type::Title;
    titleLabel.color = Theme::Colors::TextOnColor;
    titleLabel.bold = true;

    Object& placementLine = overlay.AddChild("Placement");
    placementLine.rect.Pin({0.5F, 0.47F}, {0.0F, 0.0F}, {900.0F, 80.0F});
    Label& placementLabel = placementLine.AddComponent<Label>();
    // What the player gets for sitting through it; the placement's name is for the mediation, not for the player.
    placementLabel.SetText(LocalizationController::GetText("ad_reward_after"));
    placementLabel.fontSize = Theme::Type::Caption;
    placementLabel.color = Theme::Colors::Disabled;

    Object& countdown = overlay.AddChild("Countdown");
    countdown.rect.Pin({0.5F, 0.56F}, {0.0F, 0.0F}, {900.0F, 120.0F});
    Label& countdownLabel = countdown.AddComponent<Label>();
    countdownLabel.fontSize = Theme::Type::Heading;
    countdownLabel.color = Theme::Colors::Accent;

    AdPlaceholder& player = overlay.AddComponent<AdPlaceholder>(placement, seconds, std::move(finished));
    // The label is handed over after construction, and the first text is set here so that the
    // countdown is not blank before Run's first frame.
    player.countdown_ = &countdownLabel;
    player.ShowRemaining();
}

void AdPlaceholder::ShowRemaining() {
    if (countdown_ != nullptr) {
        // Rounding up keeps a part of a second visible: 4.2 left reads 5, and 0 appears only once
        // the time is used up. The clamp keeps a long last frame's overshoot from reading as a
        // negative number.
        countdown_->SetText(
            Format(LocalizationController::GetText("ad_countdown"), static_cast<int>(std::ceil(std::max(remaining_, 0.0F)))));
    }
}

void AdPlaceholder::Start() { StartSequence(Run()); }

Sequence AdPlaceholder::Run() {
    // A length of zero or less skips the loop, so the callback runs without waiting for a frame.
    while (remaining_ > 0.0F) {
        co_await NextFrame();
        remaining_ -= Time::unscaledDeltaTime;
        ShowRemaining();
    }
    // Queued for the end of the frame: removing the object now would end this very sequence.
    Engine::Get().QueueDestroy(&GetObject());
    // Told last: the game may show the next ad from inside the report.
    const auto finished = std::move(finished_);
    if (finished) finished();
}

}  // namespace ll
