#pragma once
#include <deque>
#include <string>
#include <vector>

#include "engine/Event.h"
#include "engine/Singleton.h"
#include "rewards/Tutor.h"

namespace ll {

class DataRecord;
class TutorScreen;

// The guided first life: a chain of steps, each dimming the screen around the control to tap and telling
// the player what to do. Steps are remembered with the life, so a tutorial left in the middle resumes at
// the first step not yet completed. A short chain introduces the slot machine once the character is old
// enough, and another shows the health and mood boosts once they are of use. While a step runs, other messages keep quiet and
// phone events wait.
class TutorController : public Singleton<TutorController> {
public:
    static constexpr const char* TypeName = "TutorController";

    // The tutorial is on for this life.
    static inline bool NeedShowTutor = false;
    // A step began or ended, or the tutorial stopped.
    static inline Event<> Changed;

    // The steps are read at once: the layer is built with the scene.
    TutorController();

    // A step sequence runs in this life's tutorial, which is not over yet.
    static bool IsTutorialNow();
    // The name the rules that only ask whether to keep quiet use.
    static bool IsActive() { return IsTutorialNow(); }
    // The food debuff may apply: always without the tutorial, and within it once food has been taught.
    static bool CanDebuffFood();
    std::deque<Tutor>& Tutors() { return tutors_; }
    Tutor* Find(const std::string& name);
    Tutor* Current() const { return current_; }
    bool IsStepActive() const { return isActive_; }
    int slotMinAge = 0;  // the slot machine's minimum age

    void ClickNext();
    void ClickButton() { ClickNext(); }
    void ClickButtonPart() { ClickNext(); }
    void ClickButtonFullTransparent();
    void ClickPrevious();

    // Named steps of the chain.
    std::vector<Tutor*> TutorBeforeFood;
    Tutor* TutorFood = nullptr;
    Tutor* TutorWork1 = nullptr;
    Tutor* TutorGoal = nullptr;
    Tutor* TutorSlot1 = nullptr;
    Tutor* TutorSlotWithoutMan = nullptr;
    Tutor* TutorLast = nullptr;
    Tutor* TutorBoosts = nullptr;

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void Start() override;

private:
    void Load();
    // Raises DataError naming the step whose link closes a loop.
    void RefuseLoops(const std::vector<DataRecord>& steps);
    void ShowTutor(Tutor* step);
    Sequence StepSequence(Tutor& step);
    void EndStep(Tutor& step);
    void Stop();
    void Complete(Tutor& step);
    void Publish();
    void CheckSlot();
    // After the first lessons: once a boost can be used or health first falls below three quarters,
    // the boosts are shown.
    void CheckBoosts();
    bool BoostsOfUse() const;
    bool GoalsUnlocked() const;
    bool OldEnoughForSlot() const;
    bool IsSlotHintStep(const Tutor& step) const { return step.isSlot && &step != TutorSlot1; }

    // The instance while it is enabled: a disabled controller keeps its claim but guides nothing.
    static const TutorController* Live();

    std::deque<Tutor> tutors_;
    int startTutor = 0;
    Tutor* current_ = nullptr;
    bool isActive_ = false;
    bool nextRequested_ = false;
    bool previousRequested_ = false;
    int sequence_ = -1;
    bool inSequence_ = false;
};

}  // namespace ll
