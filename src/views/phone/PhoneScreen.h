#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/Singleton.h"

namespace ll {

class Button;
class Image;
class Label;
class LocalizatedText;
class MobileUser;
class Object;
class ScrollView;
struct Message;

// The phone on the Phone tab: its home screen with the messages app (or its locked twin), the
// opening, the contact list and the chats with their answer buttons, and the cracks of a cheap
// job. It draws what the phone's rules announce.
class PhoneScreen : public Singleton<PhoneScreen> {
public:
    static constexpr const char* TypeName = "PhoneScreen";
    // Chats draw their newest lines; the rest stays stored and is told by a note.
    static constexpr size_t DrawnLines = 60;
    // Room the two answer buttons take at the bottom of a chat.
    static constexpr float AnswersHeight = 320.0F;

    struct Parts {
        Object* home = nullptr;
        Image* homePicture = nullptr;
        Label* clock = nullptr;  // the game date on the home screen
        Object* openButton = nullptr;
        Object* openButtonDisabled = nullptr;
        Object* appBadge = nullptr;
        Label* appBadgeText = nullptr;
        Object* content = nullptr;
        Label* title = nullptr;
        Object* pages = nullptr;
        Object* listPage = nullptr;
        Object* chatPage = nullptr;
        ScrollView* list = nullptr;
        Object* listContent = nullptr;
        Object* emptyNote = nullptr;
        ScrollView* chat = nullptr;
        Object* chatContent = nullptr;
        Object* earlierNote = nullptr;
        Object* answers = nullptr;
        LocalizatedText* answerA = nullptr;
        LocalizatedText* answerB = nullptr;
        std::array<Object*, 2> cracks{};  // on the home screen and in the app, under their texts
        Image* blind = nullptr;
        float width = 0.0F;
        // The phone in its hand, and the page height its screen needs at full size.
        Object* phone = nullptr;
        float neededHeight = 0.0F;
    };
    Parts parts;

    MobileUser* currentUser = nullptr;
    bool IsChatShown() const { return chatShown_; }

    // The opening: the screen wakes, shows the home picture, then the contact list.
    void Open();
    void Hide();
    // Back: from a chat to the list, from the list to the home screen.
    void ClickMenu();
    void ClickOK() { ShowList(false); }
    void ClickVariant(int variant);
    void ShowUser(MobileUser& user);
    void ShowList(bool needWait);
    void UpdateUser(MobileUser& user);

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    Sequence Opening();
    Sequence ShowingList(bool needWait);
    Sequence ScrollToNewest();
    void ShowHomeScreen();
    void FitToPage();
    void RefreshAvailability();
    void RefreshMark();
    void ShowCracks(bool cracked);
    void RefreshAnswers(const MobileUser& user);
    void AddLine(const MobileUser& user, size_t index);
    void RebuildChat(const MobileUser& user);
    void SlideTo(bool chat);
    void RebuildList();
    void RefreshListEntry(MobileUser& user);
    void SeeChat(MobileUser& user);

    bool chatShown_ = false;
    size_t linesDrawn_ = 0;
    const Message* lastDrawn_ = nullptr;
    int opening_ = 0;
    int slide_ = 0;
    int listMove_ = 0;
    int chatMove_ = 0;
    int scroll_ = 0;
    Subscriptions rules_;
};

}  // namespace ll
