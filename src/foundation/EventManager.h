#pragma once
#include <functional>
#include <vector>

#include "engine/Event.h"
#include "engine/Singleton.h"
#include "foundation/AdSource.h"

namespace ll {

struct ProductData;

// The hub: re-raises the change events of the character, possessions, clock,
// offers and ads, so that screens and rules listen in one place.
class EventManager : public Singleton<EventManager> {
public:
    static constexpr const char* TypeName = "EventManager";

    static inline Event<const ProductData&> CustomPurchaseCompleted;
    static inline Event<> ClothChanged;
    static inline Event<> CarChanged;
    static inline Event<> HomeChanged;
    static inline Event<> FoodChanged;
    static inline Event<> FamilyChanged;
    static inline Event<> CatChanged;
    static inline Event<> DogChanged;
    static inline Event<> ParrotChanged;
    static inline Event<> WorkChanged;
    static inline Event<> StudyChanged;
    static inline Event<> ItemsControllerInitiated;
    static inline Event<> MoneyChanged;
    static inline Event<> HealthChanged;
    static inline Event<> MoodChanged;
    static inline Event<> HeadChanged;
    static inline Event<> LifePotionStatusChanged;
    static inline Event<> WorkTimeStatusChanged;
    static inline Event<> TimeChanged;
    static inline Event<> DayChanged;
    static inline Event<> MonthChanged;
    static inline Event<> AdAvailabilityChanged;
    static inline Event<AdSource> AdCompleted;
    static inline Event<AdSource> AdFailed;

    // Each subsystem adds the relays of its own events here when it is registered, so the hub
    // knows none of them.
    using RelayJoiner = std::function<void(Subscriptions&)>;
    static void AddSource(RelayJoiner joiner);

    // Joins a source event to a hub event of the same arguments.
    template <class... Args>
    static Subscription Relay(Event<Args...>& source, Event<Args...>& hub) {
        return source.Join([&hub](Args... args) {
            if (hub.HasListeners()) hub.Raise(args...);
        });
    }

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    static std::vector<RelayJoiner>& Sources();
    Subscriptions relays_;
};

}  // namespace ll
