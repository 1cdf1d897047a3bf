#include "features/social/SocialTemplates.h"

#include "features/social/PopupFriend.h"
#include "frame/popups/PopupManager.h"

namespace Tonvale::Social {

void RegisterTemplates(engine::TemplateRegistry& registry) {
    UI::PopupManager::RegisterPopupTemplate<UI::PopupFriend>(registry);
}

}  // namespace Tonvale::Social
