/*
 * Puts the unread mark and its count on the tabs whose page is phonePage. Refresh runs once on
 * enabling, so changes raised before the listener existed still show, and again at each
 * NotificationChanged.
 */
#include "views/phone/PhoneTabMark.h"

#include <string>

#include "engine/ui/Label.h"
#include "phone/MobileController.h"
#include "shell/TabsController.h"
#include "views/phone/PhoneLook.h"

namespace ll {

void PhoneTabMark::OnEnable() {
    Listen(MobileController::NotificationChanged, [this] { Refresh(); });
    Refresh();
}

void PhoneTabMark::Refresh() {
    TabsController* bar = TabsController::TryInstance();
    // With either controller absent the mark keeps its last state.
    if (bar == nullptr || !MobileController::Exists()) return;
    const MobileController& rules = MobileController::Instance();
    for (const TabsController::Tab& tab : bar->tabs) {
        if (tab.page != phonePage || tab.notification == nullptr) continue;
        tab.notification->SetActive(rules.HasUnread());
        if (tab.notificationText != nullptr) tab.notificationText->SetText(PhoneLook::BadgeCount(rules.UnreadTotal()));
    }
}

}  // namespace ll
