/*
 * Answers two badge questions afresh at each call: one passed on to the story mode helper, one
 * found by scanning the user's constellation characters.
 */
#include "features/lobby/ContentBadgeHelper.h"

#include "features/characters/ConstellationHelper.h"
#include "features/story/mode/StoryModeHelper.h"
#include "frame/util/Global.h"
#include "models/characters/ConstellationCharacter.h"
#include "net/User.h"

bool ContentBadgeHelper::IsCanShowZoveBadge() { return Tonvale::Helper::StoryModeHelper::IsShowLobbyStoryModeAlarm(); }

bool ContentBadgeHelper::IsCanConstellationBadge() {
    const auto user = Tonvale::Global::User();
    if (!user || user->IsGuest) return false;
    // The released test runs first, so the helper is asked only about released characters.
    return Tonvale::FirstOf(user->ConstellationCharacters, [](const Tonvale::Models::ConstellationCharacter& character) {
               return character.State == Tonvale::Models::StateType::RELEASED &&
                      Tonvale::Helper::ConstellationHelper::IsCanCharacterReverse(character.RootCharacterKey);
           }) != nullptr;
}
