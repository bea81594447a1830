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
// A raise allocates nothing: events fire every frame.
template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    Event() : state_(std::make_shared<State>()) {}
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    [[nodiscard]] Subscription Join(Listener listener) {
        const int id = ++state_->nextId;
        state_->entries.push_back({id, std::make_unique<Listener>(std::move(listener))});
        return Subscription(state_, id);
    }

    void Raise(Args... args) {
        if (state_->entries.empty()) return;
        // Held here, not through the event: a listener may destroy the event or its owner.
        const std::shared_ptr<State> state = state_;
        const RaiseScope scope(*state);
        // Joins during the raise go past this end, and leaving only marks an entry, so the
        // positions below it hold. A listener lives on the heap, where a join that grows
        // the list does not move it while it runs.
        const size_t end = state->entries.size();
        for (size_t i = 0; i < end; ++i) {
            const Entry& entry = state->entries[i];
            if (!entry.left) (*entry.listener)(args...);
        }
    }

    bool HasListeners() const { return state_->entries.size() > state_->leftDuringRaise; }

private:
    struct Entry {
        int id;
        std::unique_ptr<Listener> listener;
        bool left = false;
    };
    struct State : detail::EventStateBase {
        std::vector<Entry> entries;
        int nextId = 0;
        int raising = 0;             // raises under way, one inside another counted each
        size_t leftDuringRaise = 0;  // entries marked as left, removed when the last raise ends

        void Leave(int id) override {
            // Ids only grow and removal keeps the order, so the entries stay sorted by id.
            const auto found = std::lower_bound(entries.begin(), entries.end(), id,
                                                [](const Entry& entry, int wanted) { return entry.id < wanted; });
            if (found == entries.end() || found->id != id) return;
            if (raising > 0) {
                if (!found->left) ++leftDuringRaise;
                found->left = true;
                return;
            }
            if (found->left) --leftDuringRaise;
            Remove(found);
        }
        void EndRaise() {
            if (--raising > 0) return;
            while (leftDuringRaise > 0) {
                --leftDuringRaise;
                Remove(std::find_if(entries.begin(), entries.end(), [](const Entry& entry) { return entry.left; }));
            }
        }
        // Out of the list before the listener is destroyed: what it captured may leave this event too.
        void Remove(typename std::vector<Entry>::iterator entry) {
            const std::unique_ptr<Listener> leaving = std::move(entry->listener);
            entries.erase(entry);
        }
    };
    // Counts a raise under way for as long as it runs, even when a listener throws.
    struct RaiseScope {
        explicit RaiseScope(State& state) : state(state) { ++state.raising; }
        ~RaiseScope() { state.EndRaise(); }
        RaiseScope(const RaiseScope&) = delete;
        RaiseScope& operator=(const RaiseScope&) = delete;
        State& state;
    };
    std::shared_ptr<State> state_;
};

}  // namespace ll
