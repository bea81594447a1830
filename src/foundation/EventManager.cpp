/*
 * Collects the relay joiners and runs them when the hub is enabled; a joiner added while it is
 * enabled waits for the next enabling.
 */
#include "foundation/EventManager.h"

namespace ll {

std::vector<EventManager::RelayJoiner>& EventManager::Sources() {
    // Built on first use, so a source may be added before any hub exists.
    static std::vector<RelayJoiner> sources;
    return sources;
}

void EventManager::AddSource(RelayJoiner joiner) { Sources().push_back(std::move(joiner)); }

void EventManager::OnEnabled() {
    for (const auto& joiner : Sources()) joiner(relays_);
}

void EventManager::OnDisabled() { relays_.Clear(); }

}  // namespace ll
