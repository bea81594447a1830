/*
 * Drives a component through its hooks and runs the timed sequences it owns. RefreshLive weighs
 * the enabled flag against the object's active state and calls the hooks when the result changes.
 * Sequences sit in a vector where id 0 marks an entry that must not run again; entries are erased
 * only when steppingDepth_ is zero, so no sequence is freed while its code runs.
 */
#include "engine/Component.h"

#include <algorithm>

#include "engine/Object.h"

namespace ll {
namespace {

// Counts sequences being run, also when one of them throws out of the frame.
class SteppingScope {
public:
    explicit SteppingScope(int& depth) : depth_(depth) { ++depth_; }
    ~SteppingScope() { --depth_; }
    SteppingScope(const SteppingScope&) = delete;
    SteppingScope& operator=(const SteppingScope&) = delete;

private:
    int& depth_;
};

}  // namespace

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    RefreshLive();
}

void Component::RefreshLive() {
    if (destroyed_ || object_ == nullptr) return;
    const bool objectActive = object_->ActiveInHierarchy();
    if (objectActive && !awoken_) {
        // Set before Awake, so that a SetEnabled call inside it cannot run Awake twice.
        awoken_ = true;
        Awake();
    }
    const bool shouldLive = enabled_ && objectActive;
    if (shouldLive == live_) return;
    if (shouldLive) {
        // Set before OnEnable, since StartSequence refuses to run unless the component is live.
        live_ = true;
        OnEnable();
    } else {
        StopLiving();
    }
}

void Component::StopLiving() {
    // Cleared first, so OnDisable cannot start a new sequence.
    live_ = false;
    OnDisable();
    StopAllSequences();
    listenings_.Clear();
}

void Component::RunStart() {
    if (started_ || !live_) return;
    started_ = true;
    Start();
}

void Component::Destroying() {
    if (destroyed_) return;
    if (live_) StopLiving();
    destroyed_ = true;
    if (awoken_) OnDestroy();
}

int Component::StartSequence(Sequence sequence) {
    if (!live_) return 0;  // a disabled owner runs nothing
    const int id = ++nextSequenceId_;
    sequences_.push_back({id, std::move(sequence)});
    {
        const SteppingScope stepping(steppingDepth_);
        // An index, not a reference: the sequence may start another one, and push_back can move
        // the vector's elements.
        const size_t index = sequences_.size() - 1;
        try {
            sequences_[index].sequence.Begin();
        } catch (...) {
            sequences_[index].id = 0;  // the error leaves the frame; the sequence is over
            throw;
        }
    }
    if (steppingDepth_ == 0) {
        std::erase_if(sequences_, [](const RunningSequence& running) { return running.sequence.Done(); });
    }
    return id;
}

void Component::StopSequence(int id) {
    for (auto& running : sequences_) {
        if (running.id == id) running.id = 0;
    }
    // A sequence may stop itself; its frame is freed once it has suspended.
    if (steppingDepth_ == 0) std::erase_if(sequences_, [](const RunningSequence& running) { return running.id == 0; });
}

void Component::StopAllSequences() {
    for (auto& running : sequences_) running.id = 0;
    if (steppingDepth_ == 0) sequences_.clear();
}

bool Component::IsSequenceRunning(int id) const {
    // 0 is what StartSequence returns on refusal and what marks stopped entries, so it never
    // counts as running.
    return id != 0 && std::any_of(sequences_.begin(), sequences_.end(),
                                  [id](const RunningSequence& running) { return running.id == id && !running.sequence.Done(); });
}

void Component::StepSequences() {
    if (sequences_.empty()) return;
    {
        const SteppingScope stepping(steppingDepth_);
        // Counted up front: with three entries, a fourth started during the pass has already run
        // to its first wait and gets its first Step in the next pass.
        const size_t count = sequences_.size();
        for (size_t i = 0; i < count && i < sequences_.size(); ++i) {
            if (sequences_[i].id == 0) continue;
            try {
                if (sequences_[i].sequence.Step()) sequences_[i].id = 0;
            } catch (...) {
                // The error leaves the frame; the sequence that awaited the thrower is over with it.
                sequences_[i].id = 0;
                throw;
            }
            // A step may have disabled the component, which marks the remaining entries with 0.
            if (!live_) break;
        }
    }
    if (steppingDepth_ == 0) {
        std::erase_if(sequences_, [](const RunningSequence& running) { return running.id == 0 || running.sequence.Done(); });
    }
}

}  // namespace ll
