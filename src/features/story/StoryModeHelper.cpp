/*
 * Answers false without a user or for a guest, and otherwise looks for the first chapter record
 * not COMPLETE, so a member with no records gets false.
 */
#include "features/story/StoryModeHelper.h"

#include "frame/util/Global.h"
#include "models/story/UserZoveChapter.h"
#include "net/User.h"

namespace Tonvale::Helper {

bool StoryModeHelper::IsShowLobbyStoryModeAlarm() {
    const auto user = Global::User();
    if (!user || user->IsGuest) return false;
    return FirstOf(user->UserZoveChapters, [](const Models::UserZoveChapter& chapter) {
               return chapter.State != Models::UserZoveChapterState::COMPLETE;
           }) != nullptr;
}

}  // namespace Tonvale::Helper
