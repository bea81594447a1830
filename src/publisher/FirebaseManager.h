#pragma once
#include "engine/Component.h"

namespace ll {

// Starts the Firebase services; on Android only once their dependencies are in order.
class FirebaseManager : public Component {
public:
    Sequence InitAsync();
    bool Started() const { return started_; }

private:
    bool started_ = false;
};

}  // namespace ll
