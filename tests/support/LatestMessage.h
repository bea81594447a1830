#pragma once
#include <algorithm>
#include <string>
#include <vector>

#include "views/phone/MessageController.h"

namespace ll::testing {

// The message the game said last: the last of those waiting for the bubble, else the one on it.
inline std::string LatestMessage() {
    const std::vector<std::string> waiting = MessageController::Waiting();
    return waiting.empty() ? MessageController::Text() : waiting.back();
}

// The text is on the bubble or waiting for it.
inline bool MessageToRead(const std::string& text) {
    const std::vector<std::string> waiting = MessageController::Waiting();
    return (MessageController::IsActive() && MessageController::Text() == text) ||
           std::find(waiting.begin(), waiting.end(), text) != waiting.end();
}

}  // namespace ll::testing
