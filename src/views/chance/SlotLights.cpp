/*
 * Two independent sequences light the machine, one for the lamps and the fire, the other for the
 * signs. Opening the machine starts both in their idle loops; the end of a spin restarts the signs
 * for the result, and the lamps too when it came with sevens. The result sequences end by awaiting
 * the idle loop, so each goes on until a restart stops it. The setters skip a light whose stored
 * state already matches, so BuildSlotLights must create the widgets unlit, as that state begins.
 */
#include "views/chance/SlotLights.h"

#include <algorithm>
#include <string>

#include "chance/SlotController.h"
#include "engine/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "shell/ShellWidgets.h"
#include "shell/Theme.h"
#include "views/chance/SlotPalette.h"

namespace ll {
namespace {

using namespace Theme;

constexpr Color kFire = Color::Hex(0xFF6F00);
constexpr float kBlinkSeconds = 0.2F;
constexpr int kBlinkSteps = 8;
constexpr float kAfterResultSeconds = 2.0F;

}  // namespace

void SlotLights::OnEnable() {
    Listen(SlotController::Opened, [this] {
        RestartLamps(LampChase());
        RestartSigns(SignsIdle());
        // The sequence just stopped may have been cut off with the fire still lit, so it is put
        // out here.
        SetFire(false);
    });
    Listen(SlotController::SlotEnd, [this] {
        const SlotResult& result = SlotController::Instance().Result;
        RestartSigns(SignsForResult(result.slotResultType));
        if (result.is7) RestartLamps(LampsForSeven(result.slotResultType));
    });
}

// A lit lamp wears a white ring too, so it stands out by its shape and not by its colour alone.
void SlotLights::SetLamp(size_t lamp, bool lit) {
    if (lampLit_[lamp] == lit) return;
    lampLit_[lamp] = lit;
    lamps[lamp]->color = lit ? SlotPalette::LampOn : SlotPalette::LampOff;
    lamps[lamp]->outlineWidth = lit ? 7.0F : 0.0F;
}

void SlotLights::LightOneLamp(int lamp) {
    for (size_t i = 0; i < lamps.size(); ++i) SetLamp(i, static_cast<int>(i) == lamp);
}

void SlotLights::SetAllLamps(bool lit) {
    for (size_t i = 0; i < lamps.size(); ++i) SetLamp(i, lit);
}

// lit is an index into signs, so 0 is x2 and 2 is x4; -1 matches no sign and puts them all out.
void SlotLights::SetSigns(int lit) {
    for (size_t s = 0; s < signs.size(); ++s) {
        const bool on = static_cast<int>(s) == lit;
        if (signLit_[s] == on) continue;
        signLit_[s] = on;
        signs[s]->color = on ? SlotPalette::LampOn : SlotPalette::LampOff;
        signTexts[s]->color = on ? SlotPalette::Dark : Colors::TextMuted;
    }
}

void SlotLights::SetFire(bool lit) {
    if (fireLit_ == lit) return;
    fireLit_ = lit;
    fire->SetActive(lit);
    topSign->color = lit ? kFire : SlotPalette::Dark;
}

// The running sequence is stopped first, as two would fight over the same lamps and lampLit_. An
// id of -1 means none has started yet.
void SlotLights::RestartLamps(Sequence sequence) {
    if (lampsSequence_ >= 0) StopSequence(lampsSequence_);
    lampsSequence_ = StartSequence(std::move(sequence));
}

void SlotLights::RestartSigns(Sequence sequence) {
    if (signsSequence_ >= 0) StopSequence(signsSequence_);
    signsSequence_ = StartSequence(std::move(sequence));
}

// lampN_ is a member and moves on only after its wait, so a chase that is stopped and restarted
// lights the same lamp again. The modulo wraps from the last lamp to 0 and needs at least one
// lamp.
Sequence SlotLights::LampChase() {
    const SlotController& machine = SlotController::Instance();
    while (true) {
        while (!machine.isActive()) co_await NextFrame();
        LightOneLamp(lampN_);
        co_await Seconds(machine.Data().lampDelay);
        lampN_ = (lampN_ + 1) % static_cast<int>(lamps.size());
    }
}

// Sevens blink the lamps the more wildly the more of them there are; four also flash the fire.
Sequence SlotLights::LampsForSeven(int slotResultType) {
    const int n = static_cast<int>(lamps.size());
    if (slotResultType >= 2 && slotResultType <= 4) {
        for (int step = 0; step < kBlinkSteps; ++step) {
            for (int i = 0; i < n; ++i) {
                // With two sevens every third lamp is lit and the pattern moves one lamp a step:
                // 0, 3, 6, then 1, 4, 7. With three, even and odd lamps take turns; with four, all
                // flash together.
                const bool lit = slotResultType == 2   ? i % 3 == step % 3
                                 : slotResultType == 3 ? i % 2 == step % 2
                                                       : step % 2 == 0;
                SetLamp(static_cast<size_t>(i), lit);
            }
            if (slotResultType == 4) SetFire(step % 2 == 0);
            co_await Seconds(kBlinkSeconds);
        }
        // The last step, 7, is odd, so lamps and fire are already dark here and stay so for two
        // seconds before the chase.
        if (slotResultType == 4) {
            SetFire(false);
            co_await Seconds(kAfterResultSeconds);
        }
        SetAllLamps(false);
    } else if (slotResultType == 0) {
        SetAllLamps(false);
        co_await Seconds(kAfterResultSeconds);
    }
    co_await LampChase();
}

Sequence SlotLights::SignsIdle() {
    const SlotController& machine = SlotController::Instance();
    while (true) {
        // The wait for the next frame keeps this branch from looping for ever within one frame; in
        // the other branch the first sign's wait does that.
        if (!machine.isActive() || !machine.isSlotActive) {
            SetSigns(-1);
            co_await NextFrame();
            continue;
        }
        // The spin is checked before each sign, so when it stops the remaining signs are skipped
        // and the next pass puts the last one out.
        for (int sign = 0; sign < 3 && machine.isSlotActive; ++sign) {
            SetSigns(sign);
            co_await Seconds(machine.Data().lampDelay);
        }
    }
}

Sequence SlotLights::SignsForResult(int slotResultType) {
    // A result of 3 blinks index 1, the x3 sign. Eight blinks of 0.2 s on and 0.2 s off take 3.2
    // s.
    if (slotResultType >= 2 && slotResultType <= 4) {
        for (int blink = 0; blink < kBlinkSteps; ++blink) {
            SetSigns(slotResultType - 2);
            co_await Seconds(kBlinkSeconds);
            SetSigns(-1);
            co_await Seconds(kBlinkSeconds);
        }
    } else if (slotResultType == 0) {
        SetSigns(-1);
        co_await Seconds(kAfterResultSeconds);
    }
    co_await SignsIdle();
}

SlotLights& BuildSlotLights(Object& owner, Object& cabinet, int lamps, float signsTop) {
    SlotLights& lights = owner.AddComponent<SlotLights>();
    Image& sign = Widgets::Box(cabinet, "TopSign", SlotPalette::Dark, Radius::Large);
    sign.outlineWidth = 6.0F;
    sign.outlineColor = SlotPalette::Gold;
    sign.GetObject().rect.Pin({0, 0}, {60, 28}, {860, 150});
    lights.topSign = &sign;
    Widgets::KeyText(sign.GetObject(), "Title", "chance_slot_sign", Type::Display, SlotPalette::Gold, Align::Center, true)
        .GetObject()
        .rect.Stretch(140, 0, 140, 0);
    Object& fire = sign.GetObject().AddChild("Fire");
    fire.rect.Stretch();
    for (int side = 0; side < 2; ++side) {
        Widgets::Picture(fire, side == 0 ? "Left" : "Right", "emoji:🔥")
            .GetObject()
            .rect.Pin({side == 0 ? 0.0F : 1.0F, 0.5F}, {side == 0 ? 75.0F : -75.0F, 0}, {110, 110});
    }
    fire.SetActive(false);
    lights.fire = &fire;

    for (int i = 0; i < lamps; ++i) {
        Image& lamp = Widgets::Box(cabinet, "Lamp" + std::to_string(i), SlotPalette::LampOff, Radius::Pill);
        lamp.outlineColor = Color::White();
        // Spreads the lamps from x 70 to 910: eight of them stand 120 apart. The max keeps a
        // single lamp from dividing by zero.
        const float x = 70.0F + static_cast<float>(i) * (840.0F / static_cast<float>(std::max(1, lamps - 1)));
        lamp.GetObject().rect.Pin({0, 0}, {x, 214}, {34, 34});
        lights.lamps.push_back(&lamp);
    }
    lights.lampLit_.assign(lights.lamps.size(), false);

    for (int s = 0; s < 3; ++s) {
        Image& pill = Widgets::Box(cabinet, "Sign" + std::to_string(s + 2), SlotPalette::LampOff, Radius::Pill);
        pill.GetObject().rect.Pin({0, 0}, {115.0F + static_cast<float>(s) * 270.0F, signsTop}, {210, 96});
        Label& text = Widgets::Text(pill.GetObject(), "Label", "x" + std::to_string(s + 2), Type::Heading, Colors::TextMuted,
                                    Align::Center, true);
        text.GetObject().rect.Stretch();
        lights.signs[static_cast<size_t>(s)] = &pill;
        lights.signTexts[static_cast<size_t>(s)] = &text;
    }
    return lights;
}

}  // namespace ll
