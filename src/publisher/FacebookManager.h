#pragma once
#include "engine/Component.h"

namespace ll {

// Keeps the Facebook service started and the app activated, by itself: when
// its object starts and at every pause or focus change.
class FacebookManager : public Component {
public:
    void Check();

protected:
    void Start() override { Check(); }
    void Update() override;
    void OnApplicationPause(bool) override { Check(); }
    void OnApplicationFocus(bool) override { Check(); }

private:
    bool activated_ = false;
};

}  // namespace ll
