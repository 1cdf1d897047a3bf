/*
 * Lists a mail's reward texts as pooled entries, taking the wording from CommunityHelper. Setup
 * can be repeated: the pool is created once, and old entries are hidden before new ones are
 * filled.
 */
#include "features/lobby/mail/ControlCommunityMailRewardString.h"

#include <string>
#include <vector>

#include "features/lobby/mail/CommunityHelper.h"
#include "features/lobby/mail/ControlCommunityMailRewardStringItem.h"
#include "frame/tasks/LoomTask.h"
#include "ui/kit/screen/RectRebuildLayout.h"

namespace Tonvale::UI {

void ControlCommunityMailRewardString::Setup(const Models::Mail& mail, bool right) {
    currentMail = mail;
    isRight = right;
    if (!isInitialized) {
        controlItemPooling.emplace(ItemTemplate, RectParent);
        isInitialized = true;
    }
    controlItemPooling->HideAllItems();
    const std::vector<std::string> texts = CommunityHelper::GetMailAllRewardStringList(mail);
    for (size_t i = 0; i < texts.size(); ++i) {
        ControlCommunityMailRewardStringItem* entry = controlItemPooling->GetItem();
        if (!entry) continue;
        // Entries before the last one get a flag, and isRight picks which argument carries it.
        // With three texts, entries 0 and 1 pass true and entry 2 passes false; a single text
        // passes false for both.
        const bool notLast = i + 1 < texts.size();
        entry->Setup(texts[i], isRight ? false : notLast, isRight ? notLast : false);
    }
    if (RectRebuildLayout) VodiVoza::LoomTaskExtension::Run(RectRebuildLayout->RebuildAsync(), VodiVoza::LoomTaskLevel::LEVEL_0);
}

}  // namespace Tonvale::UI
