#pragma once
#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace ll {

namespace detail {
struct EventStateBase {
    virtual ~EventStateBase() = default;
    virtual void Leave(int id) = 0;
};
}  // namespace detail

// A joined listener. Leaves its event when destroyed or reset; safe to outlive the event.
class Subscription {
public:
    Subscription() = default;
    Subscription(std::weak_ptr<detail::EventStateBase> state, int id) : state_(std::move(state)), id_(id) {}
    Subscription(Subscription&& other) noexcept : state_(std::move(other.state_)), id_(std::exchange(other.id_, 0)) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Reset();
            state_ = std::move(other.state_);
            id_ = std::exchange(other.id_, 0);
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Reset(); }

    void Reset() {
        if (id_ != 0) {
            if (auto state = state_.lock()) state->Leave(id_);
        }
        id_ = 0;
        state_.reset();
    }

private:
    std::weak_ptr<detail::EventStateBase> state_;
    int id_ = 0;
};

// Keeps several subscriptions and leaves them all together, as a listener does on disable.
class Subscriptions {
public:
    Subscriptions& operator+=(Subscription subscription) {
        items_.push_back(std::move(subscription));
        return *this;
    }
    void Clear() { items_.clear(); }
    bool Empty() const { return items_.empty(); }

private:
    std::vector<Subscription> items_;
};

// A class-wide event: listeners run synchronously in the order they joined.
// A listener that joins during a raise is first called by the next raise; one
// that leaves during a raise is not called again, not even later in that raise.
template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    Event() : state_(std::make_shared<State>()) {}
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    [[nodiscard]] Subscription Join(Listener listener) {
        const int id = ++state_->nextId;
        state_->entries.push_back({id, std::make_shared<Listener>(std::move(listener))});
        return Subscription(state_, id);
    }

    void Raise(Args... args) {
        if (state_->entries.empty()) return;
        const std::shared_ptr<State> keepAlive = state_;
        const std::vector<Entry> snapshot = keepAlive->entries;
        for (const Entry& entry : snapshot) {
            if (!keepAlive->IsJoined(entry.id)) continue;
            (*entry.listener)(args...);
        }
    }

    bool HasListeners() const { return !state_->entries.empty(); }

private:
    struct Entry {
        int id;
        std::shared_ptr<Listener> listener;
    };
    struct State : detail::EventStateBase {
        std::vector<Entry> entries;
        int nextId = 0;
        void Leave(int id) override {
            std::erase_if(entries, [id](const Entry& entry) { return entry.id == id; });
        }
        // Ids only grow and leaving keeps the order, so the entries stay sorted by id: a raise over
        // many listeners looks each one up in logarithmic time rather than walking the list.
        bool IsJoined(int id) const {
            const auto found = std::lower_bound(entries.begin(), entries.end(), id,
                                                [](const Entry& entry, int wanted) { return entry.id < wanted; });
            return found != entries.end() && found->id == id;
        }
    };
    std::shared_ptr<State> state_;
};

}  // namespace ll
