#pragma once
#include <map>
#include <deque>
#include <string>
#include <vector>

#include "engine/Geometry.h"
#include "engine/Singleton.h"
#include "foundation/CharacterTypes.h"
#include "foundation/SoundClip.h"

namespace ll {

class DataRecord;
class Image;
class Label;
class LayoutGroup;
struct LocalizationTextRecord;

// The one pop-up speech bubble of the game screen, and the parrot's smaller bubble.
// A message fades by itself after a few seconds and lets taps through to what it lies over;
// one that comes while another is up waits for it. The tutorial's texts stay until the
// tutorial moves on and show at once.
class MessageController : public Singleton<MessageController> {
public:
    static constexpr const char* TypeName = "MessageController";
    static constexpr int ParrotPhrazeCount = 67;

    // A bubble on screen: its object, background, text, and the column that pads the text.
    struct Bubble {
        Object* object = nullptr;
        Image* background = nullptr;
        Label* text = nullptr;
        LayoutGroup* layout = nullptr;
    };
    Bubble message;
    Bubble parrot;

    float maxMessageWidth = 860.0F;
    float ParrotMaxMessageWidth = 620.0F;
    // Phrases that speak of something the life may lack, by number: "Work" for a main job, or a kind
    // of possession ("Car", "Dog", "Home"). Such a phrase waits for a bag in which the life has it.
    std::map<int, std::string> parrotNeeds;
    float ParrotCooldown = 45.0F;
    std::vector<std::string> keysHealth50;
    std::vector<std::string> keysHealth25;
    std::vector<std::string> keysMood50;
    std::vector<std::string> keysMood25;
    // Sounds of a message; one is drawn each time.
    std::vector<SoundClip> clip;
    // Opening: three scale phases in game time. Closing: a fade in real time.
    Vec2 scale0{0.2F, 0.2F};
    Vec2 scale1{1.08F, 1.08F};
    Vec2 scale2{0.96F, 0.96F};
    Vec2 scale3{1.0F, 1.0F};
    float t1 = 0.12F;
    float t2 = 0.08F;
    float t3 = 0.06F;
    float maxT = 0.3F;
    // How long a message stays before it fades (real seconds), and how many may wait.
    float showSeconds = 4.0F;
    int maxWaiting = 3;

    // Reads the "MessageController" record of the designer data.
    void ApplyTuning(const DataRecord& tuning);

    static void ShowMessage(const std::string& text, bool fromTutor);
    static void ShowMessage(const LocalizationTextRecord& record, bool fromTutor);
    // The warning when health or mood falls below 50 or below 25.
    static void ShowMessage(Stat stat, float previous, float current);
    // A remark key for the current health or mood; with all, from the longer list.
    static std::string GetKeyMessage(Stat stat, bool all);
    // Closes the message when it is on screen and says exactly this.
    static void CheckMessage(const std::string& text);
    static void CloseMessage();
    static void CloseMessageParrot();
    static void PlaySound();

    static bool IsActive();
    static bool IsActiveParrot();
    static const std::string& Text();
    // The messages waiting for the one on screen, the next first.
    static std::vector<std::string> Waiting();
    static const std::string& ParrotText();

    // Keeps the bubble off a place on the canvas (the control the tutorial points at): it moves
    // under that place, or over it when there is no room below. An empty place puts it back.
    // What the veil dims (the tutorial's layer) is kept clear of as if it were not dimmed.
    void KeepClearOf(Rect place, const Object* veil = nullptr);

    // Says the next phrase from the bag at once (the loop does it every ParrotCooldown seconds).
    void ShowParrotPhrase();
    // Phrase numbers not drawn yet since the bag was last filled.
    const std::vector<int>& ParrotBag() const { return parrotBag_; }
    // The life has what the phrase of this number speaks of.
    bool ParrotPhraseFits(int number) const;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void Offer(const std::string& text, bool fromTutor);
    void Show(const std::string& text, bool fromTutor);
    void StopMessageSequences();
    void HideMessage();
    void HideParrot();
    void SetColours(float alpha);
    void FitWidth(Bubble& bubble, float maximum);
    Sequence Open(bool fromTutor);
    Sequence Close();
    Sequence ParrotLoop();
    Sequence ParrotPhrase();
    static bool ParrotOwned();

    void Place();
    // Narrows the bubble into the free middle of a screen that leaves no full-width place; false
    // (and the full width back) when there is none.
    bool FitBetweenObstacles(const Object& own);
    // The bubble's rectangle with its top at y, centred across the screen.
    Rect PlaceAt(float y) const;
    // The bubble at y keeps off what the tutorial points at.
    bool KeepsClear(float y) const;

    std::string text_;
    std::string parrotText_;
    Rect clearOf_{};
    const Object* veil_ = nullptr;
    float homeY_ = -1.0F;
    bool active_ = false;
    bool closingNow_ = false;
    std::deque<std::string> waiting_;
    bool activeParrot_ = false;
    Color backgroundColour_;
    Color textColour_;
    int opening_ = 0;
    int closing_ = 0;
    int parrotPhrase_ = 0;
    std::vector<int> parrotBag_;
};

}  // namespace ll
