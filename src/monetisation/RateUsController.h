#pragma once
#include <string>

#include "engine/Event.h"
#include "engine/Singleton.h"
#include "platform/DateTime.h"

namespace ll {

// Asks for a star rating a few times per installation, at least half an hour apart, and sends a satisfied
// player to the store page. The keys are the device's, not a life's.
class RateUsController : public Singleton<RateUsController> {
public:
    static constexpr const char* TypeName = "RateUsController";
    static constexpr const char* KEY_Star = "Star";
    static constexpr const char* KEY_MessageDate = "RateUsMessageDate";
    static constexpr const char* KEY_TryCount = "RateUsTryCount";
    static constexpr const char* KEY_Rated = "Rated";
    static constexpr int MaxTryCount = 3;  // prompts are shown while the count is at most this
    static constexpr double MinutesBetween = 30.0;
    static constexpr const char* StorePage = "market://details?id=";

    enum class Look { Start, Bad, Good };

    // Set by the scene: the installed package's identifier for the store page.
    std::string packageIdentifier;

    // The prompt opened, closed, or its stars or text changed.
    static inline Event<> Opened;
    static inline Event<> Closed;
    static inline Event<> Changed;

    int Star() const { return star_; }
    void SetStar(int star);
    int TryCount() const { return tryCount_; }
    DateTime LastMessageDate() const { return lastMessageDate_; }
    bool IsOpen() const { return open_; }
    Look CurrentLook() const { return look_; }
    const std::string& TextKey() const { return textKey_; }
    // How many stars are lit.
    int LitStars() const { return lit_; }

    // Whether a prompt may show now.
    bool MayOpen() const;
    void Open();
    void Close();
    void ClickStar(int stars);
    void ClickLazy() { Close(); }
    void ClickRate();
    // Opens a web or store link; anything else, or a link the desktop cannot open, is only logged.
    static void GoURL(const std::string& url);

protected:
    void OnEnabled() override;

private:
    Sequence OpenAfterASecond();

    int star_ = -1;
    int tryCount_ = 0;
    DateTime lastMessageDate_;
    bool open_ = false;
    Look look_ = Look::Start;
    std::string textKey_ = "RateText0";
    int lit_ = 0;
    int opening_ = -1;
};

}  // namespace ll
