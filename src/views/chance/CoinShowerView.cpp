/*
 * Drops coins into one shower when a win is announced and paints them each frame. A CoinsThrown
 * event starts a Throw sequence, which spawns the coins one by one; Update advances them by the
 * frame's time, and Draw turns their canvas poses into screen rectangles. Several throws may
 * overlap, all filling the same coins_.
 */
#include "views/chance/CoinShowerView.h"

#include <algorithm>
#include <cmath>

#include "chance/SlotController.h"
#include "engine/Time.h"
#include "platform/render/Renderer.h"

namespace ll {
namespace {

constexpr const char* kCoin = "emoji:🪙";
constexpr Rect kWhole{0, 0, 1, 1};

}  // namespace

void CoinShowerView::OnEnable() {
    Listen(SlotController::CoinsThrown, [this](int number, bool insideMachine) { StartSequence(Throw(number, insideMachine)); });
}

void CoinShowerView::Update() { coins_.Step(Time::deltaTime); }

// A masked shower stays inside the machine: its coins land on the machine's tray and are cut to it.
Sequence CoinShowerView::Throw(int number, bool insideMachine) {
    for (int i = 0; i < number; ++i) {
        coins_.Spawn(insideMachine);
        // Without a delay the loop never suspends, so the whole throw appears at once.
        if (coins_.SpawnDelay() > 0.0F) co_await Seconds(coins_.SpawnDelay());
    }
}

void CoinShowerView::Draw(Renderer& r, const Rect& rect, Vec2 scale, float alpha) {
    if (coins_.Count() == 0) return;
    const auto toScreen = [&](Vec2 canvas) { return Vec2{rect.x + canvas.x * scale.x, rect.y + canvas.y * scale.y}; };
    // Masked coins go first, so the others are painted over them and one clip serves the whole
    // masked pass.
    for (int pass = 0; pass < 2; ++pass) {
        const bool inside = pass == 0;
        bool clipped = false;
        for (size_t i = 0; i < coins_.Count(); ++i) {
            const CoinShower::CoinPose pose = coins_.Pose(i);
            if (pose.insideMachine != inside) continue;
            if (inside && !clipped) {
                const Vec2 corner = toScreen({machineArea.x, machineArea.y});
                r.PushClip({corner.x, corner.y, machineArea.w * scale.x, machineArea.h * scale.y});
                clipped = true;
            }
            const Vec2 centre = toScreen(pose.position);
            // The 0.12 floor keeps an edge-on coin visible: with radius 30 and scale 1 it is 7.2
            // wide instead of 0.
            const float face = std::max(0.12F, std::fabs(std::cos(pose.flip)));
            const float w = pose.radius * 2.0F * scale.x * face;
            const float h = pose.radius * 2.0F * scale.y;
            // Edge-on, a coin catches less light.
            const float shade = 0.7F + 0.3F * face;
            r.DrawPicture(kCoin, {centre.x - w * 0.5F, centre.y - h * 0.5F, w, h}, kWhole, {shade, shade, shade, alpha});
        }
        if (clipped) r.PopClip();
    }
}

}  // namespace ll
