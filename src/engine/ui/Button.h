#pragma once
#include <functional>
#include <vector>

#include "engine/Component.h"

namespace ll {

// Makes its object tappable. Handlers run in the order they were added.
class Button : public Component {
public:
    Button() = default;
    explicit Button(std::function<void()> handler) { onClick.push_back(std::move(handler)); }

    bool interactable = true;
    // A window's close or back button: the back key (Escape) taps the topmost one in reach.
    bool goesBack = false;
    std::vector<std::function<void()>> onClick;
    void AddListener(std::function<void()> handler) { onClick.push_back(std::move(handler)); }
    void RemoveAllListeners() { onClick.clear(); }

    bool IsInteractable() const override { return interactable; }
    void Click() {
        // Runs a copy, so a handler may add or clear listeners; such changes count from the next
        // click.
        const auto handlers = onClick;
        for (const auto& handler : handlers) handler();
    }

protected:
    void OnTap() override {
        if (interactable) Click();
    }
};

}  // namespace ll
