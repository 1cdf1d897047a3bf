/*
 * Registers the friend popup with its builder, then passes the same registry on to the user
 * profile and friend play registrations, so one call to RegisterTemplates covers these three
 * groups of templates.
 */
#include "features/social/SocialTemplates.h"

#include "features/social/PopupFriend.h"
#include "features/social/FriendListTemplates.h"
#include "features/social/PopupUserProfile2.h"
#include "features/social/PlayWithFriendTemplates.h"
#include "features/social/UserProfileTemplates.h"
#include "frame/popups/PopupManager.h"

namespace Tonvale::Social {

void RegisterTemplates(engine::TemplateRegistry& registry) {
    UI::PopupManager::RegisterPopupTemplate<UI::PopupFriend>(registry, UI::BuildPopupFriend);
    UI::RegisterUserProfileTemplates(registry);
    UI::RegisterPlayWithFriendTemplates(registry);
}

}  // namespace Tonvale::Social
