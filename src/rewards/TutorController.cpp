/*
 * Guides the player through a chain of steps read from a data file, one step at a time. Load
 * builds the steps and links them by pointer, and OnEnabled fills in which of them the current
 * save has completed. Start, the day checks and EndStep hand a step to ShowTutor, which passes
 * over completed or skipped ones and starts a StepSequence. That coroutine polls request flags set
 * by the Click methods, then EndStep records the completion and calls ShowTutor again. Publish
 * copies the resulting state to TutorialState, so it has to come after a change of isActive_ or
 * current_.
 */
#include "rewards/TutorController.h"

#include <algorithm>
#include <map>

#include "catalogue/Availability.h"
#include "catalogue/DebuffManager.h"
#include "catalogue/ItemsController.h"
#include "core/Player.h"
#include "core/TimeController.h"
#include "engine/Log.h"
#include "engine/StringFormat.h"
#include "engine/data/DesignerData.h"
#include "foundation/F.h"
#include "foundation/LocalizationController.h"
#include "foundation/Notices.h"
#include "foundation/SaveManager.h"
#include "foundation/TutorialState.h"
#include "platform/PreferencesStore.h"
#include "publisher/AnalyticsAdapter.h"
#include "rewards/TutorScreen.h"

namespace ll {

namespace {

Vec2 ReadVec(const DataRecord& record, const std::string& field, Vec2 fallback) {
    return record.Has(field) ? record.Pair(field) : fallback;
}

TurorRT ReadPlacement(const DataRecord& step, const std::string& field) {
    TurorRT placement;
    if (!step.Has(field)) return placement;
    const DataRecord record = step.Object(field);
    placement.CopyThis = record.String("CopyThis", "");
    placement.anchorMin = ReadVec(record, "anchorMin", placement.anchorMin);
    placement.anchorMax = ReadVec(record, "anchorMax", placement.anchorMax);
    placement.pivot = ReadVec(record, "pivot", placement.pivot);
    placement.offsetMin = ReadVec(record, "offsetMin", placement.offsetMin);
    placement.offsetMax = ReadVec(record, "offsetMax", placement.offsetMax);
    return placement;
}

// The layer on screen, if any: the steps run the same without it, unseen.
TutorScreen* Screen() { return TutorScreens::Installed(); }

}  // namespace

TutorController::TutorController() { Load(); }

// Works in two passes, because a link may name a step further down the file: the first creates the
// steps, the second turns names into pointers. The pointers stay valid because a deque does not
// move its elements when it grows at the end; a vector would.
void TutorController::Load() {
    const DataRecord file = DataRecord::LoadFile("data/tutorial.json");
    const std::vector<DataRecord> steps = file.Objects("Tutors");
    std::map<std::string, Tutor*> byName;
    for (const DataRecord& record : steps) {
        Tutor& step = tutors_.emplace_back();
        step.name = record.String("name");
        if (!byName.emplace(step.name, &step).second) record.Fail("name", "'" + step.name + "' is used twice");
        // A step without its own key is saved under its name, so renaming such a step makes
        // existing saves treat it as not completed.
        step.tutorSaveKey = record.String("tutorSaveKey", step.name);
        if (record.Has("phrazeKeys")) step.phrazeKeys = record.Strings("phrazeKeys");
        if (record.Has("phrazeArgs")) step.phrazeArgs = record.Strings("phrazeArgs");
        step.timeWait = record.Float("timeWait", 0.0F);
        step.isSlot = record.Bool("isSlot", false);
        step.isBoost = record.Bool("isBoost", false);
        step.needWait = record.Bool("needWait", false);
        step.isFinal = record.Bool("isFinal", false);
        step.action = record.String("action", "");
        if (!step.action.empty() && step.action != "tap" && step.action != "tapThenClose") {
            record.Fail("action", "is \"tap\" or \"tapThenClose\", not '" + step.action + "'");
        }
        step.needSkip = record.Bool("needSkip", false);
        step.needWaitSubShowed = record.Bool("needWaitSubShowed", false);
        step.needWaitSubHided = record.Bool("needWaitSubHided", false);
        step.needWaitBigShowed = record.Bool("needWaitBigShowed", false);
        step.needTransparent = record.Bool("needTransparent", false);
        step.needPart = record.Bool("needPart", false);
        step.fullTurorRT = ReadPlacement(record, "fullTurorRT");
        // Without needPart no partial catcher shows, so a second placement would highlight nothing:
        // what the step points at belongs in fullTurorRT.
        if (record.Has("partTurorRT") && !step.needPart)
            record.Fail("partTurorRT", "places the partial catcher, which only a step with needPart shows");
        step.partTurorRT = record.Has("partTurorRT") ? ReadPlacement(record, "partTurorRT") : step.fullTurorRT;
        if (!step.needTransparent && !step.needPart)
            record.Fail("needPart", "a step needs a tap catcher: needPart or needTransparent");
    }
    const auto named = [&](const DataRecord& record, const std::string& field, const std::string& name) -> Tutor* {
        const auto found = byName.find(name);
        if (found == byName.end()) record.Fail(field, "names no step '" + name + "'");
        return found->second;
    };
    const auto resolve = [&](const DataRecord& record, const std::string& field) -> Tutor* {
        return record.Has(field) ? named(record, field, record.String(field)) : nullptr;
    };
    const auto resolveAll = [&](const DataRecord& record, const std::string& field) {
        std::vector<Tutor*> found;
        for (const std::string& name : record.Strings(field)) found.push_back(named(record, field, name));
        return found;
    };
    for (size_t i = 0; i < steps.size(); ++i) {
        Tutor& step = tutors_[i];
        step.NextTutor = resolve(steps[i], "NextTutor");
        step.NextBigTutor = steps[i].Has("NextBigTutor") ? resolve(steps[i], "NextBigTutor") : step.NextTutor;
        // An explicit list replaces the default, so a step that should mark itself along with
        // others has to name itself in the list.
        step.tutorsToComplete =
            steps[i].Has("tutorsToComplete") ? resolveAll(steps[i], "tutorsToComplete") : std::vector<Tutor*>{&step};
    }
    // Has to run after both links are set and before anything follows them: the loop in ShowTutor
    // has no other guard against going round for ever.
    RefuseLoops(steps);
    const DataRecord roles = file.Object("named");
    TutorBeforeFood = resolveAll(roles, "TutorBeforeFood");
    if (TutorBeforeFood.empty()) roles.Fail("TutorBeforeFood", "needs at least one step");
    // These steps are dereferenced elsewhere without a null check, so a missing one is refused at
    // load. TutorSlotWithoutMan is not in the list and may stay null.
    for (const char* field : {"TutorFood", "TutorWork1", "TutorGoal", "TutorSlot1", "TutorLast", "TutorBoosts"}) {
        if (!roles.Has(field)) roles.Fail(field, "is needed");
    }
    TutorFood = resolve(roles, "TutorFood");
    TutorWork1 = resolve(roles, "TutorWork1");
    TutorGoal = resolve(roles, "TutorGoal");
    TutorSlot1 = resolve(roles, "TutorSlot1");
    TutorSlotWithoutMan = resolve(roles, "TutorSlotWithoutMan");
    TutorLast = resolve(roles, "TutorLast");
    TutorBoosts = resolve(roles, "TutorBoosts");
    startTutor = file.Int("startTutor", 0);
    // The slot chain opens with the slot machine itself: its age is the machine's own designer value.
    slotMinAge = DataRecord::LoadFile("data/chance.json").Object("SlotController").Int("minAge");
}

// The tutorial walks from step to step along both links and ends where a link is missing; a link
// back to a step already on the way would walk for ever.
void TutorController::RefuseLoops(const std::vector<DataRecord>& steps) {
    // A depth-first walk with three marks. Reaching an OnTheWay step means the link closes a loop;
    // reaching a Done step only means that two paths join, which is allowed. With a leading to b,
    // b to c and c back to a, the walk is at c while a is still OnTheWay, so it fails on c's link.
    enum class Mark { Unseen, OnTheWay, Done };
    std::map<const Tutor*, Mark> marks;
    std::map<const Tutor*, const DataRecord*> records;
    for (size_t i = 0; i < steps.size(); ++i) records[&tutors_[i]] = &steps[i];
    const auto walk = [&](const auto& self, const Tutor& step) -> void {
        marks[&step] = Mark::OnTheWay;
        for (const auto& [field, next] : {std::pair{"NextTutor", step.NextTutor}, std::pair{"NextBigTutor", step.NextBigTutor}}) {
            if (next == nullptr || marks[next] == Mark::Done) continue;
            if (marks[next] == Mark::OnTheWay) records.at(&step)->Fail(field, "leads back to step '" + next->name + "', a loop");
            self(self, *next);
        }
        marks[&step] = Mark::Done;
    };
    for (const Tutor& step : tutors_) {
        if (marks[&step] == Mark::Unseen) walk(walk, step);
    }
}

Tutor* TutorController::Find(const std::string& name) {
    for (Tutor& step : tutors_) {
        if (step.name == name) return &step;
    }
    return nullptr;
}

const TutorController* TutorController::Live() {
    const TutorController* self = TryInstance();
    return self != nullptr && self->IsLive() ? self : nullptr;
}

// Steps shown after TutorLast is completed do not count: CheckBoosts opens its chain only then, so
// the boost steps leave this false even while isActive_ is true.
bool TutorController::IsTutorialNow() {
    const TutorController* self = Live();
    return NeedShowTutor && self != nullptr && self->isActive_ && !self->TutorLast->IsCompleted;
}

// With the tutorial on, food is allowed while a step of TutorBeforeFood is current, and stays
// allowed once the first of them or TutorFood is completed. The call to front() relies on Load
// refusing an empty list.
bool TutorController::CanDebuffFood() {
    const TutorController* self = Live();
    if (self == nullptr || !NeedShowTutor) return true;
    for (const Tutor* step : self->TutorBeforeFood) {
        if (self->current_ == step) return true;
    }
    return self->TutorBeforeFood.front()->IsCompleted || self->TutorFood->IsCompleted;
}

void TutorController::OnEnabled() {
    if (SaveManager::CurrentSaveIndex() < 0) return;
    NeedShowTutor = SaveManager::LoadTutorEnabled();
    for (Tutor& step : tutors_) step.IsCompleted = SaveManager::LoadTutorCompleted(step.tutorSaveKey);
    Listen(TimeController::DayChanged, [this] {
        CheckSlot();
        CheckBoosts();
    });
    Publish();
}

// Sets the switches directly instead of through Publish, leaving them at the values that hold
// without a tutorial.
void TutorController::OnDisabled() {
    isActive_ = false;
    TutorialState::SetActive(false);
    TutorialState::SetCanDebuffFood(true);
}

void TutorController::Start() {
    if (SaveManager::CurrentSaveIndex() < 0) {
        SetEnabled(false);
        return;
    }
    if (!NeedShowTutor) {
        AnalyticsAdapter::LogTutorialSkipped();
        if (Screen() != nullptr) Screen()->ShowLayer(false);
        return;
    }
    if (Screen() != nullptr && !GoalsUnlocked()) Screen()->ShowGoalsButton(false);
    // A negative startTutor is raised to 0 before the cast, which would otherwise make it a huge
    // index and skip the loop. With steps 0 and 1 completed, step 2 is shown and no tutorial start
    // is logged.
    for (size_t i = static_cast<size_t>(std::max(startTutor, 0)); i < tutors_.size(); ++i) {
        if (tutors_[i].IsCompleted) continue;
        if (i == 0) AnalyticsAdapter::LogTutorialStart();
        ShowTutor(&tutors_[i]);
        return;
    }
    if (Screen() != nullptr) Screen()->ShowLayer(false);
}

bool TutorController::GoalsUnlocked() const { return TutorGoal->IsCompleted || TutorWork1->IsCompleted; }

bool TutorController::OldEnoughForSlot() const { return F::GetYears(Player::DateBirth(), Player::DateCurrent()) >= slotMinAge; }

// Looks for a step that can be shown, beginning with the given one, and starts at most one
// sequence. Skipped and completed steps are replaced by their successor and the loop goes round
// again; a missing link ends in Stop.
void TutorController::ShowTutor(Tutor* step) {
    while (NeedShowTutor) {
        if (Screen() != nullptr && GoalsUnlocked()) Screen()->ShowGoalsButton(true);
        // Tested on each round, so a walk that runs into the slot or boost steps too early stops
        // there. CheckSlot and CheckBoosts can open those chains on a later day.
        if (step == nullptr || (step->isSlot && !OldEnoughForSlot()) || (step->isBoost && !BoostsOfUse())) {
            Stop();
            return;
        }
        // A skipped step is saved as completed without being shown. Only its own mark is set, not
        // those in tutorsToComplete.
        if (step->needSkip) {
            Complete(*step);
            isActive_ = false;
            Publish();
            Notices::Close();
            step = step->isSlot ? step->NextTutor : step->NextBigTutor;
            continue;
        }
        // Comes before the completed check, so the shop closes and the debuffs are checked even
        // when this step is then passed over.
        if (step == TutorBeforeFood.front()) {
            if (Screen() != nullptr) Screen()->CloseShop();
            if (DebuffManager* debuffs = DebuffManager::TryInstance()) debuffs->CheckAllDebaffs();
        }
        if (!step->IsCompleted) {
            // A step that starts the next from its own end is finishing anyway: it is not stopped under itself.
            if (!inSequence_) StopSequence(sequence_);
            // The handle is kept so that a later call from outside can stop this step; two
            // sequences at once would share the request flags.
            sequence_ = StartSequence(StepSequence(*step));
            return;
        }
        // Passing over a completed step follows NextBigTutor, while finishing a step by a tap
        // follows NextTutor, so the two ways on can differ.
        step = step->NextBigTutor;
    }
}

void TutorController::Stop() {
    isActive_ = false;
    current_ = nullptr;
    Notices::Close();
    if (Screen() != nullptr) Screen()->ShowLayer(false);
    Publish();
}

// Plays one step from its opening wait to its last tap. Nothing is marked completed before
// EndStep, so a step left halfway is shown again.
Sequence TutorController::StepSequence(Tutor& step) {
    // Until the panels are closed the step is not active, so ClickNext and ClickPrevious do
    // nothing and IsTutorialNow is false.
    if (step.needWait) {
        isActive_ = false;
        Publish();
        Notices::Close();
        if (Screen() != nullptr) Screen()->ShowLayer(false);
        co_await Until([] { return Screen() == nullptr || !Screen()->IsAnyPanelOpen(); });
    }
    Log::Info("Tutorial step started (" + step.name + ")");
    current_ = &step;
    // Drops requests left from an earlier step, which would otherwise end the first wait for a tap
    // at once.
    nextRequested_ = false;
    previousRequested_ = false;
    isActive_ = true;
    Notices::Close();
    if (Screen() != nullptr) {
        Screen()->ShowLayer(true);
        Screen()->ShowLightDim(false);
    }
    Publish();

    const auto lightWait = [](std::function<bool()> busy) -> Sequence {
        if (Screen() != nullptr) Screen()->ShowLightDim(true);
        co_await Until([busy] { return !busy(); });
        if (Screen() != nullptr) Screen()->ShowLightDim(false);
    };
    // At most one of these waits runs, the first that fits. With a screen installed, a step with
    // needWaitSubShowed and a timeWait of 2 waits for the tab only and ignores the two seconds.
    if (Screen() != nullptr && step.needWaitSubHided) {
        co_await lightWait([] { return Screen()->IsSubTabHiding(); });
    } else if (Screen() != nullptr && step.needWaitSubShowed) {
        co_await lightWait([] { return Screen()->IsSubTabShowing(); });
    } else if (Screen() != nullptr && step.needWaitBigShowed) {
        co_await lightWait([] { return Screen()->IsBigPanelShowing(); });
    } else if (step.timeWait > 0.0F) {
        if (Screen() != nullptr) Screen()->ShowLightDim(true);
        co_await Seconds(step.timeWait);
        if (Screen() != nullptr) Screen()->ShowLightDim(false);
    }

    co_await NextFrame();
    if (Screen() != nullptr) Screen()->ShowStep(step);
    std::vector<std::string> names;
    for (const std::string& key : step.phrazeArgs) names.push_back(LocalizationController::GetText(key));
    for (const std::string& key : step.phrazeKeys) {
        const std::string text = FormatArgs(LocalizationController::GetText(key), names);
        if (IsSlotHintStep(step)) {
            if (Screen() != nullptr) Screen()->ShowSlotHint(text);
        } else {
            Notices::Show(text, true);
        }
        co_await Until([this] { return nextRequested_ || previousRequested_; });
        nextRequested_ = false;
        previousRequested_ = false;
    }
    if (Screen() != nullptr) {
        Screen()->ShowMan(true);
        Screen()->HideSlotHint();
    }
    // The loop above has already used up the tap on the last phrase, so the request is set again
    // to make EndStep go on. A step without phrases waits for its only tap here and leaves the
    // flag for EndStep.
    if (!step.phrazeKeys.empty()) {
        nextRequested_ = true;
        Notices::Close();
    } else {
        co_await Until([this] { return nextRequested_ || previousRequested_; });
    }
    EndStep(step);
}

// The marks have to be set before the next step is started, because ShowTutor decides by
// IsCompleted what to pass over.
void TutorController::EndStep(Tutor& step) {
    if (Screen() != nullptr) Screen()->HideTap();
    for (Tutor* done : step.tutorsToComplete) Complete(*done);
    const auto position = std::find_if(tutors_.begin(), tutors_.end(), [&step](const Tutor& t) { return &t == &step; });
    AnalyticsAdapter::LogTutorialStepCompletion(static_cast<int>(position - tutors_.begin()) + 1);
    if (Screen() != nullptr) Screen()->ShowLightDim(true);
    if (step.isFinal) {
        Prefs::SetInt(SaveManager::KEY_TutorComplete, 1);
        AnalyticsAdapter::LogTutorialCompletion();
    }
    if (DebuffManager* debuffs = DebuffManager::TryInstance()) debuffs->CheckAllDebaffs();
    if (nextRequested_) {
        nextRequested_ = false;
        if (step.NextTutor != nullptr && !step.NextTutor->needTransparent && Screen() != nullptr) Screen()->ClearDim();
        // Tells ShowTutor that the sequence in sequence_ is the one now ending. It is reset
        // afterwards so that calls from the day checks do stop an older sequence.
        inSequence_ = true;
        ShowTutor(step.NextTutor);
        inSequence_ = false;
    } else {
        previousRequested_ = false;
    }
    Publish();
}

void TutorController::Complete(Tutor& step) {
    step.IsCompleted = true;
    SaveManager::SaveTutorCompleted(step.tutorSaveKey, true);
}

// The rules below ask the foundation's switches, not the tutorial.
void TutorController::Publish() {
    TutorialState::SetActive(IsTutorialNow());
    TutorialState::SetCanDebuffFood(CanDebuffFood());
    Changed.Raise();
}

void TutorController::ClickNext() {
    // The tap's action runs at once, but the step itself moves on only when the waiting
    // StepSequence next looks at the flag.
    if (!isActive_ || current_ == nullptr) return;
    if (Screen() != nullptr) {
        Screen()->RunAction(*current_);
        Screen()->ClearDim();
    }
    nextRequested_ = true;
}

void TutorController::ClickButtonFullTransparent() {
    // With needPart, a tap on the full catcher is ignored, so the player has to hit the partial
    // one to go on.
    if (current_ != nullptr && current_->needPart) return;
    ClickNext();
}

void TutorController::ClickPrevious() {
    if (isActive_) previousRequested_ = true;
}

bool TutorController::BoostsOfUse() const {
    // With a maximum of 100, health of 74 is enough and 75 is not. Otherwise one usable item in
    // either list decides; low mood alone does not count.
    if (Player::Health() < Player::MaxHealth() * 0.75F) return true;
    const ItemsController* catalogue = ItemsController::TryInstance();
    if (catalogue == nullptr) return false;
    for (const auto* list : {&catalogue->Healths, &catalogue->Moods}) {
        for (const Quick* quick : *list) {
            if (Availability::Of(*quick).Usable()) return true;
        }
    }
    return false;
}

void TutorController::CheckBoosts() {
    if (!NeedShowTutor || isActive_ || !TutorLast->IsCompleted || TutorBoosts->IsCompleted || !BoostsOfUse()) return;
    // An open panel only postpones the chain: nothing is marked, so the next day change tries
    // again.
    if (Screen() != nullptr && Screen()->IsAnyPanelOpen()) return;
    ShowTutor(TutorBoosts);
}

void TutorController::CheckSlot() {
    if (!NeedShowTutor || isActive_ || TutorSlot1->IsCompleted || !OldEnoughForSlot()) return;
    if (Screen() != nullptr && Screen()->IsAnyPanelOpen()) return;
    // A slot sum above zero enters the chain one step further on. If that link is null, ShowTutor
    // simply stops.
    ShowTutor(SaveManager::LoadSlotSum() <= 0 ? TutorSlot1 : TutorSlot1->NextBigTutor);
}

}  // namespace ll
