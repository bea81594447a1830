#pragma once
#include <array>
#include <vector>

#include "engine/Component.h"

namespace ll {

class Image;
class Label;
class Object;

// The slot machine's lights: the lamps that chase along under the top sign, the x2 x3 x4 signs
// that run while the reels spin and blink the kind of a win, and the fire of the top sign for
// four sevens. They follow the machine as it opens and pays, and touch a widget only when its
// light changes.
class SlotLights : public Component {
public:
    std::vector<Image*> lamps;
    std::array<Image*, 3> signs{};
    std::array<Label*, 3> signTexts{};
    Object* fire = nullptr;
    Image* topSign = nullptr;

protected:
    void OnEnable() override;

private:
    friend SlotLights& BuildSlotLights(Object& owner, Object& cabinet, int lamps, float signsTop);

    void SetLamp(size_t lamp, bool lit);
    void LightOneLamp(int lamp);
    void SetAllLamps(bool lit);
    void SetSigns(int lit);
    void SetFire(bool lit);
    void RestartLamps(Sequence sequence);
    void RestartSigns(Sequence sequence);
    Sequence LampChase();
    Sequence LampsForSeven(int slotResultType);
    Sequence SignsIdle();
    Sequence SignsForResult(int slotResultType);

    std::vector<bool> lampLit_;
    std::array<bool, 3> signLit_{};
    bool fireLit_ = false;
    int lampN_ = 0;
    int lampsSequence_ = -1;
    int signsSequence_ = -1;
};

// Builds the top sign, the lamps and the signs on the cabinet; the lights run on owner, which
// stays live while the machine is closed, so the chase goes on where it stopped.
SlotLights& BuildSlotLights(Object& owner, Object& cabinet, int lamps, float signsTop);

}  // namespace ll
