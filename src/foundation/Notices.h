#pragma once
#include <string>

#include "engine/Geometry.h"
#include "foundation/CharacterTypes.h"
#include "platform/Installable.h"

namespace ll {

class Object;

// Where the game's short notices go: the message bubble implements it.
class NoticeBoard {
public:
    virtual ~NoticeBoard() = default;
    virtual void Show(const std::string& text, bool fromTutor) = 0;
    // Health or mood moved from previous to current; the board picks a remark when a line is crossed.
    virtual void ShowVital(Stat stat, float previous, float current) = 0;
    // A notice is on screen now.
    virtual bool IsShowing() const = 0;
    // Takes the shown notice away.
    virtual void Close() {}
    // A place on the canvas the notice must leave in sight (the control the tutorial points
    // at); an empty rectangle frees the notice to its usual place. The veil laid over the rest
    // (the tutorial's dimming) hides nothing the notice must keep off.
    virtual void KeepClearOf(Rect, const Object*) {}
};

// Rules tell the player something through here without knowing the bubble. With no board
// installed a notice goes unseen.
class Notices : public Installable<Notices, NoticeBoard> {
public:
    static void Show(const std::string& text, bool fromTutor) {
        if (NoticeBoard* board = Installed()) board->Show(text, fromTutor);
    }
    static void ShowVital(Stat stat, float previous, float current) {
        if (NoticeBoard* board = Installed()) board->ShowVital(stat, previous, current);
    }
    static bool IsShowing() {
        const NoticeBoard* board = Installed();
        return board != nullptr && board->IsShowing();
    }
    static void Close() {
        if (NoticeBoard* board = Installed()) board->Close();
    }
    static void KeepClearOf(Rect place, const Object* veil = nullptr) {
        if (NoticeBoard* board = Installed()) board->KeepClearOf(place, veil);
    }
};

}  // namespace ll
