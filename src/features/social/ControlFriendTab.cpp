/*
 * Switches one tab between its selected and unselected look, and sets its alarm badge from the
 * current user's mail count or request flag.
 */
#include "features/social/ControlFriendTab.h"

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "frame/util/Global.h"
#include "models/account/UserProfile.h"
#include "net/User.h"
#include "ui/kit/text/CRichText.h"

namespace Tonvale::UI {

void ControlFriendTab::SetUISelected() {
    if (TextTitle) TextTitle->color = colorSelectTab;
    if (ObjectSelected) ObjectSelected->SetActive(true);
}

void ControlFriendTab::SetUIUnselected() {
    if (TextTitle) TextTitle->color = colorUnselectTab;
    if (ObjectSelected) ObjectSelected->SetActive(false);
}

void ControlFriendTab::RefreshAlarm() {
    if (!ObjectAlarm) return;
    const std::shared_ptr<User> user = Global::User();
    bool shown = false;
    std::string count;
    if (user && FriendTabState == FriendTabType::FRIEND_MAIL) {
        // A user without a profile counts as having no unread mail, which hides the badge.
        const int64_t unread = user->Profile() ? user->Profile()->UnreadMailCount : 0;
        shown = unread > 0;
        if (shown) count = std::to_string(unread);
    } else if (user && FriendTabState == FriendTabType::FRIEND_REQUESTED_LIST) {
        shown = user->isNewFriendRequest;
    }
    ObjectAlarm->SetActive(shown);
    // The text is written on every refresh, even when empty, so no old number remains: 3 unread
    // mails give "3", while none, or the request tab, give "".
    if (TextAlarmCount) TextAlarmCount->SetText(count);
}

}  // namespace Tonvale::UI
