#pragma once
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace ll {

// A way of playing a life: what the player does when it looks at the game, once a game month.
// Every move goes through the game's own operations, so a strategy meets the same rules as a player.
class Strategy {
public:
    virtual ~Strategy() = default;
    virtual std::string_view Name() const = 0;
    // The life's first frame has run; a strategy may vary itself by the life's random source.
    virtual void BeginLife(std::mt19937&) {}
    virtual void Month(std::mt19937& rng) = 0;

    // Every strategy the simulator knows, in the order its table lists them.
    static const std::vector<std::string>& Names();
    // Nullptr for a name it does not know.
    static std::unique_ptr<Strategy> Make(std::string_view name);
};

}  // namespace ll
