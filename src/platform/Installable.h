#pragma once
#include <memory>
#include <utility>

namespace ll {

// The one implementation of an interface that the whole game reaches through a class of its own
// (the device clock, the key store, the sounds). Whoever installs one says who owns it:
//
//   Clock::Install(std::make_unique<ManualClock>(now));  // handed over: kept until the next install
//   soundsLease_ = Sounds::Lend(*this);                  // lent by a scene object, while the lease lives
//
// With none installed the class answers with its fallback: a Facade that can do without one declares
//   static std::unique_ptr<Interface> Fallback();
// (made afresh each time nothing is installed); without it Installed() is nullptr and each call of
// the facade decides what to do without one.
template <class Facade, class Interface>
class Installable {
public:
    // Holds a lent implementation in place; ending it (destroyed, reset or moved over) takes it
    // back, unless something else was installed since.
    class Lease {
    public:
        Lease() = default;
        Lease(Lease&& other) noexcept : held_(std::exchange(other.held_, nullptr)) {}
        Lease& operator=(Lease&& other) noexcept {
            if (this != &other) {
                Reset();
                held_ = std::exchange(other.held_, nullptr);
            }
            return *this;
        }
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;
        ~Lease() { Reset(); }

        void Reset() {
            if (held_ != nullptr && current_ == held_) current_ = nullptr;
            held_ = nullptr;
        }

    private:
        friend class Installable;
        explicit Lease(Interface* lent) : held_(lent) {}
        Interface* held_ = nullptr;
    };

    // Nullptr puts the fallback back, or leaves none. Replaces a lent one too.
    static void Install(std::unique_ptr<Interface> implementation) {
        Owned() = implementation ? std::move(implementation) : Facade::Fallback();
        current_ = Owned().get();
    }
    // The lender keeps the implementation alive for as long as it holds the lease; what was
    // installed before comes back when the lease ends.
    [[nodiscard]] static Lease Lend(Interface& implementation) {
        current_ = &implementation;
        return Lease(&implementation);
    }
    // One load once something is in place: the key store, the clock and the text measurer are asked
    // many times a frame.
    static Interface* Installed() {
        if (current_ == nullptr) current_ = Owned().get();
        return current_;
    }
    // For a facade with a fallback, which always has one.
    static Interface& Current() { return *Installed(); }

    // The default for a facade that declares none: nothing.
    static std::unique_ptr<Interface> Fallback() { return nullptr; }

private:
    static std::unique_ptr<Interface>& Owned() {
        static std::unique_ptr<Interface> owned = Facade::Fallback();
        return owned;
    }
    // What Installed() answers; nullptr until it looks again. A plain pointer, never destroyed: a
    // scene object may end its lease while the program exits.
    static inline Interface* current_ = nullptr;
};

}  // namespace ll
