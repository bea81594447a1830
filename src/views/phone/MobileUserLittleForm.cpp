/*
 * Builds a contact's row once and refills its changing parts from the contact's current state.
 * Make creates the widgets with placeholder content, stores pointers to them in the form and ends
 * with Refresh, which writes the avatar, name, preview, date and unread marks. Later changes need
 * just another Refresh, since the layout does not depend on the contact's data. The form and the
 * tap handler both refer to the caller's contact, which must outlive the row.
 */
#include "views/phone/MobileUserLittleForm.h"

#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "foundation/LocalizationController.h"
#include "phone/MobileUser.h"
#include "shell/ShellWidgets.h"
#include "views/phone/PhoneLook.h"

namespace ll {
namespace {

using namespace Theme;
// Counted in characters; the ellipsis of a cut preview comes on top of these.
constexpr size_t kPreviewLength = 26;

constexpr float DateWidth = 150.0F;

}  // namespace

MobileUserLittleForm& MobileUserLittleForm::Make(Object& content, float width, MobileUser& user,
                                                 std::function<void(MobileUser&)> open) {
    Object& row = content.AddChild(user.saveKey);
    row.rect.size = {width, PhoneLook::EntryHeight};
    row.AddComponent<LayoutElement>(width, PhoneLook::EntryHeight);
    MobileUserLittleForm& form = row.AddComponent<MobileUserLittleForm>();
    form.user = &user;
    // Created before the other children, so it lies behind the avatar and the texts.
    form.highlight = &Widgets::Box(row, "Highlight", PhoneLook::Unread, Radius::Medium);
    form.highlight->GetObject().rect.Stretch(0, 4, 0, 4);
    form.avatar = &Widgets::Picture(row, "Avatar", DefaultAvatar);
    PhoneLook::Pinned(form.avatar->GetObject(), {0, 0.5F}, {Space::S, 0}, {110, 110});
    // Left edge of the text column: the 110 avatar with a margin on each side. The name, the
    // preview and the divider share it.
    const float textLeft = 110 + Space::S * 2;
    form.nameText = &Widgets::Text(row, "Name", "", Type::Caption, Colors::Text, Align::Left, true);
    // Clear of the date at its right; a long name ("Mrs. Stone (CEO)") shrinks rather than run into it.
    PhoneLook::Pinned(form.nameText->GetObject(), {0, 0}, {textLeft, 20}, {width - textLeft - DateWidth - Space::S * 2, 50});
    form.nameText->wrap = false;
    form.nameText->bestFit = true;
    form.nameText->minFontSize = Type::Small * 0.65F;  // the longest Russian title fits its box
    form.previewText = &Widgets::Text(row, "Preview", "", 28.0F, Colors::TextMuted, Align::Left);
    PhoneLook::Pinned(form.previewText->GetObject(), {0, 0}, {textLeft, 78}, {width - textLeft - 90, 44});
    form.previewText->wrap = false;
    form.dateText = &Widgets::Text(row, "Date", "", 22.0F, Colors::TextMuted, Align::Right);
    PhoneLook::Pinned(form.dateText->GetObject(), {1, 0}, {-Space::S, 26}, {DateWidth, 36});
    // At a large text size the date shrinks into its column, down to its designed size.
    form.dateText->wrap = false;
    form.dateText->bestFit = true;
    form.dateText->minFontSize = form.dateText->fontSize;
    Image& counter = Widgets::Box(row, "Counter", Colors::Secondary, Radius::Pill);
    PhoneLook::Pinned(counter.GetObject(), {1, 0}, {-Space::S, 76}, {54, 54});
    form.counter = &counter.GetObject();
    form.counterText = &Widgets::Text(counter.GetObject(), "Value", "", 26.0F, Colors::TextOnColor, Align::Center, true);
    form.counterText->GetObject().rect.Stretch();
    Image& divider = Widgets::Box(row, "Divider", Colors::Outline);
    PhoneLook::Pinned(divider.GetObject(), {0, 1}, {textLeft, 0}, {width - textLeft, 2});
    // The callback is moved into the handler, so open is not to be used below this line; the
    // contact is captured by reference.
    row.AddComponent<Button>([&user, open = std::move(open)] { open(user); });
    // Has to come after the widgets are stored, because Refresh writes through those pointers
    // without checking them.
    form.Refresh();
    return form;
}

void MobileUserLittleForm::Refresh() {
    avatar->picture = user->Ava.empty() ? DefaultAvatar : user->Ava;
    nameText->SetText(LocalizationController::GetText(user->nameKey));
    // The preview and the date come from separate lookups, and either may be null. A contact
    // without messages to show gets an empty preview and an empty date.
    const Message* preview = user->PreviewMessage();
    const Message* last = user->LastMessage();
    const int unread = user->UnreadCount();
    std::string previewLine;
    if (preview != nullptr) {
        previewLine = PhoneLook::LineText(*preview);
        // The prefix goes in before the cut, so it uses up part of the 26 characters and the
        // finished line keeps its limit.
        if (preview->who == Message::FromPlayer) previewLine = LocalizationController::GetText("PhoneYou") + previewLine;
    }
    previewText->SetText(PhoneLook::Shortened(previewLine, kPreviewLength));
    dateText->SetText(last != nullptr ? PhoneLook::DateText(last->date) : "");
    // At zero the counter is hidden, though its text is still written. The highlight below stays
    // active and turns transparent instead.
    counter->SetActive(unread > 0);
    counterText->SetText(PhoneLook::BadgeCount(unread));
    highlight->color.a = unread > 0 ? 1.0F : 0.0F;
}

}  // namespace ll
